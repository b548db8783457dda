// The data side of the new-project command ("Créer"): every working array
// and flag of the project goes back to the state of a new, empty project of
// a given base size. The window side (controls, canvas, texts) is the main
// window's.
#pragma once

#include <QString>
#include <vector>

namespace talven {

// Empties the project data for a new project whose base size is the text
// of the new-project tab's size list ("34" ... "52"): the figure with its
// undo/redo sets and view copies, the drawing history, the retouch memos,
// the snapshots, the trace and guide state, the bust and moulding flags
// with the key points, the cutting plans, the size slots and margins, the
// added garment elements and the measurement-file name. ProjectFileName
// becomes empty; CurrentSize and BaseSize take the size (a text that is not
// a size of the list leaves them as they are). ProjectModified is left to
// the caller. The measurement table itself is not touched.
void ClearProjectForNewProject(const QString& baseSizeText);

// The canvas of a new project: 4 pages wide, 6 pages high.
void SetNewProjectCanvas();

// The information line after "Créer", by language (French and English;
// empty for the others, which leave the line as it is).
QString NewProjectInfoText(int language, int size);
// The information line after an open: the opened file's bare name (empty in
// the languages without a text, which leave the line as it is).
QString OpenedProjectInfoText(int language, const QString& fileName);

// The text the skirt-length edit takes for the garment type of a new
// project (item index of the type list): "20" for the third type, "50" for
// the twelfth; empty for the others, which keep the edit as it is.
QString NewProjectSkirtEditText(int garmentTypeIndex);
// The skirt height in pixels of the zoomed canvas from the two skirt
// edits: the sum of their whole centimetres (a text that is no number
// counts 0) times pixelsPerCm, times 0.1 and the zoom position, truncated.
int NewProjectSkirtHeight(const QString& skirt, const QString& skirtExtra, int pixelsPerCm, int zoom);

// The rows of the working measurement table that carry a name, in table
// order: the rows of the measurement list of a new project.
std::vector<int> NamedMeasureRows();

// The item of the bust size list for a size 34 ... 52: (size - 34) / 2;
// -1 for any other size.
int BustSizeItemForSize(int size);

}  // namespace talven
