/*
 * Gives buttons their pictures, from the icon theme where it has them and drawn by code where it
 * does not, and supplies the font and style the windows use. setGlyphIcons matches buttons by
 * object name and hands each a deferred icon; the first time that icon is painted or measured it
 * calls glyphIcon, which sets up the theme search, looks the glyph's name up and falls back on
 * drawnGlyphIcon. The drawing helpers work in a 16 x 16 square that drawnPixmap scales to the size
 * wanted. They leave their pen and brush on the painter, so each glyph sets its own before
 * drawing.
 */
#include "platform/glyphs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QStandardPaths>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

namespace plat {

namespace {

constexpr int kGlyphCount = static_cast<int>(Glyph::Count_);

// Indexed by the value of the Glyph, so the order must follow the enumeration. A name too many
// does not compile, but a name too few leaves a null pointer at the end, and names swapped give
// the wrong picture without any error.
constexpr std::array<const char*, kGlyphCount> kNames = {
    "document-save",          "document-save-as",       "document-open",        "document-new",
    "document-revert",        "document-open-recent",   "document-properties",  "edit-delete",
    "edit-undo",              "edit-redo",              "edit-cut",               "edit-copy",            "edit-paste",
    "edit-find",              "edit-select-all",        "document-print",       "document-print-preview",
    "document-page-setup",    "zoom-in",                "zoom-out",             "zoom-fit-best",
    "zoom-original",          "view-refresh",           "view-fullscreen",      "go-up",
    "go-down",                "go-previous",            "go-next",              "go-first",
    "go-last",                "go-home",                "go-jump",              "list-add",
    "list-remove",            "window-close",           "process-stop",         "help-browser",
    "folder-new",             "insert-image",           "object-flip-horizontal", "object-flip-vertical",
    "object-rotate-left",     "object-rotate-right",    "media-playback-start", "accessories-text-editor",
    "user-info",              "view-sort-ascending",
};

// Where the desktop gives no icon theme (a bare window system, the offscreen
// platform) the icons are looked up in the system's icon folders in Adwaita,
// which scripts/deps.sh installs with its pictures in PNG and which holds
// every glyph's name; a name it lacks is looked up in the freedesktop base
// theme it inherits. The base theme's index, which lists hundreds of folders,
// is then read only for a name Adwaita lacks. Under a desktop's own theme, a
// name that theme lacks is looked up in Adwaita.
void useIconThemes() {
  // A static initialised by a lambda: the setup runs on the first call and later calls cost next
  // to nothing.
  static const bool once = [] {
    QStringList paths = QIcon::themeSearchPaths();
    bool added = false;
    for (const QString& folder :
         QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                   QStandardPaths::LocateDirectory))
      if (!paths.contains(folder)) {
        // Added at the end, so the folders Qt already searches come first.
        paths << folder;
        added = true;
      }
    // Left alone when nothing was added, since setting the paths makes Qt look its themes up anew.
    if (added) QIcon::setThemeSearchPaths(paths);
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
      QIcon::setThemeName(QStringLiteral("Adwaita"));
    if (QIcon::fallbackThemeName().isEmpty() || QIcon::fallbackThemeName() == QLatin1String("hicolor"))
      QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
    return true;
  }();
  (void)once;
}

const QColor kInk(0x3c, 0x3c, 0x3c);
const QColor kBlue(0x34, 0x65, 0xa4);
const QColor kGreen(0x4e, 0x9a, 0x06);
const QColor kRed(0xcc, 0x00, 0x00);
const QColor kYellow(0xed, 0xd4, 0x00);
const QColor kPaper(0xfa, 0xfa, 0xfa);

// A sheet of paper with its corner folded, in the 16 x 16 square.
void sheet(QPainter& p, QRectF r = QRectF(3, 1.5, 10, 13)) {
  QPainterPath path;
  path.moveTo(r.left(), r.top());
  path.lineTo(r.right() - 3, r.top());
  path.lineTo(r.right(), r.top() + 3);
  path.lineTo(r.right(), r.bottom());
  path.lineTo(r.left(), r.bottom());
  path.closeSubpath();
  p.setPen(QPen(kInk, 1));
  p.setBrush(kPaper);
  p.drawPath(path);
}

// The lines stand 2 units apart from the top of `r`; its height is not read, so `count` must fit
// it. Properties passes a top of 5 and 5 lines, which fall at 5, 7, 9, 11 and 13, the bottom of
// its rectangle.
void lines(QPainter& p, QRectF r, int count) {
  p.setPen(QPen(QColor(0x88, 0x8a, 0x85), 1));
  for (int i = 0; i < count; ++i) p.drawLine(QPointF(r.left(), r.top() + 2 * i), QPointF(r.right(), r.top() + 2 * i));
}

void folder(QPainter& p, const QColor& colour) {
  QPainterPath back;
  back.moveTo(1.5, 3.5);
  back.lineTo(6, 3.5);
  back.lineTo(7.5, 5);
  back.lineTo(14.5, 5);
  back.lineTo(14.5, 13.5);
  back.lineTo(1.5, 13.5);
  back.closeSubpath();
  p.setPen(QPen(colour.darker(160), 1));
  p.setBrush(colour);
  p.drawPath(back);
  // The front is painted over the lower part of the back in a lighter shade, which leaves the tab
  // and a strip of the back visible. The dark outline pen is still set.
  p.setBrush(colour.lighter(125));
  p.drawRect(QRectF(1.5, 7, 13, 6.5));
}

// An arrow head pointing along `angle` (degrees, 0 to the right,
// counter-clockwise) with its tip at `tip`.
void arrowHead(QPainter& p, QPointF tip, double angle, double size, const QColor& colour) {
  const double a = angle * M_PI / 180.0;
  // `back` is the middle of the head's base and `side` runs across it, 0.6 of the size each way.
  // The sine is added for y because y grows downwards on the painter. A tip at (13, 8), angle 0
  // and size 9 give a base at x = 4, from y = 2.6 to 13.4.
  const QPointF back(tip.x() - size * std::cos(a), tip.y() + size * std::sin(a));
  const QPointF side(size * 0.6 * std::sin(a), size * 0.6 * std::cos(a));
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPolygon(QPolygonF({tip, back + side, back - side}));
}

// A bold arrow across the square along `angle` (0 right, 90 up).
void bigArrow(QPainter& p, double angle, const QColor& colour) {
  p.save();
  p.translate(8, 8);
  // QPainter turns clockwise for positive angles, hence the minus. The arrow is drawn pointing
  // right about the origin, so at 90 its tip (7, 0) lands at (8, 1), the top of the square.
  p.rotate(-angle);
  QPainterPath path;
  path.moveTo(7, 0);
  path.lineTo(1, -6);
  path.lineTo(1, -2.5);
  path.lineTo(-6.5, -2.5);
  path.lineTo(-6.5, 2.5);
  path.lineTo(1, 2.5);
  path.lineTo(1, 6);
  path.closeSubpath();
  p.setPen(QPen(colour.darker(140), 1));
  p.setBrush(colour);
  p.drawPath(path);
  p.restore();
}

// A curved arrow turning about the centre from `from` to `to` degrees
// (counter-clockwise when to > from), its head at the end.
void turningArrow(QPainter& p, QPointF centre, double radius, double from, double to, const QColor& colour) {
  p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::FlatCap));
  p.setBrush(Qt::NoBrush);
  const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
  // drawArc counts in sixteenths of a degree, counter-clockwise, and a negative span runs
  // clockwise. Undo goes from -60 to 160, a span of 220; Redo goes from 240 to 20, a span of -220,
  // which is its mirror image.
  p.drawArc(box, int(from * 16), int((to - from) * 16));
  const double a = to * M_PI / 180.0;
  const QPointF end(centre.x() + radius * std::cos(a), centre.y() - radius * std::sin(a));
  // The head points along the tangent at the arc's end, a quarter turn on from the radius in the
  // direction of travel. Its tip lies 2.5 past the end and it is 5 long, so its base overlaps the
  // arc and no gap shows.
  arrowHead(p, end + QPointF(std::cos(a + (to > from ? M_PI / 2 : -M_PI / 2)) * 2.5,
                             -std::sin(a + (to > from ? M_PI / 2 : -M_PI / 2)) * 2.5),
            to > from ? to + 90 : to - 90, 5, colour);
}

