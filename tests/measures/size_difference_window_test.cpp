// The size deviation editor sPanel27 on the real main window: opened from
// the size panel, the differences of the browsed line's measurement,
// "Appliquer", "Restaurer", the project's size refused, "H" and "Annuler".
// Offscreen, messages scripted.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRadioButton>
#include <QComboBox>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <cstring>
#include <memory>

#include "canvas/figure_model.h"
#include "main/form1.h"
#include "measures/measure_file.h"
#include "measures/measure_table_panel.h"
#include "measures/measures_panel.h"
#include "measures/measures_state.h"
#include "measures/size_difference_panel.h"
#include "measures/size_grading_state.h"
#include "measures/size_panel.h"
#include "measures/size_slots.h"
#include "outlines/outlines_state.h"
#include "plans/link_correction_panel.h"
#include "plans/plan_lines_panel.h"
#include "plans/plans_service.h"
#include "plans/plans_state.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/widgets.h"
#include "program/state_reset.h"
#include "projects/projects_state.h"
#include "projects/workspace_state.h"
#include "testsupport/shown_plan.h"
#include "testsupport/testsupport.h"

using namespace talven;

// GoogleTest reaches this through argument-dependent lookup on QString, so it has to stay outside
// the unnamed namespace that follows.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Stands in for the plans service: archiving and snapshots do nothing, and a redraw of the checked
// sizes is merely counted, which lets a test see that one was asked for without looking at the
// image.
struct QuietPlans : PlansService {
  void ArchiveCuttingPlan() override {}
  void TakeCutPlanSnapshot() override {}
  void DrawCheckedSizes() override { ++checkedRedraws; }
  int checkedRedraws = 0;
};

// Opens a real main window per test and fills the global state behind it by hand, then has the
// panels show that state. Tests therefore change the globals first and call the panel's refresh
// method afterwards.
class SizeDifferenceWindowTest : public testsupport::MainWindowTest {
 protected:
  void SetUp() override {
    openWindow(false);
    // The service is handed over by address and belongs to this fixture, so TearDown has to take
    // it back before the fixture is destroyed.
    setPlansService(&plans);
    // Base 40; size 38 created and shown; a piece of 3 points whose line 1
    // is "Tour de taille" (34 "64,0", 36 "66,0", 38 "68,5").
    BaseSize = CurrentSize = 40;
    // Differs from the project's size 40 on purpose: the editor refuses to change the project's
    // own size, so with 40 here "Appliquer" would write nothing.
    DisplayedGradeSize = 38;
    DisplayedSizeText = QStringLiteral("38");
    MeasureFileLoaded = 1;
    CutPlanReady = 1;
    CutPlanPointCount = PlanLineCount[0][0] = 3;
    for (int i = 0; i < 3; ++i) {
      // The points stand at x 1000, 1780 and 2560 on one height, giving two horizontal lines of
      // 780 each.
      CutPlanX[0][0][i] = 1000.0f + 780.0f * i;
      CutPlanY[0][0][i] = 1000.0f;
      CutPlanLineKind[0][0][i] = 1;
    }
    plat::putField(PlanLineNames[0][0][1], QStringLiteral("Tour de taille"));
    plat::putField(MeasurementTable.MeasureName[3], QStringLiteral("Tour de taille"));
    plat::putField(MeasurementTable.SizeValue[0][3], QStringLiteral("64,0"));
    plat::putField(MeasurementTable.SizeValue[1][3], QStringLiteral("66,0"));
    plat::putField(MeasurementTable.SizeValue[2][3], QStringLiteral("68,5"));
    // Sizes 40 to 52 are filled as well, because the lookup stops at the first empty size. Their
    // edits show 70 - 64 = 6.
    for (int c = 3; c < MeasureSizes; ++c) plat::putField(MeasurementTable.SizeValue[c][3], QStringLiteral("70"));
    testsupport::ChooseOnlyPlan(*form, 0);
    // An item holds its caption, its slot and its check. Size 38 is item 1 and carries slot 1, the
    // slot named just below.
    CreatedSizeList = {{QStringLiteral("Base : 40"), 0, true}, {QString::fromUtf8("Taille créée : 38"), 1, true}};
    CreatedSizeSelection = 1;
    plat::putField(SizeSlotNames[0][0][1], QString::fromUtf8("Taille créée : 38"));
    // Brings the list and the selection set above into the size panel; it has to follow them.
    form->sizes().showCreatedSizes();
    // Qt ignores click() on a disabled button, so without this the tests could not open the editor
    // through it.
    form->sizes().sSpeedButton04620->setEnabled(true);
  }
  void TearDown() override {
    setPlansService(nullptr);
    // The change marks are cleared before the window closes, so that it closes with nothing
    // pending from the test.
    ProjectModified = 0;
    MeasureTableChanged = 0;
    closeWindow();
  }
  SizeDifferencePanel& editor() { return form->sizeDifferences(); }
  static QString cell(int column, int row) { return plat::getField(MeasurementTable.SizeValue[column][row]); }

