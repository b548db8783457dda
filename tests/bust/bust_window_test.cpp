// The bust measures panel in the real main window: the size list, the
// measure edits with their checks, the standard table kept across a restart,
// the personal busts and the bank file written at exit.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "blocks/blocks_state.h"
#include "blocks/garment_picker_panel.h"
#include "bust/base_measures_panel.h"
#include "bust/bust_creation_panel.h"
#include "bust/bust_measures.h"
#include "bust/personal_bank.h"
#include "elements/elements_state.h"
#include "main/form1.h"
#include "platform/clock.h"
#include "platform/colors.h"
#include "platform/messages.h"
#include "platform/records.h"
#include "program/preference_records.h"
#include "program/state_reset.h"
#include "projects/projects_state.h"
#include "testsupport/testsupport.h"
#include "texts/texts_state.h"

using namespace talven;

namespace {

// Every test runs against a real TForm1 in its own temporary home folder, with scripted answers to
// message boxes. The bust values live in globals such as BustMeasures and StandardBustTable, so
// they are reset both before the window is built and after it is gone. Tests drive the panel
// through the helpers below, then compare edits, globals and files.
class BustWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState(StateReset::Start);
    // The exit names a dated copy of the bank after the current day, so the clock is pinned; 5
    // March 2027 gives "5-3-2027.bin".
    plat::setFixedNow(QDateTime(QDate(2027, 3, 5), QTime(10, 0)));
    start();
  }
  void TearDown() override {
    // The pointer is null here when a test has already closed and released the window itself.
    // Closing comes before the state reset because the exit still writes the globals to the home
    // folder.
    if (form) form->close();
    form.reset();
    plat::setFixedNow(QDateTime());
    ResetAllState(StateReset::Start);
  }
  void start() { form = std::make_unique<TForm1>(); }
  // Exit and start again on the same home folder.
  void restart() {
    // A failed ASSERT returns from this helper only, not from the calling test, which then goes on
    // with the old window.
    ASSERT_TRUE(form->close());
    form.reset();
    // With the globals wiped between the two windows, whatever the second one shows can only have
    // come from the files.
    ResetAllState(StateReset::Start);
    start();
  }

  BustCreationPanel& panel() { return form->bustMeasures(); }
  // A size chosen by the user in sComboBox12.
  void chooseSize(int index) {
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so the signal is sent
    // by hand. The sizes go up by two from 34: index 2 is 38, index 5 is 44.
    panel().sComboBox12->setCurrentIndex(index);
    emit panel().sComboBox12->activated(index);
  }
  // setText does not consult the validator, so a test can enter text that the keyboard would not
  // let through, such as "3x". It emits textChanged but not textEdited.
  void type(QLineEdit* edit, const QString& text) { edit->setText(text); }
  QString bankFile(const QString& name) const {
    return home.file(QStringLiteral("Documents/Vardelis/Buste_personnel/") + name);
  }
  QStringList personalNames() {
    QStringList names;
    for (int i = 0; i < panel().sComboBox_liste_memo->count(); ++i)
      names << panel().sComboBox_liste_memo->itemText(i);
    return names;
  }
  // Like chooseSize, this needs the activated signal sent by hand after the index is set.
  void recall(int index) {
    panel().sComboBox_liste_memo->setCurrentIndex(index);
    emit panel().sComboBox_liste_memo->activated(index);
  }

  // Members are destroyed in reverse order, so the window goes first and the home folder last; a
  // window that writes at exit still finds its folder.
  testsupport::TempHome home;
  plat::ScriptedMessageService messages;
  std::unique_ptr<TForm1> form;
};

