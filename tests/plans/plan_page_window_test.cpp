// The cutting-plan page on the real main window (offscreen, messages
// scripted): the plan zoom, its buttons, the wheel and the fit, the page
// preparation with its messages, the length label, the dimensions, and the
// archive with its recall as the user sees them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QWheelEvent>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "blocks/blocks_service.h"
#include "blocks/blocks_state.h"
#include "bust/bust_commands.h"
#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "canvas/trace_state.h"
#include "main/form1.h"
#include "measures/measures_panel.h"
#include "measures/measures_state.h"
#include "measures/size_grading_state.h"
#include "measures/size_panel.h"
#include "outlines/outlines_state.h"
#include "plans/cutting_plan_panel.h"
#include "plans/plan_page.h"
#include "plans/plans_state.h"
#include "platform/colors.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/records.h"
#include "platform/widgets.h"
#include "program/state_reset.h"
#include "projects/new_project_panel.h"
#include "projects/collections_panel.h"
#include "projects/project_record.h"
#include "projects/project_save.h"
#include "projects/projects_state.h"
#include "testsupport/quiet_blocks.h"
#include "testsupport/shown_plan.h"
#include "testsupport/testsupport.h"
#include "texts/texts_state.h"

namespace talven {
namespace {

// Both the size the archive must have on disk and the length of the noise file, so a change to the
// archive record has to be followed here. The byte offsets read in the archive test depend on the
// same layout.
constexpr qint64 kRecordSize = 16394680;

// Brings a program colour to the form infoColour() returns, so the two can be compared directly.
QRgb Rgb(plat::TColor c) { return plat::toQColor(c).rgb(); }

// A row of the table tests: a command of the page as the user runs it.
struct CommandCase {
  // Goes into SCOPED_TRACE, so a failure inside a table loop names the row it came from.
  const char* what;
  // Captures the fixture's this, so it may only run inside the test that built the table.
  std::function<void()> run;
};

// A file that cannot be opened reads as empty, so a lost file fails a comparison with non-empty
// content instead of stopping the test. An absent file and an empty one look the same here.
QByteArray ReadFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The tests set the program's globals directly, then click real buttons and read back labels,
// globals and files. The scripted messages stand in for the user: queued answers are used in the
// order the questions come.
class PlanPageWindowTest : public testsupport::MainWindowTest {
 protected:
  void SetUp() override {
    openWindow(true);
  }
  void TearDown() override {
    // The hook is set through a free function and outlives the fixture, so it is cleared here for
    // the next test even when a test ended early with it still set.
    plat::setWriteFaultHook({});
    closeWindow();
  }
  MeasuresPanel& m() { return form->measures(); }
  CuttingPlanPanel& page() { return form->cuttingPlan(); }
  QString info() { return form->message_info->text(); }
  QRgb infoColour() { return form->message_info->palette().color(QPalette::WindowText).rgb(); }
  // An unknown name gives an empty string, so a renamed label shows up as a failed comparison with
  // the expected text, not as a crash.
  QString caption(const char* name) {
    auto* l = form->controls().get<QLabel>(name);
    return l ? l->text() : QString();
  }
  QScrollArea* scroll() { return form->controls().get<QScrollArea>("ScrollBox7"); }
  // The scroll tests need real layout: a set window size gives the plan's scroll area a known
  // room, and processing the events lets the scroll bars get their ranges before a test reads
  // them.
  void showWindow() {
    form->resize(1400, 800);
    form->show();
    form->sPanel14->setFixedWidth(310);
    QCoreApplication::processEvents();
  }
  // A figure of one line and a measurement table in use.
  void readyForPreparation() {
    ClearFigure();
    AppendFigureLine(1000, 1000, 2000, 1000);
    std::strcpy(MeasurementFileName, "/mesures/robe.mes");
  }
  // The shown plan: view 1, plan 0, with these points.
  void showPlan(std::initializer_list<std::pair<float, float>> points) {
    testsupport::PutStraightPlan(1, 0, points);
    testsupport::ListFaceView(*form);
    testsupport::ChooseOnlyPlan(*form, 1, QStringLiteral("Isolation 1"), 0);
  }
  // As a member it is built before SetUp and destroyed after TearDown, so the folder exists for as
  // long as the window is open.
  testsupport::TempHome home;
};

TEST_F(PlanPageWindowTest, ZoomButtonsStayWithinOneToTenAndSizeThePlanImage) {
  // Each end is tried from the limit itself: one more step up from 10 and one more step down from
  // 1 must leave the value where it is.
  form->sTrackBar2->setValue(10);
  form->sButton3->click();
  EXPECT_EQ(caption("Label19"), QStringLiteral("10"));
  form->sTrackBar2->setValue(1);
  form->sButton4->click();
  EXPECT_EQ(caption("Label19"), QStringLiteral("1"));
  EXPECT_EQ(form->sTrackBar1->value(), 1);  // the drawing follows

  // The canvas is divided by ten in whole numbers before the zoom multiplies it: 6616 / 10 = 661,
  // times 5 = 3305, and 14028 / 10 = 1402, times 5 = 7010. Multiplying first would give 3308 and
  // 7014. Zoom 6 gives 661 * 6 = 3966.
  CanvasWidth = 6616;
  CanvasHeight = 14028;
  form->sTrackBar2->setValue(5);
  EXPECT_EQ(caption("Label19"), QStringLiteral("5"));
  EXPECT_EQ(form->Image3->canvas().width(), 3305);
  EXPECT_EQ(form->Image3->canvas().height(), 7010);
  EXPECT_EQ(form->Image3->size(), QSize(3305, 7010));
  EXPECT_EQ(form->sTrackBar1->value(), 5);
  form->sButton3->click();
  EXPECT_EQ(form->sTrackBar2->value(), 6);
  EXPECT_EQ(form->Image3->canvas().width(), 3966);
}

TEST_F(PlanPageWindowTest, WheelScrollsThePlanAndTheFitGoesToTheGarment) {
  showWindow();
  form->sTrackBar2->setValue(3);
  // The scroll bar takes its new range from the resized image only once the pending events have
  // run.
  QCoreApplication::processEvents();
  QScrollBar* bar = scroll()->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 400);
  bar->setValue(300);
  const QPointF at(10, 10);
  // One wheel notch towards the user is an angle of -120, and it must move the plan down by 120
  // pixels: 300 + 120 = 420. The pixel delta is left empty, as with an ordinary mouse wheel.
  QWheelEvent e(at, scroll()->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(scroll()->viewport(), &e);
  EXPECT_EQ(bar->value(), 420);

  // A long-trousers trace on the bust: zoom 1, then 400 pixels down.
  auto* garment = form->controls().get<QComboBox>("sComboBox13_selection_type");
  ASSERT_NE(garment, nullptr);
  garment->setCurrentIndex(gtLongPants);
  BustFrontView = 1;
  form->sPageControl2->setCurrentWidget(&page());
  form->sSpeedButton49->click();
  QCoreApplication::processEvents();
  EXPECT_EQ(form->sTrackBar2->value(), 1);
  EXPECT_EQ(caption("Label19"), QStringLiteral("1"));
  EXPECT_EQ(bar->value(), 400);
  // A free trace goes to the top.
  BustFrontView = 0;
  form->sSpeedButton49->click();
  EXPECT_EQ(bar->value(), 0);
}

TEST_F(PlanPageWindowTest, PreparationStopsOnAnEmptyFigureOrWithoutMeasurementTable) {
  // Neither a figure nor a measurement table is there at this point, yet a single message is
  // expected: the figure is checked before the table.
  ClearFigure();
  page().sSpeedButton47->click();
  ASSERT_EQ(messages->shown().size(), 1u);
  EXPECT_EQ(messages->shown()[0].text, QStringLiteral("Aucun tracé utilisable pour\ncréer une pièce de talven !\n"));
  EXPECT_EQ(messages->shown()[0].title, QStringLiteral("Message de Vardelis"));
  EXPECT_EQ(form->sPageControl2->currentWidget(), form->sTabSheet4);

  messages->clear();
  AppendFigureLine(1000, 1000, 2000, 1000);
  // A completed preparation sets this mode back to 0, so finding it still 1 after the click shows
  // that the command stopped before touching the page state.
  IsolationMode = 1;
  page().SpeedButton21_raff->click();
  ASSERT_EQ(messages->shown().size(), 1u);
  EXPECT_EQ(messages->shown()[0].text,
            QStringLiteral("Aucune fichier de mesure actif ! \nVeuillez sélectionner un des fichiers créé\nou en "
                           "créer un si inexistant.\n"));
  EXPECT_EQ(IsolationMode, 1);  // nothing else changed

  // In German the boxes speak English.
  messages->clear();
  LanguageIndex = 3;
  page().sSpeedButton47->click();
  ASSERT_EQ(messages->shown().size(), 1u);
  EXPECT_EQ(messages->shown()[0].title, QStringLiteral("Message from Vardelis"));
}

// The preparation of a bust view not yet validated builds the missing base
// blocks through the plan page's sweep, which shows a sleeve view again only
// with "Avec bras", and passes it the arm option.
TEST_F(PlanPageWindowTest, PreparationValidatesTheBaseTraceThroughThePlanPagesSweep) {
  // Notes which of the two sweeps was called and with what arm option. A call to the tools' sweep
  // would add "tools" and fail the comparison, so the test checks the route as well as the option.
  class Recorder final : public testsupport::QuietBlocksService {
   public:
    void BuildMissingBaseViews(bool) override { calls.push_back("tools"); }
    void BuildMissingBaseViewsForPlans(bool withArm) override {
      calls.push_back(withArm ? "plans with arm" : "plans without arm");
    }
    std::vector<std::string> calls;
  };
  auto* arms = form->controls().get<QRadioButton>("sRadioButton25");
  ASSERT_NE(arms, nullptr);
  for (bool withArm : {false, true}) {
    // Set again in each round, because the preparation just run may have changed the state the
    // next round starts from.
    readyForPreparation();
    BustProfileView = 1;
    BaseTraceValidated = 0;
    if (withArm) arms->setChecked(true);
    else plat::uncheckRadio(arms);
    // Any question asked on the way is answered No, so that only the sweep is left to observe.
    messages->setDefaultAnswer(plat::Answer::No);
    // Made anew in each round and before the click, so its list holds the calls of this round
    // alone.
    Recorder recorder;
    page().sSpeedButton47->click();
    EXPECT_EQ(recorder.calls,
              std::vector<std::string>{withArm ? "plans with arm" : "plans without arm"});
  }
}

TEST_F(PlanPageWindowTest, PreparationListsViewsCountsSizesAndWarnsOfMissingDifferences) {
  readyForPreparation();
  // A view is listed when its figure has lines. With front and profile filled, the list has three
  // rows: the free entry, the front and the profile.
  ViewFigures[pvFront].Current.Count = 30;
  ViewFigures[pvProfile].Current.Count = 30;
  // Two size names stored under view 3, plan 1 must be counted as 2 in Label323, while the labels
  // of the other two counts stay at 0.
  plat::putField(SizeSlotNames[3][1][0], QStringLiteral("Taille 44"));
  plat::putField(SizeSlotNames[3][1][1], QStringLiteral("Taille 46"));
  plat::putField(MeasurementTable.MeasureName[0], QStringLiteral("Tour de taille"));
  for (int k = 0; k < MeasureSizes; ++k) plat::putField(MeasurementTable.SizeValue[k][0], QStringLiteral("2"));
  // One size differs from the 2 given to the rest, which is enough to bring up the red warning.
  // The values are text with a decimal comma.
  plat::putField(MeasurementTable.SizeValue[6][0], QStringLiteral("0,5"));
  CurrentSize = 40;
  auto* rows = form->controls().get<QTreeWidget>("Mesure_enregistrer");
  ASSERT_NE(rows, nullptr);
  rows->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("1")}));
  // The zoom and the three modes below start at values other than those of a fresh page. That way
  // the checks can tell the zoom that must be given back from the modes that must be reset.
  form->sTrackBar2->setValue(7);
  IsolationMode = 1;
  MarginActive = 1;
  ToolMode = ToolContourStep;

  page().sSpeedButton47->click();
  // A garment type is chosen and the trace is not developed: asked (No).
  ASSERT_EQ(messages->shown().size(), 1u);
  EXPECT_EQ(messages->shown()[0].text,
            QStringLiteral("Le tracé en cours est en mode normal.\nCertains tracés risquent de ne pas être "
                           "reconnus!\nVoulez-vous créer le mode développé?\n"));
  EXPECT_EQ(messages->shown()[0].title, QStringLiteral("Message de Talven"));
  EXPECT_EQ(info(), QStringLiteral("Certains écarts de taille sont manquants dans le fichier de mesure actif, à "
                                   "défaut les tailles concernées seront erronées à leur création!"));
  EXPECT_EQ(infoColour(), Rgb(plat::clRed));
  QComboBox* views = m().sComboBox15;
  ASSERT_EQ(views->count(), 3);
  EXPECT_EQ(views->itemText(2), QStringLiteral("Profile"));
  // The row and the view number differ: the profile sits in row 2 but carries 3, because view 2
  // has no figure and is skipped. Code that needs the view must read the item data, not the index.
  EXPECT_EQ(views->itemData(2).toInt(), 3);
  EXPECT_EQ(views->currentIndex(), 1);
  EXPECT_TRUE(views->isEnabled());
  EXPECT_EQ(caption("Label319"), QStringLiteral("0"));
  EXPECT_EQ(caption("Label321"), QStringLiteral("0"));
  EXPECT_EQ(caption("Label323"), QStringLiteral("2"));
  EXPECT_EQ(caption("Label227"), QStringLiteral("sur 9 vue de (Face)"));
  EXPECT_EQ(form->sTrackBar2->value(), 7);  // the user's zoom back
  EXPECT_EQ(IsolationMode, 0);
  EXPECT_EQ(MarginActive, 0);
  EXPECT_EQ(ToolMode, ToolNone);
  EXPECT_TRUE(page().sButton5_new->isEnabled());
  EXPECT_FALSE(m().sSpeedButton66->isEnabled());

  // No view figure: "Aucune" alone, the free-trace captions.
  ViewFigures[pvFront].Current.Count = 0;
  ViewFigures[pvProfile].Current.Count = 0;
  LanguageIndex = 2;  // Italian: the list is filled too
  page().sSpeedButton47->click();
  ASSERT_EQ(views->count(), 1);
  EXPECT_EQ(views->itemText(0), QStringLiteral("Any"));
  EXPECT_EQ(views->currentIndex(), 0);
  EXPECT_EQ(caption("Label227"), QStringLiteral("of 9 (Free trace)"));
  EXPECT_FALSE(page().Label229->isVisibleTo(form.get()));
}

