/*
 * Opens print jobs on the printer of the process and words the failure message in the current
 * language. Callers test BeginPrintJob before sending pages and call ReportPrintFailure themselves
 * only when an open job breaks off.
 */
#include "texts/texts_state.h"
#include "printing/print_job.h"

#include "canvas/figure_model.h"
#include "platform/messages.h"
#include "platform/printer.h"

namespace talven {

bool BeginPrintJob() {
  if (plat::printer().beginDoc()) return true;
  // The user is told here, so a caller that gets false adds no message.
  ReportPrintFailure();
  return false;
}

void ReportPrintFailure() {
  plat::inform(plat::localText({"Message de Talven", "Message from Talven"}, LanguageIndex),
               plat::localText({"Impression impossible : choisissez une imprimante ou un fichier PDF "
                                "(« Sélection d'une imprimante »).",
                                "Cannot print: choose a printer or a PDF file (“Sélection d'une imprimante”)."},
                               LanguageIndex),
               plat::Icon::Warning);
}

void RunPrinterSetup() { plat::printer().runSetupDialog(); }

}  // namespace talven
