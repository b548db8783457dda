// The project browser of the collections panel: the projects of the chosen
// year and collection (or the models) as columns of thumbnails, one page per
// mannequin kind, filtered by garment type, and what a project's file name
// says about how it opens.
//
// Everything here is plain logic over names, files and pictures; the main
// window lays the thumbnails out and runs the handlers.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "platform/canvas.h"
#include "platform/colors.h"
#include "projects/browser_state.h"

namespace talven {

// Pages of the browser, in the order of the counts.
enum BrowserPage : int { MenPage = 0, WomenPage = 1, ChildPage = 2, BasePage = 3 };

// ---- Listing ---------------------------------------------------------------------

// Filter items 0..11 accept "_<item>_", 12 accepts "_00_", 13 (and any
// other item) accepts every name.
bool AcceptedByGarmentFilter(const QString& name, int filterIndex);
// The mannequin letter of a project file name: of 'H', 'F' and 'E' in its
// last eight characters, the one nearest the end, else 0.
char MannequinLetter(const QString& name);
// The page of a mannequin letter, -1 for none.
int PageOfLetter(char letter);

struct BrowserListing {
  QStringList names;                 // names of the active page, in order
  std::array<int, 4> counts{};       // per page (bases always 0)
};
// Lists `files` (names of the folder, in its order): those whose lower-case
// name holds "kvr" and that pass the filter; every accepted name counts on
// its letter's page, the active page's names are kept.
BrowserListing ListBrowserProjects(const QStringList& files, int filterIndex, int activePage);

// Page caption: the count followed by the page's text in `language`.
// `collectionClick`: the women's page in English ends in " (Womenen)".
QString BrowserTabCaption(int page, int count, int language, bool collectionClick = false);

// ---- Thumbnails ------------------------------------------------------------------

inline constexpr int ThumbnailWidth = 250;
inline constexpr int ThumbnailHeight = 323;
inline constexpr int ThumbnailStretchHeight = 343;
inline constexpr int ThumbnailLeft = 10;
inline constexpr int ThumbnailGap = 10;
// Bytes of a project file that hold the figure and its count.
inline constexpr int FigurePartSize = 92260;

// The figure of a project file, read apart from the working arrays.
struct MiniatureFigure {
  std::array<float, 120> X{}, Y{}, LineFlag{}, CurveFlag{}, ControlX{}, ControlY{};
  std::array<float, 120> CurveStartX{}, CurveStartY{}, CurveEndX{}, CurveEndY{};
  int Top = 0;
};

// Reads only the figure part of `path`. False (the file is incompatible)
// when it is shorter than the figure part, its count is outside 0..120 or a
// coordinate below the count is not finite. A zero count stands for the
// number of entries with a positive X, as the full read does.
bool ReadMiniatureFigure(const QString& path, MiniatureFigure* figure);

// Draws `figure` at zoom 1 on `work` (already sized), as the work image is
// drawn: white ground, a red disc at each end point, lines in `baseColour`
// (white when their flag is 0), curves black (white when not flagged).
void DrawMiniature(const MiniatureFigure& figure, plat::Canvas& work, plat::TColor baseColour, int penWidth);

// The miniature of a project on `work`: `work` becomes a white picture of
// canvasWidth / 10 x canvasHeight / 10 and the project's figure is drawn
// on it at zoom 1. False (the picture stays white) when the file is missing
// or incompatible.
bool DrawProjectMiniature(const QString& path, int canvasWidth, int canvasHeight, plat::TColor baseColour,
                          int penWidth, plat::Canvas& work);

// The thumbnail picture of a project: the miniature (CanvasWidth / 10 x
// CanvasHeight / 10) stretched into (0,0)-(250,343) of a 250 x 323 canvas.
// False (blank picture) when the file is incompatible.
bool BuildThumbnailPicture(const QString& path, int canvasWidth, int canvasHeight, plat::TColor baseColour,
                           int penWidth, plat::Canvas& thumbnail);

// Top of thumbnail `n` of a page whose files all exist.
constexpr int ThumbnailTop(int n) { return ThumbnailGap + n * (ThumbnailHeight + ThumbnailGap); }

// The incompatible-files box: title and text for `count` files.
QString IncompatibleTitle(int count, int language);
QString IncompatibleText(int language);

// ---- What a project name says ------------------------------------------------------

struct RecallNameInfo {
  int sizeIndex = -1;      // "-34-" .. "-52-" -> 0..9 (last match wins), -1 none
  bool flat = false;       // "-L-": drawn without a base trace
  int elementType = -1;    // "-0-" .. "-5-" -> 0..5 (last match wins), -1 none
};
RecallNameInfo ParseRecallName(const QString& name);

}  // namespace talven