// Does nothing but count the developments asked for. Since it changes neither the return button
// nor the moulded mode, the trace still counts as not developed after a Yes.
struct CountingDevelopment : BustProjectCommands {
  void BuildFrontBaseBlock() override {}
  void BuildSleeveBaseBlock() override {}
  void BuildBackBaseBlock() override {}
  void LoadFigureFromBustBase() override {}
  void GenerateBaseFigurePoints() override {}
  void StoreCuttingPlan() override {}
  void ConfirmReturnToUnmouldedFigure() override {}
  void DevelopMoulding() override { ++developments; }
  int developments = 0;
};

TEST_F(PlanPageWindowTest, YesToTheDevelopmentQuestionsDevelopsInEnglishToo) {
  CountingDevelopment commands;
  setBustProjectCommands(&commands);
  readyForPreparation();
  ViewFigures[pvFront].Current.Count = 30;
  // With the base trace already validated, the preparation has no base blocks to build and goes on
  // to the development questions.
  BaseTraceValidated = 1;
  BustFrontView = 1;
  auto* garment = form->controls().get<QComboBox>("sComboBox13_selection_type");
  ASSERT_NE(garment, nullptr);
  form->Anglais1Click();
  garment->setCurrentIndex(gtLongPants);
  // Drops whatever the language and garment changes may have shown, so the counts below concern
  // the preparation alone.
  messages->clear();
  // Long trousers bring a second question after the general one, so two answers are queued, and
  // each Yes must start one development.
  messages->queueAnswer(plat::Answer::Yes);
  messages->queueAnswer(plat::Answer::Yes);
  page().sSpeedButton47->click();
  // The commands object is a local of this test, and a failed ASSERT below would return at once.
  // Taking the pointer back first keeps the window from holding a dead object.
  setBustProjectCommands(nullptr);
  ASSERT_EQ(messages->shown().size(), 2u);
  EXPECT_TRUE(messages->shown()[0].text.startsWith(QStringLiteral("The current track is in normal mode.")));
  EXPECT_TRUE(messages->shown()[1].text.startsWith(QStringLiteral("For the Pants, the Shirt, the Fitted Dress")));
  EXPECT_EQ(messages->shown()[1].title, QStringLiteral(" Message of Talven"));
  EXPECT_EQ(commands.developments, 2);
  // A bust view not developed gets the warning.
  EXPECT_TRUE(info().startsWith(QStringLiteral("Warning: The current view is not in expanded mode")));
}