  testsupport::TempHome home;
  QuietPlans plans;
};

TEST_F(SizeDifferenceWindowTest, OpensOnTheFirstLineWithItsDifferencesToSize34) {
  // The line panel was left in length mode with other join choices.
  PlanLinesPanel& lines = form->planLines();
  testsupport::LeaveOtherJoinChoices(lines);
  form->sizes().sSpeedButton04620->click();
  // The piece's lines listed afresh leave "Avec droite suivante" the only
  // join choice.
  EXPECT_EQ(testsupport::JoinChoices(lines), testsupport::OnlyNextLineJoin);
  EXPECT_TRUE(editor().isVisibleTo(form.get()));
  EXPECT_EQ(editor().geometry(), QRect(872, 30, 417, 481));
  // The two lines of the three-point piece.
  EXPECT_EQ(form->planLines().sComboBox1->count(), 2);
  EXPECT_EQ(editor().Dim[0]->text(), QStringLiteral("0"));
  EXPECT_EQ(editor().Dim[1]->text(), QStringLiteral("2"));
  EXPECT_EQ(editor().Dim[2]->text(), QStringLiteral("4,5"));
  for (int c = 0; c < MeasureSizes; ++c) EXPECT_EQ(editor().Dim[c]->isEnabled(), c == 2) << c;
  // Filling the edits on opening does not count as typing a deviation, so "Appliquer" waits for a
  // change to the open edit.
  EXPECT_FALSE(editor().sSpeedButton63->isEnabled());
  // The differences shown changed the edits: the write-back is offered.
  EXPECT_TRUE(editor().sSpeedButton46001->isEnabled());
}

TEST_F(SizeDifferenceWindowTest, ApplyRestoreAndTheLineFlags) {
  form->sizes().sSpeedButton04620->click();
  // The tenths come from the value at 34: 64,0 + 5,5 is written as "69,5" to size 38, and size 36
  // keeps its 66,0.
  editor().Dim[2]->setText(QStringLiteral("5,5"));
  ASSERT_TRUE(editor().sSpeedButton63->isEnabled());
  EXPECT_TRUE(editor().sSpeedButton46001->isEnabled());
  editor().sSpeedButton63->click();
  EXPECT_EQ(cell(2, 3), QStringLiteral("69,5"));
  EXPECT_EQ(cell(1, 3), QStringLiteral("66,0"));
  EXPECT_EQ(MeasureTableChanged, 1);
  // "Restaurer" becomes available once something was applied, while "Appliquer" goes off until the
  // edit changes again.
  EXPECT_TRUE(editor().sSpeedButton58001->isEnabled());
  EXPECT_FALSE(editor().sSpeedButton63->isEnabled());
  editor().sSpeedButton58001->click();
  EXPECT_EQ(cell(2, 3), QStringLiteral("68,5"));

  // "H" on line 1 sets entry 2, the entry the size outline reads.
  editor().sCheckBox10->click();
  EXPECT_EQ(LineHFlags[2], 1.0f);
  EXPECT_EQ(ProjectModified, 1);
  EXPECT_GT(plans.checkedRedraws, 0);
  // Browsing to line 2 (unnamed): "Appliquer" stays off, "H" shows its flag.
  editor().sUpDown2->click(true);
  EXPECT_EQ(form->planLines().sComboBox1->currentIndex(), 1);
  EXPECT_FALSE(editor().sCheckBox10->isChecked());
  editor().Dim[2]->setText(QStringLiteral("9"));
  EXPECT_FALSE(editor().sSpeedButton63->isEnabled());
}

