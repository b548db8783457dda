// Print jobs on the printer of the process, as the print commands use them.
#pragma once

namespace talven {

// Opens a job on the chosen printer or PDF file. When none can be opened
// the user is told to choose one ("Sélection d'une imprimante") and the
// result is false: the caller prints nothing and changes nothing.
bool BeginPrintJob();

// The same message, for a job the printer broke off (a page refused, the
// job not sent).
void ReportPrintFailure();

// The printer set-up ("Sélection d'une imprimante"): the print dialog, on
// the printer every print uses. Its result is not needed by the callers.
void RunPrinterSetup();

}  // namespace talven
