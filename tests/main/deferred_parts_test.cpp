// The main window builds its hidden parts on first use: the start-up and
// its timers build none, and a part built late is in the state it would
// have had had it been built at start.
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QGroupBox>
#include <QMap>
#include <QPlainTextEdit>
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
#include "main/part_names.h"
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

// Every control of every part the window builds on first use, as a user
// reads it: its class, enabled, hidden, hint, text colour, place in the
// part, text, items and current item, checked; by "root/name". And where
// each part sits in the window, by "root in".
QMap<QString, QString> readParts(const TForm1& form) {
  QMap<QString, QString> out;
  const plat::DeferredParts* parts = form.controls().deferredParts();
  if (!parts) return out;
  for (const QString& rootName : parts->rootNames()) {
    auto* root = form.controls().get<QWidget>(rootName);
    if (!root) root = form.findChild<QWidget*>(rootName);
    if (!root) {
      out.insert(rootName, QStringLiteral("(missing)"));
      continue;
    }
    // Where the part sits in the window: its parent, its row in the
    // parent's layout, its place.
    if (QWidget* parent = root->parentWidget()) {
      const QRect g = root->geometry();
      out.insert(rootName + QStringLiteral(" in"),
                 QStringLiteral("%1 row %2 at %3,%4 %5x%6")
                     .arg(parent->objectName())
                     .arg(parent->layout() ? parent->layout()->indexOf(root) : -2)
                     .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height()));
    }
    QList<QWidget*> controls = root->findChildren<QWidget*>();
    controls.prepend(root);
    for (QWidget* w : controls) {
      if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))) continue;
      QStringList r;
      r << QString::fromLatin1(w->metaObject()->className());
      r << (w->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"));
      r << (w->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"));
      r << w->toolTip() << w->palette().color(QPalette::WindowText).name();
      // Where it sits in the part, when it shows there.
      const QRect place = w->isVisibleTo(root) ? QRect(w->mapTo(root, QPoint()), w->size()) : QRect();
      r << QStringLiteral("%1,%2 %3x%4").arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height());
      if (auto* label = qobject_cast<QLabel*>(w)) r << label->text();
      if (auto* button = qobject_cast<QAbstractButton*>(w))
        r << button->text() << (button->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked"));
      if (auto* edit = qobject_cast<QLineEdit*>(w)) r << edit->text();
      if (auto* edit = qobject_cast<QTextEdit*>(w)) r << edit->toPlainText();
      if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) r << edit->toPlainText();
      if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) r << spin->text();
      if (auto* slider = qobject_cast<QAbstractSlider*>(w)) r << QString::number(slider->value());
      if (auto* group = qobject_cast<QGroupBox*>(w))
        r << group->title() << (group->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked"));
      if (auto* box = qobject_cast<QComboBox*>(w)) {
        for (int i = 0; i < box->count(); ++i) r << box->itemText(i);
        r << QStringLiteral("current %1").arg(box->currentIndex());
      }
      if (auto* list = qobject_cast<QListWidget*>(w)) {
        for (int i = 0; i < list->count(); ++i)
          r << list->item(i)->text() + (list->item(i)->checkState() == Qt::Checked ? QStringLiteral(" [x]") : QString());
        r << QStringLiteral("current %1").arg(list->currentRow());
      }
      if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
          for (int c = 0; c < tree->columnCount(); ++c) r << tree->topLevelItem(i)->text(c);
        r << QStringLiteral("current %1").arg(tree->indexOfTopLevelItem(tree->currentItem()));
      }
      if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
        for (int i = 0; i < tabs->count(); ++i) r << tabs->tabText(i) << tabs->tabToolTip(i);
        r << QStringLiteral("current %1").arg(tabs->currentIndex());
      }
      out.insert(rootName + QLatin1Char('/') + w->objectName(), r.join(QLatin1Char('|')));
    }
  }
  return out;
}

