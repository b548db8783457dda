// The retouch panel sPanel58 opened directly: the horizontal selection, the
// two length entries following each other, "Sym", the exits with the
// buttons they give back, the hover hints and the dragging.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <map>
#include <string>

#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "canvas/trace_state.h"
#include "editing/editing_state.h"
#include "editing/line_retouch_state.h"
#include "editing/retouch_panel.h"
#include "platform/canvas.h"
#include "platform/messages.h"
#include "platform/widgets.h"
#include "program/state_reset.h"
#include "texts/texts_state.h"

namespace talven {
namespace {

// Builds the retouch panel on a parent that is never shown and drives it through its widgets,
// handlers and sent events. The panel reaches the main window only through the callbacks of its
// Frame; here they count calls or record texts and button states, which the tests compare along
// with the shared globals. The figure starts as one level line from X 100 to 300 at height 400, so
// its section reads -2,56 cm. The callbacks point into the fixture, which therefore has to outlive
// the panel.
class RetouchPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset comes first, so that it cannot undo the scale and the line set after it.
    ResetAllState(StateReset::Start);
    PixelsPerCm = 78;
    FigureX[0] = 100;
    FigureY[0] = 400;
    FigureX[1] = 300;
    FigureY[1] = 400;
    // Counts entries, not lines: one line takes two.
    FigureTop = 2;
    RetouchPanel::Frame f;
    f.image1 = [this]() -> plat::Canvas& { return image; };
    f.zoom = [] { return 1; };
    f.pageCentre = [] { return 1000; };
    f.redrawPointsAndCurves = [this] { ++redraws; };
    f.zoomChange = [this] { ++zoomChanges; };
    // The info text is dropped, as no test reads it.
    f.setInfo = [](const QString&, plat::TColor) {};
    f.setReadout = [this](const QString& t) { readouts.push_back(t); };
    f.setLengthNumber = [this](const QString& t) { label179 = t; };
    // Keeps the last state given to each name. A name missing from the map was never set, which
    // the exit test tells apart from one that was disabled.
    f.setEnabled = [this](const char* name, bool on) { enabled[name] = on; };
    f.restoreFullSave = [this] { ++restores; };
    panel = std::make_unique<RetouchPanel>(&parent, std::move(f));
  }
  void TearDown() override {
    panel.reset();
    ResetAllState(StateReset::Start);
  }
  plat::ScriptedMessageService messages;
  plat::Canvas image{400, 400};
  // Declared before the panel and so destroyed after it. In the other order Qt would delete the
  // panel as a child and the unique_ptr would delete it a second time.
  QWidget parent;
  std::unique_ptr<RetouchPanel> panel;
  int redraws = 0, zoomChanges = 0, restores = 0;
  std::vector<QString> readouts;
  QString label179;
  std::map<std::string, bool> enabled;
};

TEST_F(RetouchPanelTest, ControlsAsDesigned) {
  RetouchPanel& p = *panel;
  EXPECT_EQ(p.objectName(), "sPanel58");
  EXPECT_EQ(p.sLabel85->text(), "Retouche des mesures");
  EXPECT_EQ(p.Label208->text(), "Longueur  actuelle :");
  EXPECT_EQ(p.Label210->text(), "Noevelle longueur :");
  EXPECT_EQ(p.Label216->text(), "Section :");
  EXPECT_EQ(p.Label224->text(), "0,0");
  EXPECT_EQ(p.sSpeedButton55_S->text(), "Ok");
  EXPECT_EQ(p.sSpeedButton56_A->text(), "Annuler");
  // Checked against the constant and then against 20, so changing the constant alone also fails
  // here.
  EXPECT_EQ(p.sEdit13->maxLength(), RetouchPanel::ShiftMaxLength);
  EXPECT_EQ(p.sEdit13->maxLength(), 20);
  // This entry and the "Sym" box start disabled; the test of "Sym" has to enable the box itself.
  EXPECT_FALSE(p.sEdit9->isEnabled());
  EXPECT_FALSE(p.sCheckBox19->isEnabled());
  EXPECT_EQ(p.sRadioButton30_H->parentWidget(), static_cast<QWidget*>(p.sGroupBox18));
  // The order of the tabs matters to the user's choice: the first goes with the horizontal
  // selection, the second with the vertical one.
  EXPECT_EQ(p.sPageControl5->widget(0), p.sTabSheet12);
  EXPECT_EQ(p.sPageControl5->widget(1), p.sTabSheet13);
  EXPECT_EQ(p.findChildren<RetouchPanel*>().size(), 0u);
  EXPECT_EQ(parent.findChildren<QWidget*>(QStringLiteral("sPanel58")).size(), 1);
}

