// The collection exchange window: the frame (menus, page control, timer,
// hidden fields) owning the pages "Importation" (TabSheet2, first tab) and
// "Exportation" (TabSheet1).
#pragma once

#include <QString>
#include <memory>

#include "libs/exchange/paged_frame.h"

class QLineEdit;

namespace rendalox {

using exchange::State;
class ExportPage;
class ImportPage;

class TForm1 : public exchange::PagedFrame<TForm1, ExportPage, ImportPage> {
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

  // The hidden size field.
  QLineEdit* Edit3 = nullptr;   // hidden: size labels

  // Pages becoming visible, and leaving "Exportation".
  void TabSheet1Show();
  void TabSheet2Show();
  void TabSheet1Exit();
  // Ways out.
  void Sortie1Click() override;
  void SpeedButton111Click() override;
  // Button states of both pages.
  void Timer1Timer() override;

  // History menus (memory only).
  void addExportHistoryItem(const QString& path, int slot);
  void RecallReceivedArchive(int slot);
  void RecallExportSlot(int slot);

  void showHelp(int topic) override;

 protected:
  void formClose() override;
  // The caption of the page shown and the text set of `language`.
  void setTexts(int language) override;

 private:
  void buildDesign();
  void construct();
  // The parts of construct() (form1.cpp).
  void listImagesAsSource();
  void openRequestedPage();
  void fillYearList(int thisYear);

  int currentPage_ = -1;
};

// Creates the window over the library's state, runs it modally and destroys it.
void runCollectionWindow();

}  // namespace rendalox