// The window with every part built as its construction ends, and again
// with every part built after the steps (those the steps reach built
// then): the start-up in the stored language, the timers, the commands that
// write to the parts before they are built, a switch to the other language
// and back, a new project and its drawing, every page opened. Each control
// of each part reads alike, in French and in English, whichever parts the
// window builds on first use.
TEST_F(DeferredPartsTest, EveryPartBuiltLateReadsAsOneBuiltAtStart) {
  const auto run = [&](bool early, int language) {
    // Each window on a home of its own: the close stores what the next
    // start would read.
    testsupport::TempHome runHome;
    EXPECT_TRUE(testsupport::StorePersonalBank(runHome, {"Sophie", "Juliette"}));
    const QString history = runHome.file(QStringLiteral("Documents/") + QLatin1String(WorkspaceName) + "/Historique");
    QDir().mkpath(history);
    for (const char* f : {"robe_fem.txt", "jupe_fil.txt"}) testsupport::writeAll(history + "/" + f, "x");
    testsupport::StoreWindowLanguage(runHome, language);
    plat::DeferredParts::buildAtStart(early);
    plat::LazyPage::allow(true);
    start();
    plat::DeferredParts::buildAtStart(false);
    plat::LazyPage::allow(false);
    const plat::DeferredParts& parts = *form->controls().deferredParts();
    if (early) EXPECT_EQ(parts.pendingCount(), 0);
    else EXPECT_EQ(form->partsBuilt(), 0);
    const auto timers = [this] {
      form->c_pointTimer();
      form->Timer1Timer();
      form->Timer4Timer();
    };
    timers();
    // What the start-up and the drawing write to the parts.
    form->sComboBox_taille->setCurrentIndex(5);
    form->sComboBox17_filtre->setCurrentIndex(3);
    form->sColorBox2_buste->setSelectedColor(plat::clScrollBar);
    form->RadioButton2->setChecked(true);
    form->RadioButton1->setChecked(false);
    BustPanel& bust = bustPanel();
    bust.setText(BustEdit::Bust, QStringLiteral("92"));
    bust.setSizeIndex(2);
    bust.setHipCurveIndex(1);
    bust.enablePrintButtons(false);
    form->setBaseMeasureText("contour_bas11", QStringLiteral("85"));
    bust.setBaseBlockText(BaseBlockEdit::NecklineHeight, QStringLiteral("32"));
    bust.setBaseBlockText(BaseBlockEdit::Waist, QStringLiteral("68"));
    bust.setBaseBlockText(BaseBlockEdit::Arm, QStringLiteral("27"));
    timers();
    // Started in its language, the window switches to the other and back:
    // the lists the language refills lose the choices made before, keep
    // those made after.
    if (language == 1) {
      form->Francais1Click();
      form->Anglais1Click();
    } else {
      form->Anglais1Click();
      form->Francais1Click();
    }
    form->sComboBox_pixel_cm->setCurrentIndex(4);
    form->sComboBox4->setCurrentIndex(1);
    form->ResetProject();
    // The new project's drawing: an element added, the base size shown,
    // a trace with lines.
    AddedElementCount = 1;
    BaseSize = 34;
    DisplayedGradeSize = 34;
    AppendFigureLine(100, 200, 900, 200);
    AppendFigureLine(900, 200, 900, 1400);
    timers();
    CreatedSizeList = {{QStringLiteral("Base : 40"), 0, true}, {QStringLiteral("Taille créée : 42"), 1, false}};
    CreatedSizeSelection = -1;
    form->sSpeedButton700Click();
    timers();
    // Every page opened.
    form->show();
    for (int i = 0; i < form->sPageControl2->count(); ++i) {
      form->sPageControl2->setCurrentIndex(i);
      QApplication::processEvents();
    }
    form->sPageControl2->setCurrentIndex(0);
    QApplication::processEvents();
    const QMap<QString, QString> r = readParts(*form);
    EXPECT_EQ(parts.pendingCount(), 0);
    form->close();
    form.reset();
    ResetAllState(StateReset::Start);
    return r;
  };
  for (const int language : {0, 1}) {
    SCOPED_TRACE(language == 1 ? "English" : "French");
    const QMap<QString, QString> early = run(true, language);
    const QMap<QString, QString> late = run(false, language);
    EXPECT_FALSE(early.isEmpty());
    // The steps reached the parts: a few of what they gave, where a part
    // holds the control.
    const struct {
      const char* control;
      QString shows;
    } reached[] = {
        {"sComboBox_taille", QStringLiteral("|current 5")},
        {"sComboBox4", QStringLiteral("|current 1")},
        {"RadioButton2", QStringLiteral("|checked")},
        {"sComboBox12", QStringLiteral("|current 2")},
        {"tour_bras11", QStringLiteral("|27")},
        {"CheckListBox6", QStringLiteral("|Taille créée : 42|current 0")},
        {"ListView1", QStringLiteral("|robe_fem.txt|")},
        {"sCheckBox6", QStringLiteral("|enabled|")},
        {"sUpDown13", QStringLiteral("|enabled|")},
        {"sLabel98", language == 1 ? QStringLiteral("|Elements") : QStringLiteral("|Eléments")},
    };
    for (const auto& r : reached)
      for (auto it = early.constBegin(); it != early.constEnd(); ++it)
        if (it.key().endsWith(QLatin1Char('/') + QLatin1String(r.control))) {
          EXPECT_TRUE(it.value().contains(r.shows)) << r.control << ": " << it.value().toStdString();
        }
    EXPECT_FALSE(early.values().contains(QStringLiteral("(missing)")));
    QStringList differing;
    for (auto it = early.constBegin(); it != early.constEnd(); ++it)
      if (late.value(it.key()) != it.value())
        differing << it.key() + QStringLiteral("\n  early: ") + it.value() + QStringLiteral("\n  late:  ") +
                         late.value(it.key(), QStringLiteral("(none)"));
    for (auto it = late.constBegin(); it != late.constEnd(); ++it)
      if (!early.contains(it.key())) differing << it.key() + QStringLiteral(" built late only");
    EXPECT_TRUE(differing.isEmpty()) << differing.size() << " differ:\n" << differing.join('\n').toStdString();
  }
}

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

