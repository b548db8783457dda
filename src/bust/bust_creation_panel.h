// The bust-creation panel, sPanel39. Not made by the window until the bust
// and moulding are built.
#pragma once

#include <QWidget>

namespace talven {

class BustCreationPanel : public QWidget {
 public:
  explicit BustCreationPanel(QWidget* parent = nullptr);
};

}  // namespace talven
