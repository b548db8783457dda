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

// "Retour à la pièce de talven (Taille de Base)": back to the base-size piece.
void TForm1::sSpeedButton700Click() {
  if (measures_->CheckListBox6->count() > 0) {
    for (int i = 0; i < measures_->CheckListBox6->count(); ++i) measures_->CheckListBox6->item(i)->setCheckState(Qt::Unchecked);
    measures_->CheckListBox6->setCurrentRow(0);
    measures_->CheckListBox6->item(0)->setCheckState(Qt::Checked);
  }
  MarginActive = 0;
  sPanel16->show();
  sPanel21->hide();
  measures_->CheckListBox6->clearSelection();
}

// Size change of the bust: loads the standard measures of the chosen size.
void TForm1::sComboBox_tailleChange() {
  if (sComboBox_taille->currentIndex() < 0 && sComboBox2->currentIndex() >= 0)
    sComboBox_taille->setCurrentIndex(sComboBox2->currentIndex());
}

// Garment filter of the project browser: the browser is rebuilt with it.

// "Enregistrer le fichier de mesure en cours".
void TForm1::sSpeedButton36Click() { measuresService().SaveMeasurementTable(); }

}  // namespace talven
