// The moulding button and the trousers block in the real main window: the
// question while the type can change, a bodice front moulded with its
// buttons, message, zoom and scroll, and the trousers window's controls
// during the build.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>
#include <cstring>

#include "block_window_fixture.h"
#include "blocks/blocks_panel.h"
#include "blocks/blocks_service.h"
#include "blocks/blocks_state.h"
#include "blocks/garment_picker_panel.h"
#include "bust/bust_state.h"
#include "blocks/trousers_panel.h"
#include "canvas/figure_model.h"
#include "editing/figure_snapshots_state.h"
#include "main/form1.h"
#include "measures/measures_state.h"
#include "plans/cutting_plan_panel.h"
#include "main/settings_panel.h"

namespace talven {
namespace {

// Drives the real main window through its moulding button, the cutting plan page button and direct
// calls to the blocks service, then compares widgets, scripted messages and the global figure
// arrays. The moulding tests follow one order: pick the garment type, build the front, enable or
// disable the type list, and only then press. That list decides whether the press asks its
// question, so its state matters as much as the click. The trousers tests set the view flags by
// hand before each build.
class MouldingWindowTest : public BlockWindowTest {
 protected:
  // The base SetUp has to run first, because the lines after it already use form. The page's panel
  // is made visible and sCheckBox25 cleared, so each test starts from the same options.
  void SetUp() override {
    BlockWindowTest::SetUp();
    if (auto* r = form->controls().get<QRadioButton>("sRadioButton30_avec_tracer_base")) r->setChecked(true);
    form->controls().get<QWidget>("sPanel40")->setVisible(true);
    form->settings().sCheckBox25->setChecked(false);
  }
  QComboBox& types() { return *form->garmentPicker().sComboBox13_selection_type; }
  QToolButton& mould() { return *form->basePatterns().sSpeedButton82_moulage; }
};

TEST_F(MouldingWindowTest, WhileTheTypeCanChangeNoLeavesEverythingAsItWas) {
  types().setCurrentIndex(gtFittedBlouse);
  form->sSpeedButton84_cre_bust_faceClick();
  types().setEnabled(true);
  // Messages from the build are dropped here, so the count of one below belongs to the click
  // alone.
  messages.clear();
  messages.queueAnswer(plat::Answer::No);
  // click() does nothing on a disabled Qt button, so it is enabled by hand to make sure the
  // handler runs.
  mould().setEnabled(true);
  mould().click();
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].text, QString::fromUtf8("Pour obtenir la version moulée du tracé en cours, \nvous "
                                                         "validez la sélection de ce type de tracé! \n"));
  EXPECT_TRUE(types().isEnabled());
  // The No has to leave both ways of choosing a type open: the list and the type buttons, of which
  // the first is checked.
  EXPECT_TRUE(form->garmentPicker().typeButtons[0]->isEnabled());
  EXPECT_EQ(MouldedMode, 0);
}