void magnifier(QPainter& p, QPointF centre = QPointF(6.5, 6.5), double radius = 4.5) {
  p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap));
  // The handle is drawn first, so that the lens covers its rounded start. It begins 0.75 of the
  // radius out on both axes, about 1.06 radii from the centre, and ends at (14.5, 14.5) wherever
  // the lens stands.
  p.drawLine(centre + QPointF(radius * 0.75, radius * 0.75), QPointF(14.5, 14.5));
  p.setPen(QPen(kInk, 1.5));
  p.setBrush(QColor(0xdd, 0xe7, 0xf3));
  p.drawEllipse(centre, radius, radius);
}

void cross(QPainter& p, const QColor& colour, double width, double inset) {
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(inset, inset), QPointF(16 - inset, 16 - inset));
  p.drawLine(QPointF(16 - inset, inset), QPointF(inset, 16 - inset));
}

void plus(QPainter& p, QPointF centre, double half, const QColor& colour, double width = 3) {
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(centre - QPointF(half, 0), centre + QPointF(half, 0));
  p.drawLine(centre - QPointF(0, half), centre + QPointF(0, half));
}

// A shape and its mirror image about the vertical axis.
void mirrored(QPainter& p) {
  // The axis is at x = 8 and the right triangle has the left one's corners at 16 - x: 6.5 becomes
  // 9.5 and 1.5 becomes 14.5.
  p.setPen(QPen(kInk, 1, Qt::DashLine));
  p.drawLine(QPointF(8, 1), QPointF(8, 15));
  p.setPen(QPen(kInk, 1));
  p.setBrush(kBlue);
  p.drawPolygon(QPolygonF({QPointF(6.5, 3), QPointF(6.5, 13), QPointF(1.5, 13)}));
  p.setBrush(kPaper);
  p.drawPolygon(QPolygonF({QPointF(9.5, 3), QPointF(9.5, 13), QPointF(14.5, 13)}));
}

