// The measure edits: conversion, the plain-number check, knee against waist,
// the validations and "Valider et sortie".
#include <algorithm>

#include "bust_fixture.h"
#include "platform/numbers.h"

namespace talven {
namespace {

TEST(MeasureChecks, StrictConversion) {
  struct Case {
    const char* text;
    std::optional<double> value;
  } cases[] = {{"36", 36},          {"36,5", 36.5},     {" 36 ", 36},          {"-5", -5},
               {"1E3", 1000},       {"36.5", {}},       {"", {}},              {"abc", {}},
               {"3x", {}},          {"1,2,3", {}},      {"9E99", {}} /* beyond a float */};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(MeasureValue(QString::fromUtf8(c.text)), c.value);
  }
  EXPECT_EQ(WholePart(36.5), 36.0f);
  EXPECT_EQ(WholePart(-4.5), -5.0f);
}

TEST(MeasureChecks, ConversionReportInEachLanguage) {
  EXPECT_EQ(plat::notANumberText(QStringLiteral("3x"), 0), QStringLiteral("« 3x » n'est pas une valeur numérique correcte."));
  EXPECT_EQ(plat::notANumberText(QStringLiteral("3x"), 1), QStringLiteral("'3x' is not a valid floating point value."));
  EXPECT_EQ(plat::notANumberText(QStringLiteral("3x"), 2), QStringLiteral("'3x' is not a valid floating point value."));
}

TEST(MeasureChecks, PlainNumberText) {
  struct Case {
    const char* text;
    bool plain;
  } cases[] = {{"", true},    {"5", true},     {"36", true},   {"-5", true},  {"0", true},   {"+5", false},
               {"05", false}, {" 5", false},   {"5 ", false},  {"-0", false}, {"x", false},  {"12,5", false},
               {"5a", false}, {"99999", true}, {"--5", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(IsPlainNumberText(QString::fromLatin1(c.text)), c.plain);
  }
}

TEST(MeasureChecks, FirstRejectedStopsAtAComma) {
  struct Case {
    QStringList texts;
    int rejected;
  } cases[] = {{{"36", "12", "18", "66", "90", "42"}, -1},
               {{"05", "12", "18"}, 0},
               {{"36", "12,5", "x", "x"}, -1},  // the comma ends the check
               {{"36", "x", "12,5"}, 1},
               {{"", "", "+5"}, 2},
               {{"36", "1,5x"}, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.texts.join('|').toStdString());
    EXPECT_EQ(FirstRejectedPlainNumber(c.texts), c.rejected);
  }
}

using MeasureEdits = BustTest;

TEST_F(MeasureEdits, NeckWithADecimalCommaStoresItsWholePart) {
  chooseSize(1);
  type(BustEdit::Neck, QStringLiteral("36,5"));
  EXPECT_EQ(text(BustEdit::Neck), "36,5");
  EXPECT_EQ(BustMeasures.NeckCircumference, 36.0f);
  EXPECT_NEAR(BustMeasures.NeckDiameter, 11.459156f, 1e-5);
  EXPECT_NEAR(BustMeasures.NeckRadiusPx, 446.9071f, 1e-3);
  EXPECT_EQ(panel->baseBlockTexts[static_cast<int>(BaseBlockEdit::Neck)], "36,5");
  EXPECT_TRUE(panel->memoEnabled);
  EXPECT_EQ(NewBustPending, 1);
  EXPECT_TRUE(messages.shown().empty());
}

TEST_F(MeasureEdits, TextThatIsNotANumberStopsBeforeAnythingIsStored) {
  chooseSize(1);
  panel->front = true;
  NewBustPending = 0;
  panel->commands.clear();
  type(BustEdit::Neck, QStringLiteral("36.5"));
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].text, QStringLiteral("« 36.5 » n'est pas une valeur numérique correcte."));
  EXPECT_EQ(text(BustEdit::Neck), "36.5");  // the edit keeps its text
  EXPECT_EQ(BustMeasures.NeckCircumference, 35.0f);
  EXPECT_EQ(panel->baseBlockTexts[static_cast<int>(BaseBlockEdit::Neck)], "35");
  EXPECT_EQ(NewBustPending, 0);  // no validation
  EXPECT_TRUE(panel->commands.empty());
  EXPECT_FALSE(panel->memoEnabled);
}

TEST_F(MeasureEdits, EmptyTextStoresNothingButEnablesTheMemoButton) {
  chooseSize(1);
  NewBustPending = 0;
  type(BustEdit::Bust, QString());
  EXPECT_EQ(BustMeasures.BustCircumference, 84.0f);
  EXPECT_EQ(NewBustPending, 0);
  EXPECT_TRUE(panel->memoEnabled);
}

