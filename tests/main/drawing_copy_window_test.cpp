// Copy and paste of a drawing between projects, driven through the main
// window: the two items of "Actions", the question, what the saved project
// holds afterwards, and the one-second timer Timer4.
#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QElapsedTimer>
#include <QImage>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "lifecycle_fixture.h"
#include "canvas/line_lengths.h"
#include "canvas/trace_state.h"
#include "measures/measures_panel.h"
#include "plans/plans_state.h"
#include "platform/clipboard.h"
#include "projects/drawing_clipboard_state.h"
#include "projects/project_record_state.h"
#include "texts/texts_state.h"

using namespace lifecycle;

namespace {

// Compared by equality against the text the window shows, so the line break and the space that
// follows it are part of what is expected.
const QString kQuestionFr = QStringLiteral(
    "Êtes-vous sûr de vouloir copier le tracé présent dans le presse papier\n dans le projet en cours ?");
const QString kQuestionEn =
    QStringLiteral("Are you sure you want to copy the layout in the clipboard  n in the current project ?");

// The figure, the plan line names, the language and the copied drawing are globals shared with the
// window, so the fixture resets them on both sides of a test.
class DrawingCopyWindowTest : public LifecycleTest {
 protected:
  // The clipboard is cleared apart from the program state because a picture left on it would
  // enable the paste at the next tick of Timer4.
  void SetUp() override {
    LifecycleTest::SetUp();
    ResetAllState(StateReset::Start);
    plat::clearClipboard();
  }
  void TearDown() override {
    plat::clearClipboard();
    LifecycleTest::TearDown();
    ResetAllState(StateReset::Start);
  }

  // A missing action is reported with EXPECT_NE because the fatal ASSERT_ macros cannot be used in
  // a function that returns a value. Callers dereference the result directly, so the name has to
  // exist.
  QAction* item(const char* name) {
    QAction* a = child<QAction>(name);
    EXPECT_NE(a, nullptr) << name;
    return a;
  }
  // Runs the event loop until `done` holds or `ms` have passed.
  template <class Pred>
  bool waitFor(int ms, Pred done) {
    // The condition is tested before the clock, so one that already holds returns without running
    // any event. It is read once more at the end, so a change made by the last batch of events
    // still counts after the time is up.
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
  }
  // Selects plan `plan` of view `view` in the lists of the measurement page
  // (the plan list gets items while it has none).
  void selectPlan(int view, int plan) {
    QComboBox* views = form->measures().sComboBox15;
    QComboBox* plans = form->measures().sComboBox14;
    // The views are added only to an empty list. For the plans, plan 2 on an empty list adds
    // "Isolation 1" to "Isolation 3", which makes index 2 valid for the selection below.
    if (views->count() == 0) views->addItems({"Face", "Derrière", "Profile", "Libre"});
    while (plans->count() <= plan) plans->addItem(QStringLiteral("Isolation %1").arg(plans->count() + 1));
    views->setCurrentIndex(view);
    plans->setCurrentIndex(plan);
  }
  // A figure of three lines, one of them curved, with every per-entry array
  // and the line names of plan [view][plan] filled.
  static void drawProjectA(int view, int plan) {
    // A line takes two entries, its two ends, so these three calls bring FigureTop from 0 to 6.
    // Each line starts where the one before it ended.
    AppendFigureLine(100, 200, 900, 200);
    AppendFigureLine(900, 200, 900, 1400);
    AppendFigureLine(900, 1400, 300, 1500);
    MakeFigureCurve(2, 900, 1400, 700, 1600, 300, 1500);
    // Each array starts from a different value (entry 0 gets 1, 2, 3, 4 and 5), so a copy that
    // mixed up two arrays would not compare equal.
    for (int i = 0; i < 6; ++i) {
      FigureAux1[i] = 1.0f + i;
      FigureAux2[i] = 2.0f + i;
      FigureAux3[i] = 3.0f + i;
      FigureAux4[i] = 4.0f + i;
      FigureSpareValue[i] = 5.0f + i;
      std::snprintf(PlanLineNames[view][plan][i], 40, "Mesure A%d", i);
    }
    // Lengths come last, once the third line is a curve, so that snapshots taken after this call
    // hold values for the finished figure.
    ComputeFigureLineLengths(nullptr);
  }
  // The figure's fifteen arrays, lengths, angles and count as they stand.
  struct FigureNow {
    TFigureArrays arrays;
    int top;
    // The snapshot is taken at construction: a named object keeps the figure of that moment, while
    // a temporary FigureNow() inside a check reads the current one.
    FigureNow() : top(FigureTop) { std::memcpy(&arrays, &Figure, sizeof arrays); }
    // Bytes are compared with no tolerance, and over the whole arrays, so a difference in an entry
    // beyond the count also makes two figures unequal.
    bool operator==(const FigureNow& o) const {
      return top == o.top && std::memcmp(&arrays, &o.arrays, sizeof arrays) == 0;
    }
  };
};

TEST_F(DrawingCopyWindowTest, ItemsStartDisabledAndTheCopyFollowsTheFigure) {
  start();
  EXPECT_EQ(item("ctrl_C")->text(), "Copier le tracé dans le presse papier Ctrl+C");
  EXPECT_EQ(item("ctrl_v")->text(), "Coller le tracé dans  le projet en cours Ctrl+V");
  EXPECT_FALSE(item("ctrl_C")->isEnabled());
  EXPECT_FALSE(item("ctrl_v")->isEnabled());
  // "Ctrl+V" is only part of the item's text; the action itself carries no shortcut.
  EXPECT_TRUE(item("ctrl_v")->shortcut().isEmpty());
  EXPECT_EQ(item("ctrl_v")->parent(), child<QMenu>("Actions1"));
  auto* timer = child<QTimer>("Timer4");
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->interval(), 1000);
  EXPECT_TRUE(timer->isActive());

