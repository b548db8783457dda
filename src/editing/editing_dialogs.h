// The line dialog (length and angle of a line) and the move-point dialog.
#pragma once

#include <QDialog>

namespace talven {

class TForm2 : public QDialog {
  Q_OBJECT
 public:
  explicit TForm2(QWidget* parent = nullptr);
};

class TForm5 : public QDialog {
  Q_OBJECT
 public:
  explicit TForm5(QWidget* parent = nullptr);
};

}  // namespace talven
