// The measure and ease panel sPanel41 in the real main window: the opening in
// measure mode with its question, Ok folding the eases into the stored block
// measures, the armhole from the under-arm line, Apply's checks and reports,
// the zoom and the scroll given back, and the restore from the bust.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>
#include <QElapsedTimer>
#include <QCoreApplication>
#include <QKeyEvent>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "block_window_fixture.h"
#include "canvas/trace_state.h"
#include "editing/figure_snapshots_state.h"
#include "blocks/blocks_panel.h"
#include "blocks/blocks_state.h"
#include "blocks/garment_picker_panel.h"
#include "bust/base_measures_panel.h"
#include "bust/bust_creation_panel.h"
#include "bust/bust_selection_panel.h"
#include "bust/bust_state.h"
#include "bust/moulded_mode.h"
#include "elements/elements_state.h"
#include "platform/colors.h"
#include "platform/numbers.h"
#include "platform/widgets.h"
#include "projects/project_record.h"
#include "projects/projects_state.h"

namespace talven {
namespace {

// The tests drive the real window: they write texts into the measure edits, press the buttons or
// call the form's handlers, then read back the edits, the report label sLabel95, the scripted
// messages and the global state of the blocks. The panel reached by m() is judged against the bust
// panel reached by bust(), so most tests set both sides of a comparison. Apply is a click on
// sSpeedButton83_modif_face_derriere, Ok one on sSpeedButton89 and "Annuler" one on
// sSpeedButton96.
class BaseMeasuresWindowTest : public BlockWindowTest {
 protected:
  // The values form one set that Apply accepts silently: no panel measure below the bust's, an arm
  // of 60 longer than the armhole, and a neck opening of 30 well under the back height of 45. A
  // test then breaks one of these relations and can put down the report it sees to that change.
  void SetUp() override {
    BlockWindowTest::SetUp();
    // The pause during which Apply shows the back view is cut to 20 ms, so tests that run Apply
    // with the back chosen do not wait for it.
    BackPreviewPauseMs = 20;
    // The panel's measures at least the bust's, so that no report but the
    // one a test provokes is written.
    const std::pair<QLineEdit*, QLineEdit*> same[] = {
        {m().tour_de_cou11, bust().tour_de_cou1},       {m().largeur_epaule11, bust().largeur_epaule1},
        {m().longueur_emmenchure11, bust().longueur_emmenchure1}, {m().hauteur_dos11, bust().hauteur_dos1},
        {m().tour_hanche11, bust().tour_hanche1},       {m().tour_bras111, bust().tour_bras1},
        {m().tour_taille_pantalon, bust().tour_taille1}};
    for (const auto& [panel, source] : same) panel->setText(source->text());
    m().longueur_bras111->setText(QStringLiteral("60"));
    m().hauteur_sous_bras11->setText(QStringLiteral("99"));
    // This replaces the back height just copied from the bust, to leave room above the neck
    // opening of 30.
    m().hauteur_dos11->setText(QStringLiteral("45"));
    m().sEdit12_hauteur_colle->setText(QStringLiteral("30"));
    // Set after the neckline edit on purpose: that edit writes its value into the neck height of
    // the chosen view, so the other order could leave 30 here instead of 37.
    BackNeckHeight = 37.0f;
  }
  BaseMeasuresPanel& m() { return form->baseMeasures(); }
  BustCreationPanel& bust() { return form->bustMeasures(); }
  void apply() { m().sSpeedButton83_modif_face_derriere->click(); }
  // The reports are told apart by colour as well as by text, and the colour is read from the
  // WindowText role of the label's own palette.
  static QColor fontColour(const QWidget* w) { return w->palette().color(QPalette::WindowText); }
  // sPanel40 shown, with the window.
  void showBasePage() {
    form->show();
    QWidget* page = &form->basePatterns();
    // A widget is visible only when its ancestors are, so the walk shows the page and each parent
    // up to the form, which is already shown. A failed assertion below leaves this helper only;
    // the calling test goes on.
    for (QWidget* w = page; w && w != form.get(); w = w->parentWidget()) w->show();
    ASSERT_TRUE(page->isVisible());
  }
};

// The same click is made twice, first answered No and then Yes. The No must leave the panel closed
// and the trace not validated; the Yes opens the panel, validates the trace and locks the type
// list.
TEST_F(BaseMeasuresWindowTest, MeasureModeAsksOnFirstUseAndOpensThePanelOnYes) {
  showBasePage();
  // The enabled type list is what makes the opening ask: the choice of a type is still free. Tests
  // that want no question disable the list first.
  form->garmentPicker().sComboBox13_selection_type->setEnabled(true);
  form->basePatterns().Label310->setText(QString::fromUtf8("Chemisier cintré"));
  // A value other than 100, so that the 100 expected after the opening can only have been written
  // by the opening itself.
  m().largeur_epaule_epaule11->setText(QStringLiteral("25"));
  // The answer is queued before the click because the handler asks its question and reads the
  // answer within the same call.
  messages.queueAnswer(plat::Answer::No);
  form->sSpeedButton91Click();
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].title, QString::fromUtf8("Chemisier cintré"));
  EXPECT_EQ(messages.shown()[0].text,
            QString::fromUtf8("Si vous modifiez les mesures de bases, \nvous validez la sélection de ce tracé! \nPour "
                              "sélectionner un autre tracé,\n  créer un nouveau projet."));
  EXPECT_EQ(messages.shown()[0].buttons, plat::Buttons::YesNo);
  EXPECT_FALSE(m().isVisible());
  EXPECT_EQ(NeckAdjustEnabled, 1);  // only step 1 ran
  EXPECT_EQ(BaseTraceValidated, 0);

  messages.clear();
  messages.queueAnswer(plat::Answer::Yes);
  form->sSpeedButton91Click();
  EXPECT_TRUE(m().isVisible());
  EXPECT_EQ(m().geometry(), QRect(1016, 10, 457, 945));
  EXPECT_EQ(m().largeur_epaule_epaule11->text(), QStringLiteral("100"));
  // The recorded edits hold 100 and not the 25 typed before, so the record is taken after the
  // opening has written its own values.
  EXPECT_EQ(SavedBaseMeasureEdits[0], 100.0f);
  EXPECT_EQ(BaseTraceValidated, 1);
  EXPECT_FALSE(form->garmentPicker().sComboBox13_selection_type->isEnabled());
  // "Annuler" is closed at the opening and becomes usable once Apply has run.
  EXPECT_FALSE(m().sSpeedButton96->isEnabled());
  EXPECT_EQ(m().sLabel84->text(), QStringLiteral("Longueur et aisance sur les mesures"));
}

// Each case names one edit that must be open, one that must be closed and the single marker label
// of its group, for a garment type seen from the front or the back. Pointers to members let the
// table be written without a panel at hand; they are resolved on m() in the loop.
TEST_F(BaseMeasuresWindowTest, MeasureModeOpensTheRowsOfTheTypeAndView) {
  struct Case {
    int type;
    bool front;
    QLineEdit* BaseMeasuresPanel::*open;
    QLineEdit* BaseMeasuresPanel::*closed;
    QLabel* BaseMeasuresPanel::*marker;
  };
  using P = BaseMeasuresPanel;
  const Case cases[] = {
      {gtFittedBlouse, true, &P::contour_sous_bas11, &P::hauteur_jupe11, &P::Label307},
      {gtFittedDress, true, &P::hauteur_jupe11, &P::tour_bras11111, &P::Label307},
      {gtShortSkirt, true, &P::contour_bas11, &P::tour_de_cou11, &P::Label312},
      {gtFittedBlouse, false, &P::longueur_bras111, &P::tour_de_cou11, &P::Label313},
      {gtLongPants, true, &P::sEdit14_montant_pantalon, &P::tour_de_cou11, &P::Label314},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    form->garmentPicker().sComboBox13_selection_type->setCurrentIndex(c.type);
    // The two view flags are set as opposites, so exactly one view is active when the opening
    // decides which rows to enable.
    BustFrontView = c.front ? 1 : 0;
    BustBackView = c.front ? 0 : 1;
    form->sSpeedButton91Click();
    EXPECT_TRUE((m().*c.open)->isEnabled());
    EXPECT_FALSE((m().*c.closed)->isEnabled());
    // These two hold in all the cases: the under-arm height is closed, while the under-arm line,
    // from which the armhole is worked out, is open.
    EXPECT_FALSE(m().hauteur_sous_bras11->isEnabled());
    EXPECT_TRUE(m().ligne_emmenchure1111->isEnabled());
    // Exactly one of the four markers may be shown. isHidden reads the label's own state, so the
    // check does not depend on its parents being visible.
    for (QLabel* l : {m().Label307, m().Label312, m().Label313, m().Label314})
      EXPECT_EQ(!l->isHidden(), l == m().*c.marker);
    EXPECT_EQ((m().*c.marker)->text(), QStringLiteral(", Mesures modifiables"));
    EXPECT_EQ(fontColour(m().*c.marker), plat::toQColor(plat::clFuchsia));
  }
}

