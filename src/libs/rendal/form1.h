// The exchange window: the frame (menus, page control, timer, hidden
// fields) owning the pages "Exportation" (TabSheet1) and "Importation"
// (TabSheet2), each a class of its own that owns its controls.
#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "libs/exchange/window_language.h"
#include "libs/kit/modal_window.h"

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QMenuBar;
class QTabWidget;
class QTimer;

namespace plat {
struct TextMiss;
}  // namespace plat
namespace exchange {
struct State;
}  // namespace exchange

namespace rendal {

using exchange::State;
class ExportPage;
class ImportPage;

class TForm1 : public dialogkit::ModalWindow {
  Q_OBJECT
 public:
  // The window's design size, menu included, at the top-left corner.
  static constexpr int kDesignWidth = 1024;
  static constexpr int kDesignHeight = 735;

  // Builds the window over `s`: reads the records of the current folder,
  // lists the picture library and opens the page of the request.
  explicit TForm1(State& s, QWidget* parent = nullptr);
  ~TForm1() override;

  State& st;

  // Pages and menus.
  QTabWidget* PageControl1 = nullptr;
  ExportPage* TabSheet1 = nullptr;  // "Exportation"
  ImportPage* TabSheet2 = nullptr;  // "Importation"
  QMenuBar* MainMenu1 = nullptr;
  QMenu* Fichier1 = nullptr;
  QAction* Sortie1 = nullptr;
  QMenu* Importation = nullptr;
  QAction* Rappeldunearchive1 = nullptr;
  QMenu* Rappel1 = nullptr;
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
  QAction* Paramtre1 = nullptr;
  QTimer* Timer1 = nullptr;
  QLineEdit* Edit14 = nullptr;  // hidden: year text
  QLineEdit* Edit2 = nullptr;   // hidden: item text

  // Pages becoming visible.
  void TabSheet1Show();
  void TabSheet2Show();
  void showExportPage();
  void showImportPage();
  // Ways out.
  void Sortie1Click();
  void SpeedButton111Click();
  // Button states of both pages.
  void Timer1Timer();

  // Archive history and window texts.
  void SaveRecalledArchive();
  void RecallReceivedArchive(int slot);
  // Appends a recall item for history slot `slot` to the "Importation" menu.
  void addImportHistoryItem(const QString& path, int slot);
  void TranslateToFrench();
  void TranslateToEnglish();
  void TranslateToItalian();
  // Language menu, help and settings.
  void Franais1Click();
  void Anglais1Click();
  void Italien1Click();
  void Accslaideenligne1Click();
  void SpeedButton25Click();
  void SpeedButton49Click();
  void SitedeVardelis1Click();
  void Paramtre1Click();
  // Checks the Langue item of `language` and applies its text set; returns
  // the rows that found no control.
  std::vector<plat::TextMiss> applyTextSet(int language);
  // Opens the help window on `topic` and waits until it is closed.
  void showHelp(int topic);

  // The year chosen in `combo` of either page when it may be looked for:
  // refuses a year after the current one (message, back to the current
  // year); nothing when no year folder exists at all.
  std::optional<QString> checkYearChoice(QComboBox* combo);

 protected:
  void formClose() override;
  void showEvent(QShowEvent* event) override;

 private:
  void buildDesign();
  void connectLanguageAndHelp();
  void construct();
  void runPageShow(int index);

  bool shown_ = false;
  exchange::WindowLanguage language_{*this};  // the "Langue" menu, Qt's own texts, the text set
};

// Creates the window over the library's state, runs it modally and destroys it.
void runExchangeWindow();

}  // namespace rendal
