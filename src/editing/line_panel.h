// The line panel (sPanel33): the lines of the figure one at a time, named
// after a measure of the project's measurement table (naming mode) or given
// a new length, the line alone or the whole drawing (measure mode).
#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "plans/plan_selection_state.h"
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

class LinePanel : public QWidget {
  Q_OBJECT
 public:
  // What lies outside the panel, given by the main window.
  struct Frame {
    std::function<plat::Canvas&()> image1;
    std::function<int()> zoom;
    // The selected plan, whose first chord the opening shows; none while
    // the view or plan list has no selection.
    std::function<std::optional<PlanRef>()> selectedPlan;
    // The plan whose line names the panel shows and writes: the selected
    // plan, or plan 0 of the selected view (of view 0 without one).
    std::function<PlanRef()> lineNamesPlan;
    // Points and curves redrawn at the mouse position; the same with the
    // lines.
    std::function<void()> redrawPointsAndCurves;
    std::function<void()> redrawAll;
    // Every line length shown again (sSpeedButton4601Click after
    // AllLengthsShown = 0).
    std::function<void()> showAllLengths;
    // The line mask refreshed when it is shown (ComputeFigureLineLengths).
    std::function<void()> refreshLineMask;
    // The full save of the trace and its recall (sSpeedButton32Click,
    // sSpeedButton33Click).
    std::function<void()> takeFullSave;
    std::function<void()> restoreFullSave;
    // A line's length written as measure `row` (StoreLineLengthAsMeasure).
    std::function<void(int, int)> storeLengthAsMeasure;
    std::function<void(const QString&, plat::TColor)> setInfo;
    // The measurement page and its file page brought forward; `toTable`:
    // also the main page control on the measurement table.
    std::function<void(bool)> showMeasurementPages;
    // The retouch panel sPanel58 hidden.
    std::function<void()> hideRetouchPanel;
    // The base measures saved to the table (sSpeedButton81Click).
    std::function<void()> saveBaseMeasures;
    // Items in the line list of the cutting-plan panel (0 without that panel).
    std::function<int()> cutPlanLineCount;
  };

  LinePanel(QWidget* parent, Frame frame);

  static constexpr int DesignLeft = 1096;
  static constexpr int DesignTop = 184;
  static constexpr int DesignWidth = 297;
  static constexpr int DesignHeight = 449;

  // The openers: naming mode (sSpeedButton830001Click) and measure mode
  // (sSpeedButton820001Click).
  void openForNames();
  void openForMeasures();

  void BrowseDrawingLines();
  void sComboBox7Change();
  void sComboBox8Change();
  void ApplyLineLength();
  void sSpeedButton770001Click();
  void sSpeedButton790001Click();
  void sSpeedButton800001Click();
  void sEdit3Change();
  void sCheckBox5Click();
  void SpeedButton30Click();
  // Label115: the project's measurement table, or "Aucun !" in red.
  void showTableLabel();
  // Asks to show the curves as chords before the lengths change, when the
  // figure holds curves.
  void OfferStraightLineMode();

  QLabel* sLabel74 = nullptr;
  QLabel* Label114 = nullptr;
  QLabel* Label115 = nullptr;
  QLabel* Label113 = nullptr;
  QComboBox* sComboBox8 = nullptr;
  QLabel* Label102 = nullptr;
  QComboBox* sComboBox7 = nullptr;
  plat::UpDown* sUpDown3 = nullptr;
  QLabel* Label103 = nullptr;
  QLineEdit* sEdit3 = nullptr;
  QLabel* Label111 = nullptr;
  QToolButton* SpeedButton30 = nullptr;
  QLabel* Label104 = nullptr;
  QLineEdit* sEdit4 = nullptr;
  QLabel* Label112 = nullptr;
  QGroupBox* sGroupBox6 = nullptr;
  QRadioButton* sRadioButton3 = nullptr;
  QRadioButton* sRadioButton6 = nullptr;
  QGroupBox* sGroupBox7 = nullptr;
  QRadioButton* sCheckBox5 = nullptr;  // excludes sRadioButton7
  QRadioButton* sRadioButton7 = nullptr;
  QToolButton* sSpeedButton780001 = nullptr;
  QToolButton* sSpeedButton770001 = nullptr;
  QToolButton* sSpeedButton790001 = nullptr;
  QToolButton* sSpeedButton800001 = nullptr;
  QToolButton* sSpeedButton81 = nullptr;

 private:
  void openCommon();
  bool namingMode() const;
  int selectedLine() const;
  std::optional<PlanRef> selectedPlan() const { return frame_.selectedPlan ? frame_.selectedPlan() : std::nullopt; }
  PlanRef lineNamesPlan() const { return frame_.lineNamesPlan ? frame_.lineNamesPlan() : PlanRef{}; }
  Frame frame_;
  // The figure was kept for "Annuler" when the panel opened.
  bool baseTaken_ = false;
};

}  // namespace talven
