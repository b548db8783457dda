// The garment picker of the base-pattern page: the list of the twelve
// garment types (sComboBox13_selection_type), the stepper that walks them
// (sUpDown4) and the picture buttons of sScrollBox3, two per row, of which
// only the current type's is enabled.
#pragma once

#include <QWidget>
#include <array>
#include <functional>

class QComboBox;
class QFrame;
class QScrollArea;
class QToolButton;

namespace plat {
class UpDown;
}

namespace talven {

class GarmentPickerPanel : public QWidget {
  Q_OBJECT
 public:
  struct Frame {
    // Applies the combo's current type (sComboBox13_selection_typeChange).
    std::function<void()> applyType;
    // Refreshes the canvas (the mouse move at the last position).
    std::function<void()> refreshCanvas;
  };
  static constexpr int GarmentTypes = 12;

  GarmentPickerPanel(QWidget* parent, Frame frame);
  // The event filter goes first: the children removed afterwards must not
  // reach a picker that is half gone.
  ~GarmentPickerPanel() override;

  void sUpDown4Click();
  // A picture picks its garment type as the stepper does.
  void pickGarmentType(int type);
  // sPanel63 entered or pressed, sScrollBox3 clicked or dragged over: while
  // the stepper is enabled, the list and all twelve pictures are enabled.
  void makeAllPicturesAvailable();
  // The wheel over sScrollBox3: one notch of 120 scrolls by 120 pixels.
  void sScrollBox3MouseWheel(int delta);

  QComboBox* sComboBox13_selection_type = nullptr;
  plat::UpDown* sUpDown4 = nullptr;
  QFrame* sPanel63 = nullptr;         // holds sScrollBox3
  QScrollArea* sScrollBox3 = nullptr;
  // Types 0 to 11: SpeedButton21_chemisier ... sSpeedButton119_robe_cintree.
  std::array<QToolButton*, GarmentTypes> typeButtons{};

 private:
  Frame frame_;
  QObject* events_ = nullptr;
};

}  // namespace talven
