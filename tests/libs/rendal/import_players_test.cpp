// Video playback on the import page: the built-in viewer and the outside
// players are started with argument lists; the outside players get a copy in
// a private folder of the user.
#include <QElapsedTimer>
#include <QLabel>
#include <QThread>
#include <sys/stat.h>

#include "import_fixture.h"
#include "libs/rendal/players.h"
#include "platform/shell.h"

namespace {

using rendal::SourceKind;

// Sends XDG_CACHE_HOME into the work folder, so the copy folder lies under `.cache` there and the
// real cache of the user stays untouched. A test lays down files with put, lets a stub or the
// shell recorder stand in for the player, double-clicks through playFromSource and then compares
// what was started.
class ImportPlayers : public rendal_test::ImportPage {
 protected:
  QByteArray oldCache_;
  // Keeps an unset variable apart from one set to nothing, since qgetenv gives an empty array for
  // both and TearDown has to restore the right one.
  bool hadCache_ = false;

  void SetUp() override {
    ImportPage::SetUp();
    hadCache_ = qEnvironmentVariableIsSet("XDG_CACHE_HOME");
    oldCache_ = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", path(".cache").toUtf8());
    writeRequest(1);
  }
  void TearDown() override {
    if (hadCache_) qputenv("XDG_CACHE_HOME", oldCache_);
    else qunsetenv("XDG_CACHE_HOME");
    // The recorder points at a vector local to the test body, which is gone by now. Dropping it
    // here also covers a test that a failed ASSERT ended early.
    plat::setShellRecorder(nullptr);
    ImportPage::TearDown();
  }

  // An executable stub that writes its folder and arguments, one a line,
  // into `<stub>.out`.
  QString writeStub(const QString& rel) {
    const QString stub = path(rel);
    QDir().mkpath(QFileInfo(stub).absolutePath());
    // The lines are gathered in `.tmp` and renamed at the end, so stubLines, which waits for
    // `.out` to exist, can't read a half-written list. The folder comes first, then the arguments
    // in order.
    testsupport::writeAll(stub, QStringLiteral("#!/bin/sh\nout='%1.out'\npwd > \"$out.tmp\"\n"
                                               "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$out.tmp\"; done\n"
                                               "mv \"$out.tmp\" \"$out\"\n")
                                    .arg(stub)
                                    .toUtf8());
    QFile::setPermissions(stub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return stub;
  }
  // The lines the stub wrote, waiting for it a few seconds.
  static QStringList stubLines(const QString& stub) {
    // The player runs as a process of its own, so its file is polled for every 20 ms, up to 10 s.
    // Skipping empty parts removes the piece after the last line break; an empty argument would
    // vanish the same way.
    QElapsedTimer clock;
    clock.start();
    while (!QFile::exists(stub + ".out") && clock.elapsed() < 10000) QThread::msleep(20);
    return QString::fromUtf8(testsupport::readAll(stub + ".out")).split('\n', Qt::SkipEmptyParts);
  }
  // Opens the files of `in` and double-clicks `name` in the source list.
  std::unique_ptr<rendal::TForm1> playFromSource(const QString& name) {
    auto w = open();
    openSource(*w, SourceKind::AllFiles, path("in/" + name));
    // indexOf gives -1 for a name that isn't listed. EXPECT is used because ASSERT returns without
    // a value, which a function returning the window can't do.
    const int row = int(rendal_test::itemsOf(w->TabSheet2->CheckListBox2).indexOf(name));
    EXPECT_GE(row, 0);
    clickRow(w->TabSheet2->CheckListBox2, row);
    emit w->TabSheet2->CheckListBox2->itemDoubleClicked(w->TabSheet2->CheckListBox2->item(row));
    return w;
  }
  void put(const QString& rel, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path(rel)).absolutePath());
    testsupport::writeAll(path(rel), bytes);
  }
};

TEST_F(ImportPlayers, BuiltInViewerGetsTheBareNameInTheVideosFolder) {
  const QString stub = writeStub("drumvelt");
  put("in/-clip.avi", "video");
  auto w = playFromSource("-clip.avi");
  // Folder first, then the one argument: the name relative to that folder, with "./" put before
  // the dash.
  EXPECT_EQ(stubLines(stub), QStringList({path("in"), "./-clip.avi"})) << "a leading '-' is no option";
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_TRUE(w->TabSheet2->Label34->isHidden());
}

TEST_F(ImportPlayers, VlcPlaysAPrivateCopyFullScreen) {
  const QString stub = writeStub("players/vlc");
  // Choice 3 starts the player of the last argument; choice 2, used further down, the one before
  // it.
  writeClients(3, QString(), stub);
  put("in/my_clip.avi", "the video");
  const QString folder = rendal::playerCopyFolder();
  ASSERT_TRUE(folder.startsWith(path(".cache/")));
  // Two files from before: the old video has to go and the picture has to survive, so the folder
  // can't simply be emptied.
  put(".cache/Rendal/PROV/older.avi", "older");
  put(".cache/Rendal/PROV/prov.bmp", "kept");
  ::chmod(QFile::encodeName(folder).constData(), 0755);

  auto w = playFromSource("my_clip.avi");
  const QString copy = folder + "/my_clip.avi";
  // The player's working folder is still that of the source, which is why the copy is passed with
  // its full path.
  EXPECT_EQ(stubLines(stub), QStringList({path("in"), copy, "-f"}));
  EXPECT_EQ(testsupport::readAll(copy), "the video");
  EXPECT_EQ(rendal_test::treeOf(folder), QStringList({"my_clip.avi", "prov.bmp"})) << "older copies are deleted";
  // The folder existed with mode 0755 before playing, so 0700 proves that an existing folder is
  // narrowed too, not just a new one.
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_TRUE(QFile::exists(path("in/my_clip.avi")));
}

