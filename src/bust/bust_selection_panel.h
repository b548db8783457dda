// The bust panel of the main window, sPanel38: the side of the dressing bust
// (front, back, profile), the arm option with the bust's thumbnail, whether
// the chosen bust is drawn at once, "Créer ou rappeler" and "Retirer le
// buste". A floating panel, hidden until the bust button opens it.
#pragma once

#include <QWidget>

#include "bust/bust_project.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QToolButton;

namespace plat {
class ImageView;
}

namespace talven {

// What the bust panel asks of the main window.
class BustSelectionWindow {
 public:
  virtual ~BustSelectionWindow() = default;
  // Runs the window's part of an operation of the panel: the zoom, the
  // steps in order, the information line and the buttons outside the panel.
  virtual void applyBustOutcome(const BustPanelOutcome& outcome) = 0;
  // "Tracé libre (une vue)" is checked.
  virtual bool freeTraceChosen() const = 0;
};

class BustSelectionPanel : public QWidget {
 public:
  static constexpr int DesignLeft = 1056, DesignTop = 48, DesignWidth = 425, DesignHeight = 457;
  static constexpr int ThumbnailWidth = 149, ThumbnailHeight = 229;

  explicit BustSelectionPanel(QWidget* parent = nullptr);
  // The window the handlers report to (not owned; none: the panel's own
  // controls only).
  void setWindow(BustSelectionWindow* window) { window_ = window; }

  // The checked side (None when no side radio is checked) and the choices.
  BustSide side() const;
  BustPanelChoices choices() const;

  // Handlers.
  void sRadioButton19Click();  // "Buste de devant"
  void sRadioButton20Click();  // "Buste de derrière"
  void sRadioButton21Click();  // "Buste de profil"
  void sRadioButton25Click();  // "Avec bras"
  void sRadioButton26Click();  // "Sans bras"
  void sCheckBox_visuelClick();
  void sSpeedButton_rappelClick();  // "Créer ou rappeler"
  void sSpeedButton_annuleClick();  // "Retirer le buste"
  void sSpeedButton85Click();       // "Fermer"
  // Reads the picture named by BustPictureName from the bust pictures into
  // the thumbnail; a missing picture leaves it empty.
  void ShowBustThumbnail();
  // Runs the side handler of the checked side (front, back, profile).
  void runCheckedSide();

  QLabel* sLabel21 = nullptr;
  QGroupBox* sGroupBox14 = nullptr;  // "Modele"
  QRadioButton* sRadioButton22 = nullptr;
  QRadioButton* sRadioButton23 = nullptr;
  QRadioButton* sRadioButton24 = nullptr;
  QGroupBox* sGroupBox13 = nullptr;  // "Coté"
  QRadioButton* sRadioButton19 = nullptr;
  QRadioButton* sRadioButton20 = nullptr;
  QRadioButton* sRadioButton21 = nullptr;
  QGroupBox* sGroupBox15 = nullptr;  // "Option"
  QRadioButton* sRadioButton25 = nullptr;
  QRadioButton* sRadioButton26 = nullptr;
  plat::ImageView* Image_ceapbooking = nullptr;
  QToolButton* sSpeedButton58_mesures = nullptr;
  QCheckBox* sCheckBox_visuel = nullptr;
  // "Option": a project with access to the base traces or a free trace; the
  // window binds both radios.
  QGroupBox* sGroupBox17 = nullptr;
  QRadioButton* sRadioButton30_avec_tracer_base = nullptr;
  QRadioButton* sRadioButton31_sans_tracer = nullptr;
  QToolButton* sSpeedButton_rappel = nullptr;
  QToolButton* sSpeedButton_annule = nullptr;
  QToolButton* sSpeedButton85 = nullptr;

 protected:
  // Shown, the panel comes to the front of the panels floating over the
  // window; one opened after it (the body-measure panel) comes in front of it.
  void showEvent(QShowEvent* event) override;

 private:
  void apply(const BustPanelOutcome& o);
  void chooseSide(BustSide side);
  void chooseArms(bool withArms);

  BustSelectionWindow* window_ = nullptr;
};

}  // namespace talven
