// A kept control answers as the control would had it been built at once,
// and a control built late and attached ends in the same state.
#include "platform/kept_controls.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QRadioButton>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/events.h"
#include "platform/widgets.h"

using namespace plat;

namespace {

const QStringList kItems = {QStringLiteral("60"), QStringLiteral("62"), QStringLiteral("64"), QString()};

QComboBox* listBox(QWidget* parent, int start) {
  auto* box = new QComboBox(parent);
  box->addItems(kItems);
  box->setCurrentIndex(start);
  return box;
}

TEST(KeptCombo, AnswersAsTheBoxAndTheBoxBuiltLateTakesTheChoice) {
  struct Step {
    int set;  // the index set from code
  };
  const std::vector<std::vector<Step>> runs = {{}, {{2}}, {{3}}, {{7}}, {{-1}}, {{1}, {-5}}, {{0}, {2}, {4}}};
  for (const auto& steps : runs) {
    SCOPED_TRACE(steps.size());
    QWidget parent;
    QComboBox* early = listBox(&parent, 1);
    KeptCombo kept(kItems, 1);
    for (const Step& step : steps) {
      early->setCurrentIndex(step.set);
      kept.setCurrentIndex(step.set);
      EXPECT_EQ(kept.currentIndex(), early->currentIndex()) << step.set;
      EXPECT_EQ(kept.currentText(), early->currentText()) << step.set;
      EXPECT_EQ(kept.count(), early->count());
    }
    QComboBox* late = listBox(&parent, 1);
    int userChoices = 0;
    QObject::connect(late, &QComboBox::activated, [&userChoices] { ++userChoices; });
    kept.attach(late);
    EXPECT_EQ(late->currentIndex(), early->currentIndex());
    EXPECT_EQ(userChoices, 0) << "a choice from code is not the user's";
    // Attached, the kept box passes on.
    kept.setCurrentIndex(2);
    EXPECT_EQ(late->currentIndex(), 2);
    late->setCurrentIndex(0);
    EXPECT_EQ(kept.currentIndex(), 0);
    EXPECT_EQ(kept.currentText(), QStringLiteral("60"));
  }
}

TEST(KeptColour, ListsTheColoursChosenMeanwhileInTheirOrder) {
  const TColor start = clMenuHighlight;  // outside the standard list
  const std::vector<std::vector<TColor>> runs = {
      {}, {clRed}, {clNone}, {clSkyBlue, clNone}, {clScrollBar, clSkyBlue, clScrollBar, clBlack}, {start, clWhite}};
  for (const auto& steps : runs) {
    SCOPED_TRACE(steps.size());
    const auto make = [&] {
      auto* box = new ColorCombo;
      box->addStandardColors();
      box->setSelectedColor(start);
      return box;
    };
    std::unique_ptr<ColorCombo> early(make());
    KeptColour kept(start);
    EXPECT_EQ(kept.selectedColor(), early->selectedColor());
    for (TColor c : steps) {
      early->setSelectedColor(c);
      kept.setSelectedColor(c);
      EXPECT_EQ(kept.selectedColor(), early->selectedColor());
    }
    std::unique_ptr<ColorCombo> late(make());
    kept.attach(late.get());
    ASSERT_EQ(late->count(), early->count());
    for (int i = 0; i < early->count(); ++i) {
      EXPECT_EQ(late->itemData(i), early->itemData(i)) << i;
      EXPECT_EQ(late->itemText(i), early->itemText(i)) << i;
    }
    EXPECT_EQ(late->currentIndex(), early->currentIndex());
    kept.setSelectedColor(clGreen);
    EXPECT_EQ(late->selectedColor(), clGreen);
  }
}

TEST(KeptRadios, KeepTheExclusivityOfTheirButtons) {
  enum Op { Check0, Check1, Uncheck0, Uncheck1, Clear0, Clear1 };
  const std::vector<std::vector<Op>> runs = {
      {}, {Check0}, {Check0, Uncheck0}, {Check0, Check1}, {Check1, Uncheck0, Clear1}, {Check0, Clear0, Uncheck1}};
  for (const auto& ops : runs) {
    SCOPED_TRACE(ops.size());
    QWidget early;
    QRadioButton* a = new QRadioButton(&early);
    QRadioButton* b = new QRadioButton(&early);
    KeptRadios kept(2);
    const auto apply = [&](Op op) {
      switch (op) {
        case Check0: a->setChecked(true); kept.button(0).setChecked(true); break;
        case Check1: b->setChecked(true); kept.button(1).setChecked(true); break;
        case Uncheck0: a->setChecked(false); kept.button(0).setChecked(false); break;
        case Uncheck1: b->setChecked(false); kept.button(1).setChecked(false); break;
        case Clear0: uncheckRadio(a); kept.button(0).uncheck(); break;
        case Clear1: uncheckRadio(b); kept.button(1).uncheck(); break;
      }
    };
    for (Op op : ops) {
      apply(op);
      EXPECT_EQ(kept.button(0).isChecked(), a->isChecked()) << op;
      EXPECT_EQ(kept.button(1).isChecked(), b->isChecked()) << op;
    }
    QWidget late;
    QRadioButton* c = new QRadioButton(&late);
    QRadioButton* d = new QRadioButton(&late);
    kept.button(0).attach(c);
    kept.button(1).attach(d);
    EXPECT_EQ(c->isChecked(), a->isChecked());
    EXPECT_EQ(d->isChecked(), b->isChecked());
    kept.button(1).setChecked(true);
    EXPECT_TRUE(d->isChecked());
    EXPECT_FALSE(kept.button(0).isChecked());
  }
}

// A button built late takes the kept check as the part's own state: the
// click handlers bound to it, and the toggles of the button it unchecks,
// do not run; the check is handed over all the same, in a panel's
// auto-exclusive buttons as in a button group.
TEST(KeptRadios, AttachingRunsNoHandlerBoundToTheButtons) {
  struct Case {
    const char* what;
    bool inGroup;        // the buttons of a QButtonGroup, else auto-exclusive in their panel
    int builtChecked;    // the button the part checks when it builds them, -1 none
    int keptChecked;     // the button checked before the part was built, -1 none
  };
  const Case cases[] = {
      {"kept check, none built checked", false, -1, 1},
      {"kept check moves the built one", false, 0, 1},
      {"kept check in a button group", true, 0, 1},
      {"kept check already built", false, 1, 1},
      {"nothing kept", false, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KeptRadios kept(2);
    if (c.keptChecked >= 0) kept.button(c.keptChecked).setChecked(true);
    QWidget panel;
    QRadioButton* buttons[] = {new QRadioButton(&panel), new QRadioButton(&panel)};
    QButtonGroup group;
    if (c.inGroup)
      for (QRadioButton* b : buttons) group.addButton(b);
    if (c.builtChecked >= 0) buttons[c.builtChecked]->setChecked(true);
    int handlersRun = 0;
    for (QRadioButton* b : buttons) {
      onRadioClick(b, [&handlersRun] { ++handlersRun; });
      onClick(b, [&handlersRun] { ++handlersRun; });
      QObject::connect(b, &QRadioButton::toggled, [&handlersRun] { ++handlersRun; });
    }
    kept.button(0).attach(buttons[0]);
    kept.button(1).attach(buttons[1]);
    EXPECT_EQ(handlersRun, 0);
    const int checked = c.keptChecked >= 0 ? c.keptChecked : c.builtChecked;
    EXPECT_EQ(buttons[0]->isChecked(), checked == 0);
    EXPECT_EQ(buttons[1]->isChecked(), checked == 1);
    // Attached, a check from code reaches the buttons and their handlers.
    const int other = checked == 0 ? 1 : 0;
    kept.button(other).setChecked(true);
    EXPECT_TRUE(buttons[other]->isChecked());
    EXPECT_FALSE(buttons[1 - other]->isChecked());
    EXPECT_GT(handlersRun, 0) << "checked from code once attached";
  }
}

}  // namespace