// The warning of a view not developed reads the return button after the
// development question: a trace developed by Yes gets no warning.
TEST_F(PlanPageWindowTest, TheNotDevelopedWarningFollowsTheDevelopmentJustMade) {
  // Unlike its base, it leaves the marks of a finished development: the return button enabled and
  // the moulded mode on. The warning check can then see the result of the Yes.
  struct Developing : CountingDevelopment {
    explicit Developing(TForm1& f) : form(f) {}
    void DevelopMoulding() override {
      // Keeps the base's count, which the table below compares with the expected number of
      // developments.
      CountingDevelopment::DevelopMoulding();
      form.controls().setEnabled("sSpeedButton93_retour_tracer", true);
      MouldedMode = 1;
    }
    TForm1& form;
  };
  auto* garment = form->controls().get<QComboBox>("sComboBox13_selection_type");
  ASSERT_NE(garment, nullptr);
  // One answer to the question with what must follow from it: Yes gives one development and no
  // warning, No gives none and the warning.
  struct Case {
    plat::Answer answer;
    int developments;
    bool warned;
  };
  for (const Case c : {Case{plat::Answer::Yes, 1, false}, Case{plat::Answer::No, 0, true}}) {
    Developing commands(*form);
    setBustProjectCommands(&commands);
    readyForPreparation();
    ViewFigures[pvFront].Current.Count = 30;
    BaseTraceValidated = 1;
    BustFrontView = 1;
    // The Yes round leaves the moulded mode on and the button enabled. Without this reset the No
    // round would start from a developed trace. The information text is cleared below for the same
    // reason.
    MouldedMode = 0;
    form->controls().setEnabled("sSpeedButton93_retour_tracer", false);
    // This garment gets only the general question, so one queued answer is enough and one message
    // is expected.
    garment->setCurrentIndex(gtFittedBlouse);
    form->message_info->clear();
    messages->clear();
    messages->queueAnswer(c.answer);
    page().sSpeedButton47->click();
    setBustProjectCommands(nullptr);
    ASSERT_EQ(messages->shown().size(), 1u);
    EXPECT_TRUE(messages->shown()[0].text.startsWith(QStringLiteral("Le tracé en cours est en mode normal.")));
    EXPECT_EQ(commands.developments, c.developments);
    // Compares two booleans, so the same line checks that the warning is there in one case and
    // absent in the other. The text is printed on failure.
    EXPECT_EQ(info().startsWith(QStringLiteral("Attention : Le vue en cours n'est pas en mode développé")), c.warned)
        << info().toStdString();
  }
}

