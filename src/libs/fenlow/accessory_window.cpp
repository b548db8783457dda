/*
 * Runs a modal window in which the user browses the picture files of one accessory category at a
 * time, picks one and returns it through the record behind accessoryChoice(), which writeChoice is
 * given on closing. The constructor builds the controls, reads the language and the former choice,
 * and ends by loading kFirstCategory through ComboBox1Change. From there list and up-down clicks
 * go through showEntry, which updates picture, name and buttons. A row of ListBox1 serves as an
 * index into Accessories.names, whose files lie in ListedFolder, so handlers check it against the
 * listing before using it.
 */
#include "libs/fenlow/accessory_window.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QListWidget>
#include <QScrollArea>
#include <QStyle>

#include "libs/fenlow/design.h"
#include "libs/fenlow/records.h"
#include "libs/kit/picture_box.h"
#include "platform/cp1252.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/records.h"
#include "platform/widgets.h"

namespace fenlow {
namespace {

// The position of a row is the index ComboBox1 gives back and that CategoryIndex in the record
// keeps, so moving a row changes what a stored index refers to. The folder column is both a
// directory name and the French text of the box, so rewording it changes where files are looked
// for. The first two columns differ for "Cravates" and "Noeud" and are not interchangeable.
constexpr std::array<Category, kCategoryCount> kCategories{{
    {"Boutons", "Boutons", "Put", " Bottoni "},
    {"Bottes", "Bottes", "Boots", " Stivali "},
    {"Boucles", "Boucles", "Buckles", " Ricci "},
    {"Ceintures", "Ceintures", "Belts", " Cinture "},
    {"Chapeaux", "Chapeaux", "Hats", " Cappelli "},
    {"Chaussures", "Chaussures", "Shoes", " Scarpe "},
    {"Colliers", "Colliers", "Necklaces", " Collane "},
    {"Cravates", "Cravattes", "Ties", " Cravatte "},
    {"Foulards", "Foulards", "Scarfs", " Foulard "},
    {"Lunettes", "Lunettes", "Glasses", " Occhiali "},
    {"Noeud", "Noeux", "Knot", " Nodo "},
    {"Sacs", "Sacs", "Bags", " Borse "},
}};

// The first listing's folder: "accessoires" inside "accessoires".
const char* const kStartFolder = "accessoires";

// The texts one language gives the window.
struct AccessoryTexts {
  const char* caption;
  const char* listHint;
  const char* label1;
  const char* label2;
  const char* label10;
  const char* removeHint;
  const char* select;
  const char* selectHint;
  const char* cancel;
  const char* cancelHint;
  // Selects the column of Category that fills ComboBox1 in this language; applyTexts reads it as
  // c.*t.item.
  const char* Category::*item;
};

const AccessoryTexts kDesignTexts{"Banque des Accessoires", "Banque personnelle de Tissu",
                                  " Informations Fichiers Accessoires", "Nombre : ", "Créateur : ", "",
                                  "Sélection  OK", "Sélection du Tissu et sortie", "Annulation",
                                  "Sortie sans sélection", &Category::design};
const AccessoryTexts kFrenchTexts{"Banque des Accessoires", "Banque personnelle de Accessoires",
                                  "  Information fichier accessoires", "Nombre :", "Créateur : ",
                                  "Suppression de l'accessoire en cours", "Sélection OK", "Sélection et sortie",
                                  "Annulation", "Sortie sans sélection", &Category::folder};
const AccessoryTexts kEnglishTexts{"Bank of accessories", "Personal  bank", "      Information file accessories",
                                   "Number :", "Creator :", "To suppress the accessory in progress",
                                   "Selection Ok", "Selection and exit", "Cancellation", "Exit without selection",
                                   &Category::english};
const AccessoryTexts kItalianTexts{" Banca degli Accessori ", " Banca personale di Accessori ",
                                   " Notizia schedario accessori ", " Numero :", " Creatore: ",
                                   " Soppressione dell'accessorio in corso ", " Selezione OK ",
                                   " Selezione ed uscita ", " Annullamento ", " Uscita senza selezione ",
                                   &Category::italian};

QString u(const char* text) { return QString::fromUtf8(text); }

// Refilling ComboBox1 drops its selection, so a caller that needs a category has to select one
// afterwards, as construct does after translating. The entries keep the order of kCategories in
// each language.
void applyTexts(TForm1& w, const AccessoryTexts& t) {
  w.setWindowTitle(u(t.caption));
  w.ListBox1->setToolTip(u(t.listHint));
  w.Label1->setText(u(t.label1));
  w.Label2->setText(u(t.label2));
  w.Label10->setText(u(t.label10));
  w.SpeedButton1->setToolTip(u(t.removeHint));
  w.SpeedButton6->setText(u(t.select));
  w.SpeedButton6->setToolTip(u(t.selectHint));
  w.SpeedButton7->setText(u(t.cancel));
  w.SpeedButton7->setToolTip(u(t.cancelHint));
  w.ComboBox1->clear();
  for (const Category& c : kCategories) w.ComboBox1->addItem(u(c.*t.item));
}

// The name shown in Label7: without its last four characters (its
// extension), whole when it is not longer than that.
QString shownName(const QString& name) { return name.size() > 4 ? name.left(name.size() - 4) : name; }

}  // namespace

const std::array<Category, kCategoryCount>& categories() { return kCategories; }

TForm1::TForm1(QWidget* parent) : dialogkit::ModalWindow(parent) {
  buildDesign();
  construct();
}

TForm1::~TForm1() = default;

void TForm1::buildDesign() {
  using design::button;
  using design::label;
  using design::place;
  setObjectName(QStringLiteral("TForm1"));
  setFixedSize(292, 528);

  Label1 = label(this, "Label1", QString(), 8, 6, 276);
  ScrollBox1 = place(new QScrollArea, this, "ScrollBox1", 33, 26, 225, 204);
  ScrollBox1->setAlignment(Qt::AlignCenter);
  Image1 = new dialogkit::PictureBox;
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setFixedSize(221, 200);
  Image1->setStretch(true);
  Image1->setToolTip(QStringLiteral("Tissu en Cours de visualisation"));
  // The scroll area takes ownership of the picture here, which is why Image1 is created without a
  // parent.
  ScrollBox1->setWidget(Image1);

  Label10 = label(this, "Label10", QString(), 8, 238);
  ComboBox2 = place(new QComboBox, this, "ComboBox2", 80, 236, 110, 20);
  ComboBox2->addItem(QStringLiteral("Vardelis"));
  Label11 = label(this, "Label11", QStringLiteral("Vardelis"), 196, 238, 88);
  Label4 = label(this, "Label4", QStringLiteral("Type :"), 8, 262, 50);
  Label6 = label(this, "Label6", QStringLiteral("Inconnu"), 60, 262, 224);
  ComboBox1 = place(new QComboBox, this, "ComboBox1", 8, 284, 276, 22);
  Label2 = label(this, "Label2", QString(), 8, 312);
  Label8 = label(this, "Label8", QStringLiteral("00"), 80, 312, 30);
  Label3 = label(this, "Label3", QStringLiteral("/"), 112, 312, 10);
  Label5 = label(this, "Label5", QStringLiteral("00"), 124, 312, 40);
  Label7 = label(this, "Label7", QStringLiteral("Aucun"), 8, 332, 276);
  ListBox1 = place(new QListWidget, this, "ListBox1", 8, 352, 276, 104);
  UpDown1 = design::listUpDown(this, kMaxBankNames, 8, 462, 50, 22);
  SpeedButton1 = button(this, "SpeedButton1", QString(), 250, 462, 34, 22);
  SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
  SpeedButton6 = button(this, "SpeedButton6", QString(), 8, 494, 136, 28, true);
  SpeedButton7 = button(this, "SpeedButton7", QString(), 148, 494, 136, 28, true);
  // Nothing is shown yet; showEntry enables both buttons once a picture has loaded.
  SpeedButton1->setEnabled(false);
  SpeedButton6->setEnabled(false);
  // Hidden carriers of the name shown and of the name to delete.
  Edit1 = design::hiddenEdit(this, "Edit1");
  Edit2 = design::hiddenEdit(this, "Edit2");

  applyTexts(*this, kDesignTexts);
  // Adding entries to an empty box can select the first one, so the selection is cleared to let
  // the placeholder show.
  ComboBox1->setCurrentIndex(-1);
  ComboBox1->setPlaceholderText(QStringLiteral("Standard"));

  // The handlers are connected last, so filling the box above cannot run ComboBox1Change on a
  // half-built window.
  plat::onComboChange(ComboBox1, [this] { ComboBox1Change(); });
  plat::onClick(SpeedButton1, [this] { SpeedButton1Click(); });
  plat::onClick(SpeedButton6, [this] { SpeedButton6Click(); });
  plat::onClick(SpeedButton7, [this] { SpeedButton7Click(); });
  plat::onListClick(ListBox1, [this] { ListBox1Click(); });
  connect(UpDown1, &plat::UpDown::clicked, this, [this] { plat::guard([this] { UpDown1Click(); }); });
}

void TForm1::TranslateToFrench() { applyTexts(*this, kFrenchTexts); }
void TForm1::TranslateToEnglish() { applyTexts(*this, kEnglishTexts); }
void TForm1::TranslateToItalian() { applyTexts(*this, kItalianTexts); }

// The order matters: BaseFolder leads to both the language file and the stored choice, and
// translating refills ComboBox1, so the category is selected only at the end. The stored row is
// first tried against the listing of the start folder, then the listing of kFirstCategory takes
// its place.
void TForm1::construct() {
  BaseFolder = plat::currentFolder();
  LanguageIndex = readLanguageFile(BaseFolder);
  design::translate(*this, LanguageIndex);
  AccessoryPosition = -1;
  TAccessoryChoiceRecord& record = accessoryChoice();
  readChoice(BaseFolder, record);

  CategoryFolderName = QLatin1String(kStartFolder);
  listWithMessage();
  Label5->setText(QString::number(Accessories.count));
  if (ListedAccessoryCount() > 0) refillList();
  if (plat::inRange(record.SelectedIndex, ListedAccessoryCount())) {
    ListBox1->setCurrentRow(record.SelectedIndex);
    UpDown1->setPosition(record.SelectedIndex);
    showName(Accessories.names.at(record.SelectedIndex));
    showIfPresent(AccessoriesFolder(), CurrentAccessoryFile);
  }

  ComboBox1->setCurrentIndex(kFirstCategory);
  ComboBox1Change();
}

// Sets ListedFolder and Accessories together, so that the names belong to that folder. A category
// without a directory, say "Sacs", leaves ListedFolder empty and yields an empty listing instead
// of a search under another path.
void TForm1::ListAccessoryFiles() {
  QString folder = AccessoriesFolder() + QLatin1Char('/') + CategoryFolderName;
  // The first listing falls back on "accessoires" itself; nothing outside
  // "accessoires" is ever listed.
  if (!QFileInfo(folder).isDir() && CategoryFolderName == QLatin1String(kStartFolder)) folder = AccessoriesFolder();
  ListedFolder = QFileInfo(folder).isDir() ? folder : QString();
  Accessories = ListedFolder.isEmpty() ? BankListing{} : listBank(ListedFolder, QStringLiteral("*.*"));
}

// The message needs more than kMaxBankNames files; exactly that many pass in silence.
// selectAfterDeletion calls ListAccessoryFiles directly and so does not repeat the message after a
// deletion.
void TForm1::listWithMessage() {
  ListAccessoryFiles();
  if (Accessories.count > kMaxBankNames) {
    plat::inform(QStringLiteral("Information"),
                 u("Vous avez  une banque d'accessoires de plus de 500\n Motifs , et je ne peut en visualiser "
                   "que 500\n  maximum  avec cette version ? \n"),
                 plat::Icon::Question);
  }
}

void TForm1::refillList() {
  ListBox1->clear();
  ListBox1->addItems(Accessories.names);
}

// A missing file leaves the current picture in place without an attempt to load it. The callers
// need this for names looked up in a folder other than the one listed.
void TForm1::showIfPresent(const QString& folder, const QString& name) {
  const QString path = folder + QLatin1Char('/') + name;
  if (QFileInfo(path).isFile()) showPicture(Image1, path, LanguageIndex);
}

void TForm1::ComboBox1Change() {
  const int index = ComboBox1->currentIndex();
  if (!plat::inRange(index, kCategoryCount)) return;
  const Category& category = kCategories[index];
  CategoryFolderName = QLatin1String(category.folder);
  listWithMessage();
  Label5->setText(QString::number(Accessories.count));
  // Accessories is already empty at this point, so the row checks in the handlers turn away any
  // entry still visible in the list.
  if (ListedAccessoryCount() == 0) {
    // The list keeps the previous category's entries, out of use.
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton1, SpeedButton6, ListBox1, UpDown1})
      w->setEnabled(false);
    return;
  }
  refillList();
  // The row is set before ListBox1Click, which reads it back from the list. List and up-down have
  // to be enabled again here after an empty category, since showEntry enables only the two
  // buttons.
  ListBox1->setCurrentRow(0);
  UpDown1->setPosition(0);
  ListBox1->setEnabled(true);
  UpDown1->setEnabled(true);
  ListBox1Click();
  const TAccessoryChoiceRecord& record = accessoryChoice();
  Label6->setText(u(record.LanguageIndex == 1 ? category.english : category.folder));
  // The picture shows the entry the record names; the list stays on the
  // first entry.
  if (plat::inRange(record.SelectedIndex, ListedAccessoryCount())) {
    showName(Accessories.names.at(record.SelectedIndex));
    showIfPresent(ListedFolder, CurrentAccessoryFile);
  }
}