// In the front view the opening does not open the arm rows, it only closes two of them when the
// bust has no arms. The arm length and tour_bras11111 stay as they were with or without arms.
TEST_F(BaseMeasuresWindowTest, InTheFrontTheArmMeasuresKeepTheirStateButWithoutArms) {
  form->garmentPicker().sComboBox13_selection_type->setCurrentIndex(gtFittedBlouse);
  BustFrontView = 1;
  for (bool arms : {false, true}) {
    SCOPED_TRACE(arms);
    bust().sCheckBox14->setChecked(arms);
    // All four start enabled, so a row found disabled after the opening was closed by it.
    for (QLineEdit* e : {m().tour_bras111, m().longueur_bras111, m().tour_bras11111, m().tour_bras1111})
      e->setEnabled(true);
    form->sSpeedButton91Click();
    EXPECT_EQ(m().tour_bras111->isEnabled(), arms);
    EXPECT_EQ(m().tour_bras1111->isEnabled(), arms);
    EXPECT_TRUE(m().longueur_bras111->isEnabled());
    EXPECT_TRUE(m().tour_bras11111->isEnabled());
  }
  // The short skirt closes them.
  form->garmentPicker().sComboBox13_selection_type->setCurrentIndex(gtShortSkirt);
  form->sSpeedButton91Click();
  EXPECT_FALSE(m().longueur_bras111->isEnabled());
}

// Ok adds each ease to its measure, 34 and 2 giving 36, 60 and 1,5 giving 61,5, then sets the
// eases to 0. Without that reset a second Ok would add the same ease again.
TEST_F(BaseMeasuresWindowTest, OkFoldsEachEaseIntoItsMeasureAndStoresTheBlockMeasures) {
  m().show();
  m().tour_de_cou11->setText(QStringLiteral("34"));
  m().tour_de_cou111->setText(QStringLiteral("2"));
  m().tour_bras1111->setText(QStringLiteral("1"));
  m().longueur_bras1111->setText(QStringLiteral("1,5"));
  m().tour_bras111111->setText(QStringLiteral("2"));
  // A zoom other than 1 is set so that the check after Ok can tell a restored zoom from a
  // forgotten one.
  form->sTrackBar1->setValue(4);
  m().sSpeedButton89->click();
  EXPECT_EQ(m().tour_de_cou11->text(), QStringLiteral("36"));
  EXPECT_EQ(m().longueur_bras111->text(), QStringLiteral("61,5"));
  for (QLineEdit* e : {m().tour_de_cou111, m().tour_bras1111, m().longueur_bras1111, m().tour_bras111111,
                       m().contour_sous_bas111, m().tour_hanche111})
    EXPECT_EQ(e->text(), QStringLiteral("0"));
  // The slots receive the sums, not the measures as typed: slot 0 holds the neck and slot 10 the
  // arm length, with their ease included.
  EXPECT_EQ(BaseMeasures.Slot[0], 36.0f);
  EXPECT_EQ(BaseMeasures.Slot[10], 61.5f);
  EXPECT_TRUE(m().isHidden());
  EXPECT_EQ(form->zoom(), 4);

  ProjectFileName = home.file(QStringLiteral("cou.kvr"));
  ASSERT_TRUE(WriteProject());
  const QByteArray bytes = testsupport::readAll(ProjectFileName);
  // The size is checked before the read, since the copy below takes four bytes at a fixed offset
  // of the saved record. That offset is part of the file layout: a field added before it would
  // move the neck and fail the test.
  ASSERT_GE(bytes.size(), 2698944 + 4);
  float neck = 0;
  // The bytes are copied into a float, not read through a cast pointer, because nothing guarantees
  // the alignment of that address.
  std::memcpy(&neck, bytes.constData() + 2698944, 4);
  EXPECT_EQ(neck, 36.0f);

  // A slot at 0 fills nothing.
  BaseMeasures.Slot[0] = 0.0f;
  m().tour_de_cou11->setText(QStringLiteral("40"));
  form->FillBlockMeasureEdits();
  // The edit keeps 40 although the fill ran, because an empty slot 0 must not overwrite what the
  // panel shows.
  EXPECT_EQ(m().tour_de_cou11->text(), QStringLiteral("40"));
  EXPECT_EQ(m().longueur_bras111->text(), QStringLiteral("61,5"));
}

// One unreadable ease stops the whole Ok: one message naming the text, the panel still open for
// correction, the zoom back at 3 and nothing stored.
TEST_F(BaseMeasuresWindowTest, OkStopsOnATextThatIsNoNumberWithTheZoomGivenBack) {
  m().show();
  m().hauteur_dos111->setText(QStringLiteral("x"));
  form->sTrackBar1->setValue(3);
  messages.clear();
  m().sSpeedButton89->click();
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("x")));
  EXPECT_FALSE(m().isHidden());
  EXPECT_EQ(form->zoom(), 3);
  // Slot 0 belongs to the neck, whose texts were readable. Still 0, it shows that a failed Ok does
  // not store part of the measures.
  EXPECT_EQ(BaseMeasures.Slot[0], 0.0f);
}

// The armhole is the under-arm height less the line: 37 less 22 gives 15. The difference 14, from
// 37 less 23, is the special case and is written as 19.
TEST_F(BaseMeasuresWindowTest, TheUnderArmLineSetsTheArmhole) {
  m().hauteur_sous_bras11->setText(QStringLiteral("37"));
  m().ligne_emmenchure1111->setText(QStringLiteral("23"));
  EXPECT_EQ(m().longueur_emmenchure11->text(), QStringLiteral("19"));
  m().ligne_emmenchure1111->setText(QStringLiteral("22"));
  EXPECT_EQ(m().longueur_emmenchure11->text(), QStringLiteral("15"));
  // A text being typed that is no number yet changes nothing.
  messages.clear();
  // A lone minus is what the edit holds while a negative number is being typed, so the handler
  // must pass over it without a message and leave the last armhole, 15, in place.
  m().ligne_emmenchure1111->setText(QStringLiteral("-"));
  EXPECT_EQ(m().longueur_emmenchure11->text(), QStringLiteral("15"));
  EXPECT_TRUE(messages.shown().empty());
}

// Two edits with different triggers: the neck circumference reaches the bust measures only through
// textEdited, while the neckline height is taken over on a plain setText too.
TEST_F(BaseMeasuresWindowTest, TheNeckTypedInThePanelGoesIntoTheBustMeasuresInPixels) {
  m().tour_de_cou111->setText(QStringLiteral("2"));
  BustMeasures.NeckCircumference = 1.0f;
  m().tour_de_cou11->setText(QStringLiteral("40"));  // written by code: the bust's own
  EXPECT_EQ(BustMeasures.NeckCircumference, 1.0f);
  // setText does not emit textEdited, so the signal is raised by hand to stand for the user's
  // typing.
  emit m().tour_de_cou11->textEdited(QStringLiteral("40"));
  // The ease counts: 40 and 2 make 42. The diameter is then 42 / pi, about 13.37, and the radius
  // at 78 pixels per cm about 521.4.
  EXPECT_EQ(BustMeasures.NeckCircumference, 42.0f);
  EXPECT_NEAR(BustMeasures.NeckDiameter, 42 / 3.141592653589793, 1e-4);
  EXPECT_NEAR(BustMeasures.NeckRadiusPx, 78 * 42 / 3.141592653589793 * 0.5, 1e-2);
  // The neckline height typed goes to the neck of the chosen view.
  m().sRadioButton32->setChecked(true);
  m().sEdit12_hauteur_colle->setText(QStringLiteral("33"));
  EXPECT_EQ(BackNeckHeight, 33.0f);
  // Changing the choice before the text decides the target: 33 went to the back neck height, 28
  // goes to the front one.
  m().sRadioButton30->setChecked(true);
  m().sEdit12_hauteur_colle->setText(QStringLiteral("28"));
  EXPECT_EQ(FrontNeckHeight, 28.0f);
}

