// The cutting-plan page of the main window, sTabSheet8 ("Plan de coupe  "):
// the view and plan choice with their counts, "M", "NEW" and the delete,
// and the step-by-step contour tools. The window puts the plan controls of
// the measurement page on it (borrowed()) and binds the handlers.
#pragma once

#include <QWidget>

#include "platform/deferred.h"

class QBoxLayout;
class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace talven {

class CuttingPlanPanel : public plat::LazyPage {
 public:
  explicit CuttingPlanPanel(QWidget* parent = nullptr);

  // Where the window lays out the view and plan boxes and the contour
  // buttons it moves onto the page.
  QBoxLayout* borrowed() const { return borrowed_; }

  QLabel* sLabel23 = nullptr;   // "Plan de coupe"
  QLabel* sLabel22 = nullptr;   // "Vue :"
  QLabel* sLabel26 = nullptr;   // "Plans de coupe"
  QLabel* sLabel24 = nullptr;   // "Isolation"
  QLabel* sLabel73 = nullptr;   // "Pièces"
  QLabel* Label227 = nullptr;   // "sur 9 vue de (Face)"
  QLabel* Label229 = nullptr;   // "sur 9 vue de( Derrière)"
  QLabel* Label230 = nullptr;   // "sur 9 vue de (Profile)"
  QPushButton* sButton5_ajouter = nullptr;  // "M"
  QPushButton* sButton5_new = nullptr;      // "NEW"
  QToolButton* sSpeedButton31_supprimer = nullptr;
  // Opens the line panel to name the lines of the chosen plan.
  QToolButton* sSpeedButton460010 = nullptr;
  // "Historique plan de coupe" and the complete save of the plans and sizes.
  QLabel* sLabel128 = nullptr;
  QToolButton* sSpeedButton058 = nullptr;
  // The page preparation, also after the measurement file changed.
  QToolButton* sSpeedButton47 = nullptr;      // "Affichage du talven complet avant isolation"
  QToolButton* SpeedButton21_raff = nullptr;
  QToolButton* sSpeedButton27_dimension = nullptr;  // the dimension overlay
  // The created sizes of the front, back and profile views.
  QLabel* Label319 = nullptr;
  QLabel* Label320 = nullptr;  // "Taille (s)"
  QLabel* Label321 = nullptr;
  QLabel* Label322 = nullptr;
  QLabel* Label323 = nullptr;
  QLabel* Label324 = nullptr;
  // "Message si tracé de plan de coupe sur vue non développé".
  QCheckBox* sCheckBox18 = nullptr;

 private:
  QBoxLayout* borrowed_ = nullptr;
};

}  // namespace talven
