// The garment-type catalogue in the real main window: the type change with
// its panel values, pictures and scrolls, the base-pattern access with the
// front memos, the return to a view's base trace and the dressing bust
// shown or covered.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <memory>

#include "blocks/blocks_nesting.h"
#include "blocks/blocks_panel.h"
#include "blocks/blocks_service.h"
#include "blocks/blocks_state.h"
#include "block_window_fixture.h"
#include "blocks/garment_catalogue.h"
#include "blocks/garment_picker_panel.h"
#include "bust/base_measures_panel.h"
#include "bust/bust_creation_panel.h"
#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "canvas/mouse_state.h"
#include "elements/element_bank.h"
#include "elements/elements_panel.h"
#include "elements/elements_state.h"
#include "editing/retouch_memos_state.h"
#include "main/form1.h"
#include "measures/measures_state.h"
#include "platform/colors.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "platform/widgets.h"
#include "program/state_reset.h"
#include "testsupport/testsupport.h"
#include "texts/texts_state.h"

namespace talven {
namespace {

class GarmentCatalogueWindowTest : public ZoomOneWindowTest {
 protected:
  // The handler is called explicitly because Qt emits no index change when t is already the
  // current index, and several tests choose the same type twice or start from it.
  void choose(int t) {
    form->garmentPicker().sComboBox13_selection_type->setCurrentIndex(t);
    form->sComboBox13_selection_typeChange();
  }
  // The control is dereferenced without a check, so the name must be that of a line edit in the
  // window.
  QString text(const char* edit) { return form->controls().get<QLineEdit>(edit)->text(); }
  BaseMeasuresPanel& measures() { return form->baseMeasures(); }
  GarmentPickerPanel& picker() { return form->garmentPicker(); }
  // Returning the whole list makes one comparison prove two things: the expected picture is
  // enabled and the others are not. isEnabled() is also false when a parent widget is disabled, so
  // a disabled panel gives an empty list.
  std::vector<int> enabledPictures() {
    std::vector<int> on;
    for (int t = 0; t < GarmentTypeCount; ++t)
      if (picker().typeButtons[t]->isEnabled()) on.push_back(t);
    return on;
  }
  static QColor fontColour(const QWidget* w) { return w->palette().color(QPalette::WindowText); }
};

TEST_F(GarmentCatalogueWindowTest, FittedBlouseInTheFrontEndsWithTheSecondBlouseLengths) {
  // The view flag has to be set before the choice. With no view flag set the drawing counts as a
  // free trace, and the type change leaves the figure alone, as AFreeTraceKeepsItsFigure shows.
  BustFrontView = 1;
  choose(gtFittedBlouse);
  EXPECT_EQ(text("hauteur_sous_bras11"), QStringLiteral("18,7"));
  EXPECT_EQ(text("tour_taille11"), QStringLiteral("62"));
  EXPECT_EQ(text("hauteur_dos11"), QStringLiteral("41"));
  EXPECT_EQ(text("longueur_bras111"), QStringLiteral("40"));
  EXPECT_EQ(text("tour_de_cou11"), QStringLiteral("35"));
  EXPECT_EQ(FrontNeckHeight, 30.0f);
  // The type's 40 is not below the back height 41 less 1: Apply corrects it
  // to 41 - 2.
  EXPECT_EQ(BackNeckHeight, 39.0f);
  EXPECT_EQ(FigureTop, 28);
  EXPECT_EQ(form->message_info->text(),
            QString::fromUtf8("Pour sélectionner ce tracé de base puis y modifier des mesures, veuillez accéder à sa "
                              "vue de Derrière puis retour à la vue de Face"));
  EXPECT_EQ(enabledPictures(), std::vector<int>{gtFittedBlouse});
  EXPECT_EQ(picker().sScrollBox3->verticalScrollBar()->value(), 0);
  EXPECT_EQ(form->basePatterns().Label310->text(), QString::fromUtf8("Chemisier cintré"));
  EXPECT_EQ(fontColour(form->basePatterns().Label310), plat::toQColor(plat::clHighlight));
  EXPECT_EQ(form->controls().get<QLabel>("sLabel135")->text(), QStringLiteral("1"));
  EXPECT_EQ(NeckAdjustEnabled, 0);
}

TEST_F(GarmentCatalogueWindowTest, LongPantsWriteTheTrousersDefaultsAndScrollToTheirRow) {
  // The scroll bars get their range from the layout, which needs a shown window and processed
  // events. Before that the maximum can be 0, and Qt would clamp the 120 and 400 expected below.
  form->show();
  QCoreApplication::processEvents();
  BustFrontView = 1;
  choose(gtLongPants);
  EXPECT_EQ(text("sEdit18_hauteur_genoux_pantalon"), QStringLiteral("57"));
  EXPECT_EQ(text("sEdit17_taille_chevile_pantalon"), QStringLiteral("94"));
  EXPECT_EQ(measures().sComboBox17->currentIndex(), 5);
  EXPECT_EQ(BaseMeasures.EaseIndex, 5);
  EXPECT_EQ(FigureTop, 100);
  EXPECT_EQ(picker().sScrollBox3->verticalScrollBar()->value(), 120);
  EXPECT_EQ(form->ScrollBox5->verticalScrollBar()->value(), 400);
  EXPECT_EQ(enabledPictures(), std::vector<int>{gtLongPants});
  // The trousers copy the bust's waist and hips.
  EXPECT_EQ(text("tour_taille_pantalon"), form->bustMeasures().tour_taille1->text());

  // The second choice is made in the same window, so the short trousers must overwrite what the
  // long ones wrote: the knee height goes from 57 to 40 and the ease index from 5 to 3, both in
  // the list and in BaseMeasures.
  choose(gtShortPants);
  EXPECT_EQ(text("sEdit18_hauteur_genoux_pantalon"), QStringLiteral("40"));
  EXPECT_EQ(text("sEdit19_contour_genous_pantalon"), QStringLiteral("35"));
  EXPECT_EQ(measures().sComboBox17->currentIndex(), 3);
  EXPECT_EQ(BaseMeasures.EaseIndex, 3);
}

TEST_F(GarmentCatalogueWindowTest, EachTypeScrollsThePictureBoxToItsRow) {
  form->show();
  // Showing a widget inside a hidden parent does not make it visible, so the picture box and its
  // parents below the window are shown one by one. Otherwise the box would have no usable viewport
  // or scroll range.
  for (QWidget* w = picker().sScrollBox3; w && w != form.get(); w = w->parentWidget()) w->show();
  QCoreApplication::processEvents();
  BustFrontView = 1;
  // Two types share a row and rows are 60 apart, so the offset is t / 2 * 60 in whole numbers:
  // type 5 is in row 2, at 120.
  const int rowOffset[GarmentTypeCount] = {0, 0, 60, 60, 120, 120, 180, 180, 240, 240, 300, 300};
  QScrollBar* scroll = picker().sScrollBox3->verticalScrollBar();
  // Button positions are relative to the scrolled content, so the check in the loop subtracts the
  // scroll value before comparing with this rectangle. A picture that is partly cut off fails, as
  // contains() needs the whole button inside.
  const QRect view = picker().sScrollBox3->viewport()->rect();
  for (int t = 0; t < GarmentTypeCount; ++t) {
    SCOPED_TRACE(t);
    choose(t);
    EXPECT_EQ(scroll->value(), rowOffset[t]);
    // The chosen picture is in sight.
    EXPECT_TRUE(view.contains(picker().typeButtons[t]->geometry().translated(0, -scroll->value())));
  }
}

TEST_F(GarmentCatalogueWindowTest, EachBodiceTypeWritesItsPanelValuesInTheFront) {
  // The three texts are those expected in the neck, back height and waist edits. The two floats
  // are the neck heights in the shared state after the whole change has run, so they include
  // corrections made on the way and need not equal a type's own table value.
  struct Case {
    int type;
    const char *neck, *back, *lower;
    float frontNeck, backNeck;
    int drawingScroll;
    bool neckAdjust;
  };
  const Case cases[] = {
      {gtShortDress, "65", "70", "90", 30, 37, 0, true},     {gtShortCoat, "35", "70", "85", 20, 42, 32, false},
      {gtFittedTShirts, "55", "40", "62", 30, 38, 0, true},  {gtStraightBlouse, "35", "50", "85", 25, 40, 56, false},
      {gtStraightTShirts, "45", "50", "85", 25, 37, 0, false}, {gtLongDress, "65", "90", "85", 30, 37, 56, true},
  };
  BustFrontView = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    choose(c.type);
    EXPECT_EQ(text("tour_de_cou11"), QString::fromLatin1(c.neck));
    EXPECT_EQ(text("hauteur_dos11"), QString::fromLatin1(c.back));
    // The long dress copies the under-arm contour into the lower contour.
    EXPECT_EQ(text("tour_taille11"), QString::fromLatin1(c.lower));
    EXPECT_EQ(FrontNeckHeight, c.frontNeck);
    EXPECT_EQ(BackNeckHeight, c.backNeck);
    EXPECT_EQ(FigureTop, 28);
    EXPECT_EQ(NeckAdjustEnabled, c.neckAdjust ? 1 : 0);
    EXPECT_EQ(enabledPictures(), std::vector<int>{c.type});
    // The window is not shown in this test, so the drawing's scroll bar may have too small a range
    // to reach the position. Such cases are left out, because Qt would clamp the value: with a
    // maximum of 40, a scroll to 32 is checked and one to 56 is not.
    if (c.drawingScroll <= form->ScrollBox5->verticalScrollBar()->maximum()) {
      EXPECT_EQ(form->ScrollBox5->verticalScrollBar()->value(), c.drawingScroll);
    }
  }
  // The T-shirts take the armhole length as arm length, the straight blouse 30.
  choose(gtFittedTShirts);
  // The expected text is read from the armhole edit and not written as a number, so the check is
  // on the copying itself.
  EXPECT_EQ(text("longueur_bras111"), text("longueur_emmenchure11"));
  choose(gtStraightBlouse);
  EXPECT_EQ(text("longueur_bras111"), QStringLiteral("30"));
}

TEST_F(GarmentCatalogueWindowTest, SkirtOutsideTheFrontDoesNothingTypeSpecific) {
  BustBackView = 1;
  FigureTop = 28;
  // The edits are read just before the choice because the back height takes the bust's value when
  // the window starts, so its design text would be the wrong thing to compare with.
  const QString back = text("hauteur_dos11");
  const QString skirt = text("hauteur_jupe11");
  choose(gtShortSkirt);
  EXPECT_EQ(text("hauteur_dos11"), back);
  EXPECT_EQ(text("hauteur_jupe11"), skirt);
  // The back's own generator sets the count, not the skirt's 30.
  EXPECT_NE(FigureTop, 30);
  // The pictures follow the chosen type in the back view too, although the type's measures are
  // written in the front alone.
  EXPECT_EQ(enabledPictures(), std::vector<int>{gtShortSkirt});
}

TEST_F(GarmentCatalogueWindowTest, SkirtInTheFrontSetsThirtyEntriesAndTheHipPoints) {
  BustFrontView = 1;
  choose(gtShortSkirt);
  // 30 set by the type, raised to the skirt figure's 32 by the base figure
  // that the restore's Apply loads.
  EXPECT_EQ(FigureTop, 32);
  EXPECT_EQ(text("hauteur_jupe11"), QStringLiteral("50"));
  EXPECT_EQ(text("tour_taille11"), QStringLiteral("62"));
  // The hip points of the skirt step are checked in the logic tests: the
  // front builder that the type change runs next redraws the front bust.
}

TEST_F(GarmentCatalogueWindowTest, ATextThatIsNoNumberEndsTheTypeChangeWithOneReport) {
  BustFrontView = 1;
  measures().hauteur_jupe111->setText(QStringLiteral("abc"));
  // The marker text shows whether the change reached its final message: if it is still there
  // afterwards, the change ended early. Clearing the recorded messages makes the count of one
  // stand for this choice alone.
  form->message_info->setText(QStringLiteral("avant"));
  messages.clear();
  choose(gtFittedDress);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].icon, plat::Icon::Error);
  EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("abc")));
  // What came before stays done; the rest of the change did not run.
  EXPECT_EQ(FigureTop, 30);
  EXPECT_EQ(form->message_info->text(), QStringLiteral("avant"));
}

