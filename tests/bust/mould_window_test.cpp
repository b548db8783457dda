// The moulding projection window sPanel45 in the real main window: its
// opening over the front bust of size 38, the projection boxes and combo,
// and its exits; and the panel alone, with a command stopped midway.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>
#include <QToolButton>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bust/bust_commands.h"
#include "recording_commands.h"
#include "bust/bust_measures.h"
#include "bust/bust_selection_panel.h"
#include "blocks/blocks_panel.h"
#include "blocks/blocks_state.h"
#include "bust/base_measures_panel.h"
#include "bust/bust_state.h"
#include "blocks/trousers_panel.h"
#include "editing/editing_state.h"
#include "editing/retouch_panel.h"
#include "bust/mould_projection.h"
#include "bust/mould_projection_panel.h"
#include "bust/moulded_mode.h"
#include "canvas/figure_model.h"
#include "canvas/zoom.h"
#include "main/form1.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "platform/widgets.h"
#include "program/state_reset.h"
#include "projects/projects_state.h"
#include "testsupport/testsupport.h"
#include "texts/texts_state.h"

namespace talven {
namespace {

class MouldWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::setFixedNow(QDateTime(QDate(2024, 5, 3), QTime(10, 0)));
    setBustProjectCommands(&commands);
    form = std::make_unique<TForm1>();
  }
  void TearDown() override {
    setBustPanel(nullptr);
    if (form) form->close();
    form.reset();
    setBustProjectCommands(nullptr);
    ResetAllState(StateReset::Start);
    LanguageIndex = 0;
    plat::setFixedNow(QDateTime());
  }
  MouldProjectionPanel& mould() { return form->mouldProjection(); }

  // A project of size 38 started on the front bust.
  void startOnFrontBust() {
    FillDefaultBustMeasurements();
    setBustPanel(&measures);
    BaseSize = 38;
    form->sRadioButton30_avec_tracer_base->setChecked(true);
    form->sSpeedButtonBustClick();
    form->bustSelection().sRadioButton19->setChecked(true);
    form->sSpeedButton_rappelClick();
    BustFrontView = 1;
  }
  // The same, then the window opened at zoom 10.
  void openOnFrontBust() {
    startOnFrontBust();
    form->sTrackBar1->setValue(10);
    form->sSpeedButton88_affiche_profilleClick();
  }

  testsupport::TempHome home;
  plat::ScriptedMessageService messages;
  RecordingCommands commands;
  PlainBustPanel measures;
  std::unique_ptr<TForm1> form;
};

TEST_F(MouldWindowTest, OpeningOnTheFrontBustOfSize38) {
  EXPECT_TRUE(mould().isHidden());
  EXPECT_EQ(form->controls().get<QWidget>("sPanel45"), &mould());
  openOnFrontBust();
  EXPECT_FALSE(mould().isHidden());
  EXPECT_EQ(mould().geometry(), QRect(780, 10, 760, 870));
  EXPECT_EQ(form->sTrackBar1->value(), 1);
  EXPECT_FALSE(form->sTrackBar1->isEnabled());
  EXPECT_EQ(mould().sComboBox13_selection_buste->currentIndex(), 2);
  EXPECT_EQ(mould().sComboBox13_selection_buste->currentText(), QString::fromUtf8("Sélectionner une projection"));
  EXPECT_FALSE(mould().sLabel89->isHidden());
  EXPECT_EQ(mould().sLabel89->text(), "!");
  EXPECT_EQ(mould().sLabel89->palette().color(QPalette::WindowText), QColor(Qt::red));
  EXPECT_FALSE(mould().sCheckBox18_profile->isEnabled());
  EXPECT_FALSE(mould().sCheckBox18_profile->isChecked());
  EXPECT_EQ(MouldingCorrected, 1);
  EXPECT_EQ(MouldProfileShown, 1);
  EXPECT_EQ(ProjectModified, 1);
  EXPECT_EQ(MouldFillGrey, MouldGreyOther);

  EXPECT_FLOAT_EQ(MouldMeasureTable[291], 156.0f);
  EXPECT_NEAR(MouldMeasureTable[292], 189.53f, 0.01);
  EXPECT_NEAR(MouldMeasureTable[293], 329.93f, 0.01);
  EXPECT_NEAR(MouldMeasureTable[294], 483.6f, 0.01);
  EXPECT_NEAR(MouldMeasureTable[310], 70.2f, 0.01);
  EXPECT_NE(std::find(commands.calls.begin(), commands.calls.end(), "develop"), commands.calls.end());
  EXPECT_TRUE(form->bustSelection().isHidden());
}

