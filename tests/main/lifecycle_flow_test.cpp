// The project lifecycle driven through the main window: new project, save,
// exit, start again and reopen from the recent list; cancelled opens and
// closes; the shutdown order.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>

#include "lifecycle_fixture.h"
#include "measures/measures_panel.h"
#include "measures/size_panel.h"
#include "plans/plans_state.h"
#include "bust/bust_state.h"
#include "bust/personal_bank.h"
#include "platform/cp1252.h"
#include "platform/events.h"
#include "projects/browser_panel.h"
#include "projects/project_files.h"
#include "projects/project_open.h"
#include "projects/project_record.h"
#include "projects/projects_state.h"
#include "testsupport/project_figure_file.h"
#include "texts/texts_state.h"

using namespace lifecycle;

namespace {

const QString kQuestion = QStringLiteral("Voulez vous enregistrer la modification du projet ?");

QByteArray recentListBytes() {
  return QByteArray(reinterpret_cast<const char*>(RecentProjectMenu), sizeof RecentProjectMenu);
}

QByteArray recordBytes() {
  return QByteArray(reinterpret_cast<const char*>(&ProjectRecord), sizeof ProjectRecord);
}

}  // namespace

TEST_F(LifecycleTest, NewProjectDrawnSavedAndReopenedFromTheRecentListAfterARestart) {
  start();
  child<QPushButton>("SpeedButton101")->click();
  EXPECT_TRUE(child<QTabWidget>("PageControl3")->isVisibleTo(form.get()));
  child<QComboBox>("sComboBox2")->setCurrentIndex(3);  // "40"
  child<QComboBox>("ComboBox3")->setCurrentIndex(1);   // "Femme"
  child<QPushButton>("SpeedButton23")->click();
  EXPECT_FALSE(child<QTabWidget>("PageControl3")->isVisibleTo(form.get()));
  EXPECT_EQ(CurrentSize, 40);
  EXPECT_EQ(BaseSize, 40);
  EXPECT_EQ(child<QLabel>("message_info")->text().left(31), "Nouveau projet: taille 40, vous");

  drawTwoLines();
  const QString path = saveNewProjectAs("robe.kvr");
  ASSERT_TRUE(path.startsWith(yearFolder() + "/robe")) << path.toStdString();
  ASSERT_TRUE(QFile::exists(path));
  EXPECT_EQ(ProjectModified, 0);
  const QByteArray saved = testsupport::readAll(path);
  ASSERT_EQ(saved.size(), int(sizeof(TProjectRecord)));
  listAsRecent(path);

  script().clear();
  EXPECT_TRUE(form->close());
  EXPECT_TRUE(script().shown().empty());
  form.reset();

  // Another run of the program: a clean figure, the project in the menu.
  ClearFigure();
  ProjectFileName.clear();
  start();
  EXPECT_EQ(FigureTop, 0);
  const auto items = recentItems();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]->text(), path);
  items[0]->trigger();

  EXPECT_EQ(ProjectFileName, path);
  EXPECT_EQ(ProjectModified, 0);
  ASSERT_EQ(FigureTop, 4);
  const float expected[4][2] = {{100, 200}, {900, 200}, {900, 200}, {900, 1400}};
  for (int e = 0; e < 4; ++e) {
    EXPECT_EQ(FigureX[e], expected[e][0]) << e;
    EXPECT_EQ(FigureY[e], expected[e][1]) << e;
  }
  // Packing the reopened project gives back the saved record byte for byte.
  ASSERT_TRUE(PackProject());
  EXPECT_TRUE(recordBytes() == saved);
  EXPECT_EQ(child<plat::PanelStatusBar>("sStatusBar1")->panelText(3), "Fichier-> " + QFileInfo(path).fileName());
  EXPECT_EQ(form->windowTitle(), path);
  // The save left a ".old" copy: the previous version can be brought back.
  EXPECT_TRUE(child<QAction>("DernireTacheffectue1")->isEnabled());
}

TEST_F(LifecycleTest, ExitWithNothingModifiedAsksNothingAndWritesTheRecordsInOrder) {
  start();
  script();
  std::vector<QString> written;
  plat::setWriteFaultHook([&written](const QString& path, std::size_t) {
    const QString name = QFileInfo(path).fileName();
    if (written.empty() || written.back() != name) written.push_back(name);
    return true;
  });
  EXPECT_TRUE(form->close());
  plat::setWriteFaultHook(nullptr);
  EXPECT_TRUE(script().shown().empty());
  // The personal bank, its dated copy and its backup before the preferences.
  const std::vector<QString> order = {"prog.inf",         "stat7.fig",
                                      "buste_person.bin", PersonalBankCopyName() + ".bin",
                                      "old_buste_person.bin", "para_windows_1.bin"};
  EXPECT_EQ(written, order);
  EXPECT_EQ(QFile(vardelis("prog.inf")).size(), 2872);
  EXPECT_EQ(QFile(vardelis("stat7.fig")).size(), 484);
  EXPECT_EQ(QFile(home.file("Documents/para_windows_1.bin")).size(), 30136);
  EXPECT_FALSE(child<QTimer>("Timer1")->isActive());
}

