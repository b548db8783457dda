#include "platform/application.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <utility>

namespace {

// What the probe program reports about the application object it made,
// started with QT_NO_GLIB as given (nullptr: not set), a desktop's start
// notice when given, the platforms named (with no display to connect to,
// and no platform theme) and the locale given (nullptr: the caller's): its
// event loop's class, QT_NO_GLIB as it left it, the work it started ahead,
// the platform it runs on, whether it connected to the session bus ahead
// and whether the default session-bus connection was made by then, and what
// it wrote to its error output.
struct Report {
  QString loop, noGlib, workAhead, afterApplication, platform, sessionBusAhead, defaultBusMade, errors;
};

Report probe(const char* noGlib, const char* startNotice = nullptr, const char* platforms = "offscreen",
             const char* locale = nullptr) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("QT_NO_GLIB"));
  env.remove(QStringLiteral("DESKTOP_STARTUP_ID"));
  env.remove(QStringLiteral("XDG_ACTIVATION_TOKEN"));
  env.remove(QStringLiteral("DISPLAY"));
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  // Nothing of the caller's that would make a theme ask the bus, or change
  // what Qt writes.
  for (const char* name : {"QT_QPA_PLATFORMTHEME", "SNAP", "QT_MESSAGE_PATTERN", "QT_LOGGING_RULES"})
    env.remove(QString::fromLatin1(name));
  if (locale) env.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(locale));
  if (noGlib) env.insert(QStringLiteral("QT_NO_GLIB"), QString::fromLatin1(noGlib));
  if (startNotice) env.insert(QString::fromLatin1(startNotice), QStringLiteral("probe_TIME0"));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(platforms));
  QProcess process;
  process.setProcessEnvironment(env);
  process.start(QStringLiteral(TALVEN_APPLICATION_PROBE), {});
  Report report;
  if (!process.waitForFinished(30000) || process.exitCode() != 0) return report;
  report.errors = QString::fromLocal8Bit(process.readAllStandardError());
  for (const QString& line : QString::fromLocal8Bit(process.readAllStandardOutput()).split(u'\n')) {
    const QString value = line.section(u'=', 1);
    if (line.startsWith(QStringLiteral("loop="))) report.loop = value;
    else if (line.startsWith(QStringLiteral("QT_NO_GLIB="))) report.noGlib = value;
    else if (line.startsWith(QStringLiteral("work_ahead="))) report.workAhead = value;
    else if (line.startsWith(QStringLiteral("after_application="))) report.afterApplication = value;
    else if (line.startsWith(QStringLiteral("platform="))) report.platform = value;
    else if (line.startsWith(QStringLiteral("session_bus_ahead="))) report.sessionBusAhead = value;
    else if (line.startsWith(QStringLiteral("default_bus_made="))) report.defaultBusMade = value;
  }
  return report;
}

bool isGlibLoop(const QString& loop) { return loop.contains(QStringLiteral("Glib"), Qt::CaseInsensitive); }

TEST(ProgramApplication, RunsQtsOwnLoopAndLeavesTheEnvironmentAsItFoundIt) {
  const Report chosen = probe(nullptr);
  ASSERT_FALSE(chosen.loop.isEmpty());
  EXPECT_FALSE(isGlibLoop(chosen.loop)) << qPrintable(chosen.loop);
  // The choice is not passed on to the programs it starts.
  EXPECT_EQ(chosen.noGlib, QStringLiteral("(unset)"));

  // A choice the user made stays theirs, in the loop and in the environment.
  const Report users = probe("");
  EXPECT_TRUE(isGlibLoop(users.loop)) << qPrintable(users.loop);
  EXPECT_EQ(users.noGlib, QString());
  const Report usersOwn = probe("yes");
  EXPECT_FALSE(isGlibLoop(usersOwn.loop)) << qPrintable(usersOwn.loop);
  EXPECT_EQ(usersOwn.noGlib, QStringLiteral("yes"));
}

// Making the application starts no work of its own ahead. The font work
// started once it is made is joined when the application goes, and is not
// started under a start notice, which the display connection takes out of
// the environment while the font library reads it.
TEST(ProgramApplication, TheFontWorkAheadIsJoinedWhenItGoesAndLeftOutUnderAStartNotice) {
  const Report plain = probe(nullptr);
  EXPECT_EQ(plain.workAhead, QStringLiteral("0 started, 0 unjoined"));
  EXPECT_EQ(plain.afterApplication, QStringLiteral("1 started, 0 unjoined"));
  for (const char* notice : {"DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN"}) {
    const Report noticed = probe(nullptr, notice);
    EXPECT_EQ(noticed.workAhead, QStringLiteral("0 started, 0 unjoined")) << notice;
    EXPECT_EQ(noticed.afterApplication, QStringLiteral("0 started, 0 unjoined")) << notice;
  }
}

// Where the first window would connect to the session bus (a display's
// platform: here xcb, which finds no display, then offscreen), the
// application connects to it ahead: the default connection is made by the
// time the application is, and nothing is said of threads (Qt warns of an
// application made on another thread than its main one; the thread
// connecting may reach Qt first), in any locale. Not where no window would
// (offscreen alone), nor under a start notice.
TEST(ProgramApplication, ConnectsToTheSessionBusAheadWhereItsFirstWindowWould) {
  for (const char* locale : {"C", "C.UTF-8"}) {
    SCOPED_TRACE(locale);
    const Report ahead = probe(nullptr, nullptr, "xcb;offscreen", locale);
    ASSERT_EQ(ahead.platform, QStringLiteral("offscreen"));
    EXPECT_EQ(ahead.sessionBusAhead, QStringLiteral("1"));
    EXPECT_EQ(ahead.defaultBusMade, QStringLiteral("1"));
    EXPECT_FALSE(ahead.errors.contains(QStringLiteral("thread"))) << qPrintable(ahead.errors);
    EXPECT_FALSE(isGlibLoop(ahead.loop)) << qPrintable(ahead.loop);
    EXPECT_EQ(ahead.noGlib, QStringLiteral("(unset)"));
    EXPECT_EQ(ahead.afterApplication, QStringLiteral("1 started, 0 unjoined"));
  }

  const std::pair<const char*, Report> none[] = {
      {"offscreen alone", probe(nullptr)},
      {"under a start notice", probe(nullptr, "DESKTOP_STARTUP_ID", "xcb;offscreen")}};
  for (const auto& [what, report] : none) {
    SCOPED_TRACE(what);
    EXPECT_EQ(report.sessionBusAhead, QStringLiteral("0"));
    EXPECT_EQ(report.defaultBusMade, QStringLiteral("0"));
  }
}

}  // namespace
