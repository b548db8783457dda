// What the page headers of the exchange windows declare their controls
// with: the control classes, the picture box, the up-down and the window's
// state, declared ahead; the drag of a large view; and the controls both
// windows' pages have with the same role, with the handlers that do the
// same in both.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include "libs/exchange/view_drag.h"
#include "platform/messages.h"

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
class Frame;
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
  QLabel* Label15 = nullptr;             // "QT :" before the number of items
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

  // What each window does with these controls.
  virtual void SpeedButton8Click() = 0;
  virtual void CheckListBox2Click() = 0;
  virtual void UpDown1Click() = 0;
  virtual void SpeedButton43Click() = 0;
  virtual void SpeedButton2Click() = 0;

  // The preview between its real and its stretched size.
  void SpeedButton47Click();
  // The large view: "Fermer" hides it; a drag moves it, a click hides it.
  void SpeedButton44Click();
  void PageControl3MouseDown(QPoint at);
  void PageControl3MouseMove(QPoint at, bool leftButton);
  void PageControl3MouseUp();

 protected:
  // Binds these controls to their handlers, and exit and help to `frame`'s.
  void bindCommonControls(Frame& frame);
  // Builds the large view at `place` (its sheet captioned "Visuel de
  // l'image", its picture `pictureSize` large), dragged with the mouse.
  void buildLargeView(QSize pictureSize, const QRect& place);

 private:
  ViewDragState viewDrag_;
};

// The controls both windows' "Exportation" pages have with the same role:
// the year, the source list and its preview, the archive item list, the
// name, the archive buttons, the page's exit and help, the destination
// choice nothing reads, and the large view.
class ExportPageControls : public QWidget {
 public:
  using QWidget::QWidget;

  QComboBox* ComboBox2 = nullptr;  // export year
  // The source list and its preview.
  QRadioButton* RadioButton9 = nullptr;  // "Image"
  QLabel* Label20 = nullptr;             // number of source items
  QLabel* Label28 = nullptr;             // the selected source
  QListWidget* CheckListBox3 = nullptr;  // source list
  dialogkit::PictureBox* Image3 = nullptr;
  QLabel* Label30 = nullptr;             // picture size
  QLabel* Label31 = nullptr;             // picture type
  plat::UpDown* UpDown2 = nullptr;       // pages through the source list
  QProgressBar* ProgressBar4 = nullptr;
  QPushButton* SpeedButton41 = nullptr;  // large view of the source preview
  QPushButton* SpeedButton48 = nullptr;  // real or stretched size of Image3
  // Moving items.
  QPushButton* SpeedButton4 = nullptr;   // add the selected item
  QPushButton* SpeedButton5 = nullptr;   // add every item
  QPushButton* SpeedButton21 = nullptr;  // remove the selected archive item
  QPushButton* SpeedButton7 = nullptr;   // remove every archive item
  // The archive item list and the name.
  QListWidget* CheckListBox1 = nullptr;
  QLabel* Label22 = nullptr;             // number of archive items
  plat::UpDown* UpDown3 = nullptr;       // steps through the archive item list
  QLabel* Label7 = nullptr;
  QLabel* Label4 = nullptr;              // collection or archive
  QLabel* Label5 = nullptr;              // "Nom :"
  QLineEdit* Edit1 = nullptr;            // the name
  // The archive.
  QPushButton* SpeedButton19 = nullptr;  // a new one
  QPushButton* SpeedButton6 = nullptr;   // "Créer l'archive"
  QPushButton* SpeedButton24 = nullptr;  // "Expédier l'archive"
  QPushButton* SpeedButton29 = nullptr;  // "Accéder aux archives"
  QProgressBar* CGauge1 = nullptr;
  QLabel* Label56 = nullptr;             // "Wait"
  plat::FileRequest OpenDialog1;         // archives of the year ("Archive (*.zip)|*.zip")
  // The page's exit and help.
  QPushButton* SpeedButton111 = nullptr;
  QPushButton* SpeedButton25 = nullptr;
  // "Destination": nothing reads it.
  QGroupBox* RadioGroup1 = nullptr;
  QRadioButton* RadioButton15 = nullptr;  // "Archive (ZIP)", checked
  QRadioButton* RadioButton16 = nullptr;  // "Archive (RAR)", disabled
  // The large view.
  QPushButton* SpeedButton22 = nullptr;  // "Visuel"
  QTabWidget* PageControl2 = nullptr;    // "Visuel de l'image"
  QWidget* TabSheet3 = nullptr;
  dialogkit::PictureBox* Image5 = nullptr;
  QPushButton* SpeedButton26 = nullptr;  // "Fermer"

  // What each window does with these controls and with the "Exportation"
  // menu's recall and deletion.
  virtual void ComboBox2Change() = 0;
  virtual void RadioButton9Click() = 0;
  virtual void CheckListBox3Click() = 0;
  virtual void UpDown2Click() = 0;
  virtual void SpeedButton4Click() = 0;
  virtual void SpeedButton5Click() = 0;
  virtual void SpeedButton21Click() = 0;
  virtual void SpeedButton7Click() = 0;
  virtual void CheckListBox1Click() = 0;
  virtual void UpDown3Click() = 0;
  virtual void SpeedButton22Click() = 0;
  virtual void SpeedButton41Click() = 0;
  virtual void SpeedButton19Click() = 0;
  virtual void SpeedButton6Click() = 0;
  virtual void SpeedButton24Click() = 0;
  virtual void SpeedButton29Click() = 0;
  virtual void Rappeldunearchive2Click() = 0;
  virtual void SupprimeruneArchiveZIP1Click() = 0;

  // The source preview between its real and its stretched size.
  void SpeedButton48Click();
  // The large view: "Fermer" hides it; a drag moves it, a click hides it.
  void SpeedButton26Click();
  void PageControl2MouseDown(QPoint at);
  void PageControl2MouseMove(QPoint at, bool leftButton);
  void PageControl2MouseUp();

 protected:
  // Binds these controls to their handlers, the "Exportation" menu's recall
  // and deletion to theirs, and exit and help to `frame`'s.
  void bindCommonControls(Frame& frame);
  // Builds the large view at `place` (its sheet captioned "Visuel de
  // l'image", its picture `pictureSize` large), dragged with the mouse.
  void buildLargeView(QSize pictureSize, const QRect& place);

 private:
  ViewDragState viewDrag_;
};

}  // namespace exchange
