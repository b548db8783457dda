// The line dialog "Tracé de ligne" (TForm2: length and angle of a line) and
// the move-point dialog "Point déplacé" (TForm5: how far along a line a new
// point goes). Both are modal windows without a close box: they close only
// through their own buttons and hand their answer back in the line-dialog
// exchange variables (canvas/mouse_state.h).
#pragma once

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace talven {

class CanvasHost;

// The measurement pick of "Fichier mesure" / "Mesure": runs the
// measurement-access dialog TForm3 modally over `parent`; the value picked is
// left in MeasureValueText. A runner set here replaces the dialog (tests).
using MeasurePickRunner = std::function<void(QWidget* parent)>;
void SetMeasurePickRunner(MeasurePickRunner runner);
void RunMeasurePick(QWidget* parent);

// What the two dialogs share: a modal window without a close box (Esc and
// the window manager's close do nothing), the measurement pick into the
// length or displacement edit, and the controls of the same design names.
class NumberEntryDialog : public QDialog {
  Q_OBJECT
 public:
  void sSpeedButton34Click();  // "Fichier mesure" / "Mesure"
  void reject() override;

  QLabel* sLabel2 = nullptr;          // "Infos mesure"
  QPushButton* sSpeedButton34 = nullptr;
  QLabel* sLabel6 = nullptr;
  QLineEdit* sEdit3 = nullptr;
  QLabel* sLabel1 = nullptr;
  QLineEdit* sEdit1 = nullptr;        // the typed length or displacement
  QLabel* sLabel3 = nullptr;
  QLineEdit* sEdit2 = nullptr;
  QPushButton* sSpeedButton1 = nullptr;
  QPushButton* sSpeedButton2 = nullptr;

 protected:
  NumberEntryDialog(QWidget* parent, const char* name, const QString& title, int width, int height);
  void closeEvent(QCloseEvent* event) override;
  // Holds typing in the three edits to four characters; connects "Mesure".
  void finishControls();
};

class TForm2 : public NumberEntryDialog {
  Q_OBJECT
 public:
  // `host`: the drawing the trial line goes on; none for the instance made
  // at start-up.
  explicit TForm2(QWidget* parent = nullptr, CanvasHost* host = nullptr);

  static constexpr int DesignWidth = 330;
  static constexpr int DesignHeight = 268;

  bool ValidateLineDialogEntries();
  void sSpeedButton3Click();   // "Tester"
  void sSpeedButton1Click();   // "Créer"
  void sSpeedButton2Click();   // "Retour"
  void sSpeedButton4Click();   // "Tout annuler"

  QComboBox* sComboBox1 = nullptr;
  QCheckBox* sCheckBox1 = nullptr;
  QCheckBox* cumul_angle = nullptr;
  QPushButton* sSpeedButton4 = nullptr;
  QPushButton* sSpeedButton3 = nullptr;

 private:
  // "Tester" without its enabled test: false when refused or not stored.
  bool runTest();
  CanvasHost* host_;
};

// What making the line dialog sets: no trial line is being tested.
void ResetLineDialogTest();

class TForm5 : public NumberEntryDialog {
  Q_OBJECT
 public:
  // `zoom`: the zoom of the drawing the two points were pressed on.
  explicit TForm5(QWidget* parent = nullptr, int zoom = 10);

  static constexpr int DesignWidth = 300;
  static constexpr int DesignHeight = 214;

  // What making the window sets: the longest shift allowed at `zoom`.
  static void SetShiftLimit(int zoom);

  bool ValidateShiftDialogEntry();
  void sSpeedButton1Click();   // "Aller au point"
  void sSpeedButton2Click();   // "Annuler"
};

}  // namespace talven
