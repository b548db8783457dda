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

class ExportPage : public exchange::ExportPageControls {
  Q_OBJECT
 public:
  ExportPage(TForm1& form, State& s);

  // Year and collection (with ComboBox2, the export year).
  QLabel* Label32 = nullptr;       // "Année ->"
  QCheckBox* CheckBox7 = nullptr;  // unlocks the year list
  QLabel* Label25 = nullptr;
  QLabel* Label26 = nullptr;
  QComboBox* ComboBox1 = nullptr;  // export collection

  // Source choice (with RadioButton9 "Image").
  QGroupBox* GroupBox2 = nullptr;        // "Dossier source"
  QRadioButton* RadioButton3 = nullptr;  // "Autre", never enabled
  QPushButton* SpeedButton46 = nullptr;  // "other file", never enabled

  // Source list.
  QCheckBox* CheckBox2 = nullptr;        // "Tout"

  // Archive.
  QPushButton* SpeedButton28 = nullptr;  // empties the archive name
  QCheckBox* CheckBox8 = nullptr;        // JPEG compression
  QComboBox* ComboBox4 = nullptr;
  QLabel* Label39 = nullptr;              // "(Haute)" until a quality is chosen

  // Headings and the choices nothing reads.
  QLabel* Label8 = nullptr;               // "Source des fichiers"
  QLabel* Label27 = nullptr;              // "Autre dossier ->"
  // Library folder choices and accessory kinds: hidden, disabled, never shown.
  QRadioButton *RadioButton10 = nullptr, *RadioButton11 = nullptr, *RadioButton12 = nullptr,
               *RadioButton13 = nullptr, *RadioButton14 = nullptr, *RadioButton17 = nullptr;
  QPushButton *SpeedButton3 = nullptr, *SpeedButton9 = nullptr, *SpeedButton10 = nullptr,
              *SpeedButton11 = nullptr, *SpeedButton12 = nullptr, *SpeedButton13 = nullptr,
              *SpeedButton14 = nullptr, *SpeedButton15 = nullptr, *SpeedButton16 = nullptr,
              *SpeedButton17 = nullptr, *SpeedButton18 = nullptr;

  // Years and collections.
  void CheckBox7Click();
  void ComboBox2Change() override;
  void ApplyYearChoice();
  void RefillCollectionCombo();
  void ComboBox1Change();

  // Source list.
  void RadioButton9Click() override;
  void ListExportImageSource();
  void CheckListBox3Click() override;
  void CheckListBox3ClickCheck(QListWidgetItem* item);
  void UpDown2Click() override;
  void ShowPictureType();
  void CheckBox2Click();
  void PreloadGivenFile();

  // Archive item list.
  void SpeedButton4Click() override;
  void SpeedButton5Click() override;
  void SpeedButton21Click() override;
  void SpeedButton7Click() override;
  void SpeedButton22Click() override;
  void SpeedButton41Click() override;

  // Archive name, creation and sending.
  bool ValidateArchiveName();
  void SpeedButton19Click() override;
  void SpeedButton6Click() override;
  void SpeedButton24Click() override;
  void SpeedButton28Click();
  void SpeedButton29Click() override;
  void CheckBox8Click();
  void ComboBox4Change();

  // Archive history, recall, rebuild and deletion; the archive item list.
  void Rappeldunearchive2Click() override;
  bool RecallExportArchive(const QString& path);
  bool SpeedButton23Click();  // rebuild; false when it failed
  void SupprimeruneArchiveZIP1Click() override;
  void CheckListBox1Click() override;
  void UpDown3Click() override;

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
};

}  // namespace rendal
