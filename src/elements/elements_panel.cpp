#include "elements/elements_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/object_names.h"
#include "platform/widgets.h"

namespace talven {

ElementsPanel::ElementsPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("sPanel20"));
  auto* col = new QVBoxLayout(this);
  col->setContentsMargins(4, 4, 4, 4);
  col->addWidget(new QLabel(QStringLiteral("Elément (s) sur projet en cours"), this));
  auto* row = new QHBoxLayout;
  sLabel142 = named(new QLabel(QStringLiteral("0"), this), "sLabel142");
  row->addWidget(sLabel142);
  row->addWidget(new QLabel(QStringLiteral("/"), this));
  sLabel144 = named(new QLabel(QStringLiteral("0"), this), "sLabel144");
  row->addWidget(sLabel144);
  sUpDown13 = named(new plat::UpDown(this), "sUpDown13");
  sUpDown13->setRange(0, 99);
  sUpDown13->setToolTip(QStringLiteral("Parcourir les éléments du projet"));
  row->addWidget(sUpDown13);
  sSpeedButton25_sup = named(new QToolButton(this), "sSpeedButton25_sup");
  sSpeedButton25_sup->setText(QStringLiteral("Suppr."));
  sSpeedButton25_sup->setToolTip(QStringLiteral("Suppression des droites sélectionnées"));
  sSpeedButton25_sup->setEnabled(false);
  row->addWidget(sSpeedButton25_sup);
  row->addStretch(1);
  col->addLayout(row);
  sSpeedButton98 = named(new QToolButton(this), "sSpeedButton98");
  sSpeedButton98->setText(QStringLiteral("Ajouter"));
  sSpeedButton98->setToolTip(QStringLiteral("Ajouter l'élément au projet en cours"));
  sSpeedButton98->setEnabled(false);
  col->addWidget(sSpeedButton98);
  hide();
}

}  // namespace talven
