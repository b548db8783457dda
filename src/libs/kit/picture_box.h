// The image control of the dialog windows: holds a picture (a bitmap) and
// shows it at its own size or stretched over the control.
#pragma once

#include <QImage>
#include <QWidget>

namespace dialogkit {

class PictureBox : public QWidget {
  Q_OBJECT
 public:
  explicit PictureBox(QWidget* parent = nullptr);

  const QImage& picture() const { return picture_; }
  void setPicture(const QImage& picture);
  // A new bitmap of the given size painted white.
  void setBlank(int width, int height);
  // Loads a picture file; false (picture unchanged) when it cannot be read.
  bool loadFile(const QString& path);

  bool stretch() const { return stretch_; }
  void setStretch(bool stretch);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QImage picture_;
  bool stretch_ = false;
};

}  // namespace dialogkit
