// Dialog windows created once at program start: the margins dialog (the
// measurement-access dialog is TForm3 of measures, the print-format dialog
// printing::TForm4).
#pragma once

#include <QDialog>

namespace talven {

class TForm6 : public QDialog {
  Q_OBJECT
 public:
  explicit TForm6(QWidget* parent = nullptr);
};

}  // namespace talven
