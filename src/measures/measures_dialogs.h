// "Accès aux mesures" (TForm3): the modal dialog in which the line and
// point dialogs pick a value of the project size from a measurement table,
// with a one-step calculator. Its texts are French in every language.
#pragma once

#include <QDialog>
#include <vector>

#include "measures/measure_access.h"

class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;
class QTreeWidget;

namespace talven {

class TForm3 : public QDialog {
 public:
  static constexpr int DesignWidth = 744;
  static constexpr int DesignHeight = 312;

  // Builds the dialog: lists the files of Historique and the measurements of
  // the current table, and shows the project size.
  explicit TForm3(QWidget* parent = nullptr);

  void Mesure_enregistrer_rappelClick();
  void Mesure_enregistrer_rappelDblClick();
  void sSpeedButton2Click();
  void sSpeedButton1Click();
  void valeurChange();
  void sSpeedButton3Click();
  void ListView1DblClick();

  QLabel* sLabel1 = nullptr;  // "Dim->"
  QLineEdit* valeur = nullptr;
  QLabel* sLabel2 = nullptr;  // "="
  QLabel* sLabel3 = nullptr;  // the calculator's result
  QToolButton* sSpeedButton3 = nullptr;  // hand back the result
  QLabel* sLabel4 = nullptr;  // "(+, -, /, *)"
  QTabWidget* sPageControl3 = nullptr;
  QWidget* sTabSheet6 = nullptr;
  QWidget* sTabSheet7 = nullptr;
  QTreeWidget* Mesure_enregistrer_rappel = nullptr;
  QTreeWidget* ListView1 = nullptr;
  QLabel* Label1 = nullptr;  // the project size
  QToolButton* sSpeedButton2 = nullptr;  // hand back the selected value
  QLabel* sLabel5 = nullptr;  // the picked value
  QToolButton* sSpeedButton1 = nullptr;  // close

 private:
  void listRows(const std::vector<MeasureAccessRow>& rows);
  int selectedRow() const;
};

// Shows TForm3 modally over `caller` and destroys it; the caller then copies
// MeasureValueText into its length edit.
void RunMeasureAccessDialog(QWidget* caller);

}  // namespace talven
