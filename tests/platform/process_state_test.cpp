// The test programs' keeper of the process's state: what a test changed is
// back once it has ended.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QTemporaryDir>
#include <functional>

#include "platform/clock.h"
#include "platform/messages.h"
#include "testsupport/process_state.h"

namespace {

// The keeper's start and end calls are made by hand around the changes, so that this same test can
// look at the state afterwards. Each row of the table pairs a change with a check that it was
// undone, and its text names the row when that check fails.
TEST(ProcessStateKeeper, GivesBackWhatATestChanged) {
  QTemporaryDir elsewhere;
  ASSERT_TRUE(elsewhere.isValid());
  // The three variables stand for the three ways a test can alter the environment: a value
  // replaced, a variable removed and a variable added. They are set up before OnTestStart, because
  // this is the state that has to come back.
  qputenv("TALVEN_KEPT_CHANGED", "before");
  qputenv("TALVEN_KEPT_REMOVED", "here");
  qunsetenv("TALVEN_KEPT_ADDED");
  const QString folder = QDir::currentPath();
  const QFont font = QApplication::font();
  const QString name = QCoreApplication::applicationName();
  const QString displayName = QGuiApplication::applicationDisplayName();
  plat::MessageService* const service = &plat::messages();
  QFont otherFont = font;
  // Seven points more than the present size, so the changed font cannot equal the first one and
  // the later comparison means something.
  otherFont.setPointSize(font.pointSize() + 7);

  struct Change {
    const char* what;
    std::function<void()> change;
    std::function<bool()> isBack;
  };
  const Change changes[] = {
      {"current folder", [&] { QDir::setCurrent(elsewhere.path()); },
       [&] { return QDir::currentPath() == folder; }},
      {"variable changed", [] { qputenv("TALVEN_KEPT_CHANGED", "after"); },
       [] { return qgetenv("TALVEN_KEPT_CHANGED") == "before"; }},
      {"variable removed", [] { qunsetenv("TALVEN_KEPT_REMOVED"); },
       [] { return qgetenv("TALVEN_KEPT_REMOVED") == "here"; }},
      {"variable added", [] { qputenv("TALVEN_KEPT_ADDED", "new"); },
       [] { return !qEnvironmentVariableIsSet("TALVEN_KEPT_ADDED"); }},
      {"application font", [&] { QApplication::setFont(otherFont); }, [&] { return QApplication::font() == font; }},
      {"application names",
       [] {
         QCoreApplication::setApplicationName(QStringLiteral("other"));
         QGuiApplication::setApplicationDisplayName(QStringLiteral("Other"));
       },
       [&] {
         return QCoreApplication::applicationName() == name &&
                QGuiApplication::applicationDisplayName() == displayName;
       }},
      {"fixed clock", [] { plat::setFixedNow(QDateTime(QDate(2001, 2, 3), QTime(4, 5))); },
       [] { return plat::now().date().year() != 2001; }},
  };

  const auto keeper = testsupport::makeProcessStateKeeper();
  const ::testing::TestInfo& info = *::testing::UnitTest::GetInstance()->current_test_info();
  keeper->OnTestStart(info);
  for (const Change& c : changes) c.change();
  // A message service a test installed and never took away.
  auto* leaked = new plat::ScriptedMessageService;
  keeper->OnTestEnd(info);
  for (const Change& c : changes) EXPECT_TRUE(c.isBack()) << c.what;
  EXPECT_EQ(&plat::messages(), service) << "the message service";
  plat::setMessageService(leaked);
  delete leaked;
  // Whatever the deletion left installed, no pointer to the deleted service may stay behind for
  // later tests.
  plat::setMessageService(nullptr);
  // Both were set when the keeper started, so it gave them back and the test removes them itself.
  // The added one was unset at the start and is gone already.
  qunsetenv("TALVEN_KEPT_CHANGED");
  qunsetenv("TALVEN_KEPT_REMOVED");
}

}  // namespace
