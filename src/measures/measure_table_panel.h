// The measurement tables on the page "Tableau de mesure ": the file bar
// sPanel10 with the table's file name and its buttons, the two pages of
// sPageControl3 (the rows of the open table in Mesure_enregistrer, the
// files of Historique in ListView1) and the row editor sPanel36 with the
// table's memo. The page sTabSheet5 (MeasuresPanel) holds it.
#pragma once

#include <QString>
#include <QList>
#include <QStringList>
#include <QWidget>
#include <array>
#include <memory>

#include "measures/measure_table_state.h"
#include "platform/colors.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;
class QTreeWidget;

namespace talven {

struct MeasureSaveInputs;
struct MeasureSaveOutcome;
class MeasuresService;

// What the measurement page asks of the rest of the main window: controls
// of other panels that follow the open table. Every member does nothing
// until the window installs its own.
class MeasureTableHost {
 public:
  virtual ~MeasureTableHost() = default;
  // The garment family of the checked type button (1 "_fem" ... 5 "_per").
  virtual int checkedFamily() const { return 5; }
  // The file-name labels of the other panels (the page's own is sLabel10).
  virtual void showFileLabels(const QString& /*text*/) {}
  // The open table's name may have changed (MeasurementFileName).
  virtual void fileNameChanged() {}
  // Label125 alone.
  virtual void showLabel125(const QString& /*text*/) {}
  // The name choosers of the other panels: emptied, then given `names`;
  // `withDrawingChooser` includes the chooser of the drawing page.
  virtual void fillNameChoosers(const QStringList& /*names*/, bool /*withDrawingChooser*/) {}
  // The table was shown afresh (the line browser follows it).
  virtual void tableShown() {}
  // The table-wide deviation controls start again.
  virtual void deviationReset() {}
  // A table was opened from the file list: the naming panel follows it.
  virtual void fileOpenedFromList(const QString& /*name*/) {}
  // The information line.
  virtual void info(const QString& /*text*/, plat::TColor /*colour*/) {}
  // Shows the page "Tableau de mesure " of the main page control.
  virtual void showMeasurePage() {}
  // Shows the new-table panel.
  virtual void showCreationPanel() {}
  // "Modifier le fichier de mesure source" disables itself.
  virtual void writeBackDone() {}
};

// A report list of the measurement windows: read-only, whole rows, one
// selected at a time. `widths` gives the columns' widths in order; a
// negative width, or a column past the list, keeps the default width.
QTreeWidget* MeasureReportList(QWidget* parent, const char* name, const QStringList& columns,
                               const QList<int>& widths = {});
// The index of the selected item of `list`; -1 when none is selected.
int SelectedListItem(const QTreeWidget* list);

class MeasureTablePanel : public QWidget {
 public:
  explicit MeasureTablePanel(QWidget* parent = nullptr);
  ~MeasureTablePanel() override;

  // The window's side of the page (not owned; null: no other panel follows).
  void setHost(MeasureTableHost* host);
  // The page's commands, which measuresService() runs while the page is up.
  MeasuresService& service() const { return *service_; }

  // ---- Operations the rest of the program calls ------------------------------------
  // The save of the working table ("Enregistrer le fichier de mesure en cours").
  void sSpeedButton36Click();
  // Refills the row list from the working table.
  void FillMeasurementList();
  // The full refill of the views once a table was read.
  void ShowMeasurementTable();
  // Refills the file list from Historique.
  void FillMeasurementFileList();
  // Fills the file list with `files`, as ListMeasurementFileEntries() gives
  // them.
  void ShowMeasurementFileList(const QStringList& files);
  // The project's table becomes the open table.
  void LoadMeasurementTable();
  // "Sélection d'un fichier de mesures": the project's table when none is loaded.
  void sSpeedButton652Click();
  // "Modifier le fichier de mesure source": writes the working table back.
  void sSpeedButton46001Click();
  // "Ajouter cette nouvelle mesure au fichier mesure en cours".
  void sSpeedButton35Click();
  // A table made by "Créer" of the creation panel: the editor shows
  // `editor`, the memo is emptied, the labels and the file list follow the
  // save `save`, "Modifier" is disabled and the page turns to the rows.
  void showCreatedTable(const MeasureRowTextArray& editor, const MeasureSaveOutcome& save);

