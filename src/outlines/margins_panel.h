// The margins panel sPanel22: the seam allowance of the cutting plan edited
// on its page "Les marges" (one uniform length, or the widths at both ends
// of a chosen line), tried with "Test marge", applied with "OK" or switched
// off with "Annuler"; its page "Tableau point" lists the plan's points. The
// opener of the size panel fills and shows it; the window gives what lies
// outside it through Calls.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "outlines/margins.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;
class QTreeWidget;

namespace plat {
class UpDown;
}

namespace talven {

class MarginsPanel : public QWidget {
 public:
  struct Calls {
    // Image3 filled white over (0, 0, CanvasWidth, CanvasHeight).
    std::function<void()> clearPlanImage;
    // Image3 shown again after the drawing.
    std::function<void()> planImageChanged;
    // The cutting-plan line browser sUpDown7 placed on a line (1-based).
    std::function<void(int)> planLineBrowsed;
    // sSpeedButton46002 "Retrait de la marge de la pièce de talven".
    std::function<void(bool)> removalEnabled;
    // The radio "Sa marge" (sRadioButton41) of the angular-link panel.
    std::function<void(bool)> sizeMarginEnabled;
  };

  explicit MarginsPanel(QWidget* parent = nullptr);
  void setCalls(Calls calls) { calls_ = std::move(calls); }

  QFrame* sPanel24 = nullptr;  // title bar
  QLabel* sLabel38 = nullptr;  // "Marge sur Taille: " + size
  QTabWidget* sPageControl4 = nullptr;
  QWidget* sTabSheet10 = nullptr;  // "Tableau point"
  QTreeWidget* Mesure_enregistrer_rappel = nullptr;
  QWidget* sTabSheet11 = nullptr;  // "Les marges"
  QCheckBox* sCheckBox2 = nullptr;  // "Marges par défaut"
  QLineEdit* sEdit10 = nullptr;     // uniform length, cm
  QComboBox* sComboBox10 = nullptr;  // the plan's lines
  plat::UpDown* sUpDown10 = nullptr;
  QLabel* sLabel34 = nullptr;  // "Départ (P0)"
  QLabel* sLabel37 = nullptr;  // "P0"
  QLineEdit* sEdit20 = nullptr;
  QLabel* sLabel36 = nullptr;  // "Fin (P1)"
  QLabel* sLabel50 = nullptr;  // "P1"
  QLineEdit* sEdit30 = nullptr;
  QToolButton* sSpeedButton71 = nullptr;  // "OK"
  QToolButton* sSpeedButton73 = nullptr;  // "Annuler"
  QToolButton* sSpeedButton75 = nullptr;  // "Test marge"

  // The opener's filling: the point table and the line list of the plan
  // (first line selected), then the widths of the first line in the edits.
  void fill(const std::vector<MarginPointRow>& points, const QStringList& lines);
  void showFirstLineWidths();

  // The three typed lengths checked (P0, P1, uniform length).
  bool ValidateMarginLength();
  void sComboBox10Change();
  void sUpDown10Click();
  void sEdit20Change();
  void sEdit30Change();
  void sCheckBox2Click();
  void sEdit10Change();
  void sSpeedButton75Click();
  void sSpeedButton71Click();
  void sSpeedButton73Click();

 private:
  // The widths of line item `item` put in the P0 and P1 edits by code.
  void showWidths(int item);
  void storeWidth(QLineEdit* edit, bool end);
  // The outlines after "Test marge" and "OK", by the panel mode.
  void drawTried();
  void planImageChanged();
  Calls calls_;
  bool showing_ = false;  // the edits are being written by code
};

}  // namespace talven
