// The angular-link panel, sPanel57 ("Correction liaison angulaire"): browses
// the lines of the plan shown with the line panel's list, sets each line's
// link ("Avec liaison" / "Sans liaison") and its two inversions for the
// created size selected, and shifts the corner of the line's link with two
// up-downs, for the size or its margin, for this size or all of them.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "plans/link_corrections.h"
#include "plans/plan_selection.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace plat {
class Canvas;
class UpDown;
}

namespace talven {

class PlanLinesPanel;

class LinkCorrectionPanel : public QWidget {
 public:
  // What the panel needs of the window around it.
  struct Calls {
    std::function<std::optional<PlanRef>()> selectedPlan;
    std::function<int()> zoom;                  // sTrackBar2, 1 .. 10
    std::function<plat::Canvas*()> planImage;   // the canvas of Image3
    std::function<int()> sizeItem;              // selected item of CheckListBox6 (-1: none)
    std::function<QString()> sizeItemText;      // its text
    std::function<void()> redrawCheckedSizes;   // CheckListBox6ClickCheck
  };

  explicit LinkCorrectionPanel(QWidget* parent = nullptr);
  void setCalls(Calls calls) { calls_ = std::move(calls); }
  // The line panel whose line list, name, length and angle the browser fills.
  void setLines(PlanLinesPanel* lines) { lines_ = lines; }

  QLabel* sLabel25 = nullptr;  // "Correction liaison angulaire"
  QLabel* Label189 = nullptr;  // "Sur :"
  QLabel* Label190 = nullptr;  // the size shown (fuchsia)
  QLabel* Label181 = nullptr;  // "Parcourrir liaison :"
  plat::UpDown* sUpDown7 = nullptr;
  QRadioButton* sCheckBox17_avec = nullptr;
  QRadioButton* sCheckBox18_sans = nullptr;
  QCheckBox* sRadioButton31_inversion = nullptr;  // "Inversion (Pn)"
  QCheckBox* sRadioButton30_inversion = nullptr;  // "Inversion (Pn+1)"
  QGroupBox* sGroupBox20 = nullptr;               // "Appliquer sur"
  QRadioButton* sRadioButton38 = nullptr;         // "La taille"
  QRadioButton* sRadioButton41 = nullptr;         // "Sa marge"
  plat::UpDown* sUpDown9 = nullptr;               // horizontal correction
  QPushButton* sButton5 = nullptr;                // "+"
  QPushButton* sButton6 = nullptr;                // "-"
  plat::UpDown* sUpDown11 = nullptr;              // vertical correction
  QPushButton* sButton8 = nullptr;                // "+"
  QPushButton* sButton7 = nullptr;                // "-"
  QToolButton* sSpeedButton43_centrer = nullptr;
  QGroupBox* sGroupBox19 = nullptr;               // "Appliquer sur toutes les marges"
  QRadioButton* sRadioButton36 = nullptr;         // "Oui"
  QRadioButton* sRadioButton37 = nullptr;         // "Non"
  QToolButton* sSpeedButton54_annuler = nullptr;
  QToolButton* sSpeedButton55_sortie = nullptr;

  // Opening (the size panel's sSpeedButton31_correction).
  void sSpeedButton31_correctionClick();
  void sUpDown7Click();
  void sRadioButton31_inversionClick();
  void sRadioButton30_inversionClick();
  void sRadioButton30_avec_liaisonClick();
  void sCheckBox18_sansClick();
  void sUpDown9Click();
  void sUpDown11Click();
  // The two stores the other handlers call (the same as the up-downs').
  void sTrackBar3Change();
  void sTrackBar4Change();
  void sRadioButton36Click();
  void sRadioButton37Click();
  void sRadioButton38Click();
  void sRadioButton41Click();
  void sButton5Click();
  void sButton6Click();
  void sButton7Click();
  void sButton8Click();
  void sSpeedButton43_centrerClick();
  void sSpeedButton54_annulerClick();
  void sSpeedButton55_sortieClick();

 private:
  std::optional<PlanRef> plan() const { return calls_.selectedPlan ? calls_.selectedPlan() : std::nullopt; }
  int sizeItem() const { return calls_.sizeItem ? calls_.sizeItem() : -1; }
  int zoom() const { return calls_.zoom ? calls_.zoom() : 10; }
  CornerTarget target() const;
  void store(CornerAxis axis);
  void inversionClicked(LineFlag flag, QCheckBox* box);
  // Both up-downs to 0, the stores' base taken again.
  void centre();
  void redrawPlan();
  void highlight(int line);
  void setCorrectionControlsEnabled(bool on);
  void redrawCheckedSizes();

  Calls calls_;
  PlanLinesPanel* lines_ = nullptr;
};

}  // namespace talven
