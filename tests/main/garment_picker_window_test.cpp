// The garment pictures of the base-pattern page on the real window
// offscreen: a picture picks and applies its type as the stepper does,
// entering or pressing the panel makes all pictures available only while
// the stepper is, and the wheel scrolls the box.
#include <QComboBox>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QFrame>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>

#include "blocks/garment_picker_panel.h"
#include "tools_fixture.h"

using namespace tools;

namespace {

class GarmentPickerWindowTest : public ToolsTest {
 protected:
  GarmentPickerPanel& picker() { return form->garmentPicker(); }
  void enterPanel() {
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(picker().sPanel63, &enter);
  }
  int enabledPictures() {
    return static_cast<int>(std::count_if(picker().typeButtons.begin(), picker().typeButtons.end(),
                                          [](QToolButton* b) { return b->isEnabled(); }));
  }
};

TEST_F(GarmentPickerWindowTest, PicturesLieInTwoColumnsInsideTheScrollBox) {
  start();
  EXPECT_EQ(picker().sPanel63->size(), QSize(155, 140));
  EXPECT_EQ(picker().sScrollBox3->parentWidget(), picker().sPanel63);
  EXPECT_EQ(picker().sScrollBox3->size(), QSize(153, 138));
  EXPECT_EQ(picker().typeButtons[0]->geometry(), QRect(8, 5, 50, 60));
  EXPECT_EQ(picker().typeButtons[11]->geometry(), QRect(72, 326, 50, 60));
  for (QToolButton* b : picker().typeButtons) EXPECT_FALSE(b->icon().isNull()) << b->objectName().toStdString();
}

// The pictures, the garment list and its stepper wait for a base pattern to
// be started; entering the panel does not free them.
TEST_F(GarmentPickerWindowTest, AtStartThePicturesTheListAndTheStepperAreDisabled) {
  start();
  EXPECT_EQ(enabledPictures(), 0);
  EXPECT_FALSE(picker().sComboBox13_selection_type->isEnabled());
  EXPECT_FALSE(picker().sUpDown4->isEnabled());
  enterPanel();
  EXPECT_EQ(enabledPictures(), 0);
}

TEST_F(GarmentPickerWindowTest, APicturePicksItsTypeAndEnteringMakesAllAvailable) {
  start();
  picker().sUpDown4->setEnabled(true);
  picker().typeButtons[11]->setEnabled(true);
  picker().typeButtons[11]->click();
  EXPECT_EQ(picker().sComboBox13_selection_type->currentIndex(), 11);
  EXPECT_EQ(picker().sComboBox13_selection_type->currentText(), QString::fromUtf8("Robe cintré"));
  EXPECT_EQ(picker().sUpDown4->position(), 12);
  EXPECT_EQ(enabledPictures(), 1);
  EXPECT_TRUE(picker().typeButtons[11]->isEnabled());
  QScrollBar* bar = picker().sScrollBox3->verticalScrollBar();
  EXPECT_EQ(bar->value(), std::min(300, bar->maximum()));

  enterPanel();
  EXPECT_EQ(enabledPictures(), 12);
  EXPECT_TRUE(picker().sComboBox13_selection_type->isEnabled());

  // With the stepper disabled, entering changes nothing.
  picker().typeButtons[3]->click();
  ASSERT_EQ(enabledPictures(), 1);
  picker().sUpDown4->setEnabled(false);
  enterPanel();
  picker().makeAllPicturesAvailable();
  EXPECT_EQ(enabledPictures(), 1);
}

TEST_F(GarmentPickerWindowTest, TheWheelScrollsByTheDeltaWithinTheRange) {
  start();
  QScrollBar* bar = picker().sScrollBox3->verticalScrollBar();
  bar->setValue(0);
  QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(picker().sScrollBox3->viewport(), &wheel);
  EXPECT_EQ(bar->value(), std::min(120, bar->maximum()));
  for (int i = 0; i < 5; ++i) picker().sScrollBox3MouseWheel(-120);
  EXPECT_EQ(bar->value(), bar->maximum());
  picker().sScrollBox3MouseWheel(120);
  EXPECT_EQ(bar->value(), bar->maximum() - 120);
}

}  // namespace
