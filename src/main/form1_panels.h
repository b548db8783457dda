// The panels the main window owns, one pointer each (each a child widget of
// the window, deleted with it). TForm1 derives from it privately: its
// handlers reach a panel by the member, callers through TForm1's accessors.
#pragma once

#include <memory>

#include "platform/deferred.h"

class QHBoxLayout;
class QToolButton;

namespace talven {

class ProjectHistoryPanel;  // projects/project_history_panel.h
class PlanPrintBar;         // printing/print_bar_panel.h
class CollectionsPanel;
class BrowserPanel;
class MeasuresPanel;
class CuttingPlanPanel;
class BustTabPanel;
class BustCreationPanel;
class BaseMeasuresPanel;
class ProfileArmPanel;
class BustSelectionPanel;
class BaseBlocksPanel;
class BustWindowAdapter;
class MouldProjectionPanel;
class TrousersPanel;
class SizePanel;
class TableCreationPanel;
class MeasureDeviationPanel;
class ElementsPanel;
class RetouchPanel;
class ShapingPanel;
class LinePanel;
class HeightWidthPanel;
class GarmentPickerPanel;
class NewProjectPanel;
class SettingsPanel;
class InformationPage;
class PlanLinesPanel;
class SizeDifferencePanel;
class LinkCorrectionPanel;
class MarginsPanel;

struct Form1Panels {
  QHBoxLayout* topBarBust_ = nullptr;  // the bust commands of the top bar
  CollectionsPanel* collections_ = nullptr;
  plat::Deferred<ProjectHistoryPanel> history_;  // sPanel60
  BrowserPanel* browser_ = nullptr;
  MeasuresPanel* measures_ = nullptr;
  CuttingPlanPanel* cuttingPlan_ = nullptr;
  BustTabPanel* bust_ = nullptr;
  BustCreationPanel* bustMeasures_ = nullptr;       // sPanel39
  plat::Deferred<BaseMeasuresPanel> baseMeasures_;  // sPanel41
  plat::Deferred<ProfileArmPanel> profileArm_;      // sPanel44, made with sPanel41
  BustSelectionPanel* bustSelection_ = nullptr;
  BaseBlocksPanel* basePatterns_ = nullptr;  // sPanel40, with the garment picker
  BustWindowAdapter* bustWindow_ = nullptr;  // a child of the window
  plat::Deferred<MouldProjectionPanel> mould_;  // sPanel45
  plat::Deferred<TrousersPanel> trousers_;   // sPanel62
  SizePanel* sizes_ = nullptr;               // sPanel21
  plat::Deferred<TableCreationPanel> tableCreation_;  // sPanel37
  MeasureDeviationPanel* deviations_ = nullptr;
  plat::Deferred<ElementsPanel> elements_;  // sPanel20
  plat::Deferred<RetouchPanel> retouch_;          // sPanel58
  plat::Deferred<ShapingPanel> shaping_;  // sPanel32
  plat::Deferred<LinePanel> linePanel_;           // sPanel33
  plat::Deferred<HeightWidthPanel> heightWidth_;  // sPanel8
  GarmentPickerPanel* garmentPicker_ = nullptr;   // on sPanel40
  NewProjectPanel* newProject_ = nullptr;
  SettingsPanel* settings_ = nullptr;  // sPanel31
  InformationPage* information_ = nullptr;
  plat::Deferred<PlanLinesPanel> planLines_;
  PlanPrintBar* printBar_ = nullptr;  // sPanel15
  plat::Deferred<SizeDifferencePanel> sizeDifferences_;
  plat::Deferred<LinkCorrectionPanel> linkCorrections_;
  plat::Deferred<MarginsPanel> margins_;
};

}  // namespace talven
