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

namespace {

// Connects `signal` of `sender` to `fn`, guarded; the binding ends with the
// sender. Signal arguments are dropped.
template <class Sender, class Signal>
void bindGuarded(Sender* sender, Signal signal, std::function<void()> fn) {
  if (!sender) return;
  QObject::connect(sender, signal, sender, [fn = std::move(fn)] { guard(fn); });
}

}  // namespace

void onClick(QAbstractButton* button, std::function<void()> fn) {
  bindGuarded(button, &QAbstractButton::clicked, std::move(fn));
}

void onTriggered(QAction* action, std::function<void()> fn) {
  bindGuarded(action, &QAction::triggered, std::move(fn));
}

void onEditChange(QLineEdit* edit, std::function<void()> fn) {
  bindGuarded(edit, &QLineEdit::textChanged, std::move(fn));
}

void onComboChange(QComboBox* combo, std::function<void()> fn) {
  bindGuarded(combo, &QComboBox::activated, std::move(fn));
}

void onCheckClick(QCheckBox* box, std::function<void()> fn) {
  bindGuarded(box, &QCheckBox::toggled, std::move(fn));
}

void onRadioClick(QRadioButton* radio, std::function<void()> fn) {
  if (!radio) return;
  QObject::connect(radio, &QRadioButton::toggled, radio, [fn = std::move(fn)](bool checked) {
    if (checked) guard(fn);
  });
}

void onSliderChange(QAbstractSlider* slider, std::function<void()> fn) {
  bindGuarded(slider, &QAbstractSlider::valueChanged, std::move(fn));
}

}  // namespace plat
