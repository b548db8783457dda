// What a user reads of a window: the buttons that show neither a caption nor
// a picture, and the captions wider than their control.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace testsupport {

// Controls count as seen when they are visible on the shown window and not
// wholly cut off by their parents (what a scroll area holds counts as seen).

// The push and tool buttons under `root` that show neither a caption nor a
// picture (an icon or an arrow), each as its objectName (or its class in its
// named parent when it has none).
QStringList blankButtons(const QWidget& root);

// Every button, check box, radio button and one-line label under `root`
// whose caption is wider than the room its control gives it, as
// "name \"caption\" needs N, has M". Labels that show only what fits (their
// width ignores their text) are left out.
QStringList cutCaptions(const QWidget& root);

}  // namespace testsupport
