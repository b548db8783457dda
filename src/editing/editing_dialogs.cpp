/*
 * Builds two modal number-entry dialogs, one for a line and one for shifting a point, and passes
 * their results on through shared variables. The base class supplies the fixed frame, the
 * measurement pick and the blocking of Escape and window closing. Each derived constructor creates
 * its controls, sets their texts, calls finishControls and then applies the French text rows. A
 * confirming button checks the entry, stores it and closes with Accepted; a cancelling one sets
 * DialogCancelled and closes with Rejected. A refused entry keeps the dialog open.
 */
#include "editing/editing_dialogs.h"
#include "editing/make_control.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstring>
#include <memory>
#include <span>

#include "canvas/canvas_host.h"
#include "canvas/figure_model.h"
#include "canvas/mouse_state.h"
#include "editing/line_by_numbers.h"
#include "measures/measures_service.h"
#include "measures/measures_state.h"
#include "platform/cp1252.h"
#include "platform/events.h"
#include "platform/object_names.h"
#include "platform/text_rows.h"
#include "platform/widgets.h"
#include "texts/texts_state.h"

namespace talven {

namespace {

// The one runner shared by SetMeasurePickRunner and RunMeasurePick. Being a function-local static,
// it is built at first use, so it can be set however early the call comes.
MeasurePickRunner& PickRunner() {
  static MeasurePickRunner runner;
  return runner;
}

// The label belongs to the parent, which deletes it. It gets no object name, so a text row cannot
// address it.
QLabel* Unit(QWidget* parent, const char* text, int x, int y) {
  auto* l = new QLabel(QString::fromUtf8(text), parent);
  l->setGeometry(x, y, 24, 21);
  return l;
}

// QLabel and QAbstractButton share no base that declares setText, hence two overloads; check boxes
// and push buttons both use the second.
void Caption(QLabel* w, const char* t) { w->setText(QString::fromUtf8(t)); }
void Caption(QAbstractButton* w, const char* t) { w->setText(QString::fromUtf8(t)); }

// The first column repeats the names given to MakeControl in the TForm2 constructor, so a control
// renamed there must be renamed here. A control with both a caption and a hint takes two rows.
constexpr plat::TextRow kLineDialogFrench[] = {
    {"sLabel2", plat::TextKind::Caption, "Infos mesure", 0},
    {"sSpeedButton34", plat::TextKind::Caption, "Fichier mesure", 0},
    {"sLabel6", plat::TextKind::Caption, "Départ", 0},
    {"sLabel1", plat::TextKind::Caption, "Longueur", 0},
    {"sLabel3", plat::TextKind::Caption, "Angle", 0},
    {"sCheckBox1", plat::TextKind::Caption, "Continuité du tracé", 0},
    {"cumul_angle", plat::TextKind::Caption, "Cumul des angles", 0},
    {"sSpeedButton4", plat::TextKind::Caption, "Tout annuler", 0},
    {"sSpeedButton4", plat::TextKind::Hint, "Annuler la dernière modification", 0},
    {"sSpeedButton1", plat::TextKind::Caption, "Créer", 0},
    {"sSpeedButton1", plat::TextKind::Hint, "Créer la droite puis sortie", 0},
    {"sSpeedButton3", plat::TextKind::Caption, "Tester", 0},
    {"sSpeedButton3", plat::TextKind::Hint, "Tester la droite avant sa création", 0},
    {"sSpeedButton2", plat::TextKind::Caption, "Retour", 0},
    {"sSpeedButton2", plat::TextKind::Hint, "Sortie sans création", 0},
};

// The same kind of table for TForm5. Names such as sLabel1 occur in both dialogs with different
// texts, so the tables are not interchangeable.
constexpr plat::TextRow kPointDialogFrench[] = {
    {"sLabel6", plat::TextKind::Caption, "Longueur", 0},
    {"sLabel1", plat::TextKind::Caption, "Déplacement", 0},
    {"sLabel3", plat::TextKind::Caption, "Angle", 0},
    {"sSpeedButton1", plat::TextKind::Caption, "Aller au point", 0},
    {"sSpeedButton1", plat::TextKind::Hint, "Aller au point selon la longeur du déplacement", 0},
    {"sSpeedButton2", plat::TextKind::Caption, "annuler", 0},
    {"sSpeedButton2", plat::TextKind::Hint, "annuler et sortie", 0},
    {"sLabel2", plat::TextKind::Caption, "Info mesure", 0},
    {"sSpeedButton34", plat::TextKind::Caption, "Mesure", 0},
};

// For any other LanguageIndex the texts set in the constructor stay, so each constructor has to
// give its controls a caption before this call.
void ApplyFrench(QDialog& d, std::span<const plat::TextRow> rows) {
  if (LanguageIndex != 0) return;
  plat::NameIndex index(d);
  plat::applyTextRows(index, rows);
}

}  // namespace

void SetMeasurePickRunner(MeasurePickRunner runner) { PickRunner() = std::move(runner); }

// A runner that was set replaces the measure service entirely; an empty one falls back to it.
void RunMeasurePick(QWidget* parent) {
  if (PickRunner())
    PickRunner()(parent);
  else
    measuresService().RunMeasureAccess(parent);
}

// ---- The shared frame -------------------------------------------------------------

NumberEntryDialog::NumberEntryDialog(QWidget* parent, const char* name, const QString& title, int width,
                                     int height)
    : QDialog(parent) {
  setObjectName(QString::fromLatin1(name));
  setWindowTitle(title);
  // With CustomizeWindowHint only the parts named here are requested: a title bar, without a
  // system menu or close button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(true);
  setFixedSize(width, height);
}

// Call once all controls exist: it uses the three entries and sSpeedButton34, and the search finds
// only buttons already created. A push button added later would keep Qt's auto-default behaviour
// inside a dialog and could react to Enter.
void NumberEntryDialog::finishControls() {
  for (QLineEdit* e : {sEdit3, sEdit1, sEdit2}) plat::limitTyping(e, 4);  // a picked measurement is shown whole
  // The buttons act on their clicks only: Enter in an entry presses none.
  for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
  plat::onClick(sSpeedButton34, [this] { sSpeedButton34Click(); });
}

// The picked value goes into sEdit1 in both dialogs, which is the length in TForm2 and the shift
// in TForm5. The pick returns no outcome, so the text is copied however it ended.
void NumberEntryDialog::sSpeedButton34Click() {
  RunMeasurePick(this);
  sEdit1->setText(plat::getField(MeasureValueText));
  sEdit1->repaint();
}

// Qt calls this for Escape; the empty body keeps the dialog open. The cancel buttons call done()
// instead, which does not pass through here.
void NumberEntryDialog::reject() {}

// Ignoring the event stops the window system from closing the dialog without a result having been
// set.
void NumberEntryDialog::closeEvent(QCloseEvent* event) { event->ignore(); }

// ---- TForm2, "Tracé de ligne" ---------------------------------------------------

TForm2::TForm2(QWidget* parent, CanvasHost* host)
    : NumberEntryDialog(parent, "Form2", QStringLiteral("Tracé de ligne"), DesignWidth, DesignHeight), host_(host) {

  sLabel2 = MakeControl<QLabel>(this, "sLabel2", 16, 10, 150, 21);
  sSpeedButton34 = MakeControl<QPushButton>(this, "sSpeedButton34", 180, 8, 134, 25);
  sLabel6 = MakeControl<QLabel>(this, "sLabel6", 16, 44, 90, 21);
  sEdit3 = MakeControl<QLineEdit>(this, "sEdit3", 110, 44, 90, 21);
  Unit(this, "cm", 206, 44);
  sLabel1 = MakeControl<QLabel>(this, "sLabel1", 16, 74, 90, 21);
  sEdit1 = MakeControl<QLineEdit>(this, "sEdit1", 110, 74, 90, 21);
  Unit(this, "cm", 206, 74);
  sLabel3 = MakeControl<QLabel>(this, "sLabel3", 16, 104, 90, 21);
  sComboBox1 = MakeControl<QComboBox>(this, "sComboBox1", 110, 104, 40, 21);
  sEdit2 = MakeControl<QLineEdit>(this, "sEdit2", 154, 104, 46, 21);
  Unit(this, "°", 206, 104);
  sCheckBox1 = MakeControl<QCheckBox>(this, "sCheckBox1", 16, 138, 200, 21);
  cumul_angle = MakeControl<QCheckBox>(this, "cumul_angle", 16, 162, 200, 21);
  sSpeedButton4 = MakeControl<QPushButton>(this, "sSpeedButton4", 8, 226, 76, 28);
  sSpeedButton1 = MakeControl<QPushButton>(this, "sSpeedButton1", 88, 226, 76, 28);
  sSpeedButton3 = MakeControl<QPushButton>(this, "sSpeedButton3", 168, 226, 76, 28);
  sSpeedButton2 = MakeControl<QPushButton>(this, "sSpeedButton2", 248, 226, 76, 28);

  // The texts of the window design.
  Caption(sLabel2, "Infos mesure");
  Caption(sSpeedButton34, "Fichier mesure");
  sSpeedButton34->setToolTip(QString::fromUtf8("Sélection d'une mesure ou d'un tableau de mesures"));
  Caption(sLabel6, "Départ :");
  sEdit3->setText(QStringLiteral("0"));
  Caption(sLabel1, "Longueur :");
  Caption(sLabel3, "Angle :");
  sComboBox1->addItems({QStringLiteral("+"), QStringLiteral("-")});
  sComboBox1->setCurrentIndex(0);
  Caption(sCheckBox1, "Continuité du tracé");
  sCheckBox1->setToolTip(QString::fromUtf8("Attache la nouvelle droite à la dernière"));
  Caption(cumul_angle, "Cumul des angles");
  Caption(sSpeedButton4, "Tout annuler");
  Caption(sSpeedButton1, "Créer");
  Caption(sSpeedButton3, "Tester");
  Caption(sSpeedButton2, "Retour");
  // Follows the creation of the last button and precedes the French rows, which overwrite captions
  // set above: "Départ :" becomes "Départ".
  finishControls();
  ApplyFrench(*this, kLineDialogFrench);

  // The three enabled states are read once, at construction, so the LineDialog variables must be
  // set before the dialog is created.
  sEdit3->setEnabled(LineDialogFromCanvas == 1);
  sSpeedButton3->setEnabled(LineDialogFromClick == 1);
  sSpeedButton4->setEnabled(LineDialogContinue != 0);
  ResetLineDialogTest();

  plat::onClick(sSpeedButton3, [this] { sSpeedButton3Click(); });
  plat::onClick(sSpeedButton1, [this] { sSpeedButton1Click(); });
  plat::onClick(sSpeedButton2, [this] { sSpeedButton2Click(); });
  plat::onClick(sSpeedButton4, [this] { sSpeedButton4Click(); });
}

void ResetLineDialogTest() { LineDialogTestMode = 0; }

// True means the entries were refused, so callers stop on true.
bool TForm2::ValidateLineDialogEntries() {
  // The talven:: prefix is needed because the member of the same name hides the free function.
  return talven::ValidateLineDialogEntries(sEdit1->text(), sEdit2->text(), LanguageIndex);
}

// Checks, stores, then draws the trial line, and returns true only when the entries were stored.
// Without a host nothing is drawn, yet the result is still true.
bool TForm2::runTest() {
  if (ValidateLineDialogEntries()) return false;
  // Set before storing and drawing so that both run in test mode. It goes back to 0 if storing
  // fails and stays 1 after a successful trial.
  LineDialogTestMode = 1;
  // The fields are filled by position: sign, angle, length, start, then the two check boxes. Angle
  // comes before length, and two swapped texts would still compile.
  LineDialogEntries e{sComboBox1->currentText(), sEdit2->text(), sEdit1->text(), sEdit3->text(),
                      sCheckBox1->isChecked(), cumul_angle->isChecked()};
  if (!StoreLineDialogEntries(e, LanguageIndex)) {
    LineDialogTestMode = 0;
    return false;
  }
  if (host_) DrawTrialLine(*host_, MouseX, MouseY);
  return true;
}

void TForm2::sSpeedButton3Click() { runTest(); }

// Runs the trial first, so the line is drawn even if the test button was not pressed.
void TForm2::sSpeedButton1Click() {
  const bool tested = runTest();
  // A refused entry is checked (and shown) a second time, as the window
  // always did; a text that did not convert is reported once.
  if (ValidateLineDialogEntries() || !tested) return;
  LineDialogEntries e{sComboBox1->currentText(), sEdit2->text(), sEdit1->text(), sEdit3->text(),
                      sCheckBox1->isChecked(), cumul_angle->isChecked()};
  // Stores the entries a second time, after the trial has been drawn. A failure here leaves the
  // dialog open with LineDialogTestMode still 1.
  if (!StoreLineDialogEntries(e, LanguageIndex)) return;
  done(QDialog::Accepted);
}

// The values are set before done(), which emits Qt's finished signal, so a handler of it already
// sees them. The accepting path does not touch DialogCancelled, so it must be 0 beforehand for a
// caller to tell the two apart by it.
void TForm2::sSpeedButton2Click() {
  LineAngle = 0;
  DialogLength = 0;
  DialogCancelled = 1;
  done(QDialog::Rejected);
}

// Leaves the same variables and result as sSpeedButton2, so a caller cannot tell from them which
// button was pressed.
void TForm2::sSpeedButton4Click() { sSpeedButton2Click(); }


// ---- TForm5, "Point déplacé" ----------------------------------------------------

TForm5::TForm5(QWidget* parent, int zoom)
    : NumberEntryDialog(parent, "Form5", QString::fromUtf8("Point déplacé"), DesignWidth, DesignHeight) {

  sLabel2 = MakeControl<QLabel>(this, "sLabel2", 16, 10, 130, 21);
  sSpeedButton34 = MakeControl<QPushButton>(this, "sSpeedButton34", 160, 8, 124, 25);
  sLabel6 = MakeControl<QLabel>(this, "sLabel6", 16, 46, 100, 21);
  sEdit3 = MakeControl<QLineEdit>(this, "sEdit3", 120, 46, 90, 21);
  Unit(this, "cm", 216, 46);
  sLabel1 = MakeControl<QLabel>(this, "sLabel1", 16, 76, 100, 21);
  sEdit1 = MakeControl<QLineEdit>(this, "sEdit1", 120, 76, 90, 21);
  Unit(this, "cm", 216, 76);
  sLabel3 = MakeControl<QLabel>(this, "sLabel3", 16, 106, 100, 21);
  sEdit2 = MakeControl<QLineEdit>(this, "sEdit2", 120, 106, 90, 21);
  Unit(this, "°", 216, 106);
  sSpeedButton1 = MakeControl<QPushButton>(this, "sSpeedButton1", 16, 172, 130, 28);
  sSpeedButton2 = MakeControl<QPushButton>(this, "sSpeedButton2", 154, 172, 130, 28);

  Caption(sLabel2, "Infos mesure");
  Caption(sSpeedButton34, "Mesure");
  sSpeedButton34->setToolTip(QString::fromUtf8("Sélection d'une mesure ou d'un tableau de mesures"));
  Caption(sLabel6, "Longueur :");
  Caption(sLabel1, "Déplacement :");
  Caption(sLabel3, "Angle :");
  Caption(sSpeedButton1, "Aller au point");
  Caption(sSpeedButton2, "Annuler");
  sEdit3->setText(QStringLiteral("0"));
  // Both disabled entries are for display: sEdit3 receives the shift limit below, and the angle in
  // sEdit2 is not read when the shift is confirmed.
  sEdit3->setEnabled(false);
  sEdit2->setText(QStringLiteral("0"));
  sEdit2->setEnabled(false);
  finishControls();
  ApplyFrench(*this, kPointDialogFrench);

  // The limit has to be computed before it is shown. The cast drops any fraction, so 12.7 would
  // read 12, while the check is given MaxPointShift itself.
  SetShiftLimit(zoom);
  sEdit3->setText(QString::number(static_cast<int>(MaxPointShift)));

  plat::onClick(sSpeedButton1, [this] { sSpeedButton1Click(); });
  plat::onClick(sSpeedButton2, [this] { sSpeedButton2Click(); });
}

void TForm5::SetShiftLimit(int zoom) { MaxPointShift = PointShiftLimit(zoom); }

bool TForm5::ValidateShiftDialogEntry() { return talven::ValidateShiftDialogEntry(sEdit1->text(), MaxPointShift); }

// A refused entry leaves the dialog open and DialogDistance unchanged.
void TForm5::sSpeedButton1Click() {
  if (ValidateShiftDialogEntry()) return;
  DialogDistance = LeadingInteger(sEdit1->text());
  done(QDialog::Accepted);
}

// Unlike the line dialog, this does not zero the result: DialogDistance keeps its earlier value,
// so DialogCancelled or the dialog result has to be looked at first.
void TForm5::sSpeedButton2Click() {
  DialogCancelled = 1;
  done(QDialog::Rejected);
}


}  // namespace talven
