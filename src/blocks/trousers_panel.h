// The trousers window sPanel62 ("PANTALON"): the 39 segment lengths of the
// trousers block in a scroll box, "Appliquer", the undo of the last width
// change, the "Courbe" boxes and the exits.
#pragma once

#include <QLine>
#include <QWidget>
#include <array>
#include <functional>

#include "blocks/trousers_apply.h"
#include "platform/canvas.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QToolButton;

namespace talven {

// The red line the undo draws on Image1: at half the width of Image2, from
// bust key point 7 less 20 to figure entry 7 plus 20, at the zoom.
QLine TrousersUndoLine(int image2Width, int zoom);

enum class TrousersCommand {
  ResetBlock,             // SpeedButton21_resetClick
  Apply,                  // sSpeedButton56_modif_pantalonClick
  BuildBlock,             // BuildTrousersBlock
  RedrawPointsAndCurves,  // DrawFigurePoints, DrawFigureCurves
};

class TrousersPanel : public QWidget {
 public:
  struct Frame {
    std::function<void(TrousersCommand)> run;
    std::function<void(bool)> enableZoomControls;               // sTrackBar1, sButton1, sButton2
    std::function<void(const char*, const QString&)> setTwin;   // the edit of the measure panel
    std::function<plat::Canvas*()> image1;
    std::function<int()> image2Width;
    std::function<int()> zoom;
  };

  explicit TrousersPanel(QWidget* parent = nullptr);
  void setFrame(Frame frame) { frame_ = std::move(frame); }
  QLineEdit* segment(int index) const { return segments_[static_cast<std::size_t>(index)]; }

  // ---- Handlers ----------------------------------------------------------------
  void sSpeedButton101Click();
  void sSpeedButton94_modifierClick();
  void sSpeedButton56_oldClick();
  // Points and curves repainted, then the red crease line on Image1.
  void repaintWithCreaseLine();
  void sCheckBox23Click();
  void sCheckBox24Click();
  void trousersMeasureChange();  // the four "_1" measures
  // The segment table's scroll box: a press gives it the focus, the wheel
  // moves it by minus its delta.
  void sScrollBox1MouseDown();
  void sScrollBox1MouseWheel(int wheelDelta);

  QScrollArea* sScrollBox1 = nullptr;
  QToolButton* sSpeedButton101 = nullptr;
  QToolButton* sSpeedButton94_modifier = nullptr;
  QToolButton* sSpeedButton56_old = nullptr;
  QToolButton* sSpeedButton56_modif_pantalon = nullptr;
  QToolButton* SpeedButton21_reset = nullptr;
  QCheckBox* sCheckBox23 = nullptr;
  QCheckBox* sCheckBox24 = nullptr;
  // "Vue active", moved over the columns of the active view.
  QLabel* Label287 = nullptr;
  QLabel* sLabel148 = nullptr;  // the window's heading
  // The headings of the segment groups: heights, widths, lengths.
  QLabel* sLabel152 = nullptr;
  QLabel* sLabel151 = nullptr;
  QLabel* sLabel153 = nullptr;
  // The captions of the four lengths from the waist (hip, rise, knee, ankle).
  QLabel* Label267 = nullptr;
  QLabel* Label268 = nullptr;
  QLabel* Label270 = nullptr;
  QLabel* Label273 = nullptr;
  // The segments without a slot ("G O", "G' O'") and the back shifts.
  QLineEdit* sEdit_GO = nullptr;
  QLineEdit* sEdit50_GP_OP = nullptr;
  QLineEdit* sEdit14_DeltaX_D = nullptr;
  QLineEdit* sEdit16_deltaY_D = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void run(TrousersCommand c) const {
    if (frame_.run) frame_.run(c);
  }
  void curveChanged();

  Frame frame_;
  std::array<QLineEdit*, TrousersSegmentCount> segments_{};
};

}  // namespace talven
