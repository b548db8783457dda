// The bust page of the main window, sTabSheet_buste ("Buste"): the model-mask and
// dressing-bust buttons (the undo is the drawing tools' sSpeedButton26). The main window owns it in sPageControl2. (The
// personal busts are listed on the bust measures panel, sPanel39.)
#pragma once

#include <QWidget>

#include "platform/deferred.h"

class QToolButton;

namespace talven {

class BustTabPanel : public plat::LazyPage {
 public:
  explicit BustTabPanel(QWidget* parent = nullptr);

  QToolButton* sSpeedButton58005 = nullptr;    // mask of the model picture
  QToolButton* sSpeedButtonefface_buste = nullptr;  // dressing bust
};

}  // namespace talven