TEST_F(RetouchPanelTest, HorizontalSelectionPairsAndBrowses) {
  RetouchPanel& p = *panel;
  // Gives the selection something to clear, and enables "Modifier", so the empty entries and the
  // disabled button below prove a change.
  p.sEdit13->setText("5");
  p.sRadioButton30_HClick();
  // The section length is the first readout; more may follow once the browser runs, so only a
  // minimum is asked.
  ASSERT_GE(readouts.size(), 2u);
  EXPECT_EQ(readouts[0], "L=-2,56");
  EXPECT_EQ(label179, "-2,56");
  EXPECT_EQ(MessageBuffer, "L=-2,56 cm");
  EXPECT_EQ(RetouchMatchX[0], 300.0f);
  EXPECT_EQ(DimensionLineY, 400);
  EXPECT_EQ(LineBrowseActive, 1) << "the browser ran";
  EXPECT_TRUE(p.sEdit13->text().isEmpty());
  EXPECT_TRUE(p.sEdit11->text().isEmpty());
  EXPECT_FALSE(p.sSpeedButton54_modif1->isEnabled());
  EXPECT_EQ(p.sPageControl5->currentWidget(), p.sTabSheet12);
  EXPECT_GE(redraws, 2);
}

TEST_F(RetouchPanelTest, TabChangeChecksItsDirection) {
  RetouchPanel& p = *panel;
  // Goes into entries 2 and 3 as a vertical line at X 100, so the vertical selection must pair
  // entry 2 with the end at Y 1000.
  AppendFigureLine(100, 500, 100, 1000);
  p.sPageControl5->setCurrentWidget(p.sTabSheet13);
  EXPECT_TRUE(p.sRadioButton32_V->isChecked());
  EXPECT_EQ(RetouchMatchY[2], 1000.0f) << "the vertical selection ran";
  p.sPageControl5->setCurrentWidget(p.sTabSheet12);
  EXPECT_TRUE(p.sRadioButton30_H->isChecked());
  EXPECT_EQ(RetouchMatchX[0], 300.0f) << "the horizontal selection ran";
}

TEST_F(RetouchPanelTest, TheTwoLengthEntriesFollowEachOther) {
  RetouchPanel& p = *panel;
  // Stands for the current length of the browsed line, set by hand so that no selection has to run
  // first.
  LineBrowseOffset = 20.0f;
  p.sEdit13->setText("-");
  EXPECT_TRUE(p.sSpeedButton54_modif1->isEnabled());
  EXPECT_TRUE(p.sEdit11->text().isEmpty()) << "a lone sign computes nothing";
  // 20 - 1.5 = 18.5 goes to the new length and twice that, 37, to the label. Writing the new
  // length triggers its own handler, which works out the same -1,5 again; QLineEdit reports no
  // change for an equal text, and that ends the loop.
  p.sEdit13->setText("-1,5");
  EXPECT_EQ(p.sEdit11->text(), "18,5");
  EXPECT_EQ(p.Label224->text(), "37");
  EXPECT_EQ(p.sEdit13->text(), "-1,5") << "the echo stops at the unchanged text";
  // The other direction: 25.25 - 20 = 5.25 for the shift and 2 x 25.25 = 50.5 for the label.
  p.sEdit11->setText("25,25");
  EXPECT_EQ(p.sEdit13->text(), "5,25");
  EXPECT_EQ(p.Label224->text(), "50,5");
  EXPECT_TRUE(p.sSpeedButton54_modif1->isEnabled());
  p.sEdit13->clear();
  EXPECT_FALSE(p.sSpeedButton54_modif1->isEnabled());
  EXPECT_TRUE(messages.shown().empty());

  // Without a comma or a sign the letter is caught by the check. Emptying the entries fires their
  // handlers again, but an empty text gives no message, so the count stays at one.
  p.sEdit11->setText("1x");
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].title, "Message de Vardelis");
  EXPECT_TRUE(p.sEdit11->text().isEmpty());
  EXPECT_TRUE(p.sEdit13->text().isEmpty());
  EXPECT_FALSE(p.sSpeedButton54_modif1->isEnabled());

  p.sEdit13->setText("2");
  messages.clear();
  p.sEdit11->setText("2,,5");  // passes the check, no number: the shift stays
  EXPECT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(p.sEdit13->text(), "2");
}

