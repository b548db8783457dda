// The elements window sPanel20 on the real main window offscreen: opening,
// the selection lists, browsing with the preview and the echo, storing,
// changing and deleting stored elements, their refusals and "Ok".
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <cstring>
#include <memory>
#include <vector>

#include "bust/bust_creation_panel.h"
#include "bust/bust_selection_panel.h"
#include "bust/bust_measures.h"
#include "bust/bust_state.h"
#include "bust/personal_bank.h"
#include "platform/cp1252.h"
#include "projects/workspace_state.h"
#include "testsupport/testsupport.h"
#include "bust/recording_commands.h"
#include "elements/element_bank.h"
#include "elements/elements_panel.h"
#include "elements/elements_state.h"
#include "main/tools_fixture.h"
#include "projects/project_record.h"
#include "projects/project_record_state.h"
#include "projects/projects_state.h"
#include "platform/widgets.h"

using namespace tools;

namespace {

// Adds to the tools fixture what these tests share: opening the window with a prepared bank,
// filling bank slots, and reading back the last message box and the colour of the info line.
class ElementsWindowTest : public ToolsTest {
 protected:
  ElementsPanel& panel() { return form->elements(); }
  TForm1& open(int language = 0) {
    // The window loads the bank of its (empty) bank folder at start: the
    // elements a test stored before are put back as if the file held them.
    auto stored = std::make_unique<TElementBank>(ElementBank);
    // The copy lives on the heap because the bank is too large to put on the stack without care.
    // It has to be taken before start(), which overwrites ElementBank, and put back before the
    // click, which reads the bank to fill the lists.
    start();
    ElementBank = *stored;
    // Language and view are set before the click, since opening chooses its texts and its view
    // from them.
    LanguageIndex = language;
    BustFrontView = 1;
    form->sSpeedButton95Click();
    return *form;
  }
  // An element of `lines` lines in slot `slot` of the selection.
  static void storeElement(const ElementSelection& sel, int slot, int lines, int x0 = 1500) {
    // Line k runs from x0 + 150k to x0 + 150k + 150 at Y 1500, so the lines join end to end. Just
    // 2 * lines entries are written: storing a shorter element over a longer one would leave the
    // old tail in the slot.
    const int t = TracingTypeSlot(sel.tracingItem);
    for (int k = 0; k < lines; ++k) {
      ElementBank.X[sel.view][t][sel.elementType][slot][2 * k] = x0 + 150 * k;
      ElementBank.Y[sel.view][t][sel.elementType][slot][2 * k] = 1500;
      ElementBank.X[sel.view][t][sel.elementType][slot][2 * k + 1] = x0 + 150 * k + 150;
      ElementBank.Y[sel.view][t][sel.elementType][slot][2 * k + 1] = 1500;
      ElementBank.LineFlag[sel.view][t][sel.elementType][slot][2 * k] = 1;
    }
  }
  // A byte copy of the whole bank, so a test can show that a refused action changed nothing
  // anywhere in it.
  static std::vector<char> bankBytes() {
    const char* p = reinterpret_cast<const char*>(&ElementBank);
    return {p, p + sizeof ElementBank};
  }
  // An empty string when no box was shown, so a check on a missing box fails on the text instead
  // of reading back() of an empty list.
  QString lastTitle() { return script().shown().empty() ? QString() : script().shown().back().title; }
  QString lastText() { return script().shown().empty() ? QString() : script().shown().back().text; }
  plat::TColor infoColour() { return plat::fromQColor(form->message_info->palette().color(QPalette::WindowText)); }
};

TEST_F(ElementsWindowTest, OpeningPlacesTheWindowOnTheTracesViewWithTheAxis) {
  start();
  // Leaves the list on another view, so that "Face" afterwards shows that opening itself chose the
  // view of the trace.
  panel().sComboBox16->setCurrentIndex(2);
  BustFrontView = 1;
  form->sSpeedButton95Click();
  EXPECT_FALSE(panel().isHidden());
  EXPECT_EQ(panel().geometry(), QRect(964, 20, 345, 833));
  EXPECT_EQ(panel().sComboBox16->currentText(), "Face");
  EXPECT_EQ(panel().sComboBox14_type_element->count(), 5);
  EXPECT_EQ(panel().sComboBox14_type_tracer->count(), 12);
  const plat::Canvas& preview = form->Image4_ajout->canvas();
  // The axis is dashed with a period of 15 pixels: of each period the offsets 0 and 9 are coloured
  // and offset 12 falls in the gap.
  for (int y = 15; y <= 300; y += 15) {
    EXPECT_EQ(preview.pixel(150, y), plat::clFuchsia) << y;
    EXPECT_EQ(preview.pixel(150, y + 9), plat::clFuchsia) << y;
    EXPECT_NE(preview.pixel(150, y + 12), plat::clFuchsia) << y;
  }
  // The garment list is locked once the window is open, and the current figure top is recorded as
  // the end of the base trace.
  EXPECT_FALSE(form->controls().get<QWidget>("sComboBox13_selection_type")->isEnabled());
  EXPECT_EQ(BaseTraceTop, FigureTop);
  EXPECT_EQ(ElementColouring, 0);
}

// The window's place is given for a full-width drawing column: with the
// project browser open beside a narrower column, it opens within the
// column's width (built then, as at start).
TEST_F(ElementsWindowTest, TheWindowOpensWithinANarrowDrawingColumn) {
  start();
  form->resize(1920, 1040);
  form->show();
  // At its usual place the panel spans X 964 to 1308, wholly outside a column 820 wide, so it has
  // to be moved to be seen.
  form->sPanel14->setFixedWidth(317);
  QWidget* column = form->controls().get<QWidget>("sPanel1");
  column->setFixedWidth(820);
  // Lets the layout take the fixed widths before the click, as the panel is placed from the
  // column's width at that time.
  QCoreApplication::processEvents();
  BustFrontView = 1;
  form->sSpeedButton95Click();
  QCoreApplication::processEvents();
  ASSERT_TRUE(panel().isVisibleTo(form.get()));
  EXPECT_GE(panel().x(), 0);
  EXPECT_LE(panel().geometry().right(), column->rect().right()) << panel().x() << " in " << column->width();
}

// Types 2 and 4 hold elements and types 0 and 1 none, so type 2 is chosen. Its count is 2, and
// sLabel107 shows one more, 3.
TEST_F(ElementsWindowTest, OpeningSelectsTheFirstTypeHoldingElements) {
  storeElement({0, 0, 2}, 1, 1);
  storeElement({0, 0, 2}, 2, 1);
  storeElement({0, 0, 4}, 1, 1);
  open();
  EXPECT_EQ(panel().sComboBox14_type_element->currentIndex(), 2);
  EXPECT_EQ(panel().sLabel106->text(), "2");
  EXPECT_EQ(panel().sLabel109->text(), "Poche(s)");
  EXPECT_EQ(panel().sLabel107->text(), "3");
  EXPECT_EQ(panel().sLabel114->text(), "2");
  EXPECT_TRUE(panel().sSpeedButton27_modifier->isEnabled());
  EXPECT_TRUE(panel().sSpeedButton105_supprimer->isEnabled());
}

TEST_F(ElementsWindowTest, OpeningOnAMouldedTraceAsksToGoBackAndKeepsTheBustButtons) {
  RecordingCommands commands;
  setBustProjectCommands(&commands);
  start();
  auto* garment = form->controls().get<QComboBox>("sComboBox13_selection_type");
  ASSERT_NE(garment, nullptr);
  garment->setCurrentIndex(garment->count() - 1);  // "Autres": not a tracing type
  // One button on and one off, so the recorded states can be told apart and neither can come from
  // a fixed value.
  form->controls().setEnabled("sSpeedButton85_cre_vur_derriere", true);
  form->controls().setEnabled("sSpeedButton85_cre_bras_profil", false);
  MouldedMode = 1;
  LanguageIndex = 1;
  form->sSpeedButton95Click();
  // The recorder is a local object whose address was handed over, so the pointer is withdrawn
  // before the test can end.
  setBustProjectCommands(nullptr);
  EXPECT_EQ(commands.calls, std::vector<std::string>{"unmould"});
  EXPECT_EQ(panel().sComboBox14_type_tracer->currentIndex(), 0);
  EXPECT_EQ(panel().sLabel109->text(), "Collar");
  // Opening switches the button off after recording its state; ElementSavedButtons holds the back
  // button at index 1 and the arm button at index 2, and "Ok" gives both back.
  EXPECT_FALSE(enabled("sSpeedButton85_cre_vur_derriere"));
  EXPECT_EQ(ElementSavedButtons[1], 1);
  EXPECT_EQ(ElementSavedButtons[2], 0);
  form->sSpeedButton104Click();
  EXPECT_TRUE(enabled("sSpeedButton85_cre_vur_derriere"));
  EXPECT_FALSE(enabled("sSpeedButton85_cre_bras_profil"));
}

TEST_F(ElementsWindowTest, TracingTypesFromTheFifthShowTheOthersSlotWithTheHint) {
  // Stored through item 4, whose slot is shared by the later tracing items: items 11 and 8 must
  // therefore count the same single element.
  storeElement({0, 4, 0}, 1, 2);
  open();
  // Item 8 comes last because the name and the hint checked after the loop belong to the item left
  // selected.
  for (int item : {4, 11, 8}) {
    panel().sComboBox14_type_tracer->setCurrentIndex(item);
    form->sComboBox14_type_tracerChange();
    EXPECT_EQ(panel().sLabel114->text(), "1") << item;
  }
  EXPECT_EQ(panel().sComboBox14_type_tracer->currentText(), "Manteau long");
  EXPECT_TRUE(form->message_info->text().startsWith(
      "Les éléments créés sur ce type de tracé seront sauvegardés sur le type (Autres)"));
  EXPECT_EQ(infoColour(), plat::clMaroon);
  // Item 1 has a slot of its own, which is empty here, so the actions that need a stored element
  // are switched off.
  panel().sComboBox14_type_tracer->setCurrentIndex(1);
  form->sComboBox14_type_tracerChange();
  EXPECT_EQ(panel().sLabel114->text(), "0");
  EXPECT_FALSE(panel().sSpeedButton105_supprimer->isEnabled());
  EXPECT_FALSE(panel().sSpeedButton98->isEnabled());
  EXPECT_FALSE(panel().sSpeedButton27_modifier->isEnabled());
}

// The trace is a front one, so choosing another view only brings the message, and the list returns
// to "Face".
TEST_F(ElementsWindowTest, AnotherViewShowsItsBoxAndGoesBackToTheTracesView) {
  open();
  panel().sComboBox16->setCurrentIndex(1);
  form->sComboBox16Change();
  ASSERT_FALSE(script().shown().empty());
  EXPECT_EQ(lastTitle(), "Message de Talven");
  EXPECT_TRUE(lastText().startsWith("Pour créer un élément d'une des trois vues, il faut,\n tout d'abort être dans "
                                    "la vue correspondante!"));
  EXPECT_EQ(panel().sComboBox16->currentText(), "Face");
}

// "Buste" shows the bust of the view chosen in the window (its side radio
// checked), unchecked removes it; the zoom stays where it was.
TEST_F(ElementsWindowTest, TheBustBoxShowsTheChosenViewsBustAndKeepsTheZoom) {
  open();
  form->sTrackBar1->setValue(3);
  // Both flags are cleared first, so finding them at 1 shows that ticking the box loaded and drew
  // the bust.
  DressingBustShown = 0;
  BustLoaded = 0;
  {
    // Signals are blocked so that the list can stay on the second view: its change handler would
    // put the view of the trace back.
    QSignalBlocker quiet(panel().sComboBox16);
    panel().sComboBox16->setCurrentIndex(1);
  }
  panel().sCheckBox21->setChecked(true);
  EXPECT_TRUE(form->bustSelection().sRadioButton20->isChecked());
  EXPECT_EQ(DressingBustShown, 1) << "\"Créer ou rappeler\" ran";
  EXPECT_EQ(BustLoaded, 1);
  EXPECT_EQ(form->sTrackBar1->value(), 3);
  plat::Canvas& bust = form->Image2->canvas();
  // A black patch covering the pixel (20, 20) is painted first; on a white image the removal could
  // not be told from doing nothing.
  bust.brush().color = plat::clBlack;
  bust.fillRect(10, 10, 40, 40);
  panel().sCheckBox21->setChecked(false);
  EXPECT_EQ(bust.pixel(20, 20), plat::resolveColor(plat::clWhite)) << "\"Retirer le buste\" whitened the bust";
  EXPECT_EQ(form->sTrackBar1->value(), 3);
}

// The side radio's own handler (which reloads the bust measures) runs only
// when ticking "Buste" changes the side: measures typed on the side already
// chosen stay as typed.
TEST_F(ElementsWindowTest, TheBustBoxReloadsTheMeasuresOnlyWhenItChangesTheSide) {
  struct Case {
    const char* name;
    // A pointer to member names the radio button, because the table is built before each case
    // opens the window that owns it.
    QRadioButton* BustSelectionPanel::*sideBefore;
    bool reloaded;
  };
  const Case cases[] = {{"front already chosen", &BustSelectionPanel::sRadioButton19, false},
                        {"back chosen before", &BustSelectionPanel::sRadioButton20, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open();
    BustCreationPanel& measures = form->bustMeasures();
    measures.sComboBox12->setCurrentIndex(2);  // 38
    (form->bustSelection().*c.sideBefore)->setChecked(true);
    const QString standard = measures.tour_de_cou1->text();
    measures.tour_de_cou1->setText(QStringLiteral("45"));
    {
      QSignalBlocker quiet(panel().sComboBox16);
      panel().sComboBox16->setCurrentIndex(0);
    }
    panel().sCheckBox21->setChecked(true);
    EXPECT_TRUE(form->bustSelection().sRadioButton19->isChecked());
    // With the front already chosen the typed 45 survives. Coming from the back, the tick changes
    // the side to the front and the reload brings the standard measure back.
    EXPECT_EQ(measures.tour_de_cou1->text(), c.reloaded ? standard : QStringLiteral("45"));
    EXPECT_EQ(DressingBustShown, 1) << "\"Créer ou rappeler\" ran";
  }
}

TEST_F(ElementsWindowTest, BrowsingWrapsAndTheEchoDrawsOnTheDrawing) {
  // Slot s gets s lines, so the entry count tells which element is viewed: 6 entries for the third
  // and 2 for the first.
  for (int s = 1; s <= 3; ++s) storeElement({0, 0, 0}, s, s);
  open();
  EXPECT_EQ(panel().sLabel116->text(), "3") << "from position 0, below 1: the last";
  EXPECT_EQ(ElementEntryCount, 6);
  panel().sUpDown5->click(true);  // past the last: the first
  EXPECT_EQ(panel().sLabel116->text(), "1");
  EXPECT_EQ(ElementEntryCount, 2);
  panel().sUpDown5->click(false);  // below 1: the last
  EXPECT_EQ(panel().sLabel116->text(), "3");
  panel().sUpDown5->click(true);
  EXPECT_EQ(panel().sLabel116->text(), "1");
  // The preview line (1500, 1500)-(1650, 1500) at (28, 50)-(38, 50).
  EXPECT_EQ(form->Image4_ajout->canvas().pixel(30, 50), plat::clBlack);
  // "Afficher": the echo at ((X div 10) x zoom, (Y div 10) x zoom) on Image1.
  form->sTrackBar1->setValue(2);
  // The line runs from X 1500 to 1650 at Y 1500. At zoom 2 that is 300 to 330 at height 300, so
  // the pixel (310, 300) lies on it; at zoom 4 it is 600 to 660 at height 600, hence (620, 600)
  // further down.
  panel().sCheckBox16_echo->setChecked(true);
  EXPECT_EQ(form->sTrackBar1->value(), 2);
  EXPECT_EQ(form->message_info->text(),
            "Vérifier que le zoom soit bien défini pour permettre d'afficher le tracé dans la fenêtre de "
            "visualisation.");
  EXPECT_EQ(form->Image1->canvas().pixel(310, 300), plat::resolveColor(plat::clMenuHighlight));
  // A zoom change and a mouse move on the drawing show the echo again.
  form->sTrackBar1->setValue(4);
  EXPECT_EQ(form->Image1->canvas().pixel(620, 600), plat::resolveColor(plat::clMenuHighlight));
  // The drawing is painted white, so the coloured pixel found after the mouse move can only come
  // from a new drawing of the echo.
  form->Image1->canvas().brush().color = plat::clWhite;
  form->Image1->canvas().fillRect(0, 0, 1000, 1000);
  moveTo(50, 50);
  EXPECT_EQ(form->Image1->canvas().pixel(620, 600), plat::resolveColor(plat::clMenuHighlight));
  // "Ok" closes the window and ends the echo.
  form->sSpeedButton104Click();
  EXPECT_TRUE(panel().isHidden());
  EXPECT_FALSE(panel().sCheckBox16_echo->isChecked());
  // Closing the window does not unlock the garment list.
  EXPECT_FALSE(form->controls().get<QWidget>("sComboBox13_selection_type")->isEnabled());
}

TEST_F(ElementsWindowTest, NewThenStoreKeepsTheLinesInTheNextSlot) {
  start();
  fillFigure(20);
  LanguageIndex = 0;
  BustFrontView = 1;
  form->sSpeedButton95Click();
  panel().sComboBox14_type_element->setCurrentIndex(2);
  form->sComboBox14_type_elementChange();
  // Starting an element raises the figure top from 20 to 28 and records 28 as the end of the base
  // trace, so whatever is drawn from entry 28 on belongs to the new element.
  form->sSpeedButton103_debut_elementClick();
  EXPECT_EQ(FigureTop, 28);
  EXPECT_EQ(BaseTraceTop, 28);
  EXPECT_EQ(ElementColouring, 1);
  EXPECT_TRUE(panel().sSpeedButton31_enregistrer->isEnabled());
  EXPECT_EQ(lastTitle(), "Message de Talven") << "the advice on a trace that is not moulded";
  // Two lines give four entries. The fractions show that the bank keeps whole numbers cut off, not
  // rounded: 2000.6 is stored as 2000 and 1300.9 as 1300.
  AppendFigureLine(2000.6f, 1000, 2300, 1000);
  AppendFigureLine(2300, 1000, 2300, 1300.9f);
  form->sSpeedButton31_enregistrerClick();
  EXPECT_EQ(ElementBank.X[0][0][2][1][0], 2000);
  EXPECT_EQ(ElementBank.Y[0][0][2][1][3], 1300);
  EXPECT_EQ(ElementBank.X[0][0][2][1][4], 0);
  // Storing takes the element's lines off the figure again and leaves the base trace alone.
  EXPECT_EQ(FigureTop, 28);
  EXPECT_EQ(panel().sLabel116->text(), "1");
  EXPECT_EQ(panel().sLabel114->text(), "1");
  EXPECT_EQ(ElementColouring, 0);
  EXPECT_TRUE(panel().sSpeedButton101_syncro->isEnabled());
  EXPECT_TRUE(form->message_info->text().startsWith("Elément sauvegardé dans le stock des éléments personnels"));
  EXPECT_EQ(infoColour(), plat::clMaroon);
}

TEST_F(ElementsWindowTest, StoreRefusesNothingDrawnAndMoreThanFifteenLines) {
  open();
  form->sSpeedButton103_debut_elementClick();
  // Starting an element may itself show an advice box, so the refusal is counted from here and not
  // from zero.
  const std::size_t boxes = script().shown().size();
  form->sSpeedButton31_enregistrerClick();
  ASSERT_EQ(script().shown().size(), boxes + 1);
  EXPECT_EQ(lastTitle(), "Message de TALVEN v3");
  EXPECT_TRUE(lastText().startsWith("Aucun tracé supplémentaire n'a été ajouté au tracé de base!"));
  EXPECT_EQ(CountSelectionElements({0, 0, 0}), 0);

  form->sSpeedButton103_debut_elementClick();
  // 16 lines need 32 entries, while a slot of the bank holds 30.
  for (int i = 0; i < 16; ++i) AppendFigureLine(1000.0f + 10 * i, 1000, 1000.0f + 10 * i, 1200);
  const std::vector<char> before = bankBytes();
  const int top = FigureTop;
  form->sSpeedButton31_enregistrerClick();
  EXPECT_EQ(lastTitle(), "Message de TALVEN v3");
  EXPECT_EQ(lastText(), "Un élément ne peut contenir que 15 droites.");
  EXPECT_TRUE(bankBytes() == before);
  // Unlike a successful store, the refusal leaves the lines on the figure and the colouring on, so
  // the user can remove a line and store again.
  EXPECT_EQ(FigureTop, top) << "the element stays to be shortened";
  EXPECT_EQ(ElementColouring, 1);
}

TEST_F(ElementsWindowTest, NewAtTheLimitShowsTheLimitBoxAndChangesNothing) {
  // Slots 1 to 98 filled is already the limit, although the message speaks of 99.
  for (int s = 1; s <= 98; ++s) storeElement({0, 0, 0}, s, 1);
  open();
  fillFigure(10);
  const int top = FigureTop;
  form->sSpeedButton103_debut_elementClick();
  EXPECT_EQ(lastTitle(), "Message de TALVEN v3");
  EXPECT_TRUE(lastText().contains("maximum de 99 éléments"));
  // The limit is checked before anything is prepared: the figure top is not raised to 28 as it is
  // for an accepted start.
  EXPECT_EQ(FigureTop, top);
  EXPECT_EQ(ElementColouring, 0);
  EXPECT_FALSE(panel().sSpeedButton31_enregistrer->isEnabled());
}

TEST_F(ElementsWindowTest, OtherLanguagesUseTheEnglishBoxes) {
  for (int s = 1; s <= 98; ++s) storeElement({0, 0, 0}, s, 1);
  open(2);
  form->sSpeedButton103_debut_elementClick();
  EXPECT_EQ(lastTitle(), "Message from TALVEN v3");
  EXPECT_TRUE(lastText().startsWith("You have reached the maximum amount of 99 items"));
  EXPECT_EQ(ElementColouring, 0);
  // The answer has to be queued before the click, because the question is asked and answered
  // within the handler.
  script().queueAnswer(plat::Answer::No);
  form->sSpeedButton105_supprimerClick();
  bool asked = false;
  // Looks through all boxes shown, as the limit box came earlier and the position of the question
  // among them does not matter here.
  for (const auto& r : script().shown())
    asked |= r.text == "Are you sure to want to suppress this element of the list?";
  EXPECT_TRUE(asked);
  EXPECT_EQ(CountSelectionElements({0, 0, 0}), 98);
}

TEST_F(ElementsWindowTest, DeletingMovesTheLaterElementsDown) {
  for (int s = 1; s <= 5; ++s) storeElement({0, 0, 0}, s, 1, 1000 + 100 * s);
  open();
  // Setting the position alone does not view the element; the click handler does, and deletion
  // acts on the element viewed.
  panel().sUpDown5->setPosition(3);
  form->sUpDown5Click();
  script().queueAnswer(plat::Answer::Yes);
  form->sSpeedButton105_supprimerClick();
  EXPECT_EQ(script().shown().front().title, "Message de Talven");
  EXPECT_EQ(CountSelectionElements({0, 0, 0}), 4);
  // The elements start at 1100 to 1500 in steps of 100. Without the third, at 1300, the slots 3
  // and 4 hold 1400 and 1500, and all 30 entries of slot 5 are cleared so that it no longer counts
  // as an element.
  EXPECT_EQ(ElementBank.X[0][0][0][3][0], 1400);
  EXPECT_EQ(ElementBank.X[0][0][0][4][0], 1500);
  for (int j = 0; j < 30; ++j) EXPECT_EQ(ElementBank.X[0][0][0][5][j], 0);
  EXPECT_EQ(panel().sUpDown5->position(), 2);
  EXPECT_EQ(panel().sLabel116->text(), "2");
  EXPECT_EQ(panel().sLabel107->text(), "4");
}

TEST_F(ElementsWindowTest, ChangeAndWriteBack) {
  storeElement({0, 0, 0}, 1, 3);
  open();
  fillFigure(10);
  form->sSpeedButton27_modifierClick();
  // The 10 entries present become the base, and the three stored lines follow as entries 10..15.
  EXPECT_EQ(BaseTraceTop, 10);
  EXPECT_EQ(FigureTop, 16);
  EXPECT_EQ(FigureX[10], 1500.0f);
  EXPECT_TRUE(panel().sSpeedButton27_sauve->isEnabled());
  // Dropping one line of two entries leaves 4 of the element's 6. Writing back must clear the rest
  // of the slot too, or the old third line would stay in the bank.
  FigureTop = 14;  // the last line removed
  form->sSpeedButton27_sauveClick();
  EXPECT_EQ(FigureTop, 10);
  EXPECT_EQ(ElementColouring, 0);
  EXPECT_EQ(ElementEntryCount, 4);
  EXPECT_EQ(ElementBank.X[0][0][0][1][5], 0);
  EXPECT_FALSE(panel().sSpeedButton27_sauve->isEnabled());

  // An element that would pass the 120 figure entries is refused.
  storeElement({0, 0, 0}, 1, 15);
  // 100 + 30 entries would reach 130.
  FigureTop = 100;
  form->sSpeedButton27_modifierClick();
  EXPECT_EQ(lastText(), "L'élément ne tient pas sur le tracé : 120 points au plus.");
  EXPECT_EQ(FigureTop, 100);
}

TEST_F(ElementsWindowTest, DraggingMovesThePanelAndAClickEndsTheTool) {
  open();
  ToolMode = 5;
  // A press and release without a move counts as a click and ends the current tool.
  form->sPanel20MouseDown(10, 10);
  form->sPanel20MouseUp();
  EXPECT_EQ(ToolMode, ToolNone);
  form->sPanel20MouseDown(10, 10);
  // The panel moves by the distance from the pressed point: 30 - 10 = 20 right and 5 - 10 = -5 up,
  // from (964, 20) to (984, 15).
  form->sPanel20MouseMove(true, 30, 5);
  EXPECT_EQ(panel().pos(), QPoint(984, 15));
  // The click above ended the tool, so one is set again to show that a release after dragging
  // leaves it alone.
  ToolMode = 5;
  form->sPanel20MouseUp();
  EXPECT_EQ(ToolMode, 5);
}

}  // namespace

// ---- Elements on the trace ------------------------------------------------------------------

namespace {

// Adds to the window fixture the way to a viewed element ready for adding, a search through the
// boxes shown, and raw reads from the packed project record.
class ElementsOnTraceTest : public ElementsWindowTest {
 protected:
  // The window open on an element of `lines` lines in slot 1 of collars,
  // first point at X `x0`, viewed.
  void openOn(int lines, int x0, int language = 0) {
    storeElement({0, 0, 0}, 1, lines, x0);
    open(language);
    panel().sComboBox14_type_element->setCurrentIndex(0);
    // The position is set and its handler run so that the element is really viewed: this fills
    // ElementEntryCount, which the add relies on.
    panel().sUpDown5->setPosition(1);
    form->sUpDown5Click();
  }
  // Searches every box of the test, for a question that other boxes may have followed.
  bool asked(const QString& text) {
    for (const auto& r : script().shown())
      if (r.text == text) return true;
    return false;
  }
  // Reads four bytes at a byte offset from the start of the record. Copying them with memcpy needs
  // no alignment of the offset; the caller must keep offset + 4 within the record.
  static std::int32_t recordInt(std::size_t offset) {
    std::int32_t v;
    std::memcpy(&v, reinterpret_cast<const char*>(&ProjectRecord) + offset, 4);
    return v;
  }
};

TEST_F(ElementsOnTraceTest, AddThenSymAreSavedWithTheProject) {
  openOn(1, 1000);
  ASSERT_EQ(ElementEntryCount, 2);
  script().queueAnswer(plat::Answer::Yes);
  form->sSpeedButton98Click();
  EXPECT_EQ(script().shown().back().title, " Message de TALVEN ");
  EXPECT_TRUE(lastText().startsWith("L'ajout d'élément se fait après avoir personnalisé\n"));
  EXPECT_EQ(AddedElementCount, 1);
  EXPECT_EQ(panel().sLabel144->text(), "1");
  EXPECT_FALSE(panel().sSpeedButton98->isEnabled());
  EXPECT_TRUE(panel().sSpeedButton101_syncro->isEnabled());
  EXPECT_TRUE(panel().sSpeedButton31_annuler->isEnabled());
  EXPECT_EQ(ProjectModified, 1);
  form->sSpeedButton101_syncroClick();
  EXPECT_EQ(AddedElementCount, 2);
  // The mirrored copy takes row 2 without becoming the element shown, so the number stays at 1.
  EXPECT_EQ(ShownElementNumber, 1);
  EXPECT_FALSE(panel().sSpeedButton101_syncro->isEnabled());
  EXPECT_EQ(form->controls().get<QLabel>("sLabel135")->text(), QString::number(FigureTop / 2 - 13));
  // The record is only filled by packing, so its bytes are read after this call.
  ASSERT_TRUE(PackProject());
  EXPECT_EQ(recordInt(16380272), 2);
  // The rows lie 120 bytes apart, 30 entries of four bytes: 16261592 is the first X of row 1 and
  // 16261712 that of row 2, mirrored to 6600 - 1000 = 5600.
  EXPECT_EQ(recordInt(16261592), 1000);
  EXPECT_EQ(recordInt(16261712), 5600);
}

TEST_F(ElementsOnTraceTest, LaterAddsShowTheNoticeAndANoAddsNothing) {
  openOn(1, 1000);
  // A refused question adds nothing and is not remembered as answered: the next click asks again.
  script().queueAnswer(plat::Answer::No);
  form->sSpeedButton98Click();
  EXPECT_EQ(AddedElementCount, 0);
  script().queueAnswer(plat::Answer::Yes);
  form->sSpeedButton98Click();
  const std::size_t boxes = script().shown().size();
  // The handler is called directly, so it runs although the first add has switched the button off.
  // With an element already added, it shows a notice in the info line instead of asking.
  form->sSpeedButton98Click();
  EXPECT_EQ(script().shown().size(), boxes);  // no second question
  EXPECT_EQ(AddedElementCount, 2);
  EXPECT_TRUE(form->message_info->text().startsWith("Un ou plusieurs Eléments ont été ajoutés au projet"));
  EXPECT_EQ(infoColour(), plat::clFuchsia);
}

TEST_F(ElementsOnTraceTest, OtherLanguagesAskInEnglish) {
  // Language 3 has no boxes of its own and gets the English ones, for the add as for the removal.
  openOn(1, 1000, 3);
  script().queueAnswer(plat::Answer::Yes);
  form->sSpeedButton98Click();
  EXPECT_EQ(script().shown().back().title, " Message of TALVEN ");
  EXPECT_EQ(AddedElementCount, 1);
  script().queueAnswer(plat::Answer::Yes);
  form->sSpeedButton31_annulerClick();
  EXPECT_TRUE(asked("Are you sure you want to delete all elements of the current plot? "));
  EXPECT_EQ(AddedElementCount, 0);
}

TEST_F(ElementsOnTraceTest, RemoveAllKeepsTheLinesDrawnAfter) {
  openOn(3, 1000);
  // Entries 0..27 are the drawn trace and the element takes 28..33. The two lines appended next
  // take 34..37 and must move down by 6 when the element goes.
  fillFigure(28);
  script().queueAnswer(plat::Answer::Yes);
  form->sSpeedButton98Click();
  ASSERT_EQ(FigureTop, 34);
  AppendFigureLine(4000, 100, 4100, 100);
  AppendFigureLine(4200, 100, 4300, 100);
  ASSERT_EQ(FigureTop, 38);
  panel().sUpDown13->setPosition(1);
  form->sUpDown13Click();
  EXPECT_EQ(panel().sLabel142->text(), "1");

  // "No" leaves every entry in place, so the same removal can be tried again with "Yes".
  script().queueAnswer(plat::Answer::No);
  form->sSpeedButton31_annulerClick();
  EXPECT_EQ(FigureTop, 38);
  EXPECT_EQ(script().shown().back().title, "Message de TALVEN ");

  script().queueAnswer(plat::Answer::Yes);
  form->sSpeedButton31_annulerClick();
  EXPECT_EQ(FigureTop, 32);
  EXPECT_FLOAT_EQ(FigureX[28], 4000);
  EXPECT_FLOAT_EQ(FigureX[31], 4300);
  EXPECT_EQ(panel().sLabel144->text(), "0");
  EXPECT_EQ(panel().sLabel142->text(), "0");
  // After the removal the counter labels read 0, but the browser's position goes back to 1, its
  // lowest value.
  EXPECT_EQ(panel().sUpDown13->position(), 1);
  EXPECT_EQ(AddedElementCount, 0);
  EXPECT_TRUE(panel().sSpeedButton98->isEnabled());
  EXPECT_FALSE(panel().sSpeedButton101_syncro->isEnabled());
}

TEST_F(ElementsOnTraceTest, BrowserWrapsAndEnablesTheMoveAndDelete) {
  openOn(1, 1000);
  panel().sUpDown13->setPosition(0);
  form->sUpDown13Click();
  EXPECT_EQ(panel().sUpDown13->position(), 1);
  EXPECT_EQ(panel().sLabel142->text(), "1") << "no element added: the position, 1";
  script().queueAnswer(plat::Answer::Yes);
  form->sSpeedButton98Click();
  form->sSpeedButton101_syncroClick();
  // With two rows, position 3 is past the end and wraps to 1, and position 0 wraps to the last
  // row, 2.
  panel().sUpDown13->setPosition(3);
  form->sUpDown13Click();
  EXPECT_EQ(panel().sUpDown13->position(), 1);
  EXPECT_EQ(panel().sLabel142->text(), "1");
  panel().sUpDown13->setPosition(0);
  form->sUpDown13Click();
  EXPECT_EQ(panel().sLabel142->text(), "2");
  EXPECT_TRUE(panel().sSpeedButton25_sup->isEnabled());
  EXPECT_TRUE(form->controls().get<QWidget>("sSpeedButton24_dep")->isEnabled());
  // A selection lies one position after its figure entry. The mirrored row is the last two
  // entries, so position FigureTop - 1 shows its first point, 6600 - 1000 = 5600.
  EXPECT_FLOAT_EQ(LineSelection.X[FigureTop - 1], 5600);
  form->sSpeedButton24_depClick();
  EXPECT_EQ(ProjectModified, 1);
}

TEST_F(ElementsOnTraceTest, RefusalsChangeNothing) {
  openOn(3, 1000);
  // 116 + 6 = 122 is over the 120 entries.
  FigureTop = 116;
  form->sSpeedButton98Click();
  EXPECT_EQ(lastText(), "L'élément ne tient pas sur le tracé : 120 points au plus.");
  EXPECT_EQ(AddedElementCount, 0);
  EXPECT_EQ(FigureTop, 116);
  // The figure is emptied and the row count set to 29 by hand, so only the limit on rows can
  // refuse here.
  FigureTop = 0;
  AddedElementCount = 29;
  form->sSpeedButton101_syncroClick();
  EXPECT_EQ(lastText(), "29 éléments au plus par tracé.");
  EXPECT_EQ(AddedElementCount, 29);
  EXPECT_EQ(FigureTop, 0);
}

// "Ok" and "Tout retirer" give the front, back and arm base-block buttons
// their recorded states; the bust copy button is switched on with the front
// or back one and otherwise left as it was.
TEST_F(ElementsWindowTest, TheBustButtonsComeBackFromTheirRecordedStates) {
  // One case: the states recorded, the copy button's state before, and what the four buttons must
  // show afterwards.
  struct Row {
    const char* what;
    bool windowOpen;  // "Ok" of the open window, else "Tout retirer" with it closed
    // In the order front, back, arm, as in ElementSavedButtons.
    int saved[3];
    bool copyBefore;
    bool front, back, arm, copyAfter;
  };
  const Row rows[] = {
      {"remove all, nothing recorded, copy on", false, {0, 0, 0}, true, false, false, false, true},
      {"remove all, nothing recorded, copy off", false, {0, 0, 0}, false, false, false, false, false},
      {"remove all, front recorded", false, {1, 0, 0}, false, true, false, false, true},
      {"remove all, arm recorded, copy on", false, {0, 0, 1}, true, false, false, true, true},
      {"ok, back and arm recorded", true, {0, 1, 1}, false, false, true, true, true},
      {"ok, nothing recorded", true, {0, 0, 0}, false, false, false, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Called by hand because one test goes through several windows; the framework runs it only
    // once, at the end of the test.
    TearDown();  // each row on a window of its own
    if (row.windowOpen) open();
    else start();
    // Written after opening, since opening records the buttons' states in this same array and
    // would overwrite the row's values.
    for (int i = 0; i < 3; ++i) ElementSavedButtons[i] = row.saved[i];
    form->controls().setEnabled("sSpeedButton82_cpoie_buste", row.copyBefore);
    if (row.windowOpen) {
      form->sSpeedButton104Click();
    } else {
      script().queueAnswer(plat::Answer::Yes);
      form->sSpeedButton31_annulerClick();
    }
    const auto on = [this](const char* name) { return form->controls().get<QWidget>(name)->isEnabled(); };
    EXPECT_EQ(on("sSpeedButton84_cre_bust_face"), row.front);
    EXPECT_EQ(on("sSpeedButton85_cre_vur_derriere"), row.back);
    EXPECT_EQ(on("sSpeedButton85_cre_bras_profil"), row.arm);
    EXPECT_EQ(on("sSpeedButton82_cpoie_buste"), row.copyAfter);
  }
}

}  // namespace

// ---- The bank's history, restores and import ---------------------------------------------------

namespace {

// Works on bank files in the workspace's personal bust folder, built byte by byte, so the offsets
// used here are tied to the file format.
class BankHistoryTest : public ElementsWindowTest {
 protected:
  QString bankFile(const char* name) const { return WorkspaceFolder + "/Buste_personnel/" + name; }
  // A bank of the current format's exact size, all zero but for the value 5 at 14863684, 12 bytes
  // before the end. Without elements or names, tests add just the fields they need.
  static QByteArray currentBank() {
    QByteArray b(14863696, '\0');
    const std::int32_t five = 5;
    std::memcpy(b.data() + 14863684, &five, 4);
    return b;
  }
  // Writes four bytes at a byte offset in the machine's own order; there is no range check, so
  // offset + 4 must stay within the array.
  static void put(QByteArray& b, qsizetype offset, std::int32_t v) { std::memcpy(b.data() + offset, &v, 4); }
  void select(const QString& entry) {
    const auto found = panel().ListBox11->findItems(entry, Qt::MatchExactly);
    // A failed check leaves only this helper, not the calling test, which then goes on without a
    // selection.
    ASSERT_EQ(found.size(), 1);
    panel().ListBox11->setCurrentItem(found.front());
    form->ListBox11Click();
  }
};

TEST_F(BankHistoryTest, HistoryListsTheOtherBankFilesAndWidensThePanel) {
  open();
  QDir().mkpath(WorkspaceFolder + "/Buste_personnel");
  // Four files but three entries: the current bank, "buste_person.bin", is left out, and the names
  // are shown without their extension.
  for (const char* name : {"buste_person.bin", "old_buste_person.bin", "5-3-2022.bin", "6-3-2022.bin"})
    testsupport::writeAll(bankFile(name), QByteArray(16, '\0'));
  form->sSpeedButton56_historiqueClick();
  QStringList listed;
  for (int i = 0; i < panel().ListBox11->count(); ++i) listed << panel().ListBox11->item(i)->text();
  // Sorted before comparing, so the test does not depend on the order in which the list was
  // filled.
  listed.sort();
  EXPECT_EQ(listed, (QStringList{"5-3-2022", "6-3-2022", "old_buste_person"}));
  EXPECT_TRUE(panel().sSpeedButton108->isEnabled());
  EXPECT_FALSE(panel().sSpeedButton97->isEnabled());
  EXPECT_EQ(panel().width(), 553);
  select("5-3-2022");
  EXPECT_EQ(panel().Label225->text(), "5-3-2022");
  EXPECT_TRUE(panel().sSpeedButton97->isEnabled());
  // The same button closes the history again and takes the panel from 553 back to 345 wide.
  form->sSpeedButton56_historiqueClick();
  EXPECT_EQ(panel().width(), 345);
  EXPECT_EQ(panel().sLabel157->text(), "Date: 5-3-2022");
  EXPECT_FALSE(panel().sSpeedButton97->isEnabled());  // the list is refilled without a selection
}

TEST_F(BankHistoryTest, RestoreOfTheLastExitSelectsTheFirstTypeInUse) {
  open();
  const int t = TracingTypeSlot(panel().sComboBox14_type_tracer->currentIndex());
  QByteArray bank = currentBank();
  // 59400 bytes hold one tracing slot: five element types of 11880 bytes, each with 99 slots of
  // 120 bytes. The tracing type currently shown is used, so that the counts appear in the window.
  const qsizetype base = 13684 + 59400 * t;  // X, view 0
  // The 4 added at the end reaches the second entry of the slot: an element counts even when its
  // first X is 0.
  for (int s = 1; s <= 3; ++s) put(bank, base + 11880 * 1 + 120 * s + 4, 1200);  // three belts
  put(bank, base + 11880 * 2 + 120 * 1 + 4, 1200);                               // one pocket
  put(bank, 10080, 1);
  // Copies the 22 characters without a terminator; the zeros already in the array end the name.
  std::memcpy(bank.data() + 10084, "Buste 40 Personnel (0)", 22);
  QDir().mkpath(WorkspaceFolder + "/Buste_personnel");
  testsupport::writeAll(bankFile("old_buste_person.bin"), bank);
  script().queueAnswer(plat::Answer::Yes);
  form->sSpeedButton31_restorationClick();
  EXPECT_EQ(script().shown().front().title, "Message de Talven");
  // Type 0 is empty in the restored bank, so type 1 with its three elements is chosen ahead of
  // type 2.
  EXPECT_EQ(panel().sComboBox14_type_element->currentIndex(), 1);
  EXPECT_EQ(panel().sLabel106->text(), "3");
  EXPECT_EQ(panel().sLabel109->text(), "Ceinture");
  EXPECT_EQ(panel().sLabel107->text(), "4");
  EXPECT_EQ(PersonalBustCount, 1);
  EXPECT_EQ(StartupPersonalBustNames(), QStringList{"Buste 40 Personnel (0)"});
  EXPECT_EQ(bustPanel().personalCount(), 1);  // the list rebuilt from the restored names
  EXPECT_EQ(plat::getField(PersonalBankFileName), "old_buste_person.bin");
  // The restore only reads the file, which stays byte for byte as it was.
  EXPECT_TRUE(testsupport::readAll(bankFile("old_buste_person.bin")) == bank);
}

TEST_F(BankHistoryTest, RestoreOfAMissingDaySaysSoAndChangesNothing) {
  storeElement({0, 0, 0}, 1, 2);
  open();
  QDir().mkpath(WorkspaceFolder + "/Buste_personnel");
  testsupport::writeAll(bankFile("5-3-2022.bin"), currentBank());
  form->sSpeedButton56_historiqueClick();
  select("5-3-2022");
  // Deleted after being listed and selected, so the entry on screen points to a file that is gone.
  QFile::remove(bankFile("5-3-2022.bin"));
  const std::vector<char> before = bankBytes();
  script().queueAnswer(plat::Answer::Yes);
  form->sSpeedButton97Click();
  EXPECT_EQ(script().shown().front().title, "Date: 5-3-2022");
  EXPECT_EQ(lastText(), "Le fichier « 5-3-2022.bin » est introuvable ou illisible.");
  EXPECT_TRUE(bankBytes() == before);
  // The failed restore must not leave a new file under the missing name, which the history would
  // then list as a bank.
  EXPECT_FALSE(QFileInfo::exists(bankFile("5-3-2022.bin")));
  EXPECT_FALSE(panel().sSpeedButton97->isEnabled());
  EXPECT_TRUE(panel().ListBox11->selectedItems().isEmpty());
}

TEST_F(BankHistoryTest, ImportOfAPreviousVersionFileAndItsRefusals) {
  open();
  QDir().mkpath(WorkspaceFolder + "/Buste_personnel");
  // The previous format is 3364 bytes shorter and its X values start earlier: the first X of slot
  // 1 is at 10444 here and at 13804 in the current format.
  QByteArray v2(14860332, '\0');
  put(v2, 10444, 1000);
  put(v2, 10448, 1100);
  testsupport::writeAll(bankFile("v2bank.bin"), v2);
  testsupport::writeAll(bankFile("buste_person.bin"), currentBank());
  // The history is opened after the files are written, as the list is filled by this click.
  form->sSpeedButton56_historiqueClick();

  // No: nothing imported, the selection cleared.
  select("v2bank");
  script().queueAnswer(plat::Answer::No);
  form->sSpeedButton108Click();
  EXPECT_EQ(ElementBank.X[0][0][0][1][0], 0);
  EXPECT_FALSE(panel().sSpeedButton97->isEnabled());
  EXPECT_TRUE(panel().ListBox11->selectedItems().isEmpty());

  // No entry: "buste_person.bin", of the current format, is refused.
  script().queueAnswer(plat::Answer::Yes);
  // The "No" above cleared the selection, so this import falls back to "buste_person.bin". The
  // refusal leaves the window open, whereas the successful import below closes it.
  form->sSpeedButton108Click();
  EXPECT_EQ(lastText(), "Ce fichier n'est pas une banque de la version précédente.");
  EXPECT_FALSE(panel().isHidden());

  select("v2bank");
  script().queueAnswer(plat::Answer::Yes);
  form->sSpeedButton108Click();
  EXPECT_EQ(ElementBank.X[0][0][0][1][0], 1000);
  EXPECT_TRUE(lastText().startsWith("Importation effectuée avec succès. "));
  EXPECT_TRUE(panel().isHidden());
  // Importing converts into memory and leaves the old file as it was.
  EXPECT_TRUE(testsupport::readAll(bankFile("v2bank.bin")) == v2);
}

TEST_F(BankHistoryTest, OtherLanguagesAskInEnglish) {
  // Language 4 is another one without boxes of its own, so the restore asks in English.
  open(4);
  QDir().mkpath(WorkspaceFolder + "/Buste_personnel");
  testsupport::writeAll(bankFile("old_buste_person.bin"), currentBank());
  script().queueAnswer(plat::Answer::Yes);
  form->sSpeedButton31_restorationClick();
  EXPECT_EQ(script().shown().front().title, "Message from Talven");
  EXPECT_EQ(plat::getField(PersonalBankFileName), "old_buste_person.bin");
}

}  // namespace

// The panel's own texts, as a language without a text table shows them.
TEST(ElementsPanelDesign, CounterAndRemoveAllKeepTheirDesignTexts) {
  // A panel on its own, without the main window and its language tables, still carries the texts
  // set when it was built.
  ElementsPanel design;
  const struct {
    QString shown, expected;
  } cases[] = {
      {design.sLabel145->text(), QStringLiteral("Elément (s) sur projet en cours")},
      {design.sSpeedButton31_annuler->text(), QStringLiteral("Tout retirer")},
      {design.sSpeedButton31_annuler->toolTip(), QStringLiteral("Annuler la modification")},
  };
  // Compared as std::string, which the test framework prints as readable text when a check fails.
  for (const auto& c : cases) EXPECT_EQ(c.shown.toStdString(), c.expected.toStdString());
}
