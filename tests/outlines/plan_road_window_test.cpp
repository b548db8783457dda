// The road of a user over a shown cutting plan, on the real main window
// (offscreen, dialogs scripted, the real plan and outline drawing): the
// piece isolated, a size created from the measurement table, shown by a
// double click, its seam allowance applied with "OK", and a corner link
// taken off with "Sans liaison".
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <memory>

#include "main/form1.h"
#include "main/settings_panel.h"
#include "measures/measure_rows.h"
#include "measures/measure_table_state.h"
#include "measures/measures_panel.h"
#include "measures/measures_state.h"
#include "measures/size_grading_state.h"
#include "measures/size_panel.h"
#include "measures/size_slots.h"
#include "outlines/margins_panel.h"
#include "outlines/outlines_state.h"
#include "plans/cutting_plan_panel.h"
#include "plans/link_correction_panel.h"
#include "plans/plans_state.h"
#include "platform/colors.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/widgets.h"
#include "program/state_reset.h"
#include "projects/projects_state.h"
#include "testsupport/shown_plan.h"
#include "testsupport/testsupport.h"
#include "texts/texts_state.h"

using namespace talven;

namespace {

class PlanRoadWindowTest : public testsupport::MainWindowTest {
 protected:
  void SetUp() override { openWindow(true); }
  plat::Canvas& image() { return form->Image3->canvas(); }

  testsupport::TempHome home;
};

TEST_F(PlanRoadWindowTest, ASizeIsCreatedShownGrownByItsMarginAndUnlinkedAtACorner) {
  // Base 38; every line of the square is the measure "Tour", one
  // centimetre longer at 42.
  form->sComboBox2->setCurrentIndex(2);
  ProjectSizeText = QStringLiteral("38");
  form->sTrackBar2->setValue(10);
  form->settings().sColorBox_couleur_taille->setSelectedColor(plat::clGreen);
  // Whole differences: "1" chosen in "Zoom écart de taille".
  form->settings().sComboBox18->setCurrentIndex(0);
  emit form->settings().sComboBox18->activated(0);
  testsupport::PutSquarePlan(*form, 5);
  MeasureFileLoaded = 1;
  plat::putField(MeasurementTable.MeasureName[0], QStringLiteral("Tour"));
  for (int c = 0; c < MeasureSizes; ++c)
    plat::putField(MeasurementTable.SizeValue[c][0], c == 4 ? QStringLiteral("81") : QStringLiteral("80"));
  CopyBaseSizeValue(0);
  for (int l = 1; l < 5; ++l) plat::putField(PlanLineNames[0][0][l], QStringLiteral("Tour"));

  // The piece isolated on the plan view, its size panel up.
  form->measures().sSpeedButton66->setEnabled(true);
  form->measures().sSpeedButton66->click();
  ASSERT_EQ(IsolationMode, 1);
  ASSERT_TRUE(form->sPanel21->isVisibleTo(form.get()));
  EXPECT_NE(image().pixel(500, 300), plat::clWhite) << "the base piece is drawn";

  // "Créer taille 42": listed, its differences one centimetre per line end.
  SizePanel& sizes = form->sizes();
  sizes.sListBox1->setCurrentRow(4);
  emit sizes.sListBox1->itemClicked(sizes.sListBox1->item(4));
  ASSERT_TRUE(sizes.sSpeedButton65->isEnabled());
  sizes.sSpeedButton65->click();
  ASSERT_EQ(sizes.CheckListBox6->count(), 2);
  ASSERT_EQ(sizes.CheckListBox6->item(1)->text(), QString::fromUtf8("Taille créée : 42"));
  for (int e = 1; e <= 8; ++e) ASSERT_FLOAT_EQ(SizeSlotDifferences[0][0][1][e], 1.0f) << e;

  // A double click shows 42 alone: every line 78 pixels (1 cm) out, in the
  // size colour, with its legend.
  sizes.CheckListBox6->setCurrentRow(1);
  emit sizes.CheckListBox6->itemDoubleClicked(sizes.CheckListBox6->item(1));
  EXPECT_EQ(image().pixel(500, 300 - 78), plat::clGreen);
  EXPECT_EQ(image().pixel(700 + 78, 450), plat::clGreen);
  EXPECT_EQ(image().pixel(500, 600 + 78), plat::clGreen);
  EXPECT_EQ(image().pixel(500, 300), plat::clWhite) << "the size alone";
  EXPECT_TRUE(form->cuttingPlan().sSpeedButton27_dimension->isEnabled());
  EXPECT_EQ(DisplayedSizeText, QStringLiteral("42"));

  // Its seam allowance: a uniform 2 cm is 1 cm at each end; "OK" draws the
  // grown outline one more centimetre out.
  ASSERT_TRUE(sizes.sSpeedButton06800->isEnabled());
  sizes.sSpeedButton06800->click();
  MarginsPanel& margins = form->margins();
  ASSERT_TRUE(margins.isVisibleTo(form.get()));
  EXPECT_EQ(margins.sLabel38->text(), QStringLiteral("Marge sur Taille: 42"));
  margins.sEdit10->setText(QStringLiteral("2"));
  margins.sSpeedButton71->click();
  EXPECT_TRUE(messages->shown().empty());
  EXPECT_FALSE(margins.isVisibleTo(form.get()));
  EXPECT_EQ(MarginsShown, 1);
  EXPECT_FLOAT_EQ(MarginWidths[1], 1.0f);
  EXPECT_FLOAT_EQ(MarginWidths[239], 1.0f);
  EXPECT_EQ(image().pixel(500, 300 - 78), plat::clGreen);
  EXPECT_EQ(image().pixel(500, 300 - 2 * 78), plat::clGreen);
  EXPECT_EQ(image().pixel(700 + 2 * 78, 450), plat::clGreen);

  // The link panel on line 3 of 42, linked as every new size's lines are:
  // "Sans liaison" takes its corner link off, in 42's slot only.
  ASSERT_TRUE(sizes.sSpeedButton31_correction->isEnabled());
  sizes.sSpeedButton31_correction->click();
  LinkCorrectionPanel& links = form->linkCorrections();
  ASSERT_TRUE(links.isVisibleTo(form.get()));
  links.sUpDown7->setPosition(2);
  links.sUpDown7->click(true);
  ASSERT_EQ(CutPlanLineIndex, 3);
  ASSERT_TRUE(links.sCheckBox17_avec->isChecked());
  const QImage linked = image().region(QRect(0, 0, 1000, 1000));
  ProjectModified = 0;
  links.sCheckBox18_sans->click();
  EXPECT_EQ(LinkFlags[6], 0);
  EXPECT_EQ(SizeSlotLinkFlags[0][0][1][6], 0);
  EXPECT_EQ(SizeSlotLinkFlags[0][0][1][4], 1);
  EXPECT_EQ(SizeSlotLinkFlags[0][0][0][6], 1) << "the base keeps its link";
  EXPECT_EQ(ProjectModified, 1);
  const QImage unlinked = image().region(QRect(0, 0, 1000, 1000));
  EXPECT_NE(linked, unlinked);
  // The checked size and its margin are drawn again, the line marked in
  // fuchsia over them.
  EXPECT_EQ(image().pixel(500, 300 - 78), plat::clGreen);
  EXPECT_EQ(image().pixel(500, 300 - 2 * 78), plat::clGreen);
  EXPECT_EQ(image().pixel(500, 600), plat::clFuchsia);
}

}  // namespace
