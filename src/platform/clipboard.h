// The system clipboard, as far as the program looks at it: whether it holds
// a picture, and (for tests and the windows that copy a picture) putting
// one there or emptying it.
#pragma once

class QImage;

namespace plat {

// True when the system clipboard holds a picture (a bitmap). False without
// a running GUI application.
bool clipboardHasPicture();

// Puts `picture` on the system clipboard, replacing what it held.
void setClipboardPicture(const QImage& picture);

// Empties the system clipboard.
void clearClipboard();

}  // namespace plat