// Common end of a list click and an up-down click. A row outside the listing changes nothing. If
// the picture cannot be shown, the name and the up-down position have already moved to the row,
// while the buttons, AccessoryPosition, Label7 and Label8 keep their former state.
void TForm1::showEntry(int row, bool fromUpDown) {
  if (!plat::inRange(row, ListedAccessoryCount())) return;
  if (!fromUpDown) UpDown1->setPosition(row);
  showName(Accessories.names.at(row));
  if (!showPicture(Image1, ListedFolder + QLatin1Char('/') + CurrentAccessoryFile, LanguageIndex)) return;
  SpeedButton1->setEnabled(true);
  SpeedButton6->setEnabled(true);
  AccessoryPosition = row;
  Label8->setText(QString::number(fromUpDown ? AccessoryPosition + 1 : AccessoryPosition));
  Label7->setText(shownName(CurrentAccessoryFile));
}

void TForm1::showName(const QString& name) {
  CurrentAccessoryFile = name;
  Edit1->setText(name);
}

void TForm1::ListBox1Click() { showEntry(ListBox1->currentRow(), false); }

void TForm1::UpDown1Click() {
  const int listed = ListedAccessoryCount();
  int p = UpDown1->position();
  // Beyond either end the position wraps: with five names, 6 becomes 0 and -1 becomes 5.
  if (p > listed) {
    p = 0;
    UpDown1->setPosition(p);
  } else if (p < 0) {
    p = listed;
    UpDown1->setPosition(p);
  }
  if (listed > 0 && ListBox1->currentRow() < 0) {
    ListBox1->setCurrentRow(0);
    p = 0;
    UpDown1->setPosition(0);
  }
  if (ListBox1->currentRow() < 0) return;
  // With five names, position 5 is one past the last row, so the selection stays and the current
  // entry is shown again.
  if (plat::inRange(p, listed)) ListBox1->setCurrentRow(p);
  showEntry(ListBox1->currentRow(), true);
}