// A refused neck takes two Applies to recover: the first reports the text and empties the edit,
// the second finds it empty and fills in the bust's 35. An accepted text, negative or with a
// decimal comma, is left exactly as typed.
TEST_F(BaseMeasuresWindowTest, TheNeckEditIsCheckedAndARefusedOneIsRefilledFromTheBust) {
  bust().tour_de_cou1->setText(QStringLiteral("35"));
  struct Case {
    const char* text;
    bool refused;
  };
  const Case cases[] = {{"5", false},  {"12,5", false}, {"-5", false}, {"034", true},
                        {"+5", true},  {"3.5", true},   {"a", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The messages are cleared for each case, otherwise a refusal from the previous text would be
    // counted again.
    messages.clear();
    m().tour_de_cou11->setText(QString::fromUtf8(c.text));
    apply();
    // Only messages beginning with the length refusal are counted, so another message written by
    // the same Apply does not disturb the result.
    const auto refusals = std::count_if(messages.shown().begin(), messages.shown().end(), [](const auto& r) {
      return r.text.startsWith(QStringLiteral("La longeur contient"));
    });
    EXPECT_EQ(refusals, c.refused ? 1 : 0);
    if (c.refused) {
      EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Message de Vardelis"));
      EXPECT_TRUE(m().tour_de_cou11->text().isEmpty());
      apply();
      EXPECT_EQ(m().tour_de_cou11->text(), QStringLiteral("35"));
    } else {
      EXPECT_EQ(m().tour_de_cou11->text(), QString::fromUtf8(c.text));
    }
  }
}

// An arm of 15 against an armhole of 18 is reported and raised to 18. The bust's armhole is set to
// 18 as well, so that the panel's armhole is not below it and the report for smaller measures
// stays out of the way.
TEST_F(BaseMeasuresWindowTest, AnArmShorterThanTheArmholeIsReportedAndCorrected) {
  m().longueur_bras111->setText(QStringLiteral("15"));
  m().longueur_emmenchure11->setText(QStringLiteral("18"));
  bust().longueur_emmenchure1->setText(QStringLiteral("18"));
  apply();
  EXPECT_EQ(m().sLabel95->text(),
            QString::fromUtf8("La longueur des bras ne peut pas être inférieur à la longueur \nd'emmenchure!"));
  EXPECT_EQ(fontColour(m().sLabel95), plat::toQColor(plat::clFuchsia));
  EXPECT_EQ(m().longueur_bras111->text(), QStringLiteral("18"));
}

// The limit is the bust's own value: 11,9 against 12 is reported in red, 12,4 puts the label back
// to its dots. The decimals matter, because a comparison of whole numbers would treat 12,4 as 12.
TEST_F(BaseMeasuresWindowTest, AMeasureBelowTheBustsIsReportedInRed) {
  bust().largeur_epaule1->setText(QStringLiteral("12"));
  m().largeur_epaule11->setText(QStringLiteral("11,9"));
  apply();
  EXPECT_EQ(m().sLabel95->text(), QString::fromUtf8("Une nouvelle mesure est inférieure à celle du buste!"));
  EXPECT_EQ(fontColour(m().sLabel95), plat::toQColor(plat::clRed));
  m().largeur_epaule11->setText(QStringLiteral("12,4"));
  apply();
  EXPECT_EQ(m().sLabel95->text(), QStringLiteral("..."));
  // Italian: the English report.
  LanguageIndex = 2;
  m().largeur_epaule11->setText(QStringLiteral("11"));
  apply();
  EXPECT_EQ(m().sLabel95->text(), QStringLiteral("A new measurement is less than that of the bust!"));
}

// The shift is a sixth of the difference between hem and waist, cut to a whole number: (80 - 62) /
// 6 is 3. It moves points 4 and 7 by the same amount in opposite directions, so the figure stays
// symmetrical.
TEST_F(BaseMeasuresWindowTest, TheLowerContourShiftsTheWaistPointsByWholeUnits) {
  m().contour_bas11->setText(QStringLiteral("80"));
  m().contour_bas111->setText(QStringLiteral("0"));
  bust().tour_taille1->setText(QStringLiteral("62"));
  m().tour_taille_pantalon->setText(QStringLiteral("62"));
  apply();
  EXPECT_EQ(BustOffsetX, 3);
  EXPECT_EQ(KeyPointShifts.X[4], 3.0f);
  EXPECT_EQ(KeyPointShifts.X[7], -3.0f);
  // "All" with "1,5": 3.25 and more, still 3.
  m().sComboBox13->setCurrentIndex(1);
  // The test relies on item 1 being "1,5"; a reordered list stops here instead of giving a
  // puzzling shift below.
  ASSERT_EQ(m().sComboBox13->currentText(), QStringLiteral("1,5"));
  m().sCheckBox17->setEnabled(true);
  // The box works as a one-time command: it is found unchecked again right after its handler has
  // run.
  m().sCheckBox17->setChecked(true);
  EXPECT_EQ(BustOffsetX, 3);
  EXPECT_FALSE(m().sCheckBox17->isChecked());
}

// Apply works at zoom 1 and with the front chosen. Three endings are followed: success and a
// conversion error both give back zoom 5 and the scroll position, while a refused length leaves
// the zoom at 1.
TEST_F(BaseMeasuresWindowTest, ApplyChoosesTheFrontAndGivesTheZoomAndScrollBack) {
  form->sTrackBar1->setValue(5);
  // The zoom is set first and the middle of the bar's range read afterwards, so that the position
  // asked for belongs to the range at zoom 5.
  const int scroll = form->ScrollBox5->verticalScrollBar()->maximum() / 2;
  form->ScrollBox5->verticalScrollBar()->setValue(scroll);
  m().sRadioButton32->setChecked(true);
  apply();
  EXPECT_TRUE(m().sRadioButton30->isChecked());
  EXPECT_EQ(form->zoom(), 5);
  EXPECT_EQ(form->ScrollBox5->verticalScrollBar()->value(), scroll);
  EXPECT_EQ(BackPreviewRequested, 0);
  EXPECT_TRUE(m().sSpeedButton96->isEnabled());

  // A conversion error: reported, Apply ends, the zoom, the scroll and the
  // bust's measures are back.
  bust().hauteur_dos1->setText(QStringLiteral("40"));
  BustMeasures.BackHeight = 12.0f;
  m().largeur_epaule11->setText(QStringLiteral("x"));
  m().sRadioButton32->setChecked(true);
  messages.clear();
  apply();
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].icon, plat::Icon::Error);
  EXPECT_TRUE(m().sRadioButton30->isChecked());
  EXPECT_EQ(form->zoom(), 5);
  EXPECT_EQ(form->ScrollBox5->verticalScrollBar()->value(), scroll);
  EXPECT_EQ(BustMeasures.BackHeight, 40.0f);
  // The flag tells code that runs after Apply that it ended on an unreadable number.
  EXPECT_EQ(ApplyConversionFailed, 1);

  // A refused length keeps Apply's zoom 1.
  m().largeur_epaule11->setText(QStringLiteral("12"));
  m().hauteur_dos11->setText(QStringLiteral("034"));
  apply();
  EXPECT_TRUE(m().sRadioButton30->isChecked());
  EXPECT_EQ(form->zoom(), 1);
}

// The opening has to stay clearly under the back height of 42: at 41, a gap of 1, it is lowered to
// 40, while at 40,5, a gap of 1,5, it passes. The corrected text and the front neck height must
// agree, as the second run builds from them.
TEST_F(BaseMeasuresWindowTest, ANeckOpeningNotBelowTheBackHeightIsCorrectedAndAppliedAgain) {
  m().hauteur_dos11->setText(QStringLiteral("42"));
  m().sEdit12_hauteur_colle->setText(QStringLiteral("41"));
  apply();
  EXPECT_EQ(m().sEdit12_hauteur_colle->text(), QStringLiteral("40"));
  EXPECT_EQ(FrontNeckHeight, 40.0f);
  // The report stays once the run again is over.
  EXPECT_EQ(m().sLabel95->text(),
            QString::fromUtf8("La hauteur du col de devant ne peut pas excéder la hauteur (Taille Dos)."));
  EXPECT_EQ(fontColour(m().sLabel95), plat::toQColor(plat::clRed));
  m().sEdit12_hauteur_colle->setText(QStringLiteral("40,5"));
  // The label is reset by hand, so the dots found below mean that this Apply reported nothing.
  m().sLabel95->setText(QStringLiteral("..."));
  apply();
  EXPECT_EQ(m().sEdit12_hauteur_colle->text(), QStringLiteral("40,5"));
  EXPECT_EQ(m().sLabel95->text(), QStringLiteral("..."));
}

