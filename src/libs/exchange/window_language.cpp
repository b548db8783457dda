/*
 * Switches an exchange window to a language: menu check marks first, then Qt's own texts, then the
 * window's rows.
 */
#include "libs/exchange/window_language.h"

#include <QAction>

#include "libs/kit/modal_window.h"
#include "platform/object_names.h"
#include "platform/qt_language.h"

namespace exchange {

WindowLanguage::WindowLanguage(dialogkit::ModalWindow& window) : window_(window) {}

WindowLanguage::~WindowLanguage() = default;

std::vector<plat::TextMiss> WindowLanguage::apply(const LanguageItems& items, int language,
                                                  std::span<const plat::TextRow> rows) {
  items.french->setChecked(language == 0);
  items.english->setChecked(language == 1);
  items.italian->setChecked(language == 2);
  window_.setQtTexts(plat::qtLanguageName(language));
  // Built here rather than in the constructor, so controls created between the two can still be
  // indexed; later calls reuse it.
  if (!names_) names_ = std::make_unique<plat::NameIndex>(window_);
  return plat::applyTextRows(*names_, rows);
}

}  // namespace exchange