TEST_F(BustWindow, ThePanelIsBuiltHiddenWithItsDesignControls) {
  BustCreationPanel& p = panel();
  EXPECT_EQ(p.objectName(), "sPanel39");
  EXPECT_FALSE(p.isVisible());
  EXPECT_FALSE(form->baseMeasures().isVisible());
  EXPECT_EQ(form->baseMeasures().objectName(), "sPanel41");
  ASSERT_EQ(p.sComboBox12->count(), 7);
  EXPECT_EQ(p.sComboBox12->itemText(0), "34");
  EXPECT_EQ(p.sComboBox12->itemText(6), "46");
  EXPECT_EQ(p.sComboBox1_fesse->currentText(), "3/4");
  EXPECT_TRUE(p.sCheckBox14->isChecked());
  EXPECT_TRUE(p.sCheckBox15->isChecked());
  EXPECT_FALSE(p.sSpeedButton820->isEnabled());
  EXPECT_EQ(p.ligne_emmenchure1->text(), "Auto");
  EXPECT_FALSE(p.ligne_emmenchure1->isEnabled());
  // Every measure edit is reachable by its name.
  for (int i = 0; i < BustEditCount; ++i)
    EXPECT_EQ(form->controls().get<QLineEdit>(QLatin1String(BustEditName(static_cast<BustEdit>(i)))),
              p.edit(static_cast<BustEdit>(i)));
  // The user types at most five characters; the program writes longer texts.
  QLineEdit* neck = p.tour_de_cou1;
  // validate takes the text and the cursor position by non-const reference, hence the two local
  // variables. Six characters are one more than the edit accepts.
  QString typed = QStringLiteral("123456");
  int pos = 0;
  EXPECT_EQ(neck->validator()->validate(typed, pos), QValidator::Invalid);
  // Base-block edits with their design texts.
  const BaseMeasuresPanel& b = form->baseMeasures();
  EXPECT_EQ(b.largeur_epaule11->text(), "11,24");
  EXPECT_EQ(b.hauteur_jupe11->text(), "50");
  EXPECT_EQ(b.contour_bas11->text(), "80");
  EXPECT_EQ(b.tour_bras1111->text(), "0");
  EXPECT_TRUE(b.sEdit12_hauteur_colle->isEnabled());
  EXPECT_FALSE(b.tour_hanche111->isEnabled());
}

TEST_F(BustWindow, TheProfilePanelStaysHiddenAndFollowsTheBustArm) {
  auto* profile = form->controls().get<QWidget>("sPanel44");
  ASSERT_NE(profile, nullptr);
  // isHidden tells whether the widget itself was hidden, whereas isVisible would also be false
  // merely because the main window is not shown in this test.
  EXPECT_TRUE(profile->isHidden());
  EXPECT_EQ(profile, form->baseMeasures().sPanel44);
  auto* arm = form->controls().get<QLineEdit>("tour_bras11");
  auto* armLength = form->controls().get<QLineEdit>("longueur_bras11");
  ASSERT_NE(arm, nullptr);
  ASSERT_NE(armLength, nullptr);
  EXPECT_TRUE(profile->isAncestorOf(arm));
  EXPECT_TRUE(profile->isAncestorOf(armLength));
  type(panel().tour_bras1, "31");
  type(panel().longueur_bras1, "58");
  EXPECT_EQ(arm->text(), "31");
  EXPECT_EQ(armLength->text(), "58");
  // Its buttons say what they are and do nothing.
  for (QToolButton* b : profile->findChildren<QToolButton*>()) {
    EXPECT_FALSE(b->text().isEmpty()) << b->objectName().toStdString();
    b->click();
  }
  EXPECT_TRUE(profile->isHidden());
  EXPECT_EQ(arm->text(), "31");
}

TEST_F(BustWindow, Size44LoadsItsStandardMeasures) {
  chooseSize(5);
  const char* expected[10] = {"39", "13", "18", "82", "31", "61", "43", "100", "30", "106"};
  // ColumnEdit maps a column of the standard table to its edit: column 0 is the neck, and column 7
  // holds the 100 used just below.
  for (int c = 0; c < 10; ++c) EXPECT_EQ(panel().edit(ColumnEdit[c])->text(), expected[c]) << c;
  // 100 / 7 = 14.285714.
  EXPECT_NEAR(BustMeasures.BustSeventh, 14.285714, 1e-5);
  for (int k = 0; k < 7; ++k) EXPECT_EQ(panel().edit(LegEdits[k])->text(), LegEditTexts[k]) << k;
  EXPECT_EQ(BustMeasures.NeckOffsetPx, 815.0f);
  // A standard size that was just loaded has nothing to store, so the button stays off; typing
  // into a measure turns it on.
  EXPECT_FALSE(panel().SpeedButton25_memo->isEnabled());
  // The copies into the base-block edits; the arm goes to the profile
  // panel's edits.
  EXPECT_EQ(form->baseMeasures().tour_de_cou11->text(), "39");
  EXPECT_EQ(form->controls().get<QLineEdit>("tour_bras11")->text(), "31");
  EXPECT_EQ(form->controls().get<QLineEdit>("longueur_bras11")->text(), "61");
}

