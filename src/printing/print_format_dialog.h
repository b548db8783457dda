// "Format d'impression": the sheet format and the sheets to print, chosen on
// a preview of the image to print under the sheet grid, the size of the
// print area, and the length calibration with its test page. The results
// are left in the print state (printing_state.h) for the print commands.
#pragma once

#include <QDialog>
#include <QImage>
#include <array>

#include "printing/tiled_print.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QFrame;

namespace plat {
class ImageView;
}

namespace talven::printing {

// Colours of the preview: the grid and the greyed (unselected) sheets.
QColor PreviewGridColor();
QColor PreviewUnselectedColor();

class TForm4 : public QDialog {
  Q_OBJECT
 public:
  explicit TForm4(QWidget* parent = nullptr);
  // What making the window sets: printing at 72 dots per inch.
  static void ResetResolution();

  static constexpr int PreviewWidth = PrintPreviewWidth;
  static constexpr int PreviewHeight = PrintPreviewHeight;

  // Sheet format.
  void sComboBox3Change();
  void sEdit1Change();
  void sEdit2Change();
  // Sheet boxes "P 1" ... "P 16" and "All".
  void sCheckBox1Click();
  void sCheckBox2Click();
  void sCheckBox3Click();
  void sCheckBox4Click();
  void sCheckBox5Click();
  void sCheckBox6Click();
  void sCheckBox7Click();
  void sCheckBox8Click();
  void sCheckBox9Click();
  void sCheckBox10Click();
  void sCheckBox11Click();
  void sCheckBox12Click();
  void sCheckBox13Click();
  void sCheckBox14Click();
  void sCheckBox15Click();
  void sCheckBox16Click();
  void sSpeedButton5Click();
  // Resolution buttons and units of the print area.
  void sRadioButton3Click();
  void sRadioButton6Click();
  void sRadioButton4Click();
  void sRadioButton5Click();
  void sComboBox1Change();
  void sComboBox2Change();
  // "Imprimer", "Annuler", "Setup".
  void sSpeedButton2Click();
  void sSpeedButton3Click();
  void sSpeedButton4Click();
  // Calibration panel: open, the two correction lists, the test page,
  // "Valider" and "Annuler".
  void sSpeedButton1Click();
  void sComboBox4Change();
  void sComboBox5Change();
  void sSpeedButton6Click();
  void sSpeedButton7Click();
  void sSpeedButton8Click();

  void RefreshPageTilePreview();
  void CountSelectedPageTiles();

  void setVisible(bool visible) override;

  // Controls, by their design names.
  plat::ImageView* sImage1 = nullptr;
  QGroupBox* sGroupBox2 = nullptr;
  QLabel* sLabel5 = nullptr;
  QLabel* sLabel6 = nullptr;
  QLineEdit* sEdit1 = nullptr;
  QLineEdit* sEdit2 = nullptr;
  QGroupBox* sGroupBox1 = nullptr;
  QLabel* sLabel2 = nullptr;
  QLabel* sLabel4 = nullptr;
  QComboBox* sComboBox2 = nullptr;
  QLabel* sLabel1 = nullptr;
  QLabel* sLabel3 = nullptr;
  QComboBox* sComboBox1 = nullptr;
  QGroupBox* sGroupBox5 = nullptr;
  QRadioButton* sRadioButton3 = nullptr;  // 72
  QRadioButton* sRadioButton6 = nullptr;  // 100
  QRadioButton* sRadioButton4 = nullptr;  // 200
  QRadioButton* sRadioButton5 = nullptr;  // 300
  QGroupBox* sGroupBox3 = nullptr;
  QComboBox* sComboBox3 = nullptr;
  QRadioButton* sRadioButton1 = nullptr;
  QRadioButton* sRadioButton2 = nullptr;
  QGroupBox* sGroupBox4 = nullptr;
  std::array<QCheckBox*, 17> sCheckBox{};  // sCheckBox[1] ... sCheckBox[16]
  QPushButton* sSpeedButton5 = nullptr;
  QLabel* sLabel7 = nullptr;
  QLabel* sLabel8 = nullptr;
  QLabel* sLabel9 = nullptr;
  QPushButton* sSpeedButton1 = nullptr;
  QPushButton* sSpeedButton2 = nullptr;
  QPushButton* sSpeedButton4 = nullptr;
  QPushButton* sSpeedButton3 = nullptr;
  QFrame* sPanel1 = nullptr;
  QLabel* sLabel10 = nullptr;
  plat::ImageView* sImage2 = nullptr;
  QLabel* sLabel12 = nullptr;
  QLabel* sLabel11 = nullptr;
  QComboBox* sComboBox4 = nullptr;
  QLabel* sLabel13 = nullptr;
  QComboBox* sComboBox5 = nullptr;
  QPushButton* sSpeedButton6 = nullptr;
  QPushButton* sSpeedButton7 = nullptr;
  QPushButton* sSpeedButton8 = nullptr;

 private:
  void buildControls();
  void bindHandlers();
  void setLanguageTexts(int language);
  void drawIllustration();
  // Resolution caption of the checked radio button (72, 100, 200, 300), 0
  // when none is checked.
  int checkedResolution() const;
  void refreshAreaLabel(QLabel* label, const QComboBox* units, bool width);
  void refreshWidthLabel();
  void refreshHeightLabel();
  void storeSheetFlags();
  // The preview's background: the image to print and the grid lines of the
  // current format, moved by the Position edits.
  void drawPreviewBase(bool a3);

  // The image to print reduced to the preview once, when the window is made:
  // it does not change while the window is up. Null for a blank page.
  QImage previewPicture_;
};

}  // namespace talven::printing