TEST_F(SizeDifferenceWindowTest, TheProjectSizeIsRefusedAndAnnulerGivesTheTableBack) {
  form->sizes().sSpeedButton04620->click();
  editor().Dim[2]->setText(QStringLiteral("5,5"));
  // Changed after the opening and the typing, so the refusal comes from "Appliquer" itself and the
  // editor is still open.
  CurrentSize = 38;
  editor().sSpeedButton63->click();
  ASSERT_EQ(messages->shown().size(), 1u);
  EXPECT_EQ(messages->shown()[0].title, QStringLiteral("Message de Vardelis"));
  EXPECT_TRUE(messages->shown()[0].text.startsWith(
      QString::fromUtf8("Les mesures de la taille de Base du projet en cours ne peuvent pas être \nmodifiées ici")));
  EXPECT_EQ(cell(2, 3), QStringLiteral("68,5"));
  // The refused value is not in the table, so the write-back to the file is withdrawn too.
  EXPECT_FALSE(editor().sSpeedButton46001->isEnabled());

  // With the project back at 40 the same button works again: 64 + 1 = 65.
  CurrentSize = 40;
  editor().Dim[2]->setText(QStringLiteral("1"));
  editor().sSpeedButton63->click();
  EXPECT_EQ(cell(2, 3), QStringLiteral("65"));
  // "Annuler" puts back the columns kept at the opening, hence 68,5 and not the applied 65, clears
  // the change mark and closes the editor.
  editor().sSpeedButton67->click();
  EXPECT_EQ(cell(2, 3), QStringLiteral("68,5"));
  EXPECT_EQ(MeasureTableChanged, 0);
  EXPECT_FALSE(editor().isVisibleTo(form.get()));
}