TEST_F(MeasureEdits, HipHandlerServesThreeEditsWithTheHipText) {
  chooseSize(1);
  panel->texts[static_cast<int>(BustEdit::Hip)] = QStringLiteral("96");
  type(BustEdit::Rise, QStringLiteral("27"));
  EXPECT_EQ(BustMeasures.HipSixth, 16.0f);
  EXPECT_EQ(NeckCircumferenceInput, 96.0f);
  EXPECT_EQ(panel->baseBlockTexts[static_cast<int>(BaseBlockEdit::Hip)], "96");
  panel->texts[static_cast<int>(BustEdit::Hip)] = QStringLiteral("102");
  type(BustEdit::WaistHip, QStringLiteral("21"));
  EXPECT_EQ(BustMeasures.HipSixth, 17.0f);
}

TEST_F(MeasureEdits, ArmAndBustDerivedValues) {
  chooseSize(1);
  type(BustEdit::Arm, QStringLiteral("31,9"));
  EXPECT_EQ(BustMeasures.ArmCircumference, 31.0f);
  EXPECT_NEAR(BustMeasures.ArmTwoSevenths, 31 / M_PI, 1e-5);
  type(BustEdit::Bust, QStringLiteral("91"));
  EXPECT_EQ(BustMeasures.BustSeventh, 13.0f);
  type(BustEdit::Waist, QStringLiteral("72"));
  EXPECT_EQ(BustMeasures.WaistSixth, 12.0f);
  EXPECT_EQ(NeckCircumferenceInput, 72.0f);
}

TEST_F(MeasureEdits, NeckChangeChecksTheFrontViewWhenNoneIs) {
  chooseSize(1);
  EXPECT_TRUE(panel->front);  // the size choice wrote the neck
  panel->front = false;
  type(BustEdit::Neck, QStringLiteral("36"));
  EXPECT_TRUE(panel->front);
  panel->front = false;
  panel->back = true;
  type(BustEdit::Neck, QStringLiteral("37"));
  EXPECT_FALSE(panel->front);
}

TEST_F(MeasureEdits, KneeAgainstWaist) {
  chooseSize(1);
  type(BustEdit::Waist, QStringLiteral("70"));
  type(BustEdit::Knee, QStringLiteral("36"));
  ValidateBustMeasures();
  EXPECT_TRUE(panel->disproportion);
  EXPECT_EQ(panel->disproportionText, "Disproportion entre le tour de taille et le tour de genoux !");
  type(BustEdit::Knee, QStringLiteral("35"));
  ValidateBustMeasures();
  EXPECT_FALSE(panel->disproportion);
  EXPECT_EQ(panel->disproportionText, "...");
  LanguageIndex = 4;  // no Spanish text: English
  type(BustEdit::Knee, QStringLiteral("35,5"));
  ValidateBustMeasures();
  EXPECT_EQ(panel->disproportionText, "Disproportion between waist circumference and knee circumference ");
}

TEST_F(MeasureEdits, KneeThatIsNotANumberStopsTheValidation) {
  chooseSize(1);
  panel->texts[static_cast<int>(BustEdit::Knee)] = QStringLiteral("x");
  panel->commands.clear();
  ValidateBustMeasures();
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].text, QStringLiteral("« x » n'est pas une valeur numérique correcte."));
  EXPECT_TRUE(panel->commands.empty());
}

TEST_F(MeasureEdits, NeckZeroFiveIsRejectedAndReset) {
  chooseSize(1);
  panel->front = true;
  panel->commands.clear();
  type(BustEdit::Neck, QStringLiteral("05"));
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].title, "Message de Talven v3");
  EXPECT_EQ(messages.shown()[0].text,
            "La longeur contient un ou plusieurs caractère Alphanumérique! \nVeuillez saisir que des chiffres et "
            "virgule.");
  EXPECT_EQ(text(BustEdit::Neck), "36");
  EXPECT_EQ(BustMeasures.NeckCircumference, 36.0f);
  EXPECT_EQ(panel->baseBlockTexts[static_cast<int>(BaseBlockEdit::Neck)], "36");
  // The validation run by the reset redrew the bust.
  EXPECT_NE(std::find(panel->commands.begin(), panel->commands.end(), BustCommand::DrawFrontView),
            panel->commands.end());
}

TEST_F(MeasureEdits, ShoulderWithACommaPassesAndEndsTheCheck) {
  chooseSize(1);
  panel->texts[static_cast<int>(BustEdit::Armhole)] = QStringLiteral("x");
  type(BustEdit::Shoulder, QStringLiteral("12,5"));
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_EQ(text(BustEdit::Armhole), "x");
}

TEST_F(MeasureEdits, RejectedEditsGetTheirFallbacks) {
  struct Case {
    BustEdit edit;
    const char* bad;
    const char* fallback;
  } cases[] = {{BustEdit::Neck, "+5", "36"},      {BustEdit::Shoulder, " 5", "12"}, {BustEdit::Armhole, "x", "18"},
               {BustEdit::Waist, "07", "66"},     {BustEdit::Hip, "9a", "90"},      {BustEdit::BackHeight, "4-2", "42"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(BustEditName(c.edit));
    chooseSize(1);
    messages.clear();
    panel->texts[static_cast<int>(c.edit)] = QString::fromLatin1(c.bad);
    ValidateBustMeasures();
    EXPECT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(text(c.edit), QLatin1String(c.fallback));
  }
  EXPECT_EQ(BustMeasures.BackHeight, 42.0f);
  chooseSize(1);
  panel->texts[static_cast<int>(BustEdit::Armhole)] = QStringLiteral("x");
  ValidateBustMeasures();
  EXPECT_EQ(BustMeasures.ArmholeLength, 18.0f);
}

TEST_F(MeasureEdits, RejectionInOtherLanguagesIsShownInEnglish) {
  chooseSize(1);
  LanguageIndex = 2;
  type(BustEdit::Neck, QStringLiteral("-0"));
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].title, "Message from Talven v3");
  EXPECT_EQ(text(BustEdit::Neck), "36");
}

