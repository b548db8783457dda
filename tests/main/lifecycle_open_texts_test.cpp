// What the window shows after an open, what the opens and saves record,
// and what it asks at the close after commands that changed nothing.
#include <QFileInfo>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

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
    listAsRecent(path);
    EXPECT_TRUE(form->close());
    form.reset();
    ClearFigure();
    ProjectFileName.clear();
    start();
    return path;
  }
  QString info() { return child<QLabel>("message_info")->text(); }
};

// The opens and the saves of a named project, with the model bank chosen
// in the browser: an open names the file on the information line; only the
// open by dialog records the project in the recent list (again, when it is
// listed already); none of them touches the project kind or the browser's
// personal/model switch.
TEST_F(OpenTextsTest, OnlyTheDialogOpenListsTheProjectAndNoneChangesItsKind) {
  const QString path = savedProject();
  const struct {
    const char* what;
    std::function<void()> run;
    bool opens;
    int listed;  // recent entries added
  } cases[] = {
      {"Ouvrir", [&] { openProjectBy(0, path); }, true, 1},
      {"a recent project", [&] { openProjectBy(1, path); }, true, 0},
      {"Sauver, modified",
       [&] {
         ProjectModified = 1;
         script().queueAnswer(plat::Answer::Yes);
         trigger("Sauver1");
       },
       false, 0},
      {"Sauver Sous ?",
       [&] {
         script().queueFile(yearFolder() + "/copie.kvr");
         trigger("SauverSous1");
       },
       false, 0},
      {"the project page's save-as",
       [&] {
         script().queueAnswer(plat::Answer::No);  // not as a model
         script().queueFile(yearFolder() + "/bouton.kvr");
         child<QPushButton>("SpeedButton21_AS")->click();
       },
       false, 0},
  };
  child<QRadioButton>("sRadioButton11")->click();
  ASSERT_TRUE(child<QRadioButton>("RadioButton4")->isChecked());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t itemsBefore = recentItems().size();
    const QByteArray slotsBefore(reinterpret_cast<const char*>(RecentProjectMenu), sizeof RecentProjectMenu);
    const int counterBefore = Preferences.RecentCounter;
    script().clear();
    c.run();
    if (c.opens) {
      ASSERT_EQ(ProjectFileName, path);
      EXPECT_EQ(info(), "Projet ouvert : " + QFileInfo(path).fileName());
    } else {
      ASSERT_TRUE(QFileInfo(ProjectFileName).isFile());
      EXPECT_EQ(ProjectModified, 0);
    }
    EXPECT_EQ(recentItems().size(), itemsBefore + std::size_t(c.listed));
    if (c.listed == 0) {
      EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(RecentProjectMenu), sizeof RecentProjectMenu), slotsBefore);
      EXPECT_EQ(Preferences.RecentCounter, counterBefore);
    }
    EXPECT_TRUE(child<QRadioButton>("RadioButton4")->isChecked());
    EXPECT_FALSE(child<QRadioButton>("RadioButton3")->isChecked());
    EXPECT_TRUE(child<QRadioButton>("sRadioButton11")->isChecked()) << "the browser still lists the models";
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
  listAsRecent(path);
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