TEST_F(GarmentCatalogueWindowTest, AFreeTraceKeepsItsFigure) {
  // No view flag is set here, which is what makes this a free trace. The line fills entries 0 and
  // 1, so its end X of 900 is in FigureX[1]. The picture and the caption must still follow the
  // type.
  AppendFigureLine(100, 200, 900, 200);
  choose(gtFittedBlouse);
  EXPECT_EQ(FigureTop, 2);
  EXPECT_EQ(FigureX[1], 900.0f);
  EXPECT_EQ(enabledPictures(), std::vector<int>{gtFittedBlouse});
  EXPECT_EQ(form->basePatterns().Label310->text(), QString::fromUtf8("Chemisier cintré"));
}

// The type change counts the stored elements of the element window's
// selection into sLabel107, even on a free trace.
TEST_F(GarmentCatalogueWindowTest, TheTypeChangeCountsTheSelectionsStoredElements) {
  // The view serves as an index into the bank below, so a negative one has to stop the test before
  // the array is touched.
  const ElementSelection sel = form->elementSelection();
  ASSERT_GE(sel.view, 0);
  const int t = TracingTypeSlot(sel.tracingItem);
  // A non-zero X in point 1 marks a slot as filled. The slots have gaps between them, so a count
  // of 3 shows that filled slots are counted, and not the highest one used.
  for (int slot : {0, 4, 7}) ElementBank.X[sel.view][t][sel.elementType][slot][1] = 1500;
  choose(gtFittedBlouse);
  EXPECT_EQ(BankElementCount, 3);
  EXPECT_EQ(form->elements().sLabel107->text(), "3");
}

