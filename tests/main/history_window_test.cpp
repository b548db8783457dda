// "Historique du projet" and "Restaurer du projet" on the real main window
// offscreen, with a project opened from the browser; and what the project
// file holds of the memos and of a cleared drawing.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <cstring>
#include <functional>

#include "blocks/blocks_panel.h"
#include "canvas/trace_history_state.h"
#include "editing/retouch_memos_panel.h"
#include "lifecycle_fixture.h"
#include "platform/paths.h"
#include "projects/browser_panel.h"
#include "projects/collections_panel.h"
#include "projects/project_browser.h"
#include "projects/project_history_panel.h"
#include "testsupport/project_figure_file.h"

using namespace lifecycle;

namespace {

void WriteProject(const QString& path, float y) {
  ASSERT_TRUE(testsupport::WriteFullSizeProject(path, testsupport::FigurePartBytes({{200.0f, y, 3000.0f, y}})));
}

std::int32_t IntAt(const QByteArray& bytes, qsizetype offset) {
  std::int32_t v = -1;
  if (offset + 4 <= bytes.size()) std::memcpy(&v, bytes.constData() + offset, 4);
  return v;
}

class HistoryWindowTest : public LifecycleTest {
 protected:
  QString collectionFolder() const { return yearFolder() + "/Robes2024"; }
  QString projectFolder() const { return collectionFolder() + "/robe-F"; }
  ProjectHistoryPanel& panel() { return form->history(); }
  // The women's project robe-F.kvr with three backups in its folder, opened
  // from the browser.
  void openProjectWithBackups() {
    QDir().mkpath(projectFolder());
    WriteProject(collectionFolder() + "/robe-F.kvr", 300);
    WriteProject(projectFolder() + "/robe-F-1-12-2026.dec", 500);
    WriteProject(projectFolder() + "/robe-F-12-1-2027.dec", 700);
    WriteProject(projectFolder() + "/robe-Fold.dec", 900);
    testsupport::writeAll(projectFolder() + "/notes.dec", "x");  // not a backup of this project
    script();
    start();
    form->Francais1Click();
    ASSERT_NO_FATAL_FAILURE(recallOnlyProjectOf("Robes2024"));
    ASSERT_EQ(ProjectFileName, "robe-F.kvr");
    ASSERT_EQ(FigureY[0], 300.0f);
  }
  QStringList listed() {
    QStringList out;
    for (int i = 0; i < panel().ListBox2->count(); ++i) out << panel().ListBox2->item(i)->text();
    return out;
  }
  void choose(const QString& name) {
    const auto items = panel().ListBox2->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << name.toStdString();
    panel().ListBox2->setCurrentItem(items.front());
    panel().ListBox2Click();
  }
};

TEST_F(HistoryWindowTest, TheHistoryListsTheBackupsAndRestoresOneUnderTheProjectsName) {
  openProjectWithBackups();
  trigger("Recuper_tracer");
  EXPECT_EQ(form->collections().Edit1->text(), "Robes2024");
  QStringList names = listed();
  names.sort();
  EXPECT_EQ(names, (QStringList{"robe-F-1-12-2026.dec", "robe-F-12-1-2027.dec", "robe-Fold.dec"}));
  EXPECT_FALSE(panel().isHidden());
  EXPECT_EQ(panel().geometry(), QRect(200, 40, 289, 300));
  EXPECT_FALSE(panel().sSpeedButton56_restauration->isEnabled());
  choose("robe-F-12-1-2027.dec");
  EXPECT_EQ(panel().Label226->text(), "-12-1-2027.dec");
  EXPECT_TRUE(panel().sSpeedButton56_restauration->isEnabled());

  // No to the question changes nothing.
  script().clear();
  panel().sSpeedButton56_restauration->click();
  ASSERT_EQ(script().shown().size(), 1u);
  EXPECT_EQ(script().shown()[0].title, "Date: robe-F-12-1-2027.dec");
  EXPECT_EQ(FigureY[0], 300.0f);
  EXPECT_FALSE(QFile::exists(projectFolder() + "/robe-F.dec"));

  script().clear();
  script().queueAnswer(plat::Answer::Yes);
  panel().sSpeedButton56_restauration->click();
  EXPECT_EQ(FigureY[0], 700.0f);
  EXPECT_EQ(ProjectFileName, "robe-F.kvr");
  EXPECT_EQ(form->sStatusBar1->panelText(3), "Fichier-> robe-F.kvr");
  EXPECT_EQ(ProjectModified, 1);
  EXPECT_TRUE(panel().isHidden());
  // The collection folder, current during the restore, holds no file of the
  // backup's name: nothing is copied, in the project's folder or elsewhere.
  EXPECT_FALSE(QFile::exists(projectFolder() + "/robe-F.dec"));
  EXPECT_FALSE(QFile::exists(collectionFolder() + "/robe-F.dec"));
  EXPECT_FALSE(QFile::exists(vardelis("robe-F.dec")));
  EXPECT_EQ(QDir::current().absolutePath(), QDir(collectionFolder()).absolutePath());

  // With the backup's folder current, the backup is copied there to the
  // project's ".dec".
  form->Recuper_tracerClick();
  choose("robe-F-12-1-2027.dec");
  plat::setCurrentFolder(projectFolder());
  script().queueAnswer(plat::Answer::Yes);
  panel().sSpeedButton56_restaurationClick();
  EXPECT_EQ(testsupport::readAll(projectFolder() + "/robe-F.dec"),
            testsupport::readAll(projectFolder() + "/robe-F-12-1-2027.dec"));
}

// The user's path: a double click on the thumbnail, "Historique du projet",
// a backup chosen, "Restaurer". A file of the backup's name beside the
// project becomes the project's ".dec" there; when that write fails, the
// previous ".dec" stays and the user is told.
TEST_F(HistoryWindowTest, TheRestoreAfterAnOpenFromTheBrowserCopiesTheBackupBesideTheProject) {
  const struct {
    const char* what;
    bool writeFails;
  } cases[] = {{"the copy is written", false}, {"the copy cannot be written", true}};
  openProjectWithBackups();
  const QByteArray beside = "the backup beside the project";
  testsupport::writeAll(collectionFolder() + "/robe-F-12-1-2027.dec", beside);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::writeAll(collectionFolder() + "/robe-F.dec", "previous plans");
    if (c.writeFails) {
      // The project is open again from its thumbnail; the restored data are
      // not saved.
      script().queueAnswer(plat::Answer::No);
      const auto thumbs = form->browser().thumbnails(WomenPage);
      ASSERT_EQ(thumbs.size(), 1u);
      emit thumbs[0]->doubleClick();
      ASSERT_EQ(FigureY[0], 300.0f);
    }
    trigger("Recuper_tracer");
    choose("robe-F-12-1-2027.dec");
    plat::setWriteFaultHook([&c](const QString& path, std::size_t) {
      return !(c.writeFails && path.endsWith("robe-F.dec"));
    });
    script().clear();
    script().queueAnswer(plat::Answer::Yes);
    panel().sSpeedButton56_restauration->click();
    plat::setWriteFaultHook(nullptr);

    EXPECT_EQ(FigureY[0], 700.0f) << "the backup of the project folder is the one opened";
    EXPECT_EQ(ProjectFileName, "robe-F.kvr");
    EXPECT_EQ(testsupport::readAll(collectionFolder() + "/robe-F.dec"),
              c.writeFails ? QByteArray("previous plans") : beside);
    EXPECT_FALSE(QFile::exists(projectFolder() + "/robe-F.dec"));
    const auto& shown = script().shown();
    ASSERT_EQ(shown.size(), c.writeFails ? 2u : 1u);
    if (c.writeFails) {
      EXPECT_EQ(shown[1].title, "Message de Talven");
      EXPECT_EQ(shown[1].text, QString::fromUtf8("La sauvegarde « robe-F-12-1-2027.dec » n'a pas pu être copiée sur "
                                                 "« robe-F.dec ».\nLe fichier « robe-F.dec » reste tel qu'il était."));
    }
  }
}

