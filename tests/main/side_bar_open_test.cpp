// The side bar of the main window and what the open and new-project
// commands set up in the window: the tool panel shown, the bust-view state
// of a project opened from the browser, the measurement-table questions,
// the measurement list and the skirt height of a new project.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTreeWidget>
#include <cstring>
#include <functional>

#include "blocks/blocks_state.h"
#include "bust/bust_state.h"
#include "canvas/draw_history.h"
#include "lifecycle_fixture.h"
#include "measures/measures_state.h"
#include "platform/cp1252.h"
#include "program/state_reset.h"
#include "projects/project_open.h"
#include "projects/projects_state.h"

namespace lifecycle {

namespace {

class SideBarTest : public LifecycleTest {
 protected:
  void TearDown() override {
    ResetMeasuresState(StateReset::Start);
    ResetBlocksState(StateReset::Start);
    ResetBustState(StateReset::Start);
    LifecycleTest::TearDown();
  }
  QWidget* panel(const char* name) { return child<QWidget>(name); }
  // Every side panel but `shown` is hidden and back at the bar's corner.
  void expectOnlyShown(const char* shown, const std::string& where) {
    QWidget* bar = panel("sPanel11");
    for (const char* name : {"sPanel3", "sPanel25", "sPanel32", "sPanel40"}) {
      QWidget* p = panel(name);
      ASSERT_NE(p, nullptr) << name;
      EXPECT_EQ(p->parentWidget(), bar) << name;
      if (std::strcmp(name, shown) == 0) {
        EXPECT_FALSE(p->isHidden()) << where << " " << name;
        EXPECT_EQ(p->geometry(), QRect(0, 0, TForm1::SideBarWidth, bar->height())) << where << " " << name;
      } else {
        EXPECT_TRUE(p->isHidden()) << where << " " << name;
        EXPECT_EQ(p->pos(), QPoint(0, 0)) << where << " " << name;
      }
    }
  }
  // A saved project of sixteen lines with `frontCount` entries stored for
  // the front view, then an empty new project; returns the file name the
  // browser gives.
  QString savedProject(const QString& name, int frontCount) {
    ProjectModified = 0;
    child<QPushButton>("SpeedButton23")->click();
    for (int i = 0; i < 16; ++i) AppendFigureLine(100 + 10 * i, 200, 100 + 10 * i, 900);
    ViewFigures[FrontViewIndex].Current.Count = frontCount;
    const QString path = saveNewProjectAs(name);
    script().queueAnswer(plat::Answer::No);
    child<QPushButton>("SpeedButton23")->click();
    return QFileInfo(path).fileName();
  }
};

}  // namespace

TEST_F(SideBarTest, AccessButtonsOpenTheBarAndSlideTheirPanelIn) {
  start();
  struct Case {
    const char* button;
    const char* hint;
    const char* panel;
  };
  // The window opens in French: the hints are the French table's.
  const Case cases[] = {{"sSpeedButton16", "Accès aux outils de création de tracé", "sPanel3"},
                        {"sSpeedButton460", "Sélectionner une année de travail", "sPanel25"}};
  QWidget* bar = panel("sPanel11");
  for (const Case& c : cases) {
    // A closed bar with the other panels shown somewhere else.
    bar->setFixedWidth(0);
    for (const char* name : {"sPanel3", "sPanel25", "sPanel32", "sPanel40"}) {
      panel(name)->setGeometry(-50, 30, 100, 20);
      panel(name)->show();
    }
    auto* button = child<QAbstractButton>(c.button);
    ASSERT_NE(button, nullptr) << c.button;
    EXPECT_EQ(button->toolTip(), QString::fromUtf8(c.hint));
    button->click();
    EXPECT_EQ(bar->width(), TForm1::SideBarWidth) << c.button;
    expectOnlyShown(c.panel, c.button);
  }
}

TEST_F(SideBarTest, ShownPanelKeepsTheHeightOfTheBar) {
  start();
  form->resize(1200, 800);
  form->show();
  QCoreApplication::processEvents();
  form->resize(1200, 650);
  QCoreApplication::processEvents();
  EXPECT_EQ(panel("sPanel3")->height(), panel("sPanel11")->height());
  EXPECT_EQ(panel("sPanel3")->pos(), QPoint(0, 0));
  EXPECT_FALSE(panel("sPanel3")->isHidden());
  EXPECT_TRUE(panel("sPanel25")->isHidden());
}

TEST_F(SideBarTest, OpenAndNewProjectCommandsShowTheDrawingTools) {
  start();
  const QString name = savedProject("robe.kvr", 0);
  const QString path = yearFolder() + "/" + name;
  struct Case {
    const char* what;
    std::function<void()> run;
  };
  const Case cases[] = {
      {"new project", [&] { child<QPushButton>("SpeedButton23")->click(); }},
      {"browser open",
       [&] {
         ProjectFileName = name;
         form->OpenProjectByName();
       }},
      {"recent open", [&] { form->OpenRecentProject(FindRecentProject(path)); }},
  };
  for (const Case& c : cases) {
    child<QAbstractButton>("sSpeedButton460")->click();
    ASSERT_TRUE(panel("sPanel3")->isHidden());
    ProjectModified = 0;
    c.run();
    expectOnlyShown("sPanel3", c.what);
  }
}

TEST_F(SideBarTest, BrowserOpenSetsUpTheStoredFrontView) {
  start();
  struct Case {
    int frontCount;
    int bustLoaded;
    int step;
    bool transparent;
    bool drawingMaskButton;  // sSpeedButton58005
  };
  // Sixteen lines: step 16, less the 13 lines of the front base block.
  const Case cases[] = {{0, 0, 16, false, true}, {27, 1, 3, true, false}};
  for (const Case& c : cases) {
    const QString name = savedProject(QStringLiteral("vue%1.kvr").arg(c.frontCount), c.frontCount);
    form->Image1->setTransparent(false);
    BustLoaded = BaseTraceValidated = 0;
    ProjectFileName = name;
    form->OpenProjectByName();
    EXPECT_EQ(FigureTop, 32) << c.frontCount;
    EXPECT_EQ(BustLoaded, c.bustLoaded) << c.frontCount;
    EXPECT_EQ(BaseTraceValidated, c.bustLoaded) << c.frontCount;
    EXPECT_EQ(LastStepNumber, c.step) << c.frontCount;
    EXPECT_EQ(ShownStepNumber, c.step) << c.frontCount;
    EXPECT_EQ(form->Image1->transparent(), c.transparent) << c.frontCount;
    EXPECT_EQ(child<QWidget>("sSpeedButton58005")->isEnabled(), c.drawingMaskButton) << c.frontCount;
    EXPECT_EQ(ProjectModified, 0);
  }
}

// A project stored with its front view, recalled by a double click on its
// thumbnail: the zoom change that ends the recall shows the dressing bust
// behind the figure, on the front view.
TEST_F(SideBarTest, ABustProjectRecalledByItsThumbnailComesBackOnItsBust) {
  ASSERT_TRUE(QDir().mkpath(yearFolder() + "/Robes2024"));
  start();
  savedProject(QStringLiteral("Robes2024/buste-F.kvr"), 27);
  DressingBustShown = 0;
  BustFrontView = 0;
  form->Image2->canvas().clear(plat::clWhite);
  ASSERT_NO_FATAL_FAILURE(recallOnlyProjectOf("Robes2024"));
  ASSERT_TRUE(ProjectFileName.startsWith("buste-F")) << ProjectFileName.toStdString();
  EXPECT_EQ(BustLoaded, 1);
  EXPECT_EQ(DressingBustShown, 1);
  EXPECT_EQ(BustFrontView, 1);
  EXPECT_TRUE(form->Image1->transparent());
  const QImage bust = form->Image2->canvas().toImage();
  bool drawn = false;
  for (int y = 0; y < bust.height() && !drawn; y += 2)
    for (int x = 0; x < bust.width() && !drawn; x += 2) drawn = (bust.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
  EXPECT_TRUE(drawn) << "the bust is drawn on Image2";
}

TEST_F(SideBarTest, BrowserOpenAsksAboutTheMeasurementTables) {
  start();
  // A project that names its table: asked to open it, not to assign one.
  plat::putField(ProjectMeasureTablePath, "robe_mesures.mes");
  MeasureTableAttached = 1;
  const QString withTable = savedProject("avec.kvr", 0);
  script().clear();
  script().queueAnswer(plat::Answer::Yes);
  ProjectFileName = withTable;
  form->OpenProjectByName();
  // Yes loads the table, whose file is missing here.
  ASSERT_EQ(script().shown().size(), 2u);
  EXPECT_EQ(script().shown()[0].title, "File : robe_mesures.mes");
  EXPECT_EQ(script().shown()[0].text,
            QString::fromUtf8("Voulez vous ouvrir le tableau de mesure\nassocié à ce projet ?"));
  EXPECT_EQ(script().shown()[1].text, "File measurement not found!");
  EXPECT_EQ(plat::getField(ProjectMeasureTablePath), "robe_mesures.mes");
  EXPECT_EQ(ProjectModified, 0);

  // A project without a table while one is loaded: the loaded table is
  // offered; Yes gives it to the project, which is then to be saved.
  std::memset(ProjectMeasureTablePath, 0, sizeof ProjectMeasureTablePath);
  const QString without = savedProject("sans.kvr", 0);
  plat::putField(MeasurementFileName, "Historique/jupe_38.mes");
  script().clear();
  script().queueAnswer(plat::Answer::Yes);
  ProjectFileName = without;
  form->OpenProjectByName();
  ASSERT_EQ(script().shown().size(), 1u);
  EXPECT_EQ(script().shown()[0].title, "File : Historique/jupe_38.mes");
  EXPECT_EQ(plat::getField(ProjectMeasureTablePath), "Historique/jupe_38.mes");
  EXPECT_EQ(MeasureTableAttached, 1);
  EXPECT_EQ(ProjectModified, 1);
  ProjectModified = 0;
}

TEST_F(SideBarTest, NewProjectListsTheNamedMeasuresAndSetsTheSkirtHeight) {
  start();
  std::memset(&MeasurementTable, 0, sizeof MeasurementTable);
  for (int row : {0, 4, 60}) plat::putField(MeasurementTable.MeasureName[row], QStringLiteral("Mesure %1").arg(row));
  plat::putField(MeasurementFileName, "Historique/robe.mes");
  child<QLineEdit>("hauteur_jupe11")->setText("30");
  child<QLineEdit>("hauteur_jupe111")->setText("4");
  PixelsPerCm = 78;
  for (int round = 0; round < 2; ++round) {
    form->sTrackBar1->setValue(5);
    ProjectModified = 0;
    child<QPushButton>("SpeedButton23")->click();
    auto* list = child<QTreeWidget>("Mesure_enregistrer");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->topLevelItemCount(), 3) << round;
    EXPECT_EQ(MeasurementRowCount, 3) << round;
    // Each row in use with its twelve texts: calculation, name, ten values.
    const int rows[] = {0, 4, 60};
    for (int i = 0; i < 3; ++i) {
      QTreeWidgetItem* item = list->topLevelItem(i);
      EXPECT_EQ(item->columnCount(), 13);
      EXPECT_EQ(item->text(2), QStringLiteral("Mesure %1").arg(rows[i]));
      EXPECT_TRUE(item->text(1).isEmpty());
    }
    EXPECT_TRUE(plat::getField(MeasurementFileName).isEmpty());
    // The new project ends with Apply, which leaves the skirt height at
    // the whole centimetres of its edit.
    EXPECT_EQ(SkirtHeight, 30) << round;
    EXPECT_EQ(form->sTrackBar1->value(), 10);
  }
}

TEST_F(SideBarTest, BrowserOpenOfARestoredBackupLooksInTheProjectFolder) {
  start();
  const QString name = savedProject("gilet.kvr", 0);
  // The backup lies in the folder named like the project, not beside it.
  ASSERT_TRUE(QDir(yearFolder()).mkdir("gilet"));
  ASSERT_TRUE(QFile::rename(yearFolder() + "/" + name, yearFolder() + "/gilet/" + name));
  struct Case {
    int pending;
    const char* folder;
    int figureTop;
  };
  const Case cases[] = {{1, "gilet", 32}, {0, "gilet", 0}, {1, "..", 0}, {1, "", 0}};
  for (const Case& c : cases) {
    ProjectModified = 0;
    child<QPushButton>("SpeedButton23")->click();
    RestoreProjectPending = c.pending;
    plat::putField(ProjectFolderPath, c.folder);
    ProjectFileName = name;
    form->OpenProjectByName();
    EXPECT_EQ(FigureTop, c.figureTop) << c.pending << " " << c.folder;
  }
  RestoreProjectPending = 0;
  std::memset(ProjectFolderPath, 0, sizeof ProjectFolderPath);
}

}  // namespace lifecycle
