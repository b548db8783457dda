// The language and help of an exchange window: the "Langue" menu's check
// marks, Qt's own texts and the window's text set follow the language
// chosen; the help window opens on a topic in that language.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "libs/exchange/state.h"
#include "platform/messages.h"
#include "platform/text_rows.h"

class QAction;

namespace dialogkit {
class ModalWindow;
}  // namespace dialogkit
namespace plat {
class NameIndex;
}  // namespace plat

namespace exchange {

// The "Langue" menu's items, in language order.
struct LanguageItems {
  QAction* french = nullptr;
  QAction* english = nullptr;
  QAction* italian = nullptr;
};

// The texts of one window in its language. The index of its named controls
// is built at the first text set.
class WindowLanguage {
 public:
  explicit WindowLanguage(dialogkit::ModalWindow& window);
  ~WindowLanguage();
  WindowLanguage(const WindowLanguage&) = delete;
  WindowLanguage& operator=(const WindowLanguage&) = delete;

  // Checks the item of `language` (0 French, 1 English, 2 Italian), makes
  // Qt's own texts (standard buttons, file dialogs) follow it while the
  // window lives (the host's come back after it) and applies `rows`; returns
  // the rows that found no control.
  std::vector<plat::TextMiss> apply(const LanguageItems& items, int language, std::span<const plat::TextRow> rows);

 private:
  dialogkit::ModalWindow& window_;
  std::unique_ptr<plat::NameIndex> names_;
};

// Keeps `topic` as the help topic and runs the window's help window `Help`
// on it, in the window's language, until it is closed.
template <class Help>
void runHelp(State& st, int topic, QWidget* parent) {
  st.helpTopic = topic;
  Help help(st.helpTopic, st.languageIndex, parent);
  plat::messages().runModal(help);
}

}  // namespace exchange