TEST_F(PlanPageWindowTest, LengthLabelOfTheSelectedLine) {
  form->sTrackBar2->setValue(10);
  showPlan({{1000, 1000}, {1000, 1780}});
  // Written over the stored length after the plan is shown, so the label has to come from this
  // table and not from the points. The text has at most two decimals and no trailing zeros:
  // 12.3456 gives 12,35 and 40.0 gives 40.
  CutPlanLineLength[1][0][1] = 12.3456f;
  DrawCursor = 1;
  form->DrawCuttingPlanLineLength();
  EXPECT_EQ(caption("sLabel16"), QStringLiteral("12,35"));
  // The expected value is widened from float too: the double 12.3456 is a different number and
  // would fail this comparison.
  EXPECT_DOUBLE_EQ(CurrentLineLength, double(12.3456f));
  // The label stands right of the line from x 1,020, its top at y 1,390.
  bool written = false;
  // The line runs from y 1000 to 1780, so its middle is 1390. The shape of the digits depends on
  // the font, so any pixel that is not white in this box counts as text. The line itself, at x
  // 1000, lies outside the box.
  for (int y = 1390; y < 1410 && !written; ++y)
    for (int x = 1020; x < 1100 && !written; ++x) written = form->Image3->canvas().pixel(x, y) != plat::clWhite;
  EXPECT_TRUE(written);
  CutPlanLineLength[1][0][1] = 40.0f;
  form->DrawCuttingPlanLineLength();
  EXPECT_EQ(caption("sLabel16"), QStringLiteral("40"));
  // No line 0 or past 119: nothing changes.
  for (int cursor : {0, 120, -3}) {
    DrawCursor = cursor;
    form->DrawCuttingPlanLineLength();
    EXPECT_EQ(caption("sLabel16"), QStringLiteral("40"));
  }
}

