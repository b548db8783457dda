// The grading and table-creation panels on the real main window: the
// creation panel opened by "Nouveau fichier de mesure", the size panel
// (choice of a size, "Créer taille", the created-size list, show or hide,
// back to the base piece), the difference scale of the settings and the
// tracing picture of "Affichage du talven complet". Offscreen, dialogs
// scripted.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <QTreeWidget>
#include <cstring>
#include <memory>

#include "bust/bust_panel.h"
#include "canvas/figure_model.h"
#include "editing/line_panel.h"
#include "main/form1.h"
#include "main/settings_panel.h"
#include "plans/link_correction_panel.h"
#include "plans/plan_lines_panel.h"
#include "measures/measure_table_panel.h"
#include "measures/measure_deviation_panel.h"
#include "measures/measure_rows.h"
#include "measures/measures_panel.h"
#include "measures/measures_state.h"
#include "measures/size_difference_panel.h"
#include "measures/size_panel.h"
#include "measures/size_slots.h"
#include "measures/table_creation_panel.h"
#include "outlines/outlines_service.h"
#include "outlines/outlines_state.h"
#include "plans/plans_service.h"
#include "plans/plans_state.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "program/program_state.h"
#include "program/state_reset.h"
#include "projects/projects_state.h"
#include "projects/workspace_state.h"
#include "testsupport/shown_plan.h"
#include "testsupport/testsupport.h"
#include "texts/texts_state.h"
#include "measures/measure_table_state.h"

using namespace talven;

// GoogleTest finds this overload by argument-dependent lookup, so it has to sit in the global
// namespace, where QString itself lives, and not in the unnamed one below. With it a failed
// comparison prints the text in quotes.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Counts the calls the size panel makes of the plans and the outlines.
struct RecordingServices : PlansService, OutlinesService {
  void ArchiveCuttingPlan() override {}
  void TakeCutPlanSnapshot() override {}
  void IsolatePieceAtBaseSize() override { ++isolations; }
  void DrawCheckedSizes() override { ++checkedRedraws; }
  void DrawCuttingPlanBase() override { ++baseDraws; }
  void DrawSizeOutline() override { ++outlines; }
  void DrawSizeLegend() override { ++legends; }
  void EndMarginEditing() override { ++marginEnds; }
  // The counters run for the whole test and SetUp does not clear them. Tests either note a count
  // before the step they examine and compare the difference, or set the counter to 0 themselves.
  int isolations = 0, checkedRedraws = 0, baseDraws = 0, outlines = 0, legends = 0, marginEnds = 0;
};

// Each test runs against a real TForm1 whose dialogs are answered from queues in the scripted
// message service. Because dialogs open inside click(), the answers and file names must be queued
// before the click that needs them. Much of what is checked lives in global variables that outlive
// the window, hence the resets at both ends.
class GradingWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The globals are put back before the window is built, so that its constructor does not meet
    // values left by an earlier test.
    ResetAllState(StateReset::Start);
    messages = std::make_unique<plat::ScriptedMessageService>();
    form = std::make_unique<TForm1>();
    // Messages raised while the window was being built are dropped here, so tests can count the
    // shown messages from zero.
    messages->clear();
    // The recorder is installed after the window exists, so calls made during construction do not
    // reach the counters.
    setPlansService(&services);
    setOutlinesService(&services);
  }
  void TearDown() override {
    // Both services are unset before the window closes, so nothing done on closing reaches the
    // recorder.
    setPlansService(nullptr);
    setOutlinesService(nullptr);
    // With both modified marks at 0 the window closes with no unsaved work, whatever the test
    // changed.
    ProjectModified = 0;
    MeasureFileModified = 0;
    form->close();
    // The window goes before the message service it may still use. The members are declared in the
    // same order, messages before form, so the destructor would keep this rule too.
    form.reset();
    messages.reset();
    ResetAllState(StateReset::Start);
  }

  SizePanel& sizes() { return form->sizes(); }
  // An empty name gives the folder itself with a closing slash, which is how several tests pass it
  // to mkpath before a table is saved there.
  QString history(const QString& name) const { return WorkspaceFolder + QStringLiteral("/Historique/") + name; }
  // The zero-terminated text at `offset` of `bytes`.
  static QByteArray textAt(const QByteArray& bytes, int offset) { return QByteArray(bytes.constData() + offset); }

  // Base size 40, plan 0 of view 0 selected with a piece of `points` points
  // whose line 1 is named "Tour" (80,0 at 40, 79,0 at 38), the others
  // unnamed, and a loaded table.
  void gradingSetup(int points = 4) {
    form->sComboBox2->setCurrentIndex(3);
    // The base size is held as a text and as a number, and the two have to agree. Tests that use
    // another base set both again.
    ProjectSizeText = QStringLiteral("40");
    BaseSize = 40;
    MeasureFileLoaded = 1;
    CutPlanReady = 1;
    plat::putField(MeasurementTable.MeasureName[0], QStringLiteral("Tour"));
    plat::putField(MeasurementTable.SizeValue[3][0], QStringLiteral("80,0"));
    plat::putField(MeasurementTable.SizeValue[2][0], QStringLiteral("79,0"));
    // The remaining sizes get the base value itself, so they differ from the base by nothing and
    // none of them counts as a missing measurement when it is chosen.
    for (int c = 0; c < MeasureSizes; ++c)
      if (c != 2 && c != 3) plat::putField(MeasurementTable.SizeValue[c][0], QStringLiteral("80"));
    // This comes after the base size and the values of row 0 are in place, because the base value
    // of that row is taken from them.
    CopyBaseSizeValue(0);
    PlanLineCount[0][0] = points;
    CutPlanPointCount = points;
    for (int l = 0; l < PlanLines; ++l) {
      // The 40 bytes are cleared first because the copy below writes just the unnamed text with
      // its terminator, and the tail of a longer earlier name would otherwise remain in the field.
      std::memset(PlanLineNames[0][0][l], 0, 40);
      std::memcpy(PlanLineNames[0][0][l], UnnamedLineText, sizeof UnnamedLineText);
    }
    plat::putField(PlanLineNames[0][0][1], QStringLiteral("Tour"));
    for (int l = 2; l < points; ++l) plat::putField(PlanLineNames[0][0][l], QStringLiteral("Autre"));
    form->measures().sComboBox15->setCurrentIndex(0);
    form->measures().sComboBox14->clear();
    form->measures().sComboBox14->addItem(QStringLiteral("1"));
    // Setting the index from code does not emit activated, so a test that needs the effects of a
    // plan choice calls sComboBox14Change itself.
    form->measures().sComboBox14->setCurrentIndex(0);
    // The button is enabled by hand because click() on a disabled button does nothing, and the
    // tests open the size panel through it.
    form->measures().sSpeedButton66->setEnabled(true);
  }
  // "Nouveau fichier de mesure", then "Créer" for the family of `family` in
  // an open project, the table attached and named `name`. The row list.
  QTreeWidget* createTable(QRadioButton* family, const char* name) {
    form->SpeedButton6Click();
    // A project name stands for an open project while the table is created, which is what brings
    // up the question answered just below. It is emptied again afterwards so that the rest of the
    // test runs without a project.
    ProjectFileName = QStringLiteral("/p/projet.kvr");
    messages->queueAnswer(plat::Answer::Yes);  // attach to the project
    // The name given here is not the final one, since the family adds its ending: "robe.txt"
    // chosen with the button of the first test is saved as "robe_fem.txt".
    messages->queueFile(history(QString::fromUtf8(name)));
    family->setChecked(true);
    form->tableCreation().sSpeedButton5800->click();
    ProjectFileName.clear();
    auto* list = form->controls().get<QTreeWidget>("Mesure_enregistrer");
    EXPECT_NE(list, nullptr);
    return list;
  }
  void chooseSize(int item) {
    sizes().sListBox1->setCurrentRow(item);
    // setCurrentRow moves the selection but does not emit itemClicked, so the signal is sent by
    // hand to complete what a mouse click would do.
    emit sizes().sListBox1->itemClicked(sizes().sListBox1->item(item));
  }
  QStringList createdItems() {
    QStringList out;
    for (int i = 0; i < sizes().CheckListBox6->count(); ++i) out << sizes().CheckListBox6->item(i)->text();
    return out;
  }
  std::vector<bool> checks() {
    std::vector<bool> out;
    // placeholder
    for (int i = 0; i < sizes().CheckListBox6->count(); ++i)
      out.push_back(sizes().CheckListBox6->item(i)->checkState() == Qt::Checked);
    return out;
  }
  bool lastMessageSays(const char* text) {
    // The emptiness test comes first, so with no message shown the check fails cleanly and back()
    // is not called on an empty list.
    return !messages->shown().empty() && messages->shown().back().text == QString::fromUtf8(text);
  }

  // Members are destroyed in reverse order, so the temporary home outlasts the window and the
  // message service that may use files in it. The recorder would go first, but TearDown has
  // already unset it by then.
  testsupport::TempHome home;
  std::unique_ptr<plat::ScriptedMessageService> messages;
  std::unique_ptr<TForm1> form;
  RecordingServices services;
};

