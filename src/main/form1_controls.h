// The controls the main window holds itself rather than through a panel:
// the drawing area, the rulers and the status bar, the frames of the top
// bar, the side bar and the pages, and the menu items the code reaches.
// TForm1 derives from it, so its handlers name them as the design does.
#pragma once

#include <vector>

#include "platform/widgets.h"

class QAction;
class QLabel;
class QMenu;
class QScrollArea;
class QSlider;
class QTabWidget;
class QWidget;

namespace talven {

struct Form1Controls {
  // Drawing area.
  QScrollArea* ScrollBox5 = nullptr;
  QWidget* drawingHost = nullptr;  // holds Image2 with Image1 over it
  plat::ImageView* Image1 = nullptr;
  plat::ImageView* Image2 = nullptr;
  plat::ImageView* Image3 = nullptr;
  plat::ImageView* Image_vue_profil = nullptr;  // hidden; its mouse is Image3's
  QWidget* sPanel55 = nullptr;
  QWidget* sPanel56 = nullptr;
  plat::ImageView* sImage10_grille_H = nullptr;
  plat::ImageView* sImage10_grille_V = nullptr;
  QSlider* sTrackBar1 = nullptr;
  QSlider* sTrackBar2 = nullptr;
  QLabel* Label107 = nullptr;
  QLabel* message_info = nullptr;
  QWidget* sPanel7 = nullptr;
  plat::PanelStatusBar* sStatusBar1 = nullptr;
  plat::ImageView* sImage_copy_buste = nullptr;
  plat::ImageView* sImage_copy_tracer = nullptr;
  plat::ImageView* Image_ceapbooking = nullptr;
  plat::ImageView* Image4_ajout = nullptr;

  // Panels and pages.
  // The top bar over the whole window: the side bar's pages, the view and
  // zoom, the bust and element commands, the drawing's print, and the bank
  // choice sPanel34 ("Banque :" sLabel11) with the browser's two radios.
  QWidget* sPanel4 = nullptr;
  QWidget* sPanel34 = nullptr;
  QLabel* sLabel11 = nullptr;
  // The current project's commands, above the side bar.
  QWidget* Panel1 = nullptr;
  // "Projets du classeur", over the project list pages.
  QLabel* Label39 = nullptr;
  QWidget* sPanel3 = nullptr;
  QWidget* sPanel11 = nullptr;
  QWidget* sPanel14 = nullptr;
  QWidget* sPanel25 = nullptr;
  QWidget* sPanel16 = nullptr;
  QWidget* sPanel21 = nullptr;
  QTabWidget* PageControl15 = nullptr;
  QTabWidget* sPageControl2 = nullptr;
  QWidget* sTabSheet4 = nullptr;

  // Menus.
  QMenu* Rappel1 = nullptr;
  QAction* Francais1 = nullptr;
  QAction* Anglais1 = nullptr;
  QAction* ModeMenu1 = nullptr;
  QAction* ModeMenuImages1 = nullptr;
  std::vector<QAction*> recentProjectItems;
};

}  // namespace talven
