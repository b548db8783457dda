// Operations of other subsystems that a project on a bust runs: the base
// blocks of the three views, the figure rebuilt from the bust's base, the
// question before leaving a moulded figure and the storing of a cutting
// plan. They run through the services of the base blocks and of the
// cutting plans. Tests install a recording implementation.
#pragma once

namespace talven {

class BustProjectCommands {
 public:
  virtual ~BustProjectCommands() = default;
  virtual void BuildFrontBaseBlock() = 0;             // sSpeedButton84_cre_bust_faceClick
  virtual void BuildSleeveBaseBlock() = 0;            // sSpeedButton85_cre_bras_profilClick
  virtual void BuildBackBaseBlock() = 0;              // sSpeedButton85_cre_vur_derriereClick
  virtual void LoadFigureFromBustBase() = 0;
  virtual void GenerateBaseFigurePoints() = 0;
  virtual void StoreCuttingPlan() = 0;                // sButton5_ajouterClick
  virtual void ConfirmReturnToUnmouldedFigure() = 0;  // the moulded-trace question
  // The development of the moulded figure on the bust, redrawn.
  virtual void ComputeMouldedDevelopment() {}
  // The moulding command of the base blocks (Synchronise_avec_moulage): a
  // moulded trace is first given back as it was before moulding, so the
  // development always starts from the same figure.
  virtual void DevelopMoulding() {}
  // The measures of the trace-measure panel applied to the front and back
  // blocks (sSpeedButton83_modif_face_derriereClick), the trousers block
  // built from its segments (BuildTrousersBlock) and rebuilt from its stored
  // measures (SpeedButton21_resetClick), through the base blocks.
  virtual void ApplyBaseMeasures() {}
  virtual void BuildTrousersBlock() {}
  virtual void ResetTrousersBlock() {}
};

// The implementation in force: the program's own unless a test installed another.
BustProjectCommands& bustProjectCommands();
// Installs `commands` (null: the program's own again). Not owned.
void setBustProjectCommands(BustProjectCommands* commands);

}  // namespace talven
