/*
 * Turns project file names and the leading part of project files into what the browser shows.
 * Names alone decide the listing: they pass a garment filter, their mannequin letter picks a page,
 * and size and type are read from marks between dashes. For a picture, the figure arrays are read
 * and checked first, then drawn at a tenth of their size on a work canvas, which is stretched into
 * the thumbnail. An unreadable file gives a white picture and false.
 */
#include "projects/project_browser.h"

#include <QPoint>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

#include "platform/messages.h"
#include "platform/records.h"
#include "projects/project_record_state.h"

namespace talven {

// ---- Listing ---------------------------------------------------------------------

bool AcceptedByGarmentFilter(const QString& name, int filterIndex) {
  // The underscores on both sides keep the numbers apart: filter 1 looks for "_1_" and does not
  // accept "_11_". Index 0 looks for "_0_", which is not the "_00_" of index 12; an index outside
  // 0 to 12 accepts every name.
  if (filterIndex >= 0 && filterIndex <= 11)
    return name.contains(QLatin1Char('_') + QString::number(filterIndex) + QLatin1Char('_'));
  if (filterIndex == 12) return name.contains(QLatin1String("_00_"));
  return true;
}

// The letter of the "-H.kvr", "-F.kvr" or "-E.kvr" suffix: of the letters in
// the last eight characters, the one nearest the end, so that a name ending
// in, say, "HE-F.kvr" is a woman's project and is listed on one page only.
char MannequinLetter(const QString& name) {
  // Eight characters cover the six of "-F.kvr" and two before them. Only capitals count, and the
  // dash is not checked. With no such letter the result is 0, which PageOfLetter turns into -1.
  const QString tail = name.right(8);
  for (qsizetype i = tail.size() - 1; i >= 0; --i) {
    const QChar c = tail.at(i);
    if (c == QLatin1Char('H') || c == QLatin1Char('F') || c == QLatin1Char('E')) return char(c.unicode());
  }
  return 0;
}

int PageOfLetter(char letter) {
  switch (letter) {
    case 'H': return MenPage;
    case 'F': return WomenPage;
    case 'E': return ChildPage;
    default: return -1;
  }
}

BrowserListing ListBrowserProjects(const QStringList& files, int filterIndex, int activePage) {
  BrowserListing out;
  for (const QString& name : files) {
    // The mark may stand anywhere in the name and in either case, so "A-F.KVR" is taken as well.
    if (!name.toLower().contains(QLatin1String("kvr"))) continue;
    if (!AcceptedByGarmentFilter(name, filterIndex)) continue;
    const int page = PageOfLetter(MannequinLetter(name));
    if (page < 0) continue;
    // Counted before the page is compared, so one pass gives the filtered counts of the other
    // pages too, while names are gathered for the active page only.
    ++out.counts[page];
    if (page == activePage) out.names << name;
  }
  return out;
}

QString BrowserTabCaption(int page, int count, int language, bool collectionClick) {
  static const plat::LocalText texts[4] = {
      {" Homme(s)", " (Man)", " (Uomo)", " (Mann)", " (Hombre)"},
      {" Femme(s)", " (Women)", " (Donna)", " (Women)", " (Women)"},
      {" Enfant(s)", " (Children)", " (Bambini)", " (Kinder)", " (los Niños)"},
      {" (Base)", " (Based)", " (Base)", " (Basis)", " (Basis)"},
  };
  if (page < 0 || page > 3) return QString::number(count);
  if (collectionClick && page == WomenPage && language == 1) return QString::number(count) + QStringLiteral(" (Womenen)");
  return QString::number(count) + plat::localText(texts[page], language);
}

// ---- Thumbnails ------------------------------------------------------------------

namespace {

template <std::size_t Offset>
void takeArray(const std::vector<char>& bytes, std::array<float, 120>& out) {
  // Checked when building: all 480 bytes of the array must lie inside the part that is read.
  // Copying bytes also avoids any demand on the alignment of the buffer.
  static_assert(Offset + sizeof(float) * 120 <= FigurePartSize);
  std::memcpy(out.data(), bytes.data() + Offset, sizeof(float) * 120);
}

// Far beyond any picture, and inside int whatever the file holds.
constexpr double kPixelLimit = 1.0e6;
// A double outside the range of int must not be converted, hence the clamp first. It lets NaN
// through, so callers rely on ReadMiniatureFigure having refused such values. The fraction is cut
// off: 123.4 becomes 123.
int Px(double v) { return static_cast<int>(std::clamp(v, -kPixelLimit, kPixelLimit)); }

// w(m) at zoom 1: model units to work-image pixels.
int W(float m) { return Px(static_cast<double>(m) / 10.0); }

void colour(plat::Canvas& cv, plat::TColor c) {
  cv.pen().color = c;
  cv.brush().color = c;
}

// Leaves pen and brush red, so the caller has to set its colour again before the next line. The
// corners are cut to whole pixels one by one: x = 105 gives 10.5, and the disc runs from 5 to 15.
void redDisc(plat::Canvas& cv, float x, float y) {
  colour(cv, plat::clRed);
  const double sx = static_cast<double>(x) / 10.0;
  const double sy = static_cast<double>(y) / 10.0;
  cv.ellipse(Px(sx - 5), Px(sy - 5), Px(sx + 5), Px(sy + 5));
}

}  // namespace

// The caller's figure is written only after every check has passed, so a failure leaves it
// unchanged. A null pointer makes this a mere test of the file.
bool ReadMiniatureFigure(const QString& path, MiniatureFigure* figure) {
  std::vector<char> bytes(FigurePartSize);
  std::size_t read = 0;
  const plat::ReadStatus status = plat::readWhole(path, bytes.data(), bytes.size(), &read);
  if (status != plat::ReadStatus::Ok || read < std::size_t(FigurePartSize)) return false;
  MiniatureFigure f;
  takeArray<offsetof(TProjectRecord, FigureX)>(bytes, f.X);
  takeArray<offsetof(TProjectRecord, FigureY)>(bytes, f.Y);
  takeArray<offsetof(TProjectRecord, FigureLineFlag)>(bytes, f.LineFlag);
  takeArray<offsetof(TProjectRecord, FigureCurveFlag)>(bytes, f.CurveFlag);
  takeArray<offsetof(TProjectRecord, FigureCurveControlX)>(bytes, f.ControlX);
  takeArray<offsetof(TProjectRecord, FigureCurveControlY)>(bytes, f.ControlY);
  takeArray<offsetof(TProjectRecord, FigureCurveStartX)>(bytes, f.CurveStartX);
  takeArray<offsetof(TProjectRecord, FigureCurveStartY)>(bytes, f.CurveStartY);
  takeArray<offsetof(TProjectRecord, FigureCurveEndX)>(bytes, f.CurveEndX);
  takeArray<offsetof(TProjectRecord, FigureCurveEndY)>(bytes, f.CurveEndY);
  std::int32_t top = 0;
  std::memcpy(&top, bytes.data() + offsetof(TProjectRecord, FigureTop), sizeof top);
  // The count is used as an index limit from here on, so it must fit the 120 entries of the
  // arrays.
  if (top < 0 || top > 120) return false;
  if (top == 0) {
    // A zero count stands for the entries with a positive X.
    for (float x : f.X)
      if (x > 0.0f) ++top;
  }
  // Only entries below the count are checked, because drawing reads no others. The two flag arrays
  // are left out: they are only compared with fixed values and never become coordinates.
  for (int i = 0; i < top; ++i) {
    for (const auto* a : {&f.X, &f.Y, &f.ControlX, &f.ControlY, &f.CurveStartX, &f.CurveStartY, &f.CurveEndX,
                          &f.CurveEndY})
      if (!std::isfinite((*a)[i])) return false;
  }
  f.Top = top;
  if (figure) *figure = f;
  return true;
}

// Entries are taken in pairs, the start of a line at the even index c - 1 and its end at the odd
// index c. With five entries the loops handle 0-1 and 2-3, and the closing step joins 3-4. Fewer
// than two entries leave the canvas white.
void DrawMiniature(const MiniatureFigure& f, plat::Canvas& work, plat::TColor baseColour, int penWidth) {
  work.brush().style = plat::BrushStyle::Solid;
  work.clear(plat::clWhite);
  const int top = f.Top;
  if (top <= 1) return;
  work.pen().width = 1;
  colour(work, baseColour);
  // Points and lines.
  for (int c = 1; c < top; c += 2) {
    if (f.X[c] <= 10) continue;
    redDisc(work, f.X[0], f.Y[0]);
    redDisc(work, f.X[c], f.Y[c]);
    // The disc just drawn left the pen red. Flag 1 gives the base colour and 0 gives white, which
    // does not show on the bare ground; another value keeps the red.
    if (f.LineFlag[c - 1] == 1.0f) colour(work, baseColour);
    else if (f.LineFlag[c - 1] == 0.0f) colour(work, plat::clWhite);
    work.moveTo(W(f.X[c - 1]), W(f.Y[c - 1]));
    work.lineTo(W(f.X[c]), W(f.Y[c]));
    // The line runs into the centre of its end disc, so the disc is drawn again on top.
    redDisc(work, f.X[c], f.Y[c]);
    colour(work, baseColour);
  }
  // Curves.
  work.pen().width = penWidth;
  for (int c = 1; c < top; c += 2) {
    colour(work, f.CurveFlag[c - 1] == 1.0f ? plat::clBlack : plat::clWhite);
    // The figure stores one control point for each curve, while the cubic Bezier call wants two,
    // so the same point serves for both.
    const QPoint ctl(W(f.ControlX[c]), W(f.ControlY[c]));
    const QPoint pts[4] = {QPoint(W(f.CurveStartX[c - 1]), W(f.CurveStartY[c - 1])), ctl, ctl,
                           QPoint(W(f.CurveEndX[c]), W(f.CurveEndY[c]))};
    work.polyBezier(pts, 4);
    // The curve may have been painted across the end point, so its disc is renewed. This looks at
    // the flag of the end entry, whereas the colour above came from the start entry.
    if (f.CurveFlag[c] == 1.0f) redDisc(work, f.X[c], f.Y[c]);
  }
  // The last line over everything.
  if (top >= 2) {
    // Drawn whatever its flags say, so the last two entries are joined even where the loop painted
    // them white.
    colour(work, baseColour);
    work.moveTo(W(f.X[top - 2]), W(f.Y[top - 2]));
    work.lineTo(W(f.X[top - 1]), W(f.Y[top - 1]));
    redDisc(work, f.X[top - 1], f.Y[top - 1]);
  }
}

bool DrawProjectMiniature(const QString& path, int canvasWidth, int canvasHeight, plat::TColor baseColour,
                          int penWidth, plat::Canvas& work) {
  // Matches the tenth used for the coordinates: a canvas 6616 wide gives 661 pixels. The lower
  // limit of 1 keeps the size valid for a canvas under 10.
  work.setSize(std::max(1, canvasWidth / 10), std::max(1, canvasHeight / 10));
  work.brush().style = plat::BrushStyle::Solid;
  work.clear(plat::clWhite);
  MiniatureFigure figure;
  if (!ReadMiniatureFigure(path, &figure)) return false;
  DrawMiniature(figure, work, baseColour, penWidth);
  return true;
}

bool BuildThumbnailPicture(const QString& path, int canvasWidth, int canvasHeight, plat::TColor baseColour,
                           int penWidth, plat::Canvas& thumbnail) {
  thumbnail.setSize(ThumbnailWidth, ThumbnailHeight);
  thumbnail.brush().style = plat::BrushStyle::Solid;
  thumbnail.clear(plat::clWhite);
  plat::Canvas work;
  // The thumbnail is already sized and white, so the caller still has a blank picture to show
  // after a failure.
  if (!DrawProjectMiniature(path, canvasWidth, canvasHeight, baseColour, penWidth, work)) return false;
  // The whole work picture goes into a fixed rectangle, so the canvas proportions are not
  // preserved.
  thumbnail.stretchDraw(QRect(0, 0, ThumbnailWidth, ThumbnailStretchHeight), work,
                        QRect(0, 0, work.width(), work.height()));
  return true;
}

QString IncompatibleTitle(int count, int language) {
  const QString n = QString::number(count);
  switch (language) {
    case 1: return QStringLiteral("There is ") + n + QStringLiteral("  file incompatible");
    case 2: return QStringLiteral("C'è ") + n + QStringLiteral(" schedario incompatibile");
    case 3: return QStringLiteral("es gibt ") + n + QStringLiteral(" Akte unvereinbar ");
    case 4: return QStringLiteral("hay ") + n + QStringLiteral(" archivo incompatible ");
    default: return QStringLiteral("Il y a ") + n + QStringLiteral(" fichier (s) incompatible (s)");
  }
}

QString IncompatibleText(int language) {
  return plat::localText(
      {"Un ou plusieurs fichiers sont incompatibles,\nou défectueux pour un affichage miniature!\nPour les "
       "visualiser, utiliser l'explorateur Windows.",
       "One or several files are incompatible, \n or deficient for a midget display! \nto visualize them, to use "
       "explorer Windows.",
       "Uno o parecchi schedari sono incompatibili, \n o difettosi per un'affissione in miniatura! \nPer "
       "visualizzarli, utilizzare l'esploratore Windows.",
       "Ein oder mehrere Akten sind unvereinbar, \n  oder ungenügend für eine winzige Auslage! \n sie "
       "vorzustellen, um Forscher Windows zu benutzen.",
       "Uno o varios archivos son incompatibles, \n  o deficiente para un despliegue pequeñísimo! \n "
       "visualizarlos, usar al explorador Windows."},
      language);
}

// ---- What a project name says ------------------------------------------------------

RecallNameInfo ParseRecallName(const QString& name) {
  RecallNameInfo info;
  // Index i stands for size 34 + 2 * i, so "-40-" gives 3. The loop does not stop at a match: with
  // both "-36-" and "-40-" in the name the larger size wins.
  for (int i = 0; i < 10; ++i)
    if (name.contains(QLatin1Char('-') + QString::number(34 + 2 * i) + QLatin1Char('-'))) info.sizeIndex = i;
  info.flat = name.contains(QLatin1String("-L-"));
  // The dashes keep sizes out: "-40-" does not contain "-4-". With no match the field keeps its
  // initial value, and with several the highest type wins.
  for (int t = 0; t <= 5; ++t)
    if (name.contains(QLatin1Char('-') + QString::number(t) + QLatin1Char('-'))) info.elementType = t;
  return info;
}

}  // namespace talven
