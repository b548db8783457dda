// The exchange window: page "Importation" receives archives and pictures
// into the picture library, page "Exportation" builds archives from it.
#pragma once

#include <QString>
#include <optional>

#include "libs/kit/modal_window.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QListWidgetItem;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;

namespace dialogkit {
class PictureBox;
}

namespace plat {
class UpDown;
}

namespace rendal {

struct State;

class TForm1 : public dialogkit::ModalWindow {
  Q_OBJECT
 public:
  // Builds the window over `s`: reads the records of the current folder,
  // lists the picture library and opens the page of the request.
  explicit TForm1(State& s, QWidget* parent = nullptr);
  ~TForm1() override;

  State& st;

  // Pages and menus.
  QTabWidget* PageControl1 = nullptr;
  QWidget* TabSheet1 = nullptr;  // "Exportation"
  QWidget* TabSheet2 = nullptr;  // "Importation"
  QMenuBar* MainMenu1 = nullptr;
  QMenu* Fichier1 = nullptr;
  QAction* Sortie1 = nullptr;
  QMenu* Importation = nullptr;
  QAction* Rappeldunearchive1 = nullptr;
  QMenu* Rappel1 = nullptr;
  QAction* Rappeldunearchive2 = nullptr;
  QAction* Nouvellearchive1 = nullptr;
  QAction* SupprimeruneArchiveZIP1 = nullptr;
  QMenu* Langue1 = nullptr;
  QAction* Franais1 = nullptr;
  QAction* Anglais1 = nullptr;
  QAction* Italien1 = nullptr;
  QMenu* Aide1 = nullptr;
  QAction* Accslaideenligne1 = nullptr;
  QAction* SitedeVardelis1 = nullptr;
  QAction* Paramtre1 = nullptr;
  QTimer* Timer1 = nullptr;
  QLineEdit* Edit14 = nullptr;  // hidden: year text
  QLineEdit* Edit2 = nullptr;   // hidden: item text

  // "Exportation" page.
  QComboBox* ComboBox2 = nullptr;  // export year
  QCheckBox* CheckBox7 = nullptr;
  QComboBox* ComboBox1 = nullptr;  // export collection
  QLabel* Label25 = nullptr;
  QLabel* Label26 = nullptr;
  QLabel* Label20 = nullptr;
  QRadioButton* RadioButton9 = nullptr;
  QListWidget* CheckListBox3 = nullptr;  // source list
  QListWidget* CheckListBox1 = nullptr;  // archive item list
  QLabel* Label5 = nullptr;
  QLineEdit* Edit1 = nullptr;  // archive name
  QLabel* Label7 = nullptr;
  QLabel* Label4 = nullptr;    // archive
  QLabel* Label22 = nullptr;
  QPushButton* SpeedButton19 = nullptr;
  QPushButton* SpeedButton6 = nullptr;
  QPushButton* SpeedButton24 = nullptr;
  QPushButton* SpeedButton111 = nullptr;

  // "Importation" page.
  QListWidget* CheckListBox2 = nullptr;  // import source list
  QLabel* Label1 = nullptr;
  QLabel* Label12 = nullptr;
  QLabel* Label16 = nullptr;
  dialogkit::PictureBox* Image1 = nullptr;
  QComboBox* ComboBox3 = nullptr;  // import year
  QCheckBox* CheckBox6 = nullptr;
  QComboBox* ComboBox5 = nullptr;  // import collection
  QLabel* Label72 = nullptr;
  QLabel* Label76 = nullptr;
  QListWidget* ListBox1 = nullptr;  // destination files
  QLabel* Label18 = nullptr;
  QLabel* Label14 = nullptr;
  dialogkit::PictureBox* Image2 = nullptr;
  QPushButton* SpeedButton45 = nullptr;

  // Pages becoming visible.
  void TabSheet1Show();
  void TabSheet2Show();
  // Ways out.
  void Sortie1Click();
  void SpeedButton111Click();

  // Years and collections.
  void ComboBox2Change();
  void ApplyYearChoice();
  void RefillCollectionCombo();
  void ComboBox1Change();
  void ComboBox3Change();
  void ComboBox5Change();
  void CheckBox7Click();
  void CheckBox6Click();

  // Operations of the export, import, history and text parts of the window.
  void Timer1Timer();
  void CheckListBox3Click();
  void ListExportImageSource();
  void PreloadGivenFile();
  void SpeedButton6Click();
  void SaveRecalledArchive();
  void RecallReceivedArchive(int slot);
  void ChooseImageDestination();
  void TranslateToFrench();
  void TranslateToEnglish();
  void TranslateToItalian();

  // Export page
  dialogkit::PictureBox* Image3 = nullptr;  // source preview
  QLabel* Label28 = nullptr;                // source file name
  QLabel* Label30 = nullptr;                // picture size
  QLabel* Label31 = nullptr;                // picture type
  plat::UpDown* UpDown2 = nullptr;
  QPushButton* SpeedButton46 = nullptr;     // "other file", never enabled
  QPushButton* SpeedButton4 = nullptr;      // add the selected item
  QPushButton* SpeedButton5 = nullptr;      // add every item
  QPushButton* SpeedButton21 = nullptr;     // remove the selected archive item
  QPushButton* SpeedButton7 = nullptr;      // remove every archive item
  QCheckBox* CheckBox2 = nullptr;           // "Tout"
  QProgressBar* ProgressBar4 = nullptr;
  QPushButton* SpeedButton22 = nullptr;     // large preview
  QTabWidget* PageControl2 = nullptr;       // "Visuel de l'image"
  dialogkit::PictureBox* Image5 = nullptr;
  QPushButton* BitBtnFermer = nullptr;      // "Fermer"
  QLabel* Label56 = nullptr;                // "Wait"
  QProgressBar* CGauge1 = nullptr;
  QCheckBox* CheckBox8 = nullptr;           // JPEG compression
  QComboBox* ComboBox4 = nullptr;
  QLabel* Label39 = nullptr;
  QPushButton* SpeedButton50 = nullptr;     // stretching of the import page's library preview
  void buildExportPage();
  void RadioButton9Click();
  void UpDown2Click();
  void ShowPictureType();
  void SpeedButton4Click();
  void SpeedButton5Click();
  void SpeedButton21Click();
  void SpeedButton7Click();
  void CheckBox2Click();
  void CheckListBox3ClickCheck(QListWidgetItem* item);
  void SpeedButton22Click();
  bool ValidateArchiveName();
  void SpeedButton19Click();
  void SpeedButton24Click();
  void CheckBox8Click();
  void ComboBox4Change();
  void SpeedButton50Click();

