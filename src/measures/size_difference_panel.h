// The size deviation editor, sPanel27 ("Modification des écarts sur
// taille"): for the line browsed with sUpDown2 and the created size shown,
// the differences of every size to size 34 of the line's measurement; the
// difference of the size shown is typed, applied to the working table and
// the size rebuilt; "Restaurer" undoes the last "Appliquer", "Annuler"
// everything since the opening; "H" and "V" set the line's flags.
#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "measures/measures_state.h"
#include "measures/size_slots.h"
#include "plans/plan_selection_state.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QToolButton;

namespace plat {
class UpDown;
}

namespace talven {

class SizeDifferencePanel : public QWidget {
 public:
  struct Calls {
    std::function<std::optional<PlanRef>()> selectedPlan;
    std::function<QComboBox*()> lineList;      // sComboBox1 of the line panel
    // The line browsed (1-based) marked on the drawn plan with its point
    // names and its length label.
    std::function<void(int)> highlightLine;
    // The length (sEdit2) and the chord angle (sEdit1) of the line browsed
    // shown in the line panel, each when given.
    std::function<void(std::optional<QString>, std::optional<QString>)> showLineReadings;
    std::function<int()> createdSizeCount;     // items of CheckListBox6
    std::function<int()> sizeItem;             // item of the size list sListBox1 (-1 none)
    std::function<void(int)> selectSizeItem;
    std::function<void()> createSize;          // "Créer taille"
    std::function<void()> showSelectedSize;    // CheckListBox6DblClick
    std::function<void()> writeTableBack;      // "Modifier le fichier de mesure source"
    std::function<void()> hideMarginPanel;
    std::function<void()> refreshCreatedSizes;  // CheckListBox6 shows the list's state
    std::function<void()> sizeRebuilt;          // the size panel after a rebuilt size is drawn
    std::function<void()> showMeasureFiles;     // the measurement page on its file list
    // The line panel lists the piece's lines in naming mode.
    std::function<void(const PieceLineList&)> showPieceLines;
    // "Annuler" walked the lines: the line panel stands on the last one
    // walked (1-based, 0 none) with its name, its browser at 0.
    std::function<void(int)> walkEnded;
    std::function<void()> hideLinkPanel;        // the angular-link panel sPanel57
    // The name of the line browsed into the line panel's name box.
    std::function<void(const QString&)> showLineName;
  };

  explicit SizeDifferencePanel(QWidget* parent = nullptr);
  void setCalls(Calls calls) { calls_ = std::move(calls); }

  QLabel* sLabel32 = nullptr;
  QLabel* Label105 = nullptr;
  QLabel* Label108 = nullptr;  // "Droite :", the caption of the line browser
  QComboBox* sComboBox5 = nullptr;
  QLabel* Label117 = nullptr;  // the name of the line browsed, in fuchsia
  QLabel* Label109 = nullptr;  // the name of the open measurement table
  QLabel* Label99 = nullptr;
  QLabel* Label101 = nullptr;
  QLabel* Label110 = nullptr;
  std::array<QLabel*, MeasureSizes> sizeLabels{};  // sLabel43 ... sLabel53
  std::array<QLineEdit*, MeasureSizes> Dim{};      // Dim_34 ... Dim_52
  QCheckBox* sCheckBox10 = nullptr;  // "H"
  QCheckBox* sCheckBox11 = nullptr;  // "V"
  plat::UpDown* sUpDown2 = nullptr;
  QToolButton* sSpeedButton63 = nullptr;     // "Appliquer"
  QToolButton* sSpeedButton58001 = nullptr;  // "Restaurer"
  QToolButton* sSpeedButton67 = nullptr;     // "Annuler"
  QToolButton* sSpeedButton64 = nullptr;     // "Ok"
  QToolButton* sSpeedButton46001 = nullptr;  // "Modifier le fichier de mesure source"
  QLabel* Label116 = nullptr;
  QLabel* sImage3 = nullptr;  // beside "Base", on the base size's row
  QLabel* sImage7 = nullptr;  // marker of the shown size's row

  // "Modification des écarts de mesure entre Taille ": opens the editor.
  void sSpeedButton04620Click();
  void sUpDown2Click();
  float LookupLineMeasure();
  void ShowLineSizeDifferences();
  void DimChange(int column);
  void sSpeedButton63Click();
  void sSpeedButton58001Click();
  void sSpeedButton67Click();
  void sSpeedButton64Click();
  void sCheckBox10Click();
  void sCheckBox11Click();

  // A created size was shown: the title names it and the rows follow it.
  void sizeShown();
  // The project or the measurement table the editor works on is replaced:
  // the editor closes, "Appliquer" and "Restaurer" off (its backups of the
  // table's values belong to what was replaced).
  void closeWithItsTable();

  // The line browsed (1-based), 0 when none.
  int browsedLine() const;

 private:
  std::optional<PlanRef> plan() const { return calls_.selectedPlan ? calls_.selectedPlan() : std::nullopt; }
  void flagClicked(float* flags, QCheckBox* box);
  // Moves `widget` to the top `top`, keeping its left.
  static void moveToTop(QWidget* widget, int top);
  Calls calls_;
  bool measureFound_ = false;
  bool showing_ = false;
};

}  // namespace talven
