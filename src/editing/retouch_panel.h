// "Retouche des mesures" (sPanel58): the floating panel that selects the
// horizontal or vertical lines of the figure, browses them (sUpDown8) with
// their height or width, and lengthens or shortens the browsed line by a
// typed number of centimetres ("Modifier", undone once by "Restaurer").
#pragma once

#include <QWidget>
#include <functional>

#include "platform/colors.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace plat {
class Canvas;
class UpDown;
}

namespace talven {

class RetouchPanel : public QWidget {
  Q_OBJECT
 public:
  // What lies outside the panel, given by the main window.
  struct Frame {
    std::function<plat::Canvas&()> image1;
    std::function<int()> zoom;
    // The page's vertical centre line in model units.
    std::function<int()> pageCentre;
    // Points and curves redrawn at the mouse position.
    std::function<void()> redrawPointsAndCurves;
    // The zoom change (sTrackBar1Change): a redraw at the current zoom.
    std::function<void()> zoomChange;
    std::function<void(const QString&, plat::TColor)> setInfo;
    // The readout label sLabel16 of the main window.
    std::function<void(const QString&)> setReadout;
  };

  explicit RetouchPanel(QWidget* parent, Frame frame);

  static constexpr int DesignLeft = 896;
  static constexpr int DesignTop = 192;
  static constexpr int DesignWidth = 377;
  static constexpr int DesignHeight = 593;

  void sUpDown8Click();
  void sRadioButton32_VClick();
  void sSpeedButton54_modif1Click();
  void sSpeedButton43_restorClick();
  // The horizontal selection and the rebuild of the moulded views come with
  // the bust work: until then they leave the selection as it stands.
  void sRadioButton30_HClick();
  void SpeedButton27_reconstruitClick();

  QLineEdit* sEdit9 = nullptr;
  QLineEdit* sEdit11 = nullptr;
  QLineEdit* sEdit13 = nullptr;
  QLabel* Label220 = nullptr;
  QLabel* Label224 = nullptr;
  QRadioButton* sRadioButton30_H = nullptr;
  QRadioButton* sRadioButton32_V = nullptr;
  QTabWidget* sPageControl5 = nullptr;
  QRadioButton* sRadioButton31 = nullptr;
  QRadioButton* sRadioButton40 = nullptr;
  QCheckBox* sCheckBox19 = nullptr;
  QToolButton* sSpeedButton54_modif1 = nullptr;
  QToolButton* sSpeedButton43_restor = nullptr;
  plat::UpDown* sUpDown8 = nullptr;

 private:
  void clearEntries();
  Frame frame_;
};

}  // namespace talven
