// Personal busts: "Mémo", recall, delete and the start-up list.
#include "bust_fixture.h"
#include <QDir>

#include "elements/elements_state.h"
#include "main/main_state.h"
#include "platform/cp1252.h"

namespace talven {
namespace {

using PersonalBusts = BustTest;

// A Memo copies the edits into the next free column of PersonalBustValue and builds the name from
// the size and the number of entries already listed. The first bust gets (0) and the second (1).
TEST_F(PersonalBusts, MemoNamesTheBustAfterTheSizeAndTheEntriesBefore) {
  chooseSize(2);
  type(BustEdit::Neck, QStringLiteral("36,5"));
  panel->hipCurve = 1;
  NewBustPending = 1;
  ASSERT_TRUE(MemoPersonalBust());
  EXPECT_EQ(panel->personal, QStringList{"Buste 38 Personnel (0)"});
  EXPECT_EQ(panel->personalCountText, "1");
  EXPECT_EQ(NewBustPending, 0);
  EXPECT_EQ(plat::getField(PersonalBustName[0]), "Buste 38 Personnel (0)");
  // The typed "36,5" is stored with its half, whereas the recall test below expects the working
  // measure to hold 36.
  EXPECT_EQ(PersonalBustValue[0][0], 36.5f);  // as typed
  EXPECT_EQ(PersonalBustValue[11][0], 88.0f);
  EXPECT_EQ(PersonalBustValue[13][0], 1.0f);
  EXPECT_EQ(PersonalBustValue[20][0], 94.0f);
  EXPECT_EQ(PersonalBustCount, 0);  // kept as read
  ASSERT_TRUE(MemoPersonalBust());
  EXPECT_EQ(panel->personal.value(1), "Buste 38 Personnel (1)");
  EXPECT_EQ(panel->personalCountText, "2");
  EXPECT_EQ(panel->personalSelected, -1);
}

// The arrays have 120 columns, so entry 121 has no place. A refusal must leave the last column and
// NewBustPending as they were, so that the unsaved bust still counts as pending.
TEST_F(PersonalBusts, MemoWithAFullListIsRefused) {
  chooseSize(2);
  for (int i = 0; i < 120; ++i) panel->personal << QStringLiteral("Buste 38 Personnel (%1)").arg(i);
  PersonalBustValue[0][119] = 7;
  NewBustPending = 1;
  EXPECT_FALSE(MemoPersonalBust());
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].text, "La liste des bustes personnels est pleine.");
  EXPECT_EQ(panel->personal.size(), 120);
  EXPECT_EQ(PersonalBustValue[0][119], 7.0f);
  EXPECT_EQ(NewBustPending, 1);
  LanguageIndex = 1;
  EXPECT_FALSE(MemoPersonalBust());
  EXPECT_EQ(messages.shown().back().text, "The personal bust list is full.");
}

TEST_F(PersonalBusts, MemoChecksEveryEditFirst) {
  chooseSize(2);
  // The text contains a letter O and sits in the edit of the last row, 20. Row 0 still being zero
  // afterwards proves that all edits are read before the first value is stored.
  panel->texts[static_cast<int>(BustEdit::WaistAnkle)] = QStringLiteral("9O");
  EXPECT_FALSE(MemoPersonalBust());
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].text, QStringLiteral("« 9O » n'est pas une valeur numérique correcte."));
  EXPECT_TRUE(panel->personal.isEmpty());
  EXPECT_EQ(PersonalBustValue[0][0], 0.0f);
  EXPECT_EQ(plat::getField(PersonalBustName[0]), "");
}

// The index is (size - 34) / 2, so 42 gives 4. The number after "Buste" wins over the one in
// brackets, but 37 is not a size, so there the 40 in brackets decides and gives 3. With 36 and 44
// in free text, 44 wins, and a name without a size gives -1.
TEST(PersonalBustNames, SizeOfARecalledName) {
  struct Case {
    const char* name;
    int index;
  } cases[] = {{"Buste 36 Personnel (40)", 1}, {"Buste 42 Personnel (3)", 4},   {"Buste 46 Personnel (119)", 6},
               {"Buste 52 Personnel (0)", 9},  {"Buste 38", 2},                  {"Marie 38", 2},
               {"Sophie 36 puis 44", 5},       {"Buste 37 Personnel (40)", 3},  {"Buste  Personnel (0)", -1},
               {"Hélène", -1},                 {"", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SizeIndexOfBustName(QString::fromUtf8(c.name)), c.index);
  }
  EXPECT_EQ(NewPersonalBustName(QStringLiteral("44"), 12), "Buste 44 Personnel (12)");
}

