// The moulding projection window sPanel45: the profile bust with the front
// or back measurement lines of the moulded base block projected on its
// silhouette, the name of the hovered point, the correction and the exits.
#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <initializer_list>

#include "bust/bust_measures.h"
#include "platform/canvas.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QScrollArea;
class QToolButton;

namespace plat {
class ImageView;
}

namespace talven {

// What the window runs for the projection window.
enum class MouldCommand {
  DrawFrontView,           // DrawBustFrontView
  DrawBackView,            // DrawBustBackView
  DrawProfileView,         // DrawBustProfileView
  LoadFigureFromBustBase,
  GenerateBaseFigurePoints,
  BuildBustBaseOutline,
  PrepareMoulding,         // sSpeedButton82_moulageClick
  BuildFrontBlock,         // sSpeedButton84_cre_bust_faceClick
  PressFrontBlock,         // sSpeedButton84_cre_bust_face shown pressed
  ReturnToTrace,           // sSpeedButton93_retour_tracerClick
  DrawMannequinOverlay,
  ComputeMouldedDevelopment,
  RedrawFigure,
  Image1Opaque,
  Image1Transparent,
  ZoomToOne,               // sTrackBar1 at 1
  DisableWindowTools,      // sSpeedButton44, sButton1, sButton2, sSpeedButton21, sTrackBar1, the garment type, sUpDown4
  EnableWindowTools,       // the same but the garment type and sUpDown4
  HideBustPanel,           // sPanel38
  EnableSleeveCreate,      // sSpeedButton85_cre_bras_profil
  // The arm switches change as a user's click does, their handlers run; the
  // panel lowers ArmSwitchRedrawEnabled around them where it must.
  TickNoArms,              // sRadioButton26 ticked
  UntickNoArms,            // the same unticked, "Avec bras" (sRadioButton25) left as it is
  TickArmsCheck,           // sCheckBox14 ticked
  BustArmsClick,           // sRadioButton25Click
  FocusDrawing,            // ScrollBox5MouseDown: the focus to the drawing's scroll box
};

class MouldProjectionPanel : public QWidget {
 public:
  struct Frame {
    std::function<void(MouldCommand)> run;
    std::function<plat::Canvas*()> bustImage;         // Image2
    std::function<std::array<QString, BustEditCount>()> bustEdits;
    std::function<bool()> withArms;                   // sRadioButton25 "Avec bras"
    std::function<bool()> baseTraceAccess;            // sRadioButton30_avec_tracer_base
    std::function<bool()> profileFigureStored;        // the stored profile view has entries
    std::function<void()> moveCursor;                 // the screen cursor by (-60, -60)
  };

  // Where the opening shows the window.
  static constexpr int OpenLeft = 780, OpenTop = 10, OpenWidth = 760, OpenHeight = 870;

  explicit MouldProjectionPanel(QWidget* parent = nullptr);
  void setFrame(Frame frame) { frame_ = std::move(frame); }

  // ---- Handlers ----------------------------------------------------------------
  void sSpeedButton88_affiche_profilleClick();  // the opening
  void sCheckBox16_faceClick();
  void sCheckBox17_derriereClick();
  void sComboBox13_selection_busteChange();
  void sImage_copy_tracerMouseMove(int x, int y);
  void sSpeedButton85_sortieClick();
  void sSpeedButton85_annulerClick();
  void sSpeedButton85_retour_modifClick();
  void sSpeedButton85_correction_completeClick();
  // The window is dragged by its strip sPanel52 and by sSpeedButton90, in
  // the drag state shared by every floating panel; a press on the picture
  // takes the start of a drag too. x, y are in the pixels of the control.
  void sPanel52MouseDown(int x, int y);
  void sPanel52MouseMove(int x, int y, bool leftHeld);
  void sPanel52MouseUp();
  void sSpeedButton90MouseDown(int x, int y);
  void sSpeedButton90MouseMove(int x, int y, bool leftHeld);
  void sImage_copy_tracerMouseDown(int x, int y);

  // The projection picture's width and the bust axis come from Image2.
  int imageWidth() const;

  ::QScrollArea* ScrollBox6 = nullptr;
  plat::ImageView* sImage_copy_buste = nullptr;
  plat::ImageView* sImage_copy_tracer = nullptr;
  QLabel* sLabel95_point = nullptr;
  QLabel* sLabel95_mesure = nullptr;
  QLabel* sLabel95_longeur = nullptr;
  QWidget* sPanel52 = nullptr;
  QToolButton* sSpeedButton85_correction_complete = nullptr;
  QToolButton* sSpeedButton85_retour_modif = nullptr;
  QLabel* Label172 = nullptr;
  QLabel* sLabel91 = nullptr;
  QLabel* sLabel89 = nullptr;
  QCheckBox* sCheckBox16_face = nullptr;
  QCheckBox* sCheckBox17_derriere = nullptr;
  QCheckBox* sCheckBox18_profile = nullptr;
  QComboBox* sComboBox13_selection_buste = nullptr;
  QWidget* sPanel54 = nullptr;
  QToolButton* sSpeedButton85_sortie = nullptr;
  QToolButton* sSpeedButton85_annuler = nullptr;
  QToolButton* sSpeedButton90 = nullptr;

 private:
  void run(MouldCommand c) const {
    if (frame_.run) frame_.run(c);
  }
  // Runs `commands` with ArmSwitchRedrawEnabled lowered: the arm switches
  // they change do not validate the bust measures again.
  void runWithoutMeasureValidation(std::initializer_list<MouldCommand> commands) const;
  std::array<QString, BustEditCount> edits() const;
  void setWaistEllipse() const;
  void showMark(bool shown);
  // The common start of the two projection boxes.
  void startProjection(bool face);
  void copyBustImage();
  void showInfo(const struct MouldPointInfo& info);
  void redrawActiveBustView();
  void closeWindow();

  Frame frame_;
};

}  // namespace talven
