#include "projects/collections_panel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QToolButton>

#include "platform/clock.h"
#include "platform/object_names.h"

namespace talven {

QStringList WorkYearItems() {
  QStringList years;
  for (int y = 2005; y <= plat::currentYear(); ++y) years << QString::number(y);
  return years;
}

CollectionsPanel::CollectionsPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("sPanel25"));
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(2, 2, 2, 2);
  int row = 0;
  grid->addWidget(new QLabel(QStringLiteral("Année :")), row, 0);
  Label3 = named(new QLabel(this), "Label3");
  grid->addWidget(Label3, row++, 1);

  ComboBox7 = named(new QComboBox(this), "ComboBox7");
  ComboBox7->addItems(WorkYearItems());
  grid->addWidget(ComboBox7, row++, 0, 1, 2);
  ComboBox6 = named(new QComboBox(this), "ComboBox6");
  ComboBox6->addItems(WorkYearItems());
  ComboBox6->setEnabled(false);
  ComboBox6->hide();
  Edit14 = named(new QLineEdit(this), "Edit14");
  Edit14->hide();

  ListBox3 = named(new QListWidget(this), "ListBox3");
  grid->addWidget(ListBox3, row++, 0, 1, 2);
  ComboBox10 = named(new QComboBox(this), "ComboBox10");
  ComboBox10->hide();
  Edit1 = named(new QLineEdit(this), "Edit1");
  Edit1->hide();

  SpeedButton9 = named(new QToolButton(this), "SpeedButton9");
  SpeedButton9->setToolTip(QStringLiteral("Renommer"));
  SpeedButton9->setEnabled(false);
  SpeedButton10 = named(new QToolButton(this), "SpeedButton10");
  SpeedButton10->setToolTip(QStringLiteral("Supprimer"));
  SpeedButton10->setEnabled(false);
  grid->addWidget(SpeedButton9, row, 0);
  grid->addWidget(SpeedButton10, row++, 1);
  SpeedButton35 = plat::namedButton(this, "SpeedButton35", "Recherche approfondie", true);
  SpeedButton35->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  grid->addWidget(SpeedButton35, row++, 0);

  Label54 = named(new QLabel(this), "Label54");
  Label74 = named(new QLabel(this), "Label74");
  Label76 = named(new QLabel(this), "Label76");
  grid->addWidget(Label54, row++, 0, 1, 2);
  grid->addWidget(Label74, row++, 0, 1, 2);
  grid->addWidget(Label76, row++, 0, 1, 2);
}

void CollectionsPanel::showChosenCollection(const QString& name) {
  Label54->setText(name);
  Label54->setAlignment(name.size() > 30 ? Qt::AlignRight : Qt::AlignLeft);
  Label74->setToolTip(name);
}

void CollectionsPanel::enableCollectionCommands() {
  const bool other = ListBox3->currentRow() != 0;
  SpeedButton10->setEnabled(other);
  SpeedButton9->setEnabled(other);
}

}  // namespace talven