// The bust's arm feeds the profile panel's arm edits; the base pattern's own
// sleeve measures, which the garment type sets, take the bust's only through
// "Initialiser".
TEST_F(BustWindow, TheBustsArmLeavesTheSleeveMeasuresOfTheGarmentType) {
  // Size 38 is kept as a personal bust now so that the last case can recall it; its arm measures
  // are 28 and 60.
  chooseSize(2);  // 38
  panel().sSpeedButton1_memo->click();
  ASSERT_EQ(personalNames(), QStringList({"Buste 38 Personnel (0)"}));
  BustFrontView = 1;
  form->garmentPicker().sComboBox13_selection_type->setCurrentIndex(gtFittedBlouse);
  form->sComboBox13_selection_typeChange();
  BaseMeasuresPanel& m = form->baseMeasures();
  ASSERT_EQ(m.longueur_bras111->text(), "40") << "the fitted blouse's sleeve";
  // The value is read after the garment type has set it, as the baseline that none of the actions
  // below may move.
  const QString sleeveRound = m.tour_bras111->text();
  auto* profileArm = form->controls().get<QLineEdit>("tour_bras11");
  auto* profileLength = form->controls().get<QLineEdit>("longueur_bras11");
  ASSERT_NE(profileArm, nullptr);
  ASSERT_NE(profileLength, nullptr);

  struct Case {
    const char* action;
    std::function<void()> run;
    const char* arm;
    const char* length;
  };
  // The cases build on each other and must stay in this order: typing the arm gives 33 but keeps
  // the 61 left by size 44, and typing the length then keeps the 33.
  const Case cases[] = {
      {"size 44 chosen", [&] { chooseSize(5); }, "31", "61"},
      {"arm typed", [&] { type(panel().tour_bras1, "33"); }, "33", "61"},
      {"arm length typed", [&] { type(panel().longueur_bras1, "64"); }, "33", "64"},
      {"personal bust recalled", [&] { recall(0); }, "28", "60"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    c.run();
    EXPECT_EQ(profileArm->text(), c.arm);
    EXPECT_EQ(profileLength->text(), c.length);
    EXPECT_EQ(m.longueur_bras111->text(), "40");
    EXPECT_EQ(m.tour_bras111->text(), sleeveRound);
  }
}

TEST_F(BustWindow, ADecimalNeckIsKeptAndItsWholePartStored) {
  chooseSize(2);
  type(panel().tour_de_cou1, QStringLiteral("36,5"));
  EXPECT_EQ(panel().tour_de_cou1->text(), "36,5");
  EXPECT_EQ(BustMeasures.NeckCircumference, 36.0f);
  // 36 / pi = 11.459156, so the derived values start from the whole part; 36.5 would have given
  // about 11.618.
  EXPECT_NEAR(BustMeasures.NeckDiameter, 11.459156, 1e-5);
  // Half the diameter, 5.729578, times 78 gives 446.9071.
  EXPECT_NEAR(BustMeasures.NeckRadiusPx, 446.9071, 1e-3);
  EXPECT_EQ(form->baseMeasures().tour_de_cou11->text(), "36,5");
  EXPECT_TRUE(panel().SpeedButton25_memo->isEnabled());

  // The answer has to be queued before the click, because the question is asked and answered while
  // the click is being handled.
  messages.queueAnswer(plat::Answer::Yes);
  panel().SpeedButton25_memo->click();
  ASSERT_FALSE(messages.shown().empty());
  EXPECT_EQ(messages.shown().back().title, "Message de Talven");
  // The first index is the size in list order and the second the measure, so [2][0] is the neck of
  // size 38. The edit shows 36,5 but the table receives 36.
  EXPECT_EQ(StandardBustTable[2][0], 36.0f);
}

TEST_F(BustWindow, ATextThatIsNotANumberStopsWithTheConversionReport) {
  chooseSize(2);
  const float neck = BustMeasures.NeckCircumference;
  // Choosing the size may have left messages; clearing them makes the count of one belong to the
  // typed text alone.
  messages.clear();
  type(panel().tour_de_cou1, QStringLiteral("3x"));
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].text, QString::fromUtf8("« 3x » n'est pas une valeur numérique correcte."));
  EXPECT_EQ(BustMeasures.NeckCircumference, neck);
  // The copy to the base block comes after the conversion, so the handler that stopped on "3x"
  // leaves the earlier 36 there.
  EXPECT_EQ(form->baseMeasures().tour_de_cou11->text(), "36");

  // "Mémo" and the table store check every edit first and change nothing.
  messages.clear();
  panel().sSpeedButton1_memo->click();
  EXPECT_EQ(panel().sComboBox_liste_memo->count(), 0);
  EXPECT_EQ(panel().sLabel80->text(), "0");
  // Even with a Yes waiting, the unreadable neck keeps the table from being changed.
  messages.queueAnswer(plat::Answer::Yes);
  panel().SpeedButton25_memo->click();
  EXPECT_EQ(StandardBustTable[2][0], 36.0f);
}