TEST_F(MouldingWindowTest, ABodiceFrontIsMouldedAtItsZoomAndScroll) {
  types().setCurrentIndex(gtFittedBlouse);
  form->sSpeedButton84_cre_bust_faceClick();
  ASSERT_EQ(BustFrontView, 1);
  // The comparison with TraceCopyBuffer further down covers the first 28 entries, so the figure
  // must hold at least that many for it to mean anything.
  ASSERT_GE(FigureTop, 28);
  // With the type list disabled the choice counts as settled and moulding goes ahead without a
  // question, which the empty message list confirms below.
  types().setEnabled(false);
  form->sTrackBar1->setValue(3);
  QScrollBar* scroll = form->ScrollBox5->verticalScrollBar();
  // The scroll range depends on the window's size. The position is clamped to the maximum and read
  // back, so the later check compares with what was really reached.
  scroll->setValue(std::min(120, scroll->maximum()));
  const int scrollBefore = scroll->value();
  messages.clear();
  mould().setEnabled(true);
  mould().click();
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_EQ(MouldedMode, 1);
  EXPECT_FALSE(mould().isEnabled());
  EXPECT_TRUE(form->basePatterns().sSpeedButton88_affiche_profille->isEnabled());
  EXPECT_EQ(form->message_info->text(),
            QString::fromUtf8("Mode développé du tracé se rapprochant des mesures prises sur le buste en cours "
                              "(Moulage v1), il est possible de retoucher ces mesures avec l'outil de retouche pour "
                              "corriger ce développé de base."));
  EXPECT_EQ(form->sTrackBar1->value(), 3);
  EXPECT_EQ(scroll->value(), scrollBefore);

  // equal() is false as soon as one X differs, so this asks only that some point among the first
  // 28 moved away from the copied trace, not that all did.
  EXPECT_FALSE(std::equal(FigureX, FigureX + 28, TraceCopyBuffer.Arrays.X)) << "developed";

  float once[120];
  std::copy(FigureX, FigureX + 120, once);
  // The button is disabled by now, so the service is called directly. The floats are compared
  // exactly over 120 entries, so even a small drift from developing an already developed figure
  // would fail.
  blocksService().DevelopMouldingAgain();
  EXPECT_TRUE(std::equal(once, once + 120, FigureX)) << "moulding twice gives the figure of moulding once";
}

