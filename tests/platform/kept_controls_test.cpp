// A kept control answers as the control would had it been built at once,
// and a control built late and attached ends in the same state.
#include "platform/kept_controls.h"

#include <QComboBox>
#include <QRadioButton>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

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

}  // namespace