// The ease list is emptied of its choice with -1. Apply must select item 5 itself for trousers in
// the front view, since it needs an ease to place the legs.
TEST_F(BaseMeasuresWindowTest, WithoutAChosenTrousersEaseApplyChoosesFive) {
  form->garmentPicker().sComboBox13_selection_type->setCurrentIndex(gtLongPants);
  BustFrontView = 1;
  m().sComboBox17->setCurrentIndex(-1);
  apply();
  EXPECT_EQ(m().sComboBox17->currentIndex(), 5);
}

// The restore overwrites both kinds of rows: the measures take the bust's values or the panel's
// starting ones (100, 0 and 40), and the eases go to 0. An ease left in place would be added to a
// freshly restored measure by the next Ok.
TEST_F(BaseMeasuresWindowTest, TheRestoreGivesThePanelTheBustsMeasures) {
  bust().tour_taille1->setText(QStringLiteral("70"));
  bust().tour_hanche1->setText(QStringLiteral("94"));
  m().tour_de_cou111->setText(QStringLiteral("3"));
  m().tour_bras111111->setText(QStringLiteral("1"));
  m().sLabel95->setText(QStringLiteral("avant"));
  m().SpeedButton27_initialise->click();
  EXPECT_EQ(m().largeur_epaule_epaule11->text(), QStringLiteral("100"));
  EXPECT_EQ(m().contour_sous_bas11->text(), QStringLiteral("0"));
  // The setup wrote 99 here, so 40 comes from the restore.
  EXPECT_EQ(m().hauteur_sous_bras11->text(), QStringLiteral("40"));
  EXPECT_EQ(m().tour_taille_pantalon->text(), QStringLiteral("70"));
  EXPECT_EQ(m().tour_hanche_pantalon->text(), QStringLiteral("94"));
  EXPECT_EQ(m().tour_de_cou11->text(), bust().tour_de_cou1->text());
  EXPECT_EQ(m().sEdit14_montant_pantalon->text(), bust().sEdit14_montant->text());
  // The twin edit in the trousers window has to follow the panel's, or the two windows would show
  // different rises.
  EXPECT_EQ(form->controls().get<QLineEdit>("sEdit14_montant_pantalon_1")->text(), bust().sEdit14_montant->text());
  for (QLineEdit* e : {m().tour_de_cou111, m().largeur_epaule111, m().longueur_emmenchure111, m().contour_sous_bas111,
                       m().tour_hanche111, m().hauteur_dos111, m().tour_taille111, m().tour_taille11111,
                       m().hauteur_jupe111, m().contour_bas111, m().tour_bras1111, m().longueur_bras1111,
                       m().tour_bras111111})
    EXPECT_EQ(e->text(), QStringLiteral("0")) << e->objectName().toStdString();
  EXPECT_EQ(m().sLabel95->text(),
            QString::fromUtf8("Les mesures du tracé de base et du buste sont restaurées à l'identique."));
  EXPECT_EQ(fontColour(m().sLabel95), plat::toQColor(plat::clHighlight));
}

// The opening records 36. The 44 typed later is applied, and "Annuler" goes back past that Apply
// to the recorded value without closing the panel.
TEST_F(BaseMeasuresWindowTest, AnnulerGoesBackToTheMeasuresRecordedAtTheOpening) {
  showBasePage();
  // With the type list disabled the choice counts as settled and the opening asks no question, so
  // no answer is queued.
  form->garmentPicker().sComboBox13_selection_type->setEnabled(false);
  m().tour_de_cou11->setText(QStringLiteral("36"));
  form->sSpeedButton91Click();
  ASSERT_TRUE(m().isVisible());
  m().tour_de_cou11->setText(QStringLiteral("44"));
  m().sSpeedButton83_modif_face_derriere->click();
  EXPECT_TRUE(m().sSpeedButton96->isEnabled());
  m().sSpeedButton96->click();
  EXPECT_EQ(m().tour_de_cou11->text(), QStringLiteral("36"));
  EXPECT_TRUE(m().isVisible());
}

// Typed as the user types: the edit's text, then its typing handler.
void typeInto(QLineEdit* edit, const char* text) {
  edit->setText(QString::fromLatin1(text));
  // setText alone would not reach handlers connected to textEdited, such as the one that carries
  // the neck into the bust measures.
  emit edit->textEdited(edit->text());
}

// A blouse built in the front view on the bust as the bust panel's measures
// draw it, the measure panel open.
class BaseMeasuresOnTheBustTest : public ZoomOneWindowTest {
 protected:
  // The order follows the dependencies: the page is made visible, the front of the bust drawn, the
  // garment type chosen on it, and only then the measure panel opened, so that it records a
  // finished figure. Yes is the default answer, so the questions on the way do not stop the setup.
  void SetUp() override {
    ZoomOneWindowTest::SetUp();
    BackPreviewPauseMs = 0;
    messages.setDefaultAnswer(plat::Answer::Yes);
    form->show();
    QWidget* page = &form->basePatterns();
    for (QWidget* w = page; w && w != form.get(); w = w->parentWidget()) w->show();
    BustFrontView = 1;
    form->DrawBustFrontView();
    form->garmentPicker().sComboBox13_selection_type->setCurrentIndex(gtFittedBlouse);
    form->sComboBox13_selection_typeChange();
    form->sSpeedButton91Click();
  }
  BaseMeasuresPanel& m() { return form->baseMeasures(); }
  void apply() { m().sSpeedButton83_modif_face_derriere->click(); }
};

// The figure, both neck heights and the neckline text must come back exactly. In the second case
// the neck opening is not typed at all: Apply lowers it because of the back height of 31, and
// "Annuler" has to undo that correction too.
TEST_F(BaseMeasuresOnTheBustTest, AnnulerAfterAChangedApplyGivesBackTheFigureOfTheOpening) {
  struct Case {
    const char* neckOpening;  // typed, or left as it is
    const char* backHeight;
  };
  // A neck opening the back height allows, and a back height that makes
  // Apply lower the neck opening itself.
  const Case cases[] = {{"39", "45"}, {nullptr, "31"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.backHeight);
    ASSERT_TRUE(m().isVisible());
    apply();
    apply();
    // Opening again after the two Applies records the figure they produced. The copies below are
    // taken straight afterwards, so they match what "Annuler" will give back.
    form->sSpeedButton91Click();
    const int top = FigureTop;
    ASSERT_GE(top, 28);
    const std::vector<float> openingX(FigureX, FigureX + top), openingY(FigureY, FigureY + top);
    const float front = FrontNeckHeight, back = BackNeckHeight;
    const QString neckText = m().sEdit12_hauteur_colle->text();

    // A null neck opening means the edit is left alone; the back height is typed in both cases.
    if (c.neckOpening) typeInto(m().sEdit12_hauteur_colle, c.neckOpening);
    typeInto(m().hauteur_dos11, c.backHeight);
    apply();
    // Without this check the test would pass on an Apply that did nothing, since there would be
    // nothing to give back.
    ASSERT_NE(std::vector<float>(FigureY, FigureY + top), openingY) << "the changed Apply moves the figure";
    m().sSpeedButton96->click();

    EXPECT_EQ(FrontNeckHeight, front);
    EXPECT_EQ(BackNeckHeight, back);
    EXPECT_EQ(m().sEdit12_hauteur_colle->text(), neckText);
    // The count is asserted before the loop, because entries are compared one by one up to the
    // opening's count.
    ASSERT_EQ(FigureTop, top);
    for (int e = 0; e < top; ++e) {
      SCOPED_TRACE(e);
      EXPECT_EQ(FigureX[e], openingX[e]);
      EXPECT_EQ(FigureY[e], openingY[e]);
    }
  }
}

// What the next Apply or block builder starts from: the figure with its
// stored views, the bust's key points with their shifts and the difference
// the block adds to them, the bust measures, the waist, skirt and neck values
// Apply keeps, and the panel's texts.
struct BuildState {
  int top = 0;
  std::vector<float> figure;
  std::vector<float> views;
  TKeyPoints points{}, shifts{}, delta{};
  TBustMeasures measures{};
  float guides[4] = {};
  int skirtHeight = 0, waistShift = 0, neckAdjust = 0, frontBuilt = 0, frontValidated = 0;
  float frontNeck = 0, backNeck = 0;
  std::vector<QString> texts;

