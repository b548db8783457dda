// The "Exportation" page (TabSheet1): the year and collection choice, the
// source list with its preview, the collection's item list, its name, the
// creation of its archive straight from the source files, its sending, and
// the recall and rebuild of an archive built earlier.
#pragma once

#include <QStringList>

#include "libs/exchange/page_controls.h"
#include "platform/messages.h"

namespace rendalox {

using exchange::State;
class TForm1;

class ExportPage : public QWidget {
  Q_OBJECT
 public:
  ExportPage(TForm1& form, State& s);

  // Year and collection.
  QComboBox* ComboBox2 = nullptr;  // year
  QComboBox* ComboBox5 = nullptr;  // collection, "Utilisateur" first
  QLabel* Label33 = nullptr;       // number of collections
  QPushButton* SpeedButton460 = nullptr;  // opens the collection folder

  // Source.
  QGroupBox* GroupBox2 = nullptr;        // "Dossier source"
  QRadioButton* RadioButton9 = nullptr;  // "Image", the only source kind
  // "Mannequin", "Avec son Mannequin" and the accessory panel of the group
  // are hidden and never shown: not built.
  QRadioButton* RadioButton12 = nullptr;
  QCheckBox* CheckBox2 = nullptr;
  QWidget* Panel1 = nullptr;
  QLabel* Label20 = nullptr;             // number of source items
  QLabel* Label28 = nullptr;             // listed path of the selected source
  QListWidget* CheckListBox3 = nullptr;  // source list: checked while in the archive
  dialogkit::PictureBox* Image3 = nullptr;
  QLabel* Label30 = nullptr;             // picture size
  QLabel* Label31 = nullptr;             // picture type
  plat::UpDown* UpDown2 = nullptr;
  QPushButton* SpeedButton4 = nullptr;   // add the selected item
  QPushButton* SpeedButton5 = nullptr;   // add every item
  QProgressBar* ProgressBar4 = nullptr;
  QPushButton* SpeedButton41 = nullptr;  // large view of the source preview
  QPushButton* SpeedButton48 = nullptr;  // real or stretched size of Image3

  // Collection items.
  QListWidget* CheckListBox1 = nullptr;
  QLabel* Label22 = nullptr;
  plat::UpDown* UpDown3 = nullptr;
  QPushButton* SpeedButton21 = nullptr;  // remove the selected item
  QPushButton* SpeedButton7 = nullptr;   // remove every item
  QLabel* Label7 = nullptr;              // "Collection :"
  QLabel* Label4 = nullptr;              // collection or archive
  QLabel* Label5 = nullptr;              // "Nom : "
  QLineEdit* Edit1 = nullptr;            // collection name
  QPushButton* SpeedButton1 = nullptr;   // empties the name
  QPushButton* SpeedButton19 = nullptr;  // "Nouvelle collection"
  QPushButton* SpeedButton6 = nullptr;   // "Créer l'archive"
  QPushButton* SpeedButton24 = nullptr;  // "Expédier l'archive"
  QPushButton* SpeedButton29 = nullptr;  // "Accéder aux archives"
  QPushButton* SpeedButton111 = nullptr; // exit
  QPushButton* SpeedButton25 = nullptr;  // help on this page
  QGroupBox* RadioGroup1 = nullptr;      // "Destination": nothing reads it
  QRadioButton* RadioButton15 = nullptr; // "Archive (ZIP)", checked
  QRadioButton* RadioButton16 = nullptr; // "Archive (RAR)", disabled
  QProgressBar* CGauge1 = nullptr;
  QLabel* Label56 = nullptr;             // "Wait"
  plat::FileRequest OpenDialog1;         // "Archive (*.zip)|*.zip"

  // JPEG compression: shown, disabled, never enabled.
  QCheckBox* CheckBox7 = nullptr;
  QComboBox* ComboBox9 = nullptr;
  QLabel* Label41 = nullptr;

  // Large view.
  QPushButton* SpeedButton22 = nullptr;
  QTabWidget* PageControl2 = nullptr;
  QWidget* TabSheet3 = nullptr;
  dialogkit::PictureBox* Image5 = nullptr;
  QPushButton* SpeedButton26 = nullptr;  // "Fermer"

  // Years and collections.
  void ComboBox2Change();
  void ApplyYearChoice();
  void RefillCollectionCombo();
  void ComboBox5Change();

  // Source list.
  void RadioButton9Click();
  void CheckListBox3Click();
  void UpDown2Click();
  void ShowPictureType();
  void PreloadGivenFile();

  // Items.
  bool ValidateCollectionName();
  void SpeedButton4Click();
  void SpeedButton5Click();
  void SpeedButton21Click();
  void SpeedButton7Click();
  void CheckListBox1Click();
  void UpDown3Click();

  // New collection, creation, sending, recall, rebuild.
  void SpeedButton19Click();
  void SpeedButton6Click();
  void SpeedButton24Click();
  void Rappeldunearchive2Click();
  bool RecallExportArchive(const QString& path);
  bool SpeedButton23Click();  // rebuild; false when it failed
  void SupprimeruneArchiveZIP1Click();

  // Small buttons and the large view.
  void SpeedButton1Click();
  // Shows `text` whole in the name field, however long (an opened archive's path).
  void showWholeText(const QString& text);
  void SpeedButton22Click();
  void SpeedButton26Click();
  // The mouse on the large view: a drag moves it, a click closes it.
  void PageControl2MouseDown(QPoint at);
  void PageControl2MouseMove(QPoint at, bool leftButton);
  void PageControl2MouseUp();
  void SpeedButton29Click();
  void SpeedButton41Click();
  void SpeedButton48Click();
  void SpeedButton460Click();

  // "Nouvelle collection"; false when saving the archive in work failed.
  bool startNewCollection();

 private:
  // An archive of the current year chosen in the open dialog; empty when cancelled.
  QString chooseYearArchive();
  void buildDesign();
  void connectHandlers();
  QStringList itemTexts() const;
  void previewSource(const QString& path);

  TForm1& form_;
  State& st;
  exchange::ViewDragState viewDrag_;
};

}  // namespace rendalox
