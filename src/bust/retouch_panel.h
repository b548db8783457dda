// The measure retouch panel sPanel58 ("Retouche des mesures"): a section of
// the base trace chosen horizontally or vertically, its current length, a
// shift or a new length, "Modifier", "Ok" and "Annuler".
#pragma once

#include <QWidget>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace plat {
class UpDown;
}

namespace talven {

enum class RetouchCommand {
  RedrawPointsAndCurves,  // DrawFigurePoints, DrawFigureCurves
  BrowseNextSection,      // sUpDown8Click with its "next" button
  VerticalSelection,      // sRadioButton32_VClick
  Modify,                 // sSpeedButton54_modif1Click
  RestoreFullSave,        // sSpeedButton33Click
  RefreshZoom,            // sTrackBar1Change
};

class RetouchPanel : public QWidget {
 public:
  struct Frame {
    std::function<void(RetouchCommand)> run;
    std::function<void(const char*, bool)> setEnabled;  // a control of the window by name
    std::function<void(const QString&)> showLength;     // sLabel16 and Label179
    std::function<int(int)> savedButton;                // RetouchSavedButtons[i]
  };

  explicit RetouchPanel(QWidget* parent = nullptr);
  void setFrame(Frame frame) { frame_ = std::move(frame); }

  // ---- Handlers ----------------------------------------------------------------
  void sRadioButton30_HClick();
  void sPageControl5Change();
  void sEdit13Change();
  void sCheckBox19Click();
  void sSpeedButton55_SClick();
  void sSpeedButton56_AClick();
  void Label208MouseMove();
  void Label218MouseMove();
  void Label210MouseMove();

  QWidget* sGroupBox18 = nullptr;
  QRadioButton* sRadioButton30_H = nullptr;
  QRadioButton* sRadioButton32_V = nullptr;
  QTabWidget* sPageControl5 = nullptr;
  QWidget* sTabSheet12 = nullptr;
  QWidget* sTabSheet13 = nullptr;
  QLabel* Label208 = nullptr;
  QLineEdit* sEdit9 = nullptr;
  QLabel* Label218 = nullptr;
  QLineEdit* sEdit13 = nullptr;
  QLabel* Label210 = nullptr;
  QLineEdit* sEdit11 = nullptr;
  QLabel* Label224 = nullptr;
  plat::UpDown* sUpDown8 = nullptr;
  QCheckBox* sCheckBox19 = nullptr;
  QToolButton* sSpeedButton54_modif1 = nullptr;
  QToolButton* sSpeedButton43_restor = nullptr;
  QToolButton* sSpeedButton55_S = nullptr;
  QToolButton* sSpeedButton56_A = nullptr;

 private:
  void run(RetouchCommand c) const {
    if (frame_.run) frame_.run(c);
  }
  void enable(const char* name, bool on) const {
    if (frame_.setEnabled) frame_.setEnabled(name, on);
  }
  // Steps 2 to 5 of "Ok", shared by "Annuler".
  void leave(bool kept);

  Frame frame_;
};

}  // namespace talven
