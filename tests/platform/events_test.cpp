/*
 * Checks guard, which runs a function and stops its exceptions, and the functions that bind
 * handlers to Qt widgets. guard returns true when the function finishes and false when it throws;
 * a silent abort shows nothing, while other exceptions show an error that ScriptedMessageService
 * records. The bindings differ in what sets them off: edits, check boxes, radios and sliders also
 * react to changes made by code, whereas combos and lists leave those silent. Handlers run inside
 * the call that causes them, so the counters can be read right after it.
 */
#include "platform/events.h"
#include "platform/widgets.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QWidget>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/messages.h"

using namespace plat;

namespace {

struct GuardCase {
  const char* name;
  std::function<void()> fn;
  bool result;
  const char* message;  // nullptr: no message expected
};

TEST(Guard, SilentAbortStopsQuietlyOtherExceptionsAreReported) {
  // The thrown 42 carries no text, so a fixed message stands in for it. An empty function counts
  // as finished and is not called.
  const std::vector<GuardCase> cases = {
      {"normal", [] {}, true, nullptr},
      {"silent abort", [] { abortSilently(); }, false, nullptr},
      {"runtime error", [] { throw std::runtime_error("Disque plein"); }, false, "Disque plein"},
      {"utf-8 text", [] { throw std::runtime_error("Écriture impossible"); }, false, "Écriture impossible"},
      {"not a std exception", [] { throw 42; }, false, "Erreur inattendue."},
      {"empty function", nullptr, true, nullptr},
  };
  for (const auto& c : cases) {
    // A new service for each case, so that shown() holds the messages of that case alone.
    ScriptedMessageService s;
    bool result = true;
    EXPECT_NO_THROW(result = guard(c.fn)) << c.name;
    EXPECT_EQ(result, c.result) << c.name;
    if (!c.message) {
      EXPECT_TRUE(s.shown().empty()) << c.name;
    } else {
      // Stops here when nothing was shown, before the first message is read.
      ASSERT_EQ(s.shown().size(), 1u) << c.name;
      EXPECT_EQ(s.shown()[0].title, "Erreur") << c.name;
      EXPECT_EQ(s.shown()[0].text, QString::fromUtf8(c.message)) << c.name;
      EXPECT_EQ(s.shown()[0].icon, Icon::Error) << c.name;
    }
  }
}

TEST(Guard, SilentAbortStopsTheRestOfTheCommand) {
  ScriptedMessageService s;
  int reached = 0;
  guard([&] {
    ++reached;
    abortSilently();
    ++reached;  // never runs
  });
  EXPECT_EQ(reached, 1);
}

// Qt does not support exceptions that leave a slot and pass through the signal's emission, so a
// bound handler has to stop them itself.
TEST(Guard, HandlerExceptionsNeverLeaveTheSignal) {
  ScriptedMessageService s;
  QPushButton button;
  QAction action(nullptr);
  onClick(&button, [] { throw std::runtime_error("bouton"); });
  onTriggered(&action, [] { abortSilently(); });
  EXPECT_NO_THROW(button.click());
  EXPECT_NO_THROW(action.trigger());
  // Both handlers threw, but the silent abort leaves no message.
  ASSERT_EQ(s.shown().size(), 1u);
  EXPECT_EQ(s.shown()[0].text, "bouton");
}

TEST(Guard, AbortInAHandlerRunByCodeEndsOnlyThatHandler) {
  ScriptedMessageService s;
  QLineEdit edit;
  onEditChange(&edit, [] { abortSilently(); });
  bool finished = false;
  // The abort is stopped around the inner handler, within setText. The outer guard sees no
  // exception, so the line after setText runs and the result is true.
  EXPECT_TRUE(guard([&] {
    edit.setText("x");
    finished = true;
  }));
  EXPECT_TRUE(finished);
  EXPECT_TRUE(s.shown().empty());
}

TEST(EventRules, EditTextFromCodeRunsChangeHandlerOnlyWhenItChanges) {
  QLineEdit edit;
  int calls = 0;
  onEditChange(&edit, [&] { ++calls; });
  struct Step {
    const char* text;
    int callsAfter;
  };
  // The field starts empty, so the first "12" is a change and the second is not; clearing the text
  // counts as a change too.
  const Step steps[] = {{"12", 1}, {"12", 1}, {"13", 2}, {"", 3}, {"", 3}};
  for (const auto& st : steps) {
    edit.setText(st.text);
    EXPECT_EQ(calls, st.callsAfter) << "after setText(\"" << st.text << "\")";
  }
}

TEST(EventRules, ComboIndexFromCodeIsSilentUserChoiceRunsHandler) {
  QComboBox combo;
  combo.addItems({"Isolation 1", "Isolation 2", "Isolation 3"});
  int calls = 0;
  // Neither a valid index nor the -1 of an empty choice, so it cannot be mistaken for something
  // the handler saw.
  int seenIndex = -2;
  onComboChange(&combo, [&] {
    ++calls;
    seenIndex = combo.currentIndex();
  });
  combo.setCurrentIndex(2);
  combo.setCurrentIndex(-1);
  // In a combo that is not editable this selects the matching entry, so the index changes here as
  // well.
  combo.setCurrentText("Isolation 2");
  combo.addItem("Isolation 4");
  EXPECT_EQ(calls, 0);

  // Emitting activated does not move the combo, and the handler reads currentIndex, so the index
  // is set first.
  combo.setCurrentIndex(1);
  emit combo.activated(1);  // what a user choice emits
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seenIndex, 1);
}

