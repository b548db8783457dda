// The settings and information tab of the main page control, sTabSheet9:
// a scroll box (sScrollBox2) holding the tutorial links. The wheel over the
// box moves it by exactly the wheel's delta.
#pragma once

#include <QWidget>

class QLabel;
class QScrollArea;
class QWheelEvent;

namespace talven {

class InformationPage : public QWidget {
 public:
  explicit InformationPage(QWidget* parent = nullptr);

  // The wheel over sScrollBox2: its vertical position moves by minus the
  // wheel's delta.
  void sScrollBox2MouseWheel(int wheelDelta);
  // "Règle de base pour bien démarrer…": shows the panel of the base rules.
  void sWebLabel35Click();

  QScrollArea* sScrollBox2 = nullptr;
  QWidget* sPanel68 = nullptr;  // the tutorial links
  QLabel* sWebLabel35 = nullptr;
  QWidget* sPanel9 = nullptr;   // the base rules, hidden until asked for

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace talven
