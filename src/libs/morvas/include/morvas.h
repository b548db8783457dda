/*
 * Morvas: the framing window of a transfer picture (spin-edit variant), for
 * host programs.
 *
 * Load libMorvas.so (dlopen) and call Donecadrage() from the thread that
 * runs (or will run) the host's user interface:
 *   1. the host makes its work folder the current folder;
 *   2. it writes there the canvas "temp.bmp" and the overlay "copy.bmp"
 *      (Windows bitmaps; either may be missing);
 *   3. it calls Donecadrage(), which shows the window modally and returns
 *      when the user has left it;
 *   4. it reads "temp.bmp" back. "OKkk" rewrites it with the moved canvas
 *      (a 24-bit bitmap of 470 x 650 pixels, or the size of a picture the
 *      user opened); "Retour" leaves it untouched.
 * "copy.bmp" is never written. "temp.bmp" is replaced through a temporary
 * file and a rename: a failed write is reported and leaves the old file.
 *
 * A host with a QApplication has it used; without one the library creates
 * its own. No exception leaves the library; the host's current folder is
 * the same after the call as before it. A call made while the window is
 * open returns at once.
 */
#ifndef MORVAS_H
#define MORVAS_H

#ifdef __cplusplus
extern "C" {
#endif

void Donecadrage(void);

#ifdef __cplusplus
}
#endif

#endif /* MORVAS_H */