// Size items start at 34 and go up by 2, so the item is (size - 34) / 2: 38 gives 2, 40 gives 3
// and 52 gives 9. The same number is the first index of SizeValue.
constexpr int k38 = 2;  // size items
constexpr int k40 = 3;
constexpr int k52 = 9;

TEST_F(GradingWindowTest, NewTableOpensTheCreationPanelAndCreerBuildsTheFamilysTable) {
  TableCreationPanel& panel = form->tableCreation();
  EXPECT_EQ(panel.objectName(), QStringLiteral("sPanel37"));
  // isVisibleTo asks whether the panel would show if the form did, so the answer does not depend
  // on the form itself being on screen.
  EXPECT_FALSE(panel.isVisibleTo(form.get()));
  EXPECT_TRUE(panel.sRadioButton18->isChecked()) << "\"Vide\" by default";
  form->measureTable().SpeedButton6->click();  // "Nouveau" of the measurement page
  EXPECT_TRUE(panel.isVisibleTo(form.get()));
  EXPECT_EQ(panel.geometry(), QRect(240, 88, 337, 249));

  // "Annuler" only hides it.
  panel.sSpeedButton6800->click();
  EXPECT_FALSE(panel.isVisibleTo(form.get()));
  EXPECT_TRUE(messages->fileRequests().empty());

  QTreeWidget* list = createTable(panel.sRadioButton12, "robe.txt");
  EXPECT_FALSE(panel.isVisibleTo(form.get()));
  EXPECT_EQ(plat::getField(MeasurementFileName), history(QStringLiteral("robe_fem.txt")));
  const QByteArray bytes = testsupport::readAll(history(QStringLiteral("robe_fem.txt")));
  // The whole table is written at a fixed size whatever number of rows is filled, which lets the
  // checks below read fields at fixed offsets.
  ASSERT_EQ(bytes.size(), 55200);
  // Names start at byte 14400 and values at 18000. A field takes 30 bytes and a size column 3600.
  // Byte 32400 is 18000 + 4 * 3600, the first row of size item 4, which is size 42. The next two
  // offsets are the same row for 44 and 46.
  EXPECT_EQ(textAt(bytes, 32400), "96");
  EXPECT_EQ(textAt(bytes, 36000), "100");
  EXPECT_EQ(textAt(bytes, 39600), "104");
  // 32460 is 32400 + 2 * 30, so this is row 2 of the same size 42. It shows that rows follow one
  // another inside a size column.
  EXPECT_EQ(textAt(bytes, 32460), "100");
  EXPECT_EQ(textAt(bytes, 0), "...");

  // The row list shows the 20 rows under the family's headings.
  ASSERT_EQ(list->topLevelItemCount(), 20);
  EXPECT_EQ(list->topLevelItem(0)->text(2), QStringLiteral("Tour de poitrine"));
  // Value columns of the list begin at 3, so 3 + 4 is size item 4, the same value as the one read
  // from byte 32400 of the file.
  EXPECT_EQ(list->topLevelItem(0)->text(3 + 4), QStringLiteral("96"));
  EXPECT_EQ(list->headerItem()->text(3), QStringLiteral("34"));
}