TEST_F(RetouchPanelTest, SymAppliesAZeroShift) {
  RetouchPanel& p = *panel;
  p.sRadioButton32_V->setChecked(true);
  const float before = FigureY[0];
  // Enabled by hand, since the box is disabled when the panel is built.
  p.sCheckBox19->setEnabled(true);
  p.sCheckBox19->setChecked(true);
  EXPECT_EQ(FigureY[0], before);
  // A zero shift leaves the coordinates as they were, so the enabled restore button is the only
  // sign here that the change was carried out.
  EXPECT_TRUE(p.sSpeedButton43_restor->isEnabled()) << "Modifier ran";
}

TEST_F(RetouchPanelTest, OkAndAnnulerSetTheViewFlagAndGiveTheButtonsBack) {
  RetouchPanel& p = *panel;
  BustBackView = 1;
  // The exit reads these saved values to decide which buttons to enable. The second half sets the
  // first one to 0 and expects other buttons to be switched.
  RetouchSavedButtons[0] = 1;
  RetouchSavedButtons[1] = 1;
  RetouchSavedButtons[2] = 0;
  LineBrowseActive = 1;
  // Without this the panel could already count as hidden and the check after the click would prove
  // nothing. As the parent is never shown, isVisible() would be false in any case, so the test
  // asks isHidden().
  p.show();
  p.sSpeedButton55_S->click();
  EXPECT_TRUE(p.isHidden());
  EXPECT_EQ(RetouchValidatedBack, 1);
  EXPECT_EQ(RetouchValidatedFront, 0);
  EXPECT_EQ(RetouchValidatedProfile, 0);
  EXPECT_EQ(TraceRetouched, 1);
  EXPECT_EQ(LineBrowseActive, 0);
  EXPECT_EQ(zoomChanges, 1);
  EXPECT_EQ(restores, 0);
  // at() throws for a name that was never set, so a forgotten button fails the test as well as a
  // disabled one.
  for (const char* on : {"sSpeedButton84_cre_bust_face", "sSpeedButton85_cre_vur_derriere", "sSpeedButton95",
                         "sSpeedButton91", "sSpeedButton83_correction_point", "sSpeedButton82_cpoie_buste",
                         "sSpeedButton93", "sSpeedButton84_copie_bust_derriere", "sListBox3"})
    EXPECT_TRUE(enabled.at(on)) << on;
  for (const char* off : {"sSpeedButton85_cre_bras_profil", "sSpeedButton88_affiche_profille", "sSpeedButton84_profil"})
    EXPECT_FALSE(enabled.at(off)) << off;
  // Absent rather than false: the exit must not touch this button at all.
  EXPECT_EQ(enabled.count("sSpeedButton93_retour_tracer"), 0u);

  // Drops what "Ok" recorded, so that the checks below see only the calls made by "Annuler".
  enabled.clear();
  RetouchSavedButtons[0] = 0;
  p.show();
  p.sSpeedButton56_A->click();
  EXPECT_TRUE(p.isHidden());
  // Clears the flag that "Ok" set just before.
  EXPECT_EQ(RetouchValidatedBack, 0);
  EXPECT_EQ(TraceRetouched, 1) << "Annuler leaves it";
  EXPECT_EQ(restores, 1);
  EXPECT_TRUE(enabled.at("sSpeedButton88_affiche_profille"));
  EXPECT_TRUE(enabled.at("sSpeedButton93_retour_tracer"));
  EXPECT_EQ(enabled.count("sSpeedButton93"), 0u);
}

