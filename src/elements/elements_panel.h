// The elements window, sPanel20 ("Creation or addition of elements"): a
// floating panel of the drawing, hidden until "Création ou ajout d'élément
// sur le tracé" opens it. It chooses the view, the tracing type and the
// element type, browses the stored elements with a preview (Image4_ajout,
// which the window hands over), stores, changes and deletes them, and holds
// the counter of the elements added to the project with the up-down that
// picks one, the buttons that add, mirror or remove them, and the bank's
// restore, history and import buttons. The window runs the handlers.
#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QToolButton;
class QVBoxLayout;

namespace plat {
class ImageView;
class UpDown;
}  // namespace plat

namespace talven {

class ElementsPanel : public QWidget {
 public:
  explicit ElementsPanel(QWidget* parent = nullptr);

  // Puts the preview picture in its place in the panel.
  void placePreview(plat::ImageView* preview);

  QLabel* sLabel98 = nullptr;                  // "Eléments"
  QLabel* sLabel129 = nullptr;                 // "Vue :"
  QComboBox* sComboBox16 = nullptr;            // view: Face, Derrière, Profile
  QCheckBox* sCheckBox21 = nullptr;            // "Buste": the dressing bust of that view
  QLabel* sLabel99 = nullptr;                  // "Type de tracé :"
  QComboBox* sComboBox14_type_tracer = nullptr;
  QLabel* sLabel110 = nullptr;                 // "Type :"
  QComboBox* sComboBox14_type_element = nullptr;
  QLabel* sLabel106 = nullptr;                 // count of the element type
  QLabel* sLabel109 = nullptr;                 // its count label
  QLabel* sLabel107 = nullptr;                 // total of the five types
  QLabel* sLabel114 = nullptr;                 // count of the selection
  QLabel* sLabel116 = nullptr;                 // number of the viewed element
  plat::UpDown* sUpDown5 = nullptr;            // browses the stored elements
  QCheckBox* sCheckBox16_echo = nullptr;       // "Afficher"
  QLabel* sLabel123 = nullptr;                 // "Nom :"
  QToolButton* sSpeedButton103_debut_element = nullptr;  // "New"
  QToolButton* sSpeedButton31_enregistrer = nullptr;     // "Enregistrer"
  QToolButton* sSpeedButton27_modifier = nullptr;        // "M"
  QToolButton* sSpeedButton27_sauve = nullptr;           // "S"
  QToolButton* sSpeedButton105_supprimer = nullptr;      // deletes the viewed element
  QToolButton* sSpeedButton101_syncro = nullptr;         // "Sym"
  QToolButton* sSpeedButton31_annuler = nullptr;         // "Tout retirer"
  QToolButton* sSpeedButton104 = nullptr;                // "Ok"
  QLabel* sLabel145 = nullptr;                 // "Elément (s) sur projet en cours"
  QLabel* sLabel142 = nullptr;                 // position of the element picked
  QLabel* sLabel144 = nullptr;                 // elements on the project
  plat::UpDown* sUpDown13 = nullptr;           // picks the element, from 1
  QToolButton* sSpeedButton25_sup = nullptr;   // deletes the lines of the element picked
  QToolButton* sSpeedButton98 = nullptr;       // "Ajouter"
  // The bank's restore, history and import.
  QLabel* sLabel155 = nullptr;                 // "Banque"
  QToolButton* sSpeedButton31_restoration = nullptr;
  QToolButton* sSpeedButton56_historique = nullptr;
  QListWidget* ListBox11 = nullptr;
  QToolButton* sSpeedButton97 = nullptr;       // "Restaurer"
  QLabel* sLabel125 = nullptr;                 // "Sauvegarde du "
  QLabel* Label225 = nullptr;
  QToolButton* sSpeedButton108 = nullptr;      // "Importer v2 -> v3"
  QLabel* sLabel156 = nullptr;                 // "Fichier :"
  QLabel* sLabel157 = nullptr;
  QToolButton* sSpeedButton56_annuler = nullptr;  // "Annuler", run by the window's tools

 private:
  QVBoxLayout* previewRow_ = nullptr;
};

}  // namespace talven
