// The text tables on the real main window: the language menu applies them,
// every row lands on its control except the rows of panels the window does
// not build yet (named below, panel by panel), and the menus have the shape
// the tables expect.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "canvas/figure_model.h"
#include "main/form1.h"
#include "projects/project_record.h"
#include "platform/messages.h"
#include "program/preference_records.h"
#include "synthetic_window.h"
#include "testsupport/stored_language.h"
#include "testsupport/testsupport.h"
#include "texts/text_tables.h"
#include "texts/texts_state.h"

namespace talven {
namespace {

// Controls the tables name on panels the window does not build yet, by
// panel. A part of the program that builds one of these panels takes its
// names off this list.
const std::vector<std::pair<const char*, std::vector<const char*>>> kNotBuilt = {};

// Turns the list by panel into a map from control to panel, so that a name can be looked up and
// its panel printed. The list is empty at present, so the map is too, and a missing control has no
// excuse in the tests below.
std::map<QString, QString> NotBuilt() {
  std::map<QString, QString> out;
  for (const auto& [panel, names] : kNotBuilt)
    for (const char* n : names) out[QString::fromLatin1(n)] = QString::fromLatin1(panel);
  return out;
}

// Builds the real window over a temporary home with scripted messages. A test calls start once
// with the stored language and then reaches the controls by name through child, action or
// menuText.
class RealWindowTexts : public ::testing::Test {
 protected:
  // Runs after a failed assertion too. The window is closed and destroyed here, while the home and
  // the message service still exist.
  void TearDown() override {
    if (form) form->close();
    form.reset();
  }
  TForm1& start(int language) {
    // The record has to be in the home before the window is made, because the window takes its
    // opening language from it.
    testsupport::StoreWindowLanguage(home, language);
    form = std::make_unique<TForm1>();
    return *form;
  }
  template <class T>
  T* child(const char* name) {
    // A name that exists with another type gives null, and the callers rely on that to tell a menu
    // from a plain item.
    return form->controls().get<T>(name);
  }
  QString menuText(const char* name) { return texttest::ReadBack(form->controls(), name, TextKind::MenuCaption); }
  // A submenu is registered as a QMenu and a command as a QAction. Both are brought to the action
  // that stands in the parent's list, so they can be compared alike.
  QAction* action(const char* name) {
    if (auto* menu = child<QMenu>(name)) return menu->menuAction();
    return child<QAction>(name);
  }

