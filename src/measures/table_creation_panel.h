// The table-creation panel of the measurement page, sPanel37 ("Création de
// tableau de mesure"): the garment family of the new table (sGroupBox10,
// "Vide" by default), "Créer" and "Annuler". Hidden until "Nouveau fichier
// de mesure" opens it.
#pragma once

#include <QWidget>
#include <functional>

#include "measures/measure_families.h"

class QGroupBox;
class QLabel;
class QRadioButton;
class QToolButton;

namespace talven {

class TableCreationPanel : public QWidget {
 public:
  explicit TableCreationPanel(QWidget* parent = nullptr);

  // The window shows the new table (row list, editor, page) once "Créer"
  // built it.
  void setTableCreated(std::function<void(const MeasureCreationOutcome&)> fn) { tableCreated_ = std::move(fn); }

  QLabel* Label128 = nullptr;
  QGroupBox* sGroupBox10 = nullptr;        // "Type de talven"
  QRadioButton* sRadioButton12 = nullptr;  // woman
  QRadioButton* sRadioButton13 = nullptr;  // girl
  QRadioButton* sRadioButton15 = nullptr;  // man
  QRadioButton* sRadioButton16 = nullptr;  // boy
  QRadioButton* sRadioButton18 = nullptr;  // empty table
  QToolButton* sSpeedButton5800 = nullptr; // "Créer"
  QToolButton* sSpeedButton6800 = nullptr; // "Annuler"

  // The family of the checked button (tested woman, girl, man, boy, empty).
  int checkedFamily() const;

  // Placed at left 240, top 88, 337 x 249 over its parent, shown on top.
  void open();

  // "Créer": the table of the checked family (CreateMeasurementTable); the
  // panel is hidden afterwards unless the user declined.
  void sSpeedButton5800Click();
  // "Annuler": hides the panel.
  void sSpeedButton6800Click();

 private:
  std::function<void(const MeasureCreationOutcome&)> tableCreated_;
};

}  // namespace talven
