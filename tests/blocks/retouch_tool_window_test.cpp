// The retouch tool in the real window: its buttons open the retouch panel
// sPanel58 on a bodice and the trousers window sPanel62 on trousers; the
// chooser sPanel59 opens over the tool panel's measure button and names its
// two tools in the hover hints; "Retour tracé avant moulage" is on the
// base-pattern page.
#include <QCoreApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

#include "block_window_fixture.h"
#include "blocks/blocks_panel.h"
#include "blocks/blocks_state.h"
#include "blocks/garment_picker_panel.h"
#include "blocks/trousers_panel.h"
#include "editing/retouch_panel.h"

namespace talven {
namespace {

// Clicks and hovers over the real window's buttons, then checks which panel opens, which buttons
// are locked and what reaches the global trousers arrays. Widgets are mostly fetched by object
// name, and the garment type is set before the tool is pressed, since it decides between the
// retouch panel and the trousers window. Text typed in the trousers fields arrives in the arrays
// as whole centimetres, so "23,5" is expected as 23.
class RetouchToolWindowTest : public BlockWindowTest {
 protected:
  QWidget* widget(const char* name) { return form->controls().get<QWidget>(name); }
  // Sends the Enter event straight to the widget, so no real pointer is needed. sendEvent returns
  // after the event is handled, so a hint or panel can be checked on the next line, and the event
  // may live on the stack.
  static void hover(QWidget* w) {
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(w, &enter);
  }
};

TEST_F(RetouchToolWindowTest, OnABodiceTheToolOpensTheRetouchPanelAtItsPlace) {
  form->garmentPicker().sComboBox13_selection_type->setCurrentIndex(gtFittedBlouse);
  QToolButton* tool = form->basePatterns().sSpeedButton43_retouche;
  // A disabled button ignores click(), so the tool is enabled by hand instead of going through a
  // build first.
  tool->setEnabled(true);
  tool->click();
  RetouchPanel& panel = form->retouch();
  EXPECT_FALSE(panel.isHidden());
  EXPECT_EQ(panel.geometry(), QRect(896, 192, 377, 593));
  EXPECT_TRUE(form->trousers().isHidden());
  for (const char* name : {"sSpeedButton84_cre_bust_face", "sSpeedButton85_cre_vur_derriere",
                           "sSpeedButton85_cre_bras_profil", "sSpeedButton93_retour_tracer",
                           "sSpeedButton88_affiche_profille", "sSpeedButton82_cpoie_buste", "sSpeedButton93",
                           "sSpeedButton84_copie_bust_derriere", "sSpeedButton84_profil", "sListBox3"}) {
    // The pointer is used on the next line, so a renamed or missing button stops the test here
    // with its name instead of crashing.
    ASSERT_NE(widget(name), nullptr) << name;
    EXPECT_FALSE(widget(name)->isEnabled()) << name;
  }
  EXPECT_FALSE(panel.sSpeedButton54_modif1->isEnabled());
  EXPECT_FALSE(panel.sSpeedButton43_restor->isEnabled());
  EXPECT_EQ(BaseTraceValidated, 1);
}

TEST_F(RetouchToolWindowTest, OnLongTrousersNotMouldedTheToolInformsAndOpensTheTrousersWindow) {
  form->garmentPicker().sComboBox13_selection_type->setCurrentIndex(gtLongPants);
  // Window field 5 is slot 0 of TrousersSegmentBase: the two are numbered differently. "23,5"
  // typed here is read below as 23.0.
  form->trousers().segment(5)->setText(QStringLiteral("23,5"));  // "A B"
  QToolButton* fromToolPanel = form->controls().get<QToolButton>("sSpeedButton100");
  ASSERT_NE(fromToolPanel, nullptr);
  fromToolPanel->click();
  ASSERT_FALSE(messages.shown().empty());
  // Only the last message is looked at, so earlier ones don't matter to this check.
  EXPECT_EQ(messages.shown().back().title, QStringLiteral("Message de TALVEN"));
  EXPECT_FALSE(form->trousers().isHidden());
  EXPECT_EQ(form->trousers().geometry(), QRect(900, 20, 575, 889));
  EXPECT_TRUE(form->retouch().isHidden());
  EXPECT_EQ(TrousersSegmentBase[0], 23.0f);
  EXPECT_EQ(TrousersSegmentBase[30], 20.0f) << "the window's hip height";
}

// "C D" emptied, the trousers window closed with "Valider et sortie": the
// measure button opens it again on the field, then again once it holds a
// number; a bodice is retouched meanwhile.
TEST_F(RetouchToolWindowTest, ATrousersFieldLeftEmptyIsReachedAgainThroughTheMeasureButton) {
  form->garmentPicker().sComboBox13_selection_type->setCurrentIndex(gtLongPants);
  QToolButton* measures = form->controls().get<QToolButton>("sSpeedButton100");
  ASSERT_NE(measures, nullptr);
  measures->click();
  TrousersPanel& trousers = form->trousers();
  ASSERT_FALSE(trousers.isHidden());
  auto* cd = form->controls().get<QLineEdit>("sEdit25_CD");
  ASSERT_NE(cd, nullptr);
  cd->clear();
  // The window closes even though "C D" is empty; the field is reported only at the next opening.
  trousers.sSpeedButton94_modifier->click();
  ASSERT_TRUE(trousers.isHidden());

  // The first opening may already have left messages, so the report is measured as one more than
  // this count.
  const std::size_t before = messages.shown().size();
  measures->click();
  ASSERT_EQ(messages.shown().size(), before + 1) << "the field is named";
  EXPECT_FALSE(trousers.isHidden());

  // The field is still empty here. The bodice must open its own panel all the same, because it
  // does not use the trousers fields.
  trousers.sSpeedButton94_modifier->click();
  form->garmentPicker().sComboBox13_selection_type->setCurrentIndex(gtFittedBlouse);
  form->basePatterns().sSpeedButton43_retouche->setEnabled(true);
  form->basePatterns().sSpeedButton43_retouche->click();
  EXPECT_FALSE(form->retouch().isHidden());

  form->retouch().hide();
  // With a number back in the field the reading gets past it, and slot 3, "C D", receives 30.
  cd->setText(QStringLiteral("30"));
  form->garmentPicker().sComboBox13_selection_type->setCurrentIndex(gtLongPants);
  measures->click();
  EXPECT_FALSE(trousers.isHidden());
  EXPECT_EQ(TrousersSegmentBase[3], 30.0f);
}

TEST_F(RetouchToolWindowTest, TheChooserOpensOverTheMeasureButtonWithItsHints) {
  QWidget* chooser = widget("sPanel59");
  ASSERT_NE(chooser, nullptr);
  EXPECT_TRUE(chooser->isHidden());
  QWidget* measures = widget("sSpeedButton100");
  // The chooser opens on the hover alone; the measure button is not clicked.
  hover(measures);
  EXPECT_FALSE(chooser->isHidden());

  auto* contour = form->controls().get<QToolButton>("sSpeedButton43");
  auto* byLine = form->controls().get<QToolButton>("sSpeedButton54");
  ASSERT_TRUE(contour && byLine);
  struct Case {
    int language;
    const char* contour;
    const char* byLine;
  };
  // Language 1 gives the English hints, while 0 and 3 both give the French ones. The cases go 1,
  // 0, 3, so French has to replace English and then stay.
  for (const Case& c :
       {Case{1, "Modification of measurements Horizontally and Vertically (special traced contour)",
             "Modification of measurements after selection of the straight line (right by right of the layout)"},
        Case{0, "Modification des mesures Horizontalement et Verticalement (spéciale contour tracé)",
             "Modification des mesures après sélection de la droite (baillage droite par droite du tracé)"},
        Case{3, "Modification des mesures Horizontalement et Verticalement (spéciale contour tracé)",
             "Modification des mesures après sélection de la droite (baillage droite par droite du tracé)"}}) {
    // The language is changed before the hover, since the hints are expected to be written when
    // the pointer enters. Both buttons are entered again for each case.
    LanguageIndex = c.language;
    hover(contour);
    hover(byLine);
    EXPECT_EQ(contour->toolTip(), QString::fromUtf8(c.contour)) << c.language;
    EXPECT_EQ(byLine->toolTip(), QString::fromUtf8(c.byLine)) << c.language;
  }
  // LanguageIndex is global, so it is put back before the clicks that follow.
  LanguageIndex = 0;

  // "Modification des mesures" of a line by line; the contour tool opens the
  // retouch panel.
  byLine->click();
  EXPECT_FALSE(widget("sPanel33")->isHidden());
  contour->click();
  EXPECT_FALSE(form->retouch().isHidden());
}

TEST_F(RetouchToolWindowTest, TheReturnButtonGivesTheTraceBeforeMouldingBack) {
  QToolButton* back = form->basePatterns().sSpeedButton93_retour_tracer;
  EXPECT_FALSE(back->isEnabled());
  // The mode is set by hand and nothing has been moulded, so this covers the mode, the message and
  // the button, not the points of the figure.
  MouldedMode = 1;
  back->setEnabled(true);
  back->click();
  EXPECT_EQ(MouldedMode, 0);
  EXPECT_EQ(form->message_info->text(), QStringLiteral("Mode normal du tracé en cours. "));
  EXPECT_FALSE(back->isEnabled());
}

TEST_F(RetouchToolWindowTest, TheTrousersWindowsAppliquerAndResetReachTheBlock) {
  TrousersPanel& t = form->trousers();
  // Appliquer and sSpeedButton56_old take turns: applying disables the first and enables the
  // second, and the reset turns both back.
  ASSERT_TRUE(t.sSpeedButton56_modif_pantalon->isEnabled());
  t.segment(5)->setText(QStringLiteral("23,5"));  // "A B"
  t.segment(37)->setText(QStringLiteral("60"));   // the window's knee height
  t.sSpeedButton56_modif_pantalon->click();
  EXPECT_TRUE(messages.shown().empty());
  // TrousersSegmentPrevious uses the window's own field numbers: field 5 is entry 5 here, while
  // TrousersSegmentBase keeps "A B" in slot 0. The value is again cut to whole centimetres, 23,5
  // to 23.
  EXPECT_EQ(TrousersSegmentPrevious[5], 23.0f);
  EXPECT_EQ(TrousersSegmentPrevious[37], 60.0f);
  EXPECT_TRUE(t.sSpeedButton56_old->isEnabled());
  EXPECT_FALSE(t.sSpeedButton56_modif_pantalon->isEnabled());
  EXPECT_EQ(t.segment(37)->text(), QStringLiteral("60")) << "the window heights are not written back";
  auto* knee = form->controls().get<QLineEdit>("sEdit18_hauteur_genoux_pantalon");
  ASSERT_NE(knee, nullptr);
  EXPECT_EQ(knee->text(), QStringLiteral("0")) << "the sum of the old height fields";

  auto* bustKnee = form->controls().get<QLineEdit>("sEdit18_hauteur_genoux");
  ASSERT_NE(bustKnee, nullptr);
  // The reset takes the knee height from the bust measures, so 55 must replace both the 60 typed
  // in the window and the 0 in the old height field.
  bustKnee->setText(QStringLiteral("55"));
  t.SpeedButton21_reset->click();
  EXPECT_EQ(t.segment(37)->text(), QStringLiteral("55"));
  EXPECT_EQ(knee->text(), QStringLiteral("55"));
  EXPECT_FALSE(t.sSpeedButton56_old->isEnabled());
  EXPECT_TRUE(t.sSpeedButton56_modif_pantalon->isEnabled());
}

TEST_F(RetouchToolWindowTest, ADrawingToolOnAMouldedTraceAsksTheGuardTwice) {
  MouldedMode = 1;
  // Three runs against two expected guards show that the third passes without asking. The count
  // goes by title, so other messages from the tool are left out.
  for (int run = 0; run < 3; ++run) form->sSpeedButton15Click();  // point by point, answered No
  int guards = 0;
  for (const auto& m : messages.shown()) guards += m.title == QStringLiteral("Message de TALVEN v3");
  EXPECT_EQ(guards, 2);
  EXPECT_EQ(MouldedMode, 1);
  // The trace stays moulded through all three runs, so the way back to the normal trace has to be
  // on offer.
  EXPECT_TRUE(form->basePatterns().sSpeedButton93_retour_tracer->isEnabled());
}

}  // namespace
}  // namespace talven
