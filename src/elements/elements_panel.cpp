/*
 * Builds the elements window as one column of rows, top to bottom in the order the widgets are
 * created. Small helpers make each control with its object name and starting state, and the panel
 * owns them all as their parent. Nothing is connected here: the window reaches the controls
 * through the public members and runs the handlers. The preview picture arrives later, through
 * placePreview, in a place kept free for it.
 */
#include "elements/elements_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/object_names.h"
#include "platform/widgets.h"

namespace talven {

namespace {

// A null hint leaves the button without a tooltip. Texts are decoded as UTF-8 because the captions
// contain accented letters.
QToolButton* Button(QWidget* parent, const char* name, const char* text, const char* hint, bool enabled = true) {
  auto* b = named(new QToolButton(parent), name);
  b->setText(QString::fromUtf8(text));
  if (hint) b->setToolTip(QString::fromUtf8(hint));
  b->setEnabled(enabled);
  return b;
}

QLabel* Label(QWidget* parent, const char* name, const char* text) {
  return named(new QLabel(QString::fromUtf8(text), parent), name);
}

// The first item is chosen at once, so a selection read from the lists is valid from the start.
QComboBox* Combo(QWidget* parent, const char* name, std::initializer_list<const char*> items, const char* hint) {
  auto* c = named(new QComboBox(parent), name);
  for (const char* item : items) c->addItem(QString::fromUtf8(item));
  c->setCurrentIndex(0);
  if (hint) c->setToolTip(QString::fromUtf8(hint));
  return c;
}

// The widgets need a parent already; the row only arranges them. The stretch at the end takes the
// spare width and keeps them to the left.
QHBoxLayout* Row(QVBoxLayout* col, std::initializer_list<QWidget*> widgets) {
  auto* row = new QHBoxLayout;
  for (QWidget* w : widgets) row->addWidget(w);
  row->addStretch(1);
  col->addLayout(row);
  return row;
}

}  // namespace

ElementsPanel::ElementsPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("sPanel20"));
  // A child widget does not fill its background by default, so the drawing would show through this
  // floating panel.
  setAutoFillBackground(true);
  auto* col = new QVBoxLayout(this);
  col->setContentsMargins(4, 4, 4, 4);
  col->setSpacing(3);

  sLabel98 = Label(this, "sLabel98", "Eléments");
  col->addWidget(sLabel98);
  sLabel129 = Label(this, "sLabel129", "Vue :");
  // The item order is the view index of the bank (Face 0, Derrière 1, Profile 2); reordering the
  // items would make stored elements appear under another view.
  sComboBox16 = Combo(this, "sComboBox16", {"Face", "Derrière", "Profile"}, nullptr);
  sCheckBox21 = named(new QCheckBox(QStringLiteral("Buste"), this), "sCheckBox21");
  Row(col, {sLabel129, sComboBox16, sCheckBox21});
  sLabel99 = Label(this, "sLabel99", "Type de tracé :");
  // The index picks the bank's tracing slot, so these four must keep their order as well.
  sComboBox14_type_tracer = Combo(this, "sComboBox14_type_tracer", {"Chemisier", "Robe", "Jupe", "Manteau"}, nullptr);
  Row(col, {sLabel99, sComboBox14_type_tracer});
  sLabel110 = Label(this, "sLabel110", "Type :");
  // Five items for the bank's five element types, in index order from 0, collars, to 4, others.
  sComboBox14_type_element = Combo(this, "sComboBox14_type_element",
                                   {"Colle", "Ceinture", "Poche", "Trou pour bouton", "Autre"}, "Type d'élément");
  Row(col, {sLabel110, sComboBox14_type_element});
  sLabel106 = Label(this, "sLabel106", "0");
  sLabel109 = Label(this, "sLabel109", "Col(s)");
  sLabel107 = Label(this, "sLabel107", "0");
  sLabel114 = Label(this, "sLabel114", "0");
  // The slash needs no member because its text stays fixed; the panel owns it and deletes it.
  Row(col, {sLabel106, sLabel109, new QLabel(QStringLiteral("/"), this), sLabel107});

  sLabel116 = Label(this, "sLabel116", "0");
  sUpDown5 = named(new plat::UpDown(this), "sUpDown5");
  // The browse keeps the position within 1 and the count itself: the arrows
  // may step one past either end.
  sUpDown5->setRange(0, 99);
  sUpDown5->setHorizontal(true);
  sUpDown5->setToolTip(QStringLiteral("Parcourir les éléments créés du type en cours"));
  sSpeedButton105_supprimer =
      Button(this, "sSpeedButton105_supprimer", "Suppr.", "Supprimer l'élément affiché de la banque", false);
  Row(col, {sLabel114, sLabel116, sUpDown5, sSpeedButton105_supprimer});

  // An empty layout that holds the preview's place between the browsing row and the echo box.
  previewRow_ = new QVBoxLayout;
  col->addLayout(previewRow_);

  sCheckBox16_echo = named(new QCheckBox(QStringLiteral("Afficher"), this), "sCheckBox16_echo");
  sCheckBox16_echo->setToolTip(QStringLiteral("Afficher l'élément sur le tracé"));
  sLabel123 = Label(this, "sLabel123", "Nom :");
  Row(col, {sCheckBox16_echo, sLabel123});

  // The only one of these four enabled at the start: the others need a drawn element, a viewed one
  // or a change in progress.
  sSpeedButton103_debut_element = Button(this, "sSpeedButton103_debut_element", "New", "Nouvel élément");
  sSpeedButton31_enregistrer =
      Button(this, "sSpeedButton31_enregistrer", "Enregistrer", "Enregistrer l'élément dans la banque", false);
  sSpeedButton27_modifier = Button(this, "sSpeedButton27_modifier", "M", "Modifier l'élément sélectionné", false);
  sSpeedButton27_sauve = Button(this, "sSpeedButton27_sauve", "S", "Sauvegarder les éléments du projet", false);
  Row(col, {sSpeedButton103_debut_element, sSpeedButton31_enregistrer, sSpeedButton27_modifier, sSpeedButton27_sauve});

  sLabel145 = Label(this, "sLabel145", "Elément (s) sur projet en cours");
  col->addWidget(sLabel145);
  sLabel142 = Label(this, "sLabel142", "0");
  sLabel144 = Label(this, "sLabel144", "0");
  sUpDown13 = named(new plat::UpDown(this), "sUpDown13");
  // Includes 0 so that stepping down from the first element can wrap to the last, as
  // WrapAddedPosition does.
  sUpDown13->setRange(0, 99);
  sUpDown13->setToolTip(QStringLiteral("Parcourir les éléments du projet"));
  sSpeedButton25_sup = Button(this, "sSpeedButton25_sup", "Suppr.", "Suppression des droites sélectionnées", false);
  Row(col, {sLabel142, new QLabel(QStringLiteral("/"), this), sLabel144, sUpDown13, sSpeedButton25_sup});

  sSpeedButton98 = Button(this, "sSpeedButton98", "Ajouter", "Ajouter l'élément au projet en cours", false);
  sSpeedButton101_syncro = Button(this, "sSpeedButton101_syncro", "Sym", "Élément symétrique", false);
  // Enabled from the start, unlike the two before it. With nothing added, RemoveAddedElements
  // moves no figure entry and returns 0.
  sSpeedButton31_annuler = Button(this, "sSpeedButton31_annuler", "Tout retirer", "Annuler la modification");
  sSpeedButton104 = Button(this, "sSpeedButton104", "Ok", "Valider et fermer la fenêtre");
  Row(col, {sSpeedButton98, sSpeedButton101_syncro, sSpeedButton31_annuler, sSpeedButton104});

  sLabel155 = Label(this, "sLabel155", "Banque");
  sSpeedButton31_restoration = Button(this, "sSpeedButton31_restoration", "R",
                                      "Restoration des éléments mémorisés automatiquement,\r\nlors de la dernière "
                                      "sortie de Talven");
  sSpeedButton56_historique =
      Button(this, "sSpeedButton56_historique", "H", "Rappel historique des créations d'éléments");
  Row(col, {sLabel155, sSpeedButton31_restoration, sSpeedButton56_historique});
  ListBox11 = named(new QListWidget(this), "ListBox11");
  ListBox11->setMaximumHeight(80);
  // A hidden widget takes no room in the layout, so the rows below close up until the list is
  // shown.
  ListBox11->hide();
  col->addWidget(ListBox11);
  // Disabled at first, as it restores the date selected in the list and none is selected yet.
  sSpeedButton97 =
      Button(this, "sSpeedButton97", "Restaurer", "Restauration des éléments à la date sélectionnée", false);
  sLabel125 = Label(this, "sLabel125", "Sauvegarde du ");
  Label225 = Label(this, "Label225", "...");
  Row(col, {sSpeedButton97, sLabel125, Label225});
  sSpeedButton108 = Button(this, "sSpeedButton108", "Importer v2 -> v3",
                           "Import the elements saved under TALVEN v2 to TALVEN v3 ");
  sLabel156 = Label(this, "sLabel156", "Fichier : ");
  sLabel157 = Label(this, "sLabel157", "...");
  Row(col, {sSpeedButton108, sLabel156, sLabel157});
  // "Annuler": the window's tools run it.
  sSpeedButton56_annuler = Button(this, "sSpeedButton56_annuler", "Annuler", "Valider la modification puis sortie");
  col->addWidget(sSpeedButton56_annuler);
  // Takes the spare height, so the rows stay together at the top.
  col->addStretch(1);
  // Hidden explicitly, otherwise the panel would appear together with its parent.
  hide();
}

// The preview must not be null, and the panel becomes its owner.
void ElementsPanel::placePreview(plat::ImageView* preview) {
  preview->setParent(this);
  previewRow_->addWidget(preview);
  // Needed last, because changing a widget's parent hides it even if it was visible before.
  preview->show();
}

}  // namespace talven
