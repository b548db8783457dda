// What the rest of the program asks of the measurement tables.
//
// Other parts of the program call these through measuresService(); a test
// installs its own implementation with setMeasuresService() to see the calls.
#pragma once

class QWidget;

namespace talven {

class MeasuresService {
 public:
  virtual ~MeasuresService() = default;
  // Loads the measurement table the open project names.
  virtual void LoadProjectMeasurementTable() = 0;
  // Writes a changed measurement table back to its file ("sSpeedButton36").
  virtual void SaveMeasurementTable() = 0;
  // Opens "Accès aux mesures" over `caller` (the line and point dialogs);
  // the picked value is left in MeasureValueText. Does nothing by default.
  virtual void RunMeasureAccess(QWidget* caller) { (void)caller; }
};

// The service in force: the subsystem's own unless a test installed another.
MeasuresService& measuresService();
// Installs `service` (null: the subsystem's own again).
void setMeasuresService(MeasuresService* service);
// The page that shows the working table registers its commands here; the
// subsystem's own service runs them (null: the page is gone).
void setMeasuresPage(MeasuresService* page);
// The page `page` is going: the own service stops running it (a later page
// that registered since stays).
void releaseMeasuresPage(MeasuresService* page);

}  // namespace talven