TEST_F(BustWindow, StoredMeasuresSurviveARestartAndTheExitCopiesTheTable) {
  chooseSize(3);  // 40
  type(panel().tour_de_cou1, QStringLiteral("41"));
  messages.queueAnswer(plat::Answer::Yes);
  panel().SpeedButton25_memo->click();
  EXPECT_EQ(StandardBustTable[3][0], 41.0f);
  // Size 38 still shows its own 36, so the store touched only the row of the size that was chosen.
  chooseSize(2);
  EXPECT_EQ(panel().tour_de_cou1->text(), "36");
  restart();

  const QByteArray prefs = testsupport::readAll(home.file("Documents/para_windows_1.bin"));
  ASSERT_GE(prefs.size(), 28724 + 4);
  float v = 0;
  // The table copy starts at byte 28536 with rows of 20 floats. (28724 - 28536) / 4 = 47 = 2 * 20
  // + 7, which is column 7 of size 38. memcpy is used because the bytes at an offset need not be
  // aligned for a float.
  std::memcpy(&v, prefs.constData() + 28724, 4);
  EXPECT_EQ(v, 88.0f);
  std::memcpy(&v, prefs.constData() + 28536, 4);
  EXPECT_EQ(v, 34.0f);
  // Row 3 is size 40 and column 0 the neck: 28536 + 4 * 60 = 28776, where the stored 41 must be.
  std::memcpy(&v, prefs.constData() + 28536 + 4 * (3 * 20 + 0), 4);
  EXPECT_EQ(v, 41.0f);

  chooseSize(3);
  EXPECT_EQ(panel().tour_de_cou1->text(), "41");
  EXPECT_EQ(BustMeasures.NeckCircumference, 41.0f);
}

TEST_F(BustWindow, OutOfRangeStoredCellsTakeTheirDefaults) {
  // The window has to be gone before the file is prepared, since its own exit would write the
  // preferences over it.
  form->close();
  form.reset();
  TPreferences p{};
  for (float& cell : p.BustTableCopy) cell = 0.0f;
  // NaN compares false with everything, so a check that only looks for values below the minimum or
  // above the maximum would let it pass. It must end up as the default 34 like the negative and
  // the oversized cell.
  p.BustTableCopy[0] = std::nanf("");
  p.BustTableCopy[1] = -3.0f;
  p.BustTableCopy[2] = 5000.0f;
  p.BustTableCopy[3] = 64.0f;  // waist of 34 kept
  // The preferences file is read as a plain memory image of TPreferences, so the bytes of the
  // struct are written as they are.
  testsupport::writeAll(home.file("Documents/para_windows_1.bin"),
                        QByteArray(reinterpret_cast<const char*>(&p), sizeof p));
  ResetAllState(StateReset::Start);
  start();
  EXPECT_EQ(StandardBustTable[0][0], 34.0f);
  EXPECT_EQ(StandardBustTable[0][1], 12.0f);
  EXPECT_EQ(StandardBustTable[0][2], 18.0f);
  EXPECT_EQ(StandardBustTable[0][3], 64.0f);
}

TEST_F(BustWindow, AKneeTooLargeForTheWaistIsShown) {
  chooseSize(2);
  // The two knees tried here lie on either side of half the waist: with 70, a knee of 36 is
  // reported and 35, exactly half, passes.
  type(panel().tour_taille1, QStringLiteral("70"));
  type(panel().sEdit19_contour_genous, QStringLiteral("36"));
  panel().sSpeedButton58->click();
  EXPECT_EQ(panel().Label242->text(), "Disproportion entre le tour de taille et le tour de genoux !");
  EXPECT_EQ(panel().Label242->palette().color(QPalette::WindowText), plat::toQColor(plat::clFuchsia));
  type(panel().sEdit19_contour_genous, QStringLiteral("35"));
  // The label is judged again at each click, so a corrected knee must clear both the text and the
  // warning colour.
  panel().sSpeedButton58->click();
  EXPECT_EQ(panel().Label242->text(), "...");
  EXPECT_NE(panel().Label242->palette().color(QPalette::WindowText), plat::toQColor(plat::clFuchsia));
}