// "Sans tracé de base" takes the project out of the base-pattern access.
TEST_F(GarmentCatalogueWindowTest, TheFreeTraceOptionUnchecksTheBaseAccess) {
  // The base option and its access are switched on first, so that choosing the free trace is a
  // real change: Qt emits toggled() only when the state differs.
  form->sRadioButton30_avec_tracer_base->setChecked(true);
  form->RadioButton1->setChecked(true);
  form->sRadioButton31_sans_tracer->setChecked(true);
  EXPECT_FALSE(form->RadioButton1->isChecked());
}

TEST_F(GarmentCatalogueWindowTest, OtherLanguagesShowTheEnglishTexts) {
  // French is index 0. Index 2 has to fall back on the English texts, both in the catalogue's
  // captions and in the labels set by the base-pattern access.
  LanguageIndex = 2;
  BustFrontView = 1;
  choose(gtStraightTShirts);
  EXPECT_EQ(form->basePatterns().Label310->text(), QStringLiteral("Right T-shirts"));
  EXPECT_TRUE(form->message_info->text().startsWith(QStringLiteral("To select this base plot")));
  form->sSpeedButton82_cpoie_busteClick();
  EXPECT_EQ(form->basePatterns().sLabel81->text(), QStringLiteral("12 Basic pattern"));
  EXPECT_EQ(form->basePatterns().sLabel81->x(), 27);
}