void floppy(QPainter& p) {
  p.setPen(QPen(kBlue.darker(150), 1));
  p.setBrush(kBlue);
  // Edges on half units keep a line one unit wide on whole pixels at size 16: centred on 1.5, it
  // covers 1 to 2. On whole units it would blur over two pixels.
  p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.5, 1.5);
  p.setBrush(kPaper);
  p.drawRect(QRectF(4, 1.5, 8, 5));
  p.setBrush(QColor(0x88, 0x8a, 0x85));
  p.drawRect(QRectF(4.5, 9.5, 7, 5));
}

// The document glyphs: save, open, new, revert, recent, properties and print. False for a glyph of another family.
bool drawDocumentGlyph(QPainter& p, Glyph glyph) {
  switch (glyph) {
    case Glyph::Save:
      floppy(p);
      return true;
    case Glyph::SaveAs:
      floppy(p);
      p.setPen(QPen(kYellow.darker(130), 1));
      p.setBrush(kYellow);
      p.drawEllipse(QPointF(12.5, 12.5), 3, 3);
      return true;
    case Glyph::Open:
      folder(p, kYellow);
      return true;
    case Glyph::New:
      sheet(p);
      // The plus comes after the sheet, because what is drawn later covers what is there.
      plus(p, QPointF(12, 12), 3, kGreen, 2);
      return true;
    case Glyph::Revert:
      sheet(p);
      turningArrow(p, QPointF(8, 9), 4, 0, 200, kBlue);
      return true;
    case Glyph::Recent:
      sheet(p);
      p.setPen(QPen(kInk, 1));
      p.setBrush(Qt::white);
      p.drawEllipse(QPointF(10.5, 10.5), 4.5, 4.5);
      p.drawLine(QPointF(10.5, 10.5), QPointF(10.5, 7.5));
      p.drawLine(QPointF(10.5, 10.5), QPointF(12.5, 11.5));
      return true;
    case Glyph::Properties:
      sheet(p);
      lines(p, QRectF(5, 5, 6, 8), 5);
      return true;
    case Glyph::Print:
      p.setPen(QPen(kInk, 1));
      p.setBrush(kPaper);
      p.drawRect(QRectF(4.5, 1.5, 7, 5));
      p.setBrush(QColor(0x88, 0x8a, 0x85));
      p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1, 1);
      p.setBrush(kPaper);
      p.drawRect(QRectF(4.5, 10.5, 7, 4));
      return true;
    case Glyph::PrintPreview:
      sheet(p);
      magnifier(p, QPointF(8, 8), 3.5);
      return true;
    case Glyph::PageSetup:
      sheet(p);
      p.setPen(QPen(kBlue, 1, Qt::DotLine));
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRectF(5, 4.5, 6, 8));
      return true;
    default: return false;
  }
}

