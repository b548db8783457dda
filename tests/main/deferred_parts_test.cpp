// The main window builds its hidden parts on first use: the start-up and
// its timers build none, and a part built late is in the state it would
// have had had it been built at start.
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <vector>

#include "bust/base_measures_panel.h"
#include "blocks/blocks_state.h"
#include "bust/bust_creation_panel.h"
#include "bust/bust_measures.h"
#include "platform/records.h"
#include "testsupport/personal_bank_file.h"
#include "testsupport/stored_language.h"
#include "elements/elements_state.h"
#include "main/information_page.h"
#include "main/settings_panel.h"
#include "measures/measure_table_panel.h"
#include "measures/measures_panel.h"
#include "measures/measures_service.h"
#include "measures/measures_state.h"
#include "measures/size_difference_panel.h"
#include "measures/size_grading_state.h"
#include "platform/colors.h"
#include "platform/cp1252.h"
#include "platform/deferred.h"
#include "outlines/outlines_state.h"
#include "platform/widgets.h"
#include "projects/workspace_state.h"
#include "tools_fixture.h"

using namespace tools;

namespace {

class DeferredPartsTest : public ToolsTest {
 protected:
  // A part built late reads as one built early; their texts shown if not.
  template <class Reading>
  static void expectAlike(const Reading& early, const Reading& late) {
    EXPECT_TRUE(early == late) << early.texts.join('|').toStdString() << "\n" << late.texts.join('|').toStdString();
  }
  // One run of the window: started, its parts built at once when asked
  // (`build`), then `steps` and the timers' rounds, then read and closed.
  // Not built at once, no part is built before the reading, unless the
  // steps build it (`stepsBuild`).
  template <class Reading>
  Reading startAndRead(bool buildFirst, const std::function<void()>& build, const std::function<void()>& steps,
                       const std::function<Reading()>& read, bool stepsBuild = false) {
    start();
    if (buildFirst) build();
    steps();
    form->c_pointTimer();
    form->Timer1Timer();
    form->Timer4Timer();
    if (!buildFirst && !stepsBuild) {
      EXPECT_EQ(form->partsBuilt(), 0);
    }
    const Reading r = read();
    form->close();
    form.reset();
    ResetAllState(StateReset::Start);
    return r;
  }
};

TEST_F(DeferredPartsTest, TheStartAndItsTimersBuildNoPart) {
  start();
  form->c_pointTimer();
  form->Timer1Timer();
  form->Timer4Timer();
  EXPECT_EQ(form->partsBuilt(), 0);
  // Moving and clicking over the drawing hides panels not built yet by
  // leaving them unbuilt.
  clickAt(300, 300);
  moveTo(320, 310);
  EXPECT_EQ(form->partsBuilt(), 0);
}

// The texts of every language applied, in their order, and the states the
// timers gave by name: a part built after them reads as one built before.
TEST_F(DeferredPartsTest, APartBuiltLateReadsAsOneBuiltAtStart) {
  struct Reading {
    QString caption, hint;
    int left = 0;
    bool sizeEditOpen = false;
    bool allPlansOpen = true;
    bool operator==(const Reading&) const = default;
  };
  const auto read = [this] {
    Reading r;
    auto* label = child<QLabel>("Label101");
    auto* browser = child<QWidget>("sUpDown2");
    auto* edit = child<QWidget>("Dim_40");
    auto* allPlans = child<QWidget>("SpeedButton27_all");
    EXPECT_TRUE(label && browser && edit && allPlans);
    if (!label || !browser || !edit || !allPlans) return r;
    return Reading{label->text(), browser->toolTip(), label->x(), edit->isEnabled(), allPlans->isEnabled()};
  };
  const std::vector<std::vector<int>> sequences = {{}, {1}, {1, 0}, {1, 0, 1}};
  for (const std::vector<int>& languages : sequences) {
    SCOPED_TRACE(testing::Message() << languages.size() << " language changes");
    const auto run = [&](bool buildFirst) {
      return startAndRead<Reading>(
          buildFirst,
          [this] {
            form->sizeDifferences();
            form->planLines();
          },
          [&] {
            for (int language : languages) {
              if (language == 1) form->Anglais1Click();
              else form->Francais1Click();
            }
            BaseSize = 34;
            DisplayedGradeSize = 34;
          },
          read);
    };
    const Reading early = run(true);
    const Reading late = run(false);
    EXPECT_FALSE(early.caption.isEmpty());
    EXPECT_FALSE(early.sizeEditOpen) << "size 34 shown on base 34 has no difference to type";
    EXPECT_FALSE(early.allPlansOpen) << "no two plans to measure";
    EXPECT_TRUE(early == late) << early.caption.toStdString() << " / " << late.caption.toStdString() << ", "
                               << early.left << " / " << late.left;
  }
}

// The element panel is built when first opened. Built then, it shows the
// total the start gave it, the states the timers gave its buttons, the texts
// of the language chosen, its cancel and its preview, as one built at start.
TEST_F(DeferredPartsTest, TheElementPanelBuiltLateReadsAsOneBuiltAtStart) {
  struct Reading {
    QString total, caption, cancelIn, previewIn;
    bool browse = false, cancel = false;
  };
  const auto read = [this] {
    Reading r;
    auto* total = child<QLabel>("sLabel107");
    auto* caption = child<QLabel>("sLabel98");
    auto* browse = child<QWidget>("sUpDown13");
    auto* cancel = child<QWidget>("sSpeedButton56_annuler");
    auto* preview = child<QWidget>("Image4_ajout");
    auto* cancelAdded = child<QWidget>("sSpeedButton31_annuler");
    EXPECT_TRUE(total && caption && browse && cancel && preview && cancelAdded);
    if (total && caption && browse && cancel && preview && cancelAdded)
      r = Reading{total->text(), caption->text(), cancel->parentWidget()->objectName(),
                  preview->parentWidget()->objectName(), browse->isEnabled(), cancelAdded->isEnabled()};
    return r;
  };
  const auto run = [&](bool buildFirst) {
    return startAndRead<Reading>(
        buildFirst, [this] { form->elements(); },
        [this] {
          form->Anglais1Click();
          AddedElementCount = 1;
        },
        read);
  };
  const Reading early = run(true);
  const Reading late = run(false);
  EXPECT_EQ(early.total, QStringLiteral("0"));
  EXPECT_EQ(early.cancelIn, QStringLiteral("sPanel20"));
  EXPECT_TRUE(early.browse) << "an element added: the timer enables the browser";
  EXPECT_TRUE(early.cancel);
  EXPECT_EQ(early.caption, QStringLiteral("Elements")) << "the English text";
  EXPECT_EQ(early.caption, late.caption);
  EXPECT_EQ(early.total, late.total);
  EXPECT_EQ(early.cancelIn, late.cancelIn);
  EXPECT_EQ(early.previewIn, late.previewIn);
  EXPECT_EQ(early.browse, late.browse);
  EXPECT_EQ(early.cancel, late.cancel);
}

// The shaping tools of the side bar are built when first reached. Built
// then, they read as tools built at start: the texts of the language chosen,
// the states the timers gave their buttons once the trace has lines, the
// axis the design checks, their place at the bar's corner, hidden.
TEST_F(DeferredPartsTest, TheShapingToolsBuiltLateReadAsOnesBuiltAtStart) {
  struct Reading {
    QString other;
    bool coefficient = false, measure = false, vertical = false, hidden = false;
    QRect place;
    bool operator==(const Reading&) const = default;
  };
  const auto read = [this] {
    Reading r;
    auto* panel = child<QWidget>("sPanel32");
    auto* other = child<QAbstractButton>("sCheckBox13");
    auto* coefficient = child<QWidget>("sCheckBox6");
    auto* measure = child<QWidget>("sSpeedButton820001");
    auto* vertical = child<QAbstractButton>("sRadioButton8");
    EXPECT_TRUE(panel && other && coefficient && measure && vertical);
    if (panel && other && coefficient && measure && vertical)
      r = Reading{other->text(), coefficient->isEnabled(), measure->isEnabled(), vertical->isChecked(),
                  panel->isHidden(), panel->geometry()};
    return r;
  };
  const auto run = [&](bool buildFirst) {
    return startAndRead<Reading>(
        buildFirst, [this] { child<QWidget>("sPanel32"); },
        [this] {
          form->Anglais1Click();
          AppendFigureLine(100, 200, 900, 200);
          AppendFigureLine(900, 200, 900, 1400);
        },
        read);
  };
  const Reading early = run(true);
  const Reading late = run(false);
  EXPECT_EQ(early.other, QStringLiteral("Other")) << "the English text";
  EXPECT_TRUE(early.coefficient && early.measure) << "a trace with lines: the timer enables the tools";
  EXPECT_TRUE(early.vertical);
  EXPECT_TRUE(early.hidden);
  EXPECT_EQ(early.place.topLeft(), QPoint(0, 0));
  EXPECT_TRUE(early == late) << late.other.toStdString() << " " << late.coefficient << late.measure << late.vertical
                             << late.hidden;
}

// The base-pattern page of the side bar, with the garment picker and the
// element opener, is built when first opened or reached, whichever of the
// three is reached first. Built then, it reads as one built at start: the
// type list of the language chosen with its first item shown, the states
// the start and the timers gave its buttons, its rows, its place hidden at
// the bar's corner, and the picker and the opener where the window made
// them in the Tab order (after the bust's base copies, before the top
// bar's element access).
TEST_F(DeferredPartsTest, TheBasePatternPageBuiltLateReadsAsOneBuiltAtStart) {
  struct Reading {
    QStringList texts, tabNeighbours;
    std::vector<bool> enabled;
    int type = -2, typeShown = -2, pickerRow = -1, openerRow = -1, rows = 0;
    bool hidden = false, pickerOnPage = false;
    QRect place;
    bool operator==(const Reading&) const = default;
  };
  // The page, its picker or its element opener may be the first reached:
  // each makes the three.
  const std::vector<std::pair<const char*, std::function<void()>>> firstTouches = {
      {"the page", [this] { child<QWidget>("sPanel40"); }},
      {"the picker", [this] { form->garmentPicker(); }},
      {"the opener", [this] { child<QWidget>("sSpeedButton95"); }},
  };
  std::function<void()> touch;
  const auto read = [this, &touch] {
    Reading r;
    // What the window reads of the list without making the page comes first.
    r.typeShown = form->garmentTypeIndex();
    touch();
    auto* page = child<QWidget>("sPanel40");
    auto* types = child<QComboBox>("sComboBox13_selection_type");
    EXPECT_TRUE(page && types);
    if (!page || !types) return r;
    r.type = types->currentIndex();
    for (int i = 0; i < types->count(); ++i) r.texts << types->itemText(i);
    for (const char* name : {"sLabel81", "sLabel83", "Label196"})
      if (auto* label = child<QLabel>(name)) r.texts << label->text();
    for (const char* name : {"sComboBox13_selection_type", "sUpDown4", "SpeedButton21_chemisier", "sSpeedButton95",
                             "sSpeedButton85_cre_bras_profil", "sSpeedButton82_moulage", "sSpeedButton93_retour_tracer",
                             "SpeedButton27_reconstruit", "sSpeedButton91"}) {
      auto* w = child<QWidget>(name);
      EXPECT_TRUE(w) << name;
      r.enabled.push_back(w && w->isEnabled());
    }
    r.hidden = page->isHidden();
    r.pickerOnPage = page->isAncestorOf(types);
    if (QLayout* column = page->layout()) {
      r.pickerRow = column->indexOf(child<QWidget>("garmentPicker"));
      r.openerRow = column->indexOf(child<QWidget>("sSpeedButton95"));
      r.rows = column->count();
    }
    r.place = page->geometry();
    // The controls before the picker's and after the opener in Tab order.
    std::vector<QWidget*> order;
    for (QWidget* w = form->nextInFocusChain(); w && w != form.get(); w = w->nextInFocusChain())
      if (w->focusPolicy() != Qt::NoFocus && !w->focusProxy()) order.push_back(w);
    for (size_t i = 1; i + 1 < order.size(); ++i) {
      if (order[i] == types) r.tabNeighbours << order[i - 1]->objectName();
      if (order[i]->objectName() == QLatin1String("sSpeedButton95")) r.tabNeighbours << order[i + 1]->objectName();
    }
    return r;
  };
  const auto run = [&](bool buildFirst) {
    return startAndRead<Reading>(buildFirst, touch, [this] { form->Anglais1Click(); }, read);
  };
  touch = firstTouches.front().second;
  const Reading early = run(true);
  for (const auto& [first, how] : firstTouches) {
    SCOPED_TRACE(first);
    touch = how;
    const Reading late = run(false);
    EXPECT_TRUE(early == late) << early.texts.join('|').toStdString() << "\n" << late.texts.join('|').toStdString()
                               << "\n" << late.tabNeighbours.join('|').toStdString() << " " << late.type << " "
                               << late.typeShown << " " << late.pickerRow << " " << late.openerRow;
    EXPECT_TRUE(run(true) == late) << "made first, then the steps";
  }
  EXPECT_EQ(early.tabNeighbours, (QStringList{QStringLiteral("sSpeedButton84_profil"), QStringLiteral("sSpeedButton43_element")}));
  EXPECT_EQ(early.type, 0);
  EXPECT_EQ(early.typeShown, 0);
  ASSERT_FALSE(early.texts.isEmpty());
  EXPECT_EQ(early.texts.last(), QStringLiteral("FRONT")) << "the English caption of the view";
  EXPECT_TRUE(early.texts.contains(QStringLiteral("Others"))) << "the English list";
  EXPECT_TRUE(early.hidden && early.pickerOnPage);
  EXPECT_EQ(early.pickerRow, 2) << "under the type caption";
  EXPECT_EQ(early.openerRow, early.rows - 2) << "last, above the stretch";
  EXPECT_EQ(early.place.topLeft(), QPoint(0, 0));
}

// The size panel of the plan column is built when first opened or reached,
// in its place under the plan, hidden. Built then, it reads as one built at
// start: the created-size list emptied with its count, the count in the
// highlight colour, the texts of the language chosen.
TEST_F(DeferredPartsTest, TheSizePanelBuiltLateReadsAsOneBuiltAtStart) {
  struct Reading {
    QStringList texts;
    int created = -1, selected = -2, place = -1;
    QColor countColour;
    bool hidden = false;
    bool operator==(const Reading&) const = default;
  };
  const auto read = [this] {
    Reading r;
    auto* panel = child<QWidget>("sPanel21");
    auto* list = child<QListWidget>("CheckListBox6");
    auto* count = child<QLabel>("sLabel31");
    EXPECT_TRUE(panel && list && count);
    if (!panel || !list || !count) return r;
    r.created = list->count();
    r.selected = list->currentRow();
    for (const char* name : {"sLabel29", "sLabel28", "sLabel30", "sLabel31"})
      if (auto* label = child<QLabel>(name)) r.texts << label->text();
    r.countColour = count->palette().color(QPalette::WindowText);
    r.hidden = panel->isHidden();
    QWidget* column = panel->parentWidget();
    if (column && column->layout()) {
      r.place = column->layout()->indexOf(panel) - column->layout()->indexOf(child<QWidget>("sPanel16"));
    }
    return r;
  };
  const auto run = [&](bool buildFirst) {
    return startAndRead<Reading>(
        buildFirst, [this] { child<QWidget>("sPanel21"); }, [this] { form->Anglais1Click(); }, read);
  };
  const Reading early = run(true);
  const Reading late = run(false);
  EXPECT_EQ(early.created, 0);
  EXPECT_EQ(early.selected, -1);
  ASSERT_EQ(early.texts.size(), 4);
  EXPECT_EQ(early.texts.last(), QStringLiteral("0"));
  EXPECT_EQ(early.countColour, plat::toQColor(plat::clHighlight));
  EXPECT_TRUE(early.hidden);
  EXPECT_EQ(early.place, 1) << "right under the plan";
  EXPECT_TRUE(early == late) << early.texts.join('|').toStdString() << "\n" << late.texts.join('|').toStdString()
                             << "\n" << late.created << " " << late.selected << " " << late.place;
}

// Sizes listed while the size panel is not made make it, with the sizes in
// its list; the timers then choose its first size and offer to hide them,
// as they do with a panel made at start.
TEST_F(DeferredPartsTest, SizesListedMakeTheSizePanelAndTheTimersChooseTheFirst) {
  struct Reading {
    QStringList items;
    int row = -2, selection = -2;
    bool showHide = false;
    bool operator==(const Reading&) const = default;
  };
  const auto read = [this] {
    Reading r;
    auto* list = child<QListWidget>("CheckListBox6");
    EXPECT_TRUE(list);
    if (list) {
      for (int i = 0; i < list->count(); ++i) r.items << list->item(i)->text();
      r.row = list->currentRow();
    }
    r.selection = CreatedSizeSelection;
    if (auto* button = child<QWidget>("SpeedButton2")) r.showHide = button->isEnabled();
    return r;
  };
  const auto run = [&](bool buildFirst) {
    return startAndRead<Reading>(
        buildFirst, [this] { child<QWidget>("sPanel21"); },
        [this] {
          CreatedSizeList = {{QStringLiteral("Base : 40"), 0, true}, {QStringLiteral("Taille créée : 42"), 1, false}};
          CreatedSizeSelection = -1;
          form->sSpeedButton700Click();
        },
        read, /*stepsBuild=*/true);
  };
  const Reading early = run(true);
  const Reading late = run(false);
  EXPECT_EQ(early.items, (QStringList{QStringLiteral("Base : 40"), QStringLiteral("Taille créée : 42")}));
  EXPECT_EQ(early.row, 0) << "the timer chooses the first size";
  EXPECT_TRUE(early == late) << late.items.join('|').toStdString() << " " << late.row << " " << late.selection << " "
                             << late.showHide;
}

// The bust measures panel is built when first opened or reached. Built
// then, it reads as a panel built at start: the personal busts the start
// listed, the measures and views the bust logic gave it meanwhile, the print
// buttons the window enabled, the texts of the language chosen.
TEST_F(DeferredPartsTest, TheBustMeasuresPanelBuiltLateReadsAsOneBuiltAtStart) {
  testsupport::TempHome home;
  ASSERT_TRUE(testsupport::StorePersonalBank(home, {"Sophie", "Juliette"}));
  struct Reading {
    QStringList texts;
    int size = 0, hipCurve = 0, personalSelected = 0;
    bool front = false, arms = false, print = false, hidden = false;
    bool operator==(const Reading&) const = default;
  };
  const auto read = [this] {
    BustCreationPanel& p = form->bustMeasures();
    Reading r;
    for (int i = 0; i < BustEditCount; ++i) r.texts << p.text(static_cast<BustEdit>(i));
    for (int i = 0; i < p.personalCount(); ++i) r.texts << p.personalText(i);
    r.texts << p.sLabel80->text() << p.sLabel76->text() << p.Label242->text();
    r.size = p.sizeIndex();
    r.hipCurve = p.hipCurveIndex();
    r.personalSelected = p.personalSelection();
    r.front = p.frontChecked();
    r.arms = p.armsChecked();
    r.print = p.sSpeedButton31_imprimer->isEnabled();
    r.hidden = p.isHidden();
    return r;
  };
  const auto run = [&](bool buildFirst) {
    return startAndRead<Reading>(
        buildFirst, [this] { form->bustMeasures(); },
        [] {
          BustPanel& p = bustPanel();
          p.setText(BustEdit::Bust, QStringLiteral("92"));
          p.setSizeIndex(2);
          p.setHipCurveIndex(1);
          p.enablePrintButtons(false);
        },
        read);
  };
  // In English, from the stored preferences.
  testsupport::StoreWindowLanguage(home, 1);
  const Reading early = run(true);
  testsupport::StoreWindowLanguage(home, 1);
  const Reading late = run(false);
  ASSERT_GE(early.texts.size(), BustEditCount + 3);
  EXPECT_EQ(early.texts[static_cast<int>(BustEdit::Bust)], "92");
  EXPECT_TRUE(early.texts.contains("Juliette")) << "the personal busts the start listed";
  EXPECT_EQ(early.size, 2);
  EXPECT_FALSE(early.print);
  EXPECT_TRUE(early.hidden);
  expectAlike(early, late);
}

// The base-block measures (sPanel41, with the profile panel sPanel44 beside
// them) are built when first opened or reached. Built then, they read as
// panels built at start: the texts the start and the bust logic gave their
// edits meanwhile, the neck height the neckline edit sets, the texts of the
// language chosen, both hidden in the drawing column.
TEST_F(DeferredPartsTest, TheBaseBlockMeasuresBuiltLateReadAsOnesBuiltAtStart) {
  struct Reading {
    QStringList texts;
    float frontNeck = 0;
    bool hidden = false, beside = false;
    bool operator==(const Reading&) const = default;
  };
  const auto read = [this] {
    Reading r;
    for (const char* name : {"contour_bas11", "sEdit12_hauteur_colle", "tour_taille11", "tour_taille1111",
                             "tour_de_cou11", "tour_bras11", "longueur_emmenchure11"}) {
      auto* edit = child<QLineEdit>(name);
      r.texts << (edit ? edit->text() : QStringLiteral("(none)"));
    }
    for (const char* name : {"sLabel84", "Label156", "Label171"}) {
      auto* label = child<QLabel>(name);
      r.texts << (label ? label->text() : QStringLiteral("(none)"));
    }
    r.frontNeck = FrontNeckHeight;
    QWidget* panel = child<QWidget>("sPanel41");
    QWidget* profile = child<QWidget>("sPanel44");
    r.hidden = panel && profile && panel->isHidden() && profile->isHidden();
    r.beside = panel && profile && profile->parentWidget() == panel->parentWidget();
    return r;
  };
  const auto run = [&](bool buildFirst) {
    return startAndRead<Reading>(
        buildFirst, [this] { form->baseMeasures(); },
        [this] {
          form->Anglais1Click();
          form->setBaseMeasureText("contour_bas11", QStringLiteral("85"));
          bustPanel().setBaseBlockText(BaseBlockEdit::NecklineHeight, QStringLiteral("32"));
          bustPanel().setBaseBlockText(BaseBlockEdit::Waist, QStringLiteral("68"));
          bustPanel().setBaseBlockText(BaseBlockEdit::Arm, QStringLiteral("27"));
        },
        read);
  };
  const Reading early = run(true);
  const Reading late = run(false);
  ASSERT_EQ(early.texts.size(), 10);
  EXPECT_EQ(early.texts.mid(0, 6), QStringList({"85", "32", "68", "68", early.texts[4], "27"}));
  EXPECT_EQ(early.texts[8], QStringLiteral("Neck circumference")) << "the English text";
  EXPECT_FLOAT_EQ(early.frontNeck, 32.0f);
  EXPECT_TRUE(early.hidden);
  EXPECT_TRUE(early.beside);
  expectAlike(early, late);
}

// The window's reads of the measure panels by name answer what the panels
// would show, without building them: the trace's full save, the base
// builders' checks and texts.
TEST_F(DeferredPartsTest, ReadingTheMeasurePanelsByNameBuildsNone) {
  struct Reading {
    QStringList texts;
    bool arms = false, legs = false, profile = true, joinPoints = false;
    bool operator==(const Reading&) const = default;
  };
  const auto run = [&](bool buildFirst) {
    return startAndRead<Reading>(
        buildFirst,
        [this] {
          form->bustMeasures();
          form->baseMeasures();
          form->settings();
        },
        [this] { form->sSpeedButton32Click(); },
        [this] {
          const int built = form->partsBuilt();
          Reading r;
          for (const char* name : {"tour_de_cou1", "longueur_emmenchure1", "tour_bras1", "contour_bas11",
                                   "tour_taille1111", "tour_bras11", "sEdit12_hauteur_colle"})
            r.texts << form->editText(name);
          r.arms = form->controls().isChecked("sCheckBox14");
          r.legs = form->controls().isChecked("sCheckBox22");
          r.profile = form->controls().isChecked("sRadioButton28");
          r.joinPoints = form->controls().isChecked("sCheckBox25");
          EXPECT_EQ(form->partsBuilt(), built) << "the readings build no part";
          return r;
        });
  };
  const Reading early = run(true);
  const Reading late = run(false);
  EXPECT_FALSE(early.texts.contains(QString()));
  EXPECT_TRUE(early.joinPoints) << "\"Correction liaison\" is on at start";
  EXPECT_TRUE(early.arms);
  EXPECT_FALSE(early.profile);
  expectAlike(early, late);
}

// A part built late takes its controls' place in the window's Tab order
// where it was made at start: the shaping tools after the years and
// collections, before the base patterns of the side bar; the base-block
// measures with the profile panel beside them, its controls first, as its
// measures panel makes it first.
TEST_F(DeferredPartsTest, APartBuiltLateTakesItsPlaceInTheTabOrder) {
  for (const bool profileFirst : {false, true}) {
    SCOPED_TRACE(profileFirst ? "profile panel reached first" : "measures panel reached first");
    start();
    QWidget* shaping = child<QWidget>("sPanel32");
    // The base patterns after them are built late too.
    QWidget* basePatterns = child<QWidget>("sPanel40");
    QWidget* profile = profileFirst ? child<QWidget>("sPanel44") : nullptr;
    QWidget* measures = child<QWidget>("sPanel41");
    if (!profile) profile = child<QWidget>("sPanel44");
    ASSERT_TRUE(shaping && basePatterns && measures && profile);
    std::vector<QWidget*> order;
    for (QWidget* w = form->nextInFocusChain(); w && w != form.get(); w = w->nextInFocusChain())
      if (w->focusPolicy() != Qt::NoFocus && !w->focusProxy()) order.push_back(w);
    // The first and last positions of a panel's controls; all between are its.
    const auto span = [&](QWidget* panel) {
      int first = -1, last = -1;
      for (int i = 0; i < int(order.size()); ++i)
        if (panel->isAncestorOf(order[size_t(i)])) {
          if (first < 0) first = i;
          last = i;
        }
      for (int i = first; i >= 0 && i <= last; ++i) EXPECT_TRUE(panel->isAncestorOf(order[size_t(i)])) << i;
      return std::pair{first, last};
    };
    const auto [first, last] = span(shaping);
    ASSERT_GT(first, 0);
    ASSERT_LT(last + 1, int(order.size()));
    EXPECT_TRUE(child<QWidget>("sPanel25")->isAncestorOf(order[size_t(first - 1)]))
        << order[size_t(first - 1)]->objectName().toStdString();
    EXPECT_TRUE(child<QWidget>("sPanel40")->isAncestorOf(order[size_t(last + 1)]))
        << order[size_t(last + 1)]->objectName().toStdString();
    const int profileLast = span(profile).second;
    const int measuresFirst = span(measures).first;
    EXPECT_EQ(profileLast + 1, measuresFirst) << "the profile panel's controls, then the measures'";
    form->close();
    form.reset();
    ResetAllState(StateReset::Start);
  }
}

// The line-catch zone list built late shows the first zone chosen, as the
// start chose it; a new project meanwhile keeps that choice.
TEST_F(DeferredPartsTest, TheLineCatchListBuiltLateHasTheFirstZoneChosen) {
  const auto run = [&](bool buildFirst) {
    return startAndRead<int>(
        buildFirst, [this] { form->sPanel61.get(); }, [this] { form->ResetProject(); },
        [this] {
          auto* list = child<QListWidget>("sListBox2");
          return list ? list->currentRow() : -2;
        });
  };
  EXPECT_EQ(run(true), 0);
  EXPECT_EQ(run(false), 0);
}

// The program's start leaves the tables of the measurement page to be built
// when the page is first shown: built then, they list the measurement files
// the start found, in the language chosen since, as tables built at start.
TEST_F(DeferredPartsTest, TheMeasurementTablesBuiltWhenShownReadAsOnesBuiltAtStart) {
  testsupport::TempHome home;
  const QString history = home.file(QStringLiteral("Documents/") + QLatin1String(WorkspaceName) + "/Historique");
  QDir().mkpath(history);
  for (const char* f : {"robe_fem.txt", "jupe_fil.txt"}) testsupport::writeAll(history + "/" + f, "x");
  struct Reading {
    QStringList files;
    QString caption;
    bool shown = false;
    bool operator==(const Reading&) const = default;
  };
  const auto run = [&](bool lazy) {
    QFile::remove(history + "/veste_fem.txt");
    plat::LazyPage::allow(lazy);
    start();
    plat::LazyPage::allow(false);
    form->c_pointTimer();
    form->Timer1Timer();
    EXPECT_EQ(form->measures().table.isBuilt(), !lazy) << "the start and its timers build no tables";
    // A file written after the start is listed once the list is refreshed,
    // not by the page's first showing.
    testsupport::writeAll(history + "/veste_fem.txt", "x");
    form->Anglais1Click();
    EXPECT_EQ(form->measures().table.isBuilt(), !lazy) << "the language pass builds no part";
    form->show();
    form->sPageControl2->setCurrentWidget(&form->measures());
    EXPECT_TRUE(form->measures().table.isBuilt());
    Reading r;
    MeasureTablePanel& tables = form->measureTable();
    for (int i = 0; i < tables.ListView1->topLevelItemCount(); ++i) r.files << tables.ListView1->topLevelItem(i)->text(2);
    r.caption = tables.sLabel9->text();
    r.shown = tables.isVisible() && tables.sPageControl3->isVisible();
    form->close();
    form.reset();
    ResetAllState(StateReset::Start);
    return r;
  };
  const Reading early = run(false);
  const Reading late = run(true);
  EXPECT_EQ(early.files, QStringList({"jupe_fil.txt", "robe_fem.txt"}));
  EXPECT_TRUE(early.shown);
  EXPECT_TRUE(early == late) << late.files.join(',').toStdString() << " / " << late.caption.toStdString();
}

// The settings panel built late holds what the start-up and the window's
// commands chose meanwhile (sizes, sheet, pens, filter, colours, the
// project kind) and the language's texts, as the panel built at start.
TEST_F(DeferredPartsTest, TheSettingsPanelBuiltLateReadsAsOneBuiltAtStart) {
  struct Reading {
    QStringList texts;
    std::vector<int> indexes;
    std::vector<int> colours;
    std::vector<bool> kind;
    bool operator==(const Reading&) const = default;
  };
  const auto read = [this] {
    Reading r;
    for (const char* name : {"sComboBox_taille", "sComboBox_pixel_cm", "sComboBox4", "sComboBox20", "sComboBox19",
                             "sComboBox18", "sComboBox17_filtre"}) {
      auto* box = child<QComboBox>(name);
      EXPECT_TRUE(box) << name;
      if (!box) return r;
      r.indexes.push_back(box->currentIndex());
      r.texts << box->currentText();
    }
    for (const char* name : {"sColorBox_couleur_base", "sColorBox_couleur_taille", "sColorBox_couleur_marge",
                             "sColorBox_couleur_grille", "sColorBox_couleur_element", "sColorBox2_buste",
                             "sColorBox4_bras", "sColorBox2_corp_aut", "sColorBox3_corp_bas"}) {
      auto* box = child<plat::ColorCombo>(name);
      EXPECT_TRUE(box) << name;
      if (!box) return r;
      r.colours.push_back(box->selectedColor());
      r.colours.push_back(box->count());
    }
    for (const char* name : {"RadioButton1", "RadioButton2"}) {
      auto* radio = child<QAbstractButton>(name);
      EXPECT_TRUE(radio) << name;
      if (!radio) return r;
      r.kind.push_back(radio->isChecked());
      r.texts << radio->text();
    }
    r.texts << child<QLabel>("sLabel55")->text();
    return r;
  };
  // The language refills the type filter with its default item: before or
  // after the window's own choice.
  for (const bool languageFirst : {true, false}) {
    SCOPED_TRACE(languageFirst);
    const auto run = [&](bool buildFirst) {
      return startAndRead<Reading>(
          buildFirst, [this] { form->settings(); },
          [&] {
            if (languageFirst) form->Anglais1Click();
            form->sComboBox_taille->setCurrentIndex(5);
            form->sComboBox17_filtre->setCurrentIndex(3);
            form->sColorBox2_buste->setSelectedColor(plat::clScrollBar);
            form->RadioButton2->setChecked(true);
            form->RadioButton1->setChecked(false);
            if (!languageFirst) form->Anglais1Click();
          },
          read);
    };
    const Reading early = run(true);
    const Reading late = run(false);
    ASSERT_EQ(early.indexes.size(), 7u);
    EXPECT_EQ(early.indexes[0], 5);
    EXPECT_EQ(early.indexes[6], languageFirst ? 3 : 13);
    EXPECT_EQ(early.colours[10], plat::clScrollBar) << "the bust colour chosen";
    EXPECT_EQ(early.kind, (std::vector<bool>{false, true}));
    expectAlike(early, late);
  }
}

// The information page's links and getting-started panel, built when the
// page is first shown, read and sit as the ones built at start: in the
// language chosen meanwhile, under the settings panel, at the same places.
TEST_F(DeferredPartsTest, TheInformationPageBuiltWhenShownReadsAsOneBuiltAtStart) {
  testsupport::TempHome home;
  struct Reading {
    QStringList texts;
    QList<QRect> places;
    bool shown = false;
    bool operator==(const Reading&) const = default;
  };
  const auto run = [&](bool lazy) {
    plat::LazyPage::allow(lazy);
    start();
    plat::LazyPage::allow(false);
    form->c_pointTimer();
    form->Timer1Timer();
    InformationPage& page = form->information();
    EXPECT_EQ(page.content.isBuilt(), !lazy) << "the start and its timers build no content";
    form->Anglais1Click();
    EXPECT_EQ(page.content.isBuilt(), !lazy) << "the language pass builds no part";
    form->show();
    form->sPageControl2->setCurrentWidget(&page);
    QApplication::processEvents();
    EXPECT_TRUE(page.content.isBuilt());
    Reading r;
    const InformationContent& c = *page.content;
    QWidget* box = page.sScrollBox2->widget();
    for (QWidget* w : std::initializer_list<QWidget*>{c.sLabel58, c.sWebLabel35, c.links.front(), c.sLabel60, c.Label123}) {
      r.texts << static_cast<QLabel*>(w)->text();
      r.places << QRect(w->mapTo(box, QPoint()), w->size());
    }
    r.texts << c.sRichEdit1->toPlainText();
    r.places << QRect(c.sPanel69->mapTo(box, QPoint()), c.sPanel69->size());
    QWidget* settings = form->settings().sComboBox_taille;
    r.shown = c.sPanel68->isVisible() && c.sRichEdit1->isVisible() && settings->isVisible() &&
              settings->mapTo(box, QPoint()).y() < c.sPanel68->mapTo(box, QPoint()).y();
    form->close();
    form.reset();
    ResetAllState(StateReset::Start);
    return r;
  };
  const Reading early = run(false);
  const Reading late = run(true);
  EXPECT_TRUE(early.shown);
  EXPECT_FALSE(early.texts.contains(QString()));
  EXPECT_TRUE(early == late) << early.texts.join('|').toStdString() << " / " << late.texts.join('|').toStdString();
}

// A measurement command of the rest of the program builds the tables first
// and runs as the page runs it: the saved table is listed and named there.
TEST_F(DeferredPartsTest, AMeasurementCommandBuildsTheTablesAndRunsThere) {
  testsupport::TempHome home;
  plat::LazyPage::allow(true);
  start();
  plat::LazyPage::allow(false);
  ASSERT_FALSE(form->measures().table.isBuilt());
  plat::putField(MeasurementFileName, QStringLiteral("essai_fem.txt"));
  measuresService().SaveMeasurementTable();
  ASSERT_TRUE(form->measures().table.isBuilt());
  QTreeWidget* files = form->measureTable().ListView1;
  ASSERT_EQ(files->topLevelItemCount(), 1);
  EXPECT_EQ(files->topLevelItem(0)->text(2), "essai_fem.txt");
}

}  // namespace