TEST_F(BustWindow, ANeckThatIsNotAPlainNumberIsReplacedByItsFallback) {
  chooseSize(2);
  messages.clear();
  // "05" would convert to 5, so this is not the conversion report of "3x": the check of the text
  // itself refuses it and writes the neck of size 38 back.
  type(panel().tour_de_cou1, QStringLiteral("05"));
  ASSERT_FALSE(messages.shown().empty());
  EXPECT_EQ(messages.shown()[0].title, "Message de Talven v3");
  EXPECT_EQ(messages.shown()[0].text,
            QString::fromUtf8("La longeur contient un ou plusieurs caractère Alphanumérique! \n"
                              "Veuillez saisir que des chiffres et virgule."));
  EXPECT_EQ(panel().tour_de_cou1->text(), "36");
  EXPECT_EQ(BustMeasures.NeckCircumference, 36.0f);

  // A decimal shoulder passes and ends the check: a bad armhole after it is
  // not looked at.
  messages.clear();
  type(panel().largeur_epaule1, QStringLiteral("12,5"));
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_EQ(panel().largeur_epaule1->text(), "12,5");
}

TEST_F(BustWindow, ModifierLesMesuresOpensThePanelOnTheFrontBust) {
  // The button of the bust panel, as the user clicks it.
  auto* modifier = form->controls().get<QAbstractButton>(QStringLiteral("sSpeedButton58_mesures"));
  ASSERT_NE(modifier, nullptr);
  modifier->click();
  BustCreationPanel& p = panel();
  // The main window is never shown in this test, so isVisible would be false; isVisibleTo asks
  // whether the panel would show together with its window.
  EXPECT_TRUE(p.isVisibleTo(form.get()));
  EXPECT_EQ(p.geometry(), QRect(993, 5, 585, 897));
  EXPECT_TRUE(p.sRadioButton27->isChecked());
  // Opening the panel marks a new bust as pending. Keeping it with "Mémo", answering the question
  // at the exit of the panel, or cancelling sets this back to 0.
  EXPECT_EQ(NewBustPending, 1);
  EXPECT_EQ(form->zoom(), 1);
  EXPECT_TRUE(p.Image_face->isVisibleTo(&p));
  EXPECT_FALSE(p.Image_derriere->isVisibleTo(&p));
}

TEST_F(BustWindow, ModifierLesMesuresOpensThePanelInFrontOfTheBustPanel) {
  // The user opens the bust panel, then its "Modifier les mesures": the
  // measure panel opens where the bust panel lies, in front of it, so that
  // every measure edit takes a click where it shows; the bust panel shown
  // again comes to the front.
  form->resize(1920, 1040);
  // childAt passes over hidden widgets, so the window must really be shown and its events handled
  // before positions are tested.
  form->show();
  QCoreApplication::processEvents();
  form->controls().get<QAbstractButton>(QStringLiteral("sSpeedButtonBust"))->click();
  QWidget* bustPanel = form->controls().get<QWidget>(QStringLiteral("sPanel38"));
  ASSERT_TRUE(bustPanel->isVisible());
  form->controls().get<QAbstractButton>(QStringLiteral("sSpeedButton58_mesures"))->click();
  QCoreApplication::processEvents();
  BustCreationPanel& p = panel();
  ASSERT_TRUE(p.isVisible());
  // childAt returns the topmost child at a point, the one a click would reach; a panel lying in
  // front would be returned instead of the edit.
  auto atItsCentre = [this](QWidget* w) { return form->childAt(w->mapTo(form.get(), w->rect().center())); };
  for (QWidget* edit : std::initializer_list<QWidget*>{p.tour_poitrine1, p.tour_taille1, p.tour_hanche1, p.tour_de_cou1,
                                                       p.hauteur_dos1, p.longueur_bras1, p.largeur_epaule1}) {
    SCOPED_TRACE(edit->objectName().toStdString());
    EXPECT_EQ(atItsCentre(edit), edit);
  }
  form->controls().get<QAbstractButton>(QStringLiteral("sSpeedButtonBust"))->click();
  QWidget* visual = form->controls().get<QWidget>(QStringLiteral("sCheckBox_visuel"));
  // A child widget of the bust panel may lie at that point, so anything inside the panel counts as
  // being in front.
  EXPECT_TRUE(bustPanel->isAncestorOf(atItsCentre(visual)) || atItsCentre(visual) == visual);
}

