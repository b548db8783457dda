#include "platform/application.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

// What the probe program reports about the application object it made,
// started with QT_NO_GLIB as given (nullptr: not set), with no display to
// connect to: its event loop's class and QT_NO_GLIB as it left it.
struct Report {
  QString loop, noGlib;
};

Report probe(const char* noGlib) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("QT_NO_GLIB"));
  if (noGlib) env.insert(QStringLiteral("QT_NO_GLIB"), QString::fromLatin1(noGlib));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  QProcess process;
  process.setProcessEnvironment(env);
  process.start(QStringLiteral(TALVEN_APPLICATION_PROBE), {});
  Report report;
  if (!process.waitForFinished(30000) || process.exitCode() != 0) return report;
  for (const QString& line : QString::fromLocal8Bit(process.readAllStandardOutput()).split(u'\n')) {
    const QString value = line.section(u'=', 1);
    if (line.startsWith(QStringLiteral("loop="))) report.loop = value;
    else if (line.startsWith(QStringLiteral("QT_NO_GLIB="))) report.noGlib = value;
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

}  // namespace