TEST_F(PlanPageWindowTest, DimensionsOverlayOnAndOff) {
  PixelsPerCm = 78;
  form->sTrackBar2->setValue(10);
  ClearFigure();
  AppendFigureLine(5000, 5000, 5100, 5000);  // far from the plan: a non-empty figure
  // With the fractions dropped, the ends are 100 and 880: 780 pixels at 78 per centimetre make
  // exactly 10, and the middle is 490. Keeping the fractions would give 779.5 / 78, about 9.99.
  showPlan({{100.7f, 50}, {880.2f, 50}});
  // Starts from a white canvas, so a silver pixel found afterwards comes from the dimension
  // drawing. The points checked lie at y 20, 30 pixels above the plan's line at y 50.
  form->Image3->canvas().clear(plat::clWhite);
  page().sSpeedButton27_dimension->click();
  EXPECT_EQ(CutPlanDimensionsShown, 1);
  EXPECT_EQ(caption("sLabel16"), QStringLiteral("Long = 10"));
  EXPECT_EQ(form->Image3->canvas().pixel(490, 20), plat::clSilver);
  EXPECT_EQ(form->Image3->canvas().pixel(300, 20), plat::clSilver);
  EXPECT_EQ(DrawCursor, 2);

  // The zoom change draws it again at the new zoom.
  form->sTrackBar2->setValue(5);
  EXPECT_EQ(CutPlanDimensionsShown, 1);
  form->sTrackBar2->setValue(10);
  EXPECT_EQ(form->Image3->canvas().pixel(490, 20), plat::clSilver);

  page().sSpeedButton27_dimension->click();
  EXPECT_EQ(CutPlanDimensionsShown, 0);
  EXPECT_NE(form->Image3->canvas().pixel(490, 20), plat::clSilver);
  EXPECT_EQ(LengthsShown, 0);
  EXPECT_EQ(DimensionsShown, 0);

  // An empty figure: the flag goes on, nothing is drawn.
  ClearFigure();
  page().sSpeedButton27_dimension->click();
  EXPECT_EQ(CutPlanDimensionsShown, 1);
  EXPECT_NE(form->Image3->canvas().pixel(490, 20), plat::clSilver);
}

