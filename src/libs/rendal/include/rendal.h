/*
 * Rendal: the picture and archive exchange window, for host programs.
 *
 * Load libRendal.so (dlopen) and call its exports from the thread that runs
 * (or will run) the host's user interface.
 *
 * A call of Rendal() works like this:
 *   1. the host makes its work folder the current folder;
 *   2. it writes there "pstat7.000" (the language: int32 at offset 0,
 *      0 French, 1 English, 2 Italian) and "donnees.inf" (544 bytes: int32
 *      start mode at offset 4 -- 1 import page, 2 export page, 4 export page
 *      with a new archive holding the file whose name is at offset 20, a
 *      zero-terminated Windows-1252 text of at most 259 bytes);
 *   3. it calls Rendal(), which shows the exchange window modally and returns
 *      when the user has left it; the window is destroyed by then;
 *   4. it reads "donnees.inf" back: an archive that the user sent has its
 *      file name at offset 20; otherwise the file is as the host wrote it.
 * The library also keeps "rendal.inf" and "rendal1.inf" (its archive
 * histories) in the work folder and reads "clients.inf" when present.
 *
 * A host with a QApplication has it used; without one the library creates
 * its own and keeps it until it is unloaded. Closing the window never ends
 * the host's event loop, and no exception leaves the library. The host's
 * current folder is the same after the call as before it.
 *
 * Testing aid: when the environment variable TALVEN_FIXED_NOW holds an ISO
 * date and time (for instance 2024-03-05T14:07:00), the library uses it as
 * the current date and time.
 */
#ifndef RENDAL_H
#define RENDAL_H

#include <stdint.h>

#ifdef __cplusplus
class QLabel;
extern "C" {
#else
typedef struct QLabel QLabel;
#endif

/* Shows the exchange window; returns when it has been closed. A call made
 * while the window is already open returns at once. */
void Rendal(void);

/*
 * Picture functions (no window). `control` is the host's image control: a
 * QLabel showing a pixmap. `path` is UTF-8. The format follows the file
 * name (the part after the last '/' or '\'), in lower case: containing
 * "jpg" means JPEG, else containing "bmp" means bitmap, else nothing is done.
 *
 * enregistrer_image writes the label's picture to the file (JPEG quality 90).
 * afficher_image loads the file into the label as its picture; `unused` is
 * ignored. Failures leave the file or the label unchanged.
 */
void enregistrer_image(const char* path, QLabel* control);
void afficher_image(const char* path, QLabel* control, int32_t unused);

#ifdef __cplusplus
}
#endif

#endif /* RENDAL_H */