  // The copy needs at least one whole line, that is two entries: 1 is not enough, 2 is. The
  // closing 0 shows that the item is also switched off again, since the step before left it on.
  for (const auto& [top, on] : {std::pair{1, false}, std::pair{2, true}, std::pair{0, false}}) {
    FigureTop = top;
    form->Timer1Timer();
    EXPECT_EQ(item("ctrl_C")->isEnabled(), on) << top;
  }
  // The copy enables the paste.
  FigureTop = 2;
  form->Timer1Timer();
  item("ctrl_C")->trigger();
  EXPECT_TRUE(item("ctrl_v")->isEnabled());
}

TEST_F(DrawingCopyWindowTest, CopyInOneProjectPastedIntoAnotherAndSaved) {
  start();
  // Project B: one line, saved.
  AppendFigureLine(50, 50, 60, 60);
  // B is saved with a single line, so a FigureTop of 2 after reopening it tells its own figure
  // from A's, which has 6.
  const QString pathB = saveNewProjectAs("b.kvr");
  ASSERT_FALSE(pathB.isEmpty());
  // Project A, with plan [1][2] selected, copied.
  child<QPushButton>("SpeedButton23")->click();
  selectPlan(1, 2);
  drawProjectA(1, 2);
  const FigureNow figureA;
  std::vector<std::string> namesA;
  // The names are copied into strings because the global table they come from is overwritten when
  // B is opened.
  for (const auto& name : PlanLineNames[1][2]) namesA.emplace_back(name);
  const int viewItem = form->measures().sComboBox15->currentIndex();
  ASSERT_EQ(viewItem, 1);
  form->Timer1Timer();
  ASSERT_TRUE(item("ctrl_C")->isEnabled());
  item("ctrl_C")->trigger();
  EXPECT_TRUE(FigureNow() == figureA);
  saveNewProjectAs("a.kvr");

  // Open B; its plan [3][0] selected, at zoom 4.
  openProjectBy(0, pathB);
  ASSERT_EQ(ProjectFileName, pathB);
  ASSERT_EQ(FigureTop, 2);
  ASSERT_EQ(ProjectModified, 0);
  // A plan other than the [1][2] that was copied from, so the names must follow the plan selected
  // at the time of the paste, not their old position.
  selectPlan(3, 0);
  form->sTrackBar1->setValue(4);
  const FigureNow figureB;

  // No: nothing changes, not even the modified flag or the zoom.
  script().clear();
  // The answer has to be queued before the trigger, because the question is asked and answered
  // inside that call.
  script().queueAnswer(plat::Answer::No);
  item("ctrl_v")->trigger();
  ASSERT_EQ(script().shown().size(), 1u);
  const plat::MessageRequest& asked = script().shown()[0];
  EXPECT_EQ(asked.text, kQuestionFr);
  EXPECT_EQ(asked.title, "Message de TALVEN ");
  EXPECT_EQ(asked.buttons, plat::Buttons::YesNo);
  EXPECT_EQ(asked.icon, plat::Icon::Question);
  EXPECT_TRUE(FigureNow() == figureB);
  EXPECT_EQ(ProjectModified, 0);
  EXPECT_EQ(form->zoom(), 4);
  EXPECT_STRNE(PlanLineNames[3][0][0], "Mesure A0");

  // Yes: A's figure at zoom 1, B modified.
  script().queueAnswer(plat::Answer::Yes);
  item("ctrl_v")->trigger();
  EXPECT_TRUE(FigureNow() == figureA);
  EXPECT_EQ(form->zoom(), 1);
  EXPECT_EQ(ProjectModified, 1);
  // Index 5 is the last name drawProjectA wrote, so the names arrived up to the end of the figure.
  EXPECT_STREQ(PlanLineNames[3][0][5], "Mesure A5");

  // B saved holds A's figure arrays, count and names.
  script().queueAnswer(plat::Answer::Yes);
  trigger("Sauver1");
  EXPECT_EQ(ProjectModified, 0);
  const QByteArray saved = testsupport::readAll(pathB);
  // The file is read as a raw image of TProjectRecord. The size check must stop the test on a
  // mismatch, since the memcpy below reads exactly that many bytes.
  ASSERT_EQ(saved.size(), int(sizeof(TProjectRecord)));
  auto record = std::make_unique<TProjectRecord>();
  std::memcpy(static_cast<void*>(record.get()), saved.constData(), sizeof(TProjectRecord));
  const struct {
    const float* saved;
    const float* figure;
    const char* name;
  } arrays[] = {
      {record->FigureX, figureA.arrays.FigureX, "X"},
      {record->FigureY, figureA.arrays.FigureY, "Y"},
      {record->FigureLineFlag, figureA.arrays.FigureLineFlag, "LineFlag"},
      {record->FigureAux1, figureA.arrays.FigureAux1, "Aux1"},
      {record->FigureAux2, figureA.arrays.FigureAux2, "Aux2"},
      {record->FigureAux3, figureA.arrays.FigureAux3, "Aux3"},
      {record->FigureAux4, figureA.arrays.FigureAux4, "Aux4"},
      {record->FigureCurveFlag, figureA.arrays.FigureCurveFlag, "CurveFlag"},
      {record->FigureCurveEndX, figureA.arrays.FigureCurveEndX, "CurveEndX"},
      {record->FigureCurveEndY, figureA.arrays.FigureCurveEndY, "CurveEndY"},
      {record->FigureCurveStartX, figureA.arrays.FigureCurveStartX, "CurveStartX"},
      {record->FigureCurveStartY, figureA.arrays.FigureCurveStartY, "CurveStartY"},
      {record->FigureSpareValue, figureA.arrays.FigureSpareValue, "SpareValue"},
      {record->FigureCurveControlX, figureA.arrays.FigureCurveControlX, "ControlX"},
      {record->FigureCurveControlY, figureA.arrays.FigureCurveControlY, "ControlY"},
      {record->FigureLineLength, figureA.arrays.FigureLineLength, "LineLength"},
      {record->FigureLineAngle, figureA.arrays.FigureLineAngle, "LineAngle"},
  };
  // 480 bytes are 120 floats of 4 bytes, the full capacity of an array, so the unused entries
  // after the sixth are compared too.
  for (const auto& a : arrays) EXPECT_EQ(std::memcmp(a.saved, a.figure, 480), 0) << a.name;
  EXPECT_EQ(record->FigureTop, 6);
  // Saved under [3][0], compared with what stood in [1][2]: all 120 names, including those
  // drawProjectA did not set.
  for (int i = 0; i < 120; ++i) ASSERT_EQ(record->PlanLineNames[3][0][i], namesA[i]) << i;
}