  // Declared first, so it is destroyed last, after the window and the message service.
  testsupport::TempHome home;
  plat::ScriptedMessageService messages;
  std::unique_ptr<TForm1> form;
};

// Applies both tables to the built window and checks two things for each: what was missed is on
// the list of panels not built, and what landed can be read back from its control.
TEST_F(RealWindowTexts, EveryRowLandsButThoseOfPanelsNotBuilt) {
  start(0);
  // Every part of the window built on first use is built (listing every
  // name builds them).
  form->controls().names();
  const auto notBuilt = NotBuilt();
  std::set<QString> named;
  for (auto table : {FrenchTextTable(), EnglishTextTable()}) {
    for (const TextRow& row : table) named.insert(QString::fromLatin1(row.control));
    std::set<QString> missed;
    // A miss carries the index of its row, which leads back to the control's name.
    for (const TextMiss& miss : ApplyTextTable(form->controls(), table)) {
      const QString name = QString::fromLatin1(table[miss.row].control);
      missed.insert(name);
      EXPECT_TRUE(notBuilt.count(name)) << name.toStdString() << ": " << miss.reason.toStdString();
      // Being on the list excuses only an absent control. A control that exists but cannot take
      // the value reports another reason and fails.
      EXPECT_EQ(miss.reason, "no control") << name.toStdString();
    }
    // What landed reads back the value that stands last.
    QMap<std::pair<QString, TextKind>, QString> standing;
    // A table may set the same text twice. Rows are taken in order and a later one overwrites the
    // earlier under the same control and kind, as it does on the window.
    for (const TextRow& row : table)
      standing[{QString::fromLatin1(row.control), row.kind}] = texttest::Expected(row);
    for (const auto& [key, value] : standing.asKeyValueRange()) {
      // A missed control has nothing to read back and was judged above.
      if (missed.count(key.first)) continue;
      EXPECT_EQ(texttest::ReadBack(form->controls(), key.first, key.second), value)
          << key.first.toStdString() << " kind " << static_cast<int>(key.second);
    }
  }
  // Keeps the list honest in both directions: a name on it must occur in one of the tables, and
  // must not yet exist in the window.
  for (const auto& [name, panel] : notBuilt) {
    EXPECT_TRUE(named.count(name)) << name.toStdString() << " (" << panel.toStdString() << ") is in no table";
    EXPECT_FALSE(form->controls().contains(name))
        << name.toStdString() << " is built now: take it off the list of " << panel.toStdString();
  }
}

TEST_F(RealWindowTexts, EnglishGivesTheMenusListsAndChecksOfEnglish) {
  start(0);
  EXPECT_EQ(menuText("Rappel1"), "Projet");
  child<QAction>("Anglais1")->trigger();
  EXPECT_EQ(LanguageIndex, 1);
  // The blank at the end belongs to the English caption, and the comparison is exact.
  EXPECT_EQ(menuText("Rappel1"), "Project ");
  EXPECT_EQ(menuText("Langue1"), "Country ");
  EXPECT_TRUE(child<QAction>("Anglais1")->isChecked());
  EXPECT_FALSE(child<QAction>("Francais1")->isChecked());
  auto* filter = child<QComboBox>("sComboBox17_filtre");
  ASSERT_NE(filter, nullptr);
  EXPECT_EQ(filter->count(), 14);
  // Index 13 is the last of the 14 entries, the one that filters nothing out by type.
  EXPECT_EQ(filter->currentIndex(), 13);
  EXPECT_EQ(filter->currentText(), "All types of plots");
  // The base-pattern list lives on a panel not built yet.
  if (auto* types = child<QComboBox>("sComboBox13_selection_type")) {
    EXPECT_EQ(types->count(), 13);
    EXPECT_EQ(types->itemText(12), "Others");
    EXPECT_EQ(types->currentIndex(), 0);
  } else {
    EXPECT_TRUE(NotBuilt().count("sComboBox13_selection_type"));
  }

  // Choosing it again refills the lists with their default selection.
  filter->setCurrentIndex(2);
  child<QAction>("Anglais1")->trigger();
  // Back from 2 to 13, which shows that choosing the current language again still applies its
  // table.
  EXPECT_EQ(filter->currentIndex(), 13);
  // Triggering a checkable item can toggle it, so choosing the same language twice must not leave
  // it unchecked.
  EXPECT_TRUE(child<QAction>("Anglais1")->isChecked());

  child<QAction>("Francais1")->trigger();
  EXPECT_EQ(LanguageIndex, 0);
  EXPECT_EQ(menuText("Rappel1"), "Projet");
  EXPECT_EQ(filter->currentText(), "Tous les types de tracé");
  EXPECT_TRUE(child<QAction>("Francais1")->isChecked());
  EXPECT_FALSE(child<QAction>("Anglais1")->isChecked());
}

// A switch of language refills the garment list, yet the choice is project data and must survive.
// Index 5 is used because the default of 0 would not show a loss.
TEST_F(RealWindowTexts, ASwitchKeepsTheProjectsGarmentTypeAndItsFigure) {
  start(0);
  auto* types = child<QComboBox>("sComboBox13_selection_type");
  ASSERT_NE(types, nullptr);
  ASSERT_EQ(types->count(), 13);
  types->setCurrentIndex(5);
  AppendFigureLine(100, 200, 900, 200);
  // Taken after the line is added, so a switch that cleared or added figures would change it.
  const int top = FigureTop;
  // French comes twice in a row, to cover choosing the language that is already set.
  for (const char* language : {"Anglais1", "Francais1", "Francais1"}) {
    child<QAction>(language)->trigger();
    // Still 13 entries: a refill that appended without clearing would give 26.
    EXPECT_EQ(types->count(), 13) << language;
    EXPECT_EQ(types->currentIndex(), 5) << language;
    EXPECT_EQ(projectRecordControls().garmentTypeIndex(), 5) << "what a save records, after " << language;
    EXPECT_EQ(FigureTop, top) << language;
  }
  // The browser's filter, which is no project data, shows its default again.
  EXPECT_EQ(child<QComboBox>("sComboBox17_filtre")->currentIndex(), 13);
}

// The French table goes first and the English one over it. For a row the English table lacks, the
// French value must still stand, because a switch applies a table and does not reset the window.
TEST_F(RealWindowTexts, FrenchThenEnglishKeepsTheFrenchOfRowsEnglishLacks) {
  start(0);
  child<QAction>("Francais1")->trigger();
  child<QAction>("Anglais1")->trigger();
  // Gives the last French value for a control and kind, the one that stands after the whole table
  // is applied. Names are compared as text, not by pointer; with no matching row the result is an
  // empty string.
  auto french = [](const char* control, TextKind kind) {
    QString value;
    for (const TextRow& row : FrenchTextTable())
      if (QLatin1String(row.control) == QLatin1String(control) && row.kind == kind) value = texttest::Expected(row);
    return value;
  };
  const std::pair<const char*, TextKind> kept[] = {
      {"Label30", TextKind::Caption},   {"Label30", TextKind::Left},
      {"Label82", TextKind::Caption},   {"sWebLabel41", TextKind::Caption},
      {"ListBox3", TextKind::Hint},     {"SpeedButton27_all", TextKind::Hint},
  };
  // Label30 stays at 50 (its French left) once its panel holds it.
  for (const auto& [control, kind] : kept) {
    // An absent control passes only if it is on the list of panels not built.
    if (!form->controls().contains(QString::fromLatin1(control))) {
      EXPECT_TRUE(NotBuilt().count(QString::fromLatin1(control))) << control;
      continue;
    }
    EXPECT_EQ(texttest::ReadBack(form->controls(), control, kind), french(control, kind)) << control;
  }
}

// Index 2 has no table, so the window keeps the captions of its design: "Fichier" here, where the
// French table gives "Projet". The French item is checked all the same.
TEST_F(RealWindowTexts, AnotherStoredLanguageAppliesNoTable) {
  start(2);
  EXPECT_EQ(LanguageIndex, 2);
  EXPECT_EQ(menuText("Rappel1"), "Fichier");
  EXPECT_EQ(menuText("Langue1"), "Pays");
  EXPECT_TRUE(child<QAction>("Francais1")->isChecked());
  EXPECT_FALSE(child<QAction>("Anglais1")->isChecked());
  // The entries of this list come from applying a language, so without one it stays empty.
  if (auto* types = child<QComboBox>("sComboBox13_selection_type")) EXPECT_EQ(types->count(), 0);
  else EXPECT_TRUE(NotBuilt().count("sComboBox13_selection_type"));
  // The design's own hints stay.
  const std::pair<const char*, const char*> hints[] = {
      {"sSpeedButton84_cre_bust_face", "Création du talven de base du buste (Face) partie haute"},
      {"sSpeedButton82_cpoie_buste", "Création du talven de base du buste Face partie haute"},
      {"sSpeedButton52", "Sélection du contour pas à past de l'élément du talven en cours"},
      {"sSpeedButton85_cre_vur_derriere", "Création du talven de base du buste (Derrière) partie haute"},
      {"sSpeedButton85_cre_bras_profil", "Création du talven de base  de la manche du buste."},
      {"sSpeedButton84_copie_bust_derriere", "Création du talven de base du buste de Derrière partie haute"},
      {"sSpeedButton84_profil", "Création du bras de base du talven du bras sur  buste de profil"},
      {"sSpeedButton49", "Recadrer au contour du  tracer "},
      {"sSpeedButton44", "Recadrer au contour du  tracer "},
      {"sSpeedButton57", "Isoler la pièce de talven de l'ensemble du tracer"}};
  for (const auto& [name, hint] : hints) {
    // Asserted first because the next line follows the pointer.
    ASSERT_NE(child<QWidget>(name), nullptr) << name;
    EXPECT_EQ(child<QWidget>(name)->toolTip(), QString::fromUtf8(hint)) << name;
  }
}

TEST_F(RealWindowTexts, LanguageMenuHoldsSevenItemsTheLastFiveDisabled) {
  start(1);
  const auto items = child<QMenu>("Langue1")->actions();
  const char* const order[] = {"Francais1", "Anglais1", "Italien1", "Allemand1", "Espagnol1", "R1", "Chinois1"};
  ASSERT_EQ(items.size(), 7);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(items[i]->objectName(), order[i]);
    // Only indexes 0 and 1, French and English, are enabled.
    EXPECT_EQ(items[i]->isEnabled(), i < 2) << order[i];
  }
  EXPECT_TRUE(child<QAction>("Anglais1")->isChecked());
  EXPECT_FALSE(child<QAction>("Francais1")->isChecked());
  // An item without a handler does nothing.
  child<QAction>("Italien1")->trigger();
  EXPECT_EQ(LanguageIndex, 1);
}

// Checks the parent of each named item, then the order of the top level and the head of the
// project menu.
TEST_F(RealWindowTexts, MenusFollowTheTreeTheTablesName) {
  start(0);
  QMenuBar* bar = form->menuBar();
  for (const auto& [item, parent] : texttest::kMenuTree) {
    QAction* a = action(item);
    ASSERT_NE(a, nullptr) << item;
    // An empty parent name stands for the menu bar; otherwise the item must be among the actions
    // of the menu named.
    const QList<QAction*> siblings =
        *parent ? (QLatin1String(parent) == QLatin1String("PopupMenu2") ? child<QMenu>("PopupMenu2")->actions()
                                                                        : child<QMenu>(parent)->actions())
                : bar->actions();
    EXPECT_TRUE(siblings.contains(a)) << item << " under " << parent;
  }
  // Top-level order, the view and editing menus kept before the languages.
  QStringList top;
  // Entries of the bar that open no menu are left out of the order.
  for (QAction* a : bar->actions())
    if (a->menu()) top << a->menu()->objectName();
  EXPECT_EQ(top, QStringList({"Rappel1", "Projet_en_cours", "Actions1", "Banques", "Outils1", "Affichage1",
                              "Edition1", "Langue1", "A1"}));
  // The project menu: its commands, a separator, then the recent projects.
  const auto project = child<QMenu>("Rappel1")->actions();
  // The checks below index entries 0 to 4, so at least five must exist.
  ASSERT_GE(project.size(), 5);
  QStringList head;
  for (int i = 0; i < 4; ++i) head << project[i]->objectName();
  EXPECT_EQ(head, QStringList({"Ouvrir1", "Sauver1", "SauverSous1", "Nouveau1"}));
  EXPECT_TRUE(project[4]->isSeparator());
  // The collection list opens its context menu.
  EXPECT_EQ(child<QListWidget>("ListBox3")->contextMenuPolicy(), Qt::CustomContextMenu);
  // Items whose commands come later do nothing.
  for (const char* name : {"ModeVision1", "Nettoyer1", "Configuration1", "InfosSystme1", "Renommerlacollection10"})
    child<QAction>(name)->trigger();
  // Neither a message nor a modal window may have come from the items triggered above.
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_TRUE(messages.modalsRun().empty());
}

}  // namespace
}  // namespace talven