TEST_F(LifecycleTest, CancelInTheCloseQuestionKeepsTheWindowAndWritesNothing) {
  start();
  drawTwoLines();
  const QString path = saveNewProjectAs("jupe.kvr");
  const QByteArray saved = testsupport::readAll(path);
  AppendFigureLine(10, 10, 50, 50);
  ASSERT_EQ(ProjectModified, 1);
  script().clear();

  script().queueAnswer(plat::Answer::Cancel);
  EXPECT_FALSE(form->close());
  ASSERT_EQ(script().shown().size(), 1u);
  EXPECT_EQ(script().shown()[0].text, kQuestion);
  EXPECT_EQ(script().shown()[0].title, path);
  EXPECT_FALSE(QFile::exists(vardelis("prog.inf")));
  EXPECT_FALSE(QFile::exists(vardelis("stat7.fig")));
  EXPECT_EQ(testsupport::readAll(path), saved);
  for (const char* timer : {"Timer1", "c_point", "Timer6"}) EXPECT_TRUE(child<QTimer>(timer)->isActive()) << timer;
  EXPECT_EQ(ProjectModified, 1);

  // The next close asks again; Yes saves and the window closes.
  script().queueAnswer(plat::Answer::Yes);
  EXPECT_TRUE(form->close());
  EXPECT_EQ(script().shown().size(), 2u);
  EXPECT_NE(testsupport::readAll(path), saved);
  EXPECT_TRUE(QFile::exists(vardelis("prog.inf")));
  EXPECT_TRUE(QFile::exists(vardelis("stat7.fig")));
}

TEST_F(LifecycleTest, ExitCommandCancelledKeepsTheProgramRunning) {
  start();
  drawTwoLines();
  saveNewProjectAs("manteau.kvr");
  AppendFigureLine(10, 10, 50, 50);
  script().clear();
  script().queueAnswer(plat::Answer::Cancel);
  child<QPushButton>("SpeedButton111")->click();
  EXPECT_EQ(script().shown().size(), 1u);
  EXPECT_FALSE(QFile::exists(vardelis("prog.inf")));
  EXPECT_TRUE(child<QTimer>("c_point")->isActive());
  EXPECT_TRUE(child<QTimer>("Timer6")->isActive());

  // No: nothing saved, and the close that follows asks nothing more.
  script().queueAnswer(plat::Answer::No);
  trigger("SortiedeTAlven");
  EXPECT_EQ(script().shown().size(), 2u);
  EXPECT_TRUE(QFile::exists(vardelis("prog.inf")));
  EXPECT_FALSE(child<QTimer>("Timer1")->isActive());
}

TEST_F(LifecycleTest, FailingRecordDoesNotStopTheLaterOnes) {
  start();
  script();
  plat::setWriteFaultHook([](const QString& path, std::size_t) { return !path.endsWith("prog.inf"); });
  EXPECT_TRUE(form->close());
  plat::setWriteFaultHook(nullptr);
  EXPECT_FALSE(QFile::exists(vardelis("prog.inf")));
  EXPECT_EQ(QFile(vardelis("stat7.fig")).size(), 484);
  EXPECT_EQ(QFile(home.file("Documents/para_windows_1.bin")).size(), 30136);
  ASSERT_EQ(script().shown().size(), 1u);
  EXPECT_EQ(script().shown()[0].text, QStringLiteral("Les préférences du programme n'ont pas pu être enregistrées."));
}

TEST_F(LifecycleTest, RecentOpenSavesTheOpenProjectUnderItsOwnName) {
  start();
  drawTwoLines();
  const QString first = saveNewProjectAs("premier.kvr");
  listAsRecent(first);
  // A second project with one line.
  child<QPushButton>("SpeedButton23")->click();
  AppendFigureLine(300, 300, 600, 300);
  const QString second = saveNewProjectAs("second.kvr");
  listAsRecent(second);
  const QByteArray secondBytes = testsupport::readAll(second);
  const auto items = recentItems();
  ASSERT_EQ(items.size(), 2u);

  // The second project changes, then the first is asked for: Yes saves the
  // change into the second project's file, never into the first's.
  AppendFigureLine(700, 700, 800, 800);
  const QByteArray firstBytes = testsupport::readAll(first);
  script().clear();
  script().queueAnswer(plat::Answer::Yes);
  items[0]->trigger();
  ASSERT_EQ(script().shown().size(), 1u);
  EXPECT_EQ(script().shown()[0].title, second);
  EXPECT_EQ(testsupport::readAll(first), firstBytes);
  const QByteArray secondNow = testsupport::readAll(second);
  EXPECT_NE(secondNow, secondBytes);
  std::int32_t top = 0;
  std::memcpy(&top, secondNow.constData() + offsetof(TProjectRecord, FigureTop), 4);
  EXPECT_EQ(top, 4);
  EXPECT_EQ(ProjectFileName, first);
  EXPECT_EQ(FigureTop, 4);
  EXPECT_EQ(FigureX[0], 100.0f);
  EXPECT_EQ(Preferences.RecentSlot, items[0]->data().toInt());
  EXPECT_EQ(recentItems().size(), 2u);
}

