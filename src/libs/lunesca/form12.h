// The colour-gradient picker: one page "Nuancier de Couleurs" with the
// gradient picture, its legend, the progress bar, the colour grid and the
// two ways out.
#pragma once

#include "libs/kit/modal_window.h"

class QFrame;
class QLabel;
class QPushButton;
class QTabWidget;

namespace dialogkit {
class PictureBox;
}

namespace lunesca {

class ColorGrid;
class StepBar;
struct State;

// The page "Nuancier de Couleurs" and its controls.
class GradientPage : public QWidget {
  Q_OBJECT
 public:
  GradientPage(State& s, QWidget* parent = nullptr);

  State& st;
  QFrame* Bevel1 = nullptr;
  dialogkit::PictureBox* Image3 = nullptr;  // the gradient
  dialogkit::PictureBox* Image7 = nullptr;  // the legend
  QLabel* Label2 = nullptr;                 // "Couleurs d'arrivées"
  QLabel* Label1 = nullptr;                 // "Couleurs de départs"
  StepBar* ProgressBar1 = nullptr;
  ColorGrid* CColorGrid1 = nullptr;
  QPushButton* SpeedButton2 = nullptr;      // "Sélection et sortie"
  QPushButton* SpeedButton1 = nullptr;      // "Sortie"

  // The grid's foreground colour changed: draw its gradient.
  void CColorGrid1Change();
  // New pictures for the gradient (blank) and the legend (drawn).
  void preparePictures();
};

class TForm12 : public dialogkit::ModalWindow {
  Q_OBJECT
 public:
  // Builds the window: reads "donnees.inf" of the current folder over the
  // record, sets the texts of its language and prepares the pictures.
  explicit TForm12(State& s, QWidget* parent = nullptr);
  ~TForm12() override;

  State& st;
  QTabWidget* PageControl1 = nullptr;
  GradientPage* TabSheet1 = nullptr;

  void TranslateToFrench();
  void TranslateToEnglish();
  void SpeedButton2Click();  // "Sélection et sortie"
  void SpeedButton1Click();  // "Sortie"

 private:
  void applyTexts(int language);
  QString workFolder_;
};

}  // namespace lunesca