TEST_F(MouldWindowTest, FaceWithoutAChosenProjectionDrawsNoRedAndTheExitsReEnableTheTools) {
  openOnFrontBust();
  mould().sCheckBox16_face->setChecked(false);
  mould().sCheckBox16_face->setChecked(true);
  EXPECT_TRUE(mould().sSpeedButton85_correction_complete->isEnabled());
  EXPECT_EQ(mould().sComboBox13_selection_buste->currentIndex(), 2);
  const QImage picture = mould().sImage_copy_tracer->canvas().toImage();
  bool red = false;
  for (int y = 0; y < picture.height() && !red; ++y)
    for (int x = 0; x < picture.width() && !red; ++x) red = (picture.pixel(x, y) & 0xFFFFFF) == 0xFF0000;
  EXPECT_FALSE(red) << "no red circle without a chosen projection";

  // Hovering does nothing while no projection is chosen.
  mould().sLabel95_point->setText("...");
  mould().sImage_copy_tracerMouseMove(int(BustPoints.X[1]), int(BustPoints.Y[1]));
  EXPECT_EQ(mould().sLabel95_point->text(), "...");

  mould().sSpeedButton85_sortie->click();
  EXPECT_TRUE(mould().isHidden());
  EXPECT_TRUE(form->sTrackBar1->isEnabled());
  EXPECT_FALSE(mould().sSpeedButton85_retour_modif->isEnabled());
}

// The opening shows the front bust without arms and presses the front
// block's button; "Appliquer et fermer" with a sleeve stored unticks "Sans
// bras" without ticking "Avec bras", so the bust stays without arms and the
// arms' check box is not ticked again.
TEST_F(MouldWindowTest, TheOpeningPressesTheFrontButtonAndApplyAndCloseKeepsTheBustWithoutArms) {
  QToolButton* front = form->basePatterns().sSpeedButton84_cre_bust_face;
  QToolButton* back = form->basePatterns().sSpeedButton85_cre_vur_derriere;
  back->setChecked(true);
  ASSERT_FALSE(front->isChecked());
  openOnFrontBust();
  EXPECT_TRUE(front->isChecked()) << "the front block's button shown pressed";
  EXPECT_FALSE(back->isChecked()) << "and the back block's released";
  BustSelectionPanel& arms = form->bustSelection();
  ASSERT_TRUE(arms.sRadioButton26->isChecked());
  auto* armsBox = form->controls().get<QCheckBox>("sCheckBox14");
  ASSERT_NE(armsBox, nullptr);
  armsBox->setChecked(false);
  measures.guidanceText.clear();
  ViewFigures[pvProfile].Current.Count = 16;

  mould().sSpeedButton85_sortie->click();
  EXPECT_TRUE(mould().isHidden());
  EXPECT_FALSE(arms.sRadioButton26->isChecked());
  EXPECT_FALSE(arms.sRadioButton25->isChecked());
  EXPECT_FALSE(armsBox->isChecked());
  EXPECT_FALSE(measures.guidanceText.startsWith(QStringLiteral("Ajouter des bras")));
  EXPECT_EQ(ArmSwitchRedrawEnabled, 1);
}