TEST_F(LifecycleTest, CancelledOpensLeaveTheProjectAsItWas) {
  start();
  drawTwoLines();
  const QString path = saveNewProjectAs("pantalon.kvr");
  listAsRecent(path);
  AppendFigureLine(10, 10, 50, 50);
  form->sizes().CheckListBox6->addItem("38");
  const auto before = Figure;
  const int top = FigureTop;
  script().clear();

  struct Case {
    const char* what;
    std::function<void()> open;
  };
  const Case cases[] = {
      {"recent item, Cancel in the save question",
       [&] {
         script().queueAnswer(plat::Answer::Cancel);
         recentItems()[0]->trigger();
       }},
      {"open dialog, Cancel in the save question",
       [&] {
         script().queueAnswer(plat::Answer::Cancel);
         trigger("Ouvrir1");
       }},
      {"open dialog cancelled after No",
       [&] {
         script().queueAnswer(plat::Answer::No);
         script().queueFile(std::nullopt);
         trigger("Ouvrir1");
         ProjectModified = 1;
       }},
      {"new project, Cancel in the save question",
       [&] {
         script().queueAnswer(plat::Answer::Cancel);
         child<QPushButton>("SpeedButton23")->click();
       }},
  };
  for (const Case& c : cases) {
    c.open();
    EXPECT_EQ(FigureTop, top) << c.what;
    EXPECT_EQ(std::memcmp(&Figure, &before, sizeof Figure), 0) << c.what;
    EXPECT_EQ(ProjectFileName, path) << c.what;
    EXPECT_EQ(ProjectModified, 1) << c.what;
    EXPECT_EQ(form->sizes().CheckListBox6->count(), 1) << c.what;
  }
}

TEST_F(LifecycleTest, RecentMenuHoldsOneItemPerSlot) {
  start();
  Preferences.RecentCounter = 0;
  // Seventeen projects opened through the dialog: the slots go round.
  QDir().mkpath(yearFolder());
  for (int i = 0; i < 17; ++i) {
    const QString name = yearFolder() + QStringLiteral("/p%1.kvr").arg(i);
    ASSERT_TRUE(testsupport::WriteFullSizeProject(name, testsupport::FigurePartBytes({})));
    script().queueFile(name);
    trigger("Ouvrir1");
    ASSERT_EQ(ProjectFileName, name);
  }
  const auto items = recentItems();
  EXPECT_EQ(items.size(), 15u);
  // Slot 1 took p0, then p15; slot 2 took p1, then p16.
  for (QAction* a : items) {
    const int slot = a->data().toInt();
    EXPECT_EQ(a->text(), RecentProjectPath(slot));
    if (slot == 1) {
      EXPECT_TRUE(a->text().endsWith("/p15.kvr"));
    }
    if (slot == 2) {
      EXPECT_TRUE(a->text().endsWith("/p16.kvr"));
    }
  }
  EXPECT_EQ(Preferences.RecentCounter, 2);
}

TEST_F(LifecycleTest, RecentReopenKeepsEveryCuttingPlan) {
  start();
  drawTwoLines();
  for (int plan = 0; plan < 3; ++plan)
    for (int line = 0; line < 4; ++line) {
      CutPlanX[0][plan][line] = 100.0f + plan * 10 + line;
      CutPlanY[0][plan][line] = 200.0f + line;
      CutPlanLineKind[0][plan][line] = 1;
    }
  CutPlanPointCount = 4;
  const QString path = saveNewProjectAs("plans.kvr");
  listAsRecent(path);
  script().queueAnswer(plat::Answer::No);
  child<QPushButton>("SpeedButton23")->click();
  EXPECT_EQ(CutPlanX[0][0][0], 0.0f);

  recentItems()[0]->trigger();
  ASSERT_EQ(ProjectFileName, path);
  for (int plan = 0; plan < 3; ++plan)
    for (int line = 0; line < 4; ++line) {
      EXPECT_EQ(CutPlanX[0][plan][line], 100.0f + plan * 10 + line) << plan << " " << line;
      EXPECT_EQ(CutPlanLineKind[0][plan][line], 1);
    }
  EXPECT_EQ(CutPlanPointCount, 4);
}

TEST_F(LifecycleTest, NewProjectAsksToSaveFirstAndTheSavedFileHoldsTheOldProject) {
  start();
  drawTwoLines();
  const QString path = saveNewProjectAs("chemise.kvr");
  AppendFigureLine(10, 10, 50, 50);
  script().clear();
  script().queueAnswer(plat::Answer::Yes);
  child<QPushButton>("SpeedButton23")->click();
  ASSERT_EQ(script().shown().size(), 1u);
  EXPECT_EQ(script().shown()[0].text, kQuestion);
  std::int32_t top = 0;
  std::memcpy(&top, testsupport::readAll(path).constData() + offsetof(TProjectRecord, FigureTop), 4);
  EXPECT_EQ(top, 6);
  EXPECT_EQ(FigureTop, 0);
  EXPECT_TRUE(ProjectFileName.isEmpty());
  EXPECT_EQ(ProjectModified, 0);
  EXPECT_EQ(child<plat::PanelStatusBar>("sStatusBar1")->panelText(3), "Fichier : ....");
}

TEST_F(LifecycleTest, ModifierChangesTheSizeAndKeepsTheFigure) {
  start();
  drawTwoLines();
  ProjectModified = 0;
  child<QComboBox>("sComboBox2")->setCurrentIndex(9);
  child<QPushButton>("SpeedButton1370")->click();
  EXPECT_EQ(CurrentSize, 52);
  EXPECT_EQ(BaseSize, 52);
  EXPECT_EQ(FigureTop, 4);
  EXPECT_EQ(ProjectModified, 1);
  EXPECT_TRUE(child<plat::PanelStatusBar>("sStatusBar1")->panelText(4).startsWith("Taille : 52   "));
  ProjectModified = 0;
}

