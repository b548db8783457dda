/*
 * Assembles a hidden tab control with one sheet, a picture and a close button, and hands back the
 * four pointers without connecting anything.
 */
#include "libs/exchange/large_view.h"

#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

#include "libs/exchange/controls.h"
#include "libs/kit/picture_box.h"

namespace exchange {

LargeView buildLargeView(QWidget* page, const LargeViewNames& names, const QString& caption, QSize pictureSize,
                         const QRect& place) {
  auto* pages = named(new QTabWidget(page), names.pages);
  auto* sheet = named(new QWidget, names.sheet);
  auto* column = new QVBoxLayout(sheet);
  auto* picture = named(new dialogkit::PictureBox, names.picture);
  picture->setStretch(true);
  picture->setFixedSize(pictureSize);
  QPushButton* close = button(names.close, QStringLiteral("Fermer"));
  column->addWidget(picture);
  column->addWidget(close);
  pages->addTab(sheet, caption);
  // Placed by coordinates and not by a layout, so it can overlap the page's other controls and be
  // moved.
  pages->setGeometry(place);
  pages->hide();
  // The order must match the LargeView tuple, which callers unpack with std::tie.
  return {pages, sheet, picture, close};
}

}  // namespace exchange
