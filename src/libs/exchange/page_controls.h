// What the page headers of the exchange windows declare their controls
// with: the control classes, the picture box, the up-down and the window's
// state, declared ahead; and the drag of a large view.
#pragma once

#include <QWidget>

#include "libs/exchange/view_drag.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace dialogkit {
class PictureBox;
}  // namespace dialogkit

namespace plat {
class DirectoryListBox;
class FileListBox;
class UpDown;
}  // namespace plat

namespace exchange {
struct State;
}  // namespace exchange