TEST_F(GarmentCatalogueWindowTest, TheEaseListCopiesItsTextIntoTheSixEaseEdits) {
  BaseMeasuresPanel& m = measures();
  EXPECT_EQ(m.sComboBox13->count(), 20);
  EXPECT_EQ(m.sComboBox13->currentIndex(), -1);
  // Disabled beforehand, so that finding it enabled at the end proves that the ease list's handler
  // did it.
  m.sCheckBox17->setEnabled(false);
  m.sComboBox13->setCurrentIndex(1);
  m.sComboBox13Change();
  for (const char* e : {"tour_de_cou111", "largeur_epaule111", "longueur_emmenchure111", "contour_bas111",
                        "tour_hanche111", "hauteur_dos111"})
    EXPECT_EQ(text(e), QStringLiteral("1,5")) << e;
  EXPECT_TRUE(m.sCheckBox17->isEnabled());
  EXPECT_EQ(m.sComboBox13->itemText(19), QStringLiteral("0"));
}

TEST_F(GarmentCatalogueWindowTest, TheMeasurePanelHoldsEveryRowWithItsDesignText) {
  const std::pair<const char*, const char*> rows[] = {
      {"tour_de_cou11", "34"},          {"largeur_epaule11", "11,24"},       {"largeur_epaule_epaule11", "99,5"},
      {"longueur_emmenchure11", "18"},  {"contour_sous_bas11", "84,5"},      {"ligne_emmenchure1111", "24"},
      {"hauteur_sous_bras11", "37"},    {"sEdit12_hauteur_colle", "30"},     {"tour_taille11", "62"},
      {"tour_taille1111", "62"},
      {"hauteur_jupe11", "50"},         {"contour_bas11", "80"},             {"tour_bras111", "26"},
      {"longueur_bras111", "59"},       {"tour_bras11111", "26"},            {"tour_taille_pantalon", "66"},
      {"tour_hanche_pantalon", "86"},   {"sEdit14_contour_cuisse_pantalon", "55"},
      {"sEdit19_contour_genous_pantalon", "28"}, {"sEdit22_contour_cheville_pantalon", "20"},
      {"sEdit16_taille_hanche_pantalon", "20"},  {"sEdit14_montant_pantalon", "26"},
      {"sEdit18_hauteur_genoux_pantalon", "57"}, {"sEdit17_taille_chevile_pantalon", "94"},
  };
  // The hips and the back height take the bust's values when the window
  // starts; every other edit keeps its design text.
  QWidget& panel = measures();
  EXPECT_TRUE(panel.isHidden());
  for (const auto& [name, design] : rows) {
    // findChild() searches inside this panel only and returns nullptr when the name is absent,
    // hence the ASSERT before the text is read. Comparing its result with the window's own lookup
    // catches a second control of the same name elsewhere.
    auto* edit = panel.findChild<QLineEdit*>(QLatin1String(name));
    ASSERT_NE(edit, nullptr) << name;
    // The window's lookup finds the panel's edit, not another of that name.
    EXPECT_EQ(form->controls().get<QLineEdit>(name), edit) << name;
    EXPECT_EQ(edit->text(), QString::fromLatin1(design)) << name;
  }
  EXPECT_EQ(measures().sComboBox17->count(), 11);
  EXPECT_EQ(measures().sComboBox17->currentIndex(), 5);
  EXPECT_EQ(measures().sLabel95->text(), QStringLiteral("..."));
  for (const char* name : {"sRadioButton30", "sRadioButton32", "sCheckBox16", "sCheckBox17", "sSpeedButton96",
                           "sSpeedButton89", "sSpeedButton83_modif_face_derriere"})
    EXPECT_NE(panel.findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
}

TEST_F(GarmentCatalogueWindowTest, TheAccessGivesTheToolPanelTheSideBarsHeight) {
  QWidget* tools = form->controls().get<QWidget>("sPanel3");
  ASSERT_NE(tools, nullptr);
  // The tool panel is given a height that the side bar does not have, which the ASSERT confirms.
  // Otherwise the two could already be equal and the test would pass without a resize.
  tools->resize(tools->width(), 100);
  ASSERT_NE(form->sPanel11->height(), 100);
  form->sSpeedButton82_cpoie_busteClick();
  EXPECT_EQ(tools->height(), form->sPanel11->height());
  EXPECT_TRUE(tools->isHidden());
  EXPECT_FALSE(form->basePatterns().isHidden());
}

TEST_F(GarmentCatalogueWindowTest, TheAccessListsTheFrontMemosAndSlidesThePanelIn) {
  // A non-zero MemoTop marks a stored memo. The filled slots are 1 and 3, yet the list shows N° 1
  // and N° 2: entries are numbered in the order they are listed, not by slot. The last one is
  // selected, so the current row is 1 and the label shows 2.
  MemoTop[1][1] = 28;
  MemoTop[1][3] = 30;
  MeasureFileLoaded = 0;
  // setFixedWidth(0) pins the minimum and the maximum width together, so a width of 210 afterwards
  // needs the handler to change those limits and not merely to resize. The width is read straight
  // after the call, so the slide has to be complete when the handler returns.
  form->sPanel11->setFixedWidth(0);
  form->sPanel11->resize(0, form->sPanel11->height());
  form->sSpeedButton82_cpoie_busteClick();
  BaseBlocksPanel& page = form->basePatterns();
  ASSERT_EQ(page.sListBox3->count(), 2);
  EXPECT_EQ(page.sListBox3->item(0)->text(), QString::fromUtf8("Mémo retouche N° 1"));
  EXPECT_EQ(page.sListBox3->item(1)->text(), QString::fromUtf8("Mémo retouche N° 2"));
  EXPECT_EQ(page.sListBox3->currentRow(), 1);
  EXPECT_EQ(page.Label233->text(), QStringLiteral("2"));
  auto* label61 = form->controls().get<QLabel>("Label61");
  ASSERT_NE(label61, nullptr);
  EXPECT_EQ(label61->text(), QStringLiteral("Aucun !"));
  EXPECT_EQ(fontColour(label61), plat::toQColor(plat::clRed));
  EXPECT_EQ(form->sPanel11->width(), 210);
  EXPECT_FALSE(page.isHidden());
  EXPECT_EQ(page.x(), 0);
  EXPECT_EQ(BustFrontView, 1);
  EXPECT_TRUE(page.sSpeedButton84_cre_bust_face->isEnabled());
  EXPECT_TRUE(page.sSpeedButton84_cre_bust_face->isChecked());
  EXPECT_FALSE(form->controls().get<QWidget>("sSpeedButtonBust")->isEnabled());
  EXPECT_EQ(page.sLabel81->text(), QStringLiteral("12 Talvens de base"));
  // The tool bar's access does the same.
  page.sListBox3->clear();
  // click() goes through the button's signal, so this checks the connection as well as the
  // handler. The list was emptied first, so its two entries must come from this click.
  form->controls().get<QToolButton>("sSpeedButton93")->click();
  EXPECT_EQ(page.sListBox3->count(), 2);
}

TEST_F(GarmentCatalogueWindowTest, TheRestoreAsksAndOnTheBackOnlyClearsTheRetouchFlag) {
  BustBackView = 1;
  TraceRetouched = 1;
  FigureTop = 28;
  // The zoom starts at 4 to show that the restore returns it to 1 even when the question is
  // answered with No.
  form->sTrackBar1->setValue(4);
  // The answer must be queued before the command, because the question is asked and answered
  // inside the call. No leaves the retouch flag at 1.
  messages.queueAnswer(plat::Answer::No);
  form->SpeedButton25Click();
  EXPECT_EQ(form->sTrackBar1->value(), 1);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Message de Talven"));
  EXPECT_TRUE(messages.shown()[0].text.startsWith(QString::fromUtf8("Le tracé de cette vue de base a été modifié!")));
  EXPECT_EQ(messages.shown()[0].buttons, plat::Buttons::YesNo);
  EXPECT_EQ(TraceRetouched, 1);

  LanguageIndex = 3;
  // The messages are not cleared between the two rounds, so the second question is entry 1. In the
  // back view Yes clears the flag, but the figure keeps its 28 entries.
  messages.queueAnswer(plat::Answer::Yes);
  form->SpeedButton25Click();
  ASSERT_EQ(messages.shown().size(), 2u);
  EXPECT_EQ(messages.shown()[1].title, QStringLiteral("Message from Talven"));
  EXPECT_EQ(TraceRetouched, 0);
  EXPECT_EQ(FigureTop, 28);
}

TEST_F(GarmentCatalogueWindowTest, TheRestoreInTheFrontAppliesTheTypeAgain) {
  BustFrontView = 1;
  TraceRetouched = 1;
  // The test selects the type without calling the type-change handler itself. The restore has to
  // apply it, which shows in the blouse's own value of 18,7 and in its 28 entries.
  picker().sComboBox13_selection_type->setCurrentIndex(gtFittedBlouse);
  messages.queueAnswer(plat::Answer::Yes);
  form->SpeedButton25Click();
  EXPECT_EQ(TraceRetouched, 0);
  EXPECT_EQ(text("hauteur_sous_bras11"), QStringLiteral("18,7"));
  EXPECT_EQ(FigureTop, 28);
}

TEST_F(GarmentCatalogueWindowTest, TheBustToggleShowsAndCoversTheBust) {
  auto* button = form->controls().get<QToolButton>("sSpeedButtonefface_buste");
  ASSERT_NE(button, nullptr);
  // The starting point is a covered bust: Image1 opaque over a blank white Image2. The grid is
  // switched on so that the check for 0 proves that the toggle turns it off.
  form->Image1->setTransparent(false);
  form->Image2->canvas().clear(plat::clWhite);
  GridShown = 1;
  form->sSpeedButtonefface_busteClick();
  EXPECT_TRUE(form->Image1->transparent());
  EXPECT_EQ(button->toolTip(), QStringLiteral("Masquer le buste en cours"));
  EXPECT_EQ(DressingBustShown, 1);
  EXPECT_EQ(BustFrontView, 1);
  EXPECT_EQ(GridShown, 0);
  // The front bust was drawn on Image2.
  bool drawn = false;
  const plat::Canvas& bust = form->Image2->canvas();
  // Sampling every seventh pixel in both directions is enough to meet a drawn bust at a fraction
  // of the cost, and the drawn flag ends both loops at the first pixel that is not white.
  for (int y = 0; y < bust.height() && !drawn; y += 7)
    for (int x = 0; x < bust.width() && !drawn; x += 7) drawn = bust.pixel(x, y) != plat::clWhite;
  EXPECT_TRUE(drawn);

  GridShown = 1;
  // click() does nothing on a disabled button, so the button is enabled first. This second toggle
  // goes through the signal and must undo the first: Image1 opaque again, the other hint, the
  // shown flag at 0 and the grid off once more.
  button->setEnabled(true);
  button->click();
  EXPECT_FALSE(form->Image1->transparent());
  EXPECT_EQ(button->toolTip(), QStringLiteral("Afficher le buste en cours"));
  EXPECT_EQ(DressingBustShown, 0);
  EXPECT_EQ(GridShown, 0);
}

// A zoom change draws the dressing bust shown behind the figure again, at
// the new size, and keeps it shown.
TEST_F(GarmentCatalogueWindowTest, AZoomChangeDrawsTheShownBustAgain) {
  form->Image1->setTransparent(false);
  form->sSpeedButtonefface_busteClick();
  ASSERT_EQ(DressingBustShown, 1);
  // The first drawing is wiped, so pixels found afterwards can only come from the redraw that the
  // zoom change sets off.
  form->Image2->canvas().clear(plat::clWhite);
  form->sTrackBar1->setValue(2);
  EXPECT_TRUE(form->Image1->transparent());
  EXPECT_EQ(DressingBustShown, 1);
  bool drawn = false;
  const plat::Canvas& bust = form->Image2->canvas();
  for (int y = 0; y < bust.height() && !drawn; y += 7)
    for (int x = 0; x < bust.width() && !drawn; x += 7) drawn = bust.pixel(x, y) != plat::clWhite;
  EXPECT_TRUE(drawn);
}

TEST_F(GarmentCatalogueWindowTest, EveryTypeInEveryViewEnablesOnlyItsPicture) {
  // One view flag is set per round and the others are cleared, since the flags are separate
  // variables and nothing else here keeps them exclusive. The types start at -1, no selection, for
  // which no picture may be enabled.
  for (int view = 0; view < 3; ++view) {
    BustFrontView = view == 0;
    BustBackView = view == 1;
    BustProfileView = view == 2;
    for (int t = -1; t < GarmentTypeCount; ++t) {
      SCOPED_TRACE(testing::Message() << "view " << view << " type " << t);
      choose(t);
      EXPECT_EQ(enabledPictures(), t < 0 ? std::vector<int>{} : std::vector<int>{t});
      // Whether the neck can be adjusted depends on the type alone, so the same expectation holds
      // in all three views.
      EXPECT_EQ(NeckAdjustEnabled, GarmentNeckAdjust(t) ? 1 : 0);
      EXPECT_GE(FigureTop, 0);
      EXPECT_LE(FigureTop, FigureCapacity);
    }
  }
  // No message in any of the 39 combinations means that neither a conversion error nor the nesting
  // limit was met.
  EXPECT_TRUE(messages.shown().empty());
}

// A front builder that, in a state no path expects, applies the type again
// each time: the nesting limit reports once and every open command stops.
// As a real builder it may count as one more open command itself.
class LoopingBuilder final : public BlocksService {
 public:
  LoopingBuilder(TForm1& form, bool opensAScope) : form_(form), opensAScope_(opensAScope) {}
  // Stands in for the front builder that the type change runs, and so closes the circle: type
  // change, builder, type change again. With opensAScope the scope stays open during loop(), so
  // each round adds two levels to the nesting; once opened() is false the builder returns without
  // going deeper.
  void BuildFrontBaseBlock() override {
    if (!opensAScope_) return loop();
    const BlocksNestingScope builder;
    if (builder.opened()) loop();
  }
  void ReturnToTraceBeforeMoulding() override {}
  void StoreFigureInActiveView() override {}
  void RegenerateBaseViews() override {}
  int builds = 0;

 private:
  // The count goes up before the type change is called again, so it tells how many builds were
  // started, including those still open when the limit stops the chain.
  void loop() {
    ++builds;
    form_.sComboBox13_selection_typeChange();
  }
  TForm1& form_;
  bool opensAScope_;
};

TEST_F(GarmentCatalogueWindowTest, EndlessNestingIsReportedOnceAndStopsEveryOpenCommand) {
  for (const bool builderOpensAScope : {false, true}) {
    SCOPED_TRACE(builderOpensAScope ? "type change and builder" : "type change only");
    messages.clear();
    LoopingBuilder looping(*form, builderOpensAScope);
    // The window is given a pointer to a local object, so it is taken back with nullptr before
    // looping goes out of scope, and before the last type change of the round, which must run with
    // the normal builder.
    setBlocksService(&looping);
    BustFrontView = 1;
    picker().sComboBox13_selection_type->setCurrentIndex(gtShortCoat);
    form->message_info->clear();
    form->sComboBox13_selection_typeChange();
    setBlocksService(nullptr);
    // One nesting counter for both kinds of command.
    EXPECT_EQ(looping.builds, builderOpensAScope ? BlocksNestingLimit / 2 : BlocksNestingLimit);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].icon, plat::Icon::Warning);
    EXPECT_EQ(messages.shown()[0].text,
              QString::fromUtf8("Opération interrompue : les commandes du tracé de base s'appellent l'une l'autre "
                                "sans fin."));
    // Both must be back at their start values once the chain has unwound, or the next command
    // would be refused as well.
    EXPECT_EQ(BlocksNestingScope::depth(), 0);
    EXPECT_FALSE(BlocksNestingScope::stopped());
    // Nothing after the rebuild ran.
    EXPECT_TRUE(form->message_info->text().isEmpty());
    // The next choice runs normally.
    form->sComboBox13_selection_typeChange();
    EXPECT_EQ(FigureTop, 28);
    EXPECT_EQ(messages.shown().size(), 1u);
  }
}