// The project closed (a new or an opened project), another table opened or
// the table rebuilt from the cutting plans while the editor is open: the
// editor closes, and neither "Restaurer" nor "Annuler" can write the values
// kept for what was replaced into the table now open.
TEST_F(SizeDifferenceWindowTest, TheEditorClosesWhenItsProjectOrTableIsReplaced) {
  enum Replacement { ProjectClosed, TableOpened, TableRebuilt };
  struct Case {
    const char* how;
    bool applied;  // "Appliquer" before the replacement
    Replacement by;
    const char* after;  // size 38 of row 3 ("Tour de taille") once replaced
  };
  // What size 38 reads afterwards depends on the replacement. Closing the project leaves the table
  // in memory, so an applied 69,5 stays; opening the file brings its 70; the rebuilt table has
  // nothing in row 3, which reads as empty.
  const Case cases[] = {{"project closed after Appliquer", true, ProjectClosed, "69,5"},
                        {"project closed, editor just opened", false, ProjectClosed, "68,5"},
                        {"table opened after Appliquer", true, TableOpened, "70"},
                        {"table rebuilt after Appliquer", true, TableRebuilt, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // GoogleTest has already run SetUp for the first case, so the later ones close that window and
    // open another by hand.
    if (&c != cases) {  // a fresh window for each case
      TearDown();
      SetUp();
    }
    WorkspaceFolder = home.path() + QStringLiteral("/Documents/Vardelis");
    if (c.by == TableOpened) {
      // The file holds other values than the table in memory.
      plat::putField(MeasurementFileName, QStringLiteral("autre_fem.txt"));
      // The file is saved with 70 and the cell then set back to 68,5, so a 70 seen after the
      // opening can only have come from the file.
      plat::putField(MeasurementTable.SizeValue[2][3], QStringLiteral("70"));
      ASSERT_TRUE(SaveMeasurementFile());
      plat::putField(MeasurementTable.SizeValue[2][3], QStringLiteral("68,5"));
      // Filled after the save, so that the new file is in the list when the case opens it.
      form->measureTable().FillMeasurementFileList();
    }
    if (c.by == TableRebuilt) plat::putField(MeasurementFileName, QStringLiteral("plans_fem.txt"));
    form->sizes().sSpeedButton04620->click();
    ASSERT_TRUE(editor().isVisibleTo(form.get()));
    if (c.applied) {
      editor().Dim[2]->setText(QStringLiteral("5,5"));
      editor().sSpeedButton63->click();
      ASSERT_EQ(cell(2, 3), QStringLiteral("69,5"));
      ASSERT_TRUE(editor().sSpeedButton58001->isEnabled());
    }
    switch (c.by) {
      case ProjectClosed:
        form->ResetProject();
        break;
      case TableOpened: {
        QTreeWidget* files = form->measureTable().ListView1;
        ASSERT_EQ(files->topLevelItemCount(), 1);
        files->setCurrentItem(files->topLevelItem(0));
        form->measureTable().ListView1DblClick();
        break;
      }
      case TableRebuilt:
        // The answer has to be queued before the rebuild starts, since the question is asked while
        // the handler runs.
        messages->queueAnswer(plat::Answer::Yes);  // rebuild the table
        form->planLines().sSpeedButton31_construireClick();
        break;
    }
    ASSERT_EQ(cell(2, 3), QString::fromUtf8(c.after));
    // Read after the replacement: the check further down compares the new table with itself, not
    // with the values it replaced.
    const QString size34 = cell(0, 3);
    EXPECT_FALSE(editor().isVisibleTo(form.get()));
    EXPECT_FALSE(editor().sSpeedButton58001->isEnabled());
    EXPECT_FALSE(editor().sSpeedButton63->isEnabled());
    // The button is already off and ignores the click; both cells must read the same afterwards.
    editor().sSpeedButton58001->click();
    EXPECT_EQ(cell(2, 3), QString::fromUtf8(c.after)) << "the table keeps its values";
    EXPECT_EQ(cell(0, 3), size34);
  }
}

// Applying changes the table in memory; the file follows when the write-back button is pressed and
// its question answered with Yes. The bytes of the file are then read directly, without going
// through the program's own loader.
TEST_F(SizeDifferenceWindowTest, TheAppliedValueReachesTheFileOnRequest) {
  WorkspaceFolder = home.path() + QStringLiteral("/Documents/Vardelis");
  plat::putField(MeasurementFileName, QStringLiteral("mesure_fem.txt"));
  struct Case { const char* base; const char* written; } cases[] = {{"64,0", "69,5"}, {"64,5", "70"}};
  for (const Case& c : cases) {
    plat::putField(MeasurementTable.SizeValue[0][3], QString::fromUtf8(c.base));
    form->sizes().sSpeedButton04620->click();
    editor().Dim[2]->setText(QStringLiteral("5,5"));
    editor().sSpeedButton63->click();
    ASSERT_TRUE(editor().sSpeedButton46001->isEnabled());
    messages->queueAnswer(plat::Answer::Yes);
    editor().sSpeedButton46001->click();
    QFile saved(MeasurementFilePath(QStringLiteral("mesure_fem.txt")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    // The offsets used below count on this fixed size.
    ASSERT_EQ(bytes.size(), 55200);
    // Size 38 is the third column, in the row named "Tour de taille".
    int row = -1;
    // Names are read from byte 14400 in cells of 30 bytes, as zero-terminated text. The row is
    // searched for by name, so the test does not depend on the row keeping its place in the file;
    // the loop ends at the first match.
    for (int r = 0; r < MeasureRows && row < 0; ++r)
      if (QByteArray(bytes.constData() + 14400 + 30 * r) == "Tour de taille") row = r;
    // Without this stop a row of -1 would make the offset below point into the cell before the
    // column.
    ASSERT_GE(row, 0);
    // A column takes 3600 bytes, so size 38 starts at 18000 + 7200 = 25200, and its cell lies 30
    // bytes further for each row.
    EXPECT_EQ(QByteArray(bytes.constData() + 18000 + 2 * 3600 + 30 * row), QByteArray(c.written)) << c.base;
    editor().sSpeedButton64->click();
  }
}

TEST_F(SizeDifferenceWindowTest, ATableOpenedFromTheListShowsTheFirstLineAndRefreshesTheNames) {
  WorkspaceFolder = home.path() + QStringLiteral("/Documents/Vardelis");
  plat::putField(MeasurementFileName, QStringLiteral("tailles_fem.txt"));
  ASSERT_TRUE(SaveMeasurementFile());
  // Both the table and its file name are emptied after the save, so whatever the panels show at
  // the end was read back from the file.
  MeasurementTable = {};
  plat::putField(MeasurementFileName, QString());
  form->planLines().RefreshLineNameList();
  ASSERT_EQ(form->planLines().sComboBox1->count(), 2);
  editor().sUpDown2->setPosition(2);
  editor().sUpDown2Click();
  ASSERT_EQ(form->planLines().sComboBox1->currentIndex(), 1);

  MeasureTablePanel& table = form->measureTable();
  table.FillMeasurementFileList();
  ASSERT_EQ(table.ListView1->topLevelItemCount(), 1);
  table.ListView1->setCurrentItem(table.ListView1->topLevelItem(0));
  table.ListView1DblClick();
  // The line browser is back on line 1 with its measure from the new table.
  EXPECT_EQ(editor().sUpDown2->position(), 1);
  EXPECT_EQ(form->planLines().sComboBox1->currentIndex(), 0);
  EXPECT_EQ(editor().sComboBox5->currentText(), QStringLiteral("Tour de taille"));
  EXPECT_EQ(editor().Dim[2]->text(), QStringLiteral("4,5"));
  // The naming panel names the file and lists the table's names.
  EXPECT_EQ(form->planLines().Label61->text(), QStringLiteral("tailles_fem.txt"));
  // One row of the saved table has a name, so the list holds one entry and the label beside it
  // counts "(1)".
  ASSERT_EQ(form->planLines().sComboBox3->count(), 1);
  EXPECT_EQ(form->planLines().sComboBox3->itemText(0), QStringLiteral("Tour de taille"));
  EXPECT_EQ(form->planLines().Label98->text(), QStringLiteral("(1)"));
}

TEST_F(SizeDifferenceWindowTest, TheEditorRefusesWithTheBaseSizeAloneOrWithoutATable) {
  // Item 1 is gone after this, so the selection has to move to the base before the panel is
  // refreshed.
  CreatedSizeList.resize(1);
  CreatedSizeSelection = 0;
  form->sizes().showCreatedSizes();
  form->sizes().sSpeedButton04620->click();
  ASSERT_EQ(messages->shown().size(), 1u);
  EXPECT_EQ(messages->shown()[0].title, QStringLiteral("Message de Vardelis"));
  EXPECT_TRUE(messages->shown()[0].text.startsWith(
      QString::fromUtf8("La Base est la taille d'origine du talven avec laquelle\ntoutes les autres tailles")));
  EXPECT_FALSE(editor().isVisibleTo(form.get()));

  // Cleared so that the count of one below stands for the second refusal alone.
  messages->clear();
  CreatedSizeList = {{QStringLiteral("Base : 40"), 0, true}, {QString::fromUtf8("Taille créée : 38"), 1, true}};
  form->sizes().showCreatedSizes();
  MeasureFileLoaded = 0;
  form->sizes().sSpeedButton04620->click();
  ASSERT_EQ(messages->shown().size(), 1u);
  EXPECT_TRUE(messages->shown()[0].text.startsWith(QStringLiteral("Aucune fichier de mesure actif ! \n")));
  EXPECT_FALSE(editor().isVisibleTo(form.get()));
  // Refusing for want of a table leaves the measurement panel on this page.
  EXPECT_EQ(form->measureTable().sPageControl3->currentWidget(), form->measureTable().sTabSheet7);
}

TEST_F(SizeDifferenceWindowTest, OpeningChecksTheBaseAndTheSizeAndPlacesTheRows) {
  // A second created size that starts out checked: opening the editor for 38 has to take its check
  // away and keep the base and 38.
  CreatedSizeList.push_back({QString::fromUtf8("Taille créée : 44"), 2, true});
  form->sizes().showCreatedSizes();
  form->sizes().sSpeedButton04620->click();
  ASSERT_TRUE(editor().isVisibleTo(form.get()));
  EXPECT_EQ(editor().sLabel32->text(), QStringLiteral("Ecart entre Base et Taille 38"));
  ASSERT_EQ(CreatedSizeList.size(), 3u);
  EXPECT_TRUE(CreatedSizeList[0].checked);
  EXPECT_TRUE(CreatedSizeList[1].checked);
  EXPECT_FALSE(CreatedSizeList[2].checked);
  // "Base" on the row of 40, the marker and "H" and "V" on the row of the
  // size shown, 38; only its edit is open; every row shows its size's
  // difference.
  EXPECT_EQ(editor().Label110->y(), 137 + 20 * 3);
  EXPECT_EQ(editor().sImage3->y(), 137 + 20 * 3);
  EXPECT_EQ(editor().sImage7->y(), 136 + 20 * 2);
  EXPECT_EQ(editor().sCheckBox10->y(), 136 + 20 * 2);
  EXPECT_EQ(editor().sCheckBox11->y(), 136 + 20 * 2);
  for (int c = 0; c < MeasureSizes; ++c) EXPECT_EQ(editor().Dim[c]->isEnabled(), c == 2) << c;
  EXPECT_EQ(editor().Dim[1]->text(), QStringLiteral("2"));
  EXPECT_EQ(editor().Dim[4]->text(), QStringLiteral("6"));
  // The line panel is in naming mode.
  EXPECT_TRUE(form->planLines().sComboBox3->isEnabled());
  // In naming mode the list of names is open, and these two controls are shut.
  EXPECT_FALSE(form->planLines().sEdit2->isEnabled());
  EXPECT_FALSE(form->planLines().sSpeedButton59->isEnabled());
}

TEST_F(SizeDifferenceWindowTest, ApplyShowsPointsAndAnnulerWalksTheSizeBackToTheOpening) {
  // Row 3 gets a base value of 70, against which 68,5 at size 38 leaves a difference to store in
  // the slot.
  plat::putField(BaseSizeValues[3], QStringLiteral("70"));
  const PlanRef plan{0, 0};
  RefreshEditedSize(plan, 2);
  const float opening1 = SizeSlotDifferences[0][0][1][1], opening2 = SizeSlotDifferences[0][0][1][2];
  // A zero would let the comparisons below pass on a slot that was never written.
  ASSERT_NE(opening1, 0.0f);
  form->sizes().sSpeedButton04620->click();
  editor().Dim[2]->setText(QStringLiteral("5,5"));
  editor().sSpeedButton63->click();
  // After an apply the edit shows the difference with a point, although the lookup fills the edits
  // with a comma.
  EXPECT_EQ(editor().Dim[2]->text(), QStringLiteral("5.5"));
  EXPECT_EQ(editor().Dim[1]->text(), QStringLiteral("2"));
  EXPECT_FALSE(editor().sSpeedButton63->isEnabled());
  EXPECT_TRUE(editor().sSpeedButton46001->isEnabled());
  // The slot follows the table: 69,5 against the base of 70 is another difference than 68,5
  // against it.
  EXPECT_NE(SizeSlotDifferences[0][0][1][1], opening1);

  editor().sSpeedButton67->click();
  EXPECT_EQ(cell(2, 3), QStringLiteral("68,5"));
  // Compared exactly, since "Annuler" has to bring the slot back to the very values held before
  // the opening, not just the table.
  EXPECT_EQ(SizeSlotDifferences[0][0][1][1], opening1);
  EXPECT_EQ(SizeSlotDifferences[0][0][1][2], opening2);
  // Row 2 of the size list is 38, the third size.
  EXPECT_EQ(form->sizes().sListBox1->currentRow(), 2);
  EXPECT_EQ(form->planLines().sComboBox1->currentIndex(), 1) << "the walk ends on the last line";
  EXPECT_EQ(form->planLines().sComboBox3->currentText(), PlanLineNameEntry(plan, 2));
  EXPECT_EQ(form->planLines().sUpDown1->position(), 0);
  EXPECT_FALSE(editor().isVisibleTo(form.get()));
}

TEST_F(SizeDifferenceWindowTest, TheLinkPanelsBrowserFollowsTheLineBrowsed) {
  // This browser belongs to another panel; its position, counted from 1, has to follow the steps
  // made in the line panel.
  plat::UpDown* browser = form->linkCorrections().sUpDown7;
  form->planLines().RefreshLineNameList();
  form->planLines().sUpDown1->click(true);
  EXPECT_EQ(form->planLines().sComboBox1->currentIndex(), 1);
  EXPECT_EQ(browser->position(), 2);
  form->planLines().sUpDown1->click(true);
  EXPECT_EQ(browser->position(), 1) << "past the last line is line 1";
}

TEST_F(SizeDifferenceWindowTest, TheHFlagsOfLines1And3AreSavedWithTheProject) {
  // A fourth point gives the piece a third line; its x of 3340 is 1000 + 3 * 780, in step with the
  // others.
  CutPlanPointCount = PlanLineCount[0][0] = 4;
  CutPlanX[0][0][3] = 3340.0f;
  CutPlanY[0][0][3] = 1000.0f;
  CutPlanLineKind[0][0][3] = 1;
  form->sizes().sSpeedButton04620->click();
  ASSERT_EQ(form->planLines().sComboBox1->count(), 3);
  editor().sCheckBox10->click();                 // line 1
  editor().sUpDown2->click(true);
  editor().sUpDown2->click(true);
  ASSERT_EQ(form->planLines().sComboBox1->currentIndex(), 2);
  EXPECT_FALSE(editor().sCheckBox10->isChecked());
  editor().sCheckBox10->click();                 // line 3
  ASSERT_EQ(ProjectModified, 1);

  WorkspaceFolder = home.path() + QStringLiteral("/Documents/Vardelis");
  const QString folder = WorkspaceFolder + QStringLiteral("/Talven");
  ASSERT_TRUE(QDir().mkpath(folder));
  // Queued before the save is triggered, as the file dialog takes its answer from the script.
  messages->queueFile(folder + QStringLiteral("/essai.kvr"));
  auto* save = form->findChild<QAction*>(QStringLiteral("Sauver1"));
  ASSERT_NE(save, nullptr);
  save->trigger();
  ASSERT_TRUE(ProjectFileName.startsWith(folder + QStringLiteral("/essai"))) << ProjectFileName.toStdString();
  const QByteArray bytes = testsupport::readAll(ProjectFileName);
  // The last float read starts at 2698004 and ends at 2698008, so this keeps the reads below
  // inside the file.
  ASSERT_GT(bytes.size(), 2698008);
  // Copies the bytes out instead of casting the pointer, which need not be aligned for a float.
  auto floatAt = [&](int offset) {
    float v = 0;
    std::memcpy(&v, bytes.constData() + offset, sizeof v);
    return v;
  };
  EXPECT_EQ(floatAt(2697988), 1.0f);
  EXPECT_EQ(floatAt(2698004), 1.0f);
  EXPECT_EQ(floatAt(2697996), 0.0f) << "line 2 keeps no flag";
}

}  // namespace
