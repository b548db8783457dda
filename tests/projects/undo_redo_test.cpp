// One-level undo and redo of the figure, and the cancel of an element
// creation.
#include <gtest/gtest.h>

#include <cstring>

#include "canvas/canvas_fixture.h"
#include "canvas/tool_starters.h"
#include "editing/trace_snapshot.h"
#include "project_fixture.h"
#include "canvas/undo_redo.h"
#include "projects/projects_state.h"
#include "testsupport/fake_windows.h"

namespace {

using namespace talven;
using projtest::ProjectTest;

using canvastest::SetLine;

// The members of the figure the undo set covers.
struct Covered {
  // Eight arrays of 120 floats and one int, four bytes an element throughout, leave no padding
  // between members. That is what lets the byte comparison below stand in for a comparison of
  // values, so a member of another size would need a second look.
  float x[120], y[120], lineFlag[120], curveFlag[120], aux3[120], aux4[120], cx[120], cy[120];
  int top;
  static Covered Now() {
    Covered c;
    std::memcpy(c.x, FigureX, sizeof c.x);
    std::memcpy(c.y, FigureY, sizeof c.y);
    std::memcpy(c.lineFlag, FigureLineFlag, sizeof c.lineFlag);
    std::memcpy(c.curveFlag, FigureCurveFlag, sizeof c.curveFlag);
    std::memcpy(c.aux3, FigureAux3, sizeof c.aux3);
    std::memcpy(c.aux4, FigureAux4, sizeof c.aux4);
    std::memcpy(c.cx, FigureCurveControlX, sizeof c.cx);
    std::memcpy(c.cy, FigureCurveControlY, sizeof c.cy);
    c.top = FigureTop;
    return c;
  }
  // Compares bits and not numbers: 0.0 and -0.0 count as different. The entries past FigureTop are
  // compared too, so leftovers of an undone line make two figures unequal even when their counts
  // agree.
  bool operator==(const Covered& o) const { return std::memcmp(this, &o, sizeof *this) == 0; }
};

class UndoRedoTest : public ProjectTest {};

// Runs one change through undo, redo and undo again, with the figure going from 2 entries to 4,
// back to 2, to 4 and to 2.
TEST_F(UndoRedoTest, UndoAfterADrawnLineAndRedo) {
  SetLine(0, 100, 100, 300, 100);
  FigureTop = 2;
  class Quiet : public testsupport::FakeStarterWindow {
    void setInfo(const QString&, plat::TColor) override {}
  } window;
  // Starting the tool has to store the figure as it stands here, because nothing else in this test
  // takes an undo copy.
  ASSERT_TRUE(StartTool(ToolStarter::PointByPoint, StarterControls{}, window).started);
  const Covered before = Covered::Now();

  // The tool draws a curve from (300, 100) to (300, 400).
  SetLine(1, 300, 100, 300, 400);
  FigureCurveFlag[2] = FigureCurveFlag[3] = 1.0f;
  FigureCurveControlX[3] = 450;
  FigureCurveControlY[3] = 250;
  FigureAux3[3] = 2.0f;
  FigureTop = 4;
  const Covered drawn = Covered::Now();
  // Cleared here so that the 1 expected below can only come from the undo.
  ProjectModified = 0;

  UndoLastChange();
  EXPECT_TRUE(Covered::Now() == before);
  EXPECT_EQ(FigureTop, 2);
  EXPECT_EQ(ProjectModified, 1);
  // The undo keeps the count of the figure it replaced, 4, for the redo to return to.
  EXPECT_EQ(RedoTop, 4);

  ProjectModified = 0;
  RedoLastChange();
  EXPECT_TRUE(Covered::Now() == drawn) << "the line comes back with its curve and control point";
  EXPECT_EQ(ProjectModified, 0) << "the redo leaves the modified flag";
  EXPECT_EQ(0, std::memcmp(UndoFigureX, before.x, sizeof before.x)) << "X and Y of the figure the redo replaced";

  UndoLastChange();
  EXPECT_TRUE(Covered::Now().top == 2) << "redo then undo returns to the tool-start copy";
}

// The second line of the undo cases, with members the stored undo set does
// not keep.
void AddSecondLine() {
  // Fills entries 2 and 3. The curve start, line length and aux value set next are the members
  // that tell a whole-figure undo from one that knows only the stored set.
  SetLine(1, 30, 30, 40, 40);
  FigureCurveStartX[2] = 33;
  FigureLineLength[3] = 1.5f;
  FigureAux1[3] = 9;
  FigureTop = 4;
}

// With the undo set unchanged since TakeUndoCopy, the undo also clears what the stored set lacks:
// curve start 33, length 1.5 and aux 9 all go back to 0, while the 0.5 of the first line stays.
TEST_F(UndoRedoTest, UndoGivesBackTheWholeFigureItsCopyWasTakenFrom) {
  SetLine(0, 10, 10, 20, 20);
  FigureLineLength[1] = 0.5f;
  FigureTop = 2;
  TakeUndoCopy();
  // The count is set by hand beside the copy, and the undo takes the new FigureTop from it.
  UndoTop = 2;
  AddSecondLine();
  UndoLastChange();
  EXPECT_EQ(FigureTop, 2);
  EXPECT_EQ(FigureX[2], 0.0f);
  EXPECT_EQ(FigureCurveStartX[2], 0.0f);
  EXPECT_EQ(FigureLineLength[3], 0.0f);
  EXPECT_EQ(FigureLineLength[1], 0.5f);
  EXPECT_EQ(FigureAux1[3], 0.0f);
  // Redo gives back the whole figure the undo replaced.
  RedoLastChange();
  EXPECT_EQ(FigureTop, 4);
  EXPECT_EQ(FigureCurveStartX[2], 33.0f);
  EXPECT_EQ(FigureLineLength[3], 1.5f);
  EXPECT_EQ(FigureAux1[3], 9.0f);
}

// Changing one value of the set after the copy makes the two disagree, and the undo must then
// follow the set. X[0] becomes 11 and X[2] returns to 0, but members outside the set keep the
// second line's values.
TEST_F(UndoRedoTest, AnUndoSetReadFromAProjectRestoresOnlyItsOwnMembers) {
  SetLine(0, 10, 10, 20, 20);
  FigureTop = 2;
  TakeUndoCopy();
  UndoTop = 2;
  UndoFigureX[0] = 11;  // the set as a project read leaves it
  AddSecondLine();
  UndoLastChange();
  EXPECT_EQ(FigureTop, 2);
  EXPECT_EQ(FigureX[0], 11.0f);
  EXPECT_EQ(FigureX[2], 0.0f);
  EXPECT_EQ(FigureCurveStartX[2], 33.0f) << "the curve start is not in the stored set";
  EXPECT_EQ(FigureLineLength[3], 1.5f);
  EXPECT_EQ(FigureAux1[3], 9.0f);
}

// The second undo finds the figure already restored and stores that as the redo set. The count
// goes 10, 6, 6, and the redo gives 6 again, so the 10 entries cannot be recovered.
TEST_F(UndoRedoTest, UndoTwiceKeepsTheRestoredFigure) {
  for (int k = 0; k < 5; ++k) SetLine(k, 100.0f * k, 10, 100.0f * k + 50, 10);
  FigureTop = 6;
  TakeUndoCopy();
  UndoTop = 6;
  // All ten entries were filled before the copy, so only the count changes here.
  FigureTop = 10;
  UndoLastChange();
  UndoLastChange();
  EXPECT_EQ(FigureTop, 6);
  RedoLastChange();
  EXPECT_EQ(FigureTop, 6) << "the redo set holds the already restored figure";
}

// After a reset no copy has been taken, so the undo leaves an empty figure. Counts outside the
// arrays are clamped: 5000 becomes FigureCapacity and -7 becomes 0.
TEST_F(UndoRedoTest, UndoWithoutToolStartEmptiesAndWildCountsStayInBounds) {
  SetLine(0, 10, 10, 20, 20);
  FigureTop = 2;
  UndoLastChange();
  EXPECT_EQ(FigureTop, 0);

  UndoTop = 5000;  // as read from a damaged file
  UndoLastChange();
  EXPECT_EQ(FigureTop, FigureCapacity);
  RedoTop = -7;
  RedoLastChange();
  EXPECT_EQ(FigureTop, 0);
}

// The undo arrays and both counts must travel with the project. The small figure has 4 entries,
// and RedoTop gets 2 so that a mix-up of the two counts would show.
TEST_F(UndoRedoTest, TheProjectRecordHoldsTheUndoSet) {
  projtest::DrawSmallFigure();
  FigureAux3[1] = 4.0f;
  TakeUndoCopy();
  UndoTop = FigureTop;
  RedoTop = 2;
  ASSERT_TRUE(PackProject());
  EXPECT_EQ(0, std::memcmp(ProjectRecord.UndoFigureX, FigureUndo.X, sizeof FigureUndo.X));
  EXPECT_EQ(0, std::memcmp(ProjectRecord.UndoFigureY, FigureUndo.Y, sizeof FigureUndo.Y));
  EXPECT_EQ(0, std::memcmp(ProjectRecord.UndoFigureCurveFlag, FigureUndo.CurveFlag, sizeof FigureUndo.CurveFlag));
  EXPECT_EQ(0, std::memcmp(ProjectRecord.UndoFigureControlX, FigureUndo.ControlX, sizeof FigureUndo.ControlX));
  EXPECT_EQ(0, std::memcmp(ProjectRecord.UndoFigureAux3, FigureUndo.Aux3, sizeof FigureUndo.Aux3));
  EXPECT_EQ(ProjectRecord.UndoTop, 4);
  EXPECT_EQ(ProjectRecord.RedoTop, 2);
}

TEST_F(UndoRedoTest, CancelElementCreationRecallsAndSetsTheBustButtons) {
  SetLine(0, 10, 10, 20, 20);
  FigureTop = 2;
  TraceSaveEdits e;
  e.longueur_emmenchure1 = e.tour_bras1 = e.longueur_bras1 = e.hauteur_jupe11 = e.contour_bas11 = "1";
  for (QString& t : e.baseMeasures) t = "1";
  ASSERT_TRUE(FullTraceSave(e).complete);
  SetLine(1, 30, 30, 40, 40);
  FigureTop = 4;

  const struct {
    int saved[3];
    bool face, derriere;
    bool copieChanged;
  } cases[] = {{{1, 0, 1}, true, false, true}, {{0, 0, 1}, false, false, false}, {{0, 1, 0}, false, true, true}};
  // Only the first pass has a second line to remove; later passes recall the same saved trace over
  // a figure already at 2 entries. The first two saved values drive the face and back buttons, and
  // the copy button is given a value only when one of them is 1. The third value never enables the
  // arm button, even when it is 1.
  for (const auto& c : cases) {
    std::memcpy(ElementSavedButtons, c.saved, sizeof ElementSavedButtons);
    const ElementCancelResult r = CancelElementCreation();
    EXPECT_EQ(FigureTop, 2);
    EXPECT_EQ(r.creBustFaceEnabled, c.face);
    EXPECT_EQ(r.creVurDerriereEnabled, c.derriere);
    EXPECT_FALSE(r.creBrasProfilEnabled);
    EXPECT_EQ(r.copieBusteEnabled.has_value(), c.copieChanged);
  }
}

}  // namespace
