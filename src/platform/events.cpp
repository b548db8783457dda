#include "platform/events.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <exception>

#include "platform/messages.h"

namespace plat {

namespace {

void report(const QString& text) {
  try {
    inform(QStringLiteral("Erreur"), text, Icon::Error);
  } catch (...) {
    // The report itself failed: there is nobody left to tell.
  }
}

}  // namespace

void abortSilently() { throw SilentAbort{}; }

bool guard(const std::function<void()>& fn) {
  try {
    if (fn) fn();
    return true;
  } catch (const SilentAbort&) {
    return false;
  } catch (const std::exception& e) {
    QString text = QString::fromUtf8(e.what());
    if (text.isEmpty()) text = QStringLiteral("Erreur inattendue.");
    report(text);
  } catch (...) {
    report(QStringLiteral("Erreur inattendue."));
  }
  return false;
}

void onClick(QAbstractButton* button, std::function<void()> fn) {
  if (!button) return;
  QObject::connect(button, &QAbstractButton::clicked, button, [fn = std::move(fn)] { guard(fn); });
}

void onTriggered(QAction* action, std::function<void()> fn) {
  if (!action) return;
  QObject::connect(action, &QAction::triggered, action, [fn = std::move(fn)] { guard(fn); });
}

void onEditChange(QLineEdit* edit, std::function<void()> fn) {
  if (!edit) return;
  QObject::connect(edit, &QLineEdit::textChanged, edit, [fn = std::move(fn)] { guard(fn); });
}

void onComboChange(QComboBox* combo, std::function<void()> fn) {
  if (!combo) return;
  QObject::connect(combo, &QComboBox::activated, combo, [fn = std::move(fn)] { guard(fn); });
}

void onCheckClick(QCheckBox* box, std::function<void()> fn) {
  if (!box) return;
  QObject::connect(box, &QCheckBox::toggled, box, [fn = std::move(fn)] { guard(fn); });
}

void onRadioClick(QRadioButton* radio, std::function<void()> fn) {
  if (!radio) return;
  QObject::connect(radio, &QRadioButton::toggled, radio, [fn = std::move(fn)](bool checked) {
    if (checked) guard(fn);
  });
}

void onSliderChange(QAbstractSlider* slider, std::function<void()> fn) {
  if (!slider) return;
  QObject::connect(slider, &QAbstractSlider::valueChanged, slider, [fn = std::move(fn)] { guard(fn); });
}

}  // namespace plat