TEST_F(DrawingCopyWindowTest, WithoutAPlanSelectedTheNamesGoWithPlanZeroOfViewZero) {
  start();
  // After "Créer" both lists are empty: no plan, the drawing's names are
  // those of plan 0 of view 0.
  child<QPushButton>("SpeedButton23")->click();
  // -1 is the index a QComboBox reports when nothing is selected.
  ASSERT_EQ(form->measures().sComboBox14->currentIndex(), -1);
  drawProjectA(0, 0);
  const FigureNow figureA;
  std::vector<std::string> namesA;
  for (const auto& name : PlanLineNames[0][0]) namesA.emplace_back(name);
  form->Timer1Timer();
  item("ctrl_C")->trigger();
  // Figure and names are wiped between copy and paste, so whatever is found afterwards can only
  // have come from the copied drawing.
  ClearFigure();
  InitPlanLineNames();
  // Plan [0][1], taken just after the names were initialised, serves as the pattern of an
  // untouched plan for the byte comparison at the end.
  const QByteArray unnamed(reinterpret_cast<const char*>(PlanLineNames[0][1]), sizeof PlanLineNames[0][1]);
  script().queueAnswer(plat::Answer::Yes);
  item("ctrl_v")->trigger();
  EXPECT_TRUE(FigureNow() == figureA);
  for (int i = 0; i < PlanLines; ++i) ASSERT_EQ(PlanLineNames[0][0][i], namesA[i]) << i;
  // In view 0 the search starts at plan 1, because plan 0 is the one that received the names; the
  // other views are checked from plan 0.
  for (int v = 0; v < PlanViews; ++v)
    for (int p = v == 0 ? 1 : 0; p < PlansPerView; ++p)
      ASSERT_EQ(std::memcmp(unnamed.constData(), PlanLineNames[v][p], sizeof PlanLineNames[v][p]), 0) << v << " " << p;
}