TEST_F(LifecycleTest, BrowserOpenRecordsTheFullPathOnce) {
  start();
  drawTwoLines();
  const QString path = saveNewProjectAs("veste.kvr");
  const QString name = QFileInfo(path).fileName();
  script().queueAnswer(plat::Answer::No);
  child<QPushButton>("SpeedButton23")->click();
  std::memset(RecentProjectMenu, 0, sizeof RecentProjectMenu);
  const int counter = Preferences.RecentCounter;

  for (int round = 0; round < 2; ++round) {
    ProjectFileName = name;  // the browser gives the name inside the project's folder
    form->OpenProjectByName();
    EXPECT_EQ(FigureTop, 4) << round;
    EXPECT_EQ(FindRecentProject(path), (counter + 1) % RecentProjectSlots) << round;
    EXPECT_EQ(Preferences.RecentCounter, (counter + 1) % RecentProjectSlots) << round;
  }
}

// The previous version of a project opened by its full path is read from
// that full path: the list gains no path made of a folder and another
// full path, only files that exist, by their full paths.
TEST_F(LifecycleTest, RestoringThePreviousVersionListsOnlyRealFullPaths) {
  start();
  drawTwoLines();
  const QString path = saveNewProjectAs("gilet.kvr");
  listAsRecent(path);
  child<QPushButton>("SpeedButton23")->click();
  recentItems().at(0)->trigger();
  ASSERT_EQ(ProjectFileName, path);
  ASSERT_TRUE(child<QAction>("DernireTacheffectue1")->isEnabled());

  script().clear();
  script().queueAnswer(plat::Answer::Yes);
  trigger("DernireTacheffectue1");
  EXPECT_EQ(ProjectFileName, path);
  EXPECT_EQ(FigureTop, 4);
  for (int slot = 0; slot < RecentProjectSlots; ++slot) {
    const QString listed = RecentProjectPath(slot);
    if (listed.isEmpty()) continue;
    EXPECT_TRUE(QFileInfo(listed).isAbsolute() && QFileInfo(listed).isFile()) << listed.toStdString();
  }
  for (QAction* a : recentItems()) EXPECT_TRUE(QFileInfo(a->text()).isFile()) << a->text().toStdString();
}

// A recent entry that no longer leads to a project file: the user is told,
// and the open project, its changes and the list stay as they are.
TEST_F(LifecycleTest, ARecentEntryWithoutItsFileIsReportedAndChangesNothing) {
  start();
  drawTwoLines();
  const QString gone = saveNewProjectAs("ancien.kvr");
  child<QPushButton>("SpeedButton23")->click();
  AppendFigureLine(300, 300, 600, 300);
  const QString current = saveNewProjectAs("courant.kvr");
  AppendFigureLine(700, 700, 800, 800);
  ASSERT_TRUE(QFile::remove(gone));

  const struct {
    const char* what;
    QString listed;
    const char* text;
  } cases[] = {
      {"deleted file", gone, "Ce projet est introuvable, rien n'a été ouvert :\n"},
      {"name without its folder", QFileInfo(current).fileName(), "Ce projet est introuvable, rien n'a été ouvert :\n"},
      {"not a project", yearFolder() + "/notes.kvr", "Ce fichier n'est pas un projet Talven, il n'a pas été ouvert :\n"},
  };
  testsupport::writeAll(yearFolder() + "/notes.kvr", "quelques mots");
  for (const auto& c : cases) {
    plat::putField(RecentProjectMenu[9], c.listed);
    const auto figure = Figure;
    const int top = FigureTop;
    const QByteArray listBefore = recentListBytes();
    const int counter = Preferences.RecentCounter;
    const int modified = ProjectModified;
    const QByteArray currentBytes = testsupport::readAll(current);
    script().clear();
    form->OpenRecentProject(9);
    ASSERT_EQ(script().shown().size(), 1u) << c.what;
    EXPECT_EQ(script().shown()[0].title, "Message de Talven") << c.what;
    EXPECT_EQ(script().shown()[0].text, QString::fromUtf8(c.text) + c.listed) << c.what;
    EXPECT_EQ(ProjectFileName, current) << c.what;
    EXPECT_EQ(ProjectModified, modified) << c.what;
    EXPECT_EQ(FigureTop, top) << c.what;
    EXPECT_EQ(std::memcmp(&Figure, &figure, sizeof Figure), 0) << c.what;
    EXPECT_EQ(recentListBytes(), listBefore) << c.what;
    EXPECT_EQ(Preferences.RecentCounter, counter) << c.what;
    EXPECT_EQ(testsupport::readAll(current), currentBytes) << c.what;
  }
  EXPECT_FALSE(QFileInfo::exists(gone));
  ProjectModified = 0;
}