TEST_F(PlanPageWindowTest, ArchiveBesideTheProjectLeavesNameAndOldCopyAlone) {
  const QString project = home.file("robe-3_3_-40-120-120-F.kvr");
  const QString old = home.file("robe-3_3_-40-120-120-F.old");
  const QString archive = home.file("robe-3_3_-40-120-120-F.dec");
  // The project and its old copy get different filler bytes, so an overwrite, or one file copied
  // over the other, would show.
  testsupport::writeAll(project, QByteArray(16, 'p'));
  testsupport::writeAll(old, QByteArray(16, 'o'));
  ProjectFileName = project;
  // Starts as another project's name, so the check below proves that the archive command sets it.
  ProjectNameWork = home.file("autre.kvr");
  ProjectModified = 0;
  form->newProject().sComboBox2->setCurrentIndex(3);  // "40"
  showPlan({{100, 100}, {500, 100}, {500, 500}});
  plat::putField(MeasurementTable.MeasureName[5], QStringLiteral("Longueur dos"));

  // Qt ignores click() on a disabled button, so the tests enable a button first where the page
  // state might have left it off.
  m().SpeedButton12->setEnabled(true);
  m().SpeedButton12->click();
  const QByteArray bytes = ReadFile(archive);
  ASSERT_EQ(bytes.size(), kRecordSize);
  std::int32_t size = 0;
  // The size travels as a 4-byte integer at this offset of the record. Copying the bytes avoids
  // reading an integer through a char pointer.
  std::memcpy(&size, bytes.constData() + 92256, 4);
  EXPECT_EQ(size, 40);
  // Measure names lie in slots of 40 bytes, so number 5 starts 200 bytes into the table. The
  // QByteArray made from the pointer ends at the first zero byte, which leaves out the rest of the
  // slot.
  EXPECT_EQ(QByteArray(bytes.constData() + 1489080 + 40 * 5), QByteArray("Longueur dos"));
  EXPECT_EQ(ProjectFileName, project);
  EXPECT_EQ(ProjectNameWork, project);  // the recall's fall-back name
  EXPECT_EQ(ReadFile(old), QByteArray(16, 'o'));
  EXPECT_EQ(ReadFile(project), QByteArray(16, 'p'));
  EXPECT_TRUE(messages->shown().empty());

  // A failed write is reported and the previous archive stays as it was.
  showPlan({{100, 100}, {900, 900}});
  // Lets the write run up to 4 MiB and then fail, well inside the record of about 16 MB. An
  // archive overwritten in place would already be damaged by then.
  plat::setWriteFaultHook([](const QString&, std::size_t written) { return written < (std::size_t(4) << 20); });
  m().SpeedButton15->setEnabled(true);
  m().SpeedButton15->click();
  plat::setWriteFaultHook({});
  ASSERT_EQ(messages->shown().size(), 1u);
  EXPECT_TRUE(messages->shown()[0].text.startsWith(QStringLiteral("L'archive des plans de coupe n'a pas été")));
  // Compared inside EXPECT_TRUE so that a failure does not print two arrays of 16 MB.
  EXPECT_TRUE(ReadFile(archive) == bytes);

  // A project name without its extension writes nothing.
  ProjectFileName = home.file("robe");
  m().SpeedButton12->click();
  EXPECT_FALSE(QFileInfo::exists(home.file("robe.dec")));
  EXPECT_FALSE(QFileInfo::exists(home.path() + QStringLiteral("/.dec")));
}

TEST_F(PlanPageWindowTest, RecallOfAFreeTraceRebuildsThePage) {
  const QString project = home.file("libre.kvr");
  ProjectFileName = project;
  // Two free-trace plans, archived.
  for (int p = 0; p < 2; ++p) {
    PlanLineCount[0][p] = 3;
    CutPlanX[0][p][1] = 500;
    CutPlanX[0][p][2] = 600;
  }
  ASSERT_TRUE(WriteCutPlanArchive(CutPlanArchivePath(project), 3, nullptr));
  // Clears the counts after archiving, so the 3 found later can only have come from the file.
  ZeroState(PlanLineCount);
  // Plans left in this box would make the recall ask before replacing them. Emptied, the recall
  // goes straight to the archive.
  m().sComboBox14->clear();
  QComboBox* views = m().sComboBox15;
  views->clear();
  views->addItem(QStringLiteral("Aucune"), 0);
  views->setCurrentIndex(0);

  m().SpeedButton14->setEnabled(true);
  m().SpeedButton14->click();
  EXPECT_TRUE(messages->shown().empty());  // an empty plan box asks nothing
  EXPECT_EQ(CutPlanRecalled, 1);
  EXPECT_EQ(PlanLineCount[0][1], 3);
  EXPECT_EQ(info(), QStringLiteral("il y a 2 plan (s) de coupe déjà créés sur ce projet."));
  EXPECT_EQ(caption("Label227"), QStringLiteral("sur 9 (Tracé libre)"));
  for (const char* name : {"Label229", "Label230", "Label231", "Label232"})
    EXPECT_FALSE(form->controls().get<QLabel>(name)->isVisibleTo(form.get())) << name;
  EXPECT_EQ(m().sComboBox14->count(), 2);
  EXPECT_EQ(ProjectFileName, project);
  EXPECT_EQ(CutPlanRecallActive, 0);
}