TEST_F(PersonalBusts, RecallLoadsTheStoredMeasuresAndItsSize) {
  chooseSize(0);
  panel->front = true;
  plat::putField(PersonalBustName[0], QStringLiteral("Buste 36 Personnel (40)"));
  panel->personal << "Buste 36 Personnel (40)";
  // Each row holds 20 plus its own number, so an edit reveals which row filled it: Armhole shows
  // 24 and therefore reads row 4. Row 0 and row 13 are then given fractions of their own.
  for (int k = 0; k < 21; ++k) PersonalBustValue[k][0] = 20.0f + k;
  PersonalBustValue[0][0] = 36.5f;
  PersonalBustValue[13][0] = 3.9f;
  panel->personalSelected = 0;
  NewBustPending = 1;
  SelectPersonalBust();
  // The panel started at index 0, so the 1 comes from the 36 in the name and not from the 40 in
  // brackets.
  EXPECT_EQ(panel->size, 1);
  EXPECT_EQ(text(BustEdit::Neck), "36,5");
  EXPECT_EQ(BustMeasures.NeckCircumference, 36.0f);
  EXPECT_EQ(text(BustEdit::Shoulder), "30");
  EXPECT_EQ(text(BustEdit::Armhole), "24");
  EXPECT_EQ(text(BustEdit::Waist), "26");
  EXPECT_EQ(text(BustEdit::WaistAnkle), "40");
  EXPECT_EQ(panel->hipCurve, 3);
  EXPECT_TRUE(panel->deleteEnabled);
  EXPECT_EQ(NewBustPending, 0);
}

