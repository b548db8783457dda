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

class ExportPage : public exchange::ExportPageControls {
  Q_OBJECT
 public:
  ExportPage(TForm1& form, State& s);

  // Year and collection (with ComboBox2, the year).
  QLabel* Label3 = nullptr;        // "Année ->" before the year list
  QComboBox* ComboBox5 = nullptr;  // collection, "Utilisateur" first
  QLabel* Label27 = nullptr;       // "Autre dossier ->" before SpeedButton460
  QPushButton* SpeedButton460 = nullptr;  // opens the collection folder

  // Source (with RadioButton9 "Image", the only source kind; the source
  // list is checked while an item is in the archive).
  QGroupBox* GroupBox2 = nullptr;        // "Dossier source"
  // "Mannequin", "Avec son Mannequin" and the accessory panel of the group
  // are hidden and never shown: not built.
  QRadioButton* RadioButton12 = nullptr;
  QCheckBox* CheckBox2 = nullptr;
  QWidget* Panel1 = nullptr;

  // Collection items: the name.
  QPushButton* SpeedButton1 = nullptr;   // empties the name

  // Headings: "Source des fichiers" over the add buttons, "Collection en
  // cours" over the name field and beside the item list's stepper.
  QLabel* Label8 = nullptr;
  QLabel* Label32 = nullptr;
  QLabel* Label72 = nullptr;

  // JPEG compression: shown, disabled, never enabled.
  QCheckBox* CheckBox7 = nullptr;
  QComboBox* ComboBox9 = nullptr;
  QLabel* Label41 = nullptr;

  // Years and collections.
  void ComboBox2Change() override;
  void ApplyYearChoice();
  void RefillCollectionCombo();
  void ComboBox5Change();

  // Source list.
  void RadioButton9Click() override;
  void CheckListBox3Click() override;
  void UpDown2Click() override;
  void ShowPictureType();
  void PreloadGivenFile();

  // Items.
  bool ValidateCollectionName();
  void SpeedButton4Click() override;
  void SpeedButton5Click() override;
  void SpeedButton21Click() override;
  void SpeedButton7Click() override;
  void CheckListBox1Click() override;
  void UpDown3Click() override;

  // New collection, creation, sending, recall, rebuild.
  void SpeedButton19Click() override;
  void SpeedButton6Click() override;
  void SpeedButton24Click() override;
  void Rappeldunearchive2Click() override;
  bool RecallExportArchive(const QString& path);
  bool SpeedButton23Click();  // rebuild; false when it failed
  void SupprimeruneArchiveZIP1Click() override;

  // Small buttons and the large view.
  void SpeedButton1Click();
  // Shows `text` whole in the name field, however long (an opened archive's path).
  void showWholeText(const QString& text);
  void SpeedButton22Click() override;
  void SpeedButton29Click() override;
  void SpeedButton41Click() override;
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
  QString chosenCollectionFolder(const QString& year) const;

  TForm1& form_;
  State& st;
};

}  // namespace rendalox