  // Copies the global state at the moment of the call; taking it changes nothing, so it can be
  // called between any two steps of a test.
  static BuildState take(BaseMeasuresPanel& panel) {
    BuildState s;
    s.top = FigureTop;
    // The ten arrays are joined in a fixed order and only up to FigureTop, as entries past the
    // count are not part of the figure.
    for (const float* a : {FigureX, FigureY, FigureLineFlag, FigureCurveFlag, FigureCurveStartX, FigureCurveStartY,
                           FigureCurveControlX, FigureCurveControlY, FigureCurveEndX, FigureCurveEndY})
      s.figure.insert(s.figure.end(), a, a + FigureTop);
    for (const TViewFigureSlot& v : ViewFigures) {
      // The count of each view is stored as a float in front of its points, so that one vector
      // comparison covers both. The points are taken to full capacity, which also reveals changes
      // past the count.
      s.views.push_back(static_cast<float>(v.Current.Count));
      s.views.insert(s.views.end(), v.Current.X, v.Current.X + FigureCapacity);
      s.views.insert(s.views.end(), v.Current.Y, v.Current.Y + FigureCapacity);
    }
    s.points = BustKeyPoints;
    s.shifts = KeyPointShifts;
    s.delta = KeyPointDelta;
    s.measures = BustMeasures;
    std::memcpy(s.guides, BustGuidePoints, sizeof s.guides);
    s.skirtHeight = SkirtHeight;
    s.waistShift = BustOffsetX;
    s.neckAdjust = NeckAdjustEnabled;
    s.frontBuilt = FrontBustBuilt;
    s.frontValidated = FrontValidatedOnce;
    s.frontNeck = FrontNeckHeight;
    s.backNeck = BackNeckHeight;
    // Each text is kept as name=text, so a difference can be reported with the edit it belongs to.
    // The same panel lists its edits in the same order each time, which lets two states be
    // compared by index.
    for (const QLineEdit* e : panel.findChildren<QLineEdit*>()) s.texts.push_back(e->objectName() + '=' + e->text());
    return s;
  }
  // The names of what differs from `o`.
  std::vector<std::string> differences(const BuildState& o) const {
    std::vector<std::string> d;
    // The comparison is bitwise, with no tolerance: a value that came back rounded in its last bit
    // counts as different.
    const auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    if (top != o.top || figure != o.figure) d.push_back("figure");
    if (views != o.views) d.push_back("views");
    if (!same(points, o.points)) d.push_back("key points");
    if (!same(shifts, o.shifts)) d.push_back("shifts");
    if (!same(delta, o.delta)) d.push_back("key point difference");
    if (!same(measures, o.measures)) d.push_back("bust measures");
    if (!same(guides, o.guides)) d.push_back("waist points");
    if (skirtHeight != o.skirtHeight) d.push_back("skirt height");
    if (waistShift != o.waistShift) d.push_back("waist shift");
    if (neckAdjust != o.neckAdjust || frontBuilt != o.frontBuilt) d.push_back("neck flags");
    if (frontValidated != o.frontValidated) d.push_back("front validated once");
    if (frontNeck != o.frontNeck || backNeck != o.backNeck) d.push_back("neck heights");
    // A measure comes back from the save as the number it was kept as.
    const auto sameNumber = [](const QString& a, const QString& b) {
      // Everything after the first equals sign is read as a number. If either text is not a number
      // the lambda answers false, and the pair stays a difference unless the texts are identical.
      const auto x = plat::strToFloat(a.section('=', 1)), y = plat::strToFloat(b.section('=', 1));
      // The names must match and the values agree as floats. So "20,3" and "20,2999992" count as
      // the same measure, since both become the same float, while "20,29" does not.
      return x && y && a.section('=', 0, 0) == b.section('=', 0, 0) &&
             static_cast<float>(*x) == static_cast<float>(*y);
    };
    for (std::size_t i = 0; i < texts.size() && i < o.texts.size(); ++i)
      if (texts[i] != o.texts[i] && !sameNumber(texts[i], o.texts[i]))
        d.push_back(texts[i].toStdString() + " for " + o.texts[i].toStdString());
    return d;
  }
};

// One string holds all the names, so a test compares it with "" and a failure prints what differs
// instead of a bare false.
std::string Joined(const std::vector<std::string>& names) {
  std::string s;
  for (const std::string& n : names) s += n + "; ";
  return s;
}

// A new project with bust and base trace, the way the user starts it: the
// front side of the dressing bust recalled, the base-pattern page shown, the
// front built, a garment type chosen, the view chosen, the measure panel
// open and Apply twice (or not at all).
class BaseMeasuresAnnulerTest : public ZoomOneWindowTest {
 protected:
  enum class View { Front, Sleeve, Back };
  // Brings the window to the point where the measure panel is open. The front is built first even
  // for the sleeve and back views, which are chosen afterwards. With applyTwice false the project
  // is left without any Apply, for the cases where the first one comes after the opening.
  void start(int type, View view, bool synchronised, bool applyTwice = true) {
    BackPreviewPauseMs = 0;
    messages.setDefaultAnswer(plat::Answer::Yes);
    form->show();
    form->sRadioButton30_avec_tracer_base->setChecked(true);
    form->sSpeedButtonBustClick();
    form->bustSelection().sRadioButton19->setChecked(true);
    form->sSpeedButton_rappelClick();
    QWidget* page = &form->basePatterns();
    for (QWidget* w = page; w && w != form.get(); w = w->parentWidget()) w->show();
    form->sSpeedButton84_cre_bust_faceClick();
    form->garmentPicker().sComboBox13_selection_type->setCurrentIndex(type);
    form->sComboBox13_selection_typeChange();
    if (view == View::Sleeve) form->sSpeedButton85_cre_bras_profilClick();
    if (view == View::Back) form->sSpeedButton85_cre_vur_derriereClick();
    form->sSpeedButton91Click();
    // A failure here leaves start only, and the test that called it continues, so the tests check
    // the panel's visibility again where they depend on it.
    ASSERT_TRUE(m().isVisible());
    // This is the "Synchroniser" box; it is set after the opening and before the first Apply, so
    // both Applies already run with the wanted setting.
    m().sCheckBox16->setChecked(synchronised);
    if (!applyTwice) return;
    // The first Apply may fill the panel from the project's block measures. The second runs on the
    // filled panel, so the state left behind is a settled one.
    apply();
    apply();
  }
  BaseMeasuresPanel& m() { return form->baseMeasures(); }
  void apply() { m().sSpeedButton83_modif_face_derriere->click(); }
  void annuler() { m().sSpeedButton96->click(); }
  BuildState state() { return BuildState::take(m()); }
};

// The user's path: Apply twice, the measure mode opened, the neck
// circumference and the back height changed, Apply, "Annuler": the figure
// is the opening's, on a fitted T-shirt whose views are kept together.
TEST_F(BaseMeasuresAnnulerTest, AChangedNeckAndBackHeightThenAnnulerGiveBackTheOpeningsFigure) {
  // The opening after start is a second one: it records the state left by the two Applies, and
  // that is what "Annuler" must return to.
  start(gtFittedTShirts, View::Front, true);
  form->sSpeedButton91Click();
  const BuildState opening = state();
  typeInto(m().tour_de_cou11, "39");
  typeInto(m().hauteur_dos11, "45");
  apply();
  annuler();
  const BuildState after = state();
  // The figure vector is as long as the count, so a changed count is reported by itself before the
  // values are compared.
  ASSERT_EQ(after.top, opening.top);
  EXPECT_EQ(after.figure, opening.figure);
}

