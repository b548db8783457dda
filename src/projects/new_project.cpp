/*
 * Puts the global project data into its starting state and works out the texts and numbers shown
 * around it. The reset runs first, and the canvas and the sizes are set over it, so the order of
 * these steps matters. The texts, the size index and the skirt height come from their arguments
 * alone and change no project data.
 */
#include "projects/new_project.h"

#include <cmath>

#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "canvas/mouse_state.h"
#include "measures/measure_rows.h"
#include "measures/measures_state.h"
#include "outlines/outlines_state.h"
#include "platform/numbers.h"
#include "platform/whole_numbers.h"
#include "program/state_reset.h"
#include "projects/projects_state.h"

namespace talven {

void ClearProjectForNewProject(const QString& baseSizeText) {
  ResetAllState(StateReset::NewProject);
  // The new project starts without a table (its caller saved a modified one).
  MeasurementFileName[0] = '\0';
  MeasureFileModified = 0;
  // The magnet goes off with the guides: the new drawing's clicks are not
  // snapped to the grid.
  MagnetMode = 0;
  SetNewProjectCanvas();

  bool ok = false;
  const int size = baseSizeText.toInt(&ok);
  // The text and both numbers are set together or not at all: "41" or a text that is no number
  // leaves all three as the reset left them.
  if (ok && BustSizeItemForSize(size) >= 0) {
    ProjectSizeText = baseSizeText;
    CurrentSize = size;
    BaseSize = size;
  }
  // The outlines and the margins name the new project's size.
  DisplayedSizeText = ProjectSizeText;
}

void SetNewProjectCanvas() {
  CanvasWidth = 4 * PageWidth;
  CanvasHeight = 6 * PageHeight;
}

QString NewProjectInfoText(int language, int size) {
  const QString s = QString::number(size);
  if (language == 0)
    return QStringLiteral("Nouveau projet: taille ") + s +
           QStringLiteral(", vous pouvez créer un tracé à plat ou utiliser un buste avec au sans talven de base.  ");
  if (language == 1)
    return QStringLiteral("New project: size ") + s +
           QStringLiteral(", you can create a flat outline or use a bust with without a basic pattern.  ");
  return QString();
}

QString OpenedProjectInfoText(int language, const QString& fileName) {
  if (language == 0) return QStringLiteral("Projet ouvert : ") + fileName;
  if (language == 1) return QStringLiteral("Project opened: ") + fileName;
  return QString();
}

int BustSizeItemForSize(int size) {
  // Only even sizes have an item: 40 gives (40 - 34) / 2 = 3, while 41 gives -1.
  if (size < 34 || size > 52 || size % 2 != 0) return -1;
  return (size - 34) / 2;
}

QString NewProjectSkirtEditText(int garmentTypeIndex) {
  if (garmentTypeIndex == 2) return QStringLiteral("20");
  if (garmentTypeIndex == 11) return QStringLiteral("50");
  return QString();
}

int NewProjectSkirtHeight(const QString& skirt, const QString& skirtExtra, int pixelsPerCm, int zoom) {
  // Each length is floored before the sum: 20.5 and 3.7 count as 20 + 3 = 23. With 10 pixels per
  // cm and zoom 2 the height is 23 * 10 * 0.1 * 2 = 46.
  const double cm = std::floor(plat::strToFloat(skirt).value_or(0.0)) + std::floor(plat::strToFloat(skirtExtra).value_or(0.0));
  return plat::truncToInt(cm * pixelsPerCm * 0.1 * zoom, SkirtHeightLimit);
}

std::vector<int> NamedMeasureRows() { return NamedMeasureRowsOf(MeasurementTable); }

}  // namespace talven
