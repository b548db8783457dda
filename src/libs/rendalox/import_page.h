// The "Importation" page (TabSheet2): opening a received collection
// archive, its unpacked files with previews and playback, importing them as
// a new collection with the naming panel, the history recalls, and the
// collection browser over the Images tree that chooses where an import goes.
#pragma once

#include <QPoint>
#include <QString>

#include "libs/exchange/page_controls.h"

namespace rendalox {

using exchange::State;
class TForm1;

class ImportPage : public exchange::ImportPageControls {
  Q_OBJECT
 public:
  ImportPage(TForm1& form, State& s);

  // Opening and the received list (with those of ImportPageControls:
  // SpeedButton8 is "Collection").
  QLabel* Label9 = nullptr;              // "Collection à importer"
  QLabel* Label23 = nullptr;             // "Ouvrir ->" before SpeedButton8
  QGroupBox* RadioGroup2 = nullptr;      // "Source", around CheckBox1
  QCheckBox* CheckBox1 = nullptr;        // "Archive (ZIP)", ticked, disabled
  QLabel* Label6 = nullptr;              // "Contenu de la source :" before Label1
  QLabel* Label2 = nullptr;              // picture size
  QLabel* Label29 = nullptr;             // picture type
  QPushButton* SpeedButton28 = nullptr;  // clears the received list
  QPushButton* SpeedButton1000 = nullptr;  // opens the listed folder
  QLabel* Label36 = nullptr;             // "Wait"

  // Naming panel.
  QFrame* Panel2 = nullptr;
  QLabel* Label75 = nullptr;
  QLineEdit* Edit4 = nullptr;
  QPushButton* SpeedButton1810 = nullptr;  // "Créer"
  QPushButton* SpeedButton1811 = nullptr;  // "Annuler"

  // Collection browser.
  QLabel* Label11 = nullptr;  // "Liste des collections"
  QLabel* Label13 = nullptr;  // "Nom :"
  QLabel* Label18 = nullptr;  // current folder's name
  QLabel* Label17 = nullptr;  // "Nombre :"
  QLabel* Label14 = nullptr;  // number of files
  QLabel* Label26 = nullptr;  // "Collection :"
  QLabel* Label33 = nullptr;  // number of collections of the export year
  plat::DirectoryListBox* DirectoryListBox1 = nullptr;
  plat::FileListBox* FileListBox1 = nullptr;
  plat::UpDown* UpDown4 = nullptr;
  QPushButton* SpeedButton32 = nullptr;   // large preview of the browser's file
  QPushButton* SpeedButton300 = nullptr;  // stretch of Image8
  QPushButton* SpeedButton100 = nullptr;  // "Archiver", never enabled
  QPushButton* SpeedButton31 = nullptr;   // "Supprimer", never enabled

  // Opening.
  void SpeedButton8Click() override;
  void UnpackAndListReceivedArchive();
  void UnpackReceivedArchive();
  void ListReceivedItems();
  void AddReceivedBitmap();
  void AddReceivedJpeg();
  void RecallReceivedArchive(int slot);

  // Items and previews.
  void CheckListBox2Click() override;
  void UpDown1Click() override;
  void SpeedButton43Click() override;
  void ShowReceivedPictureType();
  void SpeedButton28Click();
  void SpeedButton1000Click();

  // Importing.
  void SpeedButton2Click() override;
  void SpeedButton1810Click();
  void SpeedButton1811Click();

  // Browser.
  void DirectoryListBox1Change();
  void FileListBox1Change();
  void UpDown4Click();
  void SpeedButton32Click();
  void SpeedButton300Click();
  // Shows the Images folder (window creation, after an opening).
  void showImagesFolder();

  void ResetImportPage();

  // The archive whose files the list holds; the collection is named after it.
  QString listedArchivePath() const { return listedArchive_; }

 private:
  void buildDesign();
  void buildBrowser();
  void connectHandlers();
  void addReceivedPicture(bool jpegOnly);
  // Copies the received files into <browser folder>/<name>, tells the
  // result and refills the collection list.
  void importAs(const QString& name, bool withProgress);
  void refillCollections();
  bool loadPreview(const QString& path);
  void placeLargePreview();
  int wrapped(int position, int count) const;

  TForm1& form_;
  State& st;
  QString imagesFolder_;
  QString listedArchive_;
  bool firstVideoPending_ = false;
  bool recalledJpegPending_ = false;
};

}  // namespace rendalox
