/*
 * Builds a fixed-layout form that asks for a garment family and turns the answer into a new
 * measurement table. The constructor creates the widgets and leaves the panel hidden; open()
 * places and shows it. A click on the create button passes the result of checkedFamily() to
 * CreateMeasurementTable, and a created table goes to the tableCreated_ callback before the panel
 * hides.
 */
#include "measures/table_creation_panel.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

#include "platform/events.h"
#include "platform/object_names.h"

namespace talven {

TableCreationPanel::TableCreationPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("sPanel37"));
  setAutoFillBackground(true);
  Label128 = plat::named(new QLabel(QStringLiteral("Création de tableau de mesure"), this), "Label128");
  Label128->setGeometry(8, 6, 320, 18);
  sGroupBox10 = plat::named(new QGroupBox(QStringLiteral("Type de talven"), this), "sGroupBox10");
  sGroupBox10->setGeometry(8, 28, 321, 170);
  const struct {
    QRadioButton** radio;
    const char* name;
    const char* caption;
  } radios[] = {{&sRadioButton12, "sRadioButton12", "Femme (168)"},
                {&sRadioButton13, "sRadioButton13", "Fillette"},
                {&sRadioButton15, "sRadioButton15", "Homme"},
                {&sRadioButton16, "sRadioButton16", "Garcon"},
                {&sRadioButton18, "sRadioButton18", "Vide (à renseigner)"}};
  int y = 22;
  // Each row writes the new button back through a pointer to its member, so the table order sets
  // the screen order. The tops run 22, 50, 78, 106, 134, and the last button ends at 156, inside
  // the 170-pixel group box.
  for (const auto& r : radios) {
    *r.radio = plat::named(new QRadioButton(QString::fromUtf8(r.caption), sGroupBox10), r.name);
    (*r.radio)->setGeometry(12, y, 300, 22);
    y += 28;
  }
  // Radio buttons with the same parent exclude each other, so exactly one stays checked. open()
  // does not reset this, so a later opening shows the last choice.
  sRadioButton18->setChecked(true);
  sSpeedButton5800 = plat::namedButton(this, "sSpeedButton5800", "Créer le tableau de mesure", true);
  sSpeedButton5800->setText(QStringLiteral("Créer"));
  sSpeedButton5800->setGeometry(8, 210, 150, 28);
  sSpeedButton6800 = plat::namedButton(this, "sSpeedButton6800", "Annuler la création", true);
  sSpeedButton6800->setText(QStringLiteral("Annuler"));
  sSpeedButton6800->setGeometry(179, 210, 150, 28);
  resize(337, 249);
  hide();

  plat::onClick(sSpeedButton5800, [this] { sSpeedButton5800Click(); });
  plat::onClick(sSpeedButton6800, [this] { sSpeedButton6800Click(); });
}

int TableCreationPanel::checkedFamily() const {
  if (sRadioButton12->isChecked()) return FamilyWoman;
  if (sRadioButton13->isChecked()) return FamilyGirl;
  if (sRadioButton15->isChecked()) return FamilyMan;
  if (sRadioButton16->isChecked()) return FamilyBoy;
  return FamilyEmpty;
}

void TableCreationPanel::open() {
  setGeometry(240, 88, 337, 249);
  show();
  raise();
}

void TableCreationPanel::sSpeedButton5800Click() {
  const MeasureCreationOutcome out = CreateMeasurementTable(checkedFamily());
  // Any other outcome leaves the panel open with the choice intact.
  if (out.kind != MeasureCreationOutcome::Created) return;
  if (tableCreated_) tableCreated_(out);
  hide();
}

void TableCreationPanel::sSpeedButton6800Click() { hide(); }

}  // namespace talven