TEST_F(MeasureEdits, ValidationRebuildsTheBlocksOfTheTrace) {
  chooseSize(1);
  panel->front = true;
  panel->buttons[static_cast<int>(BustButton::FrontBlock)] = true;
  BustFrontView = 1;
  panel->scroll = 40;
  panel->commands.clear();
  ValidateBustMeasures();
  const std::vector<BustCommand> expected = {
      BustCommand::BuildFrontBlock,       BustCommand::DrawFrontView,          BustCommand::DrawFrontView,
      BustCommand::ClearDrawingOverBust, BustCommand::LoadFigureFromBustBase, BustCommand::BuildFrontBlock};
  EXPECT_EQ(panel->commands, expected);
  EXPECT_EQ(panel->scroll, 40);
  EXPECT_TRUE(panel->printButtons);
  EXPECT_EQ(FrontNeckHeight, 30.0f);
  EXPECT_EQ(BackNeckHeight, 37.0f);
  EXPECT_EQ(panel->baseBlockTexts[static_cast<int>(BaseBlockEdit::NecklineHeight)], "30");

  panel->autoCorrection = false;
  panel->profile = true;
  panel->commands.clear();
  NewBustPending = 0;
  ValidateProfileBust();
  EXPECT_EQ(panel->commands, (std::vector<BustCommand>{BustCommand::DrawFrontView, BustCommand::DrawFrontView,
                                                       BustCommand::DrawProfileView}));
  EXPECT_FALSE(panel->printButtons);
  EXPECT_TRUE(panel->profileWithArms);
  EXPECT_EQ(NewBustPending, 0);
}

TEST_F(MeasureEdits, ArmsSwitchWarnsOnAStartedProjectAndRevalidates) {
  chooseSize(1);
  panel->buttons[static_cast<int>(BustButton::FrontBust)] = true;
  NewBustPending = 0;
  ArmsSwitched(6);
  EXPECT_EQ(panel->guidanceColor, plat::clMaroon);
  EXPECT_TRUE(panel->guidanceText.startsWith("Ajouter des bras"));
  EXPECT_EQ(NewBustPending, 1);
  NewBustPending = 0;
  ArmSwitchRedrawEnabled = 0;
  panel->guidanceText.clear();
  ArmsSwitched(5);
  EXPECT_TRUE(panel->guidanceText.isEmpty());
  EXPECT_EQ(NewBustPending, 0);
}

using ClosePanel = BustTest;

TEST_F(ClosePanel, BustSizeMustMatchTheProject) {
  chooseSize(2);
  ProjectSizeText = QStringLiteral("40");
  EXPECT_FALSE(CloseBustMeasuresPanel());
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].title, "Message de TALVEN v3");
  EXPECT_TRUE(panel->commands.empty() || panel->commands.back() != BustCommand::ClosePanel);
}

TEST_F(ClosePanel, ProjectSizesAboveFortySixNeverMatch) {
  for (const char* project : {"48", "50", "52"})
    for (int size = -1; size < 7; ++size) {
      ProjectSizeText = QLatin1String(project);
      panel->size = size;
      messages.clear();
      EXPECT_FALSE(CloseBustMeasuresPanel());
    }
}

TEST_F(ClosePanel, EqualSizesAskToKeepANewBust) {
  chooseSize(2);
  ProjectSizeText = QStringLiteral("38");
  ValidateBustMeasures();
  ASSERT_EQ(NewBustPending, 1);
  messages.queueAnswer(plat::Answer::No);
  panel->commands.clear();
  EXPECT_TRUE(CloseBustMeasuresPanel());
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].text, "Voulez-vous sauvegarder ce nouveau buste,\ndans la banque des bustes personnelles?");
  EXPECT_EQ(NewBustPending, 0);
  EXPECT_TRUE(panel->personal.isEmpty());
  EXPECT_EQ(panel->commands.front(), BustCommand::ClosePanel);
  EXPECT_EQ(panel->baseBustCaption, "Buste de base : Taille 38");

  ValidateBustMeasures();
  messages.queueAnswer(plat::Answer::Yes);
  EXPECT_TRUE(CloseBustMeasuresPanel());
  EXPECT_EQ(panel->personal, QStringList{"Buste 38 Personnel (0)"});
  EXPECT_EQ(NewBustPending, 0);
}

}  // namespace
}  // namespace talven
