/*
 * Lets the user apply a deviation to the measurement table, either to all sizes at once or to one
 * chosen size. The handlers pass list positions to the deviation functions, which do the
 * calculation, and forward the resulting rows through rowsChanged_ when something was applied. The
 * controls for one size follow sCheckBox12, which is usable only after tableCreated has run and is
 * checked against the family choice of another panel at each click.
 */
#include "measures/measure_deviation_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <utility>

#include "measures/measure_deviations.h"
#include "measures/table_creation_panel.h"
#include "platform/events.h"
#include "platform/object_names.h"

namespace talven {

namespace {

// The start item is set here, before the constructor connects its handlers. The list is created
// disabled, so it has to be enabled explicitly before the user can change it.
QComboBox* list(QWidget* parent, const char* name, const QStringList& items, int start) {
  auto* combo = plat::named(new QComboBox(parent), name);
  combo->setEditable(false);
  combo->addItems(items);
  combo->setCurrentIndex(start);
  combo->setEnabled(false);
  return combo;
}

}  // namespace

// `families` is a callable kept for later: it is called at a click on sCheckBox12, not during
// construction, so the panel it returns must exist by then.
MeasureDeviationPanel::MeasureDeviationPanel(Families families, QWidget* parent)
    : QWidget(parent), families_(std::move(families)) {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  sSpeedButton580001 =
      plat::namedButton(this, "sSpeedButton580001", "Appliquer cet écart sur toutes les tailles", false);
  sSpeedButton580001->setText(QStringLiteral("Appliquer cet écart sur toutes les tailles"));
  sSpeedButton580001->setToolButtonStyle(Qt::ToolButtonTextOnly);
  sLabel14 = plat::named(new QLabel(QStringLiteral("Ecart de la base->"), this), "sLabel14");
  sComboBox15_ecart = list(this, "sComboBox15_ecart", DeviationEntries(), AllSizesDeviationStartItem);
  sCheckBox12 = plat::named(new QCheckBox(QStringLiteral("Pour la taille>"), this), "sCheckBox12");
  sCheckBox12->setEnabled(false);
  sComboBox9 = list(this, "sComboBox9", TargetSizeEntries(), TargetSizeStartItem);
  sComboBox11 = list(this, "sComboBox11", DeviationEntries(), OneSizeDeviationStartItem);
  sSpeedButton68 = plat::namedButton(this, "sSpeedButton68", "Appliquer la modification", false);
  sSpeedButton68->setText(QStringLiteral("Appliquer"));
  SpeedButton3000 = plat::namedButton(this, "SpeedButton3000",
                                      "Mise à jour des modifications faites sur le fichier mesure en cours", true);
  SpeedButton3000->setText(QStringLiteral("MAJ"));
  sSpeedButton580001->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  grid->addWidget(sSpeedButton580001, 0, 0, 1, 5);
  grid->addWidget(sLabel14, 1, 0, 1, 2);
  grid->addWidget(sComboBox15_ecart, 1, 2);
  grid->addWidget(sCheckBox12, 2, 0);
  grid->addWidget(sComboBox9, 2, 1);
  grid->addWidget(sComboBox11, 2, 2);
  grid->addWidget(sSpeedButton68, 2, 3);
  grid->addWidget(SpeedButton3000, 2, 4);

  plat::onClick(sSpeedButton580001, [this] { sSpeedButton580001Click(); });
  plat::onCheckClick(sCheckBox12, [this] { sCheckBox12Click(); });
  plat::onClick(sSpeedButton68, [this] { sSpeedButton68Click(); });
  plat::onClick(SpeedButton3000, [this] { SpeedButton3000Click(); });
}

void MeasureDeviationPanel::setPerSizeControls(bool on) {
  // The casts give the list one element type, since combo boxes and a tool button have no common
  // type that could be deduced.
  for (QWidget* w : {static_cast<QWidget*>(sComboBox9), static_cast<QWidget*>(sComboBox11),
                     static_cast<QWidget*>(sSpeedButton68)})
    w->setEnabled(on);
}

void MeasureDeviationPanel::sSpeedButton580001Click() {
  const MeasureDeviationOutcome out = ApplyDeviationToAllSizes(sComboBox15_ecart->currentIndex());
  // The receiver is optional, and it is told only of an Applied outcome; for any other kind the
  // rows shown stay as they are.
  if (out.kind == MeasureDeviationOutcome::Applied && rowsChanged_) rowsChanged_(out.rows);
}

void MeasureDeviationPanel::sCheckBox12Click() {
  const TableCreationPanel& families = families_();
  // The family buttons are read at the click, so a choice changed since the last click counts. A
  // refusal returns before the per-size controls are touched.
  if (!PerSizeDeviationAllowed(families.sRadioButton12->isChecked(), families.sRadioButton15->isChecked(),
                               families.sRadioButton18->isChecked())) {
    // Unchecked without running this handler again (the user was told once).
    const QSignalBlocker quiet(sCheckBox12);
    sCheckBox12->setChecked(false);
    return;
  }
  setPerSizeControls(sCheckBox12->isChecked());
}

void MeasureDeviationPanel::sSpeedButton68Click() {
  // Both arguments are positions in the lists, the target size first and its deviation second, so
  // the order of the entries matters to the called function.
  const MeasureDeviationOutcome out = ApplyDeviationToOneSize(sComboBox9->currentIndex(), sComboBox11->currentIndex());
  if (out.kind == MeasureDeviationOutcome::Applied && rowsChanged_) rowsChanged_(out.rows);
}

void MeasureDeviationPanel::SpeedButton3000Click() {
  // The save comes before the base values are refreshed, and the refresh runs even when no save
  // callback is set.
  if (saveTable_) saveTable_();
  RefreshBaseSizeValues();
}

void MeasureDeviationPanel::tableCreated() {
  sCheckBox12->setEnabled(true);
  {
    // With signals blocked, clearing the box does not run sCheckBox12Click, so creating a table
    // never triggers the family check. The controls that handler would have switched off are
    // therefore disabled directly below.
    const QSignalBlocker quiet(sCheckBox12);
    sCheckBox12->setChecked(false);
  }
  setPerSizeControls(false);
}

}  // namespace talven
