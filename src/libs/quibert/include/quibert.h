/*
 * Quibert: the mannequin bank, for host programs.
 *
 * Load libQuibert.so (dlopen) and call Donemannequin() from the thread that
 * runs (or will run) the host's user interface.
 *
 * A call works like this:
 *   1. the host makes its work folder the current folder; the bank is the
 *      folder "Mannequins" in it (pictures named Homme_101.BMP ... for men,
 *      Femme_201.BMP ... for women, Enfant_301.BMP ... for children);
 *   2. it writes there "pstat7.000" (int32 language at offset 0: 0 French,
 *      1 English, 2 Italian, 3 Spanish); the file is only read;
 *   3. it calls Donemannequin(), which shows the bank modally and returns
 *      when the user has left it;
 *   4. it reads "donnees.inf" (284 bytes, little-endian):
 *        offset 0   int32     number of the chosen picture (204 for
 *                             Femme_204.BMP); 0 after "Annul"
 *        offset 4   int32     picture source: 2 (personal bank)
 *        offset 8   3 x int32 zero
 *        offset 20  char[264] file name of the chosen picture in
 *                             "Mannequins", zero-terminated (Windows-1252);
 *                             the bytes after the terminator are left over
 *                             from longer names and mean nothing
 *      and, after "OK", the chosen picture as the bitmap "Man.bmp".
 *
 * "OK" writes "Man.bmp" and then "donnees.inf"; "Annul" writes only
 * "donnees.inf" (number 0, the source and name of the last "OK" of the
 * process); closing the window with its close button writes nothing. Every
 * file is written whole through a temporary file and a rename, so a failed
 * write leaves the previous file in place (and the user is told).
 *
 * A host with a QApplication has it used; without one the library creates
 * its own and keeps it until it is unloaded. The host's current folder is
 * the same after the call as before it, and no exception leaves the library.
 */
#ifndef QUIBERT_H
#define QUIBERT_H

#ifdef __cplusplus
extern "C" {
#endif

/* Shows the mannequin bank; returns when it has been closed. A call made
 * while the window is already open returns at once. */
void Donemannequin(void);

#ifdef __cplusplus
}
#endif

#endif /* QUIBERT_H */
