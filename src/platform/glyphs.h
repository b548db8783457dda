// Pictures of the glyph buttons and the window font of the design.
//
// A glyph button shows a picture instead of a caption. Its picture says what
// the button does: it comes from the icon theme installed (the desktop's, or
// Adwaita, which scripts/deps.sh installs) under its freedesktop name, and
// where no theme has it the program draws its own, so that no button is ever
// blank. Each window names its glyph buttons in one table (control name to
// glyph) and gives them their pictures with setGlyphIcons().
//
// The design's geometry was made for a narrow sans of 8 points: designFont()
// is that font, and useDesignFont() gives it to a window and everything in
// it (the main window and the dialog libraries' windows).
#pragma once

#include <QFont>
#include <QIcon>
#include <functional>
#include <span>

class QStyle;
class QWidget;

namespace plat {

enum class Glyph {
  Save,          // document-save
  SaveAs,        // document-save-as
  Open,          // document-open
  New,           // document-new
  Revert,        // document-revert: back to what was stored
  Recent,        // document-open-recent: recall a stored version
  Properties,    // document-properties
  Delete,        // edit-delete
  Undo,          // edit-undo
  Redo,          // edit-redo
  Cut,           // edit-cut
  Copy,          // edit-copy
  Paste,         // edit-paste
  Find,          // edit-find
  SelectAll,     // edit-select-all
  Print,         // document-print
  PrintPreview,  // document-print-preview
  PageSetup,     // document-page-setup
  ZoomIn,        // zoom-in
  ZoomOut,       // zoom-out
  ZoomFit,       // zoom-fit-best
  ZoomOriginal,  // zoom-original
  Refresh,       // view-refresh
  Fullscreen,    // view-fullscreen
  Up,            // go-up
  Down,          // go-down
  Previous,      // go-previous
  Next,          // go-next
  First,         // go-first
  Last,          // go-last
  Home,          // go-home
  Jump,          // go-jump
  Add,           // list-add
  Remove,        // list-remove
  Close,         // window-close
  Stop,          // process-stop
  Help,          // help-browser
  NewFolder,     // folder-new
  Picture,       // insert-image
  FlipHorizontal,  // object-flip-horizontal
  FlipVertical,    // object-flip-vertical
  RotateLeft,      // object-rotate-left
  RotateRight,     // object-rotate-right
  Play,          // media-playback-start
  Edit,          // accessories-text-editor
  Person,        // user-info: a body, a bust
  Sort,          // view-sort-ascending
  Count_
};

// The freedesktop icon name of `glyph`.
const char* glyphName(Glyph glyph);

// The picture of `glyph`: the theme's icon of that name, else the
// program's own drawing. Never null.
QIcon glyphIcon(Glyph glyph);
// The program's own drawing of `glyph`, whatever the theme holds.
QIcon drawnGlyphIcon(Glyph glyph);

// An icon whose picture `make` gives when it is first asked for (painted,
// sized or listed): a button out of sight costs no drawing. Never null.
QIcon deferredIcon(std::function<QIcon()> make);

// A style over `base` (the application's default when null) that hands out
// the pictures widgets fetch when they are made but show only once their
// row overflows, the extension arrows of menu bars and tool bars, as
// deferred icons: making a menu bar reads and decodes no image. Every other
// call goes to `base` unchanged.
QStyle* deferredArrowsStyle(QStyle* base = nullptr);
// Makes deferredArrowsStyle() the application's style; call it before the
// first widget is made.
void useDeferredArrowsStyle();

// One glyph button of a window: its control name and its picture.
struct GlyphButton {
  const char* name;
  Glyph glyph;
};

// Gives every button under `root` whose objectName `buttons` lists, and
// that has no caption, its picture, no larger than a button of fixed size
// leaves room for; its hint stays. A button with a caption keeps showing its
// caption. Returns how many buttons took a picture.
int setGlyphIcons(QWidget& root, std::span<const GlyphButton> buttons);

// The window font of the design: Liberation Sans (or a sans of the same
// widths) at 8 points; without one, the narrowest sans installed.
QFont designFont();
// Gives `window` the design font; its controls inherit it. Call it before
// the controls are made, so fonts derived from the window's (bold titles)
// derive from it.
void useDesignFont(QWidget& window);

}  // namespace plat