  // ---- Handlers of the page's controls ---------------------------------------------
  void ListView1DblClick();
  void ListView1Click();
  void sPageControl3DblClick();
  void SpeedButton6Click();
  void SpeedButton17Click();
  void sSpeedButton38Click();
  void Mesure_enregistrerDblClick();
  void Mesure_enregistrerClick();
  void sSpeedButton42Click();
  void Name_coursChange();
  void dimension_344Change();
  void dimension_366Change();

  // The editor's twelve texts (calculation, name, sizes 34 to 52) and
  // setting them (their change handlers run).
  MeasureRowTextArray editorTexts() const;
  void setEditorTexts(const MeasureRowTextArray& texts);

  // ---- Controls --------------------------------------------------------------------
  // File bar sPanel10.
  QWidget* sPanel10 = nullptr;
  QLabel* sLabel9 = nullptr;   // "Fichier mesure :"
  QLabel* sLabel10 = nullptr;  // the open table's file name
  QToolButton* SpeedButton6 = nullptr;    // new table
  QToolButton* sSpeedButton35 = nullptr;  // add the editor's row
  QToolButton* sSpeedButton38 = nullptr;  // delete the row or the file
  QToolButton* sSpeedButton36 = nullptr;  // save the table
  QToolButton* sSpeedButton37 = nullptr;  // open (no behaviour)
  QToolButton* sSpeedButton46 = nullptr;  // import (no behaviour)
  // Pages of the two lists.
  QTabWidget* sPageControl3 = nullptr;
  QWidget* sTabSheet6 = nullptr;  // "Les mesures"
  QWidget* sTabSheet7 = nullptr;  // "Fichier mesure  "
  QLabel* Label122 = nullptr;
  QTreeWidget* Mesure_enregistrer = nullptr;
  QTreeWidget* ListView1 = nullptr;
  QToolButton* SpeedButton17 = nullptr;  // refresh the file list
  // Row editor sPanel36.
  QWidget* sPanel36 = nullptr;
  QLabel* Label94 = nullptr;  // "Calcul de la mesure :"
  QLabel* Label11 = nullptr;  // "Nom de la mesure:"
  QLabel* Label12 = nullptr;  // above the size values
  std::array<QLabel*, MeasureSizes> sizeLabels{};  // Label14 ... Label97
  QLineEdit* calcul_mesure = nullptr;
  QLineEdit* Name_cours = nullptr;
  std::array<QLineEdit*, MeasureSizes> dimensions{};  // dimension_344 ... dimension_522
  QToolButton* sSpeedButton42 = nullptr;  // change the row
  QLabel* memoCaption = nullptr;
  QPlainTextEdit* Memo_calcul_complementaire = nullptr;

 private:
  // The constructor's parts: the file bar sPanel10, the two lists of
  // sPageControl3, the row editor sPanel36 and the handlers.
  void buildFileBar();
  void buildLists();
  void buildRowEditor();
  void connectHandlers();
  MeasureSaveInputs saveInputs() const;
  // The file-name labels: sLabel10 and those of the other panels.
  void showFileLabels(const QString& text);
  // The labels and the file list after the save `out` (nothing on Cancel).
  void showSaveOutcome(const MeasureSaveOutcome& out);
  void clearRowList();
  void appendRowItem(const MeasureRowTextArray& texts);
  void showEditorOutcome(int kind, const MeasureRowTextArray& editor, int rejectedEntry, const QString& infoText);
  void showTable(bool freshDeviation, bool withDrawingChooser);
  QString selectedFileName(bool firstWhenNone);

  MeasureTableHost* host_ = nullptr;
  std::unique_ptr<MeasuresService> service_;  // the page behind measuresService()
};

}  // namespace talven