TEST_F(BustWindow, ValiderEtSortieKeepsThePanelWhileTheSizesDiffer) {
  form->sSpeedButton58_mesuresClick();
  chooseSize(2);  // 38
  // The project says 40 while the panel is on 38, so leaving is refused with a message and the
  // panel stays open.
  ProjectSizeText = QStringLiteral("40");
  messages.clear();
  panel().sSpeedButton79->click();
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].title, "Message de TALVEN v3");
  EXPECT_TRUE(panel().isVisibleTo(form.get()));

  // Equal sizes after a validation: the keep question; No still clears the
  // pending bust and closes the panel.
  ProjectSizeText = QStringLiteral("38");
  // Validation alone does not settle the pending bust; only the answer given on leaving does.
  panel().sSpeedButton58->click();
  EXPECT_EQ(NewBustPending, 1);
  messages.clear();
  messages.queueAnswer(plat::Answer::No);
  panel().sSpeedButton79->click();
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].title, "Message de Talven");
  EXPECT_EQ(NewBustPending, 0);
  EXPECT_FALSE(panel().isVisibleTo(form.get()));
  EXPECT_EQ(panel().sComboBox_liste_memo->count(), 0);
}

TEST_F(BustWindow, ValiderEtSortieWithYesKeepsANewPersonalBust) {
  form->sSpeedButton58_mesuresClick();
  chooseSize(1);
  ProjectSizeText = QStringLiteral("36");
  panel().sSpeedButton58->click();
  messages.queueAnswer(plat::Answer::Yes);
  panel().sSpeedButton79->click();
  // The name is made of the chosen size and a number that starts at 0.
  EXPECT_EQ(personalNames(), QStringList({"Buste 36 Personnel (0)"}));
  EXPECT_FALSE(panel().isVisibleTo(form.get()));
}

TEST_F(BustWindow, AnnulerPutsTheProjectSizeBackAndClosesThePanel) {
  form->sSpeedButton58_mesuresClick();
  // Cancelling goes back to this size, not to the one selected when the panel opened, and reloads
  // its standard measures: the typed 45 gives way to 37, the neck of size 40.
  CurrentSize = 40;
  chooseSize(5);
  type(panel().tour_de_cou1, QStringLiteral("45"));
  EXPECT_EQ(NewBustPending, 1);
  panel().sSpeedButton80->click();
  EXPECT_EQ(NewBustPending, 0);
  EXPECT_EQ(panel().sComboBox12->currentText(), "40");
  EXPECT_EQ(panel().tour_de_cou1->text(), "37");
  EXPECT_EQ(BustMeasures.NeckCircumference, 37.0f);
  EXPECT_FALSE(panel().isVisibleTo(form.get()));

  // A project size the list does not have keeps the list's size.
  form->sSpeedButton58_mesuresClick();
  // 50 lies outside the list of 34 to 46, so no entry matches and the 40 selected by the first
  // cancel remains.
  CurrentSize = 50;
  panel().sSpeedButton80->click();
  EXPECT_EQ(panel().sComboBox12->currentText(), "40");
}

TEST_F(BustWindow, MemoRecallAndDeleteThroughThePanel) {
  chooseSize(2);  // 38
  panel().sSpeedButton1_memo->click();
  EXPECT_EQ(personalNames(), QStringList({"Buste 38 Personnel (0)"}));
  EXPECT_EQ(panel().sLabel80->text(), "1");
  // The new bust is added without being selected; the delete button is enabled only once a bust
  // has been recalled.
  EXPECT_EQ(panel().sComboBox_liste_memo->currentIndex(), -1);
  EXPECT_EQ(NewBustPending, 0);
  type(panel().tour_de_cou1, QStringLiteral("36,5"));
  panel().sComboBox1_fesse->setCurrentIndex(0);
  panel().sSpeedButton1_memo->click();
  EXPECT_EQ(personalNames(), QStringList({"Buste 38 Personnel (0)", "Buste 38 Personnel (1)"}));
  EXPECT_EQ(panel().sLabel80->text(), "2");
  // The first index is the measure and the second the bust. The personal bank keeps the decimal
  // 36.5, while BustMeasures holds only 36; row 13 takes the index of sComboBox1_fesse.
  EXPECT_EQ(PersonalBustValue[0][1], 36.5f);
  EXPECT_EQ(PersonalBustValue[13][1], 0.0f);

  // A recall on another size puts the stored measures back.
  chooseSize(5);
  EXPECT_EQ(panel().tour_de_cou1->text(), "39");
  recall(1);
  EXPECT_EQ(panel().sComboBox12->currentText(), "38");
  EXPECT_EQ(panel().tour_de_cou1->text(), "36,5");
  EXPECT_EQ(BustMeasures.NeckCircumference, 36.0f);
  EXPECT_EQ(panel().sComboBox1_fesse->currentIndex(), 0);
  EXPECT_TRUE(panel().sSpeedButton820->isEnabled());
  EXPECT_EQ(NewBustPending, 0);

  // Delete asks first, with the bust's name as the title.
  messages.clear();
  messages.queueAnswer(plat::Answer::Yes);
  panel().sSpeedButton820->click();
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].title, "Buste 38 Personnel (1)");
  EXPECT_EQ(personalNames(), QStringList({"Buste 38 Personnel (0)"}));
  EXPECT_EQ(panel().sLabel80->text(), "1");
  EXPECT_FALSE(panel().sSpeedButton820->isEnabled());
}