// The editing glyphs: delete, undo, redo, cut, copy, paste, find and select all. False for a glyph of another family.
bool drawEditGlyph(QPainter& p, Glyph glyph) {
  switch (glyph) {
    case Glyph::Delete:
      cross(p, kRed, 3, 3);
      return true;
    case Glyph::Undo:
      turningArrow(p, QPointF(8, 9), 5, -60, 160, kBlue);
      return true;
    case Glyph::Redo:
      turningArrow(p, QPointF(8, 9), 5, 240, 20, kBlue);
      return true;
    case Glyph::Cut:
      p.setPen(QPen(kInk, 1.2));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QPointF(4.5, 12), 2.5, 2.5);
      p.drawEllipse(QPointF(11.5, 12), 2.5, 2.5);
      p.setPen(QPen(QColor(0x88, 0x8a, 0x85), 1.5));
      p.drawLine(QPointF(6, 10), QPointF(11.5, 1.5));
      p.drawLine(QPointF(10, 10), QPointF(4.5, 1.5));
      return true;
    case Glyph::Copy:
      sheet(p, QRectF(1.5, 1.5, 8.5, 10));
      // The second sheet overlaps the first and its paper fill hides the part behind it, so the
      // order makes it the front one.
      sheet(p, QRectF(6, 4.5, 8.5, 10));
      return true;
    case Glyph::Paste:
      p.setPen(QPen(kInk, 1));
      p.setBrush(QColor(0xc1, 0x7d, 0x11));
      p.drawRoundedRect(QRectF(2.5, 2.5, 11, 12.5), 1, 1);
      p.setBrush(QColor(0x88, 0x8a, 0x85));
      p.drawRect(QRectF(5.5, 1, 5, 3));
      sheet(p, QRectF(5, 6, 8, 8.5));
      return true;
    case Glyph::Find:
      magnifier(p);
      return true;
    case Glyph::SelectAll:
      p.setPen(QPen(kInk, 1, Qt::DashLine));
      p.setBrush(QColor(0xdd, 0xe7, 0xf3));
      p.drawRect(QRectF(2.5, 2.5, 11, 11));
      return true;
    default: return false;
  }
}

// The view glyphs: the zooms, refresh and full screen. False for a glyph of another family.
bool drawViewGlyph(QPainter& p, Glyph glyph) {
  switch (glyph) {
    case Glyph::ZoomIn:
      magnifier(p);
      plus(p, QPointF(6.5, 6.5), 2.5, kInk, 1.5);
      return true;
    case Glyph::ZoomOut:
      magnifier(p);
      p.setPen(QPen(kInk, 1.5));
      p.drawLine(QPointF(4, 6.5), QPointF(9, 6.5));
      return true;
    case Glyph::ZoomFit:
      magnifier(p);
      p.setPen(QPen(kInk, 1));
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRectF(4.5, 4.5, 4, 4));
      return true;
    case Glyph::ZoomOriginal:
      magnifier(p);
      p.setPen(QPen(kInk, 1.5));
      p.drawLine(QPointF(6.5, 4), QPointF(6.5, 9));
      p.drawLine(QPointF(5, 5), QPointF(6.5, 4));
      return true;
    case Glyph::Refresh:
      // The end is given as 420, not 60, to keep it above the start: the arc then turns 300
      // degrees counter-clockwise. From 120 to 60 it would be a short clockwise arc.
      turningArrow(p, QPointF(8, 8), 5.5, 120, 420, kGreen);
      return true;
    case Glyph::Fullscreen:
      for (int turn = 0; turn < 4; ++turn) {
        // Saved and restored on each turn, so that the angles are 0, 90, 180 and 270 from the
        // upright square and do not add up. The first arrow ends at (14.5, 14.5), the second at
        // (1.5, 14.5).
        p.save();
        p.translate(8, 8);
        p.rotate(90 * turn);
        p.setPen(QPen(kInk, 1.5));
        p.drawLine(QPointF(2, 2), QPointF(5.5, 5.5));
        arrowHead(p, QPointF(6.5, 6.5), -45, 4, kInk);
        p.restore();
      }
      return true;
    default: return false;
  }
}