TEST_F(GradingWindowTest, GirlTablesShowTheAgeHeadings) {
  QTreeWidget* list = createTable(form->tableCreation().sRadioButton13, "petite.txt");
  EXPECT_EQ(list->headerItem()->text(3), QStringLiteral("10 ans (138)"));
  EXPECT_EQ(list->headerItem()->text(6), QStringLiteral("16 ans (162)"));
  // The girls' family has four headings, in columns 3 to 6. The later size columns stay in the
  // list with an empty heading, and their values read "0" instead of being blank.
  EXPECT_EQ(list->headerItem()->text(7), QString());
  EXPECT_EQ(list->topLevelItem(0)->text(6), QStringLiteral("92"));
  EXPECT_EQ(list->topLevelItem(0)->text(7), QStringLiteral("0"));
  EXPECT_TRUE(QFile::exists(history(QStringLiteral("petite_fil.txt"))));
}

TEST_F(GradingWindowTest, TheSizePanelCreatesASizeInTheFirstFreeSlotAndListsIt) {
  gradingSetup();
  EXPECT_EQ(form->settings().sComboBox18->currentIndex(), -1) << "no item of the difference scale is chosen at start";
  EXPECT_EQ(form->settings().sComboBox18->currentText(), QString());
  EXPECT_EQ(form->settings().sComboBox18->placeholderText(), QStringLiteral("1")) << "while it reads \"1\"";
  EXPECT_FALSE(form->settings().sComboBox18->isEditable());
  EXPECT_FALSE(sizes().sSpeedButton65->isEnabled()) << "disabled until a size is chosen";

  form->measures().sSpeedButton66->click();
  EXPECT_TRUE(form->sPanel21->isVisibleTo(form.get()));
  EXPECT_FALSE(form->sPanel16->isVisibleTo(form.get()));
  EXPECT_EQ(IsolationMode, 1);
  EXPECT_EQ(services.marginEnds, 1);
  // Opening the panel lists the base piece before any size has been created, so a created size is
  // at item 1 at the earliest.
  EXPECT_EQ(createdItems(), QStringList{QStringLiteral("Base : 40")});
  EXPECT_EQ(sizes().Label185->text(), QStringLiteral("1"));
  EXPECT_EQ(sizes().sLabel31->text(), QStringLiteral("1"));

  chooseSize(k38);
  EXPECT_TRUE(sizes().sSpeedButton65->isEnabled());
  EXPECT_EQ(sizes().Label91->text(), QStringLiteral("38"));
  EXPECT_EQ(sizes().sSpeedButton65->text(), QStringLiteral("Créer taille 38"));
  // The line panel was left with other join choices.
  testsupport::LeaveOtherJoinChoices(form->planLines());
  sizes().sSpeedButton65->click();
  // The build lists the piece's lines afresh: "Avec droite suivante" is the
  // only join choice again.
  EXPECT_EQ(testsupport::JoinChoices(form->planLines()), testsupport::OnlyNextLineJoin);
  EXPECT_EQ(createdItems(), (QStringList{QStringLiteral("Base : 40"), QStringLiteral("Taille créée : 38")}));
  EXPECT_EQ(sizes().sLabel31->text(), QStringLiteral("2"));
  EXPECT_EQ(SizeSlotCaption({0, 0}, 1), QStringLiteral("Taille créée : 38"));
  // The indexes are view, plan, slot and line. The measure "Tour" is 79,0 at 38 and 80,0 at 40, a
  // difference of -1, and the scale halves it to -0.5. Slot 0 belongs to the base, so the first
  // created size lands in slot 1.
  EXPECT_FLOAT_EQ(SizeSlotDifferences[0][0][1][1], -0.5f) << "halved: the scale untouched since start";
  EXPECT_FLOAT_EQ(SizeSlotDifferences[0][0][1][2], -0.5f);
  EXPECT_EQ(services.outlines, 1);
  EXPECT_EQ(services.legends, 1) << "the legend follows in isolation mode";
  EXPECT_TRUE(sizes().sSpeedButton65->isEnabled()) << "\"Créer taille\" stays enabled";
  for (QToolButton* b : {sizes().sSpeedButton04620, sizes().sSpeedButton06800, sizes().sSpeedButton31_correction})
    EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
  EXPECT_TRUE(form->message_info->text().startsWith(QStringLiteral("Si un ou plusieurs cotés")));

  // A second click for the same size adds no item.
  sizes().sSpeedButton65->click();
  // The existing size 38 is rebuilt in its slot, so the list still holds the base and one created
  // size.
  EXPECT_EQ(sizes().CheckListBox6->count(), 2);

  // The size and the base size are already there.
  chooseSize(k38);
  // The test for an existing size is made when a size is chosen, not when the button is clicked.
  // That is why the second click above was accepted, while choosing 38 again now turns the button
  // off.
  EXPECT_EQ(sizes().Label92->text(), QStringLiteral("Taille déjà créée !"));
  EXPECT_FALSE(sizes().sSpeedButton65->isEnabled());
  chooseSize(k40);
  EXPECT_EQ(sizes().Label92->text(), QStringLiteral("Taille déjà créée !"));
  EXPECT_FALSE(sizes().sSpeedButton65->isEnabled());

  // Back to the base piece: the contour panel again, the list refilled from
  // the slots, nothing selected or checked, the piece isolated again.
  sizes().sSpeedButton700->click();
  EXPECT_FALSE(form->sPanel21->isVisibleTo(form.get()));
  EXPECT_TRUE(form->sPanel16->isVisibleTo(form.get()));
  EXPECT_EQ(createdItems(), (QStringList{QStringLiteral("Base : 40"), QStringLiteral("Taille créée : 38")}));
  EXPECT_EQ(checks(), (std::vector<bool>{false, false}));
  EXPECT_EQ(sizes().CheckListBox6->currentRow(), -1);
  EXPECT_EQ(MarginActive, 0);
  // The check asks for at least one isolation, since opening the panel and going back may both
  // request one.
  EXPECT_GE(services.isolations, 1);
}

