// The frame both exchange windows share: the menu bar ("Fichier",
// "Importation", "Exportation", "Langue", "Aide"), the page control on the
// design surface with its hidden year field, the timer, and the handlers of
// the language and help items. Each window adds its own items and pages and
// says how its texts are set, which help window opens and where each page
// starts.
#pragma once

#include <QString>

#include "libs/exchange/window_language.h"
#include "libs/kit/modal_window.h"
#include "platform/messages.h"

class QAction;
class QLineEdit;
class QMenu;
class QMenuBar;
class QTabWidget;
class QTimer;

namespace exchange {

struct State;

class Frame : public dialogkit::ModalWindow {
  Q_OBJECT
 public:
  Frame(State& s, QWidget* parent);
  ~Frame() override;

  State& st;

  QTabWidget* PageControl1 = nullptr;
  QMenuBar* MainMenu1 = nullptr;
  QMenu* Fichier1 = nullptr;
  QAction* Sortie1 = nullptr;
  QMenu* Importation = nullptr;
  QAction* Rappeldunearchive1 = nullptr;
  QMenu* Rappel1 = nullptr;  // "Exportation"
  QAction* Rappeldunearchive2 = nullptr;
  QAction* Nouvellearchive1 = nullptr;
  QAction* SupprimeruneArchiveZIP1 = nullptr;
  QMenu* Langue1 = nullptr;
  QAction* Franais1 = nullptr;
  QAction* Anglais1 = nullptr;
  QAction* Italien1 = nullptr;
  QMenu* Aide1 = nullptr;
  QAction* Accslaideenligne1 = nullptr;
  QAction* SitedeVardelis1 = nullptr;
  QTimer* Timer1 = nullptr;
  QLineEdit* Edit14 = nullptr;  // hidden: year text

  // "Sortie".
  virtual void Sortie1Click() = 0;
  // The pages' exit button.
  virtual void SpeedButton111Click() = 0;
  // Window texts, one setter per language, and the "Langue" menu.
  void TranslateToFrench();
  void TranslateToEnglish();
  void TranslateToItalian();
  void Franais1Click();
  void Anglais1Click();
  void Italien1Click();
  // Help and the maker's site.
  void Accslaideenligne1Click();
  void SpeedButton49Click();
  void SpeedButton25Click();
  void SitedeVardelis1Click();
  // Opens the help window on `topic` and waits until it is closed.
  virtual void showHelp(int topic) = 0;

 protected:
  // Builds the menus down to "Site de Vardelis" (the "Langue" items
  // checkable, French checked) and connects the language and help items.
  void buildMenus();
  // The design surface: the page control filling it, the hidden year field
  // and a second hidden field named `hiddenName` (into `hidden`).
  QWidget* buildSurface(const char* hiddenName, QLineEdit*& hidden);
  // The timer, ticking every `interval` ms into Timer1Timer().
  void buildTimer(int interval);

  // Sets the window texts of `language` (0 French, 1 English, 2 Italian).
  virtual void setTexts(int language) = 0;
  virtual void Timer1Timer() = 0;
  // The page at `index` of the page control becomes visible.
  virtual void pageShown(QWidget* page) = 0;

  void showEvent(QShowEvent* event) override;
  void runPageShow(int index);

  WindowLanguage language_{*this};  // the "Langue" menu, Qt's own texts, the text set

 private:
  bool shown_ = false;
};

// Asks whether the archive in work is to be created before the window
// closes or its page is left; true for "Yes".
bool askCreateBeforeClosing(const State& st, const plat::LocalText& title);

}  // namespace exchange