// The arrows of the go glyphs. False for a glyph of another family.
bool drawGoGlyph(QPainter& p, Glyph glyph) {
  switch (glyph) {
    case Glyph::Up:
      bigArrow(p, 90, kBlue);
      return true;
    case Glyph::Down:
      bigArrow(p, -90, kBlue);
      return true;
    case Glyph::Previous:
      bigArrow(p, 180, kBlue);
      return true;
    case Glyph::Next:
      bigArrow(p, 0, kBlue);
      return true;
    case Glyph::First:
      // The tip touches the bar, which spans 1.5 to 3; Last is the mirror image, with its tip at
      // 13.
      arrowHead(p, QPointF(3, 8), 180, 9, kBlue);
      p.fillRect(QRectF(1.5, 2, 1.5, 12), kInk);
      return true;
    case Glyph::Last:
      arrowHead(p, QPointF(13, 8), 0, 9, kBlue);
      p.fillRect(QRectF(13, 2, 1.5, 12), kInk);
      return true;
    case Glyph::Home: {
      p.setPen(QPen(kInk, 1));
      p.setBrush(kPaper);
      p.drawRect(QRectF(3.5, 7.5, 9, 7));
      p.setBrush(kRed);
      p.drawPolygon(QPolygonF({QPointF(1, 8.5), QPointF(8, 1.5), QPointF(15, 8.5)}));
      p.setBrush(QColor(0xc1, 0x7d, 0x11));
      p.drawRect(QRectF(6.5, 10.5, 3, 4));
      return true;
    }
    case Glyph::Jump:
      turningArrow(p, QPointF(8, 12), 6, 170, 20, kBlue);
      return true;
    default: return false;
  }
}

