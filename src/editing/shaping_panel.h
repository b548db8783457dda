// The shaping page of the side bar, sPanel32 ("Mise en forme"): the line
// panel's openers, the straight-line mode, the height/width panel's opener
// with its axis, and the enlargement of the drawing ("Facteur").
#pragma once

#include <QWidget>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace talven {

class ShapingPanel : public QWidget {
  Q_OBJECT
 public:
  // What lies outside the panel, given by the main window.
  struct Frame {
    // Points and curves redrawn at the mouse position.
    std::function<void()> redrawPointsAndCurves;
    // The line mask and the all-lengths overlay refreshed when shown.
    std::function<void()> refreshOverlays;
    // The line panel's "Restaurer" enabled and "Appliquer" disabled.
    std::function<void()> lineButtonsAfterChange;
    // The trace recalled from its last complete save (sSpeedButton33Click).
    std::function<void()> restoreFullSave;
    // The global proportional change entered (sSpeedButton463Click).
    std::function<void()> enterGlobalChange;
  };

  explicit ShapingPanel(QWidget* parent = nullptr);
  void setFrame(Frame frame) { frame_ = std::move(frame); }

  // Opening the side panel: no global change in progress, no base to
  // enlarge, "Coef->" unchecked and the factor list disabled.
  void prepareOpening();

  void sCheckBox6Click();
  void sCheckBox13Click();
  void sSpeedButton580004Click();
  void sSpeedButton79003Click();

  QLabel* sLabel69 = nullptr;
  QToolButton* sSpeedButton820001 = nullptr;
  QToolButton* sSpeedButton830001 = nullptr;
  QToolButton* sSpeedButton74 = nullptr;
  QToolButton* sSpeedButton70 = nullptr;
  QToolButton* sSpeedButton72 = nullptr;
  QLabel* sLabel68 = nullptr;
  QToolButton* sSpeedButton680 = nullptr;
  QGroupBox* dimensionGroup = nullptr;
  QRadioButton* sRadioButton8 = nullptr;
  QRadioButton* sRadioButton9 = nullptr;
  QGroupBox* sGroupBox12 = nullptr;
  QRadioButton* sCheckBox6 = nullptr;
  QComboBox* sComboBox6 = nullptr;
  QRadioButton* sCheckBox13 = nullptr;
  QLineEdit* sEdit7 = nullptr;
  QToolButton* sSpeedButton580004 = nullptr;
  QToolButton* sSpeedButton79003 = nullptr;
  QLabel* sLabel71 = nullptr;
  QToolButton* sSpeedButton580 = nullptr;

 private:
  Frame frame_;
  // ProportionalBaseCopies when the panel last opened.
  int copiesAtOpening_ = -1;
};

}  // namespace talven
