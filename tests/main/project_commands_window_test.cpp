// The project commands of the main window, each run on a window that the
// previous state leaves otherwise: what each one sets is what the window
// then shows and what the next command reads. Real window, offscreen.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <string>
#include <vector>

#include "lifecycle_fixture.h"
#include "canvas/mouse_state.h"
#include "outlines/outlines_state.h"
#include "testsupport/qstring_print.h"

using namespace lifecycle;

namespace {

class ProjectCommandsWindowTest : public LifecycleTest {};

// "Créer" and "Modifier" of the new-project tab make the base size chosen
// in the tab the size the outlines and the margins name.
TEST_F(ProjectCommandsWindowTest, CreateAndModifyNameTheChosenSizeAsTheSizeShown) {
  start();
  script();
  struct Row {
    const char* button;
    const char* size;
  };
  const Row rows[] = {
      {"SpeedButton23", "46"},
      {"SpeedButton1370", "50"},
      {"SpeedButton23", "34"},
      {"SpeedButton1370", "52"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.button) + " " + row.size);
    DisplayedSizeText = QStringLiteral("38");  // the size a previous project showed
    child<QPushButton>("SpeedButton101")->click();
    auto* sizes = child<QComboBox>("sComboBox2");
    ASSERT_NE(sizes, nullptr);
    sizes->setCurrentIndex(sizes->findText(QLatin1String(row.size)));
    child<QPushButton>(row.button)->click();
    EXPECT_EQ(ProjectSizeText, QLatin1String(row.size));
    EXPECT_EQ(DisplayedSizeText, QLatin1String(row.size));
    ProjectModified = 0;
  }
}

// "Créer" leaves the state its new project starts from, whatever the
// previous project left: each row sets a value the previous work left and
// reads it after "Créer".
TEST_F(ProjectCommandsWindowTest, CreateLeavesTheNewProjectsStartingState) {
  start();
  script();
  struct Row {
    const char* what;
    std::function<void()> before;
    std::function<bool()> after;
  };
  const std::vector<Row> rows = {
      {"the magnet is off", [] { RulersShown = MagnetMode = 1; }, [] { return MagnetMode == 0; }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    row.before();
    ProjectModified = 0;
    child<QPushButton>("SpeedButton101")->click();
    child<QPushButton>("SpeedButton23")->click();
    EXPECT_TRUE(row.after());
  }
}

}  // namespace