TEST_F(GradingWindowTest, AfterADeletedSizeANewSizeTakesTheFreeSlotNotItsListPosition) {
  gradingSetup();
  // Slots 0 (base), 1 free (a deleted size), 2 holds 36.
  plat::putField(SizeSlotNames[0][0][0], QStringLiteral("Base : 40"));
  // Slot and list position now differ on purpose: 36 is in slot 2 but will be item 1 of the list,
  // because the free slot 1 gives no item.
  plat::putField(SizeSlotNames[0][0][2], QStringLiteral("Taille créée : 36"));
  // The value 7 is one that no difference in this table could give, so it shows later whether the
  // data of slot 2 was kept and read.
  SizeSlotDifferences[0][0][2][1] = 7.0f;
  // The plan choice handler is called directly to refill the created-size list from the slots just
  // written.
  form->sComboBox14Change();
  EXPECT_EQ(createdItems(), (QStringList{QStringLiteral("Base : 40"), QStringLiteral("Taille créée : 36")}));
  EXPECT_EQ(checks(), (std::vector<bool>{true, true})) << "the plan choice checks every size";

  form->measures().sSpeedButton66->click();
  chooseSize(k38);
  sizes().sSpeedButton65->click();
  EXPECT_EQ(SizeSlotCaption({0, 0}, 1), QStringLiteral("Taille créée : 38"));
  EXPECT_EQ(SizeSlotCaption({0, 0}, 2), QStringLiteral("Taille créée : 36"));
  EXPECT_EQ(SizeSlotDifferences[0][0][2][1], 7.0f) << "36 keeps its slot";

  // The item shown carries its slot.
  const int outlinesBefore = services.outlines;
  const int baseDrawsBefore = services.baseDraws;
  // Row 1 is still 36 although slot 1 now holds 38. Using the row as a slot number would show the
  // wrong size.
  sizes().CheckListBox6->setCurrentRow(1);
  sizes().CheckListBox6DblClick();
  EXPECT_EQ(DisplayedGradeSize, 36);
  EXPECT_EQ(DisplayedSizeItem, 1);
  // The differences come from slot 2, where the 7 was stored, while DisplayedSizeItem keeps the
  // list position 1.
  EXPECT_EQ(DisplayedSizeDifference[1], 7.0f);
  EXPECT_EQ(services.outlines, outlinesBefore + 1);
  EXPECT_EQ(services.baseDraws, baseDrawsBefore) << "the size is drawn alone, without the base piece";
}