TEST_F(BustWindow, TheExitWritesTheBankAndItsCopies) {
  chooseSize(2);
  type(panel().tour_de_cou1, QStringLiteral("37"));
  panel().sSpeedButton1_memo->click();
  panel().sSpeedButton1_memo->click();
  // The bank is written while the window closes, so the files can be read only after this call.
  ASSERT_TRUE(form->close());
  form.reset();

  const QByteArray bank = testsupport::readAll(bankFile("buste_person.bin"));
  ASSERT_EQ(bank.size(), 14863696);
  std::int32_t count = 0;
  std::memcpy(&count, bank.constData() + 10080, 4);
  EXPECT_EQ(count, 2);
  // Names sit in fields of 30 bytes, 10084 + 30 = 10114, and end with a zero byte; this QByteArray
  // constructor reads up to that zero.
  EXPECT_EQ(QByteArray(bank.constData() + 10084), "Buste 38 Personnel (0)");
  EXPECT_EQ(QByteArray(bank.constData() + 10114), "Buste 38 Personnel (1)");
  float neck = 0;
  std::memcpy(&neck, bank.constData(), 4);
  EXPECT_EQ(neck, 37.0f);
  // Day and month carry no leading zeros in the file name. Both copies must match the bank byte
  // for byte.
  EXPECT_EQ(testsupport::readAll(bankFile("5-3-2027.bin")), bank);
  EXPECT_EQ(testsupport::readAll(bankFile("old_buste_person.bin")), bank);
}

TEST_F(BustWindow, ClosingTheWindowKeepsTheElementBankInTheThreeFiles) {
  ElementBank.X[0][0][0][1][0] = 1200;
  ElementBank.X[0][0][0][1][1] = 1350;
  ASSERT_TRUE(form->close());
  form.reset();
  const QByteArray bank = testsupport::readAll(bankFile("buste_person.bin"));
  ASSERT_EQ(bank.size(), 14863696);
  // Copies four bytes out instead of casting the pointer, since an offset into the byte array
  // gives no promise of alignment.
  const auto int32At = [&bank](int offset) {
    std::int32_t v = 0;
    std::memcpy(&v, bank.constData() + offset, 4);
    return v;
  };
  EXPECT_EQ(int32At(13808), 1350);
  // The marker and the slot count belong to the last 12 bytes of the file: 14863696 - 12 =
  // 14863684.
  EXPECT_EQ(int32At(14863684), 5) << "the format marker";
  EXPECT_EQ(int32At(14863688), 1) << "one slot in use";
  EXPECT_EQ(testsupport::readAll(bankFile("5-3-2027.bin")), bank);
  EXPECT_EQ(testsupport::readAll(bankFile("old_buste_person.bin")), bank);
}

TEST_F(BustWindow, ADeletedBustStaysDeletedAfterARestart) {
  chooseSize(2);
  // Three busts numbered 0 to 2, so that the one deleted is in the middle. The others keep their
  // numbers, which leaves (0) and (2) rather than a renumbered list.
  for (int i = 0; i < 3; ++i) panel().sSpeedButton1_memo->click();
  recall(1);
  messages.queueAnswer(plat::Answer::Yes);
  panel().sSpeedButton820->click();
  EXPECT_EQ(panel().sLabel80->text(), "2");
  restart();
  EXPECT_EQ(personalNames(), QStringList({"Buste 38 Personnel (0)", "Buste 38 Personnel (2)"}));
  EXPECT_EQ(panel().sLabel80->text(), "2");
}

