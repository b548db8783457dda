// The choices of a part built on first use (Deferred, deferred.h), as the
// window's code reads and sets them before the part is built.
//
// A window's start-up and its renderers set and read a few choices of
// panels it does not show (a list's item, a colour, a radio button). Each
// Kept control holds the state the control would hold, answers as the
// control would, and once the part is built and the control attached, hands
// it that state and from then on passes every read and write on to it. A
// change made from code raises no user signal (activated), as on the control
// itself; radio buttons keep the exclusivity of their group.
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QPointer>
#include <QRadioButton>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/colors.h"

namespace plat {

class ColorCombo;

// A list box: its items (the design's texts) and its chosen item.
class KeptCombo {
 public:
  KeptCombo(QStringList items, int index);

  // The box the part built, with the items given; it takes the chosen item.
  void attach(QComboBox* box);

  int count() const;
  // -1 when no item is chosen.
  int currentIndex() const;
  // An index outside the list chooses none, as the box does.
  void setCurrentIndex(int index);
  // The chosen item's text; empty when none.
  QString currentText() const;
  // The list refilled with the texts of a language: `index` is chosen when
  // the new list has it, none otherwise. A box built already took the texts
  // itself.
  void refill(QStringList items, int index);

 private:
  // `index` when the kept list has it, -1 otherwise.
  int inList(int index) const { return index >= 0 && index < items_.size() ? index : -1; }

  QStringList items_;
  int index_ = -1;
  QPointer<QComboBox> box_;
};

// A colour box (ColorCombo): its colour, and the colours outside the
// standard list that choosing them added to it, in their order.
class KeptColour {
 public:
  explicit KeptColour(TColor start);

  void attach(ColorCombo* box);

  // clNone when no colour is chosen.
  TColor selectedColor() const;
  void setSelectedColor(TColor colour);

 private:
  TColor colour_;
  std::vector<TColor> added_;
  QPointer<ColorCombo> box_;
};

// A check box the window only reads before its part is built: its start
// state, then the box's.
class KeptCheck {
 public:
  explicit KeptCheck(bool start) : start_(start) {}
  void attach(QAbstractButton* box) { box_ = box; }
  bool isChecked() const { return box_ ? box_->isChecked() : start_; }

 private:
  bool start_;
  QPointer<QAbstractButton> box_;
};

// Radio buttons that exclude one another, as the buttons of one panel do:
// checking one unchecks the others, and the checked one cannot be unchecked
// but by uncheck().
class KeptRadio;
class KeptRadios {
 public:
  explicit KeptRadios(int buttons);
  KeptRadio& button(int i) { return *buttons_[std::size_t(i)]; }

 private:
  friend class KeptRadio;
  std::vector<std::unique_ptr<KeptRadio>> buttons_;
  int checked_ = -1;
};

class KeptRadio {
 public:
  KeptRadio(KeptRadios& group, int index) : group_(group), index_(index) {}

  // The button the part built; the one checked before is checked on it,
  // without running the handlers bound to it or to the buttons beside it.
  void attach(QRadioButton* button);

  bool isChecked() const;
  void setChecked(bool checked);
  // Unchecks the button even when it is the group's checked one
  // (uncheckRadio).
  void uncheck();

 private:
  KeptRadios& group_;
  int index_;
  QPointer<QRadioButton> button_;
};

}  // namespace plat
