// The "Exportation" page (TabSheet1): the source list with its previews,
// the archive item list with its staging copies, the archive name, the
// creation of the archive and its sending, and the export year and
// collection.
#pragma once

#include <optional>

#include "libs/exchange/page_controls.h"
#include "platform/messages.h"

namespace rendal {

using exchange::State;
class TForm1;

class ExportPage : public QWidget {
  Q_OBJECT
 public:
  ExportPage(TForm1& form, State& s);

  // Year and collection.
  QCheckBox* CheckBox7 = nullptr;  // "Année ->"
  QComboBox* ComboBox2 = nullptr;  // export year
  QLabel* Label25 = nullptr;
  QLabel* Label26 = nullptr;
  QComboBox* ComboBox1 = nullptr;  // export collection

  // Source list and previews.
  QRadioButton* RadioButton9 = nullptr;  // "Image"
  QLabel* Label20 = nullptr;             // number of source items
  QPushButton* SpeedButton46 = nullptr;  // "other file", never enabled
  QLabel* Label28 = nullptr;             // source file name
  QListWidget* CheckListBox3 = nullptr;  // source list
  dialogkit::PictureBox* Image3 = nullptr;  // source preview
  QLabel* Label30 = nullptr;             // picture size
  QLabel* Label31 = nullptr;             // picture type
  plat::UpDown* UpDown2 = nullptr;       // pages through the source list
  QCheckBox* CheckBox2 = nullptr;        // "Tout"
  QProgressBar* ProgressBar4 = nullptr;

  // Moving items.
  QPushButton* SpeedButton4 = nullptr;   // add the selected item
  QPushButton* SpeedButton5 = nullptr;   // add every item
  QPushButton* SpeedButton21 = nullptr;  // remove the selected archive item
  QPushButton* SpeedButton7 = nullptr;   // remove every archive item

  // Large preview panel.
  QPushButton* SpeedButton22 = nullptr;  // "Visuel"
  QPushButton* SpeedButton41 = nullptr;  // enlarged view of the source preview
  QTabWidget* PageControl2 = nullptr;    // "Visuel de l'image"
  QWidget* TabSheet3 = nullptr;
  dialogkit::PictureBox* Image5 = nullptr;
  QPushButton* SpeedButton26 = nullptr;  // "Fermer"
  QPushButton* SpeedButton48 = nullptr;  // real or stretched size of Image3

  // Archive.
  QLabel* Label5 = nullptr;              // "Nom :"
  QLineEdit* Edit1 = nullptr;            // archive name
  QPushButton* SpeedButton28 = nullptr;  // empties the archive name
  QListWidget* CheckListBox1 = nullptr;  // archive item list
  plat::UpDown* UpDown3 = nullptr;       // steps through the archive item list
  plat::FileRequest OpenDialog1;         // archives of the year ("Archive (*.zip)|*.zip")
  QLabel* Label7 = nullptr;
  QLabel* Label4 = nullptr;              // archive
  QLabel* Label22 = nullptr;             // number of archive items
  QPushButton* SpeedButton19 = nullptr;  // "Nouveau"
  QPushButton* SpeedButton6 = nullptr;   // "Créer l'archive"
  QPushButton* SpeedButton24 = nullptr;  // "Expédier l'archive"
  QPushButton* SpeedButton29 = nullptr;  // "Accéder aux archives"
  QPushButton* SpeedButton111 = nullptr; // "Sortie"
  QLabel* Label56 = nullptr;             // "Wait"
  QProgressBar* CGauge1 = nullptr;
  QCheckBox* CheckBox8 = nullptr;        // JPEG compression
  QComboBox* ComboBox4 = nullptr;
  QLabel* Label39 = nullptr;

  // Headings, the help button and the choices nothing reads.
  QLabel* Label8 = nullptr;               // "Source des fichiers"
  QLabel* Label27 = nullptr;              // beside "Autre"
  QRadioButton* RadioButton3 = nullptr;   // "Autre", never enabled
  QGroupBox* RadioGroup1 = nullptr;       // "Destination"
  QRadioButton* RadioButton15 = nullptr;  // "Archive (ZIP)", checked
  QRadioButton* RadioButton16 = nullptr;  // "Archive (RAR)", disabled
  QPushButton* SpeedButton25 = nullptr;   // help on this page
  // Library folder choices and accessory kinds: hidden, disabled, never shown.
  QRadioButton *RadioButton10 = nullptr, *RadioButton11 = nullptr, *RadioButton12 = nullptr,
               *RadioButton13 = nullptr, *RadioButton14 = nullptr, *RadioButton17 = nullptr;
  QPushButton *SpeedButton3 = nullptr, *SpeedButton9 = nullptr, *SpeedButton10 = nullptr,
              *SpeedButton11 = nullptr, *SpeedButton12 = nullptr, *SpeedButton13 = nullptr,
              *SpeedButton14 = nullptr, *SpeedButton15 = nullptr, *SpeedButton16 = nullptr,
              *SpeedButton17 = nullptr, *SpeedButton18 = nullptr;

  // Years and collections.
  void CheckBox7Click();
  void ComboBox2Change();
  void ApplyYearChoice();
  void RefillCollectionCombo();
  void ComboBox1Change();

  // Source list.
  void RadioButton9Click();
  void ListExportImageSource();
  void CheckListBox3Click();
  void CheckListBox3ClickCheck(QListWidgetItem* item);
  void UpDown2Click();
  void ShowPictureType();
  void CheckBox2Click();
  void PreloadGivenFile();

  // Archive item list.
  void SpeedButton4Click();
  void SpeedButton5Click();
  void SpeedButton21Click();
  void SpeedButton7Click();
  void SpeedButton22Click();
  void SpeedButton41Click();

  // Archive name, creation and sending.
  bool ValidateArchiveName();
  void SpeedButton19Click();
  void SpeedButton6Click();
  void SpeedButton24Click();
  void SpeedButton28Click();
  void SpeedButton29Click();
  void CheckBox8Click();
  void ComboBox4Change();

  // Archive history, recall, rebuild and deletion; the archive item list.
  void Rappeldunearchive2Click();
  bool RecallExportArchive(const QString& path);
  bool SpeedButton23Click();  // rebuild; false when it failed
  void SupprimeruneArchiveZIP1Click();
  void CheckListBox1Click();
  void UpDown3Click();
  void SpeedButton26Click();
  // The mouse on the large view: a drag moves it, a click closes it.
  void PageControl2MouseDown(QPoint at);
  void PageControl2MouseMove(QPoint at, bool leftButton);
  void PageControl2MouseUp();
  void SpeedButton48Click();

 private:
  // "Nouveau"; false when saving the archive in progress failed and it stays.
  bool startNewArchive();
  std::optional<QString> chooseYearArchive();
  void buildDesign();
  void buildHeadingsAndHiddenChoices();
  void connectHandlers();
  // The source folder of the export year and collection, whatever folder
  // was listed or entered since.
  QString sourceFolder() const;
  QString sourcePathOf(const QString& name) const;
  void previewSource(const QString& path);

  TForm1& form_;
  State& st;
  exchange::ViewDragState viewDrag_;
};

}  // namespace rendal