// writeChoice runs in both cases, since it stands first in the condition. After a failed write a
// selection keeps the window open, so that it can be tried again, whereas cancelling closes it
// regardless.
void TForm1::writeAndClose(bool closeOnFailure) {
  if (writeChoice(BaseFolder, accessoryChoice(), LanguageIndex) || closeOnFailure) closeWindow();
}

void TForm1::SpeedButton6Click() {
  TAccessoryChoiceRecord& record = accessoryChoice();
  // The entry selected in the list: its name and its position go together.
  const int row = ListBox1->currentRow();
  const bool chosen = plat::inRange(row, ListedAccessoryCount());
  const QString name = chosen ? Accessories.names.at(row) : QString();
  // Checked before the record is touched, so a refused name leaves the former choice whole and the
  // window open. sizeof passes the room of the record's field.
  if (chosen && !checkReturnable(name, sizeof record.AccessoryFileName, LanguageIndex)) return;
  plat::putField(record.CategoryFolder, CategoryFolderName);
  // Without a selected row the category is still recorded, while the file name and SelectedIndex
  // keep their former values.
  if (chosen) {
    plat::putField(record.AccessoryFileName, name);
    record.SelectedIndex = row;
  }
  record.CategoryIndex = ComboBox1->currentIndex();
  writeAndClose(false);
}