  // Import page
  QGroupBox* RadioGroup2 = nullptr;       // kind of source
  QRadioButton* RadioButton4 = nullptr;   // archive (ZIP)
  QRadioButton* RadioButton19 = nullptr;  // image
  QRadioButton* RadioButton20 = nullptr;  // video
  QRadioButton* RadioButton21 = nullptr;  // all files
  QPushButton* SpeedButton8 = nullptr;    // "Fichier"
  QProgressBar* ProgressBar2 = nullptr;   // unpacking
  QLabel* Label35 = nullptr;              // "Wait"
  QLabel* Label36 = nullptr;              // entry index
  QLabel* Label37 = nullptr;              // "/"
  QLabel* Label38 = nullptr;              // entry count
  QCheckBox* CheckBox1 = nullptr;         // "Tout"
  QLabel* Label34 = nullptr;              // "Wait" while a video starts
  plat::UpDown* UpDown1 = nullptr;        // steps through the source list
  plat::UpDown* UpDown4 = nullptr;        // steps through the library list
  QPushButton* SpeedButton43 = nullptr;   // enlarged view of the source preview
  QPushButton* SpeedButton42 = nullptr;   // enlarged view of the library preview
  QWidget* PageControl3 = nullptr;        // enlarged view
  QWidget* TabSheet4 = nullptr;
  dialogkit::PictureBox* Image8 = nullptr;
  QPushButton* SpeedButton44 = nullptr;   // "Fermer"
  QPushButton* SpeedButton2 = nullptr;    // import the selected item
  QPushButton* SpeedButton1 = nullptr;    // import every ticked item
  QPushButton* SpeedButton27 = nullptr;   // delete the selected library file
  QPushButton* SpeedButton20 = nullptr;   // empty the destination folder
  QProgressBar* ProgressBar3 = nullptr;
  QCheckBox* CheckBox4 = nullptr;         // JPEG compression on import
  QComboBox* ComboBox9 = nullptr;
  QLabel* Label41 = nullptr;
  QCheckBox* CheckBox5 = nullptr;         // never enabled
  QRadioButton* RadioButton22 = nullptr;  // "Importer"
  QRadioButton* RadioButton23 = nullptr;  // "Déplacer", disabled
  QRadioButton* RadioButton5 = nullptr;   // never shown: lists the destination
  QPushButton* SpeedButton29 = nullptr;   // "Accéder aux archives" (export page)
  QPushButton* SpeedButton28 = nullptr;   // empties the archive name (export page)
  QPushButton* SpeedButton41 = nullptr;   // enlarged view of the export preview
  void SpeedButton8Click();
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
  void CheckBox4Click();
  void ComboBox9Change();
  void SpeedButton29Click();
  void SpeedButton28Click();
  void SpeedButton2Click();
  void SpeedButton1Click();
  void SpeedButton27Click();
  void SpeedButton20Click();
  void CheckListBox2Click();
  void UpDown1Click();
  void CheckListBox2DblClick();
  void PlaySourceVideo();
  void ListBox1Click();
  void UpDown4Click();
  void ShowLibraryPicture(const QString& fileName);
  void UpdateRemoveButtonState();
  void SpeedButton43Click();
  void SpeedButton42Click();
  void SpeedButton44Click();
  void SpeedButton41Click();
  void PageControl3MouseDown(QPoint at);
  void PageControl3MouseMove(QPoint at, bool leftButton);
  void PageControl3MouseUp();

 protected:
  void formClose() override;
  void showEvent(QShowEvent* event) override;

 private:
  // Import page
  enum class ImportStep { Copied, Declined, Cancelled, Skipped, Failed };
  void buildImportPage();
  void addReceivedFile(int kind);
  void fillSourceList(bool ticked);
  QString importDestination() const;
  ImportStep ImportCheckedItem();
  ImportStep CopyIntoLibrary();
  void reportFailedImports(const QStringList& names);
  void UncheckMatchingSourceItems(const QString& name);
  QString PrepareExternalPlayerCopy(const QString& name);
  void toggleEnlargedView();
  QPoint viewPressedAt_;
  bool viewMoved_ = false;

  void buildDesign();
  void construct();
  void runPageShow(int index);
  bool enter(const QString& folder);
  void resetDestinationAfterRefusal();
  // The year chosen in `combo` when it may be looked for: refuses a year
  // after the current one (message, back to the current year); nothing
  // when no year folder exists at all.
  std::optional<QString> checkYearChoice(QComboBox* combo);

  bool shown_ = false;
};

// Creates the window over the library's state, runs it modally and destroys it.
void runExchangeWindow();

}  // namespace rendal
