// The print bar of the cutting-plan page (sPanel15): the print settings
// ("Paramètre", disabled until the plan page is prepared), the direct print
// of the cutting-plan view with the last settings, and the number of sheets
// chosen. The window binds the buttons to its print commands.
#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

namespace talven {

class PlanPrintBar : public QWidget {
 public:
  explicit PlanPrintBar(QWidget* parent = nullptr);

  QToolButton* sSpeedButton20 = nullptr;  // "Paramètre": the print-format dialog
  QToolButton* sSpeedButton60 = nullptr;  // prints the cutting-plan view at once
  QLabel* sLabel20 = nullptr;             // the number of sheets chosen
  QLabel* sLabel4 = nullptr;              // "feuilles sélectionnées"
};

}  // namespace talven
