// The "Importation" page (TabSheet2): opening a received archive or file,
// importing its items into the picture library, previews and video
// playback, and the import year and collection.
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

#include "libs/exchange/page_controls.h"

namespace rendal {

using exchange::State;
class TForm1;

class ImportPage : public exchange::ImportPageControls {
  Q_OBJECT
 public:
  ImportPage(TForm1& form, State& s);

  // Source side (with those of ImportPageControls: SpeedButton8 is
  // "Fichier", Label16 counts the ticked items).
  QGroupBox* RadioGroup2 = nullptr;       // kind of source
  QRadioButton* RadioButton4 = nullptr;   // archive (ZIP)
  QRadioButton* RadioButton19 = nullptr;  // image
  QRadioButton* RadioButton20 = nullptr;  // video
  QRadioButton* RadioButton21 = nullptr;  // all files
  QCheckBox* CheckBox1 = nullptr;         // "Tout"
  QLabel* Image6 = nullptr;               // picture beside Label1
  QLabel* Label34 = nullptr;              // "Wait" while a video starts
  QLabel* Label36 = nullptr;              // entry index
  QLabel* Label37 = nullptr;              // "/"
  QLabel* Label38 = nullptr;              // entry count

  // Importing.
  QPushButton* SpeedButton1 = nullptr;    // import every ticked item
  QCheckBox* CheckBox4 = nullptr;         // JPEG compression on import
  QComboBox* ComboBox9 = nullptr;
  QLabel* Label41 = nullptr;              // "(Haute)" until a quality is chosen
  QCheckBox* CheckBox5 = nullptr;         // never enabled
  QGroupBox* RadioGroup3 = nullptr;
  QRadioButton* RadioButton22 = nullptr;  // "Importer"
  QRadioButton* RadioButton23 = nullptr;  // "Déplacer", disabled

  // Library side.
  QLabel* Label33 = nullptr;              // "Année ->"
  QCheckBox* CheckBox6 = nullptr;         // unlocks the year list
  QComboBox* ComboBox3 = nullptr;         // import year
  QLabel* Label72 = nullptr;
  QLabel* Label76 = nullptr;
  QComboBox* ComboBox5 = nullptr;         // import collection
  QListWidget* ListBox1 = nullptr;        // destination files
  dialogkit::PictureBox* Image2 = nullptr;
  plat::UpDown* UpDown4 = nullptr;        // steps through the library list
  QPushButton* SpeedButton42 = nullptr;   // enlarged view of the library preview
  QPushButton* SpeedButton50 = nullptr;   // stretching of the library preview
  QLabel* Label17 = nullptr;              // "QT :" before Label18
  QLabel* Label18 = nullptr;              // number of library files
  QLabel* Label14 = nullptr;              // library file name
  QPushButton* SpeedButton27 = nullptr;   // delete the selected library file
  QPushButton* SpeedButton20 = nullptr;   // empty the destination folder
  QGroupBox* GroupBox1 = nullptr;         // never shown
  QRadioButton* RadioButton5 = nullptr;   // never shown: lists the destination
  QCheckBox* CheckBox3 = nullptr;         // never shown
  // Headings, the help button and the choices nothing reads.
  QLabel* Label9 = nullptr;               // "Source des fichiers"
  QLabel* Label23 = nullptr;              // "Ouvrir ->"
  QLabel* Label6 = nullptr;
  QLabel* Label11 = nullptr;              // "Destination des fichiers à importer"
  QLabel* Label13 = nullptr;              // "Fichier : "
  // Library folder choices of GroupBox1 and accessory kinds of Panel2:
  // hidden, disabled, never shown.
  QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton6 = nullptr,
               *RadioButton7 = nullptr, *RadioButton8 = nullptr, *RadioButton18 = nullptr;
  QFrame* Panel2 = nullptr;
  QPushButton *SpeedButton30 = nullptr, *SpeedButton31 = nullptr, *SpeedButton32 = nullptr,
              *SpeedButton33 = nullptr, *SpeedButton34 = nullptr, *SpeedButton35 = nullptr,
              *SpeedButton36 = nullptr, *SpeedButton37 = nullptr, *SpeedButton38 = nullptr,
              *SpeedButton39 = nullptr, *SpeedButton40 = nullptr;
  // Quarter turns of the selected library photo and their progress.
  QPushButton* SpeedButton51 = nullptr;   // to the left
  QPushButton* SpeedButton52 = nullptr;   // to the right
  QProgressBar* ProgressBar5 = nullptr;

  // Years and collections.
  void CheckBox6Click();
  void ComboBox3Change();
  void ComboBox5Change();

  // Opening a source.
  void SpeedButton8Click() override;
  void UnpackAndListReceivedArchive();
  void UnpackReceivedArchive();
  void ListReceivedItems();
  void AddReceivedBitmap();
  void AddReceivedJpeg();
  void AddReceivedRaw();
  void AddReceivedVideo();
  void AddReceivedAnyFile();
  void CheckListBox2ClickCheck();
  void CheckBox1Click();

  // Importing into the picture library.
  void ChooseImageDestination();
  void CheckBox4Click();
  void ComboBox9Change();
  void SpeedButton2Click() override;
  void SpeedButton1Click();
  void SpeedButton27Click();
  void SpeedButton20Click();
  void UpdateRemoveButtonState();

  // Previews and playback.
  void CheckListBox2Click() override;
  void UpDown1Click() override;
  void CheckListBox2DblClick();
  void PlaySourceVideo();
  void ListBox1Click();
  void UpDown4Click();
  void ShowLibraryPicture(const QString& fileName);
  void SpeedButton43Click() override;
  void SpeedButton42Click();
  void SpeedButton50Click();

  // Recall of an import-history slot; photo rotation.
  void RecallReceivedArchive(int slot);
  void SpeedButton51Click();
  void SpeedButton52Click();
  bool SaveRotatedPhoto(const QString& fileName);

 private:
  enum class ImportStep { Copied, Declined, Cancelled, Skipped, Failed };
  void buildDesign();
  void buildHeadingsAndHiddenChoices();
  void connectHandlers();
  void addReceivedFile(int kind);
  void fillSourceList(bool ticked);
  QString importDestination() const;
  QString enterImportDestination();
  ImportStep ImportCheckedItem();
  ImportStep CopyIntoLibrary();
  void reportFailedImports(const QStringList& names);
  void UncheckMatchingSourceItems(const QString& name);
  QString PrepareExternalPlayerCopy(const QString& name);
  void toggleEnlargedView();
  void resetDestinationAfterRefusal();
  void turnSelectedPhoto(bool right);

  TForm1& form_;
  State& st;
};

}  // namespace rendal
