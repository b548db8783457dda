/*
 * Checks the replaceable clock, the pause that wakes resting timers, the launching of programs and
 * addresses, the trash, the user name and the smallest timer interval. The fixed time, the pause
 * handler and the shell recorder stay in force until replaced, so a test that sets one also puts
 * the default back. Launch tests either record calls in a vector or run small scripts in a
 * temporary home and look at the files these leave.
 */
#include "platform/clock.h"
#include "platform/resting_timers.h"
#include "platform/shell.h"
#include "platform/trash.h"

#include "testsupport/testsupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

namespace {

TEST(Clock, FixedNowAndBackToSystem) {
  const QDateTime fixed(QDate(2019, 3, 4), QTime(10, 20, 30));
  plat::setFixedNow(fixed);
  EXPECT_EQ(plat::now(), fixed);
  EXPECT_EQ(plat::today(), QDate(2019, 3, 4));
  EXPECT_EQ(plat::currentYear(), 2019);

  // An invalid QDateTime gives the clock back to the system. Its reading cannot be predicted, so
  // it is bracketed between two taken directly.
  plat::setFixedNow(QDateTime());
  const QDateTime before = QDateTime::currentDateTime();
  const QDateTime now = plat::now();
  EXPECT_GE(now, before);
  EXPECT_LE(now, QDateTime::currentDateTime());
}

// A pause wakes the resting timers when it ends, whether it waited itself
// or a run keeping its own clock took the wait through the pause handler.
TEST(Clock, APauseWakesTheRestingTimersWhoeverWaits) {
  for (const bool handled : {false, true}) {
    QObject owner;
    auto* group = new plat::RestingTimers(&owner);
    QTimer timer;
    timer.setInterval(plat::kTimerFloorMs);
    int rounds = 0;
    // The callback answers false each time, so its rounds count as quiet and the group stops the
    // timer after enough of them.
    group->add(&timer, [&rounds] {
      ++rounds;
      return false;
    });
    timer.start();
    // Bounds the wait to five seconds, so a group that never rests fails the test instead of
    // hanging it.
    QElapsedTimer waited;
    waited.start();
    while (timer.isActive() && waited.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_FALSE(timer.isActive()) << "the group never rested";
    // At least the quiet rounds: an event left behind by an earlier test of
    // the same process (a child's pipe, a delayed call) may wake it between.
    EXPECT_GE(rounds, plat::RestingTimers::kQuietRounds);

    // Keeps -1 when no handler is called; the handled pass must replace it with the 20 ms asked
    // for.
    int handedOver = -1;
    if (handled) plat::setPauseHandler([&handedOver](int ms) { handedOver = ms; });
    plat::pauseWithoutInput(20);
    // An empty handler returns the waiting to the pause itself, and drops the reference to
    // handedOver before that variable goes out of scope.
    plat::setPauseHandler({});
    EXPECT_EQ(handedOver, handled ? 20 : -1) << handled;
    EXPECT_TRUE(timer.isActive()) << (handled ? "pause handler set" : "no pause handler");
  }
}

// Keeps a recorder installed for one scope. The destructor also runs when an ASSERT leaves the
// test early, so no pointer to a dead vector stays behind. Declare the vector before the scope, so
// that it is destroyed after it.
struct RecorderScope {
  explicit RecorderScope(std::vector<plat::ShellCall>* r) { plat::setShellRecorder(r); }
  ~RecorderScope() { plat::setShellRecorder(nullptr); }
};

TEST(Shell, RecorderSeesCallsWithoutStartingAnything) {
  std::vector<plat::ShellCall> calls;
  RecorderScope scope(&calls);
  EXPECT_TRUE(plat::startProgram("Rendal.exe", {"-x", "file name; rm -rf /"}, "/tmp"));
  EXPECT_TRUE(plat::openUrl("https://example.org/a b"));
  EXPECT_TRUE(plat::openFolder("/some/folder"));
  EXPECT_FALSE(plat::startProgram(QString(), {}));
  EXPECT_FALSE(plat::openUrl("javascript:alert(1)"));
  EXPECT_FALSE(plat::openUrl("  "));
  // Three of the six calls were refused and left no record. The ASSERT stops the test before the
  // indexing below if entries are missing.
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].program, "Rendal.exe");
  EXPECT_EQ(calls[0].arguments, (QStringList{"-x", "file name; rm -rf /"}));
  EXPECT_EQ(calls[0].workingFolder, "/tmp");
  EXPECT_EQ(calls[1].program, "openUrl");
  EXPECT_EQ(calls[1].arguments, QStringList{"https://example.org/a b"});
  EXPECT_EQ(calls[2].program, "openFolder");
  EXPECT_EQ(calls[2].arguments, QStringList{"/some/folder"});
}