// Each open and save command ends in the folder its steps name: the recall
// from the browser and the history in the project's year and collection
// folder, the restore where it began, "Sauver Sous ?" in the folder of the
// chosen collection, the saves, the opens and the click on "Utilisateur" in
// the work folder; a collection click and the browser's refresh in the
// folder the browser lists. Each command starts from another folder.
TEST_F(HistoryWindowTest, TheOpenAndSaveCommandsEndInTheFolderTheirStepsName) {
  openProjectWithBackups();
  const QString elsewhere = home.file("elsewhere");
  QDir().mkpath(elsewhere);
  const QString work = vardelis("");
  QString savedAs;
  const struct {
    const char* what;
    std::function<void()> run;
    QString endsIn;
  } cases[] = {
      {"the collection click on Utilisateur",
       [&] {
         form->collections().ListBox3->setCurrentRow(0);
         form->ListBox3Click();
       },
       work},
      {"the collection click",
       [&] {
         CollectionsPanel& c = form->collections();
         c.ListBox3->setCurrentItem(c.ListBox3->findItems("Robes2024", Qt::MatchExactly).front());
         form->ListBox3Click();
       },
       collectionFolder()},
      {"the browser's refresh", [&] { form->browser().pages[MenPage].refresh->click(); }, collectionFolder()},
      {"the recall from the browser", [&] { emit form->browser().thumbnails(WomenPage).at(0)->doubleClick(); },
       collectionFolder()},
      {"Historique du projet", [&] { trigger("Recuper_tracer"); }, collectionFolder()},
      {"Restaurer du projet",
       [&] {
         trigger("Recuper_tracer");
         plat::setCurrentFolder(elsewhere);
         choose("robe-F-12-1-2027.dec");
         script().queueAnswer(plat::Answer::Yes);
         panel().sSpeedButton56_restauration->click();
       },
       elsewhere},
      {"Sauver, modified", [&] {
         ProjectModified = 1;
         script().queueAnswer(plat::Answer::Yes);
         trigger("Sauver1");
       },
       work},
      {"Sauver, unmodified", [&] { trigger("Sauver1"); }, work},
      {"Sauver Sous ?",
       [&] {
         script().queueFile(collectionFolder() + "/copie.kvr");
         trigger("SauverSous1");
         savedAs = ProjectFileName;
       },
       collectionFolder()},
      {"Ouvrir", [&] {
         script().queueFile(savedAs);
         trigger("Ouvrir1");
       },
       work},
      {"Ouvrir, cancelled", [&] {
         script().queueFile(std::nullopt);
         trigger("Ouvrir1");
       },
       work},
      {"a recent project", [&] { recentItems().at(0)->trigger(); }, work},
      {"Sauver, a new project", [&] {
         child<QPushButton>("SpeedButton23")->click();
         drawTwoLines();
         script().queueFile(yearFolder() + "/neuf.kvr");
         trigger("Sauver1");
       },
       work},
  };
  script().setDefaultAnswer(plat::Answer::No);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    plat::setCurrentFolder(elsewhere);
    c.run();
    EXPECT_EQ(QDir::current().absolutePath().toStdString(), QDir(c.endsIn).absolutePath().toStdString());
  }
  EXPECT_EQ(QFileInfo(savedAs).absolutePath(), QDir(collectionFolder()).absolutePath());
}

