/*
 * Carries the requests made through blocksService() to the functions and window interfaces that do
 * the work. Four borrowed window pointers, null until the setters at the end install them, are the
 * state the requests share. Most requests do nothing while their window is null; storing the
 * figure and loading a trousers figure still run and pass on an empty plan or a null canvas. The
 * slot hands out the service defined here until another one is installed.
 */
#include "blocks/blocks_service.h"

#include "blocks/base_builders.h"
#include "blocks/base_measures.h"
#include "blocks/blocks_state.h"
#include "blocks/moulding.h"
#include "blocks/trousers_block.h"
#include "blocks/moulded_trace.h"
#include "blocks/trousers_apply.h"
#include "blocks/view_figures.h"
#include "bust/bust_state.h"
#include "platform/numbers.h"
#include "platform/service_slot.h"
#include "texts/texts_state.h"

namespace talven {

namespace {

BaseFigureWindow* g_window = nullptr;
BaseBuilderWindow* g_builders = nullptr;
TrousersWindow* g_trousers = nullptr;
BaseMeasuresWindow* g_measures = nullptr;

// The talven:: prefix on the calls is needed because a member of the same name hides the free
// function inside the class.
class OwnBlocksService final : public BlocksService {
 public:
  void BuildFrontBaseBlock() override {
    if (g_builders) talven::BuildFrontBaseBlock(*g_builders);
  }
  void BuildBackBaseBlock() override {
    if (g_builders) talven::BuildBackBaseBlock(*g_builders);
  }
  void BuildSleeveBaseBlock() override {
    if (g_builders) talven::BuildSleeveBaseBlock(*g_builders);
  }
  void BuildMissingBaseViews(bool withArm) override {
    if (g_builders) talven::BuildMissingBaseViews(*g_builders, withArm);
  }
  void BuildMissingBaseViewsForPlans(bool withArm) override {
    if (g_builders) talven::BuildMissingBaseViews(*g_builders, withArm, SleeveShownAgain::WithArmOnly);
  }
  void ReturnToTraceBeforeMoulding() override {
    if (g_builders) talven::ReturnToTraceBeforeMoulding(*g_builders);
  }
  void GiveBackTraceKeptBeforeMoulding() override {
    if (g_builders) talven::GiveBackTraceKeptBeforeMoulding(*g_builders);
  }
  void ApplyTrousersChanges() override {
    if (g_trousers) talven::ApplyTrousersChanges(*g_trousers);
  }
  void ResetTrousersChanges() override {
    if (g_trousers) talven::ResetTrousersChanges(*g_trousers);
  }
  void ConfirmReturnToUnmouldedFigure() override {
    if (g_builders) talven::ConfirmReturnToUnmouldedFigure(*g_builders);
  }
  // Runs without a builder window too: the function then receives an empty PlanRef in place of the
  // window's line-names plan.
  void StoreFigureInActiveView() override {
    talven::StoreFigureInActiveView(g_builders ? g_builders->lineNamesPlan() : PlanRef{});
  }
  // Needs a builder window, an active bust view, a trace not yet validated and the base-trace
  // option checked. The unprefixed call goes to the member above, which takes the arm option
  // alone.
  void RegenerateBaseViews() override {
    if (!g_builders || !BustViewActive() || BaseTraceValidated != 0) return;
    if (!g_builders->isChecked("sRadioButton30_avec_tracer_base")) return;
    BuildMissingBaseViews(g_builders->isChecked("sRadioButton25"));
  }
  // The figure is redrawn only when the load returns true, so a failed load leaves the drawing as
  // it was.
  void LoadFigureFromBustBase() override {
    if (!g_window) return;
    if (talven::LoadFigureFromBustBase(g_window->baseFigureInput())) g_window->redrawFigure();
  }
  void GenerateBaseFigurePoints() override {
    if (!g_window) return;
    if (talven::GenerateBaseFigurePoints(g_window->baseFigureInput())) g_window->redrawFigure();
  }
  void DevelopMouldingAgain() override {
    if (g_builders) Synchronise_avec_moulage(*g_builders);
  }
  void ComputeMouldedDevelopment() override {
    if (g_builders) talven::ComputeMouldedDevelopment(*g_builders);
  }
  void BuildTrousersBlock() override {
    if (g_builders) talven::BuildTrousersBlock(*g_builders);
  }
  void FillFigureSurfaces() override {
    if (!g_window) return;
    const SurfaceFillOutcome out = talven::FillFigureSurfaces(g_window->drawing(), g_window->surfaceFillInput());
    // An open outline adds its message, but the drawing is shown again in either case.
    if (out.openOutline) g_window->showOpenOutline(out.message);
    g_window->drawingChanged();
  }
  void ApplyBaseMeasures() override {
    if (g_measures) g_measures->applyMeasures();
  }
  // Both texts are converted before anything is applied, so one bad text leaves the neck
  // unchanged. A single text is reported, the bust's first: with "abc" and "x" the message names
  // "abc".
  void ApplyNeckMeasurement() override {
    if (!g_builders) return;
    const QString bust = g_builders->text("tour_de_cou1");
    const QString panel = g_builders->text("tour_de_cou11");
    const auto b = plat::strToFloat(bust);
    const auto p = plat::strToFloat(panel);
    if (!b || !p) {
      plat::reportNotANumber(!b ? bust : panel, LanguageIndex);
      return;
    }
    talven::ApplyNeckMeasurement(*b, *p);
  }
  void FillBlockMeasureEdits() override {
    if (g_measures) g_measures->fillMeasureEdits();
  }
  void OpenBlockMeasurePanel() override {
    if (g_measures) g_measures->openMeasureMode();
  }
  void CloseBlockMeasurePanelOk() override {
    if (g_measures) g_measures->closeOk();
  }
  // The canvas pointer is null when no figure window is installed; the load is called all the
  // same.
  void LoadTrousersFrontFigure() override { LoadTrousersFigure(true, g_window ? &g_window->drawing() : nullptr); }
  void LoadTrousersBackFigure() override { LoadTrousersFigure(false, g_window ? &g_window->drawing() : nullptr); }
  void RestoreTrousersMeasuresFromBust() override {
    if (g_measures) g_measures->restoreFromBust();
  }
};

// Has to be defined before g_slot, which takes a reference to it; objects of one source file are
// constructed in the order of their definitions.
OwnBlocksService g_own;
plat::ServiceSlot<BlocksService> g_slot(g_own);

}  // namespace

BlocksService& blocksService() { return g_slot.get(); }

void setBlocksService(BlocksService* service) { g_slot.install(service); }

// The pointer is kept as given, so it must be replaced or set to null before the window is
// destroyed. The same holds for the other window setters.
void setBaseFigureWindow(BaseFigureWindow* window) { g_window = window; }

void setBaseBuilderWindow(BaseBuilderWindow* window) { g_builders = window; }

BaseBuilderWindow* baseBuilderWindow() { return g_builders; }

void setTrousersWindow(TrousersWindow* window) { g_trousers = window; }
void setBaseMeasuresWindow(BaseMeasuresWindow* window) { g_measures = window; }

}  // namespace talven
