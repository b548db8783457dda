/*
 * Keeps one test's changes to the process from reaching the next. A Google Test listener records
 * the folder, environment, font and names when a test starts and puts back what differs when it
 * ends. Functions registered by other files run last, over that restored state.
 */
#include "testsupport/process_state.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QProcessEnvironment>
#include <QString>
#include <vector>

#include "platform/clock.h"
#include "platform/messages.h"

namespace testsupport {

namespace {

// A static inside the function is built on first use, so files can register from their own
// namespace-scope constants whatever the order of initialisation.
std::vector<std::function<void()>>& restorers() {
  static std::vector<std::function<void()>> all;
  return all;
}

// Sets the environment back to `kept`: variables added since are removed,
// changed or removed ones get their value again.
void restoreEnvironment(const QProcessEnvironment& kept) {
  const QProcessEnvironment now = QProcessEnvironment::systemEnvironment();
  for (const QString& name : now.keys())
    if (!kept.contains(name)) qunsetenv(name.toLocal8Bit().constData());
  for (const QString& name : kept.keys()) {
    const QString value = kept.value(name);
    // The contains check is needed for a variable kept with an empty value: once removed it also
    // reads as empty, and comparing values alone would miss it.
    if (!now.contains(name) || now.value(name) != value)
      qputenv(name.toLocal8Bit().constData(), value.toLocal8Bit());
  }
}

class ProcessStateKeeper : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override {
    folder_ = QDir::currentPath();
    environment_ = QProcessEnvironment::systemEnvironment();
    font_ = QApplication::font();
    name_ = QCoreApplication::applicationName();
    displayName_ = QGuiApplication::applicationDisplayName();
  }
  // Called once the test's fixture is destroyed: whatever it left changed
  // goes back to what the test found.
  void OnTestEnd(const ::testing::TestInfo&) override {
    // The message service and the clock are not recorded at the start; they are always cleared.
    plat::setMessageService(nullptr);
    plat::setFixedNow(QDateTime());
    restoreEnvironment(environment_);
    if (QDir::currentPath() != folder_) QDir::setCurrent(folder_);
    // Set only when different, since setting the font sends change events to widgets.
    if (QApplication::font() != font_) QApplication::setFont(font_);
    if (QCoreApplication::applicationName() != name_) QCoreApplication::setApplicationName(name_);
    if (QGuiApplication::applicationDisplayName() != displayName_)
      QGuiApplication::setApplicationDisplayName(displayName_);
    // Runs in order of registration.
    for (const auto& restore : restorers()) restore();
  }

 private:
  QString folder_;
  QProcessEnvironment environment_;
  QFont font_;
  QString name_, displayName_;
};

}  // namespace

bool restoreAfterEachTest(std::function<void()> restore) {
  restorers().push_back(std::move(restore));
  return true;
}

// The listener list takes ownership of the released pointer and deletes it.
void keepProcessStateAroundEachTest() {
  ::testing::UnitTest::GetInstance()->listeners().Append(makeProcessStateKeeper().release());
}

std::unique_ptr<::testing::TestEventListener> makeProcessStateKeeper() {
  return std::make_unique<ProcessStateKeeper>();
}

}  // namespace testsupport
