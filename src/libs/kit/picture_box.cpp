/*
 * Holds one image and paints it; setBlank and loadFile both end in setPicture, which replaces the
 * image and asks for the repaint.
 */
#include "libs/kit/picture_box.h"

#include <QPainter>

namespace dialogkit {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::setPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

void PictureBox::setBlank(int width, int height) {
  QImage blank(width, height, QImage::Format_RGB32);
  blank.fill(Qt::white);
  setPicture(blank);
}

bool PictureBox::loadFile(const QString& path) {
  QImage img;
  if (!img.load(path)) return false;
  setPicture(img.convertToFormat(QImage::Format_RGB32));
  return true;
}

void PictureBox::setStretch(bool stretch) {
  stretch_ = stretch;
  update();
}

void PictureBox::paintEvent(QPaintEvent*) {
  // Until a picture is set, only the widget's background shows.
  if (picture_.isNull()) return;
  QPainter p(this);
  // Stretching ignores the picture's proportions; otherwise it is drawn from the top-left corner
  // and cut at the control's edges.
  if (stretch_)
    p.drawImage(rect(), picture_);
  else
    p.drawImage(0, 0, picture_);
}

}  // namespace dialogkit
