/*
 * Lunesca: the colour-gradient picker, for host programs.
 *
 * Load libLunesca.so (dlopen) and call DoneExpert() from the thread that
 * runs (or will run) the host's user interface.
 *
 * A call works like this:
 *   1. the host makes its work folder the current folder;
 *   2. it writes there "donnees.inf", 84 bytes, little-endian:
 *        offset 0  int32  the current gradient code (0 to 15)
 *        offset 4  int32  the language: 0 French, 1 English (any other
 *                         value keeps the French texts)
 *        offset 8  76 bytes, not interpreted, given back as they were;
 *   3. it calls DoneExpert(), which shows the picker modally and returns
 *      when the user has left it;
 *   4. it reads the gradient code back at offset 0 of "donnees.inf".
 *
 * "Sélection et sortie" writes the whole record (the code picked, the other
 * 80 bytes as read) by replacing the file; "Sortie" writes nothing. A
 * missing "donnees.inf" is never created by reading it; a missing or short
 * file leaves the bytes it does not hold as the previous call of the same
 * process left them (zero the first time).
 *
 * A host with a QApplication has it used; without one the library creates
 * its own and keeps it until it is unloaded. The host's current folder is
 * the same after the call as before it, and no exception leaves the library.
 */
#ifndef LUNESCA_H
#define LUNESCA_H

#ifdef __cplusplus
extern "C" {
#endif

/* Shows the colour-gradient picker; returns when it has been closed. A call
 * made while the window is already open returns at once. */
void DoneExpert(void);

#ifdef __cplusplus
}
#endif

#endif /* LUNESCA_H */
