/*
 * A plain C host for the exchange libraries. It makes the work folder
 * current, writes "pstat7.000" and "donnees.inf", loads the library by
 * path, calls its window function and reports what "donnees.inf" holds
 * afterwards.
 *
 *   talven_chost --lib PATH --work DIR [--export NAME] [--driver PATH]
 *                [--lang N] [--mode N] [--file TEXT] [--calls N] [--reload]
 *
 * --also PATH loads a second library by path (RTLD_LOCAL, beside the first
 * one) after the calls and calls its export of the same name once.
 * --lang and --mode write the input files (omitted: the file is not
 * written). --reload unloads and loads the library again between calls.
 * The unused parts of "donnees.inf" are filled with a byte pattern so that
 * a caller can check they come back untouched.
 * Prints "called K" after each return, then "cwd=..." (the current folder
 * after the calls) and "filepath=..." at the end.
 */
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static int write_file(const char* name, const unsigned char* bytes, size_t size) {
  FILE* f = fopen(name, "wb");
  if (!f) return 0;
  size_t n = fwrite(bytes, 1, size, f);
  fclose(f);
  return n == size;
}

static void put32(unsigned char* p, int32_t v) {
  uint32_t u = (uint32_t)v;
  p[0] = (unsigned char)(u & 0xFF);
  p[1] = (unsigned char)((u >> 8) & 0xFF);
  p[2] = (unsigned char)((u >> 16) & 0xFF);
  p[3] = (unsigned char)((u >> 24) & 0xFF);
}

int main(int argc, char** argv) {
  const char* lib = NULL;
  const char* work = NULL;
  const char* exportName = "Rendal";
  const char* driver = NULL;
  const char* file = NULL;
  const char* also = NULL;
  int lang = -1000, mode = -1000, calls = 1, reload = 0;
  for (int i = 1; i < argc; ++i) {
    const char* a = argv[i];
    const char* v = i + 1 < argc ? argv[i + 1] : NULL;
    if (!strcmp(a, "--reload")) { reload = 1; continue; }
    if (!v) { fprintf(stderr, "missing value for %s\n", a); return 2; }
    if (!strcmp(a, "--lib")) lib = v;
    else if (!strcmp(a, "--work")) work = v;
    else if (!strcmp(a, "--export")) exportName = v;
    else if (!strcmp(a, "--driver")) driver = v;
    else if (!strcmp(a, "--file")) file = v;
    else if (!strcmp(a, "--also")) also = v;
    else if (!strcmp(a, "--lang")) lang = atoi(v);
    else if (!strcmp(a, "--mode")) mode = atoi(v);
    else if (!strcmp(a, "--calls")) calls = atoi(v);
    else { fprintf(stderr, "unknown option %s\n", a); return 2; }
    ++i;
  }
  if (!lib || !work) { fprintf(stderr, "--lib and --work are needed\n"); return 2; }
  if (chdir(work) != 0) { perror("chdir"); return 2; }

  if (lang != -1000) {
    unsigned char rec[40];
    memset(rec, 0, sizeof rec);
    put32(rec, lang);
    if (!write_file("pstat7.000", rec, sizeof rec)) return 3;
  }
  if (mode != -1000) {
    unsigned char rec[544];
    for (size_t i = 0; i < sizeof rec; ++i) rec[i] = (unsigned char)(i * 7 + 3);
    put32(rec + 4, mode);
    memset(rec + 20, 0, 260);
    if (file) strncpy((char*)rec + 20, file, 259);
    if (!write_file("donnees.inf", rec, sizeof rec)) return 3;
  }

  if (driver && !dlopen(driver, RTLD_NOW | RTLD_GLOBAL)) {
    fprintf(stderr, "driver: %s\n", dlerror());
    return 4;
  }

  void* handle = NULL;
  for (int k = 1; k <= calls; ++k) {
    if (!handle) {
      handle = dlopen(lib, RTLD_NOW | RTLD_LOCAL);
      if (!handle) { fprintf(stderr, "load: %s\n", dlerror()); return 5; }
    }
    void (*fn)(void) = (void (*)(void))dlsym(handle, exportName);
    if (!fn) { fprintf(stderr, "no export %s\n", exportName); return 6; }
    fn();
    printf("called %d\n", k);
    fflush(stdout);
    if (reload) {
      if (dlclose(handle) != 0) { fprintf(stderr, "unload: %s\n", dlerror()); return 7; }
      handle = NULL;
    }
  }

  if (also) {
    void* second = dlopen(also, RTLD_NOW | RTLD_LOCAL);
    if (!second) { fprintf(stderr, "load: %s\n", dlerror()); return 5; }
    void (*fn)(void) = (void (*)(void))dlsym(second, exportName);
    if (!fn) { fprintf(stderr, "no export %s\n", exportName); return 6; }
    fn();
    printf("called also\n");
    fflush(stdout);
  }
  char cwd[4096];
  if (getcwd(cwd, sizeof cwd)) printf("cwd=%s\n", cwd);

  unsigned char back[544];
  memset(back, 0, sizeof back);
  FILE* f = fopen("donnees.inf", "rb");
  if (f) {
    size_t n = fread(back, 1, sizeof back, f);
    fclose(f);
    if (n >= 280) {
      char path[261];
      memcpy(path, back + 20, 260);
      path[260] = 0;
      printf("filepath=%s\n", path);
    }
  }
  if (handle) dlclose(handle);
  printf("done\n");
  return 0;
}
