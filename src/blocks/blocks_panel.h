// The base-patterns page of the side bar, sPanel40 ("12 Talvens de base"):
// the garment-type pictures, the moulding and retouch buttons and the memo
// list. The creation buttons of the sleeve and back views and the retouch
// memo list of the view are there; the rest comes with the base blocks.
#pragma once

#include <QWidget>

class QLabel;
class QListWidget;
class QVBoxLayout;
class QToolButton;

namespace plat {
class ImageView;
class UpDown;
}

namespace talven {

class RetouchMemosPanel;

class BaseBlocksPanel : public QWidget {
 public:
  explicit BaseBlocksPanel(QWidget* parent = nullptr);

  // Puts the garment picker (the type list, its stepper and pictures) under
  // the type caption.
  void placeGarmentPicker(QWidget* picker);

  // The title ("12 Talvens de base") and the chosen type after its caption
  // sLabel92; Image70 points at the list while no type is chosen.
  QLabel* sLabel81 = nullptr;
  QLabel* sLabel92 = nullptr;
  QLabel* Label310 = nullptr;
  plat::ImageView* Image70 = nullptr;
  // The headings of the bust row, the moulding row and the memos.
  QLabel* sLabel83 = nullptr;
  QLabel* sLabel122 = nullptr;
  QLabel* sLabel82 = nullptr;
  // Recomputes the moulding distances when a command calls it.
  QToolButton* SpeedButton27_reconstruit = nullptr;
  // Builds the front base block; shown pressed while the front is worked on.
  QToolButton* sSpeedButton84_cre_bust_face = nullptr;
  // "Revenir à la liste des tracés de base pour modification".
  QToolButton* SpeedButton25 = nullptr;

  // Creation of the base pattern of the bust sleeve and of the back, shown
  // pressed while their view is worked on.
  QToolButton* sSpeedButton85_cre_bras_profil = nullptr;
  QToolButton* sSpeedButton85_cre_vur_derriere = nullptr;
  // Opens the moulding projection window; usable once a front moulding is
  // prepared.
  QToolButton* sSpeedButton88_affiche_profille = nullptr;
  // Develops the block of the active view on the bust (the moulding).
  QToolButton* sSpeedButton82_moulage = nullptr;
  // "Retour tracé avant moulage": usable while the trace is moulded.
  QToolButton* sSpeedButton93_retour_tracer = nullptr;
  // The retouch tool of the base trace's measures.
  QToolButton* sSpeedButton43_retouche = nullptr;
  // The measure and ease panel opened in measure mode and in ease mode.
  QToolButton* sSpeedButton91 = nullptr;
  QToolButton* sSpeedButton83_correction_point = nullptr;
  // The view whose block is shown: "FACE", "DERRIERE" or "PROFILE".
  QLabel* Label196 = nullptr;
  // The retouch memos of the view (memos), with its list, the number of the
  // last one listed and the memo browser.
  RetouchMemosPanel* memos = nullptr;
  QListWidget* sListBox3 = nullptr;
  QLabel* Label233 = nullptr;
  plat::UpDown* sUpDown12 = nullptr;

 private:
  QVBoxLayout* column_ = nullptr;
  int pickerRow_ = 0;
};

}  // namespace talven