TEST_F(GradingWindowTest, TheDifferenceScaleHalvesUnlessItsWholeItemIsChosen) {
  gradingSetup();
  form->measures().sSpeedButton66->click();
  chooseSize(k38);
  // The table's difference at 38 is -1 cm; each click of "Créer taille"
  // builds size 38 again with the scale then in force.
  const struct {
    int item;  // -1: the box untouched since start
    float difference;
  } cases[] = {{-1, -0.5f}, {0, -1.0f}, {1, -0.5f}, {2, -0.5f}, {0, -1.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    if (c.item >= 0) {
      form->settings().sComboBox18->setCurrentIndex(c.item);
      // A combo box emits activated for a user's choice and not for setCurrentIndex, so the signal
      // is sent by hand for the setting to reach GradeScaleItem.
      emit form->settings().sComboBox18->activated(c.item);
    }
    EXPECT_EQ(GradeScaleItem, c.item);
    sizes().sSpeedButton65->click();
    // The slot stays 1 through all the cases, because building 38 again replaces its differences
    // and takes no new slot. With the table's -1, item 0 keeps -1 and the other cases give -0.5.
    EXPECT_FLOAT_EQ(SizeSlotDifferences[0][0][1][1], c.difference);
  }
  // A new project keeps the setting; the program's start puts it back.
  ResetAllState(StateReset::NewProject);
  // The last case chose item 0, and that is what must survive the change of project.
  EXPECT_EQ(GradeScaleItem, 0);
  EXPECT_TRUE(CreatedSizeList.empty()) << "the created-size list goes with the project";
  ResetAllState(StateReset::Start);
  EXPECT_EQ(GradeScaleItem, -1);
}

TEST_F(GradingWindowTest, MissingValuesOfTheChosenSizeAreCountedAndTold) {
  gradingSetup();
  // A value of 0,5 is treated as a missing measurement. Row 0 is the one named row of this setup,
  // which gives the count of 1 in the label.
  plat::putField(MeasurementTable.SizeValue[k52][0], QStringLiteral("0,5"));
  form->measures().sSpeedButton66->click();
  messages->clear();
  chooseSize(k52);
  EXPECT_EQ(sizes().Label92->text(), QStringLiteral("1 Mauvaise mesure!"));
  ASSERT_EQ(messages->shown().size(), 1u);
  EXPECT_TRUE(messages->shown()[0].text.startsWith(QStringLiteral("Une ou plusieurs mesures sont manquantes")));
  EXPECT_TRUE(sizes().sSpeedButton65->isEnabled()) << "creation stays possible";
  messages->clear();
  chooseSize(k38);
  // The count is made for the chosen size alone. At 38 the row holds 79,0, so nothing is reported
  // although 52 still has its bad value.
  EXPECT_TRUE(messages->shown().empty()) << "0,5 counts as missing for 52 only";
}

TEST_F(GradingWindowTest, WithoutAnIsolatedPieceNothingIsCreated) {
  gradingSetup();
  form->measures().sSpeedButton66->click();
  chooseSize(k38);
  // The piece disappears after the size was chosen, when the button is already enabled, so the
  // refusal has to come from the creation itself.
  CutPlanPointCount = 0;
  messages->clear();
  sizes().sSpeedButton65->click();
  ASSERT_EQ(messages->shown().size(), 1u);
  EXPECT_EQ(messages->shown()[0].title, QStringLiteral("Message de Vardelis"));
  EXPECT_EQ(messages->shown()[0].text,
            QStringLiteral("Aucune isolation utilisable pour créer une taille différente\nà partir d'une pièce de "
                           "talven, isolé le plan de coupe. !\n"));
  // The one item left is the base, and neither the change mark nor the outline count has moved:
  // the refusal happens before anything is written or drawn.
  EXPECT_EQ(sizes().CheckListBox6->count(), 1);
  EXPECT_EQ(SizeTableChanged, 0);
  EXPECT_EQ(services.outlines, 0);
}

TEST_F(GradingWindowTest, AnUnnamedLineSendsTheSizePanelBackToTheBasePiece) {
  gradingSetup(6);
  std::memcpy(PlanLineNames[0][0][2], UnnamedLineText, sizeof UnnamedLineText);
  // These three values are set to the opposite of what the return to the base piece must leave, so
  // the checks below cannot pass merely because nothing happened.
  PieceMemorised = 0;
  MarginActive = 1;
  form->measures().sSpeedButton57->setEnabled(false);
  const int isolationsBefore = services.isolations;
  form->measures().sSpeedButton66->click();
  ASSERT_FALSE(messages->shown().empty());
  EXPECT_TRUE(messages->shown().back().text.startsWith(QStringLiteral("Une ou plusieurs droites ou courbes")));
  EXPECT_FALSE(form->sPanel21->isVisibleTo(form.get()));
  EXPECT_TRUE(form->sPanel16->isVisibleTo(form.get()));
  // The base piece is the plan chosen again as its box chooses it, margins
  // off, then isolated at base size.
  EXPECT_EQ(PieceMemorised, 1);
  EXPECT_EQ(MarginActive, 0);
  EXPECT_TRUE(form->measures().sSpeedButton57->isEnabled());
  EXPECT_EQ(services.isolations, isolationsBefore + 1);
  EXPECT_EQ(sizes().CheckListBox6->currentRow(), -1);
  for (bool checked : checks()) EXPECT_FALSE(checked);
}

// A release of the cutting-plan zoom bar draws the size legend again in
// isolation mode, and the checked sizes again once some were drawn.
TEST_F(GradingWindowTest, ReleasingThePlanZoomBarRedrawsTheLegendAndTheCheckedSizes) {
  struct Case {
    int isolation, checkedDrawn;
    int legends;       // size legends drawn by the release
    int checkedAfter;  // CheckedSizesDrawn after it (the redraw recounts)
  };
  const Case cases[] = {{0, 0, 0, 0}, {1, 0, 1, 0}, {0, 3, 0, 0}, {1, 3, 1, 0}};
  gradingSetup();
  for (const Case& c : cases) {
    IsolationMode = c.isolation;
    // The count is set without any size being listed as checked. The redraw counts again and finds
    // none, which is why 3 becomes 0 afterwards.
    CheckedSizesDrawn = c.checkedDrawn;
    const int legends = services.legends;
    QSlider* bar = form->sTrackBar2;
    // The release is sent straight to the bar, so no press is needed before it and the slider
    // keeps its value. What is tested is the reaction to the release alone.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), bar->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &release);
    QApplication::processEvents();
    // The legend depends on the isolation mode only: cases 2 and 4 expect one more legend, with or
    // without checked sizes drawn before.
    EXPECT_EQ(services.legends - legends, c.legends) << c.isolation << " " << c.checkedDrawn;
    EXPECT_EQ(CheckedSizesDrawn, c.checkedDrawn > 0 ? c.checkedAfter : c.checkedDrawn)
        << c.isolation << " " << c.checkedDrawn;
  }
  // The mode is a global, so it is put back to 0 before the window is torn down.
  IsolationMode = 0;
}

TEST_F(GradingWindowTest, WithNoPlanSelectedTheSizeButtonsDoNothing) {
  gradingSetup();
  form->measures().sComboBox14->setCurrentIndex(-1);
  form->measures().sSpeedButton66->click();
  EXPECT_FALSE(form->sPanel21->isVisibleTo(form.get()));
  EXPECT_EQ(IsolationMode, 0);
  chooseSize(k38);
  sizes().sSpeedButton65->click();
  EXPECT_EQ(SizeTableChanged, 0);
  // Without a plan even the base item is absent, unlike the one-item list of an opened panel that
  // has created nothing.
  EXPECT_EQ(sizes().CheckListBox6->count(), 0);
}

// Moving through the size list or the created-size list with the arrow keys
// chooses as a click does.
TEST_F(GradingWindowTest, TheArrowKeysChooseInTheSizeListsAsAClickDoes) {
  struct Case {
    const char* how;
    bool sizeList;  // sListBox1; otherwise CheckListBox6
    // Rows are positions in the list under test: in the size list 1 is size 36 and k40 is size 40,
    // while in the created-size list 0 is the base and 1 is the size 38.
    int from, key, to;
  };
  const Case cases[] = {{"size list, down to 38", true, 1, Qt::Key_Down, k38},
                        {"size list, up to 38", true, k40, Qt::Key_Up, k38},
                        {"created sizes, down to 38", false, 0, Qt::Key_Down, 1},
                        {"created sizes, up to the base", false, 1, Qt::Key_Up, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // Calling both fixture steps here stays balanced with the calls GoogleTest makes around the
    // test. The recorder's counters and the temporary home carry over between cases, which matters
    // to none of the checks below.
    TearDown();  // a fresh window for each case
    SetUp();
    gradingSetup();
    form->measures().sSpeedButton66->click();
    if (!c.sizeList) {
      chooseSize(k38);
      sizes().sSpeedButton65->click();
      ASSERT_EQ(sizes().CheckListBox6->count(), 2);
      // The button is on after the creation. This gives meaning to the later check that choosing
      // an item turns it off.
      ASSERT_TRUE(sizes().sSpeedButton04620->isEnabled());
    }
    QListWidget* list = c.sizeList ? sizes().sListBox1 : sizes().CheckListBox6;
    // The starting row is set from code. The key then moves by one row, so the final choice is the
    // one next to it.
    list->setCurrentRow(c.from);
    QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
    // sendEvent hands the key to the list directly and returns once it is handled, so the list
    // needs neither the keyboard focus nor a window on screen.
    QApplication::sendEvent(list, &press);
    ASSERT_EQ(list->currentRow(), c.to);
    if (c.sizeList) {
      EXPECT_EQ(sizes().Label91->text(), QStringLiteral("38"));
      EXPECT_EQ(sizes().sSpeedButton65->text(), QStringLiteral("Créer taille 38"));
      EXPECT_TRUE(sizes().sSpeedButton65->isEnabled());
    } else {
      EXPECT_TRUE(sizes().sSpeedButton0582->isEnabled()) << "\"Supprimer la taille en cours\" offered";
      EXPECT_FALSE(sizes().sSpeedButton04620->isEnabled());
      // The label of the link correction panel follows the same choice, and is compared with the
      // item reached by the key, not with the starting one.
      EXPECT_EQ(form->linkCorrections().Label190->text(), sizes().CheckListBox6->item(c.to)->text());
    }
  }
}

TEST_F(GradingWindowTest, ShowOrHideChecksOrUnchecksTheCreatedSizes) {
  // Clicked before any setup, the button finds no created size and must answer with the message
  // alone, without a redraw.
  sizes().SpeedButton2->click();
  EXPECT_TRUE(lastMessageSays("Aucune taille de créée !! \n Veuillez en créer ou moins une pour l'afficher."));
  EXPECT_EQ(services.checkedRedraws, 0);

  gradingSetup();
  plat::putField(SizeSlotNames[0][0][0], QStringLiteral("Base : 40"));
  plat::putField(SizeSlotNames[0][0][1], QStringLiteral("Taille créée : 38"));
  plat::putField(SizeSlotNames[0][0][2], QStringLiteral("Taille créée : 42"));
  form->sComboBox14Change();
  ASSERT_EQ(checks(), (std::vector<bool>{true, true, true}));
  // Each redraw of the checked sizes draws the outline of each checked size.
  services.outlines = 0;
  sizes().SpeedButton2->click();
  EXPECT_EQ(checks(), (std::vector<bool>{true, false, false})) << "item 1 was checked: all off, the base on";
  EXPECT_EQ(services.outlines, 1);
  sizes().SpeedButton2->click();
  EXPECT_EQ(checks(), (std::vector<bool>{true, true, true}));
  // The counter adds up over the steps: 1 for the base alone, then 3 for base, 38 and 42, which
  // makes 4.
  EXPECT_EQ(services.outlines, 4);

  // A check by the user redraws the checked sizes.
  sizes().CheckListBox6->item(2)->setCheckState(Qt::Unchecked);
  // The check mark shown in the list and the one kept in CreatedSizeList must agree, since the
  // user's change goes through the item.
  EXPECT_FALSE(CreatedSizeList[2].checked);
  // Two sizes are still checked, the base and 38, so the redraw adds 2 to the 4 counted so far.
  EXPECT_EQ(services.outlines, 6);
}

TEST_F(GradingWindowTest, TheTracingPictureIsReadByContentAndOffersTheCommonTable) {
  const QString folder = WorkspaceFolder + QStringLiteral("/Dessin_Talven");
  QDir().mkpath(folder);
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(folder + QStringLiteral("/plan.bmp"), "PNG")) << "a PNG under a .bmp name";
  form->sSpeedButton69->setEnabled(true);
  // File names are taken in the order they are queued: first the picture to trace, then the name
  // for the new table once the question about it has been answered with yes.
  messages->queueFile(folder + QStringLiteral("/plan.bmp"));
  messages->queueAnswer(plat::Answer::Yes);  // create the 15-name table
  messages->queueFile(history(QStringLiteral("calque.txt")));
  form->sSpeedButton69->click();
  EXPECT_EQ(ModelTraceActive, 1);
  EXPECT_EQ(form->OverlayImage.width(), 40);
  EXPECT_EQ(form->OverlayImage.pixel(5, 5), plat::clRed);
  EXPECT_TRUE(form->bust().sSpeedButton58005->isEnabled());
  // The table created on the way becomes the loaded one, and the creation panel stays hidden
  // during it.
  EXPECT_EQ(MeasureFileLoaded, 1);
  EXPECT_FALSE(form->tableCreation().isVisibleTo(form.get()));
  const QByteArray bytes = testsupport::readAll(history(QStringLiteral("calque_per.txt")));
  ASSERT_EQ(bytes.size(), 55200);
  // Byte 14400 is where the names begin, so this is the name of row 0.
  EXPECT_EQ(textAt(bytes, 14400), "Longeur dos");
  // The text is stored with one byte per character, and E9 is the accented e. The literal is split
  // after it because a hexadecimal escape takes in all the hex digits that follow, and the "c" of
  // the next word is one.
  EXPECT_EQ(textAt(bytes, 0), "Auncune pr\xE9" "cision sur cette mesure");
  // The three name boxes take the new names: naming panel, size deviation
  // editor, drawing page.
  EXPECT_EQ(form->planLines().sComboBox3->count(), 15);
  EXPECT_EQ(form->sizeDifferences().sComboBox5->count(), 15);
  // This box keeps its own first entry, so 15 new names make 16 items, where the other two boxes
  // are refilled with the names alone.
  EXPECT_EQ(form->linePanel().sComboBox8->count(), 16) << "appended behind its \"Non renseigné\"";
  // Saved as the page saves: its label and its file list name the new file.
  EXPECT_EQ(form->measureTable().sLabel10->text(), QStringLiteral("calque_per.txt"));
  QTreeWidget* files = form->measureTable().ListView1;
  ASSERT_EQ(files->topLevelItemCount(), 1);
  EXPECT_EQ(files->topLevelItem(0)->text(2), QStringLiteral("calque_per.txt"));

  // A file that is no picture: told, and nothing more happens.
  ModelTraceActive = 0;
  testsupport::writeAll(folder + QStringLiteral("/faux.jpg"), QByteArray("not a picture"));
  messages->clear();
  messages->queueFile(folder + QStringLiteral("/faux.jpg"));
  form->sSpeedButton69->click();
  ASSERT_EQ(messages->shown().size(), 1u);
  EXPECT_EQ(messages->shown()[0].text, QStringLiteral("Ce fichier image ne peut pas être lu."));
  EXPECT_EQ(ModelTraceActive, 0);
}

TEST_F(GradingWindowTest, OneDeviationFillsEverySizeColumnFromTheBase) {
  MeasureDeviationPanel& bar = form->deviations();
  EXPECT_EQ(bar.sComboBox15_ecart->currentText(), QStringLiteral("1"));
  EXPECT_EQ(bar.sComboBox11->currentText(), QStringLiteral("0,5"));
  EXPECT_EQ(bar.sComboBox9->currentText(), QStringLiteral("40"));
  for (QComboBox* c : {bar.sComboBox15_ecart, bar.sComboBox11, bar.sComboBox9}) EXPECT_FALSE(c->isEditable());
  // The timer's handler is called directly to bring the button states up to date, with no waiting
  // for a real tick.
  form->Timer1Timer();
  EXPECT_FALSE(bar.sSpeedButton580001->isEnabled()) << "no table file";

  BaseSize = 38;
  ProjectSizeText = QStringLiteral("38");
  QDir().mkpath(history(QString()));
  plat::putField(MeasurementFileName, history(QStringLiteral("robe_fem.txt")));
  plat::putField(MeasurementTable.MeasureName[0], QStringLiteral("Tour"));
  plat::putField(MeasurementTable.SizeValue[2][0], QStringLiteral("88"));
  // Row 1 has a value but no name, to show that the calculation covers such rows as well.
  plat::putField(MeasurementTable.SizeValue[2][1], QStringLiteral("36,5"));
  form->Timer1Timer();
  ASSERT_TRUE(bar.sSpeedButton580001->isEnabled());
  bar.sComboBox15_ecart->setCurrentIndex(3);  // "2"
  messages->queueAnswer(plat::Answer::Yes);
  bar.sSpeedButton580001->click();
  // Each column is the base value plus 2 for each size step from 38, which is item 2. Item 0 gives
  // 88 - 2 * 2 = 84 and item 9 gives 88 + 7 * 2 = 102.
  const QStringList expected{"84", "86", "88", "90", "92", "94", "96", "98", "100", "102"};
  for (int c = 0; c < MeasureSizes; ++c)
    EXPECT_EQ(plat::getField(MeasurementTable.SizeValue[c][0]), expected[c]) << c;
  // The base of row 1 is 36,5 and size 34 is two steps below, so 36,5 - 2 * 2 = 32,5. The decimal
  // comma is kept in the result.
  EXPECT_EQ(plat::getField(MeasurementTable.SizeValue[0][1]), QStringLiteral("32,5")) << "unnamed rows too";
  EXPECT_EQ(MeasureFileModified, 1);
  const QByteArray bytes = testsupport::readAll(history(QStringLiteral("robe_fem.txt")));
  ASSERT_EQ(bytes.size(), 55200);
  // Byte 18000 is row 0 of size 34, the first value of the file. The new values were therefore
  // saved to the table file and not just kept in memory.
  EXPECT_EQ(textAt(bytes, 18000), "84");
  auto* list = form->controls().get<QTreeWidget>("Mesure_enregistrer");
  ASSERT_NE(list, nullptr);
  // Two rows hold values but the list shows one, because row 1 has no name.
  ASSERT_EQ(list->topLevelItemCount(), 1);
  EXPECT_EQ(list->topLevelItem(0)->text(3), QStringLiteral("84"));
}

TEST_F(GradingWindowTest, PerSizeDeviationFollowsTheFamilyAndAppliesOnce) {
  MeasureDeviationPanel& bar = form->deviations();
  TableCreationPanel& families = form->tableCreation();
  // A girl's table with the girl's button checked is refused, once.
  MeasureFileType = 2;
  families.sRadioButton13->setChecked(true);
  // The box is enabled by hand, since a click on a disabled box would not reach the check of the
  // family.
  bar.sCheckBox12->setEnabled(true);
  bar.sCheckBox12->click();
  ASSERT_EQ(messages->shown().size(), 1u);
  EXPECT_EQ(messages->shown()[0].text, QStringLiteral("La modification des écarts de taille n'est disponible\nque "
                                                      "pour les fichiers de mesure type Femme Homme et Vide !"));
  // The click ticks the box and the refusal takes the tick off again. That second change must not
  // raise the message once more, which the count of one message above confirms.
  EXPECT_FALSE(bar.sCheckBox12->isChecked());
  EXPECT_FALSE(bar.sSpeedButton68->isEnabled());

  // "Vide" checked allows it; base 40, target 34, deviation 2: base - 2.
  families.sRadioButton18->setChecked(true);
  bar.sCheckBox12->click();
  ASSERT_TRUE(bar.sCheckBox12->isChecked());
  ASSERT_TRUE(bar.sSpeedButton68->isEnabled());
  BaseSize = 40;
  ProjectSizeText = QStringLiteral("40");
  QDir().mkpath(history(QString()));
  plat::putField(MeasurementFileName, history(QStringLiteral("robe_per.txt")));
  plat::putField(MeasurementTable.MeasureName[0], QStringLiteral("Tour"));
  plat::putField(MeasurementTable.SizeValue[3][0], QStringLiteral("90"));
  bar.sComboBox9->setCurrentIndex(0);   // 34
  bar.sComboBox11->setCurrentIndex(3);  // "2"
  bar.sSpeedButton68->click();
  // The deviation is taken off once, 90 - 2 = 88, although 34 lies three sizes below 40. This
  // differs from the one-deviation button, which multiplies by the number of steps.
  EXPECT_EQ(plat::getField(MeasurementTable.SizeValue[0][0]), QStringLiteral("88"));
  bar.sCheckBox12->click();
  EXPECT_FALSE(bar.sSpeedButton68->isEnabled());

  // A created table enables the box again, unchecked, its controls off.
  bar.sCheckBox12->click();
  form->deviations().tableCreated();
  EXPECT_TRUE(bar.sCheckBox12->isEnabled());
  EXPECT_FALSE(bar.sCheckBox12->isChecked());
  EXPECT_FALSE(bar.sComboBox9->isEnabled());
}

TEST_F(GradingWindowTest, EachLineGivesItsOwnLengthToItsBaseMeasure) {
  gradingSetup(4);
  for (int l = 1; l <= 3; ++l) {
    const QString name = QString(QChar('A' + l - 1));
    plat::putField(PlanLineNames[0][0][l], name);
    plat::putField(MeasurementTable.MeasureName[l], name);
    CutPlanLineLength[0][0][l] = 10.0f * float(l);
  }
  QDir().mkpath(history(QString()));
  plat::putField(MeasurementFileName, history(QStringLiteral("plan_per.txt")));
  messages->queueAnswer(plat::Answer::Yes);
  form->sSpeedButton81Click();
  EXPECT_EQ(plat::getField(MeasurementTable.SizeValue[3][1]), QStringLiteral("10"));
  EXPECT_EQ(plat::getField(MeasurementTable.SizeValue[3][2]), QStringLiteral("20"));
  EXPECT_EQ(plat::getField(MeasurementTable.SizeValue[3][3]), QStringLiteral("30"));
  // The separate copy of the base values must follow the table. Its index 2 is row 2, the measure
  // "B" with length 20.
  EXPECT_EQ(plat::getField(BaseSizeValues[2]), QStringLiteral("20"));
}

}  // namespace

