// The collection exchange window: the frame (menus, page control, timer,
// hidden fields) owning the pages "Importation" (TabSheet2, first tab) and
// "Exportation" (TabSheet1).
#pragma once

#include <QString>
#include <memory>

#include "libs/exchange/window_language.h"
#include "libs/kit/modal_window.h"

class QAction;
class QLineEdit;
class QMenu;
class QMenuBar;
class QTabWidget;
class QTimer;

namespace exchange {
struct State;
}  // namespace exchange

namespace rendalox {

using exchange::State;
class ExportPage;
class ImportPage;

class TForm1 : public dialogkit::ModalWindow {
  Q_OBJECT
 public:
  // The window's size and place.
  static constexpr int kDesignWidth = 917;
  static constexpr int kDesignHeight = 707;
  static constexpr int kLeft = 69;
  static constexpr int kTop = 10;
  static constexpr int kTimerInterval = 1000;

  // Builds the window over `s` (which takes the collection profile): reads
  // the request of the current folder, lists the picture library and opens
  // the page of the request.
  explicit TForm1(State& s, QWidget* parent = nullptr);
  ~TForm1() override;

  State& st;

  QTabWidget* PageControl1 = nullptr;
  ImportPage* TabSheet2 = nullptr;  // "Importation"
  ExportPage* TabSheet1 = nullptr;  // "Exportation"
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
  QLineEdit* Edit3 = nullptr;   // hidden: size labels

  // Pages becoming visible, and leaving "Exportation".
  void TabSheet1Show();
  void TabSheet2Show();
  void TabSheet1Exit();
  void showExportPage();
  void showImportPage();
  // Ways out.
  void Sortie1Click();
  void SpeedButton111Click();
  // Button states of both pages.
  void Timer1Timer();

  // History menus (memory only).
  void addExportHistoryItem(const QString& path, int slot);
  void addImportHistoryItem(const QString& path, int slot);
  void RecallReceivedArchive(int slot);
  void RecallExportSlot(int slot);

  // Help and the maker's site.
  void Accslaideenligne1Click();
  void SpeedButton49Click();
  void SpeedButton25Click();
  void SitedeVardelis1Click();
  void showHelp(int topic);

  // Window texts, one setter per language, and the "Langue" menu.
  void Franais1Click();
  void Anglais1Click();
  void Italien1Click();
  void TranslateToFrench();
  void TranslateToEnglish();
  void TranslateToItalian();

 protected:
  void formClose() override;
  void showEvent(QShowEvent* event) override;

 private:
  void buildDesign();
  void construct();
  void runPageShow(int index);

  void applyTextSet(int language);

  exchange::WindowLanguage language_{*this};  // the "Langue" menu, Qt's own texts, the text set
  bool shown_ = false;
  int currentPage_ = -1;
};

// Creates the window over the library's state, runs it modally and destroys it.
void runCollectionWindow();

}  // namespace rendalox
