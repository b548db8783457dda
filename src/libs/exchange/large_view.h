// The large picture view of an exchange page (PageControl2 of the export
// pages, PageControl3 of the import pages): a page control floating over
// the page, hidden until a picture is shown large, with one sheet holding
// the stretched picture above its "Fermer" button.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <tuple>

class QPushButton;
class QTabWidget;
class QWidget;

namespace dialogkit {
class PictureBox;
}

namespace exchange {

// The page control, its sheet, the picture and its "Fermer" button, for a
// page to tie to its members.
using LargeView = std::tuple<QTabWidget*, QWidget*, dialogkit::PictureBox*, QPushButton*>;

// The design names of a large view's controls.
struct LargeViewNames {
  const char* pages;
  const char* sheet;
  const char* picture;
  const char* close;
};

// Builds the large view of `page` at `place`, its sheet captioned `caption`
// and its picture `pictureSize` large.
LargeView buildLargeView(QWidget* page, const LargeViewNames& names, const QString& caption, QSize pictureSize,
                         const QRect& place);

}  // namespace exchange
