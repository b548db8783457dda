// The cutting-plan page on the real main window (offscreen, messages
// scripted): the contour selection on Image3, "M", "NEW", the plan step
// and the delete, as the user sees them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QTabWidget>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "bust/bust_commands.h"
#include "canvas/figure_model.h"
#include "canvas/trace_state.h"
#include "main/form1.h"
#include "measures/measures_panel.h"
#include "measures/measures_state.h"
#include "measures/measure_table_panel.h"
#include "measures/size_difference_panel.h"
#include "editing/line_panel.h"
#include "measures/size_panel.h"
#include "plans/cutting_plan_panel.h"
#include "plans/plan_drawing.h"
#include "plans/plan_page.h"
#include "plans/plan_lines_panel.h"
#include "plans/plans_state.h"
#include "program/program_state.h"
#include "platform/colors.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/widgets.h"
#include "program/state_reset.h"
#include "projects/project_record.h"
#include "projects/project_record_state.h"
#include "projects/projects_state.h"
#include "testsupport/quiet_blocks.h"
#include "testsupport/shown_plan.h"
#include "testsupport/testsupport.h"
#include "texts/texts_state.h"

namespace talven {
namespace {

constexpr float kTri[4][2] = {{1000, 1000}, {2000, 1500}, {1000, 2000}, {1000, 1000}};

QRgb Rgb(plat::TColor c) { return plat::toQColor(c).rgb(); }

class CuttingPlanWindowTest : public testsupport::MainWindowTest {
 protected:
  void SetUp() override {
    openWindow(true);
    form->sTrackBar2->setValue(10);  // the plan at full size: image = model
    ClearFigure();
    for (int k = 0; k < 3; ++k) AppendFigureLine(kTri[k][0], kTri[k][1], kTri[k + 1][0], kTri[k + 1][1]);
    testsupport::ListFaceView(*form);
  }
  MeasuresPanel& m() { return form->measures(); }
  CuttingPlanPanel& page() { return form->cuttingPlan(); }
  QString info() { return form->message_info->text(); }
  QRgb infoColour() { return form->message_info->palette().color(QPalette::WindowText).rgb(); }
  // Plans 0 .. n-1 of Face hold the triangle with 4 + j points.
  void storeTriangles(int n) {
    for (int j = 0; j < n; ++j) {
      PlanLineCount[1][j] = 4 + j;
      for (int i = 0; i < 4 + j; ++i) {
        CutPlanX[1][j][i] = kTri[i % 4][0];
        CutPlanY[1][j][i] = kTri[i % 4][1];
        CutPlanLineKind[1][j][i] = 1;
      }
    }
  }
  testsupport::TempHome home;
};

TEST_F(CuttingPlanWindowTest, NewSelectStoreAndIsolateATriangle) {
  page().sButton5_new->click();
  // The page preparation it runs stops at once: no measurement table.
  ASSERT_EQ(messages->shown().size(), 1u);
  EXPECT_TRUE(messages->shown()[0].text.startsWith(QStringLiteral("Aucune fichier de mesure actif !")));
  messages->clear();
  // The trace is not moulded ("Retour tracé avant moulage" disabled): the
  // new plan's text gives way to the warning of a view not developed.
  EXPECT_TRUE(info().startsWith(QStringLiteral("Attention : Le vue en cours n'est pas en mode développé")));
  EXPECT_EQ(infoColour(), QColor(Qt::red).rgb());
  ASSERT_EQ(m().sComboBox14->count(), 1);
  EXPECT_EQ(m().sComboBox14->itemText(0), QStringLiteral("Isolation 1"));
  EXPECT_TRUE(page().sSpeedButton31_supprimer->isEnabled());

  m().sSpeedButton52->setEnabled(true);
  m().sSpeedButton52->click();
  EXPECT_TRUE(info().startsWith(QStringLiteral("Règle de base : Tracer les plans de coupe dans le sens de "
                                               "l'aiguille d'une montre, ")));
  EXPECT_EQ(infoColour(), Rgb(plat::clFuchsia));
  // A, B, C, then a double click on A (its first press adds A again).
  for (auto [x, y] : {std::pair{1000, 1000}, {2000, 1500}, {1000, 2000}, {1000, 1000}}) {
    form->Image3MouseMove(x, y);
    form->Image3MouseDown(x, y);
  }
  form->Image3DblClick();
  form->Image3MouseDown(1000, 1000);
  EXPECT_EQ(CutPlanPointCount, 4);
  EXPECT_TRUE(info().startsWith(QStringLiteral("Une fois le plan de coupe créé et mémorisé (M), il faut nommer ")));
  EXPECT_EQ(infoColour(), Rgb(plat::clMaroon));

  // "M" during the selection asks the step's question again (No here).
  page().sButton5_ajouter->setEnabled(true);
  page().sButton5_ajouter->click();
  ASSERT_EQ(messages->shown().size(), 1u);
  EXPECT_EQ(messages->shown()[0].text, QStringLiteral("Vouler vous sauvegarder l'isolation en cours ?"));
  EXPECT_EQ(messages->shown()[0].title, QStringLiteral("Message de Talven"));
  EXPECT_EQ(PlanLineCount[1][0], 4);
  EXPECT_EQ(StepContourSelection, 0);
  ASSERT_TRUE(PackProject());
  std::int32_t saved = 0;
  std::memcpy(&saved, reinterpret_cast<const char*>(&ProjectRecord) + 375316 + 4 * (10 * 1 + 0), 4);
  EXPECT_EQ(saved, 4);
  // Stored, then isolated: the piece alone, hatched in grey.
  EXPECT_EQ(form->Image3->canvas().pixel(1007, 1008), HatchColour);
  EXPECT_EQ(form->Image3->canvas().pixel(10, 10), plat::clWhite);
  EXPECT_EQ(m().Label93->text(), QStringLiteral("(1)"));
  EXPECT_EQ(m().Label228->text(), QStringLiteral("1"));
}

// A project on a bust opened while a contour is being selected stores it
// as the selected plan, as "M" does.
TEST_F(CuttingPlanWindowTest, ABustProjectStoresTheContourBeingSelected) {
  page().sButton5_new->click();
  messages->clear();
  m().sSpeedButton52->setEnabled(true);
  m().sSpeedButton52->click();
  for (auto [x, y] : {std::pair{1000, 1000}, {2000, 1500}, {1000, 2000}, {1000, 1000}}) {
    form->Image3MouseMove(x, y);
    form->Image3MouseDown(x, y);
  }
  form->Image3DblClick();
  form->Image3MouseDown(1000, 1000);
  ASSERT_EQ(CutPlanPointCount, 4);
  ASSERT_EQ(PlanLineCount[1][0], 0);
  bustProjectCommands().StoreCuttingPlan();
  EXPECT_EQ(PlanLineCount[1][0], 4);
  EXPECT_EQ(StepContourSelection, 0);
  EXPECT_EQ(m().Label228->text(), QStringLiteral("1"));
}

void Send(QWidget* w, QEvent::Type type, QPoint at) {
  QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton,
                type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

TEST_F(CuttingPlanWindowTest, RealClicksAndADoubleClickGiveFourPoints) {
  page().sButton5_new->click();
  m().sSpeedButton52->click();
  QWidget* image = form->Image3;
  for (QPoint at : {QPoint(1000, 1000), QPoint(2000, 1500), QPoint(1000, 2000)}) {
    Send(image, QEvent::MouseMove, at);
    Send(image, QEvent::MouseButtonPress, at);
    Send(image, QEvent::MouseButtonRelease, at);
  }
  const QPoint a(1000, 1000);
  Send(image, QEvent::MouseButtonPress, a);
  Send(image, QEvent::MouseButtonRelease, a);
  Send(image, QEvent::MouseButtonDblClick, a);
  Send(image, QEvent::MouseButtonRelease, a);
  EXPECT_EQ(CutPlanPointCount, 4);
  EXPECT_EQ(ToolMode, ToolNone);
  EXPECT_EQ(CutPlanX[1][0][3], 1000.0f);
  EXPECT_EQ(CutPlanY[1][0][1], 1500.0f);
}

TEST_F(CuttingPlanWindowTest, EnteringThePageGuidesAndClearsThePlanImage) {
  form->Image3->canvas().setPixel(5, 5, plat::clRed);
  form->sPageControl2->setCurrentWidget(&page());
  EXPECT_EQ(form->Image3->canvas().pixel(5, 5), plat::clWhite);
  // The sizes button is off: the highlight guidance follows the first one.
  EXPECT_TRUE(info().startsWith(QStringLiteral("Pour poursuivre la création de plan de coupe")));
  ClearFigure();
  form->sTabSheet8Enter();
  EXPECT_EQ(info(), QStringLiteral("Aucune tracé utilisable pour créer une pièce de talven!"));
}

TEST_F(CuttingPlanWindowTest, EnteringThePageShowsTheFigureAtThePlanZoom) {
  form->sTrackBar1->setValue(1);
  {
    const QSignalBlocker quiet(form->sTrackBar2);
    form->sTrackBar2->setValue(5);
  }
  form->Image3->canvas().clear(plat::clWhite);
  form->sPageControl2->setCurrentWidget(&page());
  const plat::Canvas& plan = form->Image3->canvas();
  EXPECT_EQ(QSize(plan.width(), plan.height()), QSize(CanvasWidth / 10 * 5, CanvasHeight / 10 * 5));
  EXPECT_NE(plan.pixel(500, 750), plat::clWhite) << "the triangle's side from (1000, 1000) to (1000, 2000)";
  EXPECT_EQ(plan.pixel(800, 700), plat::clWhite);
  EXPECT_EQ(form->sTrackBar1->value(), 5) << "the drawing follows the plan zoom";
  EXPECT_EQ(form->Label19->text(), QStringLiteral("5"));
}

TEST_F(CuttingPlanWindowTest, TheDrawingPagesGuidanceComesBackAfterThePlanPage) {
  SavedGuidanceCaption.clear();
  form->message_info->setText(QStringLiteral("Dessiner le devant"));
  form->sPageControl2->setCurrentWidget(&page());
  EXPECT_NE(info(), QStringLiteral("Dessiner le devant"));
  EXPECT_EQ(SavedGuidanceCaption, QStringLiteral("Dessiner le devant"));
  form->sPageControl2->setCurrentWidget(form->sTabSheet4);
  EXPECT_EQ(info(), QStringLiteral("Dessiner le devant"));
  // A text already kept stays.
  form->message_info->setText(QStringLiteral("autre"));
  form->sPageControl2->setCurrentWidget(&page());
  EXPECT_EQ(SavedGuidanceCaption, QStringLiteral("Dessiner le devant"));
}

TEST_F(CuttingPlanWindowTest, DirectionWarningAndRemovingAPoint) {
  page().sButton5_new->click();
  m().sSpeedButton52->click();
  ClearFigure();
  AppendFigureLine(1000, 1000, 1500, 1500);
  AppendFigureLine(1500, 1500, 2000, 1200);
  for (auto [x, y] : {std::pair{1000, 1000}, {1500, 1500}, {2000, 1200}}) form->Image3MouseDown(x, y);
  EXPECT_TRUE(info().startsWith(QStringLiteral("Message: Ambiguïté sur le sens de traçage du plan de coupe en cours. ")));
  EXPECT_EQ(infoColour(), Rgb(plat::clFuchsia));
  m().sSpeedButton50->click();
  EXPECT_EQ(CutPlanPointCount, 2);
  EXPECT_EQ(form->Image3->canvas().pixel(1250, 1250), plat::resolveColor(plat::clMenuHighlight));
  EXPECT_TRUE(page().sButton5_ajouter->isEnabled());
}

TEST_F(CuttingPlanWindowTest, ViewChangeStepsWrapAndDeleteClosesTheGap) {
  storeTriangles(3);
  PlanLineCount[2][0] = 7;
  ASSERT_TRUE(PackProject());
  auto before = std::make_unique<TProjectRecord>(ProjectRecord);
  form->sComboBox15Change();
  QComboBox* plans = m().sComboBox14;
  ASSERT_EQ(plans->count(), 3);
  EXPECT_EQ(plans->itemText(2), QStringLiteral("Isolation 3"));
  EXPECT_EQ(plans->currentIndex(), 2);
  EXPECT_EQ(m().Label93->text(), QStringLiteral("(3)"));
  EXPECT_TRUE(info().startsWith(QStringLiteral("Après le changement d'une vue")));
  // Up from the last: the first; down from the first: the last.
  m().sUpDown6_isolation->click(true);
  EXPECT_EQ(plans->currentIndex(), 0);
  EXPECT_EQ(form->sizes().Label185->text(), QStringLiteral("1"));
  EXPECT_EQ(CutPlanPointCount, 4);
  m().sUpDown6_isolation->click(false);
  EXPECT_EQ(plans->currentIndex(), 2);
  EXPECT_EQ(CutPlanPointCount, 6);
  m().sUpDown6_isolation->click(true);
  // The size panel's up-down steps alike and follows the plan box.
  EXPECT_EQ(form->sizes().sUpDown6->position(), 1);
  form->sizes().sUpDown6->click(true);
  EXPECT_EQ(plans->currentIndex(), 1);
  EXPECT_EQ(m().sUpDown6_isolation->position(), 2);
  form->sizes().sUpDown6->click(false);
  EXPECT_EQ(plans->currentIndex(), 0);

  // The first deleted, after Yes to the confirmation.
  messages->clear();
  messages->queueAnswer(plat::Answer::Yes);
  page().sSpeedButton31_supprimer->click();
  ASSERT_EQ(messages->shown().size(), 1u);
  EXPECT_EQ(messages->shown()[0].text, QStringLiteral("Etes vous sure de vouloir supprimer cette isolation de la liste ?"));
  EXPECT_EQ(messages->shown()[0].title, QStringLiteral("Message de Talven"));
  ASSERT_EQ(plans->count(), 2);
  EXPECT_EQ(plans->itemText(0), QStringLiteral("Isolation 1"));
  EXPECT_EQ(plans->itemText(1), QStringLiteral("Isolation 2"));
  EXPECT_EQ(plans->currentIndex(), 0);
  EXPECT_EQ(m().Label93->text(), QStringLiteral("(2)"));
  ASSERT_TRUE(PackProject());
  EXPECT_EQ(ProjectRecord.PlanLineCount[1][0], 5);
  EXPECT_EQ(ProjectRecord.PlanLineCount[1][1], 6);
  EXPECT_EQ(ProjectRecord.PlanLineCount[1][2], 0);
  for (int v : {0, 2, 3})
    EXPECT_EQ(std::memcmp(ProjectRecord.PlanLineCount[v], before->PlanLineCount[v], sizeof before->PlanLineCount[v]), 0);

  // No: nothing deleted. Then the two others: the buttons of an empty box
  // go off.
  messages->queueAnswer(plat::Answer::No);
  page().sSpeedButton31_supprimer->click();
  EXPECT_EQ(plans->count(), 2);
  for (int i = 0; i < 2; ++i) {
    messages->queueAnswer(plat::Answer::Yes);
    page().sSpeedButton31_supprimer->click();
  }
  EXPECT_EQ(plans->count(), 0);
  EXPECT_EQ(CutPlanPointCount, 0);
  EXPECT_FALSE(page().sSpeedButton31_supprimer->isEnabled());
  EXPECT_FALSE(page().sButton5_ajouter->isEnabled());
  for (QToolButton* b : {m().sSpeedButton52, m().sSpeedButton50, m().sSpeedButton463}) EXPECT_FALSE(b->isEnabled());
}

TEST_F(CuttingPlanWindowTest, NewRefusesAnEleventhPlanAndQuestionsFallBackToEnglish) {
  storeTriangles(PlansPerView);
  form->sComboBox15Change();
  EXPECT_EQ(m().sComboBox14->count(), PlansPerView);
  EXPECT_FALSE(page().sButton5_new->isEnabled());
  messages->clear();
  form->sButton5_newClick();
  ASSERT_EQ(messages->shown().size(), 1u);
  EXPECT_EQ(m().sComboBox14->count(), PlansPerView);

  LanguageIndex = 4;  // Spanish: the delete still asks, in English
  messages->clear();
  page().sSpeedButton31_supprimer->click();
  ASSERT_EQ(messages->shown().size(), 1u);
  EXPECT_EQ(messages->shown()[0].text, QStringLiteral("Are you sure you want to delete this Insulation from the list ?"));
  EXPECT_EQ(messages->shown()[0].title, QStringLiteral("Message of Talven"));
  EXPECT_EQ(m().sComboBox14->count(), PlansPerView);
}

TEST_F(CuttingPlanWindowTest, APickedPointShowsTheLengthPanelBesideIt) {
  page().sButton5_new->click();
  messages->clear();
  m().sSpeedButton52->setEnabled(true);
  m().sSpeedButton52->click();
  // The triangle's corner B (2000, 1500) ends line 0 and C (1000, 2000) line 2.
  FigureLineLength[0] = 2.5f;
  FigureLineAngle[0] = 30.0f;
  FigureLineLength[2] = 4.0f;
  FigureLineAngle[2] = 0.0f;
  FigureLineAngle[3] = 12.5f;
  QWidget* panel = form->sPanel7;
  const auto label = [this](const char* name) { return form->controls().get<QLabel>(name)->text(); };
  ASSERT_TRUE(panel->isHidden());

  // Hovering B: the panel 30 pixels to the right of the mouse.
  form->Image3MouseMove(2003, 1498);
  EXPECT_FALSE(panel->isHidden());
  EXPECT_EQ(panel->pos(), QPoint(2033, 1498));
  EXPECT_EQ(label("sLabel16"), QStringLiteral("2,50"));
  EXPECT_EQ(label("sLabel17"), QStringLiteral("30,00"));
  // Clicking C: the direction of the line that starts there.
  form->Image3MouseDown(995, 2004);
  EXPECT_EQ(panel->pos(), QPoint(1025, 2004));
  EXPECT_EQ(label("sLabel16"), QStringLiteral("4,00"));
  EXPECT_EQ(label("sLabel17"), QStringLiteral("12,50"));
  // At A neither line has a direction: the angle stays as it was.
  FigureLineAngle[0] = 0.0f;
  form->Image3MouseMove(1000, 1000);
  EXPECT_EQ(panel->pos(), QPoint(1030, 1000));
  EXPECT_EQ(label("sLabel16"), QStringLiteral("0,00"));
  EXPECT_EQ(label("sLabel17"), QStringLiteral("12,50"));
}

// The recall of the last snapshot of the plans gives back the plans of the
// view chosen, wherever the view box lists it.
TEST_F(CuttingPlanWindowTest, TheSnapshotRecallGivesBackTheSelectedView) {
  testsupport::ChooseProfileSecondPlan(*form);
  SavedPlanLineCount[3][0] = 4;
  SavedPlanLineCount[3][1] = 5;
  SavedCutPlanX[3][1][2] = 1500.0f;
  plat::putField(SavedPlanLineNames[3][1][2], QStringLiteral("Manche"));
  m().sSpeedButton046->setEnabled(true);
  m().sSpeedButton046->click();
  EXPECT_EQ(plat::getField(PlanLineNames[3][1][2]), QStringLiteral("Manche"));
  EXPECT_EQ(CutPlanX[3][1][2], 1500.0f);
  QComboBox* plans = m().sComboBox14;
  ASSERT_EQ(plans->count(), 2);
  EXPECT_EQ(plans->itemText(1), QStringLiteral("Isolation 2"));
  EXPECT_EQ(m().Label93->text(), QStringLiteral("(2)"));
  // The view at the same place of the list keeps its names.
  EXPECT_EQ(plat::getField(PlanLineNames[2][1][2]), QString::fromUtf8("Non identifié!"));
}

// Isolating a piece whose outline is open undoes the trial fill and
// reports nothing: the message line keeps what it showed.
TEST_F(CuttingPlanWindowTest, AnOpenOutlineIsShownUnhatchedAndNothingIsReported) {
  PlanLineCount[1][0] = 3;
  for (int i = 0; i < 3; ++i) {
    CutPlanX[1][0][i] = kTri[i][0];
    CutPlanY[1][0][i] = kTri[i][1];
    CutPlanLineKind[1][0][i] = 1;
  }
  form->sComboBox15Change();
  form->message_info->setText(QStringLiteral("avant"));
  plat::setFontColor(form->message_info, plat::clMaroon);
  messages->clear();
  form->sSpeedButton46Click();
  EXPECT_EQ(info(), QStringLiteral("avant"));
  EXPECT_EQ(infoColour(), Rgb(plat::clMaroon));
  EXPECT_TRUE(messages->shown().empty());
  EXPECT_EQ(form->Image3->canvas().pixel(1007, 1008), plat::clWhite);
  EXPECT_EQ(form->Image3->canvas().pixel(10, 10), plat::clWhite) << "the trial fill is taken back";
}

// Whenever the plan box is filled again, it chooses the plan the page shows
// (its point count, its number in Label185), or none: never another plan.
// The recall of the archive refills it with the front view's plans; the
// delete steps to the plan that took the deleted one's place; the line-name
// box, filled with the table's names, chooses none of them.
TEST_F(CuttingPlanWindowTest, ThePlanBoxChoosesThePlanShownOrNoneWhenFilledAgain) {
  const QString project = home.file("robe.kvr");
  QComboBox* plans = m().sComboBox14;
  QComboBox* views = m().sComboBox15;
  // Recall of an archive whose plans of `view` are the triangles with 4, 5
  // and 6 points, and Face's, when another view, one plan of 7.
  const auto recall = [&](int view) {
    ZeroState(PlanLineCount);
    for (int j = 0; j < 3; ++j) PlanLineCount[view][j] = 4 + j;
    if (view != 1) PlanLineCount[1][0] = 7;
    plat::putField(MeasurementTable.MeasureName[0], QStringLiteral("Tour de taille"));
    ProjectFileName = project;
    ASSERT_TRUE(WriteCutPlanArchive(CutPlanArchivePath(project), 3, nullptr));
    ZeroState(PlanLineCount);
    views->clear();
    views->addItem(QStringLiteral("Sélection"), 0);
    views->addItem(QStringLiteral("Face"), 1);
    views->addItem(QStringLiteral("Profile"), 3);
    views->setCurrentIndex(views->findData(view));
    plans->clear();
    m().SpeedButton14->setEnabled(true);
    m().SpeedButton14->click();
  };
  // The Face plans 4, 5, 6 listed, plan `item` chosen, then deleted.
  const auto remove = [&](int plansStored, int item) {
    ZeroState(PlanLineCount);
    storeTriangles(plansStored);
    testsupport::ListFaceView(*form);
    form->sComboBox15Change();
    m().sUpDown6_isolation->setPosition(item + 1);
    form->sUpDown6_isolationClick();
    messages->queueAnswer(plat::Answer::Yes);
    page().sSpeedButton31_supprimer->click();
  };
  struct Case {
    const char* what;
    std::function<void()> act;
    int item;        // chosen in the plan box
    int points;      // CutPlanPointCount: the plan shown
    const char* label185;
  };
  const Case cases[] = {
      {"recall, Face chosen: the last Face plan", [&] { recall(1); }, 2, 6, "3"},
      {"recall, Profile chosen: the box lists Face's plan only", [&] { recall(3); }, -1, 6, "0"},
      {"recall, free trace chosen: its last plan, after Face's", [&] { recall(0); }, 3, 6, "4"},
      {"delete of the second: the third takes its place", [&] { remove(3, 1); }, 1, 6, "2"},
      {"delete of the first: the second takes its place", [&] { remove(3, 0); }, 0, 5, "1"},
      {"delete of the last: the first", [&] { remove(3, 2); }, 0, 4, "1"},
      {"delete of the only plan: none", [&] { remove(1, 0); }, -1, 0, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    messages->clear();
    c.act();
    EXPECT_EQ(plans->currentIndex(), c.item);
    EXPECT_EQ(CutPlanPointCount, c.points);
    EXPECT_EQ(form->sizes().Label185->text(), QString::fromLatin1(c.label185));
    if (const std::optional<PlanRef> chosen = form->selectedPlan())
      EXPECT_EQ(PlanLineCount[chosen->view][chosen->plan], c.points) << "the plan chosen is the plan shown";
    else
      EXPECT_EQ(c.item, -1);
  }
  // The name boxes filled with the table's names (after a view change, a
  // recall, a table shown, the naming panel opened) choose none of them,
  // so no table name stands for the line shown.
  QComboBox* names = form->planLines().sComboBox3;
  struct Refill {
    const char* what;
    std::function<void()> act;
    std::vector<QComboBox*> boxes;
  };
  const Refill refills[] = {
      {"recall", [&] { recall(1); }, {names}},
      {"view change", [&] { form->sComboBox15Change(); }, {names}},
      {"table shown", [&] { form->measureTable().ShowMeasurementTable(); },
       {names, form->sizeDifferences().sComboBox5, form->linePanel().sComboBox8}},
      {"naming panel", [&] { form->linePanel().openForNames(); }, {form->linePanel().sComboBox8}},
  };
  for (const Refill& r : refills) {
    SCOPED_TRACE(r.what);
    plat::putField(MeasurementTable.MeasureName[0], QStringLiteral("Tour de taille"));
    for (QComboBox* box : r.boxes) {
      box->clear();
      box->setEditText(QString());
    }
    r.act();
    for (QComboBox* box : r.boxes) {
      EXPECT_GE(box->findText(QStringLiteral("Tour de taille")), 0) << box->objectName().toStdString();
      EXPECT_EQ(box->currentIndex(), -1) << box->objectName().toStdString();
      EXPECT_EQ(box->currentText(), QString()) << box->objectName().toStdString();
    }
  }
}

// A view chosen at any plan zoom: the zoom is back where it was and the
// page shows the view's whole figure, a line that no plan holds included,
// with no plan left isolated and hatched.
TEST_F(CuttingPlanWindowTest, ChoosingAViewAtAnyZoomEndsOnTheWholeFigure) {
  const testsupport::QuietBlocksService keep;  // "Derrière" keeps the figure
  AppendFigureLine(3200, 3000, 3800, 3000);  // in no plan
  QComboBox* views = m().sComboBox15;
  views->clear();
  views->addItem(QStringLiteral("Sélection"), 0);
  views->addItem(QStringLiteral("Face"), 1);
  views->addItem(QStringLiteral("Derrière"), 2);
  for (int v : {0, 2}) {
    PlanLineCount[v][0] = 4;
    for (int i = 0; i < 4; ++i) {
      CutPlanX[v][0][i] = kTri[i][0];
      CutPlanY[v][0][i] = kTri[i][1];
      CutPlanLineKind[v][0][i] = 1;
    }
  }
  for (const int zoom : {5, 2}) {
    for (const int item : {2, 0}) {
      SCOPED_TRACE(QStringLiteral("zoom %1, view item %2").arg(zoom).arg(item).toStdString());
      form->sTrackBar2->setValue(zoom);
      views->setCurrentIndex(item);
      form->sComboBox15Change();
      EXPECT_EQ(form->sTrackBar2->value(), zoom);
      EXPECT_EQ(form->Label19->text(), QString::number(zoom));
      const plat::Canvas& plan = form->Image3->canvas();
      ASSERT_EQ(plan.width(), CanvasWidth / 10 * zoom);
      EXPECT_NE(plan.pixel(3500 * zoom / 10, 3000 * zoom / 10), plat::clWhite) << "the line in no plan";
      int hatched = 0;
      for (int y = 1000 * zoom / 10; y < 2000 * zoom / 10; ++y)
        for (int x = 1000 * zoom / 10; x < 2000 * zoom / 10; ++x) hatched += plan.pixel(x, y) == HatchColour;
      EXPECT_EQ(hatched, 0);
    }
  }
}

// The French texts of the cutting-plan page are the window design's, as
// written there.
TEST_F(CuttingPlanWindowTest, TheFrenchTextsAreTheDesignsAsWritten) {
  struct Text {
    const char* control;
    bool hint;
    const char* text;
  };
  const Text texts[] = {
      {"Label181", false, "Parcourrir liaison :"},
      {"SpeedButton27_all", true, "Raffraichir la longueur de chaque droite et courbe de tous les plans de coupe"},
      {"SpeedButton26", true, "Raffraichir la longueur de chaque droite et courbe du plan de coupe en cours"},
      {"SpeedButton1802", true,
       "Raffraichir la liste des noms selon la liste des noms présents dans le fichier de mesure associé."},
      {"sSpeedButton10", true, "Rappel la dernière isolation effectuée"},
      {"sButton5_new", true, "Créer un nouveau plan de coupe"},
      // The French table words this hint its own way.
      {"sButton5_ajouter", true, "Ajout le plan de coupe en cours à la liste des 10 plans de coupe du projet en cours"},
      {"sSpeedButton04620", true, "Modification des écarts de mesure entre Taille "},
      {"sSpeedButton06800", true, "Ajouter une Marges sur la taille en cours"},
      {"sSpeedButton460010", true, "Parcourrir et Nommer une ou plusieurs mesures du tracé"},
      {"sSpeedButton66", true, "Accès aux tailles et à leur historiques"},
      {"sSpeedButton700", true, "Retour à la pièce de talven (Taille de Base)"},
      {"sUpDown2", true, "parcourir les droites"},
      {"sSpeedButton046", true, "Rappel de la dernière sauvegarde du tracé en cours"},
      {"sSpeedButton058", true, "Sauvegarde complet des plans de coupe et des tailles déjà créées"},
      {"sListBox1", true, "Liste des taille créées dans le fichier de mesure en cours"},
      {"sLabel27", false, "Modification Nom / Mesure"},
      {"sCheckBox2", false, "Marges par défaut"},
      {"sTabSheet10", false, "Tableau point"},
      {"sTabSheet11", false, "Les marges"},
  };
  // A caption as the control shows it: a label's or a button's text, or
  // the tab of a page.
  const auto caption = [](QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
      if (auto* tabs = qobject_cast<QTabWidget*>(p)) return tabs->tabText(tabs->indexOf(w));
    return QString();
  };
  // Made before the texts are read: the panels built on first use too.
  (void)form->sizes();
  (void)form->sizeDifferences();
  (void)form->planLines();
  form->Francais1Click();
  for (const Text& t : texts) {
    auto* w = form->controls().get<QWidget>(t.control);
    ASSERT_NE(w, nullptr) << t.control;
    QString shown = w->toolTip();
    if (!t.hint) shown = caption(w);
    EXPECT_EQ(shown, QString::fromUtf8(t.text)) << t.control;
  }
}

}  // namespace
}  // namespace talven