// Each measure of the panel changed alone (and the neck circumference with
// the back height together), applied, then "Annuler": everything the blocks
// are built from is as the opening left it, so that the next Apply builds
// what an Apply straight after the opening builds. In the back view, without
// "Synchroniser", and on a project whose first Apply comes after the opening
// (that Apply fills the panel from the project's block measures once) too.
// The trousers ease chosen in sComboBox17 is no measure of the save: it stays
// chosen, and the next Apply builds with it what the changed Apply built.
TEST_F(BaseMeasuresAnnulerTest, AnnulerGivesBackEverythingTheOpeningLeft) {
  // The text of a line edit is typed; for sComboBox17 the text holds an item index and is
  // converted with atoi.
  struct Edit {
    const char* edit;  // a line edit, or sComboBox17 with the item's index
    const char* text;
  };
  struct Case {
    int type;
    View view;
    std::vector<Edit> edits;
    bool synchronised = true;
    bool appliedBeforeOpening = true;
  };
  const int dress = gtFittedDress;
  // Cases with the same type, view and synchronisation stand next to each other because they share
  // one started window. Moving a case elsewhere is allowed but costs another start.
  const Case cases[] = {
      {dress, View::Front, {{"tour_de_cou11", "39"}, {"hauteur_dos11", "45"}}},
      {dress, View::Front, {{"tour_de_cou11", "30"}}},
      {dress, View::Front, {{"largeur_epaule11", "14"}}},
      {dress, View::Front, {{"largeur_epaule_epaule11", "110"}}},
      {dress, View::Front, {{"longueur_emmenchure11", "22"}}},
      {dress, View::Front, {{"contour_sous_bas11", "95"}}},
      {dress, View::Front, {{"ligne_emmenchure1111", "20"}}},
      {dress, View::Front, {{"sEdit12_hauteur_colle", "35"}}},
      {dress, View::Front, {{"hauteur_dos11", "45"}}},
      // Apply lowers the neck opening below this back height itself.
      {dress, View::Front, {{"hauteur_dos11", "31"}}},
      {dress, View::Front, {{"tour_taille11", "75"}}},
      {dress, View::Front, {{"tour_taille1111", "75"}}},
      {dress, View::Front, {{"hauteur_jupe11", "60"}}},
      {dress, View::Front, {{"contour_bas11", "100"}}},
      {gtFittedBlouse, View::Sleeve, {{"tour_bras111", "31"}}},
      {gtFittedBlouse, View::Sleeve, {{"longueur_bras111", "66"}}},
      {gtFittedBlouse, View::Sleeve, {{"tour_bras11111", "21"}}},
      // (The fitted dress opens and closes the panel itself at its first Apply.)
      {gtFittedBlouse, View::Front, {{"tour_de_cou11", "39"}, {"hauteur_dos11", "45"}}, true, false},
      {gtFittedBlouse, View::Front, {{"sEdit12_hauteur_colle", "35"}}, true, false},
      {dress, View::Front, {{"tour_de_cou11", "39"}, {"hauteur_dos11", "45"}}, false},
      {dress, View::Front, {{"contour_bas11", "100"}}, false},
      {dress, View::Back, {{"tour_bras111", "31"}}},
      {dress, View::Back, {{"sEdit12_hauteur_colle", "35"}}},
      {gtFittedBlouse, View::Sleeve, {{"longueur_bras111", "66"}}, false},
      {gtLongPants, View::Front, {{"tour_hanche_pantalon", "110"}}},
      {gtLongPants, View::Front, {{"sEdit14_contour_cuisse_pantalon", "62"}}},
      {gtLongPants, View::Front, {{"sEdit19_contour_genous_pantalon", "44"}}},
      {gtLongPants, View::Front, {{"sEdit22_contour_cheville_pantalon", "30"}}},
      {gtLongPants, View::Front, {{"sEdit16_taille_hanche_pantalon", "24"}}},
      {gtLongPants, View::Front, {{"sEdit14_montant_pantalon", "30"}}},
      {gtLongPants, View::Front, {{"sEdit18_hauteur_genoux_pantalon", "60"}}},
      {gtLongPants, View::Front, {{"sEdit17_taille_chevile_pantalon", "100"}}},
      {gtLongPants, View::Front, {{"tour_taille_pantalon", "80"}}},
      {gtLongPants, View::Front, {{"sComboBox17", "2"}}},
      {gtShortPants, View::Front, {{"tour_hanche_pantalon", "110"}, {"sComboBox17", "1"}}},
  };
  // Remembers how the current window was started. The type -1 matches no case, so the first one
  // always starts a window.
  struct Started {
    int type = -1;
    View view = View::Front;
    bool synchronised = true;
  } started;
  for (const Case& c : cases) {
    std::string name = std::to_string(c.type) + (c.view == View::Back ? " back " : " ");
    if (!c.synchronised) name += "alone ";
    if (!c.appliedBeforeOpening) name += "first Apply after the opening ";
    for (const Edit& e : c.edits) name += std::string(e.edit) + "=" + e.text + " ";
    SCOPED_TRACE(name);
    // A case that needs its first Apply after the opening gets a new window every time, because
    // that Apply happens once per project.
    if (c.type != started.type || c.view != started.view || c.synchronised != started.synchronised ||
        !c.appliedBeforeOpening) {
      // The fixture is taken down and set up by hand within the test. The calls must stay paired:
      // the window open at the end is the one the test framework takes down.
      TearDown();
      ZoomOneWindowTest::SetUp();
      start(c.type, c.view, c.synchronised, c.appliedBeforeOpening);
      started = {c.type, c.view, c.synchronised};
      // The next case of the same start finds the project applied.
      if (!c.appliedBeforeOpening) started.type = -1;
    }
    // Each case opens the measure mode anew, so the record used by "Annuler" is this case's own
    // and not that of the case before.
    form->sSpeedButton91Click();
    ASSERT_TRUE(m().isVisible());
    const BuildState opening = state();
    apply();
    // Kept as the reference for the end of the case: what an Apply directly after the opening
    // builds.
    const BuildState applied = state();
    annuler();
    // A first round without any edit: if Apply followed by "Annuler" already leaves a trace, the
    // fault is found here and not blamed on the edited measure.
    EXPECT_EQ(Joined(state().differences(opening)), "") << "Annuler after an unchanged Apply";

    bool easeChosen = false;
    for (const Edit& e : c.edits) {
      // Wrapped in QLatin1String to compare the characters; comparing the two char pointers would
      // compare addresses.
      if (QLatin1String(e.edit) == QLatin1String("sComboBox17")) {
        ASSERT_TRUE(m().sComboBox17->isEnabled());
        const int item = std::atoi(e.text);
        // Choosing the item already selected would change nothing, and the case would test
        // nothing.
        ASSERT_NE(m().sComboBox17->currentIndex(), item);
        m().sComboBox17->setCurrentIndex(item);
        easeChosen = true;
        continue;
      }
      auto* edit = m().findChild<QLineEdit*>(QString::fromLatin1(e.edit));
      ASSERT_NE(edit, nullptr);
      // A closed row cannot be typed into by the user, so a case on it would follow a path that
      // does not exist.
      ASSERT_TRUE(edit->isEnabled());
      typeInto(edit, e.text);
    }
    apply();
    const BuildState changed = state();
    // The edit must have an effect on the recorded state, otherwise the empty difference after
    // "Annuler" would prove nothing.
    EXPECT_NE(Joined(changed.differences(opening)), "") << "the changed Apply changes the blocks";
    annuler();
    EXPECT_EQ(Joined(state().differences(opening)), "");
    apply();
    if (easeChosen) {
      // The typed measures are the opening's again, the ease the chosen one.
      const BuildState easeOnly = state();
      // The ease survives "Annuler", so this Apply must differ from the one made before the ease
      // was chosen.
      EXPECT_NE(Joined(easeOnly.differences(applied)), "") << "Apply after Annuler, with the chosen ease";
      // Only with the ease as the sole edit does the result equal the changed Apply. For the short
      // trousers the hips were also set to 110 and have been taken back, so there the two results
      // may differ.
      if (c.edits.size() == 1) {
        EXPECT_EQ(Joined(easeOnly.differences(changed)), "") << "Apply after Annuler";
      }
    } else {
      EXPECT_EQ(Joined(state().differences(applied)), "") << "Apply after Annuler";
    }
    // Ok closes the panel, and the next case that shares this window opens it again.
    m().sSpeedButton89->click();
  }
}

// Apply enables "Annuler" although the measure mode was never opened and nothing was recorded. The
// click must then leave the figure and the texts alone and not load an empty record over them.
TEST_F(BaseMeasuresWindowTest, AnnulerWithoutTheMeasureModeSaveKeepsTheTrace) {
  FigureTop = 6;
  FigureX[5] = 1234.0f;
  m().tour_de_cou11->setText(QStringLiteral("44"));
  apply();  // enables "Annuler"
  ASSERT_TRUE(m().sSpeedButton96->isEnabled());
  m().sSpeedButton96->click();
  EXPECT_EQ(FigureTop, 6);
  EXPECT_EQ(FigureX[5], 1234.0f);
  EXPECT_EQ(m().tour_de_cou11->text(), QStringLiteral("44"));
}

