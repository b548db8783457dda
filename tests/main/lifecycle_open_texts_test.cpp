// What the window shows after an open, and what it asks at the close after
// commands that changed nothing.
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "lifecycle_fixture.h"
#include "projects/projects_state.h"

using namespace lifecycle;

namespace {

class OpenTextsTest : public LifecycleTest {
 protected:
  // A new project of two lines saved as "robe.kvr" (with its ".old" copy
  // after a second save), then a fresh window.
  QString savedProject() {
    start();
    script();
    child<QPushButton>("SpeedButton101")->click();
    child<QPushButton>("SpeedButton23")->click();
    drawTwoLines();
    const QString path = saveNewProjectAs("robe.kvr");
    ProjectModified = 1;
    trigger("Sauver1");
    EXPECT_TRUE(form->close());
    form.reset();
    ClearFigure();
    ProjectFileName.clear();
    start();
    return path;
  }
  QString info() { return child<QLabel>("message_info")->text(); }
};

TEST_F(OpenTextsTest, InformationLineAndProjectKindFollowTheOpen) {
  const QString path = savedProject();
  // The dialog open, then the recent-list open.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    child<QRadioButton>("RadioButton3")->setAutoExclusive(false);
    child<QRadioButton>("RadioButton3")->setChecked(false);
    child<QRadioButton>("RadioButton3")->setAutoExclusive(true);
    if (pass == 0) {
      script().queueFile(path);
      trigger("Ouvrir1");
    } else {
      recentItems().at(0)->trigger();
    }
    ASSERT_EQ(ProjectFileName, path);
    EXPECT_FALSE(info().startsWith("Nouveau projet")) << info().toStdString();
    EXPECT_EQ(info(), "Projet ouvert : " + QFileInfo(path).fileName());
    EXPECT_TRUE(child<QRadioButton>("RadioButton3")->isChecked());
    EXPECT_FALSE(child<QRadioButton>("RadioButton4")->isChecked());
  }
}

TEST_F(OpenTextsTest, QuitAfterARefusedRestoreAndACancelledSaveAsAsksNothing) {
  const QString path = savedProject();
  recentItems().at(0)->trigger();
  ASSERT_EQ(ProjectFileName, path);
  ASSERT_EQ(ProjectModified, 0);

  script().clear();
  script().queueAnswer(plat::Answer::No);
  trigger("DernireTacheffectue1");
  EXPECT_EQ(script().shown().size(), 1u);
  EXPECT_EQ(ProjectModified, 0);

  script().clear();
  script().queueFile(std::nullopt);
  trigger("SauverSous1");
  EXPECT_EQ(ProjectModified, 0);
  EXPECT_EQ(ProjectFileName, path) << "the project keeps its name";

  script().clear();
  EXPECT_TRUE(form->close());
  EXPECT_TRUE(script().shown().empty()) << script().shown()[0].text.toStdString();
}

}  // namespace
