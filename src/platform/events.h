// The window library's event rules, mapped once onto Qt.
//
//  - Writing an edit's text from code runs its change handler: bind change
//    handlers to QLineEdit::textChanged (Qt emits it for setText too, and
//    only when the text differs, as the window library does).
//  - Setting a combo's index from code does not run its change handler:
//    bind to QComboBox::activated (user choices only). onComboChange().
//  - Setting an up-down's position from code does not run its click
//    handler: plat::UpDown emits clicked() only for the user.
//  - Checking a check box from code runs its click handler: bind to
//    toggled. A radio button runs its click handler when it becomes checked
//    (by the user or by code), not when it is unchecked. onCheckClick(),
//    onRadioClick().
//  - A list's click handler runs when the user clicks an item and when the
//    user moves the list's current item with the keyboard; selecting an
//    item from code does not run it. onListClick().
//  - A double click arrives as the double-click handler followed by the
//    press handler (plat::ImageView does this).
//  - The silent abort (Cancel in a save question) is the exception
//    SilentAbort: it stops the calling command without a message. Every
//    handler bound through these helpers runs inside guard(), so neither it
//    nor any other exception ever crosses Qt's event loop.
#pragma once

#include <QRect>
#include <QString>
#include <functional>

#include "platform/panel_drag.h"

class QAbstractButton;
class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QTreeWidget;
class QObject;
class QRadioButton;
class QAbstractSlider;

namespace plat {

struct SilentAbort {};

// Throws SilentAbort.
[[noreturn]] void abortSilently();

// Runs `fn` and returns true when it ran to its end. A SilentAbort stops it
// without a message; any other exception is shown in a message box
// ("Erreur") through plat::messages(). Both return false; nothing escapes.
// A handler run by code inside another guarded command (setText firing
// textChanged) has its own guard: an abort there ends that handler only.
bool guard(const std::function<void()>& fn);

// Binding helpers (all guarded).
void onClick(QAbstractButton* button, std::function<void()> fn);   // clicked
void onTriggered(QAction* action, std::function<void()> fn);
void onEditChange(QLineEdit* edit, std::function<void()> fn);      // textChanged
void onComboChange(QComboBox* combo, std::function<void()> fn);    // activated
void onCheckClick(QCheckBox* box, std::function<void()> fn);       // toggled
void onRadioClick(QRadioButton* radio, std::function<void()> fn);  // toggled to true
void onSliderChange(QAbstractSlider* slider, std::function<void()> fn);  // valueChanged (code too)
void onListClick(QListWidget* list, std::function<void()> fn);  // itemClicked, current item moved by a key
void onListClick(QTreeWidget* list, std::function<void()> fn);  // the same for a list view of rows

}  // namespace plat

class QWidget;

namespace plat {

// The mouse moving over `w` (mouse tracking on; entering counts as a move):
// for the hover handlers that set a hint. Guarded.
void onMouseMove(QWidget* w, std::function<void()> fn);

// The wheel over `w` runs `fn` with its vertical delta (a notch is 120) in
// place of the widget's own scrolling. Guarded.
void onWheel(QWidget* w, std::function<void(int delta)> fn);

// Presses, moves, releases and double clicks of the mouse on `w` outside
// the rectangle `area` gives (in `w`'s pixels, asked at each event) are
// dropped: neither `w` nor its parents see them. Inside it they go on.
void keepMouseWithin(QWidget* w, std::function<QRect()> area);

// Runs `fn` once, just before `w` is first painted (shown on screen or
// grabbed): for a picture that nothing reads before it is seen. Guarded.
void onFirstPaint(QWidget* w, std::function<void()> fn);

// Runs `fn` once, when `w` is first shown (its show event, before its first
// paint). Guarded.
void onFirstShow(QWidget* w, std::function<void()> fn);

// The three steps of a floating panel's drag, written into `record`: the
// press at (x, y) keeps where it was taken; a move to (x, y) with the left
// button held carries `panel` by the distance from there (false, and nothing
// done, without the button); the release is true when it ends a click that
// moved nothing.
void pressPanel(const PanelDragRecord& record, int x, int y);
bool dragPanel(const PanelDragRecord& record, QWidget* panel, bool leftDown, int x, int y);
bool releasePanel(const PanelDragRecord& record);

// A floating panel moved by the mouse on its own background through the
// steps above, recording in `record`; a release without any move runs
// `releasedInPlace` (which may be empty). Guarded.
void makeDraggable(QWidget* panel, const PanelDragRecord& record, std::function<void()> releasedInPlace);

// Keeps a floating panel inside its parent whenever it is shown, moved or
// its parent resized: a place given for a wider parent (or a drag past the
// edge) moves it back in, so that what it holds stays in view.
void keepInsideParent(QWidget* panel);

}  // namespace plat