// The ease mode is the reverse of the measure mode: the measures are closed and the eases open. It
// is opened here on a validated trace in the front view, and it runs Apply itself.
TEST_F(BaseMeasuresWindowTest, EaseModeOpensTheEasesOfTheFrontAndAppliesThem) {
  showBasePage();
  BaseTraceValidated = 1;
  BustFrontView = 1;
  form->garmentPicker().sComboBox13_selection_type->setCurrentIndex(gtFittedBlouse);
  form->sSpeedButton83_correction_pointClick();
  EXPECT_TRUE(m().isVisible());
  EXPECT_FALSE(m().tour_de_cou11->isEnabled());
  EXPECT_FALSE(m().hauteur_sous_bras11->isEnabled());
  EXPECT_TRUE(m().tour_de_cou111->isEnabled());
  EXPECT_TRUE(m().sComboBox13->isEnabled());
  EXPECT_FALSE(m().sEdit8->isEnabled());
  EXPECT_EQ(m().sLabel88->text(), QStringLiteral("Aisance"));
  EXPECT_FALSE(m().sLabel86->isVisible());
  EXPECT_EQ(m().Label307->text(), QStringLiteral(", Aisance modifiables"));
  // Apply ran: "Annuler" is usable again.
  EXPECT_TRUE(m().sSpeedButton96->isEnabled());
}

// The ease mode opened on a moulded trace: Yes to its question gives back
// only the trace kept before moulding, with its own count; the opening
// buttons stay disabled and the information line is not the return's. A
// bust measure that is no number stops the opening right after, so that
// what the answer did shows as it was left.
TEST_F(BaseMeasuresWindowTest, EaseModeOnAMouldedTraceTakesBackOnlyTheTraceKeptBeforeMoulding) {
  showBasePage();
  BaseTraceValidated = 1;
  BustFrontView = 1;
  if (auto* r = form->controls().get<QRadioButton>("sRadioButton30_avec_tracer_base")) r->setChecked(true);
  form->garmentPicker().sComboBox13_selection_type->setCurrentIndex(gtFittedBlouse);
  // A trace of three lines kept before moulding; the moulded figure has
  // more entries.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(AppendFigureLine(1000.0f, 1000.0f + 300 * i, 3000.0f, 1000.0f + 300 * i));
  KeepTraceBeforeMoulding(std::nullopt);
  // The moulded figure gets a count of its own, 16, so that a return which forgets to restore the
  // count is noticed.
  FigureTop = 16;
  MouldedMode = 1;
  form->message_info->setText(QStringLiteral("avant"));
  bust().longueur_emmenchure1->setText(QStringLiteral("x"));
  messages.clear();
  messages.queueAnswer(plat::Answer::Yes);
  form->sSpeedButton83_correction_pointClick();
  // The question is the first message; the error for the unreadable bust measure may follow, so
  // only the first entry is examined.
  ASSERT_FALSE(messages.shown().empty());
  EXPECT_TRUE(messages.shown()[0].text.startsWith(QString::fromUtf8("Le moulage du tracé a déjà été effectué!")));
  EXPECT_EQ(MouldedMode, 0);
  EXPECT_EQ(FigureTop, 6) << "the count kept with the trace";
  EXPECT_FALSE(form->basePatterns().sSpeedButton91->isEnabled());
  EXPECT_FALSE(form->basePatterns().sSpeedButton83_correction_point->isEnabled());
  EXPECT_EQ(form->message_info->text(), QStringLiteral("avant"));
}

// The preview is seen through time: the click must last at least the pause of 150 ms. Afterwards
// the flags are those of the front again and the panel is still open.
TEST_F(BaseMeasuresWindowTest, WithDerriereChosenApplyShowsTheBackForAMomentThenTheFront) {
  showBasePage();
  m().show();
  form->garmentPicker().sComboBox13_selection_type->setCurrentIndex(gtFittedBlouse);
  BaseTraceValidated = 1;
  BustFrontView = 1;
  BackPreviewPauseMs = 150;
  messages.setDefaultAnswer(plat::Answer::Yes);
  m().sRadioButton32->setChecked(true);
  QElapsedTimer elapsed;
  elapsed.start();
  apply();
  EXPECT_GE(elapsed.elapsed(), 150);
  EXPECT_EQ(BustFrontView, 1);
  EXPECT_EQ(BustBackView, 0);
  EXPECT_TRUE(m().isVisible());
  EXPECT_TRUE(m().sRadioButton30->isChecked());
  // "Devant" chosen: no preview.
  elapsed.restart();
  // The first Apply put the choice back to the front, so no preview is due now. The pause is
  // raised to 2000 ms so that a preview shown by mistake would certainly exceed the limit.
  BackPreviewPauseMs = 2000;
  apply();
  EXPECT_LT(elapsed.elapsed(), 2000);
}

}  // namespace
}  // namespace talven

namespace talven {
namespace {

// These tests use the window without the prepared measures, since they stop at a message before
// any measure is read.
class BaseMeasuresQuestionsTest : public BlockWindowTest {};

TEST_F(BaseMeasuresQuestionsTest, OutsideFrenchAndEnglishTheQuestionsAreAskedInEnglish) {
  form->show();
  for (QWidget* w = &form->basePatterns(); w && w != form.get(); w = w->parentWidget()) w->show();
  LanguageIndex = 2;
  form->garmentPicker().sComboBox13_selection_type->setEnabled(true);
  form->sSpeedButton91Click();
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].text, QStringLiteral("If you change the basic measures, nyou validate the selection "
                                                     "of this path! nTo select a different path, \n create a new "
                                                     "project."));
  // No answer was queued, and the panel stays closed: only an explicit Yes opens it.
  EXPECT_FALSE(form->baseMeasures().isVisible());
}

// Elements on the trace stop both openings, the measure mode and the ease mode, each with a single
// message and before the trace is validated.
TEST_F(BaseMeasuresQuestionsTest, ElementsOnTheTraceStopTheOpeningsUnlessRemoved) {
  form->show();
  LanguageIndex = 1;
  AddedElementCount = 2;
  // The disabled list keeps the question about the choice of type out, so the one message counted
  // is that about the elements.
  form->garmentPicker().sComboBox13_selection_type->setEnabled(false);
  form->sSpeedButton91Click();
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Message from Talven"));
  EXPECT_TRUE(messages.shown()[0].text.startsWith(QStringLiteral("Presence of element detected")));
  EXPECT_FALSE(form->baseMeasures().isVisible());
  EXPECT_EQ(BaseTraceValidated, 0);
  messages.clear();
  form->sSpeedButton83_correction_pointClick();
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_FALSE(form->baseMeasures().isVisible());
}