// "Ouvrir" on a file that is not a project record: refused with a message
// before the open project is emptied.
TEST_F(LifecycleTest, OpenRefusesAFileThatIsNotAProject) {
  start();
  drawTwoLines();
  const QString path = saveNewProjectAs("robe.kvr");
  QByteArray badCount = testsupport::readAll(path);
  const std::int32_t huge = 0x7fffffff;
  std::memcpy(badCount.data() + offsetof(TProjectRecord, FigureTop), &huge, 4);
  QByteArray nanPoint = testsupport::readAll(path);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  std::memcpy(nanPoint.data() + offsetof(TProjectRecord, FigureY) + 4, &nan, 4);
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"vide.kvr", QByteArray()},
      {"texte.kvr", "Ceci n'est pas un projet.\n"},
      {"court.kvr", testsupport::readAll(path).left(int(sizeof(TProjectRecord)) - 1)},
      {"long.kvr", testsupport::readAll(path) + QByteArray(1, '\0')},
      {"compte.kvr", badCount},
      {"point.kvr", nanPoint},
  };
  for (const auto& c : cases) {
    const QString bad = yearFolder() + "/" + c.name;
    testsupport::writeAll(bad, c.bytes);
    const auto figure = Figure;
    const QByteArray listBefore = recentListBytes();
    script().clear();
    script().queueFile(bad);
    trigger("Ouvrir1");
    ASSERT_EQ(script().shown().size(), 1u) << c.name;
    EXPECT_EQ(script().shown()[0].title, "Message de Talven") << c.name;
    EXPECT_EQ(script().shown()[0].text,
              QString::fromUtf8("Ce fichier n'est pas un projet Talven, il n'a pas été ouvert :\n") + bad)
        << c.name;
    EXPECT_EQ(ProjectFileName, path) << c.name;
    EXPECT_EQ(FigureTop, 4) << c.name;
    EXPECT_EQ(std::memcmp(&Figure, &figure, sizeof Figure), 0) << c.name;
    EXPECT_EQ(recentListBytes(), listBefore)
        << c.name;
    EXPECT_EQ(testsupport::readAll(bad), c.bytes) << c.name;
  }
  // In English.
  LanguageIndex = 1;
  script().clear();
  script().queueFile(yearFolder() + "/vide.kvr");
  trigger("Ouvrir1");
  ASSERT_EQ(script().shown().size(), 1u);
  EXPECT_EQ(script().shown()[0].title, "Message from Talven");
  EXPECT_EQ(script().shown()[0].text, "This file is not a Talven project, it was not opened:\n" + yearFolder() + "/vide.kvr");
  LanguageIndex = 0;
}

TEST_F(LifecycleTest, ResetKeepsTheReservedEntryValues) {
  start();
  drawTwoLines();
  FigureAux2[3] = 7.0f;
  FigureSpareValue[1] = 2.0f;
  form->ResetProject();
  EXPECT_EQ(FigureTop, 0);
  EXPECT_EQ(FigureX[1], 0.0f);
  EXPECT_EQ(FigureAux2[3], 7.0f);
  EXPECT_EQ(FigureSpareValue[1], 2.0f);
  FigureAux2[3] = 0.0f;
  FigureSpareValue[1] = 0.0f;
}

TEST_F(LifecycleTest, OpenByDialogTakesResolutionAndSizeFromTheName) {
  start();
  QDir().mkpath(yearFolder());
  struct Case {
    const char* name;
    const char* resolution;
    const char* size;
  };
  // "300" is the last resolution tested and 52 the last size: they win
  // whatever else the path holds.
  const Case cases[] = {{"robe-3_3_-52-120-120-F.kvr", "200 DPI", "52"},
                        {"jupe-300-52.kvr", "300 DPI", "52"}};
  for (const Case& c : cases) {
    const QString path = yearFolder() + "/" + c.name;
    ASSERT_TRUE(testsupport::WriteFullSizeProject(path, testsupport::FigurePartBytes({})));
    child<QComboBox>("ComboBox8")->setCurrentIndex(0);
    script().queueFile(path);
    trigger("Ouvrir1");
    EXPECT_EQ(ProjectFileName, path);
    EXPECT_EQ(child<QComboBox>("ComboBox8")->currentText(), c.resolution) << c.name;
    EXPECT_EQ(child<QComboBox>("sComboBox2")->currentText(), c.size) << c.name;
    EXPECT_EQ(ProjectSizeText, c.size);
    EXPECT_TRUE(child<plat::PanelStatusBar>("sStatusBar1")->panelText(4).startsWith(QStringLiteral("Taille : ") + c.size));
  }
}

TEST_F(LifecycleTest, ExitAsksToKeepTheMouldedVersion) {
  struct Case {
    plat::Answer answer;
    int moulded, kept;
  };
  // No: the exit then goes back to the trace before moulding.
  const Case cases[] = {{plat::Answer::Yes, 0, 1}, {plat::Answer::No, 0, 0}};
  for (const Case& c : cases) {
    start();
    script().clear();
    MouldedMode = 1;
    MouldedVersionKept = 0;
    script().queueAnswer(c.answer);
    form->SpeedButton111Click();
    ASSERT_GE(script().shown().size(), 1u);
    EXPECT_EQ(script().shown()[0].title, " Message de TALVEN ");
    EXPECT_EQ(script().shown()[0].text, "voulez-vous sauvegarder la version moulée du tracé de base ?");
    EXPECT_EQ(MouldedMode, c.moulded);
    EXPECT_EQ(MouldedVersionKept, c.kept);
    EXPECT_TRUE(QFile::exists(vardelis("prog.inf")));
    QFile::remove(vardelis("prog.inf"));
    MouldedMode = 0;
    MouldedVersionKept = 0;
  }
}