// The page of cutting plans offers to develop a trace that is not (any
// garment with sCheckBox9, the fitted dress with sCheckBox18); a Yes moulds
// it, and the next preparations find it developed: confirming again never
// develops the developed figure a second time, whatever the zoom.
TEST_F(MouldingWindowTest, EachPagePreparationConfirmedGivesTheFigureOfTheFirst) {
  // Each case ticks just one of the two boxes, so the question it expects can be tied to that box.
  // The text is only the start of the message.
  struct Case {
    int type;
    bool normalModeBox, planBox;
    const char* question;
  };
  const Case cases[] = {
      {gtFittedBlouse, true, false, "Le tracé en cours est en mode normal."},
      {gtFittedDress, false, true, "Pour le Pantalon, la Chemise la Robe cintrée"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // The first case ends with a moulded figure, a disabled type list and zoom 3. State, figure
    // arrays, zoom and list are all put back, so that the second case doesn't inherit them.
    ResetAllState(StateReset::Start);
    InitFigureArrays();
    form->sTrackBar1->setValue(1);
    for (const char* edit : {"tour_hanche1", "contour_bas11", "contour_bas111", "tour_taille1111", "hauteur_jupe11",
                             "hauteur_jupe111"})
      if (auto* e = form->controls().get<QLineEdit>(QLatin1String(edit))) e->setText(QStringLiteral("40"));
    types().setEnabled(true);
    types().setCurrentIndex(c.type);
    form->sSpeedButton84_cre_bust_faceClick();
    ASSERT_EQ(BustFrontView, 1);
    ASSERT_GE(FigureTop, 28);
    types().setEnabled(false);
    // The front is built at zoom 1 and the zoom raised only afterwards, so the development runs at
    // a zoom other than the one of the build.
    form->sTrackBar1->setValue(3);
    form->sCheckBox9->setChecked(c.normalModeBox);
    form->cuttingPlan().sCheckBox18->setChecked(c.planBox);
    std::strcpy(MeasurementFileName, "/mesures/robe.mes");
    const QString question = QString::fromUtf8(c.question);
    // Counts by the opening words, so other messages shown by the same click don't disturb the
    // result. Each comparison adds 0 or 1.
    auto asked = [&] {
      int n = 0;
      for (const auto& m : messages.shown()) n += m.text.startsWith(question);
      return n;
    };
    // The Yes stays in force for the later clicks too: were the question asked again, it would be
    // confirmed and the figure could change.
    messages.setDefaultAnswer(plat::Answer::Yes);

    messages.clear();
    form->cuttingPlan().sSpeedButton47->click();
    ASSERT_EQ(asked(), 1);
    EXPECT_EQ(MouldedMode, 1);
    // The curve control points are kept beside the X values, since a second development could bend
    // the curves while leaving the line ends in place.
    float x[120], cx[120], cy[120];
    std::copy(FigureX, FigureX + 120, x);
    std::copy(FigureCurveControlX, FigureCurveControlX + 120, cx);
    std::copy(FigureCurveControlY, FigureCurveControlY + 120, cy);
    EXPECT_FALSE(std::equal(x, x + 28, TraceCopyBuffer.Arrays.X)) << "developed";

    for (int again = 0; again < 3; ++again) {
      messages.clear();
      form->cuttingPlan().sSpeedButton47->click();
      EXPECT_EQ(asked(), 0) << "the developed trace is not offered again";
      EXPECT_TRUE(std::equal(x, x + 120, FigureX)) << again;
      EXPECT_TRUE(std::equal(cx, cx + 120, FigureCurveControlX)) << again;
      EXPECT_TRUE(std::equal(cy, cy + 120, FigureCurveControlY)) << again;
    }
  }
}

TEST_F(MouldingWindowTest, TheTrousersBuildLocksTheZoomAndPlacesTheActiveViewLabel) {
  TrousersPanel& panel = form->trousers();
  panel.show();
  // The build takes its view from these flags. Before the back build the front flag is cleared, so
  // that just one view is on.
  BustFrontView = 1;
  blocksService().BuildTrousersBlock();
  EXPECT_FALSE(form->sTrackBar1->isEnabled());
  EXPECT_FALSE(form->sButton1->isEnabled());
  EXPECT_FALSE(form->sButton2->isEnabled());
  EXPECT_EQ(form->sTrackBar1->value(), 1);
  const QScrollBar* scroll = form->ScrollBox5->verticalScrollBar();
  // The build scrolls to 430, or to the end when the range is shorter: with a maximum of 300 the
  // expected value is 300.
  EXPECT_EQ(scroll->value(), std::min(430, scroll->maximum()));
  EXPECT_EQ(panel.Label287->x(), 126);
  EXPECT_EQ(panel.segment(5)->text(), QStringLiteral("21,5")) << "A B";
  EXPECT_TRUE(panel.segment(5)->isEnabled());
  BustFrontView = 0;
  BustBackView = 1;
  blocksService().BuildTrousersBlock();
  EXPECT_EQ(panel.Label287->x(), 350);
  // "A B" can be edited for the front but not for the back, so its state has to follow the view at
  // every build.
  EXPECT_FALSE(panel.segment(5)->isEnabled());
  EXPECT_TRUE(panel.sEdit14_DeltaX_D->isEnabled());
}

// The trousers window as the user meets it: both "Courbe" boxes ticked, so
// that the inner leg is one curve from the ankle through the knee to the
// crotch; every field that only shows what the build computes read-only
// before and after a build of each view; each row under its caption; and
// the garment-type stepper of the base-block panel with its hint.
TEST_F(MouldingWindowTest, TheTrousersWindowShowsItsCurvesCaptionsAndReadOnlyFields) {
  TrousersPanel& panel = form->trousers();
  // displayOnly set to false means the enabled state is not checked, not that the field must be
  // enabled: "A B", for one, changes with the view.
  struct Row {
    const char* control;
    const char* caption;  // the label standing for the control; null: none
    const char* hint;     // null: not checked
    bool displayOnly;
  };
  const Row rows[] = {
      {"sEdit_MN_MP_NP", "M N | M' N'", nullptr, true},   {"sEdit_NO_NP_OP", "N O | N' O'", nullptr, true},
      {"sEdit_OP_OP_QP", "O P | O' P'", nullptr, true},   {"sEdit_PQ_PP_QP", "P Q | P' Q'", nullptr, true},
      {"sEdit66_MQ_MP_QP", "M Q | M'Q'", nullptr, true},  {"sEditCN", "C N", nullptr, true},
      {"sEdit63_CP_NP", "C' N'", nullptr, true},           {"sEdit_GO", "G O", nullptr, true},
      {"sEdit50_GP_OP", "G' O'", nullptr, true},           {"sEdit_EF", "E F", nullptr, true},
      {"sEdit51_EP_FP", "E' F'", nullptr, true},           {"sEdit14_EG", "E G", nullptr, true},
      {"sEdit14_EP_GP", "E' G'", nullptr, true},           {"sEdit_PJ", "P J", nullptr, true},
      {"sEdit46_PP_JP", "P' J'", nullptr, true},           {"sEdit_QL", "Q L", nullptr, true},
      {"sEdit47_QP_LP", "Q' L'", nullptr, true},           {"sEdit_AB", "A B", nullptr, false},
      {"sEdit38_AP_BP", "A' B'", nullptr, false},          {"sEdit_QH", "O H", nullptr, false},
      {"sEdit45_OP_HP", "O' H'", nullptr, false},          {"sEdit14_DeltaX_F", "Ax", nullptr, false},
      {"sEdit16_deltaY_F", "Ay", nullptr, false},          {"sEdit14_DeltaX_D", "Ax'", nullptr, false},
      {"sEdit42_KP_LP", "K' L'", nullptr, false},          {"sUpDown4", nullptr, "parcourir les droites", false},
      {"sEdit16_taille_hanche_pantalon_1", "Hauteur bassin / hancge", nullptr, false},
      {"sEdit18_hauteur_genoux_pantalon_1", "Hauteur genoux", nullptr, false},
      {"sEdit17_taille_chevile_pantalon_1", "Hauteur cheville", nullptr, false},
  };
  // A failed ASSERT inside the lambda leaves only the lambda. A missing control therefore ends
  // that pass over the rows, and the test goes on with the next step.
  const auto check = [&](const char* when) {
    for (const Row& r : rows) {
      auto* control = form->findChild<QWidget*>(QLatin1String(r.control));
      ASSERT_NE(control, nullptr) << r.control;
      if (r.displayOnly) {
        EXPECT_FALSE(control->isEnabled()) << when << " " << r.control;
      }
      if (r.caption) {
        // All labels whose buddy is the control are collected and compared with a list of one, so
        // a missing caption fails and so does a second label on the same field.
        QStringList captions;
        for (const QLabel* label : panel.findChildren<QLabel*>())
          if (label->buddy() == control) captions << label->text();
        EXPECT_EQ(captions, QStringList{QString::fromUtf8(r.caption)}) << r.control;
      }
      if (r.hint) {
        EXPECT_EQ(control->toolTip(), QString::fromUtf8(r.hint)) << r.control;
      }
    }
  };
  EXPECT_TRUE(panel.sCheckBox23->isChecked());
  EXPECT_TRUE(panel.sCheckBox24->isChecked());
  check("as built");
  panel.show();
  BustFrontView = 1;
  blocksService().BuildTrousersBlock();
  check("after a front build");
  // Ticked, the inner leg is the one curve L-J-E and entries 12 and 13 stay
  // cleared.
  EXPECT_EQ(FigureCurveFlag[10], 1.0f);
  // The curve in entry 10 must start at the X where entry 9 lies; otherwise the outline would have
  // a gap at the ankle.
  EXPECT_EQ(FigureX[10], FigureX[9]) << "from the ankle L, where the hem ends";
  EXPECT_EQ(FigureX[12], 0.0f);
  EXPECT_EQ(FigureX[13], 0.0f);
  BustFrontView = 0;
  BustBackView = 1;
  blocksService().BuildTrousersBlock();
  check("after a back build");
  EXPECT_EQ(FigureX[12], 0.0f);
}

}  // namespace
}  // namespace talven