TEST_F(DrawingCopyWindowTest, TheQuestionInEveryLanguage) {
  start();
  AppendFigureLine(10, 10, 500, 500);
  form->Timer1Timer();
  item("ctrl_C")->trigger();
  ASSERT_TRUE(item("ctrl_v")->isEnabled());
  // The flag is zeroed after the drawing and the copy, so the check at the end concerns only the
  // refused pastes.
  ProjectModified = 0;
  const struct {
    int language;
    QString text, title;
  } cases[] = {{0, kQuestionFr, "Message de TALVEN "},
               {1, kQuestionEn, " Message of TALVEN "},
               {2, kQuestionEn, " Message of TALVEN "},
               {4, kQuestionEn, " Message of TALVEN "}};
  for (const auto& c : cases) {
    LanguageIndex = c.language;
    // Without this the log would grow with each language and entry 0 would remain the French
    // question.
    script().clear();
    item("ctrl_v")->trigger();  // answered No
    ASSERT_EQ(script().shown().size(), 1u) << c.language;
    EXPECT_EQ(script().shown()[0].text, c.text) << c.language;
    EXPECT_EQ(script().shown()[0].title, c.title) << c.language;
  }
  LanguageIndex = 0;
  EXPECT_EQ(ProjectModified, 0);
}

TEST_F(DrawingCopyWindowTest, PasteBeforeAnyCopyBringsAnEmptyFigure) {
  start();
  AppendFigureLine(10, 10, 500, 500);
  // With no copy made, a picture on the clipboard is what lets Timer4 enable the paste; the
  // drawing buffer itself is still empty.
  plat::setClipboardPicture(QImage(4, 4, QImage::Format_RGB32));
  form->Timer4Timer();
  ASSERT_TRUE(item("ctrl_v")->isEnabled());
  script().queueAnswer(plat::Answer::Yes);
  item("ctrl_v")->trigger();
  EXPECT_EQ(FigureTop, 0);
  // These two entries held 10 and 500, the ends of the drawn line, so the paste replaces the
  // coordinates as well as the count.
  EXPECT_EQ(FigureX[0], 0.0f);
  EXPECT_EQ(FigureX[1], 0.0f);
  EXPECT_EQ(ProjectModified, 1);
}