// Each part lists the names of its controls: a lookup by one of them in a
// window just started builds that part, and no other but those it is made
// with; a name no part holds builds nothing and is reported.
TEST_F(DeferredPartsTest, EachPartListsTheNamesOfItsControls) {
  const QHash<QString, QStringList>& listed = DeferredPartNames();
  plat::DeferredParts::buildAtStart(true);
  plat::LazyPage::allow(true);
  start();
  plat::DeferredParts::buildAtStart(false);
  plat::LazyPage::allow(false);
  const QStringList roots = form->controls().deferredParts()->rootNames();
  for (const QString& root : roots) {
    SCOPED_TRACE(root.toStdString());
    const auto* part = form->findChild<QWidget*>(root);
    ASSERT_TRUE(part);
    QStringList made;
    for (const QObject* o : part->findChildren<QObject*>()) {
      const QString name = o->objectName();
      // Qt names the inner parts it makes itself: its tab bars' arrows.
      if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || name == QLatin1String("ScrollLeftButton") ||
          name == QLatin1String("ScrollRightButton") || made.contains(name))
        continue;
      made << name;
    }
    QStringList missing, gone;
    for (const QString& name : made)
      if (!listed.value(root).contains(name)) missing << name;
    for (const QString& name : listed.value(root))
      if (!made.contains(name)) gone << name;
    EXPECT_TRUE(missing.isEmpty()) << "add to the part's names: " << missing.join(' ').toStdString();
    EXPECT_TRUE(gone.isEmpty()) << "no longer in the part: " << gone.join(' ').toStdString();
  }
  for (auto it = listed.cbegin(); it != listed.cend(); ++it) EXPECT_TRUE(roots.contains(it.key())) << it.key().toStdString();
  form->close();
  form.reset();
  ResetAllState(StateReset::Start);

  // The parts a part is made with: the profile panel by the base-block
  // measures and they with it, the link corrections with the line names,
  // the height and width tools with the shaping tools.
  const QHash<QString, QStringList> madeWith = {
      {QStringLiteral("sPanel41"), {QStringLiteral("sPanel44")}},
      {QStringLiteral("sPanel44"), {QStringLiteral("sPanel41")}},
      {QStringLiteral("sPanel57"), {QStringLiteral("sPanel18")}},
      {QStringLiteral("sPanel8"), {QStringLiteral("sPanel32")}},
  };
  for (const QString& root : roots) {
    SCOPED_TRACE(root.toStdString());
    plat::LazyPage::allow(true);
    start();
    plat::LazyPage::allow(false);
    const plat::DeferredParts& parts = *form->controls().deferredParts();
    const QStringList before = parts.pendingNames();
    ASSERT_TRUE(before.contains(root));
    const QString name = listed.value(root).value(listed.value(root).size() / 2);
    EXPECT_TRUE(form->controls().get<QObject>(name)) << name.toStdString();
    QStringList built;
    for (const QString& r : before)
      if (!parts.pendingNames().contains(r)) built << r;
    EXPECT_TRUE(built.contains(root));
    for (const QString& r : built) {
      if (r != root) {
        EXPECT_TRUE(madeWith.value(root).contains(r)) << r.toStdString() << " built too";
      }
    }
    form->close();
    form.reset();
    ResetAllState(StateReset::Start);
  }

  start();
  QStringList reported;
  const auto previous = plat::NameIndex::onUnknownName([&](const QString& name) { reported << name; });
  const int built = form->partsBuilt();
  EXPECT_FALSE(form->controls().get<QWidget>(QStringLiteral("sPanel41_nothing")));
  EXPECT_EQ(form->partsBuilt(), built);
  EXPECT_EQ(reported, QStringList{QStringLiteral("sPanel41_nothing")});
  plat::NameIndex::onUnknownName(previous);
}

}  // namespace
