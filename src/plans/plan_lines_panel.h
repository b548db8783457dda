// The cutting-plan line panel, sPanel18 ("Modification Nom / Mesure"):
// browses the lines of the plan shown, highlighted on the plan image, names
// a line after a measurement, gives a line a new length along its direction,
// refreshes the names and lengths, restores and closes.
#pragma once

#include <QPoint>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "measures/measure_table_state.h"
#include "plans/plan_selection.h"
#include "platform/colors.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace plat {
class Canvas;
class UpDown;
}

namespace talven {

class PlanLinesPanel : public QWidget {
 public:
  // What the panel needs of the window around it.
  struct Calls {
    std::function<std::optional<PlanRef>()> selectedPlan;
    std::function<int()> zoom;                // sTrackBar2, 1 .. 10
    std::function<plat::Canvas*()> planImage;  // the canvas of Image3
    std::function<void()> planImageChanged;    // repaint Image3
    std::function<std::vector<MeasureRowTextArray>()> listedRows;  // Mesure_enregistrer
    std::function<void(const QString&, plat::TColor)> setInfo;     // message_info
    std::function<void(int)> lineBrowsed;      // the size panel's line browser follows
    std::function<bool()> planListEmpty;       // sComboBox14 has no plan
    std::function<std::vector<int>()> viewSlots;  // the view slot of each item of sComboBox15
    std::function<void()> rowsChanged;         // the row list shown again
    std::function<void()> tableRebuilt;        // "Reconstruire" replaced every row
    std::function<void()> storeBaseMeasures;   // sSpeedButton81Click
    std::function<void(const QString&)> showReadout;  // the window's length readout sLabel16
  };

  explicit PlanLinesPanel(QWidget* parent = nullptr);
  void setCalls(Calls calls) { calls_ = std::move(calls); }

  QLabel* sLabel27 = nullptr;
  QLabel* Label60 = nullptr;
  QLabel* Label61 = nullptr;
  QToolButton* sSpeedButton31_construire = nullptr;
  QLabel* Label57 = nullptr;
  QComboBox* sComboBox3 = nullptr;   // measurement names
  QLabel* Label98 = nullptr;         // name count
  QToolButton* SpeedButton1802 = nullptr;
  QLabel* Label50 = nullptr;
  QComboBox* sComboBox1 = nullptr;   // lines of the plan
  plat::UpDown* sUpDown1 = nullptr;
  QLabel* Label51 = nullptr;
  QLineEdit* sEdit2 = nullptr;       // length, cm
  QLabel* Label55 = nullptr;
  QToolButton* SpeedButton26 = nullptr;
  QToolButton* SpeedButton27_all = nullptr;
  QLabel* Label52 = nullptr;
  QLineEdit* sEdit1 = nullptr;       // chord direction, degrees
  QLabel* Label56 = nullptr;
  QGroupBox* sGroupBox1 = nullptr;
  QRadioButton* sRadioButton1 = nullptr;
  QRadioButton* sRadioButton2 = nullptr;
  QCheckBox* sCheckBox3 = nullptr;
  QToolButton* sSpeedButton59 = nullptr;   // "Appliquer"
  QToolButton* sSpeedButton465 = nullptr;  // "Restaurer"
  QToolButton* sSpeedButton04600 = nullptr;
  QToolButton* sSpeedButton62 = nullptr;   // "Annuler"
  QToolButton* sSpeedButton61 = nullptr;   // "Ok"

  // Opening: backs the plan up, places and shows the panel, fills the lines.
  void sSpeedButton462Click();
  // The same without placing or showing the panel.
  void RefreshLineNameList();
  // Length mode, for the tools that change the plan's measures: the panel
  // opened with the title `title`, "Avec droite suivante" checked and
  // disabled, the name list disabled and the length entry enabled (typing a
  // length enables "Appliquer").
  void openForLengths(const QString& title);
  // Naming mode: names enabled, length, angle and "Appliquer" disabled.
  void sSpeedButton460010Click();
  // A name picked in sComboBox3 names the line shown.
  void sComboBox3Change(int item);
  // A line chosen in sComboBox1 is browsed.
  void sComboBox1Change();
  void sUpDown1Click();
  void sSpeedButton59Click();
  void sSpeedButton465Click();
  void sEdit2Change();
  void SpeedButton1802Click();
  void sSpeedButton61Click();
  void sSpeedButton62Click();
  // "Ajouter le plan de coupe en cours" and "Reconstruire".
  void sSpeedButton04600Click();
  void sSpeedButton31_construireClick();

  // The deviation editor's opening: the lines of the piece listed afresh
  // (`items`, line 1 selected, its length and angle, "Avec droite suivante"
  // the only join choice) in naming mode.
  void showPieceLines(const QStringList& items, const QString& length, const QString& angle);

  // The line shown (1-based), 0 when none.
  int currentLine() const;
  // The plan redrawn with line `line` highlighted and its length written.
  void highlight(int line);
  // The same over what the plan image shows, without drawing the plan again.
  void markLine(int line);
  // Line `line` thick in fuchsia with the names of its two points, over what
  // the plan image shows; no length label.
  void HighlightPieceLine(int line);
  // DrawCuttingPlanLineLength: the length label of `line` beside it, in
  // the name of sComboBox3; nothing for a line outside 1 .. 119.
  void writeLengthLabel(const PlanRef& plan, int line);
  // "Avec droite suivante" enabled and checked, "Avec droite précédente" and
  // "Tout le dessin" disabled and unchecked.
  void resetJoinChoices();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void fillLines(const PlanRef& plan);
  void showLine(const PlanRef& plan, int line);
  // The highlight with the length label after it.
  void highlightLine(const PlanRef& plan, int line);
  // The highlight alone; false for a line outside 1 .. 119 or no image.
  bool drawHighlight(const PlanRef& plan, int line);
  void redrawPlan();
  Calls calls_;
  QPoint dragStart_;
  bool dragged_ = false;
};

}  // namespace talven
