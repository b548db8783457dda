// Dialog windows created once at program start: the print-format dialog
// and the margins dialog.
#pragma once

#include <QDialog>

namespace talven {

class TForm4 : public QDialog {
  Q_OBJECT
 public:
  explicit TForm4(QWidget* parent = nullptr);
};

class TForm6 : public QDialog {
  Q_OBJECT
 public:
  explicit TForm6(QWidget* parent = nullptr);
};

}  // namespace talven
