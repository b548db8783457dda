// The measure and ease panel of the base blocks, sPanel41 ("Longueur et
// aisance sur les mesures"): one measure edit and one ease edit per row,
// showing the base-block texts (base_measure_texts.h). The bust measures
// write their texts there; it stays hidden until the base blocks open it.
#pragma once

#include <QHash>
#include <QString>
#include <QWidget>
#include <functional>

#include "bust/base_measure_texts.h"
#include "bust/bust_measures.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace talven {

// The profile measure panel sPanel44 ("Buste de profil"): the arm
// circumference and length of the profile bust with "Appliquer", "Fermer"
// and a restore button. The bust's arm edits are copied into it; it starts
// hidden, nothing shows it and its buttons do nothing.
class ProfileArmPanel : public QWidget {
 public:
  explicit ProfileArmPanel(QWidget* parent = nullptr);

  QLabel* title = nullptr;
  QLabel* armCaption = nullptr;
  QLineEdit* tour_bras11 = nullptr;
  QLabel* armLengthCaption = nullptr;
  QLineEdit* longueur_bras11 = nullptr;
  QToolButton* apply = nullptr;
  QToolButton* close = nullptr;
  QToolButton* restore = nullptr;
};

// The measure panel's edits and the profile panel's show the texts of
// BaseMeasureTexts when the panel is made, and write every change of their
// texts there; the panel is bound to them (base_measure_texts.h) until it
// is deleted.
class BaseMeasuresPanel : public QWidget, public BaseMeasureEdits {
 public:
  explicit BaseMeasuresPanel(QWidget* parent = nullptr);
  ~BaseMeasuresPanel() override;

  // The text into the measure or ease edit of that name, as setText does.
  void setEditText(const QString& edit, const QString& text) override;
  // The measure or ease edit of that object name, of this panel or of the
  // profile panel; null for any other name.
  QLineEdit* editNamed(const QString& name) const;

  // What the window does for the panel: applies the measures to the front
  // and back blocks (sSpeedButton83_modif_face_derriereClick) and selects
  // an entry of the trousers ease list sComboBox17.
  struct Frame {
    std::function<void()> applyMeasures;
    std::function<void(int)> selectTrousersEase;
    // "Restituer les mesures du pantalon égales aux mesures du buste de base".
    std::function<void()> restoreFromBust;
  };
  void setFrame(Frame frame) { frame_ = std::move(frame); }

  // "Reset": the trousers ease 5, a shoulder-to-shoulder width of 0 made
  // 100, the measures applied, the armhole line recomputed. The three texts
  // are read first: one that is not a number is reported and nothing changes.
  void SpeedButton21_restoreClick();
  // The neck measure with its ease into the bust measures (cm).
  void tour_de_cou11Change();
  void largeur_epaule11Change() { tour_de_cou11Change(); }
  // The neckline height typed (also the change of the hip edit): the front
  // one while "Devant" is chosen, else the back one.
  void tour_hanche11Change();
  // The armhole length from the under-arm height and the line below it.
  void ligne_emmenchure1111Change();
  // The two waist edits show the same text.
  void tour_taille11Change();
  void tour_taille1111Change();
  // "All": the chosen ease written into the seven ease edits, the measures
  // applied when it is ticked.
  void sCheckBox17Click();
  // "Synchroniser": the measures applied.
  void sCheckBox16Click();
  // "Devant" / "Derrière": the neckline height of that view, with the note
  // of the back preview.
  void sRadioButton30Click();
  void sRadioButton32Click();

  // The ease list: "1" to "10" by steps of 0,5, then "0".
  QComboBox* sComboBox13 = nullptr;
  QCheckBox* sCheckBox17 = nullptr;   // "All"
  QCheckBox* sCheckBox16 = nullptr;   // "Synchroniser"
  QRadioButton* sRadioButton30 = nullptr;  // "Devant"
  QRadioButton* sRadioButton32 = nullptr;  // "Derrière"
  QLabel* sLabel95 = nullptr;         // the message line
  QToolButton* SpeedButton21_restore = nullptr;  // "Reset"
  // The ease list: "All" enabled, the chosen ease copied as text into the
  // six ease edits, the measures applied when "All" is checked.
  void sComboBox13Change();


  // The profile measure panel, floating beside this one.
  ProfileArmPanel* sPanel44 = nullptr;