TEST_F(PersonalBusts, RecallSelectsTheHipCurveOnlyFromZeroToThree) {
  struct Case {
    float stored;
    int curve;
  } cases[] = {{0, 0}, {3, 3}, {2.7f, 2}, {4, 1}, {-1, 1}, {-0.5f, 0}, {1e9f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    panel->personal = {QStringLiteral("Buste 40 Personnel (0)")};
    for (int k = 0; k < 21; ++k) PersonalBustValue[k][0] = 30;
    PersonalBustValue[13][0] = c.stored;
    panel->hipCurve = 1;
    panel->personalSelected = 0;
    SelectPersonalBust();
    EXPECT_EQ(panel->hipCurve, c.curve);
  }
}

// A delete has to move the values and names together with the list, since a recall uses the list
// position as the column. The necks 30, 31 and 32 show which bust ends up where.
TEST_F(PersonalBusts, DeletedBustsStayDeleted) {
  chooseSize(2);
  for (int i = 0; i < 3; ++i) {
    type(BustEdit::Neck, QString::number(30 + i));
    ASSERT_TRUE(MemoPersonalBust());
  }
  // A name left behind the count by an earlier save.
  plat::putField(PersonalBustName[3], QStringLiteral("Buste 40 Personnel (3)"));
  panel->personalSelected = 1;
  messages.queueAnswer(plat::Answer::Yes);
  ASSERT_TRUE(DeletePersonalBust());
  EXPECT_EQ(messages.shown().back().title, "Buste 38 Personnel (1)");
  EXPECT_EQ(messages.shown().back().text, "Etes vous sure de vouloir supprimer ce buste personnel de la liste ?");
  EXPECT_EQ(panel->personal, QStringList({"Buste 38 Personnel (0)", "Buste 38 Personnel (2)"}));
  EXPECT_EQ(panel->personalCountText, "2");
  EXPECT_FALSE(panel->deleteEnabled);
  // Column 1 held 31 until the delete; the third bust has moved down into it.
  EXPECT_EQ(PersonalBustValue[0][1], 32.0f);
  EXPECT_EQ(text(BustEdit::Neck), "36");  // the size choice ran

  panel->personalSelected = 1;
  // Recalling the second entry must now bring 32, replacing the 36 that the size choice put in the
  // edit.
  SelectPersonalBust();
  EXPECT_EQ(text(BustEdit::Neck), "32");
}

// Three paths in turn: no selection returns without asking, No keeps the entry, and Yes removes
// it.
TEST_F(PersonalBusts, DeleteAsksAndDoesNothingWithoutYesOrSelection) {
  panel->personal << "Buste 38 Personnel (0)";
  plat::putField(PersonalBustName[0], QStringLiteral("Buste 38 Personnel (0)"));
  panel->personalSelected = -1;
  EXPECT_FALSE(DeletePersonalBust());
  EXPECT_TRUE(messages.shown().empty());
  panel->personalSelected = 0;
  messages.queueAnswer(plat::Answer::No);
  EXPECT_FALSE(DeletePersonalBust());
  EXPECT_EQ(panel->personal.size(), 1);
  LanguageIndex = 3;  // no German text: asked in English
  messages.queueAnswer(plat::Answer::Yes);
  EXPECT_TRUE(DeletePersonalBust());
  EXPECT_EQ(messages.shown().back().text, "Are you sure you want to delete this personal bust from the list ?");
  EXPECT_TRUE(panel->personal.isEmpty());
}

TEST_F(PersonalBusts, StartUpListsTheFirstCountSlotsOnly) {
  plat::putField(PersonalBustName[0], QStringLiteral("Marie"));   // 5 characters: not listed
  plat::putField(PersonalBustName[1], QStringLiteral("Sophie"));
  plat::putField(PersonalBustName[2], QStringLiteral("Buste 38 Personnel (2)"));
  plat::putField(PersonalBustName[119], QStringLiteral("Hélène D"));
  PersonalBustCount = 0;
  EXPECT_TRUE(StartupPersonalBustNames().isEmpty());
  // Two slots are read but only one name is listed, because a name needs more than five
  // characters. The third slot is valid, yet lies beyond the count.
  PersonalBustCount = 2;
  EXPECT_EQ(StartupPersonalBustNames(), QStringList{"Sophie"});
  PersonalBustCount = 120;
  FillPersonalBustList();
  EXPECT_EQ(panel->personal, QStringList({"Sophie", "Buste 38 Personnel (2)", QStringLiteral("Hélène D")}));
  // The number shown is that of the names listed, 3, not the 120 slots looked at.
  EXPECT_EQ(panel->personalCountText, "3");
}

// Only the .bin files other than the current bank are listed, with the ending removed, so two of
// the four remain.
TEST_F(PersonalBusts, ListsTheCopiesOfTheBank) {
  testsupport::TempHome home;
  WorkspaceFolder = home.path();
  QDir(home.path()).mkpath(QStringLiteral("Buste_personnel"));
  for (const char* name : {"buste_person.bin", "old_buste_person.bin", "12-3-2026.bin", "notes.txt"})
    testsupport::writeAll(home.file(QStringLiteral("Buste_personnel/") + QLatin1String(name)), "x");
  // Starts at a different number, so the 2 expected below shows that the listing overwrites this
  // count as well.
  ElementHistoryCount = 9;
  EXPECT_EQ(ListPersonalBustFiles(), 2);
  QStringList names = {plat::getField(PersonalBustFileList[0]), plat::getField(PersonalBustFileList[1])};
  // Sorted here so that the check does not depend on the order in which the folder is read.
  names.sort();
  EXPECT_EQ(names, QStringList({"12-3-2026", "old_buste_person"}));
  EXPECT_EQ(PersonalBustFileCount, 2);
  EXPECT_EQ(ElementHistoryCount, 2);
  EXPECT_EQ(plat::getField(PersonalBustFileList[2]), "");
  // This global outlives the test while the temporary folder does not, so later tests must not
  // find its path here.
  WorkspaceFolder.clear();
}

}  // namespace
}  // namespace talven
