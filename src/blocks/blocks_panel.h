// The base-patterns page of the side bar, sPanel40 ("12 Talvens de base"):
// the garment-type pictures, the moulding and retouch buttons and the memo
// list. The creation buttons of the sleeve and back views and the retouch
// memo list of the view are there; the rest comes with the base blocks.
#pragma once

#include <QWidget>

class QLabel;
class QListWidget;
class QToolButton;

namespace plat {
class UpDown;
}

namespace talven {

class RetouchMemosPanel;

class BaseBlocksPanel : public QWidget {
 public:
  explicit BaseBlocksPanel(QWidget* parent = nullptr);

  // Creation of the base pattern of the bust sleeve and of the back, shown
  // pressed while their view is worked on.
  QToolButton* sSpeedButton85_cre_bras_profil = nullptr;
  QToolButton* sSpeedButton85_cre_vur_derriere = nullptr;
  // Opens the moulding projection window; usable once a front moulding is
  // prepared.
  QToolButton* sSpeedButton88_affiche_profille = nullptr;
  // The view whose block is shown: "FACE", "DERRIERE" or "PROFILE".
  QLabel* Label196 = nullptr;
  // The retouch memos of the view (memos), with its list, the number of the
  // last one listed and the memo browser.
  RetouchMemosPanel* memos = nullptr;
  QListWidget* sListBox3 = nullptr;
  QLabel* Label233 = nullptr;
  plat::UpDown* sUpDown12 = nullptr;
};

}  // namespace talven
