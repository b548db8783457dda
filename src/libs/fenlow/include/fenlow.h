/*
 * Fenlow: the fabric bank and the accessory bank windows, for host programs.
 *
 * Load libFenlow.so (dlopen) and call its exports from the thread that runs
 * (or will run) the host's user interface. Each call shows its window
 * modally and returns when the user has left it; the window is destroyed by
 * then. A call made while a window of the library is open returns at once.
 *
 * Donetissu(): the fabric bank "Tissu" of Documents/Vardelis under the
 * user's home ($HOMEPATH when set, else $HOME), whatever folder is current.
 *   In that folder the host may write "pstat7.000" (int32 language at
 *   offset 0: 0 French, 1 English, 2 Italian) and "donnees.inf" (52 bytes:
 *   int32 at offset 4, the list position selected when the window opens).
 *   When the window is left, "donnees.inf" there holds: int32 at 0, the
 *   position of the chosen fabric (0 when cancelled); offsets 4 to 19 as
 *   read; at 20 the fabric's file name, zero-terminated Windows-1252 text of
 *   at most 31 bytes ("nul" when cancelled). Documents/Vardelis is the
 *   current folder when the call returns.
 *
 * Doneaccessoires(): the accessories of twelve categories, each a folder
 *   under "accessoires" of the folder current at the call, which also holds
 *   "pstat7.000" and "donnees.inf" (544 bytes: int32 language of the delete
 *   question at 0, int32 list position shown after a category change at 4).
 *   When the window is left, "donnees.inf" holds: at 4 the chosen position,
 *   at 8 the category 0..11 (-1 when cancelled), at 20 the category's folder
 *   name and at 280 the chosen file name (260-byte zero-terminated
 *   Windows-1252 fields; "nul" at 280 when cancelled); the other bytes as
 *   read. The current folder is the same after the call as before it.
 *
 * The library reads but never creates or changes "pstat7.000", and writes
 * "donnees.inf" whole (a failed write is reported to the user and leaves
 * the previous file). A host with a QApplication has it used; without one
 * the library creates its own and keeps it until it is unloaded. No
 * exception leaves the library.
 */
#ifndef FENLOW_H
#define FENLOW_H

#ifdef __cplusplus
extern "C" {
#endif

void Donetissu(void);
void Doneaccessoires(void);

#ifdef __cplusplus
}
#endif

#endif /* FENLOW_H */