// Writes a script that succeeds at once and gives it the owner's execute bit, without which
// findProgram passes a file over.
void makeExecutable(const QString& path) {
  testsupport::writeAll(path, "#!/bin/sh\nexit 0\n");
  QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(Shell, OnlyWebMailAndFileAddressesReachTheDesktop) {
  std::vector<plat::ShellCall> calls;
  RecorderScope scope(&calls);
  for (const char* handed : {"http://example.org/", "https://example.org/x#a", "mailto:a@example.org?subject=x",
                             "file:///tmp/a.pdf", "HTTPS://example.org/"})
    EXPECT_TRUE(plat::openUrl(QString::fromLatin1(handed))) << handed;
  for (const char* refused : {"ftp://example.org/f", "javascript:alert(1)", "smb://host/share", "vnd.ms-help://x",
                              "data:text/html,x", "tel:123"})
    EXPECT_FALSE(plat::openUrl(QString::fromLatin1(refused))) << refused;
  // One record for each accepted address, none for the refused ones; HTTPS in capitals counts as
  // accepted.
  EXPECT_EQ(calls.size(), 5u);
}

TEST(Shell, FindProgramSearchesFoldersThenPath) {
  testsupport::TempHome home;
  const QString first = home.file("first"), second = home.file("second");
  QDir().mkpath(first);
  QDir().mkpath(second);
  makeExecutable(second + "/Rendal");
  makeExecutable(second + "/Tool.exe");
  makeExecutable(first + "/Morvik");
  testsupport::writeAll(first + "/plain", "not executable");
  const QStringList folders{first, second};

  // Letter case and an .exe ending may differ between the name and the file: RENDAL.EXE finds
  // Rendal, and Tool finds Tool.exe. Whatever cannot be run or found gives an empty string.
  const struct {
    const char* program;
    QString expected;
  } cases[] = {
      {"Rendal", second + "/Rendal"},
      {"Rendal.exe", second + "/Rendal"},
      {"RENDAL.EXE", second + "/Rendal"},
      {"Tool", second + "/Tool.exe"},
      {"Morvik", first + "/Morvik"},
      {"plain", QString()},
      {"NoSuchProgram", QString()},
      {"", QString()},
  };
  for (const auto& c : cases) EXPECT_EQ(plat::findProgram(c.program, folders), c.expected) << c.program;

  // A name holding a '/' is taken as given.
  EXPECT_EQ(plat::findProgram(second + "/Rendal", {}), second + "/Rendal");
  EXPECT_EQ(plat::findProgram(first + "/plain", {}), QString());

  // Not in the folders: PATH.
  const QString sh = QStandardPaths::findExecutable("sh");
  // The expected path comes from Qt's own search, so the test does not depend on where sh is
  // installed.
  ASSERT_FALSE(sh.isEmpty());
  EXPECT_EQ(plat::findProgram("sh", folders), sh);
  EXPECT_EQ(plat::findProgram("sh.exe", folders), sh);
}

TEST(Shell, StartProgramRunsWithArgumentListAndNoShell) {
  testsupport::TempHome home;
  // A shell given this name unquoted would end the command at the semicolon and run touch, leaving
  // a file named injected in the working folder.
  const QString marker = home.file("marker; touch injected");
  const QString script = home.file("write-marker");
  // Writes the second argument, as received, into the file named by the first.
  testsupport::writeAll(script, "#!/bin/sh\nprintf '%s' \"$2\" > \"$1\"\n");
  QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

  ASSERT_TRUE(plat::startProgram("write-marker", {marker, "$(echo hi)"}, home.path(), {home.path()}));
  // The program may still be running when startProgram returns, so its file is awaited for up to
  // two seconds, 200 times 10 ms.
  for (int i = 0; i < 200 && !QFileInfo::exists(marker); ++i) QThread::msleep(10);
  // The redirection creates the file before printf fills it, so a file that exists may still be
  // empty for a moment.
  QThread::msleep(50);
  EXPECT_EQ(testsupport::readAll(marker), QByteArray("$(echo hi)"));
  EXPECT_FALSE(QFileInfo::exists(home.file("injected")));

  EXPECT_FALSE(plat::startProgram("NoSuchProgram-xyz", {}, QString(), {home.path()}));
}

// No recorder is installed, so these refusals come from the real calls.
TEST(Shell, OpenRefusesWhatIsNotThere) {
  testsupport::TempHome home;
  EXPECT_FALSE(plat::openFolder(home.file("missing")));
  EXPECT_FALSE(plat::openFolder(QString()));
  EXPECT_FALSE(plat::openUrl(QString()));
  EXPECT_FALSE(plat::openUrl("javascript:alert(1)"));
}

TEST(Shell, MoveToTrash) {
  testsupport::TempHome home;
  const QString file = home.file("old.dat");
  testsupport::writeAll(file, "x");
  ASSERT_TRUE(plat::moveToTrash(file));  // also in a home without a data folder yet
  EXPECT_FALSE(QFileInfo::exists(file));
  EXPECT_FALSE(plat::moveToTrash(file));
  EXPECT_FALSE(plat::moveToTrash(QString()));
}

TEST(Shell, UserName) {
  // Lets the test leave USER as it found it: set again if it was set, otherwise left unset by the
  // qunsetenv below.
  const bool hadUser = qEnvironmentVariableIsSet("USER");
  const QByteArray old = qgetenv("USER");
  qputenv("USER", "anne");
  EXPECT_EQ(plat::userName(), "anne");
  qunsetenv("USER");
  EXPECT_FALSE(plat::userName().isEmpty());  // LOGNAME or the account database
  if (hadUser) qputenv("USER", old);
}

}  // namespace

namespace {

TEST(TimerFloor, NoIntervalBelowSixteenMilliseconds) {
  // Pairs of requested and resulting interval: 15 is raised to 16, 17 stays, and a negative value
  // is raised like zero.
  const int cases[][2] = {{0, 16}, {1, 16}, {10, 16}, {15, 16}, {16, 16}, {17, 17}, {100, 100}, {-5, 16}};
  for (const auto& c : cases) {
    EXPECT_EQ(plat::timerInterval(c[0]), c[1]) << c[0];
    QTimer timer;
    plat::setTimerInterval(&timer, c[0]);
    EXPECT_EQ(timer.interval(), c[1]) << c[0];
  }
  plat::setTimerInterval(nullptr, 1);  // nothing to set, no crash
}

}  // namespace
