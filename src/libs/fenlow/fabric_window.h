// The fabric bank window: lists the fabric pictures of "Tissu" in the work
// folder Documents/Vardelis, previews the fabric under the cursor as a tiled
// swatch, steps through the bank ("Balayage"), deletes a fabric after a
// question and returns the chosen one in "donnees.inf" there.
#pragma once

#include <QImage>
#include <QString>

#include "libs/fenlow/bank.h"
#include "libs/fenlow/fabric_scan.h"
#include "libs/kit/modal_window.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

namespace dialogkit {
class PictureBox;
}
namespace plat {
class UpDown;
}

namespace fenlow {

// The preview: 313 x 105 pixels.
constexpr int kSwatchWidth = 313;
constexpr int kSwatchHeight = 105;
// The fabric's top-left square repeated over the preview.
constexpr int kTileSize = 8;

// The swatch of `fabric`: its top-left kTileSize square (white where the
// picture is smaller) repeated over `width` x `height`, starting at (0, 0).
QImage makeSwatch(const QImage& fabric, int width = kSwatchWidth, int height = kSwatchHeight);

// The work folder: Documents/Vardelis under the user's home.
QString fabricWorkFolder();

class TForm2 : public dialogkit::ModalWindow {
  Q_OBJECT
 public:
  // Builds the window: reads the language and the choice record of the work
  // folder, lists the bank and previews the preselected fabric.
  explicit TForm2(QWidget* parent = nullptr);
  ~TForm2() override;

  // Controls, by their design names.
  dialogkit::PictureBox* Image1 = nullptr;
  QListWidget* ListBox1 = nullptr;
  plat::UpDown* UpDown1 = nullptr;
  QPushButton* SpeedButton1 = nullptr;  // "Balayage"
  QPushButton* SpeedButton9 = nullptr;  // "Pause"
  QPushButton* SpeedButton8 = nullptr;  // "Reprise"
  QPushButton* SpeedButton2 = nullptr;  // "Supprimer->"
  QPushButton* SpeedButton6 = nullptr;  // "Sélection"
  QPushButton* SpeedButton7 = nullptr;  // "Annuler"
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;  // quantity
  QLabel* Label6 = nullptr;  // name
  QLabel* Label7 = nullptr;
  QLabel* Label8 = nullptr;  // position
  QLabel* Label9 = nullptr;  // name beside the delete button
  QLabel* Label10 = nullptr; // "Banque : "
  QComboBox* ComboBox1 = nullptr;
  QTimer* Timer1 = nullptr;
  QTimer* Timer2 = nullptr;  // no action

  // Handlers.
  void SpeedButton1Click();  // scan
  void SpeedButton9Click();  // pause
  void SpeedButton8Click();  // resume
  void SpeedButton6Click();  // selection
  void SpeedButton7Click();  // cancel
  void SpeedButton2Click();  // delete
  void ListBox1Click();
  void UpDown1Click();
  void Timer1Timer();
  void Timer2Timer();  // does nothing

  void TranslateToFrench();
  void TranslateToEnglish();
  void TranslateToItalian();

  // State of this window.
  QString WorkFolder;
  int LanguageIndex = 0;
  BankListing Fabrics;
  FabricScan Scan;
  QString CurrentFabricFile;

  int ListedFabricCount() const { return int(Fabrics.names.size()); }
  QString FabricFolder() const { return WorkFolder + QStringLiteral("/Tissu"); }

 private:
  enum class SwatchForm { Creation, Scan, List, UpDown };

  void buildDesign();
  void construct();
  void ListFabricFiles();
  void refillList();
  // Shows fabric `position` as the swatch in `form`; false when its picture
  // could not be read (reported, the labels untouched).
  bool ShowFabricTile(int position, SwatchForm form);
  void showNoFabricMessage();
  // Writes the record and closes; stays open when it could not be written.
  void writeAndClose(bool closeOnFailure);

  bool ticking_ = false;
};

}  // namespace fenlow