TEST_F(BustWindow, AFailedBankWriteIsReportedOnceAtExit) {
  chooseSize(2);
  panel().sSpeedButton1_memo->click();
  ASSERT_TRUE(form->close());
  form.reset();
  // This exit succeeds and leaves a complete bank, the reference the later failed write must not
  // damage.
  const QByteArray before = testsupport::readAll(bankFile("buste_person.bin"));
  ASSERT_EQ(before.size(), 14863696);

  ResetAllState(StateReset::Start);
  start();
  panel().sSpeedButton1_memo->click();  // a second bust the failed write would have kept
  // Returning false makes a write fail. Only paths in the personal bust folder are hit, so the
  // other files written at exit go through.
  plat::setWriteFaultHook(
      [](const QString& path, std::size_t) { return !path.contains(QLatin1String("Buste_personnel")); });
  messages.clear();
  // A bank that cannot be written does not hold the window open: close still returns true.
  ASSERT_TRUE(form->close());
  form.reset();
  // The hook is not tied to the window or the fixture, so it is taken out here before anything
  // else writes.
  plat::setWriteFaultHook(nullptr);
  int reports = 0;
  // Other messages may appear at exit, so only this text is counted. The bank goes to three files,
  // yet the user is to be told once.
  for (const plat::MessageRequest& m : messages.shown())
    if (m.text == QString::fromUtf8("La banque personnelle n'a pas pu être enregistrée.")) ++reports;
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(testsupport::readAll(bankFile("buste_person.bin")), before);
}

TEST_F(BustWindow, RecallingAPersonalBustDrawsTheViewsOnceAfterItsLastMeasure) {
  chooseSize(2);  // 38
  type(panel().tour_de_cou1, QStringLiteral("36,5"));
  panel().sSpeedButton1_memo->click();
  ASSERT_EQ(personalNames(), QStringList({"Buste 38 Personnel (0)"}));
  // Moving to size 44 makes the recall change the measures again, and doing it before the counter
  // is installed keeps its drawing out of the count.
  chooseSize(5);
  // The views drawn by the recall, counted where the window draws them.
  int frontDraws = 0;
  BustCreationPanel::Frame frame = panel().frame();
  // The window's own command is kept and called from the counting wrapper, so commands are still
  // carried out and the recall behaves as it does in use.
  const std::function<void(BustCommand)> run = frame.run;
  frame.run = [&frontDraws, run](BustCommand c) {
    if (c == BustCommand::DrawFrontView) ++frontDraws;
    if (run) run(c);
  };
  panel().setFrame(frame);
  recall(0);
  EXPECT_EQ(panel().tour_de_cou1->text(), "36,5");
  EXPECT_EQ(BustMeasures.NeckCircumference, 36.0f);
  // One validation, which draws the views once: the front view, then again
  // as the checked view.
  ASSERT_TRUE(panel().sRadioButton27->isChecked());
  EXPECT_EQ(frontDraws, 2);
}

TEST_F(BustWindow, ThePersonalListIsFullAt120) {
  chooseSize(2);
  // The entries go straight into the list, without 120 clicks on "Mémo". They are numbered 0 to
  // 119, so the click below asks for a 121st.
  for (int i = 0; i < 120; ++i) panel().sComboBox_liste_memo->addItem(QStringLiteral("Buste 38 Personnel (%1)").arg(i));
  messages.clear();
  panel().sSpeedButton1_memo->click();
  EXPECT_EQ(panel().sComboBox_liste_memo->count(), 120);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].text, QString::fromUtf8("La liste des bustes personnels est pleine."));
}

}  // namespace

// A measure's handler that fails ends that handler only: the failure is
// reported, the text stays written and the caller goes on.
TEST(BustMeasuresPanel, AFailingMeasureHandlerEndsThatHandlerOnly) {
  // Stands in for the base-block edits and throws on every write; the text "no room" is what the
  // report must show at the end.
  struct Failing : BaseBlockTexts {
    void setBaseBlockText(BaseBlockEdit, const QString&) override { throw std::runtime_error("no room"); }
  } failing;
  plat::ScriptedMessageService messages;
  // The installed panel is remembered because a local one takes its place during the test. It must
  // be put back before the end, or the global would point to a destroyed object.
  BustPanel* installed = &bustPanel();
  BustCreationPanel built(failing);
  setBustPanel(&built);
  // The neck with no view chosen checks the front first (its validation
  // fails too), then copies the neck to the base blocks.
  EXPECT_NO_THROW(built.setText(BustEdit::Neck, QStringLiteral("37")));
  EXPECT_EQ(built.text(BustEdit::Neck), "37");
  EXPECT_TRUE(built.frontChecked());
  // The failed front validation may report first, so the copy's failure is looked for in the last
  // message, not in the first.
  ASSERT_FALSE(messages.shown().empty());
  EXPECT_EQ(messages.shown().back().text, "no room");
  setBustPanel(installed);
}