// The list, window, folder, picture, object and person glyphs. False for a glyph of another family.
bool drawObjectGlyph(QPainter& p, Glyph glyph) {
  switch (glyph) {
    case Glyph::Add:
      plus(p, QPointF(8, 8), 6, kGreen);
      return true;
    case Glyph::Remove:
      p.setPen(QPen(kRed, 3, Qt::SolidLine, Qt::FlatCap));
      p.drawLine(QPointF(2, 8), QPointF(14, 8));
      return true;
    case Glyph::Close:
      cross(p, kInk, 2, 4);
      return true;
    case Glyph::Stop: {
      QPolygonF octagon;
      for (int i = 0; i < 8; ++i) {
        // Starting at 22.5 degrees puts flat sides at the top, bottom, left and right. The first
        // corner is at about (14.5, 10.7).
        const double a = (22.5 + 45 * i) * M_PI / 180.0;
        octagon << QPointF(8 + 7 * std::cos(a), 8 + 7 * std::sin(a));
      }
      p.setPen(QPen(kRed.darker(140), 1));
      p.setBrush(kRed);
      p.drawPolygon(octagon);
      cross(p, Qt::white, 1.8, 5.5);
      return true;
    }
    case Glyph::Help: {
      p.setPen(QPen(kBlue.darker(140), 1));
      p.setBrush(kBlue);
      p.drawEllipse(QPointF(8, 8), 7, 7);
      QFont f = p.font();
      // The size is in the units of the 16 x 16 square and scales with the painter: 12 here is 24
      // pixels in the 32 pixel picture. A size in points would also depend on the screen's
      // resolution.
      f.setPixelSize(12);
      f.setBold(true);
      p.setFont(f);
      p.setPen(Qt::white);
      p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
      return true;
    }
    case Glyph::NewFolder:
      folder(p, kYellow);
      plus(p, QPointF(11.5, 10.5), 3, kGreen, 2);
      return true;
    case Glyph::Picture:
      p.setPen(QPen(kInk, 1));
      p.setBrush(QColor(0xdd, 0xe7, 0xf3));
      p.drawRect(QRectF(1.5, 2.5, 13, 11));
      p.setPen(Qt::NoPen);
      p.setBrush(kGreen);
      p.drawPolygon(QPolygonF({QPointF(2, 13), QPointF(6.5, 7), QPointF(9.5, 10.5), QPointF(11, 9),
                               QPointF(14, 13)}));
      p.setBrush(kYellow);
      p.drawEllipse(QPointF(11, 5.5), 1.6, 1.6);
      return true;
    case Glyph::FlipHorizontal:
      mirrored(p);
      return true;
    case Glyph::FlipVertical:
      // The same, turned a quarter: mirrored about the horizontal axis.
      p.translate(8, 8);
      // The blue half ends up on top. The turn is not undone, which is harmless as drawnPixmap
      // uses its painter for a single glyph; a caller drawing more with the same painter would
      // have to save and restore it.
      p.rotate(90);
      p.translate(-8, -8);
      mirrored(p);
      return true;
    case Glyph::RotateLeft:
      turningArrow(p, QPointF(8, 8.5), 5, -90, 150, kBlue);
      return true;
    case Glyph::RotateRight:
      turningArrow(p, QPointF(8, 8.5), 5, 270, 30, kBlue);
      return true;
    case Glyph::Play:
      p.setPen(QPen(kGreen.darker(140), 1));
      p.setBrush(kGreen);
      p.drawPolygon(QPolygonF({QPointF(3.5, 2), QPointF(13.5, 8), QPointF(3.5, 14)}));
      return true;
    case Glyph::Edit:
      p.save();
      p.translate(8, 8);
      // The pencil is drawn lying flat with its point at (-8, 0), then turned, which brings the
      // point to the lower left, at about (2.3, 13.7).
      p.rotate(-45);
      p.setPen(QPen(kInk, 1));
      p.setBrush(kYellow);
      p.drawRect(QRectF(-4.5, -2, 9, 4));
      p.setBrush(QColor(0xe9, 0xb9, 0x6e));
      p.drawPolygon(QPolygonF({QPointF(-4.5, -2), QPointF(-4.5, 2), QPointF(-8, 0)}));
      p.setBrush(kRed);
      p.drawRect(QRectF(4.5, -2, 2.5, 4));
      p.restore();
      return true;
    case Glyph::Person:
      p.setPen(QPen(kInk, 1));
      p.setBrush(QColor(0xe9, 0xb9, 0x6e));
      p.drawEllipse(QPointF(8, 5), 3, 3.5);
      p.setBrush(kBlue);
      // Angles are in sixteenths of a degree here too: 180 * 16 is the upper half of the ellipse,
      // the shoulders, from y = 9.5 down to 15.
      p.drawChord(QRectF(2, 9.5, 12, 11), 0, 180 * 16);
      return true;
    case Glyph::Sort:
      p.setPen(QPen(kInk, 1.5));
      // Each line is 1.7 longer than the one above, from 2 to 7.1, and 3.5 lower.
      for (int i = 0; i < 4; ++i) p.drawLine(QPointF(7, 3 + 3.5 * i), QPointF(9 + 1.7 * i, 3 + 3.5 * i));
      p.setPen(QPen(kBlue, 1.5));
      p.drawLine(QPointF(3.5, 2), QPointF(3.5, 11));
      arrowHead(p, QPointF(3.5, 14.5), -90, 4.5, kBlue);
      return true;
    default: return false;
  }
}

