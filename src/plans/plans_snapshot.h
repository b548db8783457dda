// The complete in-memory copy of the cutting plans and sizes ("Sauvegarde
// complet des plans de coupe et des tailles déjà créées"): the trace, the
// view figures, every plan with its line names, the size slots, the link
// corrections, the trace state and a set of bust measures go into their
// last-save copies, which the recall of the last save gives back.
#pragma once

#include <QString>
#include <functional>

namespace talven {

// Texts of the measure edits the snapshot reads, and the zoom of the main
// zoom bar.
struct CutPlanSnapshotInputs {
  int view = 0;             // view slot of the view list's item (sComboBox15)
  int zoom = 1;             // position of sTrackBar1
  QString tour_bras1;       // arm circumference, cm
  QString longueur_bras1;   // arm length, cm
  QString hauteur_jupe11;   // skirt height and its ease, cm
  QString hauteur_jupe111;
  QString tour_hanche11;    // hip and its ease, cm
  QString tour_hanche111;
  QString contour_bas11;    // hem
  QString hauteur_sous_bras11;
  std::function<void()> storeFigureInActiveView;
};

struct CutPlanSnapshotResult {
  // False when a measure edit did not read as a number: every copy is
  // taken, the bust measures are not (the conversion message was shown).
  bool measuresSaved = true;
};

CutPlanSnapshotResult TakeCutPlanSnapshot(const CutPlanSnapshotInputs& in);

}  // namespace talven
