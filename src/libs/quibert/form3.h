// The mannequin bank window: the picture area on the left; on the right the
// bank, its type filter and browsing, the print options of the design (no
// effect) and the two ways out. Files dropped from the file manager are
// imported into the bank.
#pragma once

#include <QStringList>

#include "libs/kit/modal_window.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTimer;

namespace dialogkit {
class PictureBox;
}
namespace plat {
class UpDown;
}

namespace quibert {

struct State;

// The picture area.
class PicturePanel : public QWidget {
  Q_OBJECT
 public:
  explicit PicturePanel(QWidget* parent);
  QFrame* Bevel1 = nullptr;
  dialogkit::PictureBox* Image1 = nullptr;  // stretched over the area

  // Paints the area white (the picture keeps its size).
  void paintWhite();
};

// The bank: its decoration, creator, source, type filter, quantity, the
// name shown, the delete button and the up-down that browses.
class BankPanel : public QWidget {
  Q_OBJECT
 public:
  explicit BankPanel(QWidget* parent);
  QFrame* Bevel3 = nullptr;
  dialogkit::PictureBox* Image2 = nullptr;  // decoration
  QLabel* Label3 = nullptr;                 // "Banque Mannequins"
  QLabel* Label5 = nullptr;                 // "Créateur : "
  QComboBox* ComboBox2 = nullptr;           // creator (fixed)
  QComboBox* ComboBox1 = nullptr;           // picture source (fixed, disabled)
  QComboBox* ComboBox3 = nullptr;           // type filter (editable)
  QLabel* Label1 = nullptr;                 // "Quantité :"
  QLabel* Label4 = nullptr;                 // the quantity
  QLabel* Label2 = nullptr;                 // name of the picture shown
  QPushButton* SpeedButton22 = nullptr;     // delete
  plat::UpDown* UpDown1 = nullptr;          // browse

  // The selected type entry: -1 when none is (or the user typed a text of
  // his own into the box).
  int selectedTypeEntry() const;
};

// The print options of the design; none of them changes anything.
class OptionsPanel : public QWidget {
  Q_OBJECT
 public:
  explicit OptionsPanel(QWidget* parent);
  QGroupBox* GroupBox1 = nullptr;
  QRadioButton* RadioButton3 = nullptr;  // "Normal"
  QRadioButton* RadioButton4 = nullptr;  // "Inverse"
  QGroupBox* format = nullptr;
  QRadioButton* RadioButton2 = nullptr;  // "Ecran"
  QRadioButton* RadioButton1 = nullptr;  // "A4"
  QRadioButton* RadioButton7 = nullptr;  // "A3"
  QGroupBox* GroupBox2 = nullptr;        // "Type"
  QRadioButton* RadioButton5 = nullptr;  // "Vide"
  QRadioButton* RadioButton6 = nullptr;  // "Plein"
};

class TForm3 : public dialogkit::ModalWindow {
  Q_OBJECT
 public:
  // Builds the window in the current folder (the work folder): language,
  // listings, the women's pictures.
  explicit TForm3(State& s, QWidget* parent = nullptr);
  ~TForm3() override;

  State& st;
  PicturePanel* Picture = nullptr;
  BankPanel* Bank = nullptr;
  OptionsPanel* Options = nullptr;
  QPushButton* SpeedButton2 = nullptr;  // "OK"
  QPushButton* SpeedButton1 = nullptr;  // "Annul"
  QListWidget* ListBox1 = nullptr;      // hidden: the picture list
  QLineEdit* Edit1 = nullptr;           // hidden: scratch text
  QProgressBar* ProgressBar1 = nullptr; // hidden
  QTimer* Timer1 = nullptr;

  void FormCreate();
  void TranslateToFrench();
  void TranslateToEnglish();
  void TranslateToItalian();
  void TranslateToSpanish();
  void ShowPersonalMannequins();
  void ComboBox3Change();
  void UpDown1Click();
  void Timer1Timer();
  void SpeedButton22Click();
  void SpeedButton2Click();
  void SpeedButton1Click();
  // Files dropped on the window (full paths, in drop order).
  void ImportDroppedFiles(const QStringList& paths);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildDesign();
  void applyTexts(int language);
  // Shows the bank picture `name`; false (told to the user, the area kept)
  // when it cannot be read.
  bool showPicture(const QString& name);
  void tell(const QString& text);
  QString loadedPicture_;  // the bank picture the area shows; empty: none
};

}  // namespace quibert
