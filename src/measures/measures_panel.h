// The measurement page of the main window, sTabSheet5 ("Tableau de
// mesure"): the measurement tables (MeasureTablePanel), the measure, view
// and plan choices, the created sizes with their counts, and the isolation
// and cutting-plan buttons. The main window owns it in sPageControl2.
#pragma once

#include <QWidget>
#include <memory>

#include "platform/deferred.h"

class QComboBox;
class QLabel;
class QToolButton;

namespace plat {
class UpDown;
}

namespace talven {

class MeasureTablePanel;

class MeasuresPanel : public plat::LazyPage {
 public:
  // The tables are built when the page is first measured (shown, or fitted
  // to the screen) or first reached; `parts`, when given, lists them with
  // the window's parts built on first use, so that a lookup of one of their
  // controls by name builds them.
  explicit MeasuresPanel(QWidget* parent = nullptr, plat::DeferredParts* parts = nullptr);
  ~MeasuresPanel() override;

  plat::Deferred<MeasureTablePanel> table;   // the measurement tables (MeasureTablePage)
  QComboBox* sComboBox15 = nullptr;     // view: Face, Derrière, Profile
  QComboBox* sComboBox14 = nullptr;     // plan
  QLabel* Label228 = nullptr;
  QLabel* Label231 = nullptr;
  QLabel* Label232 = nullptr;
  QLabel* Label93 = nullptr;
  QLabel* Label87 = nullptr;               // "(" plan count ")"
  plat::UpDown* sUpDown6_isolation = nullptr;  // browses the cutting plans
  // Recall of the snapshot of the cutting plans and sizes.
  QToolButton* sSpeedButton046 = nullptr;
  QToolButton* sSpeedButton31 = nullptr;
  QToolButton* sSpeedButton52 = nullptr;   // contour step by step
  QToolButton* sSpeedButton50 = nullptr;   // previous selection
  QToolButton* sSpeedButton57 = nullptr;   // isolate the piece
  QToolButton* sSpeedButton53 = nullptr;   // contour before isolation
  QToolButton* sSpeedButton10 = nullptr;   // last isolation
  QToolButton* sSpeedButton463 = nullptr;  // proportional change of the measures
  QToolButton* SpeedButton14 = nullptr;    // recall of the project's cutting plan
  QToolButton* SpeedButton12 = nullptr;    // cutting-plan archive
  QToolButton* SpeedButton15 = nullptr;
  QToolButton* sSpeedButton66 = nullptr;   // sizes and their history

 private:
  // The measurement commands of the rest of the program reach the page
  // before its tables are built: they build them and run there (the tables
  // then take the commands over).
  class Commands;
  std::unique_ptr<Commands> commands_;
};

}  // namespace talven
