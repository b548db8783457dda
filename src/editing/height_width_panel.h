// The height/width panel (sPanel8, "Modification Hauteur / Largeur"): a
// vertical or horizontal distance measured between two clicked points is
// given a new length; the points at the second point's level (optionally
// every point beyond it) move along the axis.
#pragma once

#include <QWidget>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace talven {

class HeightWidthPanel : public QWidget {
  Q_OBJECT
 public:
  struct Frame {
    std::function<int()> zoom;
    // Points, curves and lines redrawn at the mouse position.
    std::function<void()> redrawAll;
    // The line mask and the lengths overlay refreshed when shown.
    std::function<void()> refreshOverlays;
    std::function<void()> takeFullSave;
    std::function<void()> restoreFullSave;
    // The measuring tool started (sSpeedButton8200Click).
    std::function<void()> startMeasuring;
    // The axis radios of the side panel (sRadioButton8 vertical,
    // sRadioButton9 horizontal).
    QRadioButton* axisVertical = nullptr;
    QRadioButton* axisHorizontal = nullptr;
  };

  HeightWidthPanel(QWidget* parent, Frame frame);

  static constexpr int DesignLeft = 936;
  static constexpr int DesignTop = 184;
  static constexpr int DesignWidth = 313;
  static constexpr int DesignHeight = 513;

  // sSpeedButton680Click.
  void open();
  void sSpeedButton83_verticaleClick();
  void sSpeedButton92_horizontaleClick();
  void sSpeedButton68002Click();
  void sSpeedButton58002Click();
  void sSpeedButton79002Click();
  void sSpeedButton800002Click();
  void sEdit6Change();
  void sCheckBoxShiftClick();

  QLabel* sLabel5 = nullptr;
  QGroupBox* sGroupBox8 = nullptr;
  QLabel* sLabel6 = nullptr;
  QToolButton* sSpeedButton83_verticale = nullptr;
  QRadioButton* sRadioButton14 = nullptr;
  QCheckBox* sCheckBox7 = nullptr;
  QLabel* sLabel8 = nullptr;
  QToolButton* sSpeedButton92_horizontale = nullptr;
  QRadioButton* sRadioButton17 = nullptr;
  QCheckBox* sCheckBox8 = nullptr;
  QLabel* Label119 = nullptr;
  QLineEdit* sEdit5 = nullptr;
  QLabel* Label121 = nullptr;
  QLabel* Label118 = nullptr;
  QLineEdit* sEdit6 = nullptr;
  QLabel* Label120 = nullptr;
  QToolButton* sSpeedButton68002 = nullptr;
  QToolButton* sSpeedButton58002 = nullptr;
  QToolButton* sSpeedButton79002 = nullptr;
  QToolButton* sSpeedButton800002 = nullptr;
  QToolButton* SpeedButton21_redimentionne = nullptr;  // help; the window binds it

 private:
  Frame frame_;
};

}  // namespace talven