// The window changes the arm switches of the bust: the opening's "Sans
// bras" and Cancel's "Sans bras" and sCheckBox14 with the validation of the
// bust measures held back, a projection box's "Sans bras" with it running
// (unticking sCheckBox14 validates the measures). A validation marks a new
// bust pending and puts the front neck height back at 30.
TEST_F(MouldWindowTest, TheArmSwitchesValidateTheBustMeasuresOnlyWhereTheWindowAllowsIt) {
  startOnFrontBust();
  ViewFigures[pvProfile].Current.Count = 16;
  BustSelectionPanel& arms = form->bustSelection();
  auto* armsBox = form->controls().get<QCheckBox>("sCheckBox14");
  ASSERT_NE(armsBox, nullptr);
  auto withArms = [&] {
    arms.sRadioButton25->setChecked(true);
    ASSERT_TRUE(armsBox->isChecked());
  };
  auto forget = [] {
    NewBustPending = 0;
    FrontNeckHeight = 35;
  };
  auto validated = [] { return NewBustPending == 1 && FrontNeckHeight == 30; };

  withArms();
  forget();
  form->sTrackBar1->setValue(10);
  form->sSpeedButton88_affiche_profilleClick();
  EXPECT_TRUE(arms.sRadioButton26->isChecked());
  EXPECT_FALSE(armsBox->isChecked());
  EXPECT_FALSE(validated()) << "the opening";
  EXPECT_EQ(ArmSwitchRedrawEnabled, 1);

  // The Face box with the arms ticked again meanwhile.
  withArms();
  forget();
  mould().sCheckBox16_face->click();
  EXPECT_TRUE(arms.sRadioButton26->isChecked());
  EXPECT_FALSE(armsBox->isChecked());
  EXPECT_TRUE(validated()) << "the Face box";
  EXPECT_EQ(ArmSwitchRedrawEnabled, 1);

  forget();
  mould().sSpeedButton85_annuler->click();
  EXPECT_TRUE(mould().isHidden());
  EXPECT_FALSE(arms.sRadioButton26->isChecked());
  EXPECT_FALSE(arms.sRadioButton25->isChecked());
  EXPECT_TRUE(armsBox->isChecked());
  EXPECT_FALSE(validated()) << "Cancel";
  EXPECT_EQ(ArmSwitchRedrawEnabled, 1);
}

TEST_F(MouldWindowTest, CancelAfterACorrectionReturnsToTheTraceAndPreparesAgain) {
  openOnFrontBust();
  mould().sSpeedButton85_retour_modif->setEnabled(true);
  MouldedMode = 0;
  mould().sSpeedButton85_annuler->click();
  EXPECT_TRUE(mould().isHidden());
  EXPECT_EQ(MouldedMode, 1) << "the moulding was prepared again";
  EXPECT_TRUE(form->sTrackBar1->isEnabled());
}

TEST_F(MouldWindowTest, CorrectionWithoutAChosenProjectionChangesNoDepth) {
  openOnFrontBust();
  float depths[120];
  std::memcpy(depths, MouldProjection.ScanResult, sizeof depths);
  const QImage before = mould().sImage_copy_tracer->canvas().toImage();
  commands.calls.clear();
  MouldingCorrected = 0;
  mould().sSpeedButton85_correction_complete->setEnabled(true);
  mould().sSpeedButton85_correction_complete->click();
  EXPECT_EQ(std::memcmp(depths, MouldProjection.ScanResult, sizeof depths), 0);
  EXPECT_EQ(mould().sImage_copy_tracer->canvas().toImage(), before) << "no fill";
  EXPECT_TRUE(mould().sSpeedButton85_retour_modif->isEnabled());
  EXPECT_EQ(MouldingCorrected, 1);
  EXPECT_EQ(commands.calls, std::vector<std::string>{"develop"});
}