TEST_F(RetouchPanelTest, HoverHintsFollowTheLanguage) {
  RetouchPanel& p = *panel;
  struct Case {
    int language;
    const char* label208;
  };
  // English comes first, so the French text has to replace a hint already set. Language 2 gets the
  // French text.
  for (const Case& c : {Case{1, "Expanded length of selected section"},
                        Case{0, "Longueur développée de la section  sélectionnée"},
                        Case{2, "Longueur développée de la section  sélectionnée"}}) {
    LanguageIndex = c.language;
    // Sent straight to the label, so no real pointer is needed.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(p.Label208, &enter);
    EXPECT_EQ(p.Label208->toolTip(), QString::fromUtf8(c.label208)) << c.language;
  }
  LanguageIndex = 1;
  p.Label210MouseMove();
  p.Label218MouseMove();
  EXPECT_EQ(p.Label210->toolTip(), "New length to apply to the current measurement");
  EXPECT_EQ(p.Label218->toolTip(), "Length to add to the current length");
}

TEST_F(RetouchPanelTest, DraggedByItsBackground) {
  RetouchPanel& p = *panel;
  const QPoint start = p.pos();
  // Positions are relative to the panel and turned into screen positions at the time of each call,
  // so they move along with it.
  auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent e(type, QPointF(at), p.mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&p, &e);
  };
  send(QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
  // Qt gives a move no button of its own, only the held ones. From (5, 5) to (25, 15) the panel
  // must travel by (20, 10).
  send(QEvent::MouseMove, {25, 15}, Qt::NoButton, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, {25, 15}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(p.pos(), start + QPoint(20, 10));
  ToolMode = ToolMovePoint;
  // Makes sure the two tool values differ, or the check after the click would pass without any
  // change.
  EXPECT_NE(ToolMode, ToolNone);
  send(QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(ToolMode, ToolNone) << "a click without a move ends the tool";
  EXPECT_EQ(p.pos(), start + QPoint(20, 10));
}

}  // namespace
}  // namespace talven

namespace talven {
namespace {

// The check of the new length (sEdit11) by the table of the retouch tool:
// plain whole numbers, a comma or a sign pass; other texts are refused with
// the message, both entries emptied and "Modifier" disabled.
TEST_F(RetouchPanelTest, TheNewLengthEntryChecksTheWholeText) {
  RetouchPanel& p = *panel;
  LineBrowseOffset = 20.0f;
  // The texts differ from one to the next, so each setText really fires the change handler.
  for (const char* ok : {"7", "-7", "0", "7,5", "+7"}) {
    messages.clear();
    p.sEdit11->setText(QString::fromLatin1(ok));
    EXPECT_TRUE(messages.shown().empty()) << ok;
    EXPECT_TRUE(p.sSpeedButton54_modif1->isEnabled()) << ok;
  }
  EXPECT_EQ(p.sEdit13->text(), QStringLiteral("-13")) << "+7 less the current 20";
  // Refused in turn for the leading zeros, the point in place of the comma, the letters and the
  // leading space.
  for (const char* refused : {"007", "7.5", "abc", " 7"}) {
    messages.clear();
    // Fills the shift, and through it the new length with 21, so that finding both empty
    // afterwards shows the refusal cleared them. The second clear keeps only messages from the
    // refused text.
    p.sEdit13->setText(QStringLiteral("1"));
    messages.clear();
    p.sEdit11->setText(QString::fromLatin1(refused));
    ASSERT_EQ(messages.shown().size(), 1u) << refused;
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Message de Vardelis"));
    EXPECT_EQ(messages.shown()[0].text,
              QString::fromUtf8("La longeur contient un ou plusieurs caractère Alphanumérique! Veuillez saisir que des "
                                "chiffres et (, - +)."));
    EXPECT_TRUE(p.sEdit11->text().isEmpty()) << refused;
    EXPECT_TRUE(p.sEdit13->text().isEmpty()) << refused;
    EXPECT_FALSE(p.sSpeedButton54_modif1->isEnabled()) << refused;
  }
  // A sign alone waits; an empty text disables "Modifier".
  p.sEdit13->setText(QStringLiteral("2"));
  const QString shift = p.sEdit13->text();
  messages.clear();
  p.sEdit11->setText(QStringLiteral("-"));
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_EQ(p.sEdit13->text(), shift);
  p.sEdit11->clear();
  EXPECT_FALSE(p.sSpeedButton54_modif1->isEnabled());
  // A text the check lets through but that is no number: the conversion report.
  messages.clear();
  // The commas carry it past the check, so the message comes from the failed conversion; its title
  // tells the two apart.
  p.sEdit11->setText(QStringLiteral("1,2,3"));
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_NE(messages.shown()[0].title, QStringLiteral("Message de Vardelis"));
}

}  // namespace
}  // namespace talven
