// Lines and points by numbers: the checks and the answers of the line dialog
// ("Tracé de ligne") and of the move-point dialog ("Point déplacé"), the
// trial line that "Tester" draws into the distance-and-angle working copy,
// and the placement of the point typed in the move-point dialog.
#pragma once

#include <QString>

#include "editing/length_entries.h"

namespace talven {

class CanvasHost;

int AbsInt(int v);

// A typed number: the writing of its own whole value, or a text holding a
// comma.
bool IsNumberEntry(const QString& text);

// The line dialog's checks of the length and the angle, in `language`; the
// first refusal is shown in its box. True when an entry is refused.
bool ValidateLineDialogEntries(const QString& length, const QString& angle, int language);

// What the line dialog hands back ("Tester" and "Créer").
struct LineDialogEntries {
  QString sign;      // sComboBox1, "+" or "-"
  QString angle;     // sEdit2
  QString length;    // sEdit1
  QString distance;  // sEdit3
  bool continuity = false;
  bool cumulative = false;
};
// LineAngle, DialogLength, DialogDistance, LineContinuity and
// CumulativeAngles from the entries. A text that is not a number after all
// (two commas) is reported by the conversion message and nothing is stored:
// false.
bool StoreLineDialogEntries(const LineDialogEntries& e, int language);

// The move-point dialog's check of the displacement: the messages exist in
// French only and are shown in every language. True when refused.
bool ValidateShiftDialogEntry(const QString& text, float maxShift);
// MaxPointShift: the length of the line from the first to the second point
// pressed, whole cm.
float PointShiftLimit(int zoom);

// The trial line of the line dialog at the screen point (x, y): drawn into
// SecondFigure as elements S + 1 and S + 2 (S = SecondFigureCount), which
// the canvas takes over when the dialog closes with the test kept. Nothing is
// drawn or written when an element would fall outside the working copy.
void DrawTrialLine(CanvasHost& host, int x, int y);

// The move-point dialog's answer placed at FigureTop: MovePointDialog
// (`axis` false) along the line from the first point to the press (x, y),
// AxisPointDialog (`axis` true) along the line from the first to the second
// point, whose new entry is also copied into the next one and counted.
// With DialogCancelled the tool ends and nothing is placed (false).
bool PlaceDialogPoint(CanvasHost& host, int x, int y, bool axis);

}  // namespace talven
