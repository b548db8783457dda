// The accessory bank window: the pictures of twelve categories, each a
// folder under "accessoires" of the folder current when the window opens;
// steps through them, deletes one after a question and returns the chosen
// category and file in "donnees.inf" there.
#pragma once

#include <QString>
#include <array>

#include "libs/fenlow/bank.h"
#include "libs/kit/modal_window.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;

namespace dialogkit {
class PictureBox;
}
namespace plat {
class UpDown;
}

namespace fenlow {

// The twelve categories in list order.
constexpr int kCategoryCount = 12;
// The category the window opens on ("Chaussures").
constexpr int kFirstCategory = 5;

struct Category {
  const char* folder;   // also the French item
  const char* design;   // the item of the window design
  const char* english;  // English item and type label
  const char* italian;
};
const std::array<Category, kCategoryCount>& categories();

class TForm1 : public dialogkit::ModalWindow {
  Q_OBJECT
 public:
  // Builds the window over the folder current now: reads the language and
  // the choice record there, lists the bank and opens "Chaussures".
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // Controls, by their design names.
  QLabel* Label1 = nullptr;
  QScrollArea* ScrollBox1 = nullptr;
  dialogkit::PictureBox* Image1 = nullptr;
  QLabel* Label10 = nullptr;  // "Créateur : "
  QComboBox* ComboBox2 = nullptr;
  QLabel* Label11 = nullptr;
  QLabel* Label4 = nullptr;   // "Type :"
  QLabel* Label6 = nullptr;   // category of the list
  QComboBox* ComboBox1 = nullptr;
  QLabel* Label2 = nullptr;   // "Nombre : "
  QLabel* Label8 = nullptr;   // position
  QLabel* Label3 = nullptr;   // "/"
  QLabel* Label5 = nullptr;   // number of entries
  QLabel* Label7 = nullptr;   // name shown
  QListWidget* ListBox1 = nullptr;
  plat::UpDown* UpDown1 = nullptr;
  QPushButton* SpeedButton1 = nullptr;  // delete
  QPushButton* SpeedButton6 = nullptr;  // "Sélection OK"
  QPushButton* SpeedButton7 = nullptr;  // "Annulation"
  QLineEdit* Edit1 = nullptr;           // hidden: the name shown
  QLineEdit* Edit2 = nullptr;           // hidden: the name to delete

  // Handlers.
  void ComboBox1Change();
  void ListBox1Click();
  void UpDown1Click();
  void SpeedButton1Click();  // delete
  void SpeedButton6Click();  // selection
  void SpeedButton7Click();  // cancel

  void TranslateToFrench();
  void TranslateToEnglish();
  void TranslateToItalian();

  // State of this window.
  QString BaseFolder;
  QString CategoryFolderName;
  QString ListedFolder;  // the folder the list shows; empty when it has none
  BankListing Accessories;
  int AccessoryPosition = -1;
  int LanguageIndex = 0;  // of "pstat7.000"
  QString CurrentAccessoryFile;

  int ListedAccessoryCount() const { return int(Accessories.names.size()); }
  QString AccessoriesFolder() const { return BaseFolder + QStringLiteral("/accessoires"); }

 private:
  void buildDesign();
  void construct();
  void ListAccessoryFiles();
  void listWithMessage();
  void refillList();
  // The accessory shown: CurrentAccessoryFile and Edit1.
  void showName(const QString& name);
  // The list or up-down click on `row`.
  void showEntry(int row, bool fromUpDown);
  // Loads `folder`/`name` into Image1 when that file exists.
  void showIfPresent(const QString& folder, const QString& name);
  // After a deletion: selects the second entry (the only one when one is
  // left) and shows it from `pictureFolder`; false when none is left.
  bool selectAfterDeletion(const QString& pictureFolder);
  void writeAndClose(bool closeOnFailure);
};

}  // namespace fenlow