TEST_F(ImportPlayers, StoredWindowsPlayerPathsAreFoundByTheirFileName) {
  std::vector<plat::ShellCall> calls;
  plat::setShellRecorder(&calls);
  // Both paths are filled in, so picking the wrong one would show up as vlc.exe. The program
  // expected is what follows the last backslash.
  writeClients(2, "C:\\Program Files\\QuickTime\\QuickTimePlayer.exe", "C:\\VLC\\vlc.exe");
  put("in/film.mov", "mov");
  auto w = playFromSource("film.mov");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].program, "QuickTimePlayer.exe");
  EXPECT_EQ(calls[0].arguments, QStringList({rendal::playerCopyFolder() + "/film.mov"}));
  EXPECT_EQ(calls[0].workingFolder, path("in"));
}

TEST_F(ImportPlayers, RefusedVideosStartNothing) {
  struct Case {
    const char* name;
    int choice;
    QString message;
  };
  // An empty message stands for a refusal in silence: the picture is no video, while the name with
  // a space and the MOV each get an explanation.
  const Case cases[] = {
      {"holiday film.avi", 1,
       QString::fromUtf8("Le Nom d'un fichier vidéo contenant des espaces est compatible,\npour lire cette vidéo "
                         "importez la, ces espace seront remplacés\npar un '_' ainsi le fichier sera lisible dans "
                         "Ormisca.\n")},
      {"film.mov", 1,
       QString::fromUtf8("Les fichiers (MOV) nécessitent l'installation et la sélection de QuickTime\nLes formats "
                         "reconnus par la visionneuse sont AVI, MPEG, MPG et WMV.\nAller dans le menu "
                         "Outil->Paramètre pour son installation et sa sélection.\n")},
      {"photo.jpg", 1, QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<plat::ShellCall> calls;
    plat::setShellRecorder(&calls);
    writeClients(c.choice);
    // Files of earlier cases stay in `in`, so the row is found by name and not by position.
    put(QStringLiteral("in/") + c.name, "x");
    messages.clear();
    auto w = playFromSource(c.name);
    EXPECT_TRUE(calls.empty());
    if (c.message.isEmpty()) {
      EXPECT_TRUE(messages.shown().empty());
    } else {
      ASSERT_EQ(messages.shown().size(), 1u);
      EXPECT_EQ(messages.shown()[0].text, c.message);
    }
    EXPECT_TRUE(w->TabSheet2->Label34->isHidden()) << "\"Wait\" goes on every path";
    // `calls` dies at the end of this turn, so the recorder must let go of it first.
    plat::setShellRecorder(nullptr);
  }
}

TEST_F(ImportPlayers, AnUnusableCopyFolderIsReportedAndPlaysNothing) {
  std::vector<plat::ShellCall> calls;
  plat::setShellRecorder(&calls);
  writeClients(3, QString(), "/usr/bin/vlc");
  put("in/clip.avi", "v");
  put("elsewhere/keep.avi", "someone else's");
  QDir().mkpath(path(".cache/Rendal"));
  // Takes the place of the copy folder with a link to a foreign folder. Cleaning through it would
  // delete keep.avi and copying through it would add clip.avi; the tree compared at the end rules
  // out both.
  ASSERT_TRUE(QFile::link(path("elsewhere"), rendal::playerCopyFolder()));
  auto w = playFromSource("clip.avi");
  EXPECT_TRUE(calls.empty());
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].text, "Failure to the registration of the file!\n");
  EXPECT_EQ(messages.shown()[0].title, "Information of Ormisca");
  EXPECT_EQ(rendal_test::treeOf(path("elsewhere")), QStringList({"keep.avi"})) << "a link is never followed";
}

TEST_F(ImportPlayers, LibraryVideosPlayInTheViewerFromTheDestination) {
  std::vector<plat::ShellCall> calls;
  plat::setShellRecorder(&calls);
  put("Images/2024/clip.wmv", "v");
  auto w = open();
  // Switched off beforehand, so that the last check shows the click itself switched it on.
  s.sourcePreviewEnabled = false;
  clickRow(w->TabSheet2->ListBox1, 0);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].program, "drumvelt.exe");
  // A name without a leading dash goes as it is, with no "./" before it.
  EXPECT_EQ(calls[0].arguments, QStringList({"clip.wmv"}));
  EXPECT_EQ(calls[0].workingFolder, path("Images/2024"));
  EXPECT_EQ(w->TabSheet2->Label14->text(), "clip.wmv");
  EXPECT_TRUE(s.sourcePreviewEnabled);
}

}  // namespace
