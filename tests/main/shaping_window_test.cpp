// Shaping the drawing in the real window: the line panel sPanel33 naming
// lines and giving them new lengths, and the enlargement of the side panel
// "Mise en forme".
#include <QAction>
#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "canvas/mouse_state.h"
#include "editing/editing_state.h"
#include "editing/shaping.h"
#include "measures/measure_table_panel.h"
#include "measures/measures_panel.h"
#include "measures/measures_state.h"
#include "plans/plan_lines_panel.h"
#include "plans/plans_state.h"
#include "platform/cp1252.h"
#include "platform/numbers.h"
#include "platform/widgets.h"
#include "projects/project_record_state.h"
#include "projects/projects_state.h"
#include "testsupport/shown_plan.h"
#include "tools_fixture.h"

using namespace tools;

namespace {

class ShapingWindowTest : public ToolsTest {
 protected:
  // A button pressed whatever the tool-enabling timer made of it.
  void press(const char* name) {
    if (QAbstractButton* b = button(name)) {
      b->setEnabled(true);
      b->click();
    }
  }
  // A window started on a drawing of its own, the one of an earlier case
  // closed first (the close never reaches a real box).
  void startAfresh() {
    if (form) {
      messages.reset();
      plat::ScriptedMessageService quiet;
      form->close();
      form.reset();
      ResetDrawingState();
    }
    start();
  }
  QComboBox* combo(const char* name) { return child<QComboBox>(name); }
  QLineEdit* edit(const char* name) { return child<QLineEdit>(name); }
  // An item chosen in a list as the user does.
  void choose(const char* name, int item) {
    QComboBox* c = combo(name);
    c->setCurrentIndex(item);
    emit c->activated(item);
  }
  // Every coordinate of every entry, in order.
  static std::vector<float> coordinates() {
    std::vector<float> v;
    for (int i = 0; i < FigureCapacity; ++i)
      v.insert(v.end(), {FigureX[i], FigureY[i], FigureCurveControlX[i], FigureCurveControlY[i], FigureCurveEndX[i],
                         FigureCurveEndY[i], FigureCurveStartX[i], FigureCurveStartY[i]});
    return v;
  }
};

TEST_F(ShapingWindowTest, NamingWithoutMeasurementTableSendsToTheMeasurementPages) {
  start();
  fillFigure(5);
  press("sSpeedButton830001");
  EXPECT_TRUE(child("sPanel33")->isVisibleTo(form.get()));
  EXPECT_EQ(text("Label115"), "Aucun !");
  EXPECT_TRUE(child("Label115")->styleSheet().contains("red"));
  EXPECT_EQ(text("sLabel74"), "Modification des Noms");
  ASSERT_EQ(script().shown().size(), 1u);
  EXPECT_EQ(script().shown()[0].title, "Message de Vardelis");
  EXPECT_EQ(script().shown()[0].text, QString::fromUtf8("Aucune fichier de mesure actif ! \nVeuillez sélectionner un "
                                                        "des fichiers créé\nou en créer un si inexistant.\n"));
  EXPECT_EQ(child<QTabWidget>("sPageControl2")->currentWidget(), child("sTabSheet5"));
  EXPECT_EQ(child<QTabWidget>("sPageControl3")->currentWidget(), child("sTabSheet7"));
  EXPECT_EQ(ProportionalBaseValid, 0);
}

// The naming panel's place is given for a full-width drawing column: with
// the project browser open beside a column narrower than that place, the
// panel opens inside the column instead of past its edge, and a drag does
// not take it out again.
TEST_F(ShapingWindowTest, TheNamingPanelOpensInsideANarrowDrawingColumn) {
  start();
  fillFigure(5);
  form->resize(1920, 1040);
  form->show();
  child("sPanel14")->setFixedWidth(317);
  QWidget* column = child("sPanel1");
  column->setFixedWidth(820);
  QCoreApplication::processEvents();
  press("sSpeedButton830001");
  QWidget* panel = child("sPanel33");
  ASSERT_TRUE(panel->isVisibleTo(form.get()));
  EXPECT_TRUE(column->rect().contains(panel->geometry())) << panel->geometry().x() << " in " << column->width();
  EXPECT_EQ(panel->y(), 184);
  panel->move(2000, 184);
  EXPECT_TRUE(column->rect().contains(panel->geometry()));
}

TEST_F(ShapingWindowTest, LinesAreListedBrowsedAndNamedOnce) {
  start();
  fillFigure(5);
  MeasureFileLoaded = 1;
  // The names go to the selected plan: plan 0 of the free trace.
  testsupport::ChooseOnlyPlan(*form, 0);
  plat::putField(MeasurementTable.MeasureName[4], "Tour de taille");
  press("sSpeedButton830001");
  EXPECT_TRUE(script().shown().empty());
  QComboBox* lines = combo("sComboBox7");
  ASSERT_EQ(lines->count(), 2);
  EXPECT_EQ(lines->itemText(0), "P0->P1");
  EXPECT_EQ(lines->itemText(1), "P2->P3");
  EXPECT_FALSE(edit("sEdit3")->isEnabled());
  EXPECT_EQ(ProportionalBaseValid, 1);

  // Browsing wraps at both ends.
  auto* upDown = child<plat::UpDown>("sUpDown3");
  upDown->setPosition(2);
  upDown->click(true);
  EXPECT_EQ(lines->currentIndex(), 0);
  upDown->click(false);
  EXPECT_EQ(lines->currentIndex(), 1);

  choose("sComboBox7", 1);
  const int name = combo("sComboBox8")->findText("Tour de taille");
  ASSERT_GE(name, 1);
  choose("sComboBox8", name);
  choose("sComboBox7", 0);
  choose("sComboBox8", name);
  EXPECT_EQ(plat::getField(PlanLineNames[0][0][3]), QString::fromUtf8("Nom identifié!"));
  EXPECT_EQ(plat::getField(PlanLineNames[0][0][2]), "Tour de taille");
  EXPECT_EQ(ProjectModified, 1);
  press("sSpeedButton790001");
  EXPECT_FALSE(child("sPanel33")->isVisibleTo(form.get()));
  EXPECT_EQ(plat::getField(ProjectRecord.PlanLineNames[0][0][3]), QString::fromUtf8("Nom identifié!"));
  EXPECT_EQ(plat::getField(ProjectRecord.PlanLineNames[0][0][2]), "Tour de taille");
}

TEST_F(ShapingWindowTest, NamesAreReadAndWrittenInTheSelectedPlanWhereverItIsListed) {
  start();
  fillFigure(5);
  MeasureFileLoaded = 1;
  plat::putField(MeasurementTable.MeasureName[4], "Tour de taille");
  testsupport::ChooseProfileSecondPlan(*form);
  const PlanRef plan = testsupport::ProfileSecondPlan;
  plat::putField(PlanLineNames[plan.view][plan.plan][3], "Carrure");
  CutPlanLineLength[plan.view][plan.plan][1] = 8.5f;
  form->planLines().sComboBox1->addItems({"P0->P1", "P1->P2"});

  press("sSpeedButton830001");
  EXPECT_EQ(edit("sEdit3")->text(), "8,5");  // the plan's first chord
  choose("sComboBox7", 1);
  EXPECT_EQ(combo("sComboBox8")->currentText(), "Carrure");
  choose("sComboBox8", combo("sComboBox8")->findText("Tour de taille"));
  EXPECT_EQ(plat::getField(PlanLineNames[plan.view][plan.plan][3]), "Tour de taille");
  press("sSpeedButton790001");
  EXPECT_EQ(plat::getField(ProjectRecord.PlanLineNames[plan.view][plan.plan][3]), "Tour de taille");
  // The plan at the same places of the lists is left alone.
  EXPECT_EQ(plat::getField(PlanLineNames[2][1][3]), QString::fromUtf8("Non identifié!"));

  // With no plan selected the names live in plan 0 of the selected view:
  // read there, written there and nowhere else.
  form->measures().sComboBox14->setCurrentIndex(-1);
  plat::putField(PlanLineNames[plan.view][0][3], "Carrure");
  ProjectModified = 0;
  press("sSpeedButton830001");
  choose("sComboBox7", 1);
  EXPECT_EQ(combo("sComboBox8")->currentText(), "Carrure");
  choose("sComboBox7", 0);
  EXPECT_EQ(combo("sComboBox8")->currentText(), QString::fromUtf8("Non identifié!"));
  choose("sComboBox8", combo("sComboBox8")->findText("Tour de taille"));
  EXPECT_EQ(ProjectModified, 1);
  EXPECT_EQ(plat::getField(PlanLineNames[plan.view][0][2]), "Tour de taille");
  for (int v = 0; v < PlanViews; ++v)
    for (int p = 0; p < PlansPerView; ++p) {
      if (v == plan.view && p == 0) continue;
      EXPECT_EQ(plat::getField(PlanLineNames[v][p][2]), QString::fromUtf8("Non identifié!")) << v << " " << p;
    }
  press("sSpeedButton790001");
  EXPECT_EQ(plat::getField(ProjectRecord.PlanLineNames[plan.view][0][2]), "Tour de taille");
  EXPECT_EQ(plat::getField(ProjectRecord.PlanLineNames[plan.view][0][3]), "Carrure");
}

// The usual order of work: a new project, lines drawn, a measurement table
// loaded and the lines named, all before the cutting-plan page has made any
// plan. The names live in plan 0 of view 0 and reach the saved file.
TEST_F(ShapingWindowTest, LinesNamedBeforeAnyCuttingPlanAreSavedWithTheProject) {
  // A table of the home holding the two measures, no value for size 40 yet.
  TMeasurementFile table{};
  plat::putField(table.MeasureName[0], "Tour de taille");
  plat::putField(table.MeasureName[1], "Tour de hanches");
  plat::putField(table.SizeValue[0][0], "60");
  const QString history = home.file("Documents/Vardelis/Historique");
  ASSERT_TRUE(QDir().mkpath(history));
  testsupport::writeAll(history + "/robe_fem.txt", QByteArray(reinterpret_cast<const char*>(&table), sizeof table));
  start();

  // "Nouveau", size 40, "Créer".
  child<QPushButton>("SpeedButton101")->click();
  combo("sComboBox2")->setCurrentIndex(combo("sComboBox2")->findText("40"));
  child<QPushButton>("SpeedButton23")->click();
  ASSERT_EQ(ProjectSizeText, "40");
  ASSERT_EQ(form->measures().sComboBox14->currentIndex(), -1);  // no cutting plan

  // Four lines drawn with the mouse, point by point.
  setZoom(1);
  for (int i = 0; i < 4; ++i) {
    press("sSpeedButton15");
    clickAt(20, 20 + 20 * i);
    clickAt(60 + 10 * i, 20 + 20 * i);
  }
  ASSERT_EQ(FigureTop, 8);

  // The table opened from the measurement file list.
  QTreeWidget* files = form->measureTable().ListView1;
  const QList<QTreeWidgetItem*> listed = files->findItems("robe_fem.txt", Qt::MatchExactly, 2);
  ASSERT_EQ(listed.size(), 1);
  files->setCurrentItem(listed[0]);
  emit files->itemDoubleClicked(listed[0], 2);
  ASSERT_EQ(MeasureFileLoaded, 1);

  // "Mise en forme", "Nommer": line 1 is "Tour de taille", line 0 "Tour de hanches".
  press("sSpeedButton103");
  press("sSpeedButton830001");
  ASSERT_TRUE(child("sPanel33")->isVisibleTo(form.get()));
  ProjectModified = 0;
  ASSERT_FALSE(enabled("sSpeedButton81"));
  choose("sComboBox7", 1);
  choose("sComboBox8", combo("sComboBox8")->findText("Tour de taille"));
  EXPECT_EQ(ProjectModified, 1);
  // The line's length is the measure's value for size 40 (column 3).
  const QString length = plat::floatToStr(plat::round2(FigureLineLength[3]));
  EXPECT_EQ(length, "6,41");  // 50 pixels at zoom 1, 78 pixels per cm
  EXPECT_EQ(edit("sEdit3")->text(), length);
  EXPECT_EQ(plat::getField(MeasurementTable.SizeValue[3][0]), length);
  EXPECT_TRUE(enabled("sSpeedButton81"));
  choose("sComboBox7", 0);
  choose("sComboBox8", combo("sComboBox8")->findText("Tour de hanches"));
  // Browsing back shows each line's name.
  choose("sComboBox7", 1);
  EXPECT_EQ(combo("sComboBox8")->currentText(), "Tour de taille");
  choose("sComboBox7", 0);
  EXPECT_EQ(combo("sComboBox8")->currentText(), "Tour de hanches");

  // "Ok", then "Sauver" under a new name.
  press("sSpeedButton790001");
  EXPECT_FALSE(child("sPanel33")->isVisibleTo(form.get()));
  script().queueFile(home.file("Documents/Vardelis/Talven/2024/robe.kvr"));
  child<QAction>("Sauver1")->trigger();
  ASSERT_FALSE(ProjectFileName.isEmpty());
  const QByteArray saved = testsupport::readAll(ProjectFileName);
  ASSERT_EQ(saved.size(), int(sizeof(TProjectRecord)));
  // The line-name table of the record, plan 0 of view 0: slot 2 names line
  // 0, slot 3 line 1.
  const auto nameAt = [&saved](int view, int plan, int slot) {
    const qsizetype at = qsizetype(offsetof(TProjectRecord, PlanLineNames)) + ((view * 10 + plan) * 120 + slot) * 40;
    return QByteArray(saved.constData() + at, 40);
  };
  const auto field = [](const char* text) {
    QByteArray f(40, '\0');
    f.replace(0, int(std::strlen(text)), text);
    return f;
  };
  EXPECT_EQ(nameAt(0, 0, 2), field("Tour de hanches"));
  EXPECT_EQ(nameAt(0, 0, 3), field("Tour de taille"));
  EXPECT_EQ(nameAt(0, 0, 5), field("Non identifi\xE9!"));
  EXPECT_EQ(nameAt(0, 1, 3), field("Non identifi\xE9!"));
}

TEST_F(ShapingWindowTest, OpeningShowsTheFirstChordOfAListedCuttingPlan) {
  start();
  fillFigure(5);
  MeasureFileLoaded = 1;
  CutPlanLineLength[0][0][0] = 99.0f;
  CutPlanLineLength[0][0][1] = 12.346f;
  CutPlanChordAngle[0][0][0] = 33.333f;
  CutPlanChordAngle[0][0][1] = 77.0f;
  testsupport::ChooseOnlyPlan(*form, 0);
  // No cutting-plan line listed: the entries stay empty.
  press("sSpeedButton830001");
  EXPECT_EQ(edit("sEdit3")->text(), "");
  EXPECT_EQ(edit("sEdit4")->text(), "");
  press("sSpeedButton790001");

  form->planLines().sComboBox1->addItems({"P0->P1", "P2->P3"});
  press("sSpeedButton830001");
  EXPECT_EQ(edit("sEdit3")->text(), "12,35");
  EXPECT_EQ(edit("sEdit4")->text(), "33,33");
  EXPECT_EQ(CutPlanReady, 0);
  // The measure mode browses the first line of the figure at once.
  press("sSpeedButton790001");
  press("sSpeedButton820001");
  EXPECT_EQ(edit("sEdit3")->text(), plat::floatToStr(plat::round2(FigureLineLength[1])));
}

TEST_F(ShapingWindowTest, LengthEntriesOfTheOtherPanelsArmApply) {
  start();
  fillFigure(5);
  QLineEdit* edit9 = child("sPanel58")->findChild<QLineEdit*>("sEdit9");
  QLineEdit* edit5 = child("sPanel8")->findChild<QLineEdit*>("sEdit5");
  ASSERT_NE(edit9, nullptr);
  ASSERT_NE(edit5, nullptr);
  QAbstractButton* apply = button("sSpeedButton780001");
  QAbstractButton* restore = button("sSpeedButton770001");
  struct Case {
    const char* opener;
    bool applyArmed;  // measure mode only
  };
  for (const Case c : {Case{"sSpeedButton820001", true}, Case{"sSpeedButton830001", false}}) {
    press(c.opener);
    for (QLineEdit* e : {edit9, edit5}) {
      apply->setEnabled(false);
      restore->setEnabled(true);
      e->setText(e->text() + "1");
      EXPECT_EQ(apply->isEnabled(), c.applyArmed) << c.opener << " " << e->objectName().toStdString();
      EXPECT_FALSE(restore->isEnabled()) << c.opener << " " << e->objectName().toStdString();
    }
    press("sSpeedButton790001");
  }
}

TEST_F(ShapingWindowTest, MaskButtonTogglesTheDrawingOverAFullModelOnly) {
  start();
  struct Case {
    int modelTrace;
    bool transparentBefore;
    bool transparentAfter;
  };
  for (const Case c : {Case{1, true, false}, Case{1, false, true}, Case{0, true, true}, Case{0, false, true}}) {
    ModelTraceActive = c.modelTrace;
    form->Image1->setTransparent(c.transparentBefore);
    press("sSpeedButton58005");
    EXPECT_EQ(form->Image1->transparent(), c.transparentAfter) << c.modelTrace << " " << c.transparentBefore;
  }
}

TEST_F(ShapingWindowTest, ProportionalButtonOfTheCuttingPlanEntersTheGlobalChange) {
  start();
  fillFigure(5);
  QToolButton* b = form->measures().sSpeedButton463;
  EXPECT_EQ(b->toolTip(), QString::fromUtf8("Modification d'une mesure avec correction proportionnelles sur toutes "
                                            "les autres mesures du tracé"));
  ASSERT_EQ(ProportionalEditActive, 0);
  b->setEnabled(true);
  b->click();
  EXPECT_EQ(ProportionalEditActive, 1);
  EXPECT_TRUE(combo("sComboBox6")->isEnabled());
  EXPECT_EQ(text("sLabel27"), "Modification globale des mesures");
}

// The openers: "Mes." of the global modification and "Moulé" of the drawing
// tools slide the side panel "Mise en forme" in; "Mes." of the drawing tools
// and "Droite" of the retouch tools open the line panel for new lengths.
TEST_F(ShapingWindowTest, EachOpenerShowsItsPanel) {
  struct Case {
    const char* opener;
    bool sidePanel, linePanel;
  };
  const Case cases[] = {{"sSpeedButton55", true, false},
                        {"sSpeedButton103", true, false},
                        {"sSpeedButton7800", false, true},
                        {"sSpeedButton54", false, true}};
  for (const Case& c : cases) {
    TearDown();  // each case in a fresh window
    start();
    fillFigure(5);
    press(c.opener);
    EXPECT_EQ(child("sPanel32")->isVisibleTo(form.get()), c.sidePanel) << c.opener;
    EXPECT_EQ(child("sPanel33")->isVisibleTo(form.get()), c.linePanel) << c.opener;
    if (c.linePanel) {
      EXPECT_EQ(text("sLabel74"), "Modification des Mesures") << c.opener;
    }
  }
}

// Each entry into the global proportional change puts the name and measure
// panel in place of the margins panel of the cutting plan.
TEST_F(ShapingWindowTest, EveryEntryIntoTheGlobalChangeHidesTheMarginsPanel) {
  struct Case {
    const char* entry;
  };
  const Case cases[] = {{"sSpeedButton463"}, {"sCheckBox6"}, {"sCheckBox13"}};
  for (const Case& c : cases) {
    TearDown();  // each case in a fresh window
    start();
    fillFigure(5);
    testsupport::ChooseOnlyPlan(*form, 0);
    press("sSpeedButton55");
    QWidget* margins = child("sPanel22");
    ASSERT_NE(margins, nullptr);
    margins->show();
    if (std::strcmp(c.entry, "sSpeedButton463") == 0) {
      form->measures().sSpeedButton463->setEnabled(true);
      form->measures().sSpeedButton463->click();
    } else {
      press(c.entry);
    }
    EXPECT_EQ(ProportionalEditActive, 1) << c.entry;
    EXPECT_FALSE(margins->isVisibleTo(form.get())) << c.entry;
    EXPECT_TRUE(child("sPanel18")->isVisibleTo(form.get())) << c.entry;
  }
}

// "Annuler" of the line panel gives back the figure as the panel found it,
// also when the side panel "Mise en forme" was opened again meanwhile; a
// panel that kept no figure (naming without a measurement table) gives back
// none, not even one an earlier tool kept.
TEST_F(ShapingWindowTest, LinePanelCancelAfterTheSidePanelOpenedAgain) {
  struct Case {
    const char* opener;
    bool measureTable;
    bool givenBack;
  };
  const Case cases[] = {{"sSpeedButton820001", false, true},
                        {"sSpeedButton830001", true, true},
                        {"sSpeedButton830001", false, false}};
  for (const Case& c : cases) {
    TearDown();  // each case in a fresh window
    start();
    setZoom(10);
    PixelsPerCm = 78;
    MeasureFileLoaded = c.measureTable ? 1 : 0;
    AppendFigureLine(100, 200, 300, 200);
    AppendFigureLine(300, 200, 300, 400);
    const std::vector<float> before = coordinates();
    press("sSpeedButton55");
    press("sSpeedButton680");  // the height and width panel keeps the figure too
    press(c.opener);
    ASSERT_TRUE(child("sPanel33")->isVisibleTo(form.get())) << c.opener;
    // A change made meanwhile by another tool.
    for (int i = 0; i < 4; ++i) FigureX[i] += 50;
    const std::vector<float> changed = coordinates();
    press("sSpeedButton55");
    press("sSpeedButton800001");
    EXPECT_EQ(coordinates(), c.givenBack ? before : changed) << c.opener << " " << c.measureTable;
    EXPECT_FALSE(child("sPanel33")->isVisibleTo(form.get())) << c.opener << " " << c.measureTable;
  }
}

TEST_F(ShapingWindowTest, NewLengthOfOneLineThenOfTheWholeDrawing) {
  start();
  setZoom(10);
  PixelsPerCm = 78;
  AppendFigureLine(100, 200, 300, 200);
  AppendFigureLine(300, 200, 300, 400);
  press("sSpeedButton820001");
  EXPECT_EQ(text("sLabel74"), "Modification des Mesures");
  EXPECT_EQ(edit("sEdit3")->text(), "2,56");

  // Refused entries change nothing.
  const std::vector<float> before = coordinates();
  for (const char* bad : {"12.5", "1,2,3"}) {
    script().clear();
    edit("sEdit3")->setText(bad);
    press("sSpeedButton780001");
    EXPECT_EQ(script().shown().size(), 1u) << bad;
    EXPECT_EQ(coordinates(), before) << bad;
  }

  script().clear();
  edit("sEdit3")->setText("5,12");
  EXPECT_TRUE(enabled("sSpeedButton780001"));
  press("sSpeedButton780001");
  EXPECT_NEAR(FigureX[1], 499.3, 0.05);
  EXPECT_FLOAT_EQ(FigureY[1], 200.0f);
  EXPECT_FLOAT_EQ(FigureX[2], FigureX[1]);
  EXPECT_TRUE(enabled("sSpeedButton770001"));
  EXPECT_FALSE(enabled("sSpeedButton780001"));

  // "Restaurer" gives back the figure of the full save taken before.
  press("sSpeedButton770001");
  EXPECT_EQ(coordinates(), before);

  // The whole drawing, after the user agreed.
  script().queueAnswer(plat::Answer::Yes);
  child<QRadioButton>("sCheckBox5")->click();
  EXPECT_TRUE(child<QRadioButton>("sCheckBox5")->isChecked());
  edit("sEdit3")->setText("5,12");
  press("sSpeedButton780001");
  const std::vector<float> after = coordinates();
  for (std::size_t i = 0; i < after.size(); ++i) EXPECT_FLOAT_EQ(after[i], 2 * before[i]) << i;

  // "Annuler" goes back to the figure as at opening.
  press("sSpeedButton800001");
  EXPECT_EQ(coordinates(), before);
  EXPECT_FALSE(child("sPanel33")->isVisibleTo(form.get()));
}

TEST_F(ShapingWindowTest, WholeDrawingQuestionAnsweredNoKeepsTheLineAlone) {
  start();
  fillFigure(4);
  press("sSpeedButton820001");
  script().queueAnswer(plat::Answer::No);
  child<QRadioButton>("sCheckBox5")->click();
  EXPECT_EQ(script().shown().size(), 1u);
  EXPECT_TRUE(child<QRadioButton>("sRadioButton7")->isChecked());
}

// The whole drawing scaled from the line panel, and "Restituer les courbes
// d'origine du tracé": a line keeps its line and curve flags unless its
// curve was shown as a chord, which then comes back.
TEST_F(ShapingWindowTest, LinesKeepTheirFlagsThroughTheWholeDrawingChange) {
  struct Case {
    const char* name;
    bool sidePanelFirst;   // the side panel "Mise en forme" opened before
    bool lineDrawnAfter;   // the second line appended after that opening
    bool curve;            // the first line is a curve, shown as a chord on request
    const char* opener;    // nullptr: "Restituer les courbes" instead of the line panel
  };
  const Case cases[] = {
      {"line panel of the side panel", false, false, false, "sSpeedButton820001"},
      {"Mes. of the drawing tools", false, false, false, "sSpeedButton7800"},
      {"Droite of the retouch tools", false, false, false, "sSpeedButton54"},
      {"line drawn after the side panel opened", true, true, false, "sSpeedButton820001"},
      {"curve given back after the chords", true, false, true, "sSpeedButton820001"},
      {"Restituer after a line was drawn", true, true, false, nullptr},
  };
  for (const Case& c : cases) {
    startAfresh();
    setZoom(10);
    PixelsPerCm = 78;
    AppendFigureLine(100, 200, 300, 200);
    if (c.curve) {
      FigureLineFlag[0] = 0.0f;
      FigureCurveFlag[1] = 1.0f;
    }
    if (!c.lineDrawnAfter) AppendFigureLine(300, 200, 300, 400);
    if (c.sidePanelFirst) press("sSpeedButton55");
    if (c.lineDrawnAfter) AppendFigureLine(300, 200, 300, 400);
    const std::vector<float> lineFlags(FigureLineFlag, FigureLineFlag + 4);
    const std::vector<float> curveFlags(FigureCurveFlag, FigureCurveFlag + 4);
    script().clear();
    if (c.opener) {
      press(c.opener);
      ASSERT_TRUE(child("sPanel33")->isVisibleTo(form.get())) << c.name;
      script().queueAnswer(plat::Answer::Yes);
      child<QRadioButton>("sCheckBox5")->click();
      edit("sEdit3")->setText("5,12");
      if (c.curve) script().queueAnswer(plat::Answer::Yes);  // the curves shown as chords first
      press("sSpeedButton780001");
      EXPECT_FLOAT_EQ(FigureX[1], 600.0f) << c.name;  // the whole drawing doubled
    } else {
      press("sSpeedButton72");
    }
    EXPECT_EQ(std::vector<float>(FigureLineFlag, FigureLineFlag + 4), lineFlags) << c.name;
    EXPECT_EQ(std::vector<float>(FigureCurveFlag, FigureCurveFlag + 4), curveFlags) << c.name;
  }
}

// "Annuler" of the line panel gives back the figure as it opened, with the
// entries then in use, whatever was drawn or removed while it stood open.
TEST_F(ShapingWindowTest, LinePanelCancelGivesBackTheEntriesInUseAtOpening) {
  struct Case {
    const char* name;
    int linesAdded;  // negative: lines removed
  };
  for (const Case& c : {Case{"a line drawn meanwhile", 1}, Case{"a line removed meanwhile", -1}}) {
    startAfresh();
    AppendFigureLine(100, 200, 300, 200);
    AppendFigureLine(300, 200, 300, 400);
    const std::vector<float> before = coordinates();
    press("sSpeedButton820001");
    if (c.linesAdded > 0) AppendFigureLine(300, 400, 500, 400);
    if (c.linesAdded < 0) FigureTop -= 2;
    press("sSpeedButton800001");
    EXPECT_EQ(FigureTop, 4) << c.name;
    EXPECT_EQ(coordinates(), before) << c.name;
  }
}

// The enlargement gives the base figure scaled, with the entries in use it
// was kept with, whatever was drawn or removed since.
TEST_F(ShapingWindowTest, EnlargementGivesTheEntriesInUseOfItsBase) {
  struct Case {
    const char* name;
    int linesAdded;  // negative: lines removed
  };
  for (const Case& c : {Case{"a line drawn since", 1}, Case{"a line removed since", -1}}) {
    startAfresh();
    PixelsPerCm = 78;
    fillFigure(4);
    const std::vector<float> before = coordinates();
    press("sSpeedButton55");
    press("sCheckBox6");
    if (c.linesAdded > 0) AppendFigureLine(300, 400, 500, 400);
    if (c.linesAdded < 0) FigureTop -= 2;
    combo("sComboBox6")->setCurrentIndex(1);  // "2 (x/y)"
    press("sSpeedButton580004");
    EXPECT_EQ(FigureTop, 4) << c.name;
    const std::vector<float> twice = coordinates();
    for (std::size_t i = 0; i < twice.size(); ++i) EXPECT_FLOAT_EQ(twice[i], 2 * before[i]) << c.name << " " << i;
  }
}

TEST_F(ShapingWindowTest, EnlargementAlwaysFromTheSameBase) {
  start();
  PixelsPerCm = 78;
  fillFigure(6);
  press("sSpeedButton55");
  EXPECT_TRUE(child("sPanel32")->isVisibleTo(form.get()));
  // No base yet: refused.
  const std::vector<float> before = coordinates();
  script().clear();
  press("sSpeedButton580004");
  ASSERT_EQ(script().shown().size(), 1u);
  EXPECT_EQ(script().shown()[0].text, QString::fromUtf8("Veuillez d'abord choisir « Coef-> » ou « Autre »."));
  EXPECT_EQ(coordinates(), before);

  press("sCheckBox6");
  EXPECT_TRUE(combo("sComboBox6")->isEnabled());
  EXPECT_FALSE(edit("sEdit7")->isEnabled());
  combo("sComboBox6")->setCurrentIndex(2);  // "3 (x/y)"
  press("sSpeedButton580004");
  combo("sComboBox6")->setCurrentIndex(1);  // "2 (x/y)"
  press("sSpeedButton580004");
  const std::vector<float> twice = coordinates();
  for (std::size_t i = 0; i < twice.size(); ++i) EXPECT_FLOAT_EQ(twice[i], 2 * before[i]) << i;
  for (int c = 0; c < FigureCapacity; ++c) {
    if (c % 2 == 0 || c > FigureTop) {
      EXPECT_EQ(FigureLineLength[c], 0.0f) << c;
      continue;
    }
    const double dx = std::trunc(FigureX[c]) - std::trunc(FigureX[c - 1]);
    const double dy = std::trunc(FigureY[c]) - std::trunc(FigureY[c - 1]);
    EXPECT_FLOAT_EQ(FigureLineLength[c], float(std::sqrt(dx * dx + dy * dy) / 78)) << c;
  }
  EXPECT_TRUE(enabled("sSpeedButton79003"));

  // "Autre" with a point is refused.
  press("sCheckBox13");
  EXPECT_FALSE(combo("sComboBox6")->isEnabled());
  EXPECT_TRUE(edit("sEdit7")->isEnabled());
  script().clear();
  edit("sEdit7")->setText("1.5");
  press("sSpeedButton580004");
  EXPECT_EQ(script().shown().size(), 1u);
  EXPECT_EQ(coordinates(), twice);

  // "Annuler" recalls the full save taken when the side panel opened.
  press("sSpeedButton79003");
  EXPECT_EQ(coordinates(), before);
  EXPECT_FALSE(enabled("sSpeedButton79003"));
}

TEST_F(ShapingWindowTest, HeightChangeBetweenTwoClickedPoints) {
  start();
  setZoom(10);
  PixelsPerCm = 78;
  // Entries at the band's edges, inside it, below it.
  const float ys[] = {357, 358, 378, 398, 399, 600};
  for (int i = 0; i < 6; ++i) {
    FigureX[i] = 100.0f + 10 * i;
    FigureY[i] = ys[i];
  }
  FigureTop = 6;
  press("sSpeedButton680");
  QWidget* panel = child("sPanel8");
  EXPECT_TRUE(panel->isVisibleTo(form.get()));
  EXPECT_EQ(panel->geometry(), QRect(936, 184, 313, 513));
  EXPECT_TRUE(child<QRadioButton>("sRadioButton8")->isEnabled());

  press("sSpeedButton83_verticale");
  EXPECT_EQ(ToolMode, ToolMeasureLine);
  clickAt(500, 300);
  clickAt(500, 378);
  EXPECT_EQ(edit("sEdit5")->text(), "1");
  const std::vector<float> before = coordinates();
  edit("sEdit6")->setText("2");
  press("sSpeedButton68002");
  EXPECT_EQ(ToolMode, ToolNone);
  const float expected[] = {357, 358 + 78, 378 + 78, 398 + 78, 399, 600};
  for (int i = 0; i < 6; ++i) {
    EXPECT_FLOAT_EQ(FigureY[i], expected[i]) << i;
    EXPECT_FLOAT_EQ(FigureX[i], 100.0f + 10 * i) << i;
  }
  EXPECT_TRUE(enabled("sSpeedButton58002"));
  EXPECT_FALSE(enabled("sSpeedButton68002"));

  // With the points below: everything from the band down moves.
  child<QCheckBox>("sCheckBox7")->click();
  const float shifted[] = {357, 358 + 78, 378 + 78, 398 + 78, 399 + 78, 600 + 78};
  for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(FigureY[i], shifted[i]) << i;

  press("sSpeedButton58002");
  EXPECT_EQ(coordinates(), before);
  EXPECT_TRUE(enabled("sSpeedButton68002"));

  // A zero distance is refused and nothing moves.
  press("sSpeedButton83_verticale");
  clickAt(500, 300);
  clickAt(520, 300);
  script().clear();
  edit("sEdit6")->setText("2");
  press("sSpeedButton68002");
  ASSERT_EQ(script().shown().size(), 1u);
  EXPECT_TRUE(script().shown()[0].text.startsWith("Modification impossible"));
  EXPECT_EQ(coordinates(), before);

  press("sSpeedButton800002");
  EXPECT_FALSE(panel->isVisibleTo(form.get()));
}

// The height/width panel's direction and the side panel's axis follow each
// other both ways, the axis chosen before the panel was first opened
// included.
TEST_F(ShapingWindowTest, TheHeightWidthDirectionFollowsTheSidePanelAxis) {
  start();
  fillFigure(5);
  auto* horizontal = child<QRadioButton>("sRadioButton9");
  horizontal->setEnabled(true);
  horizontal->click();
  press("sSpeedButton680");
  ASSERT_TRUE(child("sPanel8")->isVisibleTo(form.get()));
  EXPECT_TRUE(child<QRadioButton>("sRadioButton17")->isChecked());
  EXPECT_FALSE(child<QRadioButton>("sRadioButton14")->isChecked());

  child<QRadioButton>("sRadioButton14")->click();
  EXPECT_TRUE(child<QRadioButton>("sRadioButton8")->isChecked());
  horizontal->click();
  EXPECT_TRUE(child<QRadioButton>("sRadioButton17")->isChecked());
}

TEST_F(ShapingWindowTest, AllEntriesThroughEveryChange) {
  start();
  setZoom(10);
  PixelsPerCm = 78;
  for (int i = 0; i < FigureCapacity; ++i) {
    FigureX[i] = 50.0f + 3 * i;
    FigureY[i] = 300.0f + 2 * i;
    FigureLineFlag[i] = 1.0f;
  }
  FigureTop = FigureCapacity;
  RecomputeFigureLineLengths();
  press("sSpeedButton820001");
  script().queueAnswer(plat::Answer::Yes);
  child<QRadioButton>("sCheckBox5")->click();
  edit("sEdit3")->setText("1");
  press("sSpeedButton780001");
  press("sSpeedButton800001");
  press("sSpeedButton680");
  press("sSpeedButton83_verticale");
  clickAt(500, 300);
  clickAt(500, 378);
  child<QCheckBox>("sCheckBox7")->setChecked(true);
  edit("sEdit6")->setText("2");
  press("sSpeedButton68002");
  press("sSpeedButton55");
  press("sCheckBox6");
  combo("sComboBox6")->setCurrentIndex(14);
  press("sSpeedButton580004");
  EXPECT_FLOAT_EQ(FigureX[119], 15 * (50.0f + 3 * 119));
}

}  // namespace

// A figure without a whole line lists no line: a name picked then names
// nothing and takes no length left over from an earlier figure.
TEST_F(ShapingWindowTest, ANameChosenWithNoLineListedNamesNothing) {
  start();
  MeasureFileLoaded = 1;
  plat::putField(MeasurementTable.MeasureName[4], "Tour de taille");
  FigureLineLength[1] = 7.5f;
  ProjectModified = 0;
  press("sSpeedButton830001");
  ASSERT_EQ(combo("sComboBox7")->count(), 0);
  const int name = combo("sComboBox8")->findText("Tour de taille");
  ASSERT_GE(name, 1);
  choose("sComboBox8", name);
  EXPECT_EQ(ProjectModified, 0);
  EXPECT_EQ(plat::getField(PlanLineNames[0][0][2]), QString::fromUtf8("Non identifié!"));
  EXPECT_FALSE(child("sSpeedButton81")->isEnabled());
}