TEST_F(PlanPageWindowTest, RecallWithoutArchiveCreatesNothingAndAsksOverPlans) {
  const QString project = home.file("robe.kvr");
  ProjectFileName = project;
  showPlan({{100, 100}, {500, 100}});
  // Plans in the box: the question first; No ends the command.
  m().SpeedButton14->setEnabled(true);
  m().SpeedButton14->click();
  ASSERT_EQ(messages->shown().size(), 1u);
  EXPECT_TRUE(messages->shown()[0].text.startsWith(QStringLiteral("Un ou plusieurs plans de coupe sont en cours")));
  // The flag is set even though the user said No. It records that the recall was dealt with, so
  // later preparations do not start it again.
  EXPECT_EQ(CutPlanRecalled, 1);
  // Yes, but no archive: said so, nothing created, no plan changed.
  messages->clear();
  // This answers the question about the plans in progress. The second message expected below is
  // the notice that no archive was found.
  messages->queueAnswer(plat::Answer::Yes);
  m().SpeedButton14->click();
  ASSERT_EQ(messages->shown().size(), 2u);
  EXPECT_EQ(messages->shown()[1].text, QStringLiteral("Aucun plan de coupe archivé n'a été trouvé pour ce projet."));
  EXPECT_FALSE(QFileInfo::exists(home.file("robe.dec")));
  // The plan shown before the command must come through a recall that finds nothing: two points,
  // the second still at x 500.
  EXPECT_EQ(PlanLineCount[1][0], 2);
  EXPECT_FLOAT_EQ(CutPlanX[1][0][1], 500.0f);
}

TEST_F(PlanPageWindowTest, RecallOfRandomBytesRebuildsThePageWithoutACrash) {
  const QString project = home.file("bruit.kvr");
  ProjectFileName = project;
  // The file has exactly the record's length, so its size gives no reason to turn it away and the
  // content itself is what gets tested. The array starts uninitialised because the loop fills each
  // byte.
  QByteArray noise(kRecordSize, Qt::Uninitialized);
  // A constant seed gives the same bytes on each run, so a failure can be repeated.
  QRandomGenerator gen(3636);
  for (qsizetype i = 0; i < noise.size(); ++i) noise[i] = char(gen.generate() & 0xff);
  testsupport::writeAll(home.file("bruit.dec"), noise);
  m().sComboBox14->clear();
  form->sTrackBar2->setValue(1);
  m().SpeedButton14->click();
  // Counts read from noise can be anything, so the test asks only that those the page goes on to
  // use lie within the bounds of their tables.
  EXPECT_GE(CutPlanPointCount, 0);
  EXPECT_LE(CutPlanPointCount, PlanLines);
  EXPECT_LE(m().sComboBox14->count(), 2 * PlansPerView);
  EXPECT_EQ(CutPlanRecallActive, 0);
}

TEST_F(PlanPageWindowTest, PreparationRecallsTheArchiveOnce) {
  readyForPreparation();
  const QString project = home.file("robe.kvr");
  ProjectFileName = project;
  PlanLineCount[0][0] = 3;
  ASSERT_TRUE(WriteCutPlanArchive(CutPlanArchivePath(project), 3, nullptr));
  ZeroState(PlanLineCount);
  m().sComboBox14->clear();
  page().sSpeedButton47->click();
  EXPECT_EQ(CutPlanRecalled, 1);
  EXPECT_EQ(PlanLineCount[0][0], 3);
  EXPECT_TRUE(m().SpeedButton14->isEnabled());
  EXPECT_TRUE(m().SpeedButton12->isEnabled());
  // Later preparations leave the plans as they are.
  PlanLineCount[0][0] = 5;
  page().sSpeedButton47->click();
  EXPECT_EQ(PlanLineCount[0][0], 5);
}

TEST_F(PlanPageWindowTest, LastIsolationSnapsAndDrawsOnce) {
  form->sTrackBar2->setValue(4);
  ClearFigure();
  for (int k = 0; k < 3; ++k) AppendFigureLine(100 * k, 0, 100 * k + 50, 0);
  // The second point lies 20 across and 10 down from the first and must be pulled onto it, at
  // 1000, 1000. The third keeps its y of 1040.
  showPlan({{1000, 1000}, {1020, 1010}, {1020, 1040}});
  m().sSpeedButton10->setEnabled(true);
  m().sSpeedButton10->click();
  EXPECT_EQ(IsolationMode, 1);
  EXPECT_FLOAT_EQ(CutPlanX[1][0][1], 1000.0f);
  EXPECT_FLOAT_EQ(CutPlanY[1][0][1], 1000.0f);
  EXPECT_FLOAT_EQ(CutPlanY[1][0][2], 1040.0f);
}

// The plan zoom and both scroll positions are the user's again after "NEW",
// also when the page preparation it runs recalled the archived plans.
TEST_F(PlanPageWindowTest, NewGivesBackTheZoomAndThePlaceOnThePlan) {
  showWindow();
  readyForPreparation();
  form->sCheckBox9->setChecked(false);  // no development question
  page().sCheckBox18->setChecked(false);
  const QString project = home.file("robe.kvr");
  ProjectFileName = project;
  testsupport::PutStraightPlan(1, 0, {{1000, 1000}, {2000, 1000}});
  ASSERT_TRUE(WriteCutPlanArchive(CutPlanArchivePath(project), 3, nullptr));
  testsupport::ListFaceView(*form);
  m().sComboBox14->clear();
  // Puts the recall back to "not done yet", so that the preparation run by the new-plan button
  // reads the archive again.
  CutPlanRecalled = 0;
  // At the largest zoom the plan exceeds the view in both directions. The asserts below make sure
  // that 300 and 500 can be reached, since a scroll bar cuts a larger value down to its maximum.
  form->sTrackBar2->setValue(10);
  QCoreApplication::processEvents();
  QScrollBar* across = scroll()->horizontalScrollBar();
  QScrollBar* down = scroll()->verticalScrollBar();
  ASSERT_GT(across->maximum(), 300);
  ASSERT_GT(down->maximum(), 500);
  across->setValue(300);
  down->setValue(500);
  messages->queueAnswer(plat::Answer::Yes);  // the archived plans over the new one
  page().sButton5_new->setEnabled(true);
  page().sButton5_new->click();
  EXPECT_EQ(CutPlanRecalled, 1);
  EXPECT_EQ(form->sTrackBar2->value(), 10);
  EXPECT_EQ(across->value(), 300);
  EXPECT_EQ(down->value(), 500);
}

