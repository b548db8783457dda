// The bust page of the main window, sTabSheet_buste ("Buste"): the
// personal busts and the undo, model-mask and dressing-bust buttons. The
// main window owns it in sPageControl2.
#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QToolButton;

namespace talven {

class BustPanel : public QWidget {
 public:
  explicit BustPanel(QWidget* parent = nullptr);

  QLabel* sLabel80 = nullptr;                  // number of personal busts
  QComboBox* sComboBox_liste_memo = nullptr;   // the personal busts
  QToolButton* sSpeedButton26 = nullptr;       // undo (the page's own button)
  QToolButton* sSpeedButton58005 = nullptr;    // mask of the model picture
  QToolButton* sSpeedButtonefface_buste = nullptr;  // dressing bust
};

}  // namespace talven
