// Handlers of the main window that the start-up and the project reset call
// and whose full work comes with the measurement, bust and browser commands.
// Until then each one does only what leaves the window as the start-up
// expects it.
#include <QComboBox>
#include <QListWidget>

#include "bust/bust_measures.h"
#include "main/form1.h"
#include "measures/measures_panel.h"
#include "measures/measures_service.h"
#include "outlines/outlines_state.h"

namespace talven {

// Size choice of the bust: loads the standard measures of the size chosen in
// the bust measures panel.
void TForm1::sComboBox_tailleChange() { ChooseBustSize(); }

// Garment filter of the project browser: the browser is rebuilt with it.

// "Enregistrer le fichier de mesure en cours".
void TForm1::sSpeedButton36Click() { measuresService().SaveMeasurementTable(); }

}  // namespace talven
