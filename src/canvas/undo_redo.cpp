#include "canvas/undo_redo.h"

#include <algorithm>
#include <cstring>

#include "canvas/figure_model.h"
#include "projects/projects_state.h"

namespace talven {

namespace {

// The eight members of an undo set and the figure arrays they mirror.
void CopyFigureInto(TFigureUndoSet& set) {
  std::memcpy(set.X, FigureX, sizeof(set.X));
  std::memcpy(set.Y, FigureY, sizeof(set.Y));
  std::memcpy(set.LineFlag, FigureLineFlag, sizeof(set.LineFlag));
  std::memcpy(set.CurveFlag, FigureCurveFlag, sizeof(set.CurveFlag));
  std::memcpy(set.Aux3, FigureAux3, sizeof(set.Aux3));
  std::memcpy(set.Aux4, FigureAux4, sizeof(set.Aux4));
  std::memcpy(set.ControlX, FigureCurveControlX, sizeof(set.ControlX));
  std::memcpy(set.ControlY, FigureCurveControlY, sizeof(set.ControlY));
}

void CopyFigureFrom(const TFigureUndoSet& set) {
  std::memcpy(FigureX, set.X, sizeof(set.X));
  std::memcpy(FigureY, set.Y, sizeof(set.Y));
  std::memcpy(FigureLineFlag, set.LineFlag, sizeof(set.LineFlag));
  std::memcpy(FigureCurveFlag, set.CurveFlag, sizeof(set.CurveFlag));
  std::memcpy(FigureAux3, set.Aux3, sizeof(set.Aux3));
  std::memcpy(FigureAux4, set.Aux4, sizeof(set.Aux4));
  std::memcpy(FigureCurveControlX, set.ControlX, sizeof(set.ControlX));
  std::memcpy(FigureCurveControlY, set.ControlY, sizeof(set.ControlY));
}

// True when `whole` holds the eight members of `set` (it was taken with it,
// not before a project read or a partial copy changed the set).
bool SameMembers(const TFigureUndoSet& set, const TFigureArrays& whole) {
  auto same = [](const float(&a)[FigureCapacity], const float(&b)[FigureCapacity]) {
    return std::memcmp(a, b, sizeof(a)) == 0;
  };
  return same(set.X, whole.FigureX) && same(set.Y, whole.FigureY) && same(set.LineFlag, whole.FigureLineFlag) &&
         same(set.CurveFlag, whole.FigureCurveFlag) && same(set.Aux3, whole.FigureAux3) &&
         same(set.Aux4, whole.FigureAux4) && same(set.ControlX, whole.FigureCurveControlX) &&
         same(set.ControlY, whole.FigureCurveControlY);
}

// Puts `set` back into the figure, with the members it does not keep taken
// from `whole` when that copy belongs to it.
void RestoreFigure(const TFigureUndoSet& set, const TFigureArrays& whole) {
  if (SameMembers(set, whole)) Figure = whole;
  else CopyFigureFrom(set);
}

// A count read back from a project file may be anything.
int FigureCount(int count) { return std::clamp(count, 0, FigureCapacity); }

}  // namespace

void TakeUndoCopy() {
  const std::int32_t top = UndoTop;
  std::memset(&FigureUndo, 0, sizeof(FigureUndo));
  UndoTop = top;
  CopyFigureInto(FigureUndo);
  UndoFigureWhole = Figure;
}

void UndoLastChange() {
  ProjectModified = 1;
  CopyFigureInto(FigureRedo);
  RedoFigureWhole = Figure;
  RedoTop = FigureTop;
  RestoreFigure(FigureUndo, UndoFigureWhole);
  FigureTop = FigureCount(UndoTop);
}

void RedoLastChange() {
  std::memcpy(UndoFigureX, FigureX, sizeof(UndoFigureX));
  std::memcpy(UndoFigureY, FigureY, sizeof(UndoFigureY));
  RestoreFigure(FigureRedo, RedoFigureWhole);
  FigureTop = FigureCount(RedoTop);
}

void RestoreLastModification() {
  ProjectModified = 1;
  RestoreFigure(FigureRedo, RedoFigureWhole);
  CopyFigureInto(FigureUndo);
  UndoFigureWhole = Figure;
  FigureTop = FigureCount(RedoTop);
  UndoTop = FigureTop;
  RedoTop = FigureTop;
}

}  // namespace talven
