// "Retouche des mesures" (sPanel58): the floating panel that selects the
// horizontal or vertical sections of the figure, browses them (sUpDown8)
// with their length, takes a shift or a new length of the browsed section
// ("Modifier", undone once by "Restaurer"), and leaves keeping the retouched
// trace ("Ok") or going back to the trace as it was when it opened
// ("Annuler").
#pragma once

#include <QWidget>
#include <functional>

#include "platform/colors.h"

class QCheckBox;
class QGroupBox;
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

struct LengthEntryOutcome;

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
    // The hidden length label Label179 (the number alone).
    std::function<void(const QString&)> setLengthNumber;
    // A control of the window enabled or disabled, by its name.
    std::function<void(const char*, bool)> setEnabled;
    // The trace recalled from its last complete save (sSpeedButton33Click).
    std::function<void()> restoreFullSave;
    // The moulding distances rebuilt after a change
    // (SpeedButton27_reconstruitClick).
    std::function<void()> rebuildMoulding;
  };

  explicit RetouchPanel(QWidget* parent, Frame frame);

  static constexpr int DesignLeft = 896;
  static constexpr int DesignTop = 192;
  static constexpr int DesignWidth = 377;
  static constexpr int DesignHeight = 593;
  // The shift is a short number.
  static constexpr int ShiftMaxLength = 20;

  void sUpDown8Click();
  void sRadioButton32_VClick();
  void sSpeedButton54_modif1Click();
  void sSpeedButton43_restorClick();
  void sRadioButton30_HClick();
  void sPageControl5Change();
  void sEdit13Change();
  void sEdit11Change();
  void sCheckBox19Click();
  void sSpeedButton55_SClick();
  void sSpeedButton56_AClick();
  void Label208MouseMove();
  void Label218MouseMove();
  void Label210MouseMove();

  QLabel* sLabel85 = nullptr;
  QGroupBox* sGroupBox18 = nullptr;
  QRadioButton* sRadioButton30_H = nullptr;
  QRadioButton* sRadioButton32_V = nullptr;
  QTabWidget* sPageControl5 = nullptr;
  QWidget* sTabSheet12 = nullptr;
  QWidget* sTabSheet13 = nullptr;
  QRadioButton* sRadioButton31 = nullptr;
  QRadioButton* sRadioButton40 = nullptr;
  QLabel* Label216 = nullptr;
  QLabel* Label208 = nullptr;
  QLineEdit* sEdit9 = nullptr;
  QLabel* Label220 = nullptr;
  QLabel* Label218 = nullptr;
  QLineEdit* sEdit13 = nullptr;
  QLabel* Label210 = nullptr;
  QLineEdit* sEdit11 = nullptr;
  QLabel* Label224 = nullptr;
  QCheckBox* sCheckBox19 = nullptr;
  QToolButton* sSpeedButton54_modif1 = nullptr;
  QToolButton* sSpeedButton43_restor = nullptr;
  QToolButton* sSpeedButton55_S = nullptr;
  QToolButton* sSpeedButton56_A = nullptr;
  plat::UpDown* sUpDown8 = nullptr;

 private:
  void clearEntries();
  // Steps shared by "Ok" and "Annuler": the browser off, the redraw, the
  // panel hidden and the base-pattern buttons given back.
  void leave(bool kept);
  void enable(const char* name, bool on) const {
    if (frame_.setEnabled) frame_.setEnabled(name, on);
  }
  // What a change of a length entry gives: "Modifier", both entries emptied
  // after a refusal, or the `other` entry and the circumference.
  void showLengthEntry(const LengthEntryOutcome& out, QLineEdit* other);
  Frame frame_;
};

}  // namespace talven
