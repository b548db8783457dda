// The drawing-tool panel of the main window (sPanel3): one button per tool
// and per drawing aid, the undo and redo menu items, and the wheel of the
// drawing area. Buttons whose commands come with other panels are built here
// too, so that the tool-enabling timer finds them; they do nothing yet.
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cstring>
#include <utility>

#include "bust/mould_projection_panel.h"
#include "main/form1.h"
#include "main/settings_panel.h"
#include "platform/clock.h"
#include "platform/object_names.h"
#include "platform/events.h"
#include "platform/messages.h"

namespace talven {

namespace {

using Handler = void (TForm1::*)();

struct ToolButtonDef {
  const char* name;
  const char* caption;  // short face text
  const char* hint;
  Handler handler;      // null: the command comes with another panel
};

// In panel order: drawing, points, line edits, display, history and saves,
// the base patterns.
const ToolButtonDef kToolButtons[] = {
    {"sSpeedButton15", "Point", "Dessiner point par point le tracé du talven", &TForm1::sSpeedButton15Click},
    {"sSpeedButton56_continu", "Suite", "Dessiner droite après droite (double clic pour finir)",
     &TForm1::sSpeedButton56_continuClick},
    {"sSpeedButton19", "D/A", "Dessiner une droite à une distance et un angle particulié", &TForm1::sSpeedButton19Click},
    {"sSpeedButton39", "Rect", "Dessiner le rectangle défini par deux points", &TForm1::sSpeedButton39Click},
    {"sSpeedButton41", "Bis", "Dessiner un point tout au long d'une bissectrice", &TForm1::sSpeedButton41Click},
    {"sSpeedButton40", "P-dist", "Point à une certaine distance sur une droite", &TForm1::sSpeedButton43Click},
    {"sSpeedButton17", "P-axe", "positionner un point sur une droite horizontale ou verticale",
     &TForm1::sSpeedButton17Click},
    {"sSpeedButton18", "Point~", "modifier un point", &TForm1::sSpeedButton18Click},
    {"sSpeedButton91_sup_droit", "Liaison", "Modifier la position d'un point de liaison de deux droite",
     &TForm1::sSpeedButton91_sup_droitClick},
    {"sSpeedButton91_sup_gauche", "Couper", "Couper une droite à un point particulier",
     &TForm1::sSpeedButton91_sup_gaucheClick},
    {"sSpeedButton110", "Sélect", "Sélection de droites pour déplassement ou suppression", &TForm1::sSpeedButton110Click},
    {"sSpeedButton111", "Dépl.", "Déplacement des droites sélectionnées", &TForm1::sSpeedButton111Click},
    {"sSpeedButton24_dep", "Dépl.", "Déplacement des droites sélectionnées", &TForm1::sSpeedButton24_depClick},
    {"sSpeedButton23", "Masquer", "Faire disparire ou afficher la droite sélectionnée", &TForm1::sSpeedButton23Click},
    {"sSpeedButton22", "Coupe", "Couper une droite à un point particulier", &TForm1::sSpeedButton22Click},
    {"sSpeedButton28", "Courbe", "Dessiner ou modifier une courbe sur la ligne droite sélectionnée",
     &TForm1::sSpeedButton28Click},
    {"sSpeedButton30", "Droite", "Restituer la droite de la courbe sélectionnée", &TForm1::sSpeedButton30Click},
    {"sSpeedButton99", "Courbe<", "Restitution de la précédente courbe", &TForm1::sSpeedButton30Click},
    {"sSpeedButton85_point_milieux", "Milieu", "Création d'une coube avec les deux points extrème d'une droite",
     nullptr},
    {"sSpeedButton34", "Points", "Affichage des points", &TForm1::sSpeedButton34Click},
    {"sSpeedButton76", "Points", "Affichage des points", &TForm1::sSpeedButton34Click},
    {"sSpeedButton43_masque", "Repères", "Affichage des repères de points", &TForm1::sSpeedButton43_masqueClick},
    {"sSpeedButton48", "Long.", "Affichage de toutes les longueurs", &TForm1::sSpeedButton4601Click},
    {"sSpeedButton83", "Long.", "Affichage des longueurs", &TForm1::sSpeedButton4601Click},
    {"sSpeedButton83_hauteur", "Dim.", "Dimensions horizontales et verticales du tracé en cours",
     &TForm1::sSpeedButton83_hauteurClick},
    {"sSpeedButton88", "Dim.", "Dimensions horizontales et verticales du tracé en cours", &TForm1::sSpeedButton74Click},
    {"sSpeedButton4600", "Grille", "Affichager ou masquer la grille de (1, 5 ou 10 cm)", &TForm1::sSpeedButton4600Click},
    {"sSpeedButton51", "Liens", "Liaisons des points allant jusqu'à 20 Pixels d'éloignement d'un point à un autre",
     nullptr},
    {"sSpeedButton31_correction_HV", "H/V", "Correction des droites verticales et horizontales (+/+ 20Pixels)", nullptr},
    {"sSpeedButton56_axe", "Axe", "Correction des droites verticales et horizontales (+/+ 20Pixels)", &TForm1::sSpeedButton56_axeClick},
    {"sSpeedButton106", "H/V", "Correction des droites verticales et horizontales (+/+ 20Pixels)", nullptr},
    {"sSpeedButton100", "Mes.", "Modifier les mesures et proportions de la pisèce de talven en cours", nullptr},
    {"sSpeedButton103", "Mes.", "Modifier les mesures et proportions de la pisèce de talven en cours", nullptr},
    {"sSpeedButton55", "Mes.", "Modifier les mesures et proportions de la pisèce de talven en cours", nullptr},
    {"sSpeedButton7800", "Mes.", "Modifier les mesures et proportions de la pisèce de talven en cours", nullptr},
    {"sSpeedButton105", "H/L", "Modification de la hauteur ou largeur entre deux points", nullptr},
    {"sSpeedButton24", "<", "Retour en arrière d'une droite", &TForm1::sSpeedButton24Click},
    {"sSpeedButton25", ">", "Avance d'une droite", &TForm1::sSpeedButton25Click},
    {"sSpeedButton109_desimplemente", "Étape<", "Suppression complète du tracé en cours (page vide)  ",
     &TForm1::sSpeedButton109_desimplementeClick},
    {"sSpeedButton108_implement", "Étape>", "Suppression complète du tracé en cours (page vide)  ",
     &TForm1::sSpeedButton108_implementClick},
    {"sSpeedButton26", "Effacer", "Suppression de la dernière modification", &TForm1::sSpeedButton26Click},
    {"sSpeedButton29", "Vider", "Suppression complète du tracé en cours (page vide)", &TForm1::sSpeedButton29Click},
    {"sSpeedButton31_restituer", "Restit.", "Restitution de la dernière modification", nullptr},
    {"sSpeedButton32", "Sauve", "Sauvegarde complet du tracé en cours", &TForm1::sSpeedButton32Click},
    {"sSpeedButton78", "Sauve", "Sauvegarde complet du tracé en cours", &TForm1::sSpeedButton32Click},
    {"sSpeedButton87", "Sauve", "Sauvegarde complet du tracé en cours", &TForm1::sSpeedButton32Click},
    {"sSpeedButton33", "Rappel", "Rappel de la dernière sauvegarde du tracé en cours", &TForm1::sSpeedButton33Click},
    {"sSpeedButton77", "Rappel", "Rappel de la dernière sauvegarde du tracé en cours", &TForm1::sSpeedButton33Click},
    {"sSpeedButton86", "Rappel", "Rappel de la dernière sauvegarde du tracé en cours", &TForm1::sSpeedButton33Click},
    // The base patterns of the dressing bust's sides.
    {"sSpeedButton82_cpoie_buste", "Devant", "Création du talven de base du buste Face partie haute",
     &TForm1::sSpeedButton82_cpoie_busteClick},
    {"sSpeedButton84_copie_bust_derriere", "Dos", "Création du talven de base du buste de Derrière partie haute",
     &TForm1::sSpeedButton84_copie_bust_derriereClick},
    {"sSpeedButton84_profil", "Manche", "Création du bras de base du talven du bras sur  buste de profil",
     &TForm1::sSpeedButton84_profilClick},
};

// The headings of the panel's groups, each over the first button of its
// group; a group starts on a row of its own.
struct ToolGroup {
  const char* firstButton;
  const char* heading;
  const char* caption;
};
const ToolGroup kToolGroups[] = {
    {"sSpeedButton15", "sLabel1", "Dessin"},
    {"sSpeedButton40", "sLabel2", "Points"},
    {"sSpeedButton110", "sLabel121", "Droites et courbes"},
    {"sSpeedButton34", "sLabel120", "Affichage"},
    {"sSpeedButton24", "sLabel137", "Sauvegarde"},
    {"sSpeedButton82_cpoie_buste", "sLabel3", "Talven de base"},
};

}  // namespace

void TForm1::buildToolPanel() {
  toolPanelHost = named(new QWidget(sPanel3), "sPanel3_outils");
  auto* panelLayout = new QVBoxLayout(sPanel3);
  panelLayout->setContentsMargins(0, 0, 0, 0);
  panelLayout->addWidget(toolPanelHost);
  // The step history under the buttons: "Position : " shown step "/ " last step.
  auto* history = new QHBoxLayout;
  history->setContentsMargins(2, 0, 2, 0);
  history->setSpacing(2);
  history->addWidget(new QLabel(QStringLiteral("Historique"), sPanel3));
  history->addWidget(new QLabel(QStringLiteral("Position : "), sPanel3));
  history->addWidget(named(new QLabel(QStringLiteral("0"), sPanel3), "sLabel133"));
  history->addWidget(new QLabel(QStringLiteral("/ "), sPanel3));
  history->addWidget(named(new QLabel(QStringLiteral("0"), sPanel3), "sLabel135"));
  history->addStretch(1);
  panelLayout->addLayout(history);
  // The number of garment elements added to the figure.
  auto* elements = new QHBoxLayout;
  elements->setContentsMargins(2, 0, 2, 0);
  elements->addWidget(new QLabel(QStringLiteral("Eléments ajoutés : "), sPanel3));
  elements->addWidget(named(new QLabel(QStringLiteral("0"), sPanel3), "Label326"));
  elements->addStretch(1);
  panelLayout->addLayout(elements);
  panelLayout->addStretch(1);
  auto* grid = new QGridLayout(toolPanelHost);
  grid->setContentsMargins(1, 1, 1, 1);
  grid->setSpacing(1);
  constexpr int columns = 4;
  int row = 0, column = 0;
  for (const ToolButtonDef& def : kToolButtons) {
    for (const ToolGroup& group : kToolGroups) {
      if (std::strcmp(group.firstButton, def.name) != 0) continue;
      if (column > 0) ++row;
      grid->addWidget(named(new QLabel(QString::fromUtf8(group.caption), toolPanelHost), group.heading), row++, 0, 1,
                      columns);
      column = 0;
    }
    auto* button = named(new QToolButton(toolPanelHost), def.name);
    button->setText(QString::fromUtf8(def.caption));
    button->setToolTip(QString::fromUtf8(def.hint));
    button->setFixedSize(48, 24);
    grid->addWidget(button, row, column);
    if (++column == columns) {
      column = 0;
      ++row;
    }
    if (def.handler) {
      const Handler h = def.handler;
      plat::onClick(button, [this, h] { (this->*h)(); });
    }
  }

  // Nothing to undo, restore or recall before a tool has started or a full
  // save was taken.
  for (const char* name : {"sSpeedButton26", "sSpeedButton31_restituer", "sSpeedButton33", "sSpeedButton77",
                           "sSpeedButton86", "sSpeedButton24", "sSpeedButton25"})
    if (auto* b = controls().get<QToolButton>(name)) b->setEnabled(false);

  // Undo and redo in the menu, also offered in the editing menu.
  auto* edit = controls().get<QMenu>("Edition1");
  for (const auto& [name, handler] : {std::pair{"Effacerladerniermodification1", &TForm1::sSpeedButton26Click},
                                      std::pair{"RestitutiondelEffacement1", &TForm1::sSpeedButton27Click}}) {
    QAction* a = controls().get<QAction>(name);
    edit->addAction(a);
    plat::onTriggered(a, [this, h = handler] { (this->*h)(); });
  }

  // The hidden number of the last length label: made here, hidden, until
  // the panel that shows it is built (it then moves there).
  auto* holder = named(new QWidget(this), "measureEditHolder");
  holder->hide();
  // The length readout beside the mouse and the hidden number of the last
  // length label.
  auto* readout = new QHBoxLayout(sPanel7);
  readout->setContentsMargins(2, 1, 2, 1);
  // The length between its captions "Long :" and "cm", then the angle.
  readout->addWidget(named(new QLabel(QStringLiteral("Long :"), sPanel7), "sLabel16_titre"));
  readout->addWidget(named(new QLabel(sPanel7), "sLabel16"));
  readout->addWidget(named(new QLabel(QStringLiteral("cm"), sPanel7), "sLabel16_unite"));
  readout->addWidget(named(new QLabel(sPanel7), "sLabel17"));
  named(new QLabel(holder), "Label179");

  // Zoom, pixels per centimetre, the wheel.
  plat::onComboChange(settings_->sComboBox_pixel_cm, [this] { sComboBox_pixel_cmChange(); });
  // The wheel over the drawing area scrolls it through ScrollBox5MouseWheel.
  plat::onWheel(ScrollBox5->viewport(), [this](int delta) { ScrollBox5MouseWheel(delta); });
  bindCanvasMouse();
  buildLineNumbers();
  buildShaping();
}

void TForm1::bindToolEnablingTimer() {
  // The timer c_point and its resting group are made with the lifecycle
  // controls, before this.
  RestingStatusTimers->add(c_point, [this] {
    bool changed = false;
    plat::guard([this, &changed] { changed = toolEnablingRound(); });
    return changed;
  });
}

}  // namespace talven