// The families are tried in turn and the first to know the glyph ends the search, so a glyph
// handled in two of them is drawn by the earlier one. One that no family knows leaves the picture
// transparent.
void drawGlyph(QPainter& p, Glyph glyph) {
  if (drawDocumentGlyph(p, glyph) || drawEditGlyph(p, glyph) || drawViewGlyph(p, glyph) || drawGoGlyph(p, glyph))
    return;
  drawObjectGlyph(p, glyph);
}

QPixmap drawnPixmap(Glyph glyph, int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // From here on the drawing code sees a 16 x 16 square whatever the size: for 24 pixels one unit
  // is 1.5 pixels. The scale must be set before drawing.
  p.scale(size / 16.0, size / 16.0);
  drawGlyph(p, glyph);
  return pixmap;
}

}  // namespace

// A value outside the table, Count_ included, gives an empty name, which glyphIcon takes as having
// no theme icon.
const char* glyphName(Glyph glyph) {
  const int i = static_cast<int>(glyph);
  return i >= 0 && i < kGlyphCount ? kNames[i] : "";
}

QIcon drawnGlyphIcon(Glyph glyph) {
  QIcon icon;
  // Each size is painted from the shapes instead of being scaled from another, so outlines stay
  // sharp at all three.
  for (int size : {16, 24, 32}) icon.addPixmap(drawnPixmap(glyph, size));
  return icon;
}

QIcon glyphIcon(Glyph glyph) {
  // Must come before the lookup, which depends on the search paths and theme names set there.
  useIconThemes();
  const QString name = QLatin1String(glyphName(glyph));
  if (!name.isEmpty() && QIcon::hasThemeIcon(name)) {
    const QIcon themed = QIcon::fromTheme(name);
    // An icon the theme lists but yields as null still falls through to the drawn one.
    if (!themed.isNull()) return themed;
  }
  return drawnGlyphIcon(glyph);
}

namespace {

// An icon whose picture is made when first asked for (painted, sized,
// listed). Its copies share the picture, made once.
class DeferredIconEngine : public QIconEngine {
 public:
  // The state sits behind a shared pointer, so clones point to the same one, and whichever is
  // asked first makes the picture for them all.
  explicit DeferredIconEngine(std::function<QIcon()> make) : state_(std::make_shared<State>()) {
    state_->make = std::move(make);
  }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    // The ratio of 1.0 makes the inner icon return the size as asked; left out, Qt would multiply
    // it by the application's pixel ratio.
    return icon().pixmap(size, 1.0, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return icon().availableSizes(mode, state);
  }
  QString iconName() override { return icon().name(); }
  // Answered without making the picture, so that a mere test for null does not set off the theme
  // lookup. The answer is false even if `make` turns out to give an empty icon.
  bool isNull() override { return false; }
  QString key() const override { return QStringLiteral("DeferredIconEngine"); }
  QIconEngine* clone() const override { return new DeferredIconEngine(*this); }
  // Serves high resolution screens: the request comes in through `data` and the pixmap goes back
  // in the same structure. Other hooks are left to the base class.
  void virtual_hook(int id, void* data) override {
    if (id == QIconEngine::ScaledPixmapHook) {
      auto* arg = static_cast<QIconEngine::ScaledPixmapArgument*>(data);
      const qreal scale = arg->scale > 0 ? arg->scale : 1.0;
      // The size is taken as device pixels and divided by the scale, which the inner icon
      // multiplies in again: 64 x 64 at scale 2 is asked for as 32 x 32 at ratio 2. A scale of 0
      // or less counts as 1, which also avoids dividing by zero.
      arg->pixmap = icon().pixmap(arg->size / scale, scale, arg->mode, arg->state);
      return;
    }
    QIconEngine::virtual_hook(id, data);
  }

 private:
  struct State {
    std::function<QIcon()> make;
    // Empty means not made yet, which differs from made but null: a null icon is kept as well and
    // not made again.
    std::optional<QIcon> icon;
  };
  // The functions above that need the picture all come through here. The first call runs `make`
  // and later ones return the stored icon. No lock guards the state, so an icon and its copies
  // belong on one thread.
  const QIcon& icon() {
    if (!state_->icon) {
      state_->icon = state_->make ? state_->make() : QIcon();
      // Dropping the function releases whatever it captured; it is not needed once the icon is
      // stored.
      state_->make = nullptr;
    }
    return *state_->icon;
  }
  std::shared_ptr<State> state_;
};

}  // namespace

