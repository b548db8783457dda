// Applying the text tables to a window: every row lands on the control it
// names, reads back, and nothing but the five text properties changes.
#include <gtest/gtest.h>

#include <QFont>

#include "platform/object_names.h"
#include "synthetic_window.h"
#include "texts/text_tables.h"

namespace talven {
namespace {

using texttest::Expected;
using texttest::ReadBack;

// Every (control, kind) of `table` reads back the value that stands last.
void ExpectTableShown(const plat::NameIndex& index, std::span<const TextRow> table) {
  // A later row for the same control and kind overwrites the earlier one, so a value that the
  // table itself replaces further down is not expected on the window.
  QMap<std::pair<QString, TextKind>, QString> standing;
  for (const auto& row : table) standing[{QString::fromLatin1(row.control), row.kind}] = Expected(row);
  for (const auto& [key, value] : standing.asKeyValueRange()) {
    EXPECT_EQ(ReadBack(index, key.first, key.second), value)
        << key.first.toStdString() << " kind " << static_cast<int>(key.second);
  }
}

// The states a table must leave alone.
struct Untouched {
  bool hidden, enabled, checked;
  // Only the top is kept, without the left position, because Left rows are meant to move a control
  // sideways.
  int y;
  QSize size;
  QFont font;
  bool operator==(const Untouched&) const = default;
};

// Records the named widgets and actions below `root` by object name, so two snapshots can be
// compared as maps. The root itself is not included, and of several objects with one name the last
// found stands.
QMap<QString, Untouched> Snapshot(QWidget* root) {
  QMap<QString, Untouched> out;
  for (QWidget* w : root->findChildren<QWidget*>()) {
    if (w->objectName().isEmpty()) continue;
    auto* button = qobject_cast<QAbstractButton*>(w);
    // isHidden is used rather than isVisible: the window is never shown in these tests, so
    // isVisible would be false for its children whether or not they had been hidden.
    out[w->objectName()] = {w->isHidden(), w->isEnabled(), button && button->isChecked(), w->y(), w->size(),
                            w->font()};
  }
  for (QAction* a : root->findChildren<QAction*>()) {
    if (a->objectName().isEmpty()) continue;
    // An action has no geometry, so top and size get fixed values that compare equal in both
    // snapshots.
    out[a->objectName()] = {!a->isVisible(), a->isEnabled(), a->isChecked(), 0, {}, a->font()};
  }
  return out;
}

class SyntheticWindowTexts : public ::testing::Test {
 protected:
  // A member of the fixture, so each test starts from a freshly built window and sees no texts
  // left by another.
  texttest::SyntheticWindow window;
};

TEST_F(SyntheticWindowTexts, EveryRowOfBothTablesLandsAndReadsBack) {
  const plat::NameIndex index(window);
  // An index entry for a name borne twice could stand for either object. Names outside the tables
  // do not matter here, so just those the tables use are checked.
  for (const QString& name : index.duplicates())
    EXPECT_FALSE(texttest::NamedControls().contains(name)) << name.toStdString() << " named twice";
  // French is applied a second time after English to show that switching back replaces the English
  // values, not merely that a table fills a fresh window.
  for (auto table : {FrenchTextTable(), EnglishTextTable(), FrenchTextTable()}) {
    const auto misses = ApplyTextTable(index, table);
    for (const auto& miss : misses)
      ADD_FAILURE() << table[miss.row].control << ": " << miss.reason.toStdString();
    ExpectTableShown(index, table);
  }
  // The loop ended with French, so these are French values. Blanks at either end belong to the
  // text and are compared too.
  EXPECT_EQ(ReadBack(index, "sTabSheet4", TextKind::Caption), QStringLiteral("Tracer un Talven  "));
  EXPECT_EQ(index.get<QCheckBox>(u"sCheckBox9")->text(),
            QString::fromUtf8("Correction horizontale et verticale à +/- 30 Pixels"));
  EXPECT_EQ(index.get<QCheckBox>(u"sCheckBox9")->toolTip(),
            QString::fromUtf8("Trace une horizontale ou une verticale les droites tracées légèrement obliques "
                              "à + / - 20 pixels"));
  ApplyTextTable(index, EnglishTextTable());
  EXPECT_EQ(ReadBack(index, "sTabSheet4", TextKind::Caption), QStringLiteral(" Draw a Pattern "));
  EXPECT_EQ(index.get<QCheckBox>(u"sCheckBox9")->text(),
            QStringLiteral("Horizontal and vertical correction at +/- 30 pixels"));
}

TEST_F(SyntheticWindowTexts, FrenchThenEnglishKeepsTheFrenchOfTheRowsEnglishLacks) {
  const plat::NameIndex index(window);
  ApplyTextTable(index, FrenchTextTable());
  const auto label30 = index.get<QLabel>(u"Label30");
  // Taken before English is applied. These strings and the left position of Label30 cover the six
  // rows that the French table has and the English one lacks.
  const QString frLabel30 = label30->text(), frLabel82 = index.get<QLabel>(u"Label82")->text(),
                frWeb41 = index.get<QLabel>(u"sWebLabel41")->text(),
                frList3 = index.get<QWidget>(u"ListBox3")->toolTip(),
                frAll = index.get<QWidget>(u"SpeedButton27_all")->toolTip();
  EXPECT_EQ(label30->x(), 50);
  EXPECT_TRUE(ApplyTextTable(index, EnglishTextTable()).empty());
  EXPECT_EQ(label30->text(), frLabel30);
  // 50 comes from the French Left row. English has no such row for Label30, so the label must not
  // move.
  EXPECT_EQ(label30->x(), 50);
  EXPECT_EQ(index.get<QLabel>(u"Label82")->text(), frLabel82);
  EXPECT_EQ(index.get<QLabel>(u"sWebLabel41")->text(), frWeb41);
  EXPECT_EQ(index.get<QWidget>(u"ListBox3")->toolTip(), frList3);
  EXPECT_EQ(index.get<QWidget>(u"SpeedButton27_all")->toolTip(), frAll);
}

TEST_F(SyntheticWindowTexts, NothingButTheTextsChanges) {
  const plat::NameIndex index(window);
  // Give the window states of its own.
  index.get<QWidget>(u"sLabel81")->hide();
  index.get<QWidget>(u"sSpeedButton15")->setEnabled(false);
  index.get<QCheckBox>(u"sCheckBox9")->setChecked(true);
  index.get<QRadioButton>(u"RadioButton1")->setChecked(true);
  index.get<QAction>(u"Francais1")->setChecked(true);
  // sLabel5 is a telling choice, because both tables move it, to 88 in English and 64 in French,
  // and the bold font must survive both moves.
  QFont bold = index.get<QWidget>(u"sLabel5")->font();
  bold.setBold(true);
  index.get<QWidget>(u"sLabel5")->setFont(bold);
  const auto before = Snapshot(&window);
  ApplyTextTable(index, EnglishTextTable());
  ApplyTextTable(index, FrenchTextTable());
  EXPECT_TRUE(before == Snapshot(&window));
  // The two maps would also be equal if a state had never taken effect in the first place. These
  // checks prove that the hidden label and the ticked item were really set.
  EXPECT_TRUE(index.get<QWidget>(u"sLabel81")->isHidden());
  EXPECT_TRUE(index.get<QAction>(u"Francais1")->isChecked());
}

TEST_F(SyntheticWindowTexts, RefillSelectsTheDefaultWithoutRunningChangeHandlers) {
  const plat::NameIndex index(window);
  ApplyTextTable(index, FrenchTextTable());
  int changes = 0;
  for (const char* name : {"sComboBox13_selection_type", "sComboBox14_type_tracer", "sComboBox17_filtre",
                           "sComboBox14_type_element", "sComboBox16"}) {
    auto* combo = index.get<QComboBox>(QString::fromLatin1(name));
    // Moves each list off its default so that the refill has a selection to change. Index 2 is the
    // last valid one for sComboBox16, which has three items. The handlers are connected
    // afterwards, so this move is not counted.
    combo->setCurrentIndex(2);
    QObject::connect(combo, &QComboBox::currentIndexChanged, [&] { ++changes; });
    QObject::connect(combo, &QComboBox::currentTextChanged, [&] { ++changes; });
  }
  ApplyTextTable(index, EnglishTextTable());
  EXPECT_EQ(changes, 0);
  auto* filter = index.get<QComboBox>(u"sComboBox17_filtre");
  EXPECT_EQ(filter->count(), 14);
  // The default need not be the first item: of 14 entries the last, index 13, is selected here.
  EXPECT_EQ(filter->currentIndex(), 13);
  EXPECT_EQ(filter->currentText(), QStringLiteral("All types of plots"));
  auto* types = index.get<QComboBox>(u"sComboBox13_selection_type");
  EXPECT_EQ(types->count(), 13);
  EXPECT_EQ(types->currentIndex(), 0);
  EXPECT_EQ(types->itemText(12), QStringLiteral("Others"));
  // The same language again: the lists are back at their default selection.
  types->setCurrentIndex(5);
  // Selecting index 5 by hand has just run the handlers, so the counter starts again from zero
  // before the table is applied.
  changes = 0;
  ApplyTextTable(index, EnglishTextTable());
  EXPECT_EQ(types->currentIndex(), 0);
  EXPECT_EQ(changes, 0);
}

// Small hand-made tables for the applier's own rules.
class ApplierRules : public ::testing::Test {
 protected:
  ApplierRules() {
    root.setObjectName("root");
    label = new QLabel(&root);
    label->setObjectName("sLabel81");
    // The four numbers differ from one another, so a test that moves the label can tell which part
    // of the geometry changed.
    label->setGeometry(17, 40, 90, 20);
    slider = new QSlider(&root);
    slider->setObjectName("sTrackBar1");
    auto* menu = new QMenu(&root);
    menu->setObjectName("Langue1");
    action = menu->addAction("Francais");
    action->setObjectName("Francais1");
    this->menu = menu;
  }
  // Parent of the label, slider and menu, which it deletes. The pointers below do not own what
  // they point to.
  QWidget root;
  QLabel* label;
  QSlider* slider;
  QMenu* menu;
  QAction* action;
};

TEST_F(ApplierRules, LastRowForAControlAndKindStands) {
  // Captions and left positions alternate, which shows that a row replaces an earlier one of its
  // own kind alone. The label goes from 17 to 30 and ends at 12.
  const TextRow rows[] = {{"sLabel81", TextKind::Caption, "first", 0},
                          {"sLabel81", TextKind::Left, nullptr, 30},
                          {"sLabel81", TextKind::Caption, "second", 0},
                          {"sLabel81", TextKind::Left, nullptr, 12}};
  EXPECT_TRUE(ApplyTextTable(plat::NameIndex(root), rows).empty());
  EXPECT_EQ(label->text(), QStringLiteral("second"));
  EXPECT_EQ(label->geometry(), QRect(12, 40, 90, 20));  // top and size stay
}

TEST_F(ApplierRules, RowsThatCannotLandAreReportedAndSkipped) {
  // Five rows cannot land: one names no control and four have a kind that does not fit the class.
  // The good row comes last, so it also shows that a miss does not stop the rows after it.
  const TextRow rows[] = {{"Nowhere1", TextKind::Caption, "x", 0},
                          {"sLabel81", TextKind::Refill, "a\nb", 0},
                          {"sTrackBar1", TextKind::Caption, "x", 0},
                          {"sLabel81", TextKind::MenuCaption, "x", 0},
                          {"Francais1", TextKind::Hint, "x", 0},
                          {"sLabel81", TextKind::Caption, "landed", 0}};
  const auto misses = ApplyTextTable(plat::NameIndex(root), rows);
  // An ASSERT, because the lines below read up to misses[4] and must not run on a shorter list.
  ASSERT_EQ(misses.size(), 5u);
  EXPECT_EQ(misses[0].row, 0);
  EXPECT_EQ(misses[0].reason, QStringLiteral("no control"));
  EXPECT_EQ(misses[1].reason, QStringLiteral("not applicable to QLabel"));
  EXPECT_EQ(misses[2].reason, QStringLiteral("not applicable to QSlider"));
  // Misses come in table order and carry the row's index, which lets a caller look the row up
  // again.
  EXPECT_EQ(misses[4].row, 4);
  EXPECT_EQ(label->text(), QStringLiteral("landed"));
}

TEST_F(ApplierRules, MenuCaptionsReachSubMenusAndItems) {
  // One kind serves two classes: Langue1 is a QMenu and Francais1 a QAction. The blank at the end
  // of each caption must survive.
  const TextRow rows[] = {{"Langue1", TextKind::MenuCaption, "Country ", 0},
                          {"Francais1", TextKind::MenuCaption, "French ", 0}};
  EXPECT_TRUE(ApplyTextTable(plat::NameIndex(root), rows).empty());
  EXPECT_EQ(menu->title(), QStringLiteral("Country "));
  EXPECT_EQ(action->text(), QStringLiteral("French "));
}

}  // namespace
}  // namespace talven