TEST_F(LifecycleTest, SaveUnderANewNameFromTheProjectButtons) {
  start();
  auto* button = child<QPushButton>("SpeedButton21_AS");
  auto* autoSave = child<QCheckBox>("sCheckBox20");
  drawTwoLines();
  const QString first = saveNewProjectAs("robe.kvr");
  ASSERT_FALSE(first.isEmpty());

  // Moulded and changed: the question, Yes keeps the moulded version in the
  // new file; the automatic pattern save is ticked again afterwards.
  drawTwoLines();
  MouldedMode = 1;
  MouldedVersionKept = 0;
  ProjectModified = 1;
  autoSave->setChecked(false);
  script().clear();
  script().queueAnswer(plat::Answer::Yes);
  script().queueFile(yearFolder() + "/robe2.kvr");
  button->click();
  ASSERT_GE(script().shown().size(), 1u);
  EXPECT_EQ(script().shown()[0].title, " Message de TALVEN ");
  EXPECT_EQ(script().shown()[0].text, "voulez-vous sauvegarder la version moulée du tracé de base ?");
  EXPECT_EQ(MouldedMode, 0);
  EXPECT_EQ(MouldedVersionKept, 1);
  EXPECT_NE(ProjectFileName, first);
  EXPECT_TRUE(QFile::exists(ProjectFileName));
  EXPECT_TRUE(autoSave->isChecked());

  // The save dialog cancelled: nothing saved, the option back all the same.
  const QString before = ProjectFileName;
  script().clear();
  MouldedVersionKept = 0;
  button->click();
  EXPECT_TRUE(autoSave->isChecked());
  EXPECT_TRUE(ProjectFileName.isEmpty() || ProjectFileName == before);
}

TEST_F(LifecycleTest, UnnamedProjectAtCloseCanBeSavedDroppedOrKept) {
  struct Case {
    const char* what;
    plat::Answer answer;
    std::optional<QString> file;  // the save dialog's answer after Yes
    bool closes, saved;
  };
  const Case cases[] = {{"No drops it", plat::Answer::No, std::nullopt, true, false},
                        {"Cancel keeps the window", plat::Answer::Cancel, std::nullopt, false, false},
                        {"Yes, dialog cancelled", plat::Answer::Yes, std::nullopt, false, false},
                        {"Yes, saved", plat::Answer::Yes, QStringLiteral("neuf.kvr"), true, true}};
  for (const Case& c : cases) {
    start();
    QDir(yearFolder()).removeRecursively();
    QDir().mkpath(yearFolder());
    drawTwoLines();
    script().clear();
    script().queueAnswer(c.answer);
    if (c.answer == plat::Answer::Yes) script().queueFile(c.file ? std::optional<QString>(yearFolder() + "/" + *c.file) : std::nullopt);
    EXPECT_EQ(form->close(), c.closes) << c.what;
    ASSERT_GE(script().shown().size(), 1u) << c.what;
    EXPECT_EQ(script().shown()[0].text, kQuestion) << c.what;
    EXPECT_EQ(script().fileRequests().size(), c.answer == plat::Answer::Yes ? 1u : 0u) << c.what;
    EXPECT_EQ(QDir(yearFolder()).entryList({"*.kvr"}, QDir::Files).size(), c.saved ? 1 : 0) << c.what;
    EXPECT_EQ(QFile::exists(vardelis("prog.inf")), c.closes) << c.what;
    QFile::remove(vardelis("prog.inf"));
    ProjectModified = 0;
  }
}

namespace talven {

// "SpeedButton103" before the trace is left: a developed short skirt goes
// back to its trace without a question; a moulded bodice asks whether its
// moulded version is kept, and Yes keeps it in the project saved next.
TEST_F(LifecycleTest, TheMouldedVersionIsKeptOrDroppedBeforeTheTraceIsLeft) {
  start();
  auto* button = child<QPushButton>("SpeedButton103");
  auto* types = child<QComboBox>("sComboBox13_selection_type");
  ASSERT_TRUE(button && types);
  drawTwoLines();
  const QString file = saveNewProjectAs("jupe.kvr");
  ASSERT_FALSE(file.isEmpty());
  const auto keepQuestions = [this] {
    int n = 0;
    for (const auto& m : script().shown()) n += m.title == QStringLiteral(" Message de TALVEN ");
    return n;
  };

  types->setCurrentIndex(2);  // "Jupe courte"
  MouldedMode = 1;
  MouldedVersionKept = 1;
  ProjectModified = 1;
  script().clear();
  script().setDefaultAnswer(plat::Answer::Yes);
  form->SpeedButton103Click();
  EXPECT_EQ(keepQuestions(), 0);
  EXPECT_EQ(MouldedMode, 0);
  EXPECT_EQ(MouldedVersionKept, 0);

  types->setCurrentIndex(0);  // "Chemisier cintré"
  MouldedMode = 1;
  ProjectModified = 1;
  script().clear();
  button->setEnabled(true);
  button->click();
  ASSERT_EQ(keepQuestions(), 1);
  EXPECT_EQ(script().shown()[0].text, "voulez-vous sauvegarder la version moulée du tracé de base ?");
  EXPECT_EQ(MouldedMode, 0);
  EXPECT_EQ(MouldedVersionKept, 1);
  EXPECT_EQ(ProjectModified, 0);
  QFile saved(ProjectFileName);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QByteArray written = saved.readAll();
  ASSERT_GE(written.size(), 2718264 + 4);
  std::int32_t kept = 0;
  std::memcpy(&kept, written.constData() + 2718264, 4);
  EXPECT_EQ(kept, 1) << "MouldedVersionKept in the file";
}

}  // namespace talven

