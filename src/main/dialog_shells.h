// Dialog windows created once at program start: the measurement-access
// dialog and the margins dialog (the print-format dialog is printing::TForm4).
#pragma once

#include <QDialog>

namespace talven {

class TForm3 : public QDialog {
  Q_OBJECT
 public:
  explicit TForm3(QWidget* parent = nullptr);
};

class TForm6 : public QDialog {
  Q_OBJECT
 public:
  explicit TForm6(QWidget* parent = nullptr);
};

}  // namespace talven
