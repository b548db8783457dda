// The deviation controls of the measurement page's file bar: "Appliquer
// cet écart sur toutes les tailles" with its deviation list, "Pour la
// taille>" with the target size, its deviation and "Appliquer", and the
// update of the base copy (SpeedButton3000). They change the working table
// from its base-size column; the window shows the rows again afterwards.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "measures/measure_table_state.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QToolButton;

namespace talven {

class TableCreationPanel;

class MeasureDeviationPanel : public QWidget {
 public:
  // `families` gives the creation panel whose family buttons also allow the
  // per-size deviation (asked for when the deviation is ticked).
  using Families = std::function<const TableCreationPanel&()>;
  MeasureDeviationPanel(Families families, QWidget* parent = nullptr);

  // The rows of the table after a change, for the row list.
  void setRowsChanged(std::function<void(const std::vector<MeasureRowTextArray>&)> fn) { rowsChanged_ = std::move(fn); }
  // The save of the table ("Enregistrer le fichier de mesure en cours").
  void setSaveTable(std::function<void()> fn) { saveTable_ = std::move(fn); }

  QToolButton* sSpeedButton580001 = nullptr;  // one deviation on all sizes
  QLabel* sLabel14 = nullptr;                 // "Ecart de la base->"
  QComboBox* sComboBox15_ecart = nullptr;     // its deviation
  QCheckBox* sCheckBox12 = nullptr;           // "Pour la taille>"
  QComboBox* sComboBox9 = nullptr;            // the target size
  QComboBox* sComboBox11 = nullptr;           // its deviation
  QToolButton* sSpeedButton68 = nullptr;      // "Appliquer"
  QToolButton* SpeedButton3000 = nullptr;     // save and refresh the base copy

  void sSpeedButton580001Click();
  void sCheckBox12Click();
  void sSpeedButton68Click();
  void SpeedButton3000Click();

  // After a table was created: "Pour la taille>" enabled and unchecked, the
  // controls it governs disabled.
  void tableCreated();

 private:
  void setPerSizeControls(bool on);

  Families families_;
  std::function<void(const std::vector<MeasureRowTextArray>&)> rowsChanged_;
  std::function<void()> saveTable_;
};

}  // namespace talven