TEST_F(MouldWindowTest, RebuildRunsAtZoomOneAndGivesBackTheZoomAndTheScroll) {
  form->resize(1200, 800);
  form->show();
  form->sTrackBar1->setValue(10);
  QCoreApplication::processEvents();
  QScrollBar* bar = form->ScrollBox5->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 700);
  bar->setValue(700);
  FigureX[0] = 3400.0f;
  FigureY[0] = 812.9f;
  const int width = form->Image2->canvas().width();
  form->SpeedButton27_reconstruitClick();
  EXPECT_EQ(form->sTrackBar1->value(), 10);
  EXPECT_EQ(bar->value(), 700);
  EXPECT_EQ(form->Image2->canvas().width(), width);
  // The axis is half the bust image's width at zoom 1.
  const int axis = ImageSizeForZoom(CanvasWidth, CanvasHeight, 1).width() / 2;
  const float t = 3400.0f - axis * 10;
  if (t > 10) EXPECT_FLOAT_EQ(MouldProjection.RightDistance[0], t / PixelsPerCm);
  else EXPECT_EQ(MouldProjection.LeftDistance[0], float(std::abs(int(t)) / PixelsPerCm));
  EXPECT_EQ(MouldProjection.EntryY[0], 812);
}

TEST_F(MouldWindowTest, TheRetouchWindowsReachTheWindowAndTheBlocks) {
  // The base-pattern page's button opens the moulding window.
  startOnFrontBust();
  QToolButton* profile = form->basePatterns().sSpeedButton88_affiche_profille;
  EXPECT_EQ(form->controls().get<QWidget>("sSpeedButton88_affiche_profille"), profile);
  profile->setEnabled(true);
  profile->click();
  EXPECT_FALSE(mould().isHidden());

  // sPanel41 applies its measures through the base blocks.
  commands.calls.clear();
  form->baseMeasures().sCheckBox16->click();
  EXPECT_EQ(commands.calls, std::vector<std::string>{"measures"});

  // The trousers window: "Courbe" rebuilds the trousers block, its exit
  // gives the zoom back.
  commands.calls.clear();
  form->sTrackBar1->setEnabled(false);
  TrousersPanel* trousers = &form->trousers();
  ASSERT_NE(trousers, nullptr);
  trousers->sCheckBox23->click();
  EXPECT_EQ(commands.calls, std::vector<std::string>{"trousers"});
  trousers->show();
  trousers->sSpeedButton101->click();
  EXPECT_EQ(commands.calls.back(), "trousers reset");
  EXPECT_TRUE(form->sTrackBar1->isEnabled());
  EXPECT_TRUE(trousers->isHidden());

  // The one retouch panel: "Ok" gives the base-pattern buttons of the
  // window back and sets the front view's flag.
  RetouchPanel& retouch = form->retouch();
  EXPECT_EQ(form->findChildren<QWidget*>(QStringLiteral("sPanel58")).size(), 1);
  form->basePatterns().sSpeedButton85_cre_vur_derriere->setEnabled(false);
  retouch.show();
  retouch.sSpeedButton55_S->click();
  EXPECT_TRUE(retouch.isHidden());
  EXPECT_EQ(RetouchValidatedFront, 1);
  EXPECT_TRUE(form->basePatterns().sSpeedButton85_cre_vur_derriere->isEnabled());
  EXPECT_FALSE(profile->isEnabled());
}

// A command stopped while the arm switches are not validated leaves the
// validation on again: the later arm switches validate the measures.
TEST(MouldPanel, AStoppedArmSwitchLeavesTheValidationOn) {
  MouldProjectionPanel panel;
  MouldProjectionPanel::Frame frame;
  frame.run = [](MouldCommand c) {
    if (c == MouldCommand::TickNoArms) {
      EXPECT_EQ(ArmSwitchRedrawEnabled, 0);
      plat::abortSilently();
    }
  };
  panel.setFrame(frame);
  ArmSwitchRedrawEnabled = 1;
  EXPECT_FALSE(plat::guard([&] { panel.sSpeedButton88_affiche_profilleClick(); }));
  EXPECT_EQ(ArmSwitchRedrawEnabled, 1);
}

}  // namespace
}  // namespace talven
