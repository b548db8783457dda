// The bust measures panel, sPanel39: the body measures of the dress form
// with the size list, the views and their checks, the personal busts and
// "Valider et sortie". It floats over the drawing at (993, 5), 585 x 897,
// hidden until "Modifier les mesures". It is the BustPanel the bust logic
// runs over; what lies outside it (the drawing, the zoom, the base-pattern
// buttons, the moulding window) the frame gives through Frame.
#pragma once

#include <QWidget>
#include <array>
#include <functional>

#include "bust/bust_measures.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace plat {
class ImageView;
}

namespace talven {

class BaseBlockTexts;

// What a bust panel answers and does outside its controls: the window's
// answers and commands (its frame) and the base-block measures it writes
// into. The panel and the values kept for it before it is built share them.
class BustPanelFrame : public BustPanel {
 public:
  // What the frame does for the panel; an empty member does nothing (or
  // answers false, 0, -1).
  struct Frame {
    std::function<void(BustCommand)> run;
    std::function<bool(BustButton)> buttonEnabled;
    std::function<int()> newProjectSizeIndex;  // sComboBox2
    std::function<void(plat::TColor, const QString&)> showGuidance;  // message_info
    std::function<void(bool)> enablePrintButtons;
    std::function<int()> scrollPosition;  // ScrollBox5, vertical
    std::function<void(int)> setScrollPosition;
    std::function<bool()> mouldingWindowShown;  // sPanel45
    std::function<void(const QString&)> setBaseBustCaption;  // sLabel21
    std::function<int()> figureTop;  // FigureTop, for "Avec bras"
  };

  explicit BustPanelFrame(BaseBlockTexts& baseBlocks) : baseBlocks_(baseBlocks) {}
  void setFrame(Frame frame) { frame_ = std::move(frame); }
  const Frame& frame() const { return frame_; }

  void setBaseBlockText(BaseBlockEdit edit, const QString& text) override;
  int newProjectSizeIndex() const override;
  bool buttonEnabled(BustButton button) const override;
  void showGuidance(plat::TColor color, const QString& text) override;
  void enablePrintButtons(bool enabled) override;
  int scrollPosition() const override;
  void setScrollPosition(int position) override;
  bool mouldingWindowShown() const override;
  void setBaseBustCaption(const QString& text) override;
  void run(BustCommand command) override;

 protected:
  Frame frame_;

 private:
  BaseBlockTexts& baseBlocks_;
};

class BustCreationPanel : public QWidget, public BustPanelFrame {
 public:
  // The design place of the panel in the window.
  static constexpr int DesignLeft = 993, DesignTop = 5, DesignWidth = 585, DesignHeight = 897;

  // Installs itself as the bust logic's panel; `baseBlocks` receives the
  // copied measures.
  BustCreationPanel(BaseBlockTexts& baseBlocks, QWidget* parent = nullptr);
  ~BustCreationPanel() override;

  // The edit of a measure.
  QLineEdit* edit(BustEdit which) const { return edits_[static_cast<int>(which)]; }

  // ---- Handlers ----------------------------------------------------------------
  void sComboBox_tailleChange();          // sComboBox12, SpeedButton20
  void sComboBox1_fesseChange();
  void sCheckBox14Click();                // "Avec bras"
  void sCheckBox22Click();                // "Avec jambe"
  void sSpeedButton58Click();             // "Valider les mesures", "buste de face"
  void sRadioButton28Click();             // "buste de Profil"
  void SpeedButton25_memoClick();
  void sSpeedButton93_mesure_origineClick();  // "Mesures de base"
  void sSpeedButton79Click();             // "Valider et sortie"
  void sSpeedButton80Click();             // "Annuler"
  void sSpeedButton1_memoClick();         // "Mémo"
  void sComboBox_liste_memoChange();
  void sSpeedButton820Click();            // delete the chosen personal bust