TEST_F(HistoryWindowTest, AFailedCopyLeavesTheOldFileAsItWas) {
  openProjectWithBackups();
  testsupport::writeAll(projectFolder() + "/robe-F.dec", "old contents");
  form->Recuper_tracerClick();
  choose("robe-F-1-12-2026.dec");
  plat::setWriteFaultHook([](const QString& path, std::size_t) { return !path.endsWith("robe-F.dec"); });
  plat::setCurrentFolder(projectFolder());  // the backup is found there, so the copy is tried
  script().queueAnswer(plat::Answer::Yes);
  panel().sSpeedButton56_restaurationClick();
  plat::setWriteFaultHook(nullptr);
  EXPECT_EQ(FigureY[0], 500.0f);
  EXPECT_EQ(testsupport::readAll(projectFolder() + "/robe-F.dec"), QByteArray("old contents"));
  EXPECT_EQ(ProjectFileName, "robe-F.kvr");
}

// "Récupérer la version précédente complète du Projet" after a save: the
// figure saved comes back, whether the project's name is relative to its
// collection folder (opened from the browser) or a full path (opened by the
// dialog), wherever the save left the current folder.
TEST_F(HistoryWindowTest, ThePreviousVersionComesBackHoweverTheProjectWasNamed) {
  const struct {
    const char* what;
    bool fromTheBrowser;
  } cases[] = {{"opened by its thumbnail", true}, {"opened by the open dialog", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.fromTheBrowser) {
      openProjectWithBackups();
    } else {
      child<QPushButton>("SpeedButton23")->click();
      drawTwoLines();
      const QString path = saveNewProjectAs("robe.kvr");
      ASSERT_TRUE(QFileInfo(path).isAbsolute());
      script().queueFile(path);
      trigger("Ouvrir1");
      ASSERT_EQ(ProjectFileName, path);
    }
    const QString name = ProjectFileName;
    ProjectModified = 1;
    script().clear();
    script().queueAnswer(plat::Answer::Yes);
    trigger("Sauver1");
    ASSERT_EQ(ProjectModified, 0);
    const int savedTop = FigureTop;
    const float savedY = FigureY[0];
    ASSERT_NE(savedY, 0.0f);
    AppendFigureLine(100, 800, 900, 800);
    ProjectModified = 1;

    script().clear();
    script().queueAnswer(plat::Answer::Yes);
    trigger("DernireTacheffectue1");
    ASSERT_EQ(script().shown().size(), 1u) << "only the question is asked";
    EXPECT_EQ(FigureTop, savedTop);
    EXPECT_EQ(FigureY[0], savedY);
    EXPECT_EQ(ProjectFileName, name);
    EXPECT_EQ(ProjectModified, 1);
  }
}