// Cancelling is recorded too: the record gets index -1 and the name "nul", while SelectedIndex and
// CategoryFolder stay as they were.
void TForm1::SpeedButton7Click() {
  TAccessoryChoiceRecord& record = accessoryChoice();
  record.CategoryIndex = -1;
  plat::putField(record.AccessoryFileName, QStringLiteral("nul"));
  writeAndClose(true);
}

// Rereads the listing after a removal and selects the second entry, or the only one: three names
// left give row 1, one name gives row 0. pictureFolder is only where the picture is looked for, as
// the names come from ListedFolder. False means that nothing is left, with the list already
// cleared.
bool TForm1::selectAfterDeletion(const QString& pictureFolder) {
  ListAccessoryFiles();
  refillList();
  const int listed = ListedAccessoryCount();
  if (listed == 0) return false;
  const int row = listed > 1 ? 1 : 0;
  ListBox1->setCurrentRow(row);
  UpDown1->setPosition(row);
  showName(Accessories.names.at(row));
  showIfPresent(pictureFolder, CurrentAccessoryFile);
  return true;
}

void TForm1::SpeedButton1Click() {
  const int row = ListBox1->currentRow();
  if (!plat::inRange(row, ListedAccessoryCount())) return;
  // The name is taken before the questions, because a deletion replaces Accessories and both
  // questions concern this same file name.
  Edit2->setText(Accessories.names.at(row));
  const QString name = Edit2->text();
  static constexpr Question kText{"Etes vous sure de vouloir détruire cette accessoire ? \n",
                                  "Are you sure to want to destroy this accessory ? \n",
                                  "Siete voi sicura di volere distruggere questo accessorio ? \n"};
  const plat::MessageRequest first{Label7->text(), questionText(kText, accessoryChoice().LanguageIndex),
                                   plat::Buttons::YesNo, plat::Icon::Question};
  if (plat::messages().show(first) == plat::Answer::Yes) {
    removeBankFile(ListedFolder, name, LanguageIndex);
    // Blanked first, because selectAfterDeletion draws a picture only if there is an entry with a
    // file to show.
    Image1->setBlank(264, 221);
    if (!selectAfterDeletion(ListedFolder)) {
      for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton1, SpeedButton6, UpDown1}) w->setEnabled(false);
    }
  }
  // This question does not depend on the first one: answering No above still leads here, with the
  // same name.
  if (LanguageIndex == 1) {
    // The English window also offers to remove a copy of the same name
    // kept in "accessoires" itself.
    const plat::MessageRequest second{QStringLiteral("Message of Onderil6"),
                                      QStringLiteral("be you sour of vouloir to destroy this Image? \n"),
                                      plat::Buttons::YesNo, plat::Icon::None};
    if (plat::messages().show(second) == plat::Answer::Yes) {
      if (QFileInfo(AccessoriesFolder() + QLatin1Char('/') + name).isFile())
        removeBankFile(AccessoriesFolder(), name, LanguageIndex);
      if (!selectAfterDeletion(AccessoriesFolder())) {
        Image1->setBlank(264, 121);
        SpeedButton1->setEnabled(false);
        SpeedButton6->setEnabled(false);
      }
    }
  }
  Label5->setText(QString::number(ListedAccessoryCount()));
}

}  // namespace fenlow