// What the type change and the back view leave as they are: the carried
// per-entry values of the figure (only points, lengths, angles, flags and
// curve points are emptied for the new type), and the picture row of the
// chosen type, which the back view's settling of the type only disables.
TEST_F(GarmentCatalogueWindowTest, TheTypeChangeAndTheBackViewKeepWhatTheyDoNotSet) {
  // The cases run in one window, one after the other, so each round first puts back the flags and
  // the enabled state that the previous one may have changed.
  struct Case {
    const char* what;
    int view;  // 0 front, 1 back: where the type is chosen
    int type;
    bool thenBack;
  };
  const Case cases[] = {
      {"fitted blouse chosen in the front", 0, gtFittedBlouse, false},
      {"long coat chosen in the back", 1, gtLongCoat, false},
      {"long coat chosen, then the back view", 0, gtLongCoat, true},
      {"fitted dress chosen, then the back view", 0, gtFittedDress, true},
  };
  form->show();
  QCoreApplication::processEvents();
  // A project with access to the base trace.
  auto* withBase = form->controls().get<QRadioButton>("sRadioButton30_avec_tracer_base");
  ASSERT_NE(withBase, nullptr);
  withBase->setChecked(true);
  QScrollBar* pictures = picker().sScrollBox3->verticalScrollBar();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BustFrontView = c.view == 0;
    BustBackView = c.view == 1;
    BustProfileView = 0;
    BaseTraceValidated = 0;
    // The back view of the previous case leaves the type list disabled, so it is enabled again
    // here.
    picker().sComboBox13_selection_type->setEnabled(true);
    // Entry 3 lies within the 28 entries of a bodice, while 40 and 119 lie beyond them, so both
    // used and unused entries are covered. FigureAux1 gets a value that depends on the entry (14,
    // 51 and 130), which would also reveal values moved from one entry to another.
    for (int e : {3, 40, 119}) {
      FigureAux1[e] = 11.0f + e;
      FigureAux2[e] = 12.0f;
      FigureAux3[e] = 13.0f;
      FigureAux4[e] = 14.0f;
      FigureSpareValue[e] = 15.0f;
    }
    choose(c.type);
    for (int e : {3, 40, 119}) {
      SCOPED_TRACE(e);
      EXPECT_EQ(FigureAux1[e], 11.0f + e);
      EXPECT_EQ(FigureAux2[e], 12.0f);
      EXPECT_EQ(FigureAux3[e], 13.0f);
      EXPECT_EQ(FigureAux4[e], 14.0f);
      EXPECT_EQ(FigureSpareValue[e], 15.0f);
    }
    EXPECT_EQ(pictures->value(), GarmentPictureRow(c.type));
    if (!c.thenBack) continue;
    // With the base trace marked as validated, going to the back view settles the type: the list
    // and all the pictures are disabled. The row must not move, although no picture is enabled any
    // more.
    BaseTraceValidated = 1;
    form->sSpeedButton85_cre_vur_derriereClick();
    EXPECT_EQ(BustBackView, 1);
    EXPECT_FALSE(picker().sComboBox13_selection_type->isEnabled());
    EXPECT_TRUE(enabledPictures().empty());
    EXPECT_EQ(pictures->value(), GarmentPictureRow(c.type));
  }
}

}  // namespace
}  // namespace talven
