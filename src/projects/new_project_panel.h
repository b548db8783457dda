// The new-project tab, TabSheet2 of the floating page control PageControl3:
// the project kind, the mannequin, the base size, the page format with its
// resolution list, and "Créer", "Modifier" and "Annuler". The tab is dragged
// by its page; a plain click on the page closes it.
//
// The kind radios are tied to the browser's personal/model switch
// (sRadioButton10 / sRadioButton11): ticking one ticks the matching radio of
// the other pair. What a click does beyond that (leaving the moulded state,
// refreshing the browser, closing the tool) belongs to the main window, which
// hands it in through Actions.
#pragma once

#include <QPoint>
#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace talven {

class NewProjectPanel : public QWidget {
 public:
  struct Actions {
    std::function<void()> leaveMouldedState;  // before a kind radio is taken
    std::function<void()> refreshBrowser;     // the project browser lists again
    std::function<void()> showModels;         // the garment filter on "all types"
    std::function<void()> closeTab;           // a plain click on the page
  };

  explicit NewProjectPanel(QWidget* parent = nullptr);

  void setActions(Actions actions) { actions_ = std::move(actions); }
  // Ties the kind radios to the browser's switch; both may be null (no
  // browser), then the kind radios stand alone.
  void linkBrowserRadios(QRadioButton* personal, QRadioButton* model);

  // The kind radios and the browser's switch.
  void RadioButton3Click();
  void RadioButton4Click();
  void sRadioButton10Click();
  void sRadioButton11Click();
  // Drag of the floating tab by its page; a press and release without a move
  // closes it.
  void TabSheet2MouseDown(QPoint at);
  void TabSheet2MouseMove(QPoint at, bool leftButton);
  void TabSheet2MouseUp();

  QRadioButton* RadioButton3 = nullptr;  // "Nouveau talven"
  QRadioButton* RadioButton4 = nullptr;  // "Nouveau modèle de talven"
  QComboBox* ComboBox3 = nullptr;        // mannequin
  QComboBox* sComboBox2 = nullptr;       // base size
  QGroupBox* GroupBox1 = nullptr;        // page format
  QRadioButton* RadioButton7 = nullptr;  // "L = 84 cm , H=120 cm"
  QLabel* sLabel40 = nullptr;            // canvas width in pixels
  QLabel* sLabel41 = nullptr;            // canvas height in pixels
  QComboBox* ComboBox8 = nullptr;        // resolution
  QCheckBox* CheckBox17 = nullptr;       // "Format en cours (par défaut)"
  QCheckBox* sCheckBox20 = nullptr;      // "Sauvegarde automatique à ce type"
  QPushButton* SpeedButton23 = nullptr;    // "Créer"
  QPushButton* SpeedButton1370 = nullptr;  // "Modifier"
  QPushButton* SpeedButton13 = nullptr;    // "Annuler"
  QLabel* sLabel42 = nullptr;  // caption of ComboBox3
  QLabel* Label6 = nullptr;    // caption of sComboBox2
  QLabel* Label41 = nullptr;   // "Type :"
  QLabel* Label25 = nullptr;   // project kind
  QLabel* Label2 = nullptr;    // "Format (cm) :"
  QLabel* Label13 = nullptr;   // "Largeur :"
  QLabel* Label4 = nullptr;    // canvas width in cm
  QLabel* Label130 = nullptr;  // "Hauteur :"
  QLabel* Label5 = nullptr;    // canvas height in cm

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QWidget* floatingTab() const;

  Actions actions_;
  QRadioButton* personal_ = nullptr;
  QRadioButton* model_ = nullptr;
  QPoint dragStart_;
  bool userTakingKind_ = false;  // a kind radio pressed, its click to come
  bool dragged_ = false;
};

}  // namespace talven
