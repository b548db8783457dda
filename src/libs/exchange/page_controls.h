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

namespace exchange {

// The controls both windows' "Importation" pages have with the same role:
// the received archive opened and its items, the preview of an item, the
// import, the page's exit and help, and the large view.
class ImportPageControls : public QWidget {
 public:
  using QWidget::QWidget;

  // The received archive and its items.
  QPushButton* SpeedButton8 = nullptr;   // opens one
  QLabel* Label1 = nullptr;              // its name
  QListWidget* CheckListBox2 = nullptr;  // its items
  QLabel* Label12 = nullptr;             // the selected item
  QLabel* Label16 = nullptr;             // the number of items
  QProgressBar* ProgressBar2 = nullptr;  // unpacking
  QLabel* Label35 = nullptr;             // "Wait"
  // The preview of the selected item.
  dialogkit::PictureBox* Image1 = nullptr;
  plat::UpDown* UpDown1 = nullptr;       // steps through the items
  QPushButton* SpeedButton43 = nullptr;  // the large view
  QPushButton* SpeedButton47 = nullptr;  // stretch of the preview
  // The import.
  QPushButton* SpeedButton2 = nullptr;
  QProgressBar* ProgressBar3 = nullptr;
  // The page's exit and help.
  QPushButton* SpeedButton45 = nullptr;
  QPushButton* SpeedButton49 = nullptr;
  // The large view.
  QTabWidget* PageControl3 = nullptr;
  QWidget* TabSheet4 = nullptr;
  dialogkit::PictureBox* Image8 = nullptr;
  QPushButton* SpeedButton44 = nullptr;  // "Fermer"
};

}  // namespace exchange
