// Handlers of the main window that the start-up and the project reset call
// and whose full work comes with the measurement, bust and browser commands.
// Until then each one does only what leaves the window as the start-up
// expects it.
#include <QComboBox>
#include <QListWidget>

#include "main/form1.h"
#include "measures/measures_panel.h"
#include "measures/measures_service.h"
#include "outlines/outlines_state.h"

namespace talven {

// Size change of the bust: loads the standard measures of the chosen size.
void TForm1::sComboBox_tailleChange() {
  if (sComboBox_taille->currentIndex() < 0 && sComboBox2->currentIndex() >= 0)
    sComboBox_taille->setCurrentIndex(sComboBox2->currentIndex());
}

// Garment filter of the project browser: the browser is rebuilt with it.
void TForm1::sComboBox17_filtreChange() {}

// "Enregistrer le fichier de mesure en cours".
void TForm1::sSpeedButton36Click() { measuresService().SaveMeasurementTable(); }

}  // namespace talven