// The archive, its recall and the page preparation make the project's
// folder current: the year folder, and below it the collection chosen.
TEST_F(PlanPageWindowTest, ThePlanCommandsEnterTheProjectsFolder) {
  readyForPreparation();
  ProjectFileName = home.file("robe.kvr");
  // The folder has to exist before a command can make it current.
  ASSERT_TRUE(QDir().mkpath(YearFolderPath() + QStringLiteral("/Robes_2024")));
  QComboBox* collections = form->collections().ComboBox10;
  if (collections->findText(QStringLiteral("Robes_2024")) < 0) collections->addItem(QStringLiteral("Robes_2024"));
  const std::vector<CommandCase> cases = {
      {"the archive",
       [this] {
         ProjectModified = 0;
         m().SpeedButton12->setEnabled(true);
         m().SpeedButton12->click();
       }},
      {"the recall",
       [this] {
         m().sComboBox14->clear();
         m().SpeedButton14->setEnabled(true);
         m().SpeedButton14->click();
       }},
      {"the page preparation", [this] { page().sSpeedButton47->click(); }},
  };
  for (const CommandCase& c : cases) {
    // Item 0 stands for no collection, so the year folder itself is expected. The other item adds
    // its own folder below it.
    for (int item : {0, int(collections->findText(QStringLiteral("Robes_2024")))}) {
      SCOPED_TRACE(std::string(c.what) + " with collection item " + std::to_string(item));
      collections->setCurrentIndex(item);
      // The current folder belongs to the whole process and would still be right from the previous
      // round. Going back to the home folder first makes a command that does not change it fail.
      QDir::setCurrent(home.path());
      c.run();
      const QString expected = YearFolderPath() + (item > 0 ? QStringLiteral("/Robes_2024") : QString());
      EXPECT_EQ(QDir::cleanPath(QDir::currentPath()), QDir::cleanPath(QDir(expected).absolutePath()));
      EXPECT_EQ(form->collections().Edit1->text(), collections->currentText());
    }
  }
}

// A view change or an archive recall that leaves no plan chosen leaves no
// created size behind: the list is empty, and so is what it is shown from.
TEST_F(PlanPageWindowTest, NoPlanChosenLeavesNoCreatedSizeBehind) {
  const QString project = home.file("robe.kvr");
  ProjectFileName = project;
  // Written before a plan is shown, so the archive is valid but empty, which the recall row below
  // needs.
  ASSERT_TRUE(WriteCutPlanArchive(CutPlanArchivePath(project), 3, nullptr));  // no plan at all
  const std::vector<CommandCase> cases = {
      {"the view \"Sélection\" without plans",
       [this] {
         m().sComboBox15->setCurrentIndex(0);
         form->sComboBox15Change();
       }},
      {"the recall of an archive without plans",
       [this] {
         // Each round starts with a plan in the box, so the recall asks first and needs this Yes
         // to go on.
         messages->queueAnswer(plat::Answer::Yes);
         m().SpeedButton14->setEnabled(true);
         m().SpeedButton14->click();
       }},
  };
  for (const CommandCase& c : cases) {
    SCOPED_TRACE(c.what);
    showPlan({{100, 100}, {500, 100}, {500, 500}});
    // Two names in the slots of the shown plan give the list two entries. The ASSERT below
    // confirms them, so the empty list checked later was really emptied by the command.
    plat::putField(SizeSlotNames[1][0][0], QStringLiteral("Base : 38"));
    plat::putField(SizeSlotNames[1][0][1], QStringLiteral("Taille créée : 40"));
    form->sComboBox14Change();
    ASSERT_EQ(form->sizes().CheckListBox6->count(), 2);
    c.run();
    EXPECT_EQ(m().sComboBox14->count(), 0);
    EXPECT_EQ(form->sizes().CheckListBox6->count(), 0);
    EXPECT_TRUE(CreatedSizeList.empty());
    // "Afficher les tailles" finds none.
    messages->clear();
    // Fills the list again from the stored sizes, so names left behind there would reappear even
    // though the box looked empty.
    form->sizes().SpeedButton2Click();
    EXPECT_EQ(form->sizes().CheckListBox6->count(), 0);
    EXPECT_EQ(messages->shown().size(), 1u);
  }
}

}  // namespace
}  // namespace talven
