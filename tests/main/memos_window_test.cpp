// The retouch memos of sPanel40, the clearing of the drawing and the history
// panel's mouse behaviour, on the real main window offscreen.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QComboBox>
#include <QLineEdit>
#include <cstring>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>

#include "blocks/blocks_panel.h"
#include "bust/bust_state.h"
#include "canvas/trace_history_state.h"
#include "editing/figure_snapshots_state.h"
#include "editing/retouch_memos_panel.h"
#include "editing/retouch_memos_state.h"
#include "editing/trace_snapshot.h"
#include "platform/widgets.h"
#include "measures/measures_panel.h"
#include "measures/size_panel.h"
#include "measures/measures_state.h"
#include "plans/plans_state.h"
#include "projects/project_history_panel.h"
#include "projects/projects_state.h"
#include "tools_fixture.h"

using namespace tools;

namespace {

class MemosWindowTest : public ToolsTest {
 protected:
  RetouchMemosPanel& memos() { return *form->basePatterns().memos; }
  QStringList entries() {
    QStringList out;
    for (int i = 0; i < memos().sListBox3->count(); ++i) out << memos().sListBox3->item(i)->text();
    return out;
  }
  // A figure of `lines` lines, the first starting at x0.
  static void drawLines(int lines, float x0) {
    FigureTop = 0;
    for (int i = 0; i < lines; ++i) AppendFigureLine(x0 + 10.0f * i, 100, x0 + 10.0f * i, 400);
  }
  void recallEntry(int row) {
    memos().sListBox3->setCurrentRow(row);
    memos().sListBox3Click();
  }
};

TEST_F(MemosWindowTest, StoresNameTheEntriesAndKeepFiveWhereEveryEntryRecallsItsOwnFigure) {
  start();
  form->Francais1Click();
  ASSERT_FALSE(memos().sSpeedButton94_memo->isEnabled());
  EXPECT_EQ(memos().sUpDown12->maximum(), 6);
  EXPECT_FALSE(memos().sUpDown12->wrap());

  drawLines(1, 100);
  memos().sSpeedButton94_memoClick();
  EXPECT_EQ(entries(), QStringList{"Trace in progress"});
  EXPECT_EQ(memos().Label233->text(), "1");
  EXPECT_EQ(MemoTop[1][0], 2);
  EXPECT_EQ(MemoCopyBufferTop[1][0], 2);

  // Six stores in all: entry 1 (the oldest memo) goes at the fifth and sixth.
  for (int s = 2; s <= 6; ++s) {
    drawLines(s, 100.0f * s);
    TraceCopyBuffer.Arrays.X[0] = float(s);
    memos().sSpeedButton94_memoClick();
  }
  // The names are not renumbered: a further store again gets the number 5.
  EXPECT_EQ(entries(), (QStringList{"Trace in progress", QString::fromUtf8("Mémo retouche N° 3"),
                                    QString::fromUtf8("Mémo retouche N° 4"), QString::fromUtf8("Mémo retouche N° 5"),
                                    QString::fromUtf8("Mémo retouche N° 5")}));
  EXPECT_EQ(memos().Label233->text(), "5");
  EXPECT_EQ(memos().sListBox3->currentRow(), 4);
  EXPECT_EQ(memos().sUpDown12->position(), 4);

  // Position m holds the figure stored with entry m (the memo of the second
  // store went with its entry).
  const int expectedLines[5] = {1, 3, 4, 5, 6};
  ProjectModified = 0;
  for (int row : {4, 0, 2, 1, 3}) {
    FigureTop = 0;
    recallEntry(row);
    EXPECT_EQ(FigureTop, 2 * expectedLines[row]) << row;
    EXPECT_EQ(FigureX[0], row == 0 ? 100.0f : 100.0f * expectedLines[row]) << row;
    if (row > 0) {
      EXPECT_EQ(TraceCopyBuffer.Arrays.X[0], float(expectedLines[row])) << row;
    }
    EXPECT_EQ(MemoTop[1][row], 2 * expectedLines[row]) << row;
  }
  EXPECT_TRUE(memos().sSpeedButton94_memo->isEnabled());
  EXPECT_EQ(ProjectModified, 0);
}

TEST_F(MemosWindowTest, EntryNamesFollowTheLanguage) {
  start();
  form->Anglais1Click();
  for (int s = 1; s <= 2; ++s) memos().sSpeedButton94_memoClick();
  EXPECT_EQ(entries(), (QStringList{"Trace in progress", QString::fromUtf8("Retouching memo N° 2")}));
  // Profile and back views have rows of their own; no view shares the front's.
  BustProfileView = 1;
  drawLines(2, 50);
  memos().sListBox3->clear();
  memos().sSpeedButton94_memoClick();
  EXPECT_EQ(MemoTop[2][0], 4);
  EXPECT_EQ(MemoTop[1][0], 0);
  LanguageIndex = 3;
  memos().sSpeedButton94_memoClick();
  EXPECT_EQ(entries().last(), "2");
}

TEST_F(MemosWindowTest, ArrowsWrapToTraceInProgressAndDeleteMovesTheLaterMemos) {
  start();
  form->Francais1Click();
  for (int s = 1; s <= 4; ++s) {
    drawLines(s, 100.0f * s);
    memos().sSpeedButton94_memoClick();
  }
  // The right arrow on the last entry selects and recalls "Trace in progress".
  FigureTop = 0;
  memos().sUpDown12->click(true);
  EXPECT_EQ(memos().sListBox3->currentRow(), 0);
  EXPECT_EQ(memos().sUpDown12->position(), 0);
  EXPECT_EQ(FigureTop, 2);
  EXPECT_EQ(FigureX[0], 100.0f);
  // The arrows stop at 0 on the left.
  memos().sUpDown12->click(false);
  EXPECT_EQ(memos().sListBox3->currentRow(), 0);

  // "Delete /Supprimer" never deletes "Trace in progress" ...
  recallEntry(0);
  memos().D1->trigger();
  EXPECT_EQ(memos().sListBox3->count(), 4);
  EXPECT_TRUE(memos().D1->isEnabled());
  // ... deletes another entry once per recall; the later memos move with
  // their entries.
  recallEntry(1);
  memos().D1->trigger();
  EXPECT_EQ(memos().sListBox3->count(), 3);
  EXPECT_FALSE(memos().D1->isEnabled());
  EXPECT_EQ(memos().Label233->text(), "4");
  EXPECT_EQ(MemoTop[1][1], 6);
  EXPECT_EQ(MemoTop[1][2], 8);
  EXPECT_EQ(MemoTop[1][3], 0);
  recallEntry(2);
  EXPECT_EQ(FigureTop, 8);
  EXPECT_EQ(FigureX[0], 400.0f);
  EXPECT_TRUE(memos().D1->isEnabled());
}

// The entries recall their memo however the user moves through the list:
// by a click, or by the arrow keys of the keyboard.
TEST_F(MemosWindowTest, EveryWayOfChoosingAnEntryRecallsItsMemo) {
  struct Case {
    const char* how;
    int key;  // 0: a click on the entry
    int from, to;
  };
  const Case cases[] = {{"click", 0, 0, 2}, {"down", Qt::Key_Down, 0, 1}, {"up", Qt::Key_Up, 2, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    TearDown();  // a fresh window for each case
    start();
    form->Francais1Click();
    for (int s = 1; s <= 3; ++s) {
      drawLines(s, 100.0f * s);
      memos().sSpeedButton94_memoClick();
    }
    QListWidget* list = memos().sListBox3;
    list->setCurrentRow(c.from);
    FigureTop = 0;
    if (c.key == 0) {
      list->setCurrentRow(c.to);
      emit list->itemClicked(list->item(c.to));
    } else {
      QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
      QApplication::sendEvent(list, &press);
    }
    ASSERT_EQ(list->currentRow(), c.to);
    EXPECT_EQ(FigureTop, 2 * (c.to + 1));
    EXPECT_EQ(FigureX[0], 100.0f * (c.to + 1));
    EXPECT_EQ(memos().sUpDown12->position(), c.to);
  }
}

TEST_F(MemosWindowTest, ARecallNeverSetsTheCountBeyondTheFigureAndKeepsLengths) {
  start();
  drawLines(1, 100);
  memos().sSpeedButton94_memoClick();
  // A memo holds neither line names nor lengths: those of the moment stay.
  FigureLineLength[1] = 7.5f;
  recallEntry(0);
  EXPECT_EQ(FigureLineLength[1], 7.5f);
  EXPECT_EQ(FigureTop, 2);
  for (int bad : {500, -7}) {
    MemoCopyBufferTop[1][0] = bad;
    recallEntry(0);
    EXPECT_GE(FigureTop, 0) << bad;
    EXPECT_LE(FigureTop, FigureCapacity) << bad;
  }
}

TEST_F(MemosWindowTest, ClearingAsksTwiceAndKeepsTheHistoryUnlessAskedTo) {
  start();
  form->Francais1Click();
  for (int pass = 0; pass < 3; ++pass) {
    drawLines(2, 100);
    TraceHistoryTop[1][1] = 4;
    ProjectModified = 0;
    script().clear();
    const plat::Answer second = pass == 2 ? plat::Answer::Yes : plat::Answer::No;
    if (pass > 0) {
      script().queueAnswer(plat::Answer::Yes);
      script().queueAnswer(second);
    }
    if (pass == 1) child<QAction>("EffacementdetoutelImage1")->trigger();
    else click("sSpeedButton29");
    if (pass == 0) {  // No: nothing changes
      ASSERT_EQ(script().shown().size(), 1u);
      EXPECT_EQ(script().shown()[0].title, "Message de TALVEN ");
      EXPECT_EQ(script().shown()[0].text, QString::fromUtf8("Êtes-vous sûr de vouloir supprimer tout le dessin en cours? "));
      EXPECT_EQ(FigureTop, 4);
      EXPECT_EQ(ProjectModified, 0);
      continue;
    }
    ASSERT_EQ(script().shown().size(), 2u) << pass;
    EXPECT_EQ(script().shown()[1].text, "Voulez-vous aussi effacer l'istorique de ce tracé ? ");
    EXPECT_EQ(FigureTop, 0) << pass;
    EXPECT_EQ(FigureX[0], 0.0f);
    EXPECT_EQ(FigureLineFlag[5], 1.0f);
    EXPECT_EQ(ProjectModified, 1);
    EXPECT_EQ(ToolMode, ToolNone);
    EXPECT_TRUE(enabled("sSpeedButton26"));
    EXPECT_TRUE(enabled("sSpeedButton046"));
    EXPECT_FALSE(enabled("sSpeedButton32"));
    EXPECT_EQ(TraceHistoryTop[1][1], pass == 2 ? 0 : 4) << pass;
    EXPECT_EQ(form->Image1->canvas().pixel(100, 200), plat::clWhite);
  }
  EXPECT_EQ(text("sLabel133"), "0");
  EXPECT_EQ(text("sLabel135"), "0");
  // Without a French or English text the question is asked in English.
  LanguageIndex = 2;
  script().clear();
  click("sSpeedButton29");
  ASSERT_EQ(script().shown().size(), 1u);
  EXPECT_EQ(script().shown()[0].text, "Are you sure you want to delete the entire drawing in progress ?");
}

TEST_F(MemosWindowTest, TheCuttingPlanRecallRestoresTheChosenViewsPlansAndEveryViewsSizes) {
  start();
  form->Francais1Click();
  MeasuresPanel& m = form->measures();
  const int v = 1;
  SavedPlanLineCount[v][0] = 4;
  SavedPlanLineCount[v][3] = 6;
  SavedPlanLineCount[2][1] = 2;
  SavedCutPlanX[v][3][1] = 55.0f;
  SavedCutPlanX[2][1][1] = 77.0f;
  std::strcpy(SavedPlanLineNames[v][3][1], "col");
  std::strcpy(SavedPlanLineNames[2][1][1], "manche");
  SavedSizeSlotDifferences[2][1][0][1] = 3.0f;
  std::strcpy(SavedSizeSlotNames[v][3][0], "Taille 40");
  SavedTrace.Arrays.X[0] = 123.0f;
  SavedTraceState.FigureTop = 2;
  SavedBustMeasures[5] = 41.0f;

  // With no view chosen nothing is recalled.
  m.sComboBox15->setCurrentIndex(-1);
  m.sSpeedButton046->setEnabled(true);
  m.sSpeedButton046->click();
  EXPECT_EQ(PlanLineCount[v][0], 0);
  EXPECT_TRUE(m.sSpeedButton046->isEnabled());

  m.sComboBox15->setCurrentIndex(v);
  m.sComboBox14->addItem("Isolation 1");
  m.sComboBox14->setCurrentIndex(0);
  m.sSpeedButton31->setEnabled(true);
  m.sSpeedButton31->click();
  EXPECT_EQ(m.sComboBox14->count(), 2);
  EXPECT_EQ(m.sComboBox14->itemText(0), "Isolation 1");
  EXPECT_EQ(m.sComboBox14->itemText(1), "Isolation 2");
  EXPECT_EQ(m.sUpDown6_isolation->position(), 2);
  EXPECT_EQ(m.Label93->text(), "(2)");
  EXPECT_EQ(m.Label87->text(), "(2)");
  EXPECT_FALSE(m.sSpeedButton046->isEnabled());
  // The chosen view's plans and names, every view's counts and differences.
  EXPECT_EQ(CutPlanX[v][3][1], 55.0f);
  EXPECT_EQ(CutPlanX[2][1][1], 0.0f);
  EXPECT_STREQ(PlanLineNames[v][3][1], "col");
  EXPECT_STRNE(PlanLineNames[2][1][1], "manche");
  EXPECT_EQ(PlanLineCount[2][1], 2);
  EXPECT_EQ(SizeSlotDifferences[2][1][0][1], 3.0f);
  // The plan shown is the last listed, stored in slot 3.
  EXPECT_EQ(CutPlanPointCount, 6);
  EXPECT_EQ(FigureX[0], 123.0f);
  EXPECT_EQ(FigureTop, 2);
  EXPECT_EQ(child<QLineEdit>("hauteur_dos11")->text(), "41");
  // The size list is that of the plan chosen at the end (item 1, slot 3).
  ASSERT_EQ(form->sizes().CheckListBox6->count(), 1);
  EXPECT_EQ(form->sizes().CheckListBox6->item(0)->text(), "Taille 40");

  // The view's last plan deleted (the plan list empty): the view's plans
  // are recalled all the same.
  m.sComboBox14->clear();
  PlanLineCount[v][0] = PlanLineCount[v][3] = 0;
  CutPlanX[v][3][1] = 0.0f;
  m.sSpeedButton046->setEnabled(true);
  m.sSpeedButton046->click();
  EXPECT_EQ(PlanLineCount[v][0], 4);
  EXPECT_EQ(CutPlanX[v][3][1], 55.0f);
  EXPECT_EQ(m.sComboBox14->count(), 2);
  EXPECT_FALSE(m.sSpeedButton046->isEnabled());
}

// Real mouse events on the history panel.
void sendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
  QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

TEST_F(MemosWindowTest, AClickOnTheHistoryPanelEndsTheToolAndADragMovesIt) {
  start();
  ProjectHistoryPanel& panel = form->history();
  panel.setGeometry(200, 40, 289, 300);
  panel.show();
  click("sSpeedButton15");
  ASSERT_EQ(ToolMode, ToolPointByPoint);
  sendMouse(&panel, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
  sendMouse(&panel, QEvent::MouseButtonRelease, {10, 10}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(ToolMode, ToolNone);
  clickAt(100, 100);
  clickAt(300, 100);
  EXPECT_EQ(FigureTop, 0);

  // A drag moves the panel by the mouse's delta and leaves the tool alone.
  click("sSpeedButton15");
  sendMouse(&panel, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
  sendMouse(&panel, QEvent::MouseMove, {30, 25}, Qt::NoButton, Qt::LeftButton);
  sendMouse(&panel, QEvent::MouseButtonRelease, {10, 10}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(panel.pos(), QPoint(220, 55));
  EXPECT_EQ(ToolMode, ToolPointByPoint);
  // The close button hides it.
  panel.fermer_pinceau->click();
  EXPECT_TRUE(panel.isHidden());
}

}  // namespace
