// What the hide, select and cut tools do to the line under the mouse. The
// line is the one whose end entry the line hit test left in DrawCursor (the
// cut finds its segment itself). Selection index = figure entry index: line
// (i - 1, i) is selected when LineSelection holds X and Y above 10 at i - 1
// and i.
#pragma once

#include <QString>

namespace talven {

class CanvasHost;

// Hides the straight line ending at DrawCursor (its entries become a zero
// line); a curve or hidden line is refused with a message and ends the tool.
void DeleteChosenLine(CanvasHost& host, int x, int y);
// Adds the line ending at DrawCursor to the selection, or removes it.
void ToggleLineSelection(CanvasHost& host, int x, int y);
// Cuts the closed figure open at the segment under (MouseX, MouseY), after
// the user agrees to close it. Refused with the figure's limit message when
// fewer than 3 entries are free.
void CutChosenLine(CanvasHost& host, int x, int y);

// The first segment (i, i + 1) whose box strictly holds (mx, my) on the
// screen at `zoom`, both entries below FigureTop; -1 when none.
int FindCutSegment(int mx, int my, int zoom);

// Texts of the actions.
QString CurveDeleteRefusedText();
QString CutQuestionText();
QString CutQuestionTitle();

}  // namespace talven
