// The exchange window: the frame (menus, page control, timer, hidden
// fields) owning the pages "Exportation" (TabSheet1) and "Importation"
// (TabSheet2), each a class of its own that owns its controls.
#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "libs/exchange/paged_frame.h"

class QComboBox;
class QLineEdit;

namespace plat {
struct TextMiss;
}  // namespace plat

namespace rendal {

using exchange::State;
class ExportPage;
class ImportPage;

class TForm1 : public exchange::PagedFrame<TForm1, ExportPage, ImportPage> {
  Q_OBJECT
 public:
  // The window's design size, menu included, at the top-left corner.
  static constexpr int kDesignWidth = 1024;
  static constexpr int kDesignHeight = 735;

  // Builds the window over `s`: reads the records of the current folder,
  // lists the picture library and opens the page of the request.
  explicit TForm1(State& s, QWidget* parent = nullptr);
  ~TForm1() override;

  // The settings item and the hidden item field.
  QAction* Paramtre1 = nullptr;
  QLineEdit* Edit2 = nullptr;   // hidden: item text

  // Pages becoming visible.
  void TabSheet1Show();
  void TabSheet2Show();
  // Ways out.
  void Sortie1Click() override;
  void SpeedButton111Click() override;
  // Button states of both pages.
  void Timer1Timer() override;

  // Archive history and window texts.
  void SaveRecalledArchive();
  void RecallReceivedArchive(int slot);
  // Settings.
  void Paramtre1Click();
  // Checks the Langue item of `language` and applies its text set; returns
  // the rows that found no control.
  std::vector<plat::TextMiss> applyTextSet(int language);
  void showHelp(int topic) override;

  // The year chosen in `combo` of either page when it may be looked for:
  // refuses a year after the current one (message, back to the current
  // year); nothing when no year folder exists at all.
  std::optional<QString> checkYearChoice(QComboBox* combo);

 protected:
  void formClose() override;
  void setTexts(int language) override;

 private:
  void buildDesign();
  void construct();
  // The parts of construct() (form1.cpp).
  void fillYearLists(int thisYear);
  void listProvisionalSources();
  void openRequestedPage();
  void fillImportCollections();
  // Writes both archive histories; tells the user once when one could not be written.
  void saveHistories();

  bool historyFailureTold_ = false;
};

// Creates the window over the library's state, runs it modally and destroys it.
void runExchangeWindow();

}  // namespace rendal
