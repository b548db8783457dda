// The program's own cursors, in the screen's cursor table by number.
#pragma once

#include <QCursor>
#include <QString>

namespace talven {

// Number -> picture name of every custom cursor (46 names for numbers 5 to
// 51; 29 is unused). Empty when the number has no name.
QString CursorResourceName(int number);
// True when a picture exists for the name (five of the names have none and
// leave their number at the default cursor).
bool HasCursorPicture(const QString& name);
// Fills the cursor table (once; later calls do nothing). Each picture is
// drawn the first time its cursor is asked for.
void LoadCustomCursors();
// The cursor of a number: the loaded one, else the default arrow.
QCursor ScreenCursor(int number);
// True when the number holds a loaded custom cursor.
bool IsCustomCursorLoaded(int number);

}  // namespace talven
