// What the window shows after an open, and what it asks at the close after
// commands that changed nothing.
#include <QFileInfo>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "lifecycle_fixture.h"
#include "projects/project_record.h"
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
    openProjectBy(pass, path);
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

TEST_F(OpenTextsTest, BaseMeasuresTravelFromTheEditsThroughTheFileAndBack) {
  start();
  script();
  child<QPushButton>("SpeedButton101")->click();
  child<QPushButton>("SpeedButton23")->click();
  drawTwoLines();
  child<QLineEdit>("tour_de_cou11")->setText("36,5");
  child<QLineEdit>("hauteur_dos11")->setText("42");
  child<QLineEdit>("sEdit14_montant_pantalon")->setText("27");
  const QString path = saveNewProjectAs("mesures.kvr");
  ASSERT_TRUE(QFile::exists(path));
  EXPECT_EQ(ProjectRecord.BaseMeasures.Slot[bmNeck], 36.5f);
  EXPECT_EQ(ProjectRecord.BaseMeasures.Slot[bmBackHeight], 42.0f);
  EXPECT_EQ(ProjectRecord.BaseMeasures.Slot[bmRise], 27.0f);
  EXPECT_TRUE(form->close());
  form.reset();
  ClearFigure();
  ProjectFileName.clear();

  start();
  for (const char* name : {"tour_de_cou11", "hauteur_dos11", "sEdit14_montant_pantalon"})
    child<QLineEdit>(name)->setText("1");
  recentItems().at(0)->trigger();
  EXPECT_EQ(child<QLineEdit>("tour_de_cou11")->text(), "36,5");
  EXPECT_EQ(child<QLineEdit>("hauteur_dos11")->text(), "42");
  EXPECT_EQ(child<QLineEdit>("sEdit14_montant_pantalon")->text(), "27");

  // An edit that holds no number stops the save, which says so.
  const QByteArray saved = testsupport::readAll(path);
  child<QLineEdit>("hauteur_dos11")->setText("");
  ProjectModified = 1;
  script().clear();
  script().queueAnswer(plat::Answer::Yes);  // save the modification
  trigger("Sauver1");
  ASSERT_EQ(script().shown().size(), 2u);
  EXPECT_TRUE(script().shown()[1].text.contains("pas été enregistré")) << script().shown()[1].text.toStdString();
  EXPECT_EQ(ProjectModified, 1);
  EXPECT_TRUE(testsupport::readAll(path) == saved);
  child<QLineEdit>("hauteur_dos11")->setText("42");
}

}  // namespace