TEST_F(HistoryWindowTest, WithoutAProjectOrWithAFullPathNothingIsListedOrRestored) {
  QDir().mkpath(yearFolder());
  script();
  start();
  ProjectModified = 1;  // an unsaved drawing
  form->Recuper_tracerClick();
  EXPECT_EQ(panel().ListBox2->count(), 0);
  panel().ListBox2->addItem("robe-F-12-1-2027.dec");
  panel().ListBox2->setCurrentRow(0);
  panel().sSpeedButton56_restaurationClick();
  EXPECT_TRUE(script().shown().empty());
  EXPECT_EQ(ProjectModified, 1);

  // A project opened by its full path lists nothing.
  QDir().mkpath(yearFolder() + "/robe-F");
  WriteProject(yearFolder() + "/robe-F/robe-F-1-12-2026.dec", 500);
  ProjectFileName = yearFolder() + "/robe-F.kvr";
  form->Recuper_tracerClick();
  EXPECT_EQ(panel().ListBox2->count(), 0);
  // The list has no row limit.
  ProjectFileName = "robe-F.kvr";
  for (int i = 0; i < 130; ++i) testsupport::writeAll(yearFolder() + QString("/robe-F/robe-F-%1-1-2026.dec").arg(i), "x");
  form->Recuper_tracerClick();
  EXPECT_EQ(panel().ListBox2->count(), 131);
}

TEST_F(HistoryWindowTest, TheSavedFileHoldsTheMemoAndTheHistoryAClearingKept) {
  QDir().mkpath(yearFolder());
  script();
  start();
  drawTwoLines();
  RetouchMemosPanel& memos = *form->basePatterns().memos;
  memos.sSpeedButton94_memoClick();
  EXPECT_EQ(memos.sListBox3->item(0)->text(), "Trace in progress");
  EXPECT_EQ(memos.Label233->text(), "1");
  TraceHistoryTop[1][1] = 4;
  script().queueAnswer(plat::Answer::Yes);
  script().queueAnswer(plat::Answer::No);
  form->sSpeedButton29Click();
  EXPECT_EQ(FigureTop, 0);
  EXPECT_EQ(ProjectModified, 1);
  const QString path = saveNewProjectAs("essai");
  ASSERT_FALSE(path.isEmpty());
  const QByteArray bytes = testsupport::readAll(QDir(yearFolder()).filePath(path));
  EXPECT_EQ(IntAt(bytes, 11937152), 4);  // MemoTop[1][0]
  EXPECT_EQ(IntAt(bytes, 7614756), 4);   // TraceHistoryTop[1][1]

  // Yes, Yes: the row of the history goes too.
  script().queueAnswer(plat::Answer::Yes);
  script().queueAnswer(plat::Answer::Yes);
  form->sSpeedButton29Click();
  for (int step = 0; step < HistorySteps; ++step) EXPECT_EQ(TraceHistoryTop[1][step], 0) << step;
  EXPECT_EQ(form->controls().get<QLabel>("sLabel133")->text(), "0");
  EXPECT_EQ(form->controls().get<QLabel>("sLabel135")->text(), "0");
}

}  // namespace
