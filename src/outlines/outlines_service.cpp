/*
 * Draws size outlines, seam-margin outlines, corner links and the size legend on the plan image
 * that the window lends through a set of callbacks. The drawing entries start from a fresh
 * snapshot of that page, paint shapes from the outline engine or their own text and fill, then
 * signal the change; without a plan or a canvas they return with nothing drawn. The margin and
 * corner-store entries run callbacks or plain functions instead. The callbacks are globals of this
 * file and stay empty until they are set.
 */
#include "outlines/outlines_service.h"

#include "canvas/figure_model.h"
#include "measures/size_grading_state.h"
#include "outlines/outline_engine.h"
#include "outlines/outlines_state.h"
#include "platform/service_slot.h"
#include "printing/printing_state.h"
#include "projects/projects_state.h"

namespace talven {

namespace {

OutlinePageAccess g_page;

struct Page {
  PlanRef plan;
  PlanImage image;
  OutlineContext ctx;
};

// The page to draw on, or nothing without a window, a plan or an image.
std::optional<Page> CurrentPage() {
  if (!g_page.selectedPlan || !g_page.image) return std::nullopt;
  const std::optional<PlanRef> plan = g_page.selectedPlan();
  if (!plan) return std::nullopt;
  Page page{*plan, g_page.image(), {}};
  if (!page.image.canvas) return std::nullopt;
  OutlineContext& c = page.ctx;
  c.plan = *plan;
  c.zoom = page.image.zoom;
  c.pixelsPerCm = PixelsPerCm;
  c.mouseX = MouseX;
  c.mouseY = MouseY;
  c.sizeSlot = g_page.selectedSizeSlot ? g_page.selectedSizeSlot() : -1;
  c.baseColour = page.image.baseColour;
  if (g_page.sizeColour) c.sizeColour = g_page.sizeColour();
  return page;
}

void Changed() {
  if (g_page.imageChanged) g_page.imageChanged();
}

void Draw(OutlineDrawing (*compute)(const OutlineContext&)) {
  const std::optional<Page> page = CurrentPage();
  if (!page) return;
  const OutlineDrawing drawing = compute(page->ctx);
  PaintOutline(*page->image.canvas, drawing);
  if (drawing.hatch) FillPieceOnCuttingPlan(page->image, page->plan);
  Changed();
}

class OwnOutlinesService final : public OutlinesService {
 public:
  void DrawSizeOutline() override { Draw(ComputeSizeOutline); }
  void DrawSizeMarginOutline() override { Draw(ComputeSizeMarginOutline); }
  void DrawBaseMarginOutline() override { Draw(ComputeBaseMarginOutline); }
  void DrawCornerLink() override {
    const std::optional<Page> page = CurrentPage();
    if (!page) return;
    PaintOutlineStep(*page->image.canvas, ComputeCornerLink(page->ctx, SizeLinkCorrections));
    Changed();
  }
  void DrawSizeLegend() override {
    const std::optional<Page> page = CurrentPage();
    if (!page) return;
    plat::Canvas& c = *page->image.canvas;
    QFont font = GetTextAttributes();
    font.setPointSize(10);
    c.font() = font;
    GetTextAttributes() = font;
    const QString prefix =
        ProjectSizeText.contains(DisplayedSizeText) ? QStringLiteral("BASE : ") : QStringLiteral("Taille : ");
    // The offset moves down 30 pixels only once it is above 0: at 0 the text stands at y 30, while
    // 60 becomes 90 and puts it at y 120.
    if (CheckedSizesDrawn > 0) CheckedSizesDrawn += 30;
    c.brush().color = plat::clWhite;
    c.brush().style = plat::BrushStyle::Solid;
    c.pen().color = plat::clWhite;
    c.pen().width = 2;
    c.textOut(30, 30 + CheckedSizesDrawn, prefix + DisplayedSizeText);
    c.font() = font;
    GetTextAttributes() = font;
    Changed();
  }
  void ClearPlanImage() override {
    const std::optional<Page> page = CurrentPage();
    if (!page) return;
    plat::Canvas& c = *page->image.canvas;
    c.brush().color = plat::clWhite;
    c.brush().style = plat::BrushStyle::Solid;
    // A canvas within both limits is wiped whole; when either side is larger, only the CanvasWidth
    // by CanvasHeight area at the top left turns white and the rest keeps its pixels.
    if (c.width() <= CanvasWidth && c.height() <= CanvasHeight)
      c.clear(plat::clWhite);
    else
      c.fillRect(0, 0, CanvasWidth, CanvasHeight);
    Changed();
  }
};

MarginPanelCommands g_margins;
OwnOutlinesService g_own;
// Must stay below g_own: objects here are built in the order written, and the slot is given g_own
// when it is built.
plat::ServiceSlot<OutlinesService> g_slot(g_own);

}  // namespace

void OutlinesService::EndMarginEditing() {
  if (g_margins.endMarginEditing) g_margins.endMarginEditing();
}

void OutlinesService::RedrawFigureOnCuttingPlanImage() {
  if (g_margins.redrawDraggedFigure) g_margins.redrawDraggedFigure();
}

// The talven:: prefix is needed: without it the name means this member, which would call itself
// without end.
void OutlinesService::BeginCornerStore() { talven::BeginCornerStore(); }

void OutlinesService::FinishCornerStore(int line, const CornerStoreDone& done) {
  talven::FinishCornerStore(line, done);
}

void setMarginPanelCommands(MarginPanelCommands commands) { g_margins = std::move(commands); }

OutlinesService& outlinesService() { return g_slot.get(); }

void setOutlinesService(OutlinesService* service) { g_slot.install(service); }

void setOutlinePageAccess(OutlinePageAccess access) { g_page = std::move(access); }

}  // namespace talven
