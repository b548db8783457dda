#include "platform/kept_controls.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QSignalBlocker>
#include <QRadioButton>
#include <algorithm>
#include <list>

#include "platform/widgets.h"

namespace plat {

// ---- KeptCombo ----------------------------------------------------------------

KeptCombo::KeptCombo(QStringList items, int index) : items_(std::move(items)) { setCurrentIndex(index); }

void KeptCombo::attach(QComboBox* box) {
  box_ = box;
  if (box_) box_->setCurrentIndex(index_);
}

int KeptCombo::count() const { return box_ ? box_->count() : int(items_.size()); }

int KeptCombo::currentIndex() const { return box_ ? box_->currentIndex() : index_; }

void KeptCombo::setCurrentIndex(int index) {
  if (box_) box_->setCurrentIndex(index);
  else index_ = inList(index);
}

QString KeptCombo::currentText() const {
  if (box_) return box_->currentText();
  return index_ >= 0 ? items_.at(index_) : QString();
}

void KeptCombo::refill(QStringList items, int index) {
  if (box_) return;
  items_ = std::move(items);
  index_ = inList(index);
}

// ---- KeptColour ---------------------------------------------------------------

namespace {
bool isStandard(TColor colour) {
  const auto& list = ColorCombo::standardColors();
  return std::any_of(list.begin(), list.end(), [colour](const auto& entry) { return entry.first == colour; });
}
}  // namespace

KeptColour::KeptColour(TColor start) : colour_(start) {
  // The box is made with its start colour chosen: it lists it.
  if (start != clNone && !isStandard(start)) added_.push_back(start);
}

void KeptColour::attach(ColorCombo* box) {
  box_ = box;
  if (!box_) return;
  // The colours chosen meanwhile were added to the list in their order;
  // then the last one is chosen.
  for (TColor colour : added_)
    if (box_->indexOfColor(colour) < 0) box_->setSelectedColor(colour);
  box_->setSelectedColor(colour_);
}

TColor KeptColour::selectedColor() const { return box_ ? box_->selectedColor() : colour_; }

void KeptColour::setSelectedColor(TColor colour) {
  if (box_) {
    box_->setSelectedColor(colour);
    return;
  }
  colour_ = colour;
  if (colour != clNone && !isStandard(colour) && std::find(added_.begin(), added_.end(), colour) == added_.end())
    added_.push_back(colour);
}

// ---- KeptRadios ---------------------------------------------------------------

KeptRadios::KeptRadios(int buttons) {
  for (int i = 0; i < buttons; ++i) buttons_.push_back(std::make_unique<KeptRadio>(*this, i));
}

namespace {
// The buttons whose check `button` takes away when it is checked: those of
// its button group, or the auto-exclusive ones beside it.
QList<QAbstractButton*> exclusiveWith(QRadioButton& button) {
  if (QButtonGroup* group = button.group()) return group->exclusive() ? group->buttons() : QList<QAbstractButton*>{};
  QList<QAbstractButton*> out;
  if (!button.autoExclusive() || !button.parentWidget()) return out;
  for (QAbstractButton* b : button.parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
    if (b != &button && b->autoExclusive()) out << b;
  return out;
}
}  // namespace

void KeptRadio::attach(QRadioButton* button) {
  button_ = button;
  if (!button_ || group_.checked_ != index_ || button_->isChecked()) return;
  // The button takes the check kept for it as the part's own state, not as
  // a choice: the handlers bound to it and to the button it unchecks are not
  // run (a radio's toggled signal runs its click handler).
  std::list<QSignalBlocker> quiet;
  quiet.emplace_back(button_.data());
  for (QAbstractButton* other : exclusiveWith(*button_)) quiet.emplace_back(other);
  button_->setChecked(true);
}

bool KeptRadio::isChecked() const { return button_ ? button_->isChecked() : group_.checked_ == index_; }

void KeptRadio::setChecked(bool checked) {
  if (button_) {
    button_->setChecked(checked);
    return;
  }
  // The checked button of the group stays checked when asked to uncheck.
  if (checked) group_.checked_ = index_;
}

void KeptRadio::uncheck() {
  if (button_) {
    uncheckRadio(button_);
    return;
  }
  if (group_.checked_ == index_) group_.checked_ = -1;
}

}  // namespace plat
