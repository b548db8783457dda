// The size panel of the cutting-plan page, sPanel21 ("Tailles / Mesures"):
// the size to create (sListBox1) with its warnings, "Créer taille", the
// created-size list of the plan shown (CheckListBox6) with its count, and
// the buttons that show, hide, redraw or leave the created sizes. It takes
// turns with the contour panel sPanel16; the main window switches them.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "plans/plan_selection_state.h"
#include "platform/colors.h"

class QLabel;
class QListWidget;
class QListWidgetItem;
class QToolButton;

namespace plat {
class UpDown;
}

namespace talven {

class SizePanel : public QWidget {
 public:
  // What the panel needs of the window around it.
  struct Calls {
    // The plan chosen on the plan page (no plan: the handlers do nothing).
    std::function<std::optional<PlanRef>()> selectedPlan;
    // The item of the project's size in the size list (sComboBox2).
    std::function<int()> projectSizeItem;
    // message_info: text (empty keeps it) and colour.
    std::function<void(const QString&, plat::TColor)> setInfo;
    // A size was built: the full-save buttons of the trace are enabled and
    // its recall buttons disabled.
    std::function<void()> sizeCreated;
    // The pen and brush of the plan image in the base colour (item 0) or
    // the margin colour, width 2.
    std::function<void(bool base)> setPlanPen;
    // The plan zoom (sTrackBar2, 1 .. 10).
    std::function<int()> zoom;
    // A size was shown: the size-difference panel's title and rows follow.
    std::function<void()> sizeShown;
    // The size selected in the list (its text), for "Sur :" of the link panel;
    // none when no item is selected (the label keeps its text).
    std::function<void(const std::optional<QString>&)> sizeSelected;
    // The plan page's dimension button (sSpeedButton27_dimension) on or off.
    std::function<void(bool)> enableDimensions;
  };

  explicit SizePanel(QWidget* parent = nullptr);
  void setCalls(Calls calls) { calls_ = std::move(calls); }

  QLabel* sLabel29 = nullptr;              // "Tailles"
  QListWidget* sListBox1 = nullptr;        // the sizes 34 ... 52
  QLabel* Label90 = nullptr;               // "Taille :"
  QLabel* Label91 = nullptr;               // the chosen size
  QLabel* Label92 = nullptr;               // warnings of the choice (red)
  QToolButton* sSpeedButton65 = nullptr;   // "Créer taille"
  QLabel* sLabel28 = nullptr;              // "Tailles créées"
  QListWidget* CheckListBox6 = nullptr;    // created sizes: item i stands for its slot
  QLabel* sLabel31 = nullptr;              // number of created-size items
  QLabel* sLabel30 = nullptr;              // " taille(s) créée(s)"
  QLabel* Label188 = nullptr;              // "Plan :"
  QLabel* Label185 = nullptr;              // number of the plan
  plat::UpDown* sUpDown6 = nullptr;        // steps through the plans, as sUpDown6_isolation
  QLabel* sLabel33 = nullptr;              // "Correction"
  QToolButton* sSpeedButton700 = nullptr;  // back to the base-size piece
  QToolButton* sSpeedButton652 = nullptr;  // loads the project's measurement table
  QToolButton* sSpeedButton0582 = nullptr;  // delete the selected size
  // The complete save of the plans and sizes (the window binds it).
  QToolButton* sSpeedButton27 = nullptr;
  QToolButton* SpeedButton2 = nullptr;     // show or hide the created sizes
  QToolButton* SpeedButton25220 = nullptr; // redraw the checked sizes
  QToolButton* sSpeedButton04620 = nullptr;  // deviation editor
  QToolButton* sSpeedButton06800 = nullptr;  // margin on the size
  QToolButton* sSpeedButton46002 = nullptr;
  QToolButton* sSpeedButton31_correction = nullptr;

  // Handlers.
  void sListBox1Click();
  void sSpeedButton65Click();
  void CheckListBox6Click();
  void CheckListBox6DblClick();
  void CheckListBox6ClickCheck();
  // Deletes the selected size, after a question.
  void sSpeedButton0582Click();
  void SpeedButton2Click();
  void SpeedButton25220Click();

  // The created-size list shown again from its state (items, check marks,
  // selection) and its count in sLabel31.
  void showCreatedSizes();
  // Empties the created-size list (state and control).
  void clearCreatedSizes();
  // A size was built or rebuilt and drawn: its count in sLabel31, and the
  // deviation editor, the size margin and the link correction enabled.
  void sizeRebuilt();

 private:
  void itemChanged(QListWidgetItem* item);
  void setWarning(const QString& text, bool red);
  // Item `row` selected from code (the selection follows).
  void selectRow(int row);
  // The text of the selected item; none when no item is selected.
  std::optional<QString> selectedItemText() const;

  Calls calls_;
  bool showing_ = false;  // the list is being filled from its state
};

}  // namespace talven