  // ---- Controls -----------------------------------------------------------------
  QLabel* sLabel76 = nullptr;        // "Mesures du buste"
  QLabel* sLabel70 = nullptr;        // "Taille en cours :"
  QComboBox* sComboBox12 = nullptr;  // sizes "34" to "46"
  QToolButton* SpeedButton20 = nullptr;
  QToolButton* SpeedButton25_memo = nullptr;
  QToolButton* sSpeedButton93_mesure_origine = nullptr;
  QLabel* Label129 = nullptr;        // "Mesures"
  QLabel* Label155 = nullptr;        // "cm"
  QLineEdit* tour_de_cou1 = nullptr;
  QLineEdit* largeur_epaule1 = nullptr;
  QLineEdit* longueur_emmenchure1 = nullptr;
  QLineEdit* ligne_emmenchure1 = nullptr;  // "Auto"
  QLineEdit* hauteur_dos1 = nullptr;
  QLineEdit* tour_poitrine1 = nullptr;
  QLineEdit* hauteur_poitrine1 = nullptr;
  QLineEdit* hauteur_devant1 = nullptr;    // "Auto"
  QLineEdit* tour_bras1 = nullptr;
  QLineEdit* longueur_bras1 = nullptr;
  QLineEdit* tour_taille1 = nullptr;
  QLineEdit* tour_hanche1 = nullptr;
  QLabel* sLabel79 = nullptr;        // "Jambe"
  QLineEdit* sEdit14_contour_cuisse = nullptr;
  QLineEdit* sEdit19_contour_genous = nullptr;
  QLineEdit* sEdit22_contour_cheville = nullptr;
  QLineEdit* sEdit16_taille_hanche = nullptr;
  QLineEdit* sEdit14_montant = nullptr;
  QLineEdit* sEdit18_hauteur_genoux = nullptr;
  QLineEdit* sEdit17_taille_chevile = nullptr;
  QComboBox* sComboBox1_fesse = nullptr;  // "Courbure fessier"
  // The captions beside the edits, top to bottom.
  QLabel* Label126 = nullptr;  // tour_de_cou1
  QLabel* Label131 = nullptr;  // largeur_epaule1
  QLabel* Label134 = nullptr;  // longueur_emmenchure1
  QLabel* Label136 = nullptr;  // ligne_emmenchure1
  QLabel* Label138 = nullptr;  // hauteur_dos1
  QLabel* Label150 = nullptr;  // tour_poitrine1
  QLabel* Label152 = nullptr;  // hauteur_poitrine1
  QLabel* Label140 = nullptr;  // hauteur_devant1
  QLabel* Label142 = nullptr;  // tour_bras1
  QLabel* Label144 = nullptr;  // longueur_bras1
  QLabel* Label146 = nullptr;  // tour_taille1
  QLabel* Label148 = nullptr;  // tour_hanche1
  QLabel* Label240 = nullptr;  // sEdit14_contour_cuisse
  QLabel* Label247 = nullptr;  // sEdit19_contour_genous
  QLabel* Label251 = nullptr;  // sEdit22_contour_cheville
  QLabel* Label269_bassin = nullptr;   // sEdit16_taille_hanche
  QLabel* Label249_montant = nullptr;  // sEdit14_montant
  QLabel* Label245 = nullptr;  // sEdit18_hauteur_genoux
  QLabel* Label243 = nullptr;  // sEdit17_taille_chevile
  QLabel* Label_fesse = nullptr;  // sComboBox1_fesse
  QLabel* sLabel78 = nullptr;        // "Bras"
  QCheckBox* sCheckBox14 = nullptr;  // "Avec bras"
  QCheckBox* sCheckBox22 = nullptr;  // "Avec jambe"
  QLabel* sLabel75 = nullptr;        // view of the bust
  QRadioButton* sRadioButton27 = nullptr;  // "buste de face"
  QRadioButton* sRadioButton29 = nullptr;  // "buste de derrière"
  QRadioButton* sRadioButton28 = nullptr;  // "buste de Profil"
  QCheckBox* sCheckBox15 = nullptr;  // "Correction automatique du talven de base"
  plat::ImageView* Image_face = nullptr;
  plat::ImageView* Image_derriere = nullptr;
  plat::ImageView* Image_buste_prof_bras = nullptr;
  plat::ImageView* Image_profil_sans_bras = nullptr;
  QLabel* Label242 = nullptr;        // the disproportion warning
  QLabel* sLabel77 = nullptr;        // "Buste (s) personnalisé (s)"
  QLabel* sLabel80 = nullptr;        // number of personal busts
  QComboBox* sComboBox_liste_memo = nullptr;
  QToolButton* sSpeedButton1_memo = nullptr;  // "Mémo"
  QToolButton* sSpeedButton820 = nullptr;     // delete
  QToolButton* sSpeedButton58 = nullptr;      // "Valider les mesures"
  QToolButton* sSpeedButton79 = nullptr;      // "Valider et sortie"
  QToolButton* sSpeedButton80 = nullptr;      // "Annuler"
  // The bust image's print settings and its print; the window binds them.
  QToolButton* sSpeedButton43_grille_impression = nullptr;
  QToolButton* sSpeedButton31_imprimer = nullptr;

  // ---- BustPanel -----------------------------------------------------------------
  QString text(BustEdit edit) const override;
  void setText(BustEdit edit, const QString& text) override;
  int hipCurveIndex() const override;
  void setHipCurveIndex(int index) override;
  int sizeIndex() const override;
  QString sizeText() const override;
  void setSizeIndex(int index) override;
  int personalCount() const override;
  QString personalText(int index) const override;
  void addPersonal(const QString& name) override;
  void clearPersonal() override;
  int personalSelection() const override;
  void clearPersonalSelection() override;
  void setPersonalCountText(const QString& text) override;
  void setDeleteEnabled(bool enabled) override;
  void setMemoEnabled(bool enabled) override;
  bool frontChecked() const override;
  bool backChecked() const override;
  bool profileChecked() const override;
  void checkFront() override;
  bool armsChecked() const override;
  bool legsChecked() const override;
  bool autoCorrectionChecked() const override;
  void showDisproportion(bool warning, const QString& text) override;
  void showProfilePicture(bool withArms) override;
  void showFrontPicture(bool front) override;

 private:
  // The constructor's parts, top to bottom of the grid; `r` is the next row.
  void buildSizeRows(QGridLayout* grid, int& r);
  void buildMeasureRows(QGridLayout* grid, int& r);
  void buildSideColumn(QGridLayout* grid);
  void buildClosingRows(QGridLayout* grid, int& r);
  void connectHandlers();

  std::array<QLineEdit*, BustEditCount> edits_{};
};

}  // namespace talven
