/*
 * Runs the modal dialog that picks a measurement value and can compute on it. The constructor
 * creates the controls, fills them from the view returned by BeginMeasureAccess, and connects the
 * handlers last. A click on a row puts its expression in the edit, and an edit there refreshes the
 * result label. The dialog closes by handing back the selected row, by handing back the
 * calculator's result, or by cancelling; its lists hold only display texts, while the picking and
 * the reading of files are left to the functions of measure_access.h.
 */
#include "measures/measures_dialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

#include "measures/measure_table_panel.h"
#include "measures/measure_values.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "platform/object_names.h"
#include "texts/texts_state.h"

namespace talven {

namespace {

// Stored under Qt::UserRole in column 0 of the items of both lists.
constexpr int kRowImage = 10;

// The texts are UTF-8 literals with accents, hence fromUtf8. The parent given here owns the label
// and deletes it.
QLabel* label(QWidget* parent, const char* name, const char* text, const QRect& at) {
  auto* l = named(new QLabel(QString::fromUtf8(text), parent), name);
  l->setGeometry(at);
  return l;
}

QToolButton* button(QWidget* parent, const char* name, const char* text, const char* hint, bool enabled,
                    const QRect& at) {
  QToolButton* b = plat::namedButton(parent, name, hint, enabled);
  b->setText(QString::fromUtf8(text));
  b->setGeometry(at);
  return b;
}

}  // namespace

TForm3::TForm3(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Form3"));
  setWindowTitle(QStringLiteral("Accès aux mesures"));
  resize(DesignWidth, DesignHeight);

  sLabel1 = label(this, "sLabel1", "Dim->", QRect(8, 10, 40, 20));
  valeur = named(new QLineEdit(this), "valeur");
  valeur->setGeometry(50, 8, 160, 22);
  // Same limit as the cut in CalculateMeasureExpression, so the calculator drops nothing that the
  // edit accepts.
  valeur->setMaxLength(MeasureExpressionMaxLength);
  sLabel2 = label(this, "sLabel2", "=", QRect(218, 10, 12, 20));
  sLabel3 = label(this, "sLabel3", "...", QRect(234, 10, 120, 20));
  sSpeedButton3 = button(this, "sSpeedButton3", "Valider", "", false, QRect(360, 6, 80, 26));
  sLabel4 = label(this, "sLabel4", "(+, -, /, *)", QRect(450, 10, 100, 20));

  sPageControl3 = named(new QTabWidget(this), "sPageControl3");
  sPageControl3->setGeometry(8, 38, 728, 224);
  // Created without a parent; addTab below hands the page to the tab widget, which then owns it.
  sTabSheet6 = named(new QWidget, "sTabSheet6");
  QStringList rowColumns{QStringLiteral("NR"), QStringLiteral("Calcul"), QStringLiteral("Nom de la mesure")};
  // Adds ten columns, 34 to 52 by twos, making 13 with the three above: "NR", then one for each of
  // the MeasureRowTexts (12) texts that listRows writes from column 1 on. Changing one side means
  // changing the other.
  for (int s = 34; s <= 52; s += 2) rowColumns << QString::number(s);
  Mesure_enregistrer_rappel =
      MeasureReportList(sTabSheet6, "Mesure_enregistrer_rappel", rowColumns, {20, -1, 120});
  Mesure_enregistrer_rappel->setGeometry(0, 0, 722, 196);
  sPageControl3->addTab(sTabSheet6, QStringLiteral("Les mesures du fichier en cours"));
  sTabSheet7 = named(new QWidget, "sTabSheet7");
  ListView1 = MeasureReportList(sTabSheet7, "ListView1",
                                {QStringLiteral("NR"), QStringLiteral("Nombre"), QStringLiteral("Nom du fichier")},
                                {20, 100, 170});
  ListView1->setGeometry(0, 0, 722, 196);
  sPageControl3->addTab(sTabSheet7, QStringLiteral("Liste des fichier mesure"));
  // The files page is the default; the rows page replaces it further down when the view asks for
  // the measurements.
  sPageControl3->setCurrentWidget(sTabSheet7);

  Label1 = label(this, "Label1", "Taille :", QRect(8, 274, 200, 20));
  sSpeedButton2 =
      button(this, "sSpeedButton2", "Valider", "Valider la mesure sélectionnée", false, QRect(440, 270, 90, 28));
  sLabel5 = label(this, "sLabel5", "Dim =", QRect(220, 274, 200, 20));
  sSpeedButton1 = button(this, "sSpeedButton1", "Annuler", "Annuler puis sortie", true, QRect(640, 270, 90, 28));

  // 1. The French interface has its own texts (the others keep the design's
  // French ones).
  if (LanguageIndex == 0) {
    setWindowTitle(QStringLiteral("Accès aux mesures"));
    sPageControl3->setTabText(0, QStringLiteral("Les mesures du fichier en cours"));
    sPageControl3->setTabText(1, QStringLiteral("Liste des fichiers mesure"));
    Label1->setText(QStringLiteral("Taille"));
    sSpeedButton2->setText(QStringLiteral("Valider"));
    sSpeedButton2->setToolTip(QStringLiteral("Valider la mesure sélectionnée"));
    sSpeedButton1->setText(QStringLiteral("Annuler"));
    sSpeedButton1->setToolTip(QStringLiteral("Annuler puis sortie"));
  }

  // 2 to 7. The lists and the project size.
  const MeasureAccessView view = BeginMeasureAccess();
  for (int i = 0; i < view.files.size(); ++i) {
    auto* item = new QTreeWidgetItem(ListView1);
    item->setText(1, QString::number(i + 1));
    // ListView1DblClick reads the file name back from this column, so it must stay the exact name,
    // without decoration.
    item->setText(2, view.files[i]);
    item->setData(0, Qt::UserRole, kRowImage);
  }
  if (view.showMeasures) {
    sPageControl3->setCurrentWidget(sTabSheet6);
    listRows(view.rows);
  }
  // Set after the language block, so this text replaces both the design caption and the French
  // one.
  Label1->setText(view.sizeLabel);

  // Connected after the lists and labels are filled, so no handler runs while the dialog is still
  // being built.
  plat::onClick(sSpeedButton1, [this] { sSpeedButton1Click(); });
  plat::onClick(sSpeedButton2, [this] { sSpeedButton2Click(); });
  plat::onClick(sSpeedButton3, [this] { sSpeedButton3Click(); });
  plat::onEditChange(valeur, [this] { valeurChange(); });
  plat::onListClick(Mesure_enregistrer_rappel, [this] { Mesure_enregistrer_rappelClick(); });
  QObject::connect(Mesure_enregistrer_rappel, &QTreeWidget::itemDoubleClicked, this,
                   [this] { plat::guard([this] { Mesure_enregistrer_rappelDblClick(); }); });
  QObject::connect(ListView1, &QTreeWidget::itemDoubleClicked, this,
                   [this] { plat::guard([this] { ListView1DblClick(); }); });
}

// Replaces the whole list, which also drops the selection: selectedRow() gives -1 until another
// row is selected. Row order matters, because PickMeasure and ValidateMeasurePick receive only the
// item's index.
void TForm3::listRows(const std::vector<MeasureAccessRow>& rows) {
  Mesure_enregistrer_rappel->clear();
  for (const MeasureAccessRow& row : rows) {
    auto* item = new QTreeWidgetItem(Mesure_enregistrer_rappel);
    for (int i = 0; i < MeasureRowTexts; ++i) item->setText(1 + i, row.texts[i]);
    item->setData(0, Qt::UserRole, kRowImage);
  }
}

int TForm3::selectedRow() const { return SelectedListItem(Mesure_enregistrer_rappel); }

void TForm3::Mesure_enregistrer_rappelClick() {
  const std::optional<MeasurePick> pick = PickMeasure(selectedRow());
  // Without a pick, the edit, the labels and the buttons keep what the previous one left.
  if (!pick) return;
  valeur->setText(pick->expression);
  sSpeedButton2->setEnabled(true);
  // Written after the edit's text, so it wins over a result that a change handler may have shown
  // for that text.
  sLabel3->setText(pick->resultLabel);
  sLabel5->setText(pick->pickedLabel);
  // The calculator ran on the value itself: the result is the value.
  CalculatorResult = pick->resultLabel;
}

// Calls the handler directly, so a double-click does not depend on the button being enabled.
void TForm3::Mesure_enregistrer_rappelDblClick() { sSpeedButton2Click(); }

void TForm3::sSpeedButton2Click() {
  // Must come before accept(): the caller reads the value handed back as soon as the modal run
  // ends.
  ValidateMeasurePick(selectedRow());
  accept();
}

void TForm3::sSpeedButton1Click() { reject(); }

void TForm3::valeurChange() {
  sSpeedButton3->setEnabled(true);
  // When no result comes back, the label keeps the last one instead of being emptied.
  if (const std::optional<QString> result = CalculateMeasureAccess(valeur->text())) sLabel3->setText(*result);
}

void TForm3::sSpeedButton3Click() {
  AcceptCalculatorResult();
  accept();
}

void TForm3::ListView1DblClick() {
  const int index = SelectedListItem(ListView1);
  if (index < 0) return;
  const auto rows = ReadMeasureAccessFile(ListView1->topLevelItem(index)->text(2));
  // Cleared before the result is tested: a file that yields no rows object leaves an empty list
  // and the files page in front, not the rows of the previous table.
  Mesure_enregistrer_rappel->clear();
  if (!rows) return;
  listRows(*rows);
  sPageControl3->setCurrentWidget(sTabSheet6);
}

void RunMeasureAccessDialog(QWidget* caller) {
  // The dialog lives on the stack and its widgets are gone on return, so the outcome can reach the
  // caller only through shared state.
  TForm3 dialog(caller);
  plat::messages().runModal(dialog);
}

}  // namespace talven