namespace talven {

// The new-project kind radios leave the moulded trace before they switch
// the browser: the keep question on a modified moulded bodice, the project
// saved; an unmodified moulded trace goes back without a question.
TEST_F(LifecycleTest, NewProjectKindRadiosLeaveTheMouldedTraceFirst) {
  start();
  auto* personal = child<QRadioButton>("RadioButton3");
  auto* model = child<QRadioButton>("RadioButton4");
  auto* browserPersonal = child<QRadioButton>("sRadioButton10");
  auto* browserModel = child<QRadioButton>("sRadioButton11");
  auto* types = child<QComboBox>("sComboBox13_selection_type");
  ASSERT_TRUE(personal && model && browserPersonal && browserModel && types);
  drawTwoLines();
  ASSERT_FALSE(saveNewProjectAs("kind.kvr").isEmpty());
  const auto keepQuestions = [this] {
    int n = 0;
    for (const auto& m : script().shown()) n += m.text == QStringLiteral("voulez-vous sauvegarder la version moulée du tracé de base ?");
    return n;
  };

  types->setCurrentIndex(0);  // "Chemisier cintré"
  MouldedMode = 1;
  MouldedVersionKept = 0;
  ProjectModified = 1;
  script().clear();
  script().setDefaultAnswer(plat::Answer::Yes);
  model->click();
  EXPECT_EQ(keepQuestions(), 1);
  EXPECT_EQ(MouldedMode, 0);
  EXPECT_EQ(MouldedVersionKept, 1);
  EXPECT_EQ(ProjectModified, 0) << "saved on the way";
  EXPECT_TRUE(browserModel->isChecked());

  MouldedMode = 1;
  ProjectModified = 0;
  script().clear();
  personal->click();
  EXPECT_EQ(keepQuestions(), 0);
  EXPECT_EQ(MouldedMode, 0) << "back to the trace before moulding";
  EXPECT_TRUE(browserPersonal->isChecked());
}

// A kind taken by the user saves the modified project on the way out of
// the trace before the browser switches to the kind's folder: the browser
// lists that folder once, the project just saved included. A kind set by
// code only switches the browser.
TEST_F(LifecycleTest, AKindTakenByTheUserSavesBeforeTheBrowserListsItsFolderOnce) {
  struct Case {
    const char* name;
    const char* taken;    // the kind radio the user takes
    const char* other;    // the kind radio ticked by code beforehand
    const char* browser;  // the browser radio that follows
  };
  const Case cases[] = {{"Nouveau talven", "RadioButton3", "RadioButton4", "sRadioButton10"},
                        {"Nouveau modèle de talven", "RadioButton4", "RadioButton3", "sRadioButton11"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start();
    script().clear();
    auto* taken = child<QRadioButton>(c.taken);
    auto* other = child<QRadioButton>(c.other);
    auto* browserRadio = child<QRadioButton>(c.browser);
    ASSERT_TRUE(taken && other && browserRadio);
    other->setChecked(true);
    ASSERT_FALSE(browserRadio->isChecked()) << "a kind set by code switches the browser";
    // Each listing that finds a project steps the progress bar to 1 once.
    int listings = 0;
    QObject::connect(form->browser().ProgressBar4, &QProgressBar::valueChanged, form.get(),
                     [&listings](int v) { listings += v == 1; });

    // A never-saved, modified project: leaving the trace saves it through
    // the save dialog, into the folder the kind's browser lists.
    drawTwoLines();
    ProjectModified = 1;
    const QString folder = QString::fromLatin1(c.taken) == "RadioButton4" ? vardelis("Modele_talven") : yearFolder();
    QDir().mkpath(folder);
    script().queueAnswer(plat::Answer::Yes);  // save the unnamed project
    script().queueFile(folder + "/neuf.kvr");
    taken->click();
    EXPECT_EQ(ProjectModified, 0);
    ASSERT_FALSE(ProjectFileName.isEmpty());
    EXPECT_TRUE(browserRadio->isChecked());
    const int page = form->browser().activePage();
    EXPECT_EQ(form->browser().thumbnails(page).size(), 1u) << "the saved project is listed";
    EXPECT_EQ(listings, 1);
  }
}

// "Sauver Sous ?" from the menu and from the project button each leave the
// trace by their own steps. The menu builds the front block only while the
// trace is not the front view and the front copy button is on, asks about
// every moulded trace, carries the cutting-plan archive over and ends in the
// year folder; the button goes back from a moulded view other than the
// front one with the front-only line, builds the front block from either
// front button, asks about a modified moulded trace only, carries no
// archive and ends in the work folder.
TEST_F(LifecycleTest, SaveUnderANewNameLeavesTheTraceByTheStepsOfItsOwnCommand) {
  struct Path {
    const char* name;
    std::function<void(TForm1&)> run;
    bool asksWhenUnmodified;     // the keep question on an unmodified moulded trace
    bool frontFromOtherView;     // a moulded back view: the front block and the front-only line
    bool frontFromCreateButton;  // the front block from "sSpeedButton84_cre_bust_face" alone
    bool carriesArchive;         // the old name's ".dec" copied to the new name
    QString endsIn;
  };
  const Path paths[] = {
      {"menu", [](TForm1& f) { f.SauverSous1Click(); }, true, false, false, true, yearFolder()},
      {"button", [](TForm1& f) { f.findChild<QPushButton*>("SpeedButton21_AS")->click(); }, false, true, true, false,
       vardelis("")}};
  const QString frontOnly =
      QStringLiteral("Seul le moulage de la vue de face peut être sauvegardé sur cette version de TALVEN.");
  for (const Path& p : paths) {
    SCOPED_TRACE(p.name);
    // A fresh window on a saved blouse project for each case; the front
    // builder's first step enables "SpeedButton25", so its state tells
    // whether the builder ran.
    int project = 0;
    const auto fresh = [&] {
      start();
      child<QComboBox>("sComboBox13_selection_type")->setCurrentIndex(0);
      drawTwoLines();
      const QString path =
          saveNewProjectAs(QStringLiteral("%1%2.kvr").arg(QLatin1String(p.name)).arg(++project));
      script().clear();
      form->controls().setEnabled("SpeedButton25", false);
      for (const char* name : {"sSpeedButton82_cpoie_buste", "sSpeedButton84_cre_bust_face"})
        form->controls().setEnabled(name, false);
      return path;
    };
    const auto keepQuestions = [this] {
      int n = 0;
      for (const auto& m : script().shown()) n += m.title == QStringLiteral(" Message de TALVEN ");
      return n;
    };
    const auto frontBuilt = [this] { return child<QWidget>("SpeedButton25")->isEnabled(); };
    // A moulded, modified trace of the given bust view.
    const auto moulded = [](int frontView, int backView) {
      MouldedMode = 1;
      MouldedVersionKept = 0;
      ProjectModified = 1;
      BustFrontView = frontView;
      BustBackView = backView;
    };
    const auto savedInt = [](const QString& path, qsizetype offset) {
      const QByteArray bytes = testsupport::readAll(path);
      std::int32_t v = -1;
      if (offset + 4 <= bytes.size()) std::memcpy(&v, bytes.constData() + offset, 4);
      return v;
    };
    constexpr qsizetype kKeptOffset = 2718264;  // MouldedVersionKept in the record

    {
      SCOPED_TRACE("a moulded front view, modified");
      const QString old = fresh();
      testsupport::writeAll(CutPlanArchiveName(old), "plans");
      const float mouldedY = FigureY[FigureTop - 1];
      moulded(1, 0);
      script().queueAnswer(plat::Answer::Yes);
      script().queueFile(yearFolder() + "/copie" + p.name + ".kvr");
      p.run(*form);
      EXPECT_EQ(keepQuestions(), 1);
      EXPECT_EQ(MouldedMode, 0);
      EXPECT_EQ(MouldedVersionKept, 1);
      EXPECT_EQ(ProjectModified, 0);
      ASSERT_NE(ProjectFileName, old);
      EXPECT_EQ(savedInt(ProjectFileName, kKeptOffset), 1);
      float savedY = 0;
      std::memcpy(&savedY,
                  testsupport::readAll(ProjectFileName).constData() + offsetof(TProjectRecord, FigureY) +
                      4 * (FigureTop - 1),
                  4);
      EXPECT_EQ(savedY, mouldedY) << "the moulded trace, not the one before moulding";
      EXPECT_FALSE(frontBuilt());
      EXPECT_EQ(QFile::exists(CutPlanArchiveName(ProjectFileName)), p.carriesArchive);
      EXPECT_EQ(QDir::current().absolutePath().toStdString(), QDir(p.endsIn).absolutePath().toStdString());
    }
    {
      SCOPED_TRACE("a moulded front view saved with Sauver since it was moulded");
      fresh();
      moulded(1, 0);
      script().queueAnswer(plat::Answer::Yes);
      trigger("Sauver1");
      ASSERT_EQ(ProjectModified, 0);
      ASSERT_EQ(MouldedMode, 1);
      script().clear();
      script().queueAnswer(plat::Answer::Yes);
      script().queueFile(yearFolder() + "/copie" + p.name + ".kvr");
      p.run(*form);
      EXPECT_EQ(keepQuestions(), p.asksWhenUnmodified ? 1 : 0);
      EXPECT_EQ(MouldedMode, 0) << "kept, or back to the trace before moulding";
      EXPECT_EQ(MouldedVersionKept, p.asksWhenUnmodified ? 1 : 0);
      EXPECT_EQ(savedInt(ProjectFileName, kKeptOffset), p.asksWhenUnmodified ? 1 : 0);
    }
    {
      SCOPED_TRACE("a moulded back view, only the front creation button on");
      fresh();
      moulded(0, 1);
      form->controls().setEnabled("sSpeedButton84_cre_bust_face", true);
      script().queueFile(std::nullopt);  // the save dialog cancelled; a keep question gets No
      p.run(*form);
      EXPECT_EQ(keepQuestions(), p.frontFromOtherView ? 0 : 1);
      EXPECT_EQ(MouldedMode, 0);
      EXPECT_EQ(frontBuilt(), p.frontFromOtherView);
      EXPECT_EQ(child<QLabel>("message_info")->text() == frontOnly, p.frontFromOtherView);
      EXPECT_EQ(ProjectModified, 1) << "the cancelled dialog leaves the changed trace to save";
      BustBackView = 0;
    }
    // No bust view and one front button on: the front copy button has the
    // front block built on both paths, the creation button alone only on
    // the project button's.
    for (const auto& [button, built] : {std::pair{"sSpeedButton84_cre_bust_face", p.frontFromCreateButton},
                                        std::pair{"sSpeedButton82_cpoie_buste", true}}) {
      SCOPED_TRACE(button);
      fresh();
      BustFrontView = BustBackView = BustProfileView = 0;
      form->controls().setEnabled(button, true);
      script().queueFile(std::nullopt);
      p.run(*form);
      EXPECT_EQ(frontBuilt(), built);
      EXPECT_EQ(BustFrontView, built ? 1 : 0);
      EXPECT_EQ(keepQuestions(), 0);
    }
  }
}

}  // namespace talven
