// The controls the main window holds itself rather than through a panel:
// the drawing area, the rulers and the status bar, the frames of the top
// bar, the side bar and the pages, and the menu items the code reaches.
// TForm1 derives from it, so its handlers name them as the design does.
#pragma once

#include <QStringList>
#include <vector>

#include "platform/canvas.h"
#include "platform/widgets.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;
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

  // Settings (those of the settings panel kept until it is built).
  QComboBox* sComboBox2 = nullptr;
  QComboBox* sComboBox_taille = nullptr;
  QComboBox* sComboBox_pixel_cm = nullptr;
  QComboBox* ComboBox8 = nullptr;
  QComboBox* sComboBox4 = nullptr;
  QCheckBox* CheckBox17 = nullptr;
  QCheckBox* sCheckBox9 = nullptr;
  QRadioButton* RadioButton1 = nullptr;
  QRadioButton* RadioButton2 = nullptr;
  QRadioButton* RadioButton3 = nullptr;
  QRadioButton* RadioButton7 = nullptr;
  QRadioButton* sRadioButton30_avec_tracer_base = nullptr;
  QRadioButton* sRadioButton31_sans_tracer = nullptr;
  QComboBox* sComboBox20 = nullptr;
  QComboBox* sComboBox19 = nullptr;
  QComboBox* sComboBox17_filtre = nullptr;
  plat::ColorCombo* sColorBox2_buste = nullptr;
  QListWidget* sListBox2 = nullptr;
  QLabel* sLabel20 = nullptr;

  // Commands of the pages and panels the window reaches itself.
  QToolButton* SpeedButton21_help = nullptr;  // on sPanel16
  QWidget* sPanel59 = nullptr;
  QToolButton* sSpeedButton43 = nullptr;
  QToolButton* sSpeedButton54 = nullptr;
  QToolButton* sSpeedButton82 = nullptr;           // the drawing's print
  QToolButton* sSpeedButton83_imprimer = nullptr;  // the drawing's print settings
  QLabel* Label19 = nullptr;            // the plan zoom as text
  QPushButton* sButton3 = nullptr;      // plan zoom "+"
  QPushButton* sButton4 = nullptr;      // plan zoom "-"
  QToolButton* sSpeedButton49 = nullptr;  // the fit
  QToolButton* sSpeedButton69 = nullptr;  // "Affichage du talven complet"
  QComboBox* sComboBox18 = nullptr;       // "Zoom écart de taille"
};

// Work images that are not on screen, and the project browser's lists.
struct Form1WorkImages {
  // Pictures at canvas size, allocated only when drawn on.
  plat::Canvas ToolStartImage;
  plat::Canvas Image2Bitmap;
  plat::Canvas TraceCopyBitmap;
  plat::Canvas OverlayImage;
  plat::Canvas WorkImage;
  // The off-screen print picture of the resolution change: canvas-sized,
  // and holding pixels only once something is drawn on it.
  plat::Canvas PrintImage;
  plat::Canvas HorizontalRulerBitmap;
  plat::Canvas VerticalRulerBitmap;

  // Project browser lists.
  QStringList ProjectThumbNames;
  std::vector<plat::ImageView*> ProjectThumbList;
};

}  // namespace talven
