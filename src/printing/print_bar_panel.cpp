/*
 * Lays out two buttons, the sheet count and its caption in one row, with the free space at the
 * right end. The widgets are children of the bar, which deletes them; the count starts at "0" and
 * changes when the owner sets sLabel20.
 */
#include "printing/print_bar_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "platform/object_names.h"

namespace talven {

PlanPrintBar::PlanPrintBar(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("sPanel15"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(2, 2, 2, 2);
  sSpeedButton20 = plat::namedButton(this, "sSpeedButton20", "Paramètre",
                                     "Sélection format papier A4, A3, feuille et qualité DPI", false);
  sSpeedButton60 = plat::namedButton(this, "sSpeedButton60", "Imprimer", "Format d'impression", true);
  sLabel20 = named(new QLabel(QStringLiteral("0"), this), "sLabel20");
  row->addWidget(sSpeedButton20);
  row->addWidget(sSpeedButton60);
  row->addWidget(sLabel20);
  sLabel4 = named(new QLabel(QStringLiteral("feuilles sélectionnées"), this), "sLabel4");
  row->addWidget(sLabel4);
  row->addStretch(1);
}

}  // namespace talven