TEST_F(DrawingCopyWindowTest, ACountOutsideTheFigureInTheBufferIsPastedAsAFullFigure) {
  start();
  drawProjectA(0, 0);
  form->Timer1Timer();
  item("ctrl_C")->trigger();
  // The count is changed in the buffer after the copy, leaving the copied arrays intact. 500 is
  // beyond the 120 entries a figure can hold, and the paste brings it down to 120.
  DrawingClipboard.State.FigureTop = 500;
  script().queueAnswer(plat::Answer::Yes);
  item("ctrl_v")->trigger();
  EXPECT_EQ(FigureTop, 120);
  EXPECT_EQ(FigureX[0], 100.0f);
  // Both timer handlers are run with the count at its upper limit; the copy stays enabled since
  // 120 is well above 2.
  form->Timer1Timer();
  form->c_pointTimer();
  EXPECT_TRUE(item("ctrl_C")->isEnabled());
}

TEST_F(DrawingCopyWindowTest, APictureOnTheClipboardEnablesThePasteWithinASecondAndAHalf) {
  start();
  form->Timer4Timer();
  EXPECT_FALSE(item("ctrl_v")->isEnabled());
  plat::setClipboardPicture(QImage(16, 16, QImage::Format_RGB32));
  // Here the running timer does the work instead of a direct call: with a 1000 ms interval, a tick
  // falls inside the 1500 ms wait.
  EXPECT_TRUE(waitFor(1500, [&] { return item("ctrl_v")->isEnabled(); }));
  // Nothing disables it again.
  plat::clearClipboard();
  form->Timer4Timer();
  EXPECT_TRUE(item("ctrl_v")->isEnabled());
}

TEST_F(DrawingCopyWindowTest, TimerKeepsTheStepButtonsOffForTheShortSkirt) {
  start();
  auto* type = child<QComboBox>("sComboBox13_selection_type");
  auto* projection = child<QComboBox>("sComboBox13_selection_buste");
  ASSERT_NE(type, nullptr);
  ASSERT_NE(projection, nullptr);
  ASSERT_GT(type->count(), 2);
  const char* steps[] = {"sSpeedButton109_desimplemente", "sSpeedButton108_implement"};
  // An ASSERT_ inside the lambda leaves only the lambda, so after a missing button the test itself
  // goes on.
  auto setOn = [&](const char* name) {
    auto* b = child<QWidget>(name);
    ASSERT_NE(b, nullptr) << name;
    b->setEnabled(true);
  };
  // Another garment and a projection chosen: the timer leaves them.
  type->setCurrentIndex(0);
  projection->setCurrentIndex(0);
  // The buttons are enabled by hand after the lists are set, so any change seen afterwards is due
  // to the tick.
  for (const char* name : steps) setOn(name);
  setOn("sSpeedButton85_correction_complete");
  form->Timer4Timer();
  for (const char* name : steps) EXPECT_TRUE(child<QWidget>(name)->isEnabled()) << name;
  EXPECT_TRUE(child<QWidget>("sSpeedButton85_correction_complete")->isEnabled());

  // The short skirt, and no projection.
  ASSERT_EQ(type->itemText(2), "Jupe courte");
  ASSERT_EQ(projection->itemText(2), "Sélectionner une projection");
  // Both choices are made before a single tick, so the checks do not tell which of them turns off
  // which button.
  type->setCurrentIndex(2);
  projection->setCurrentIndex(2);
  form->Timer4Timer();
  for (const char* name : steps) EXPECT_FALSE(child<QWidget>(name)->isEnabled()) << name;
  EXPECT_FALSE(child<QWidget>("sSpeedButton85_correction_complete")->isEnabled());
  // The timer enables none of them again.
  type->setCurrentIndex(0);
  // Only the garment goes back to index 0; the projection stays at 2, and just the two step
  // buttons are checked.
  form->Timer4Timer();
  for (const char* name : steps) EXPECT_FALSE(child<QWidget>(name)->isEnabled()) << name;
}

}  // namespace