TEST(EventRules, ListClickRunsForAClickAndForAKeyThatMovesTheCurrentItem) {
  QListWidget list;
  list.addItems({"a.jpg", "b.jpg", "c.jpg"});
  std::vector<int> seen;
  onListClick(&list, [&] { seen.push_back(list.currentRow()); });
  // Code selects silently.
  list.setCurrentRow(0);
  list.setCurrentRow(1);
  EXPECT_TRUE(seen.empty());
  // What a user's click emits.
  emit list.itemClicked(list.item(1));
  EXPECT_EQ(seen, std::vector<int>({1}));
  // Sends the key straight to the list, which needs neither the focus nor a visible window for it.
  const auto key = [&](int k) {
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QCoreApplication::sendEvent(&list, &press);
  };
  key(Qt::Key_Down);
  key(Qt::Key_Down);  // already on the last item: nothing moves, nothing runs
  key(Qt::Key_Home);
  key(Qt::Key_A);     // a key that moves nothing
  // Row 1 comes from the click, 2 from the first Down and 0 from Home; the other two keys add
  // nothing.
  EXPECT_EQ(seen, std::vector<int>({1, 2, 0}));
}

TEST(EventRules, CheckBoxFromCodeRunsClickHandlerOnEachChange) {
  QCheckBox box;
  int calls = 0;
  onCheckClick(&box, [&] { ++calls; });
  struct Step {
    bool checked;
    int callsAfter;
  };
  const Step steps[] = {{true, 1}, {true, 1}, {false, 2}, {false, 2}, {true, 3}};
  for (const auto& st : steps) {
    box.setChecked(st.checked);
    EXPECT_EQ(calls, st.callsAfter) << "after setChecked(" << st.checked << ")";
  }
  // A click also changes the state, yet the handler runs once for it: 3 calls become 4.
  box.click();  // the user
  EXPECT_EQ(calls, 4);
}

TEST(EventRules, RadioRunsClickHandlerOnlyWhenItBecomesChecked) {
  QWidget parent;  // radios with one parent are exclusive
  auto* h = new QRadioButton("HORIZONTALE", &parent);
  auto* v = new QRadioButton("VERTICALE", &parent);
  int hCalls = 0, vCalls = 0;
  onRadioClick(h, [&] { ++hCalls; });
  onRadioClick(v, [&] { ++vCalls; });

  h->setChecked(true);
  EXPECT_EQ(hCalls, 1);
  EXPECT_EQ(vCalls, 0);
  v->setChecked(true);  // unchecks h: no call for h
  EXPECT_EQ(hCalls, 1);
  EXPECT_EQ(vCalls, 1);
  v->setChecked(true);  // already checked
  EXPECT_EQ(vCalls, 1);
  v->click();           // a user click on the checked one changes nothing
  EXPECT_EQ(vCalls, 1);
  h->click();
  EXPECT_EQ(hCalls, 2);
  EXPECT_EQ(vCalls, 1);
}

// A radio unticked by code leaves its group with none ticked and runs no
// click handler; the group stays exclusive afterwards.
TEST(EventRules, AnUntickedRadioLeavesItsGroupWithNoneTicked) {
  QWidget parent;
  auto* with = new QRadioButton("Avec bras", &parent);
  auto* without = new QRadioButton("Sans bras", &parent);
  int withCalls = 0, withoutCalls = 0;
  onRadioClick(with, [&] { ++withCalls; });
  onRadioClick(without, [&] { ++withoutCalls; });
  without->setChecked(true);
  ASSERT_EQ(withoutCalls, 1);
  // Qt ignores setChecked(false) on the ticked button of an exclusive group, so unticking it takes
  // a function of its own.
  uncheckRadio(without);
  EXPECT_FALSE(without->isChecked());
  EXPECT_FALSE(with->isChecked());
  EXPECT_EQ(withCalls, 0);
  EXPECT_EQ(withoutCalls, 1);
  // Exclusivity must be in force again afterwards; the two ticks below try it out.
  EXPECT_TRUE(without->autoExclusive());
  with->setChecked(true);
  without->setChecked(true);
  EXPECT_FALSE(with->isChecked()) << "still exclusive";
}

TEST(EventRules, SliderPositionFromCodeRunsChangeHandler) {
  QSlider slider;
  slider.setRange(1, 20);
  // Range and value are set before the binding, because setRange alone moves the slider from 0 to
  // 1 and would count as a call.
  slider.setValue(1);
  int calls = 0;
  onSliderChange(&slider, [&] { ++calls; });
  struct Step {
    int value;
    int position;
    int callsAfter;
  };
  // The slider clamps to its range: 50 lands on 20 and -3 on 1. What counts is a change of the
  // clamped position, so the second 10 adds no call.
  const Step steps[] = {{10, 10, 1}, {10, 10, 1}, {50, 20, 2}, {-3, 1, 3}};
  for (const auto& st : steps) {
    slider.setValue(st.value);
    EXPECT_EQ(slider.value(), st.position) << st.value;
    EXPECT_EQ(calls, st.callsAfter) << st.value;
  }
}

TEST(EventRules, BindingsEndWithTheirWidget) {
  int calls = 0;
  auto* edit = new QLineEdit;
  onEditChange(edit, [&] { ++calls; });
  // The handler must not run while the widget is being destroyed either.
  delete edit;
  EXPECT_EQ(calls, 0);
  // Binding to no widget is harmless.
  onClick(nullptr, [] {});
  onEditChange(nullptr, [] {});
  onComboChange(nullptr, [] {});
}

}  // namespace