  // Measure edits and their ease edits, top to bottom.
  QLineEdit* tour_de_cou11 = nullptr;
  QLineEdit* tour_de_cou111 = nullptr;
  QLineEdit* largeur_epaule11 = nullptr;
  QLineEdit* largeur_epaule111 = nullptr;
  QLineEdit* largeur_epaule_epaule11 = nullptr;
  QLineEdit* largeur_epaule_epaule111 = nullptr;
  QLineEdit* longueur_emmenchure11 = nullptr;
  QLineEdit* longueur_emmenchure111 = nullptr;
  QLineEdit* contour_sous_bas11 = nullptr;
  QLineEdit* contour_sous_bas111 = nullptr;
  QLineEdit* ligne_emmenchure1111 = nullptr;
  QLineEdit* sEdit8 = nullptr;
  QLineEdit* hauteur_sous_bras11 = nullptr;
  QLineEdit* sEdit12_hauteur_colle = nullptr;
  QLineEdit* tour_hanche11 = nullptr;
  QLineEdit* tour_hanche111 = nullptr;
  QLineEdit* hauteur_dos11 = nullptr;
  QLineEdit* hauteur_dos111 = nullptr;
  QLineEdit* tour_taille11 = nullptr;
  QLineEdit* tour_taille111 = nullptr;
  QLineEdit* tour_taille1111 = nullptr;
  QLineEdit* tour_taille11111 = nullptr;
  QLineEdit* hauteur_jupe11 = nullptr;
  QLineEdit* hauteur_jupe111 = nullptr;
  QLineEdit* contour_bas11 = nullptr;
  QLineEdit* contour_bas111 = nullptr;
  QLineEdit* tour_bras111 = nullptr;
  QLineEdit* tour_bras1111 = nullptr;
  QLineEdit* longueur_bras111 = nullptr;
  QLineEdit* longueur_bras1111 = nullptr;
  QLineEdit* tour_bras11111 = nullptr;
  QLineEdit* tour_bras111111 = nullptr;
  // The trousers measures and their one ease ("Entre jambe", "0" to "10").
  QLineEdit* tour_taille_pantalon = nullptr;
  QLineEdit* tour_hanche_pantalon = nullptr;
  QLineEdit* sEdit14_contour_cuisse_pantalon = nullptr;
  QLineEdit* sEdit19_contour_genous_pantalon = nullptr;
  QLineEdit* sEdit22_contour_cheville_pantalon = nullptr;
  QLineEdit* sEdit16_taille_hanche_pantalon = nullptr;
  QLineEdit* sEdit14_montant_pantalon = nullptr;
  QLineEdit* sEdit18_hauteur_genoux_pantalon = nullptr;
  QLineEdit* sEdit17_taille_chevile_pantalon = nullptr;
  QComboBox* sComboBox17 = nullptr;
  // The commands.
  QToolButton* sSpeedButton83_modif_face_derriere = nullptr;  // "Appliquer"
  QToolButton* sSpeedButton96 = nullptr;                      // "Annuler"
  QToolButton* sSpeedButton89 = nullptr;                      // "Ok"
  // The trousers measures given back the bust's.
  QToolButton* SpeedButton27_initialise = nullptr;
  // The title, the titles of the measure and ease columns, and the markers
  // before the bodice, skirt, arm and trousers groups.
  QLabel* sLabel84 = nullptr;
  QLabel* sLabel86 = nullptr;
  QLabel* sLabel88 = nullptr;
  QLabel* Label307 = nullptr;
  QLabel* Label312 = nullptr;
  QLabel* Label313 = nullptr;
  QLabel* Label314 = nullptr;
  // The captions beside the measure edits, top to bottom.
  QLabel* Label156 = nullptr;  // tour_de_cou11
  QLabel* Label158 = nullptr;  // largeur_epaule11
  QLabel* Label315 = nullptr;  // largeur_epaule_epaule11
  QLabel* Label160 = nullptr;  // longueur_emmenchure11
  QLabel* Label191 = nullptr;  // contour_sous_bas11
  QLabel* Label162 = nullptr;  // ligne_emmenchure1111
  QLabel* Label173 = nullptr;  // hauteur_sous_bras11
  QLabel* Label191_hauteur_cole_avant = nullptr;  // sEdit12_hauteur_colle
  QLabel* Label170 = nullptr;  // tour_hanche11
  QLabel* Label164 = nullptr;  // hauteur_dos11
  QLabel* tour_taille_tracer11 = nullptr;  // tour_taille11
  QLabel* Label202 = nullptr;  // tour_taille1111
  QLabel* Label154 = nullptr;  // hauteur_jupe11
  QLabel* Label205 = nullptr;  // contour_bas11
  QLabel* Label182 = nullptr;  // tour_bras111
  QLabel* Label199 = nullptr;  // longueur_bras111
  QLabel* Label318 = nullptr;  // tour_bras11111
  // The trousers: heading, the nine measures, the ease list.
  QLabel* sLabel_pantalon = nullptr;
  QLabel* Label306 = nullptr;  // tour_taille_pantalon
  QLabel* Label301 = nullptr;  // tour_hanche_pantalon
  QLabel* Label298 = nullptr;  // sEdit14_contour_cuisse_pantalon
  QLabel* Label299 = nullptr;  // sEdit19_contour_genous_pantalon
  QLabel* Label300 = nullptr;  // sEdit22_contour_cheville_pantalon
  QLabel* Label302 = nullptr;  // sEdit16_taille_hanche_pantalon
  QLabel* Label303 = nullptr;  // sEdit14_montant_pantalon
  QLabel* Label304 = nullptr;  // sEdit18_hauteur_genoux_pantalon
  QLabel* Label305 = nullptr;  // sEdit17_taille_chevile_pantalon
  QLabel* Label171 = nullptr;  // sComboBox17, "Entre jambe"

 private:
  // The constructor's parts, top to bottom of the grid; `r` is the next
  // row. A marker is a hidden label over the rows that open together.
  QLabel* addMarker(QGridLayout* grid, int& r, const char* name);
  void buildMeasureRows(QGridLayout* grid, int& r);
  void buildEaseControls(QGridLayout* grid, int& r);
  void buildTrousersRows(QGridLayout* grid, int& r);
  void connectHandlers();
  void applyMeasures() const {
    if (frame_.applyMeasures) frame_.applyMeasures();
  }
  void showNeckHeight(bool back);
  // What the change of the text of `edit` does (FollowBaseMeasureText).
  void followText(const char* edit);
  // Every change of an edit's text written into BaseMeasureTexts.
  void bindTexts();
  Frame frame_;
  // The measure and ease edits of this panel and of the profile panel by
  // object name, filled as they are made.
  QHash<QString, QLineEdit*> edits_;
};

}  // namespace talven
