// Tidying the drawing on the real window, offscreen, with real mouse events
// on Image1 and the rulers: deleting the selected lines and an added
// element, the blink timer, the restitution, the rulers with their guides
// and the magnet, the axis corrections, the joining and the curve tool.
#include <QGridLayout>
#include <QRadioButton>
#include <QToolButton>
#include <cstring>
#include <map>
#include <utility>

#include "bust/bust_service.h"
#include "bust/bust_state.h"
#include "canvas/canvas_host.h"
#include "canvas/line_deletion.h"
#include "canvas/mouse_state.h"
#include "canvas/tool_starters.h"
#include "elements/elements_panel.h"
#include "elements/elements_state.h"
#include "main/form1_tools.h"
#include "platform/cp1252.h"
#include "platform/widgets.h"
#include "tools_fixture.h"

using namespace tools;

namespace {

// Figure coordinates are ten times the screen pixels at zoom 1, so entry (3000, 1000) is drawn at
// pixel (300, 100). A line takes two consecutive entries, its start and its end: line k, counted
// from 0, holds entries 2k and 2k+1. The index checks in the tests below rest on these two rules.
class TidyWindowTest : public ToolsTest {
 protected:
  // Three lines at zoom 1: (100,100)-(300,100), (300,100)-(300,400),
  // (300,400)-(100,400) on the screen.
  void threeLines() {
    // Fills entries 0 and 1; the next two calls fill 2 and 3, then 4 and 5, which leaves FigureTop
    // at 6.
    AppendFigureLine(1000, 1000, 3000, 1000);
    AppendFigureLine(3000, 1000, 3000, 4000);
    AppendFigureLine(3000, 4000, 1000, 4000);
    // Appending changes the arrays, while the tests also read pixels, so the picture is redrawn
    // here.
    form->RepaintFigure();
  }
  // The select tool picks the lines under (x, y) with real clicks.
  void selectAt(std::initializer_list<QPoint> points) {
    // The tool is started once, before the clicks, so that several points add up to one selection.
    click("sSpeedButton110");
    for (const QPoint& p : points) clickAt(p.x(), p.y());
  }
  // Compares the raw bytes of all the arrays, so a difference in a flag or auxiliary array counts
  // as much as one in a coordinate. Floats must match bit for bit: 0.0 and -0.0 would differ.
  static bool sameFigure(const TFigureArrays& a) { return std::memcmp(&a, &Figure, sizeof a) == 0; }
  // clMenuHighlight names a system colour; it is resolved to a real one before it can be compared
  // with a pixel.
  plat::TColor highlight() const { return plat::resolveColor(plat::clMenuHighlight); }
  QTimer* timer3() { return child<QTimer>("Timer3"); }
  bool allWhite(const plat::Canvas& cv) {
    const QImage img = cv.toImage();
    // The mask drops the alpha byte, so only red, green and blue decide whether a pixel is white.
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if ((img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) return false;
    return true;
  }
  // A press and release on a ruler image.
  void pressRuler(plat::ImageView* ruler, int x, int y) {
    // Both events go straight to the ruler and are handled before sendEvent returns. The release
    // carries no held button, as Qt reports it once the button is up.
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      const QPointF local(x, y);
      QMouseEvent e(t, local, ruler->mapToGlobal(local), Qt::LeftButton,
                    t == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(ruler, &e);
    }
  }
};

// Every button of the drawing-tool panel has a cell of its own: the buttons
// added after the panel's groups were built (deletion, rulers, magnet, base
// links, zone, lines) come after the last heading and button instead of
// lying over earlier ones, where no click could reach them.
TEST_F(TidyWindowTest, EveryToolButtonHasACellOfItsOwn) {
  start();
  auto* host = child<QWidget>("sPanel3_outils");
  ASSERT_NE(host, nullptr);
  auto* grid = qobject_cast<QGridLayout*>(host->layout());
  ASSERT_NE(grid, nullptr);
  // Maps each (row, column) cell to the name of the first widget found there.
  std::map<std::pair<int, int>, QString> taken;
  for (int i = 0; i < grid->count(); ++i) {
    QWidget* w = grid->itemAt(i)->widget();
    // A spacer or nested layout in the grid would give a null widget, and its name is read below.
    ASSERT_NE(w, nullptr);
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(i, &row, &column, &rows, &columns);
    // A widget may span several cells, so each cell of its span is claimed, not just the top left
    // one.
    for (int r = row; r < row + rows; ++r)
      for (int c = column; c < column + columns; ++c) {
        // emplace leaves an existing entry alone and returns it with false, so on a clash
        // at->second still names the widget that came first.
        const auto [at, fresh] = taken.emplace(std::pair{r, c}, w->objectName());
        EXPECT_TRUE(fresh) << w->objectName().toStdString() << " lies over " << at->second.toStdString();
      }
  }
  // The loop above sees only what is in the grid. A button left out of the layout would pass it
  // unnoticed; here indexOf gives -1 for it.
  for (const char* name : {"sSpeedButton112", "sSpeedButton31_barre", "sSpeedButton31_aimant",
                           "sSpeedButton4_correction3", "SpeedButton27_coef", "SpeedButton140", "sSpeedButton55",
                           "sSpeedButton7800", "sSpeedButton105"})
    EXPECT_NE(grid->indexOf(child<QWidget>(name)), -1) << name;
}

// The blink is checked by comparing pixels before and after a timer tick, first on the selected
// line and then beside an unselected one.
TEST_F(TidyWindowTest, SelectedLinesBlinkThickThenStopWithAnotherTool) {
  start();
  setZoom(1);
  threeLines();
  // Pixel (200, 100) lies on the first line, so entries 0 and 1 become selected and the other two
  // lines stay out.
  selectAt({{200, 100}});
  ASSERT_TRUE(EntrySelected(0) && EntrySelected(1));
  EXPECT_FALSE(EntrySelected(2));
  EXPECT_TRUE(enabled("sSpeedButton112"));
  EXPECT_TRUE(timer3()->isActive());
  form->RepaintFigure();
  // The lines are drawn 2 pixels wide: one side of each is still white.
  const plat::Canvas& cv = form->Image1->canvas();
  ASSERT_TRUE(cv.pixel(200, 99) == plat::clWhite || cv.pixel(200, 101) == plat::clWhite);
  // Taken before the tick, two pixels to each side of the unselected vertical at x = 300. If the
  // blink thickened that line too, these would change.
  const plat::TColor besideVertical[2] = {cv.pixel(298, 250), cv.pixel(302, 250)};
  runEvents(150);
  // Three rows in the highlight colour prove the thicker stroke, since the normal one left row 99
  // or row 101 white.
  for (int y : {99, 100, 101}) EXPECT_EQ(cv.pixel(200, y), highlight()) << y;
  EXPECT_EQ(cv.pixel(298, 250), besideVertical[0]) << "only the selection";
  EXPECT_EQ(cv.pixel(302, 250), besideVertical[1]) << "only the selection";

  click("sSpeedButton15");
  // The timer is checked after events have run, which gives a pending tick the chance to see that
  // the tool has changed.
  runEvents(150);
  EXPECT_FALSE(timer3()->isActive());
  EXPECT_FALSE(enabled("sSpeedButton111"));
  EXPECT_FALSE(enabled("sSpeedButton112"));
}

// The same selection is used for both answers: No must leave the figure and the selection usable,
// so that the second click can ask again and delete.
TEST_F(TidyWindowTest, SelectedLinesAreDeletedAfterYesAndKeptAfterNo) {
  start();
  setZoom(1);
  threeLines();
  selectAt({{200, 100}, {300, 250}});
  for (int e : {0, 1, 2, 3}) ASSERT_TRUE(EntrySelected(e)) << e;
  ASSERT_FALSE(EntrySelected(4));
  // Reset because building the drawing may have set it; from here on a 1 can come only from the
  // deletion.
  ProjectModified = 0;
  const TFigureArrays before = Figure;

  // The answer is queued before the click, because the question is asked and answered while the
  // click is being handled.
  script().queueAnswer(plat::Answer::No);
  click("sSpeedButton112");
  ASSERT_EQ(messages->shown().size(), 1u);
  EXPECT_EQ(messages->shown()[0].text, "Êtes-vous sûr de vouloir supprimer tout les traits du dessin en cours? ");
  EXPECT_EQ(messages->shown()[0].title, "Message de TALVEN ");
  EXPECT_TRUE(sameFigure(before));
  EXPECT_EQ(ProjectModified, 0);

  script().queueAnswer(plat::Answer::Yes);
  click("sSpeedButton112");
  // Deletion zeroes the entries in place and does not close the gap. FigureTop stays 6 and the
  // third line keeps entries 4 and 5, so indexes held elsewhere still fit.
  EXPECT_EQ(FigureTop, 6);
  for (int e : {0, 1, 2, 3}) {
    EXPECT_EQ(FigureX[e], 0.0f) << e;
    EXPECT_EQ(FigureY[e], 0.0f) << e;
    EXPECT_EQ(FigureCurveFlag[e], 0.0f) << e;
    EXPECT_EQ(FigureLineFlag[e], 0.0f) << e;
  }
  EXPECT_EQ(FigureY[5], 4000.0f);
  EXPECT_EQ(ProjectModified, 1);
  EXPECT_EQ(ToolMode, ToolNone);
  const plat::Canvas& cv = form->Image1->canvas();
  // Midpoints of the two deleted lines are white again, while (200, 400) on the remaining line is
  // still drawn.
  EXPECT_EQ(cv.pixel(200, 100), plat::clWhite);
  EXPECT_EQ(cv.pixel(300, 250), plat::clWhite);
  EXPECT_NE(cv.pixel(200, 400), plat::clWhite);

  // The undo brings them back.
  click("sSpeedButton26");
  EXPECT_TRUE(sameFigure(before));
}

TEST_F(TidyWindowTest, OnABustViewTheRedWarningComesBeforeTheQuestion) {
  start();
  setZoom(1);
  threeLines();
  selectAt({{200, 100}});
  BustFrontView = 1;
  // The warning is already on the status line when the question shows.
  class Watch : public plat::ScriptedMessageService {
   public:
    explicit Watch(TForm1& f) : f_(f) {}
    // Reads the status line at the moment the question arrives, before the base class records and
    // answers it. A check after the click could not tell which of the two came first.
    plat::Answer show(const plat::MessageRequest& r) override {
      infoAtQuestion = f_.message_info->text();
      return plat::ScriptedMessageService::show(r);
    }
    QString infoAtQuestion;
   private:
    TForm1& f_;
  } watch(*form);
  click("sSpeedButton112");
  EXPECT_EQ(watch.infoAtQuestion,
            "Supprimer une droite ou une courbe d'un tracé de base peut occasionner des défauts au moulage, Alors "
            "utiliser seulement l'outil de Retouche pour modifier les mesures si besoin.");
  EXPECT_EQ(infoColour(), plat::toQColor(plat::clRed));
  EXPECT_EQ(FigureX[0], 1000.0f) << "No was answered";
}

// Three deletions cover the three cases: an element with another after it, the last of several,
// and the only one left.
TEST_F(TidyWindowTest, DeletingAddedElementsFromTheElementPanel) {
  start();
  setZoom(1);
  threeLines();
  ElementsPanel& panel = form->elements();
  EXPECT_TRUE(panel.isHidden());
  // Gives each element its own line: row 1 owns entries 0 and 1, row 2 entries 2 and 3, row 3
  // entries 4 and 5.
  for (int row = 1; row <= 3; ++row) AddedElements.EntryOwner[row][2 * row - 2] = AddedElements.EntryOwner[row][2 * row - 1] = 1;
  AddedElementCount = 3;
  panel.sUpDown13->setPosition(2);
  // Qt ignores click() on a disabled button, and each deletion disables this one, so the test
  // enables it again before every click.
  panel.sSpeedButton25_sup->setEnabled(true);
  panel.sSpeedButton25_sup->click();
  EXPECT_EQ(AddedElementCount, 2);
  EXPECT_EQ(panel.sLabel144->text(), "2");
  EXPECT_EQ(panel.sLabel142->text(), "2");
  // With two elements left, position 2 is still valid and now stands for the former third element.
  EXPECT_EQ(panel.sUpDown13->position(), 2);
  EXPECT_FALSE(panel.sSpeedButton25_sup->isEnabled());
  EXPECT_FALSE(enabled("sSpeedButton24_dep"));
  // Row 3 has moved down to row 2 and still owns entry 4. The figure entries themselves do not
  // move; entry 2 is just zeroed.
  EXPECT_EQ(AddedElements.EntryOwner[2][4], 1);
  EXPECT_EQ(FigureX[2], 0.0f);
  EXPECT_EQ(FigureY[2], 0.0f);

  // The last of them (now in row 2): its line goes from the drawing and the
  // up-down steps back to the last element.
  AddedElements.EntryOwner[2][4] = AddedElements.EntryOwner[2][5] = 1;
  EXPECT_NE(form->Image1->canvas().pixel(200, 400), plat::clWhite);
  panel.sSpeedButton25_sup->setEnabled(true);
  panel.sSpeedButton25_sup->click();
  EXPECT_EQ(AddedElementCount, 1);
  // Position 2 would now exceed the count of 1, so the up-down falls back to 1.
  EXPECT_EQ(panel.sUpDown13->position(), 1);
  EXPECT_EQ(panel.sLabel142->text(), "1");
  EXPECT_EQ(FigureX[4], 0.0f);
  EXPECT_EQ(FigureX[5], 0.0f);
  EXPECT_EQ(form->Image1->canvas().pixel(200, 400), plat::clWhite) << "the element's line is gone";
  EXPECT_NE(form->Image1->canvas().pixel(200, 100), plat::clWhite);

  AddedElementCount = 1;
  panel.sUpDown13->setPosition(1);
  panel.sSpeedButton25_sup->setEnabled(true);
  panel.sSpeedButton25_sup->click();
  EXPECT_EQ(AddedElementCount, 0);
  // With no element left the labels show 0, but the up-down stays at 1.
  EXPECT_EQ(panel.sUpDown13->position(), 1);
  EXPECT_EQ(panel.sLabel142->text(), "0");
  EXPECT_EQ(panel.sLabel144->text(), "0");
}

// Undo goes back to the copy taken at the tool start, and the restitution must then bring back
// what was added after it, curve data included.
TEST_F(TidyWindowTest, UndoThenRestitutionGivesBackTheFigureWithItsCurves) {
  start();
  setZoom(1);
  AppendFigureLine(1000, 1000, 3000, 1000);
  click("sSpeedButton15");  // the tool start takes the undo copy
  AppendFigureLine(3000, 1000, 3000, 4000);
  MakeFigureCurve(1, 3000, 1000, 3500, 2500, 3000, 4000);
  // Unusual values in the auxiliary arrays, so that a restitution which skipped them would fail
  // the byte comparison.
  FigureAux3[3] = 4.5f;
  FigureAux4[2] = 7.0f;
  const TFigureArrays changed = Figure;
  EXPECT_FALSE(enabled("sSpeedButton31_restituer"));
  click("sSpeedButton26");
  // The copy was taken with one line in the figure, hence two entries.
  ASSERT_EQ(FigureTop, 2);
  ASSERT_TRUE(enabled("sSpeedButton31_restituer"));
  click("sSpeedButton31_restituer");
  EXPECT_TRUE(sameFigure(changed));
  EXPECT_EQ(FigureTop, 4);
  // The undo and redo tops follow the restored figure, and the undo arrays match it too, so all
  // three hold the same state.
  EXPECT_EQ(UndoTop, 4);
  EXPECT_EQ(RedoTop, 4);
  EXPECT_EQ(std::memcmp(UndoFigureControlX, FigureCurveControlX, sizeof UndoFigureControlX), 0);
  EXPECT_EQ(std::memcmp(UndoFigureAux3, FigureAux3, sizeof UndoFigureAux3), 0);
  EXPECT_FALSE(enabled("sSpeedButton31_restituer"));
  EXPECT_NE(form->Image1->canvas().pixel(300, 250), plat::clWhite);
}

TEST_F(TidyWindowTest, RulersShowAtZoomOneAndHideWithTheirGuides) {
  start();
  // Starts away from zoom 1 to show that the rulers button itself brings the zoom back.
  setZoom(3);
  EXPECT_TRUE(form->sPanel55->isHidden());
  click("sSpeedButton31_barre");
  EXPECT_EQ(form->zoom(), 1);
  EXPECT_FALSE(form->sPanel55->isHidden());
  EXPECT_FALSE(form->sPanel56->isHidden());
  EXPECT_TRUE(enabled("sSpeedButton31_aimant"));
  const plat::Canvas& h = form->sImage10_grille_H->canvas();
  // Ticks at 311 and 350 are 39 pixels apart. At 7.8 pixels per centimetre that is a 5 cm step;
  // pixel 340 falls between two ticks.
  EXPECT_EQ(h.pixel(311, 10), plat::clMaroon);
  EXPECT_EQ(h.pixel(350, 10), plat::clMaroon);
  EXPECT_NE(h.pixel(340, 10), plat::clMaroon);
  EXPECT_EQ(form->sImage10_grille_V->canvas().pixel(10, 14), plat::clMaroon);

  // The 10 cm step: ticks 78 pixels apart.
  click("sSpeedButton31_barre");
  child<QRadioButton>("sRadioButton5")->setChecked(true);
  // Guides are faked while the rulers are hidden, so that showing them again must clear the count.
  GuideCount = GuideEnd = 4;
  GuideX[1] = 50;
  click("sSpeedButton31_barre");
  EXPECT_EQ(GuideCount, 0);
  EXPECT_EQ(GridStepCm, 10);
  EXPECT_EQ(h.pixel(311 + 78, 6), plat::clMaroon);
  // 350 was a tick at the 5 cm step; with 10 cm the next one after 311 is at 389.
  EXPECT_NE(h.pixel(350, 6), plat::clMaroon);

  AppendFigureLine(1000, 1000, 3000, 1000);
  form->RepaintFigure();
  // The arrays are emptied without a repaint, so the line is still on the picture. The all-white
  // check below passes only if hiding the rulers redraws it.
  ClearFigure();
  GuideCount = 2;
  GuideX[0] = 40;
  click("sSpeedButton31_barre");
  EXPECT_TRUE(form->sPanel55->isHidden());
  EXPECT_TRUE(form->sPanel56->isHidden());
  EXPECT_EQ(GuideCount, 0);
  EXPECT_EQ(GuideX[0], 0);
  EXPECT_TRUE(allWhite(form->Image1->canvas()));
}

// Showing or hiding the rulers lets the bust under the drawing show again,
// even after a command had covered it (Image1 made opaque).
TEST_F(TidyWindowTest, TheRulersButtonLetsTheBustShowThroughTheDrawing) {
  start();
  const struct {
    const char* what;
    bool rulersShownAfter;
  } cases[] = {{"rulers shown", true}, {"rulers hidden", false}, {"rulers shown again", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Made opaque before each click, so each of the three clicks has to restore the transparency
    // on its own.
    form->Image1->setTransparent(false);
    click("sSpeedButton31_barre");
    EXPECT_EQ(!form->sPanel55->isHidden(), c.rulersShownAfter);
    EXPECT_TRUE(form->Image1->transparent());
  }
}

TEST_F(TidyWindowTest, AGuideFromTheVerticalRulerShowsItsPositionWhenHovered) {
  start();
  click("sSpeedButton31_barre");
  // The press on the ruler starts the guide, and the click on the drawing further down drops it at
  // that x.
  pressRuler(form->sImage10_grille_V, 10, 200);
  EXPECT_EQ(GuideDragMode, 2);
  EXPECT_EQ(GuideDragging, 1);
  EXPECT_EQ(GuideFlag[0], 1);
  EXPECT_TRUE(timer3()->isActive());
  clickAt(400, 300);
  // One guide takes two entries, and a vertical one has the same X in both.
  ASSERT_EQ(GuideCount, 2);
  EXPECT_EQ(GuideX[0], 400);
  EXPECT_EQ(GuideX[1], 400);
  QWidget* readout = child("sPanel26");
  ASSERT_NE(readout, nullptr);
  // Hidden by hand so that the next mouse move has to be what shows it.
  readout->hide();

  // 5 pixels from the guide at x = 400 counts as hovering; 10 pixels, in the next move, does not.
  moveTo(405, 500);
  EXPECT_FALSE(readout->isHidden());
  EXPECT_EQ(text("sLabel100"), "Pos X:");
  EXPECT_EQ(text("sLabel105"), "X-X-1:");
  EXPECT_EQ(GuideHover, 1);
  moveTo(410, 500);
  EXPECT_EQ(GuideHover, 0);

  // The blink tick draws the guide in red, then stops (no select tool).
  form->RepaintFigure();
  runEvents(150);
  // Read at y = 600, well below the click at y = 300, since the guide runs along the drawing and
  // not just to the mouse.
  EXPECT_EQ(form->Image1->canvas().pixel(400, 600), plat::clRed);
  EXPECT_FALSE(timer3()->isActive());
  // A move over the ruler hides the readout.
  readout->show();
  QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), form->sImage10_grille_V->mapToGlobal(QPointF(5, 5)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(form->sImage10_grille_V, &move);
  EXPECT_TRUE(readout->isHidden());
}

TEST_F(TidyWindowTest, APressOnARulerShowsItsBarsPressedInUntilTheRelease) {
  start();
  click("sSpeedButton31_barre");
  const QPoint h = form->sPanel55->pos(), v = form->sPanel56->pos();
  // Sends one event at a time, unlike pressRuler, so the bars can be checked between press and
  // release.
  const auto send = [](plat::ImageView* ruler, QEvent::Type t) {
    const QPointF local(10, 10);
    QMouseEvent e(t, local, ruler->mapToGlobal(local), Qt::LeftButton,
                  t == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(ruler, &e);
  };
  // The vertical ruler moves its own bar; the horizontal one both bars.
  for (const auto& [ruler, bothBars] : {std::pair{form->sImage10_grille_V, false}, std::pair{form->sImage10_grille_H, true}}) {
    SCOPED_TRACE(ruler->objectName().toStdString());
    send(ruler, QEvent::MouseButtonPress);
    EXPECT_EQ(form->sPanel56->pos(), v + QPoint(1, 1));
    EXPECT_EQ(form->sPanel55->pos(), bothBars ? h + QPoint(1, 1) : h);
    send(ruler, QEvent::MouseButtonRelease);
    EXPECT_EQ(form->sPanel56->pos(), v);
    EXPECT_EQ(form->sPanel55->pos(), h);
  }
}

TEST_F(TidyWindowTest, MagnetPressedTwiceIsOffAndItsTimerTicksOnce) {
  start();
  click("sSpeedButton31_barre");
  click("sSpeedButton31_aimant");
  EXPECT_EQ(MagnetMode, 1);
  EXPECT_EQ(RulersShown, 1);
  EXPECT_TRUE(timer3()->isActive());
  // The tick finds the grid node near the mouse and marks it.
  MouseX = 331;
  MouseY = 40;
  runEvents(250);
  EXPECT_FALSE(timer3()->isActive());
  EXPECT_EQ(SnapPending, 1);
  EXPECT_EQ(SnapPoint[0], 330);
  EXPECT_EQ(SnapPoint[1], 39);
  click("sSpeedButton31_aimant");
  EXPECT_EQ(MagnetMode, 0);
  EXPECT_EQ(RulersShown, 0);
  // The figure is empty, so any pixel that is not white would be left over from the grid or the
  // marked node.
  EXPECT_TRUE(allWhite(form->Image1->canvas()));
}

TEST_F(TidyWindowTest, AxisCorrectionAtZoomTenAndItsUndo) {
  start();
  setZoom(10);
  // The two values stand on either side of the limit: a slope of 29 units is flattened to Y = 100,
  // one of 30 is left as it is.
  for (float endY : {129.0f, 130.0f}) {
    ClearFigure();
    AppendFigureLine(100, 100, 400, endY);
    // Called directly instead of waiting for its timer; the button state asserted next depends on
    // it.
    form->c_pointTimer();
    ASSERT_TRUE(enabled("sSpeedButton31_correction_HV"));
    click("sSpeedButton31_correction_HV");
    EXPECT_EQ(FigureY[1], endY == 129.0f ? 100.0f : 130.0f);
    EXPECT_EQ(FigureX[1], 400.0f);
    EXPECT_EQ(info(), "Correction des droites verticales et horizontales +/- 20 Pixels(zoom >1)");
    EXPECT_EQ(infoColour(), plat::toQColor(plat::clMaroon));
    EXPECT_TRUE(enabled("sSpeedButton26"));
    click("sSpeedButton26");
    EXPECT_EQ(FigureY[1], endY);
  }
  // The horizontal correction: Y only.
  ClearFigure();
  // Nearly vertical, 20 units off in X. A correction on both axes would straighten it, so its
  // unchanged 120 shows that only Y is treated.
  AppendFigureLine(100, 100, 120, 400);
  AppendFigureLine(120, 400, 400, 410);
  form->c_pointTimer();
  click("sSpeedButton106");
  EXPECT_EQ(FigureX[1], 120.0f);
  EXPECT_EQ(FigureY[3], 400.0f);
}

TEST_F(TidyWindowTest, JoiningAtZoomThreeAndItsUndo) {
  start();
  setZoom(3);
  AppendFigureLine(1000, 1000, 3000, 1000);
  // Off by 89 units on both axes from entry 0, it is joined; the next line, off by 90 in X, is
  // not. The limit applies per axis, as the direct distance here is already about 126.
  AppendFigureLine(1089, 1089, 3000, 3000);
  AppendFigureLine(1090, 1000, 5000, 5000);
  const TFigureArrays before = Figure;
  ProjectModified = 0;
  form->c_pointTimer();
  ASSERT_TRUE(enabled("sSpeedButton51"));
  click("sSpeedButton51");
  EXPECT_EQ(FigureX[2], 1000.0f);
  EXPECT_EQ(FigureY[2], 1000.0f);
  EXPECT_EQ(FigureX[4], 1090.0f);
  EXPECT_EQ(ProjectModified, 1);
  EXPECT_EQ(info(), "Correction des liaisons rapprochées sur tout le tracé à +/- 20 Pixels (zoom >1)");
  click("sSpeedButton26");
  EXPECT_TRUE(sameFigure(before));
}

TEST_F(TidyWindowTest, BaseTraceJoinRunsAtZoomTwoAndEndsAtOne) {
  start();
  setZoom(4);
  // Fifteen separate verticals fill entries 0 to 29, starting at x = 1000, 2000 and so on up to
  // 15000.
  for (int k = 0; k < 15; ++k) AppendFigureLine(1000.0f * k + 1000, 1000, 1000.0f * k + 1000, 9000);
  // Both ends of the last line are put on one spot, 140 units in X and Y from entry 0. Entry 28 is
  // joined to it and entry 29 stays, so the line is not pulled over whole.
  FigureX[28] = FigureY[28] = 1140;
  FigureX[29] = FigureY[29] = 1140;
  click("sSpeedButton4_correction3");
  EXPECT_EQ(FigureX[28], 1000.0f);
  EXPECT_EQ(FigureX[29], 1140.0f);
  EXPECT_EQ(form->zoom(), 1);
}

TEST_F(TidyWindowTest, CurveFromEndPointsStartsItsTool) {
  start();
  setZoom(1);
  AppendFigureLine(1000, 1000, 3000, 1000);
  form->c_pointTimer();
  // Cleared so that the name read afterwards must have been written by the click.
  std::memset(PendingMeasureName, 0, sizeof PendingMeasureName);
  click("sSpeedButton85_point_milieux");
  EXPECT_EQ(ToolMode, ToolCurveFromEndpoints);
  EXPECT_EQ(SavedCursor, 10);
  EXPECT_EQ(form->Image1->cursor().shape(), ImageCursor(10).shape());
  EXPECT_EQ(plat::getField(PendingMeasureName), "Non identifié!");
  EXPECT_EQ(ToolStartedFlag, 1);
  EXPECT_TRUE(enabled("sSpeedButton26"));
}

}  // namespace

namespace {

// MouseX is set by hand and the service is called directly, so the distances can be worked out
// from the axis in the middle of Image2.
TEST_F(TidyWindowTest, AMovedPointRecordsItsDistanceFromTheAxisOfTheBustPicture) {
  start();
  setZoom(1);
  const int axis = form->Image2->canvas().width() / 2;
  FigureY[5] = 1234.5f;
  // 5 pixels from the axis is too near to count: both distances stay 0, though the entry's Y is
  // still recorded, as the whole number 1234.
  MouseX = axis + 5;
  bustService().RecordMovedPointBustDistance(5);
  EXPECT_EQ(MouldProjection.LeftDistance[5], 0.0f);
  EXPECT_EQ(MouldProjection.RightDistance[5], 0.0f);
  EXPECT_EQ(MouldProjection.EntryY[5], 1234);
  // 78 pixels right of the axis, at 7.8 pixels per centimetre, gives 10 cm on the right side.
  MouseX = axis + 78;
  bustService().RecordMovedPointBustDistance(5);
  EXPECT_FLOAT_EQ(MouldProjection.RightDistance[5], 10.0f);
  // The window's service goes with the window.
  form.reset();
  MouseX = 78 + 100;
  MouldProjection.RightDistance[5] = 0;
  bustService().RecordMovedPointBustDistance(5);
  EXPECT_EQ(MouldProjection.RightDistance[5], 0.0f);
}

TEST_F(TidyWindowTest, AKeyOnTheZoomBarShowsTheLengthsAgainAtTheNewZoom) {
  start();
  setZoom(1);
  AppendFigureLine(1000, 1000, 3000, 1000);
  click("sSpeedButton48");
  ASSERT_EQ(AllLengthsShown, 1);
  // The key is meant for the zoom bar, where Right moves it one step, from zoom 1 to 2.
  form->sTrackBar1->setFocus();
  QKeyEvent key(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
  QApplication::sendEvent(form->sTrackBar1, &key);
  runEvents(20);
  EXPECT_EQ(form->zoom(), 2);
  EXPECT_EQ(AllLengthsShown, 1) << "still shown after its handler ran again";
  // 2000 units are 200 pixels at zoom 1, and 200 / 7.8 = 25.64 cm. The length must not change with
  // the zoom, and it is shown with a decimal comma.
  EXPECT_EQ(text("Label179"), "25,64");
}

}  // namespace