// What the type change, the fill of the measure edits and the ease mode's
// opening leave to others: the skirt types outside the front keep the waist
// shifts; the fill shows the stored front neck height without making it the
// back one; the opening keeps the hip sixth of the last full save.
TEST_F(BaseMeasuresWindowTest, TheBlockHandlersLeaveWhatIsNotTheirs) {
  enum class Kind { TypeChange, Fill, EaseOpening };
  struct Case {
    const char* what;
    Kind kind;
    int view;  // 0 front, 1 back, 2 profile
    int type;
    bool backChosen;
    float frontNeck;
    const char* neckText;  // the neckline edit after a fill
  };
  const Case cases[] = {
      {"short skirt, back view", Kind::TypeChange, 1, gtShortSkirt, false, 0, nullptr},
      {"fitted dress, back view", Kind::TypeChange, 1, gtFittedDress, false, 0, nullptr},
      {"short skirt, profile view", Kind::TypeChange, 2, gtShortSkirt, false, 0, nullptr},
      {"fitted dress, profile view", Kind::TypeChange, 2, gtFittedDress, false, 0, nullptr},
      {"fill, front neckline chosen", Kind::Fill, 0, -1, false, 20.0f, "20"},
      {"fill, back neckline chosen", Kind::Fill, 0, -1, true, 20.0f, "20"},
      {"fill, no front height stored", Kind::Fill, 0, -1, false, 0.0f, "0"},
      {"ease mode, front view", Kind::EaseOpening, 0, gtFittedBlouse, false, 0, nullptr},
  };
  showBasePage();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Exactly one of the three view flags is set, from the case's number.
    BustFrontView = c.view == 0;
    BustBackView = c.view == 1;
    BustProfileView = c.view == 2;
    switch (c.kind) {
      case Kind::TypeChange:
        // Four different values that the type change does not produce by chance; points 4 and 7
        // are those moved by the waist shift.
        KeyPointShifts.X[4] = 5.0f;
        KeyPointShifts.Y[4] = 6.0f;
        KeyPointShifts.X[7] = -5.0f;
        KeyPointShifts.Y[7] = 7.0f;
        form->garmentPicker().sComboBox13_selection_type->setCurrentIndex(c.type);
        form->sComboBox13_selection_typeChange();
        EXPECT_EQ(KeyPointShifts.X[4], 5.0f);
        EXPECT_EQ(KeyPointShifts.Y[4], 6.0f);
        EXPECT_EQ(KeyPointShifts.X[7], -5.0f);
        EXPECT_EQ(KeyPointShifts.Y[7], 7.0f);
        break;
      case Kind::Fill:
        (c.backChosen ? m().sRadioButton32 : m().sRadioButton30)->setChecked(true);
        // Writing the edit also sets the neck height of the chosen view to 0, so both heights are
        // assigned after it.
        m().sEdit12_hauteur_colle->setText(QStringLiteral("0"));
        // The fill does nothing while slot 0 is 0; any other value lets it run.
        BaseMeasures.Slot[0] = 36.0f;
        FrontNeckHeight = c.frontNeck;
        BackNeckHeight = 37.0f;
        form->FillBlockMeasureEdits();
        // The front height is shown even when the back is chosen, and the next check makes sure
        // that showing 20 did not turn the back height of 37 into 20.
        EXPECT_EQ(m().sEdit12_hauteur_colle->text(), QString::fromUtf8(c.neckText));
        EXPECT_EQ(FrontNeckHeight, c.frontNeck);
        EXPECT_EQ(BackNeckHeight, 37.0f);
        break;
      case Kind::EaseOpening:
        BaseTraceValidated = 1;
        form->garmentPicker().sComboBox13_selection_type->setCurrentIndex(c.type);
        // The saved hip sixth is 99 and the current one 5, so an opening that saved it again would
        // leave 5. The shoulder width next to it is saved, which shows that the opening did run
        // its save.
        SavedBustMeasures[7] = 99.0f;
        BustMeasures.HipSixth = 5.0f;
        BustMeasures.ShoulderWidth = 12.0f;
        form->sSpeedButton83_correction_pointClick();
        EXPECT_TRUE(m().isVisible());
        EXPECT_EQ(SavedBustMeasures[7], 99.0f);
        EXPECT_EQ(SavedBustMeasures[8], 12.0f);
        break;
    }
  }
  // Checked once at the end for all the cases: none of the handlers may have asked or reported
  // anything.
  EXPECT_TRUE(messages.shown().empty());
}

// A neck height with a decimal goes through the neckline edit, which takes
// five characters, without changing: the opening in measure mode, Apply run
// with "Derrière" chosen, the choice of "Derrière", the fill of the measure
// edits and the reopening of the project all show it and read it back.
TEST_F(BaseMeasuresWindowTest, ANeckHeightWithADecimalKeepsItsValueThroughTheNecklineEdit) {
  enum class Path { MeasureOpening, ApplyFromBack, BackChosen, Fill, Reopening };
  struct Case {
    const char* what;
    Path path;
    bool backChosen;
    const char* neckText;  // the neckline edit afterwards
  };
  const Case cases[] = {
      {"measure mode opening", Path::MeasureOpening, false, "30,3"},
      {"Apply with Derriere chosen", Path::ApplyFromBack, true, "30,3"},
      {"Derriere chosen", Path::BackChosen, false, "37,3"},
      {"fill of the measure edits", Path::Fill, false, "30,3"},
      {"project reopened", Path::Reopening, false, "30,3"},
  };
  form->garmentPicker().sComboBox13_selection_type->setEnabled(false);
  // With no view active, the handlers run without a block being built around them.
  BustFrontView = BustBackView = BustProfileView = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    (c.backChosen ? m().sRadioButton32 : m().sRadioButton30)->setChecked(true);
    // Slot 0 is emptied for each case, so only the case that sets it again goes through the fill;
    // the heights follow the choice of side, whose handler may write the edit.
    BaseMeasures.Slot[0] = 0.0f;
    FrontNeckHeight = 30.3f;
    BackNeckHeight = 37.3f;
    switch (c.path) {
      case Path::MeasureOpening: form->sSpeedButton91Click(); break;
      // The back is chosen when Apply starts, but Apply ends with the front chosen, which is why
      // the edit shows the front's 30,3.
      case Path::ApplyFromBack: apply(); break;
      case Path::BackChosen: m().sRadioButton32->setChecked(true); break;
      case Path::Fill:
        BaseMeasures.Slot[0] = 36.0f;
        form->FillBlockMeasureEdits();
        break;
      case Path::Reopening: {
        const QString path = home.file(QStringLiteral("col.kvr"));
        ASSERT_TRUE(PackProject());
        ASSERT_TRUE(SaveProjectRecord(path));
        ProjectFileName = path;
        // Both heights are wiped between saving and loading, so the values found afterwards can
        // only come from the record.
        FrontNeckHeight = BackNeckHeight = 0.0f;
        ASSERT_TRUE(UnpackProject());
        break;
      }
    }
    EXPECT_EQ(m().sEdit12_hauteur_colle->text(), QString::fromUtf8(c.neckText));
    EXPECT_EQ(FrontNeckHeight, 30.3f);
    EXPECT_EQ(BackNeckHeight, 37.3f);
  }
}

// A stored trousers height with a decimal, written into its measure edit by
// the fill or by the reopening of the project, reaches its twin of the
// trousers window whole through Apply: the twin takes five typed characters
// only, and a cut "20,29" would be given back to the measure by the trousers
// window.
TEST_F(BaseMeasuresWindowTest, AStoredHeightWithADecimalReachesItsTwinWhole) {
  enum class Path { Fill, Reopening };
  const struct {
    const char* what;
    Path path;
  } cases[] = {{"fill of the measure edits", Path::Fill}, {"project reopened", Path::Reopening}};
  form->garmentPicker().sComboBox13_selection_type->setEnabled(false);
  BustFrontView = BustBackView = BustProfileView = 0;
  auto* twin = form->controls().get<QLineEdit>("sEdit16_taille_hanche_pantalon_1");
  ASSERT_NE(twin, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts each path from a known pair, 20 in the measure and in its twin, so that 20,3 in the
    // twin is a change made by the later Apply.
    m().sEdit16_taille_hanche_pantalon->setText(QStringLiteral("20"));
    apply();
    ASSERT_EQ(twin->text(), QStringLiteral("20"));
    BaseMeasures.Slot[0] = 36.0f;
    // Stored as a float, which is slightly less than 20.3; the text made from it must not be cut
    // on its way to the twin.
    BaseMeasures.Slot[bmWaistToHip] = 20.3f;
    if (c.path == Path::Fill) {
      form->FillBlockMeasureEdits();
    } else {
      const QString path = home.file(QStringLiteral("hanche.kvr"));
      m().sEdit16_taille_hanche_pantalon->setText(QStringLiteral("20,3"));
      ASSERT_TRUE(PackProject());
      ASSERT_TRUE(SaveProjectRecord(path));
      ProjectFileName = path;
      // The edit goes back to 20 after the save, so the reopening has to write the stored height
      // itself.
      m().sEdit16_taille_hanche_pantalon->setText(QStringLiteral("20"));
      ASSERT_TRUE(UnpackProject());
    }
    apply();
    EXPECT_EQ(twin->text(), m().sEdit16_taille_hanche_pantalon->text());
    // The texts being equal is not enough, as both could have been cut alike; read as a number the
    // twin must give the stored float again.
    EXPECT_EQ(static_cast<float>(plat::strToFloat(twin->text()).value_or(0)), 20.3f);
  }
  // What is typed stops at five characters.
  twin->clear();
  for (const char* key : {"1", "2", ",", "4", "5", "6"}) {
    // The key code is 0 because the line edit inserts the text carried by the event. Of the six
    // characters sent, the last, "6", no longer fits.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(key));
    QCoreApplication::sendEvent(twin, &press);
  }
  EXPECT_EQ(twin->text(), QStringLiteral("12,45"));
}

}  // namespace
}  // namespace talven