QIcon deferredIcon(std::function<QIcon()> make) { return QIcon(new DeferredIconEngine(std::move(make))); }

namespace {

// Puts off making the two arrows that a tool bar shows when its buttons do not fit, and passes
// other standard icons straight to the base style.
class DeferredArrowsStyle : public QProxyStyle {
 public:
  explicit DeferredArrowsStyle(QStyle* base) : QProxyStyle(base) {}
  QIcon standardIcon(StandardPixmap sp, const QStyleOption* option, const QWidget* widget) const override {
    // An option lives only for this call: with one, the picture is made now.
    if (option || (sp != SP_ToolBarHorizontalExtensionButton && sp != SP_ToolBarVerticalExtensionButton))
      return QProxyStyle::standardIcon(sp, option, widget);
    // The picture may be asked for long after this call, when the style or the widget is gone, so
    // both are held by QPointer. Without the style the icon is empty; without the widget the style
    // is asked with a null one.
    return deferredIcon([base = QPointer<QStyle>(baseStyle()), sp, widget = QPointer<const QWidget>(widget)] {
      return base ? base->standardIcon(sp, nullptr, widget.data()) : QIcon();
    });
  }
};

}  // namespace

// The proxy takes ownership of `base`, which the caller must not delete.
QStyle* deferredArrowsStyle(QStyle* base) { return new DeferredArrowsStyle(base); }

// QApplication takes ownership of the style it is given.
void useDeferredArrowsStyle() { QApplication::setStyle(deferredArrowsStyle()); }

// Returns how many buttons were given a picture. The search covers descendants at any depth but
// not `root` itself. When a name is listed twice, the last entry counts.
int setGlyphIcons(QWidget& root, std::span<const GlyphButton> buttons) {
  QHash<QString, Glyph> byName;
  byName.reserve(qsizetype(buttons.size()));
  for (const GlyphButton& b : buttons) byName.insert(QLatin1String(b.name), b.glyph);
  // One picture per glyph, shared by the buttons that show it.
  QHash<int, QIcon> made;
  int given = 0;
  for (QAbstractButton* button : root.findChildren<QAbstractButton*>()) {
    const auto it = byName.constFind(button->objectName());
    // A button with a caption keeps it and gets no picture; a caption of blanks counts as none.
    if (it == byName.constEnd() || !button->text().trimmed().isEmpty()) continue;
    const int key = static_cast<int>(*it);
    auto icon = made.constFind(key);
    // The theme's folders are read only once a button shows the picture.
    if (icon == made.constEnd()) icon = made.insert(key, deferredIcon([glyph = *it] { return glyphIcon(glyph); }));
    button->setIcon(*icon);
    // A thin button shows the picture at the size it has room for.
    const int room = std::min(button->maximumWidth(), button->maximumHeight()) - 4;
    if (room < button->iconSize().width()) button->setIconSize(QSize(std::max(room, 4), std::max(room, 4)));
    ++given;
  }
  return given;
}

QFont designFont() {
  // Liberation Sans has Arial's widths, the widths the design was drawn
  // with; Arimo is the same face under another name. Without any of them
  // the condensed DejaVu keeps captions about as narrow.
  QFont font;
  // The families are tried in this order, and the sans serif hint guides Qt's choice when none of
  // them is installed.
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"),
                    QStringLiteral("DejaVu Sans Condensed")});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(8);
  // The design's captions were measured as the sum of their characters'
  // widths, without kerning pairs or ligatures: Latin text is set the same
  // way, which also spares shaping every caption measured and painted.
  // Scripts that need shaping to be read are still shaped.
  font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}

// Child widgets inherit the font, except for what they set on a font of their own.
void useDesignFont(QWidget& window) { window.setFont(designFont()); }

}  // namespace plat