// A table file whose named rows have unnamed rows between them (as a list
// saved with an unnamed item leaves it), opened from the file list while a
// plan is shown: the naming panel's refresh puts each listed row back where
// it stands, so the next save keeps every measurement once, with its values.
TEST_F(GradingWindowTest, ATableWithUnnamedRowsBetweenItsRowsIsSavedWithEachRowOnce) {
  // The last entry of each saved list is empty on purpose. It checks that the row after the last
  // name is blank, so a measurement left behind at its old place or written twice is caught.
  const struct {
    const char* what;
    std::vector<const char*> rows;  // names of rows 0, 1, ... ("" = unnamed)
    QStringList saved;              // names of the saved rows 0, 1, ...
  } cases[] = {
      {"one gap", {"Tour", "", "Carrure"}, {"Tour", "Carrure", ""}},
      {"gaps first and between", {"", "Tour", "", "", "Carrure", "Dos"}, {"Tour", "Carrure", "Dos", ""}},
      {"no gap", {"Tour", "Carrure"}, {"Tour", "Carrure", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    gradingSetup();
    QDir().mkpath(history(QString()));
    // The table starts zeroed, so rows and sizes that are not filled below read as empty texts in
    // the file.
    TMeasurementFile table{};
    for (int r = 0; r < int(c.rows.size()); ++r) {
      plat::putField(table.MeasureName[r], QString::fromUtf8(c.rows[r]));
      // Size 34 carries the row's name, so each value can be followed.
      if (c.rows[r][0] != '\0') plat::putField(table.SizeValue[0][r], QStringLiteral("v ") + c.rows[r]);
    }
    const QString name = QStringLiteral("trous_per.txt");
    QFile::remove(history(name));
    // The structure is written byte for byte, since its memory layout is the layout of the table
    // file.
    testsupport::writeAll(history(name), QByteArray(reinterpret_cast<const char*>(&table), sizeof table));
    MeasureTablePanel& page = form->measureTable();
    page.FillMeasurementFileList();
    ASSERT_EQ(page.ListView1->topLevelItemCount(), 1);
    page.ListView1->setCurrentItem(page.ListView1->topLevelItem(0));
    // The row is made current and selected as well as double-clicked, because the signal sent by
    // hand does not change the selection as a real double click would.
    page.ListView1->topLevelItem(0)->setSelected(true);
    emit page.ListView1->itemDoubleClicked(page.ListView1->topLevelItem(0), 2);
    // Opening from the list leaves the bare file name here, whereas creating a table stores the
    // full path. The save below still has to reach the file in the history folder.
    ASSERT_EQ(plat::getField(MeasurementFileName), name);

    form->sSpeedButton36Click();
    const QByteArray bytes = testsupport::readAll(history(name));
    ASSERT_EQ(bytes.size(), 55200);
    for (int r = 0; r < int(c.saved.size()); ++r) {
      // In the one-gap case "Carrure" stood in row 2 and is saved in row 1, at 14400 + 30 = 14430.
      // Row 2, at 14460, must then be empty.
      EXPECT_EQ(QString::fromLatin1(textAt(bytes, 14400 + 30 * r)), c.saved[r]) << "row " << r;
      const QString value = c.saved[r].isEmpty() ? QString() : QStringLiteral("v ") + c.saved[r];
      // The value is read at the same row of size 34, so "v Carrure" is expected at 18030 beside
      // its name, and an empty name must go with an empty value.
      EXPECT_EQ(QString::fromLatin1(textAt(bytes, 18000 + 30 * r)), value) << "row " << r;
    }
    // The save loop uses one window for all cases, so the modified mark is cleared before the next
    // file is opened.
    MeasureFileModified = 0;
  }
}
