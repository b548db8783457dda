// The settings panel sPanel31 of the settings and information tab: the
// calibration of the drawing (pixels per centimetre), the default size and
// sheet, the colours of the traces, the grid and the bust, the pen widths,
// the size-deviation zoom, the point joining after a change, the garment
// filter of the project browser, and "Paramètre par défaut". The panel is
// built with the window: the renderers read the colours where they draw;
// what a choice changes outside the panel goes through Calls, set by the
// window.
#pragma once

#include <QWidget>
#include <functional>

#include "platform/colors.h"
#include "platform/text_rows.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace plat {
class ColorCombo;
}

namespace talven {

class SettingsPanel : public QWidget {
 public:
  struct Calls {
    std::function<void()> applyZoom;          // the zoom change, which redraws everything
    std::function<void()> refreshBustImage;   // Image2 shown again
    std::function<void()> redrawBustFill;     // the canvas mouse-move at the last position
    std::function<void(int)> setPenWidth;     // Image1's and Image3's pens and PenWidth
    std::function<void()> drawBustFrontView;
    std::function<void(const QString&, plat::TColor)> setInfo;
    std::function<void()> joinBasePoints;     // the joining of close points of the base trace
    std::function<void()> redrawFigure;       // points, curves and lines at the mouse
  };

  explicit SettingsPanel(QWidget* parent = nullptr);
  void setCalls(Calls calls) { calls_ = std::move(calls); }

  // "Paramètre par défaut": size 36, A4, 78 px/cm and the default colours;
  // the base colour stays as it is.
  void parametreClick();
  // The colour boxes: the traces and elements redraw with the zoom, the
  // bust redraws its image first, the bust fills through the mouse-move.
  void sColorBox_couleur_baseChange();
  void sColorBox2_busteChange();
  void sColorBox4_brasChange();
  // Pen widths: the drawing pens (the empty item gives 0), the bust pen.
  void sComboBox20Change();
  void sComboBox19Change();
  // The size-deviation zoom: the warning about sizes already created.
  void sComboBox18Message();
  // "Correction liaison": joins close points when checked; redraws.
  void sCheckBox25Click();

  QComboBox* sComboBox_taille = nullptr;
  QComboBox* sComboBox_pixel_cm = nullptr;
  QComboBox* sComboBox4 = nullptr;
  plat::ColorCombo* sColorBox_couleur_base = nullptr;
  plat::ColorCombo* sColorBox_couleur_taille = nullptr;
  plat::ColorCombo* sColorBox_couleur_marge = nullptr;
  plat::ColorCombo* sColorBox_couleur_grille = nullptr;
  plat::ColorCombo* sColorBox_couleur_element = nullptr;
  plat::ColorCombo* sColorBox2_buste = nullptr;
  plat::ColorCombo* sColorBox4_bras = nullptr;
  plat::ColorCombo* sColorBox2_corp_aut = nullptr;
  plat::ColorCombo* sColorBox3_corp_bas = nullptr;
  QComboBox* sComboBox20 = nullptr;  // drawing pen width
  QComboBox* sComboBox19 = nullptr;  // bust pen width
  QComboBox* sComboBox18 = nullptr;  // "Zoom écart de taille"
  QCheckBox* sCheckBox25 = nullptr;  // "Correction liaison"
  QComboBox* sComboBox17_filtre = nullptr;
  QPushButton* parametre = nullptr;  // "Paramètre par défaut"
  // The project's kind: with or without the base patterns.
  QRadioButton* RadioButton1 = nullptr;
  QRadioButton* RadioButton2 = nullptr;
  // The heading, the groups and the captions.
  QLabel* sLabel54 = nullptr;
  QGroupBox* sGroupBox3 = nullptr;  // the project
  QLabel* sLabel55 = nullptr;       // sComboBox_taille
  QLabel* sLabel56 = nullptr;       // sComboBox4
  QLabel* sLabel154 = nullptr;      // the project's kind
  QLabel* sLabel118 = nullptr;      // the calibration
  QLabel* sLabel119 = nullptr;      // sComboBox_pixel_cm
  QGroupBox* sGroupBox4 = nullptr;  // the colours and pens
  QGroupBox* sGroupBox5 = nullptr;  // the options
  QLabel* sLabel57 = nullptr;       // sComboBox18
  QLabel* sLabel64 = nullptr;       // sComboBox17_filtre

 private:
  // The constructor's group boxes, top to bottom.
  QGroupBox* buildProjectGroup();
  QGroupBox* buildColourGroup();
  QGroupBox* buildOptionsGroup();

  Calls calls_;
};

}  // namespace talven
