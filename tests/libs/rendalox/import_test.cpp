// The "Importation" page in-process: opening a received collection archive
// safely, importing it as a new collection into the year folder the browser
// shows, the naming panel, the history and recalls, and the browser.
#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QProgressBar>

#include "fixture.h"
#include "libs/exchange/records.h"
#include "libs/kit/picture_box.h"
#include "libs/rendalox/collection_import.h"
#include "libs/zip/rawzip.h"
#include "platform/folder_lists.h"
#include "platform/widgets.h"

namespace {

using rendalox_test::CollectionWindow;
using rendalox_test::itemsOf;

// Encodes a plain red image in memory. Since the pictures share one colour, the tests tell them
// apart by their size, which the page repeats in its labels and picture boxes. The buffer writes
// straight into `bytes` through the pointer it was given, so there is nothing to copy out
// afterwards.
QByteArray picture(int w, int h, const char* format) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

// Adds an archive builder and the two user actions, opening and browsing, to the window fixture.
// The three payloads serve as fingerprints: a test compares an imported file with them byte for
// byte, or reads the picture size back from a label.
class CollectionImport : public CollectionWindow {
 protected:
  // Writes `entries` as a ZIP archive at `rel` (below the work folder).
  QString archive(const QString& rel, const std::vector<rawzip::Entry>& entries) {
    // The parent folder is made first, because writing a file does not create the folders above
    // it.
    QDir().mkpath(QFileInfo(path(rel)).absolutePath());
    testsupport::writeAll(path(rel), rawzip::build(entries));
    return path(rel);
  }
  // Opens `file` through the "Collection" button.
  void open(rendalox::TForm1& w, const QString& file) {
    // The file is queued before the click, since the click itself asks for a file and takes the
    // queued answer. An empty string stands for a cancelled dialog.
    messages.queueFile(file);
    w.TabSheet2->SpeedButton8->click();
  }
  // Goes through the folder list itself, so the page reacts as it does to a user's choice: Label18
  // and the state of the import button follow from this call.
  static void browse(rendalox::TForm1& w, const QString& folder) { w.TabSheet2->DirectoryListBox1->setDirectory(folder); }

  // The two picture sizes fall into different types: 470 x 650 is shown as "Vêtement | Mannequin |
  // Habillage" and 60 x 40 as "Motif". A label therefore tells which picture was loaded.
  const QByteArray jpg = picture(470, 650, "JPG");
  const QByteArray bmp = picture(60, 40, "BMP");
  // These bytes are not a playable film. They suffice because the tests compare the content or
  // look at the recorded player call, and do not decode the video.
  const QByteArray avi = QByteArray("RIFF....AVI video bytes");
};

TEST_F(CollectionImport, ACollectionArchiveIsImportedAsANewCollectionOfTheBrowsedYear) {
  tree({"Images/2024/x.jpg", "Images/2024/Robes/r.jpg"});
  // The name mixes '_', '-' and an inner dot. The collection name drops ".zip" and turns the three
  // separators into spaces, giving "Summer 2024 new collection". One entry is deflated and the
  // others stored, so both ways of packing are read.
  const QString zip = archive("in/Summer_2024-new.collection.zip",
                              {rawzip::stored("a.jpg", jpg), rawzip::deflated("b.bmp", bmp), rawzip::stored("v.avi", avi)});
  auto w = openWindow();
  rendalox::ImportPage& p = *w->TabSheet2;
  open(*w, zip);
  EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet2);
  EXPECT_EQ(itemsOf(p.CheckListBox2), QStringList({"a.jpg", "b.bmp", "v.avi"}));
  EXPECT_EQ(p.Label16->text(), "3");
  EXPECT_EQ(p.Label1->text(), "Summer_2024-new.collection.zip");
  // The first item is shown with its size and, in French, its type.
  EXPECT_EQ(p.Label12->text(), "a.jpg");
  EXPECT_EQ(p.Label2->text(), "X=470 / Y=650");
  EXPECT_EQ(p.Label29->text(), "Type : Vêtement | Mannequin | Habillage");
  // The path shows whole in the export page's name field; the history has it.
  EXPECT_EQ(w->TabSheet1->Edit1->text(), zip);
  // The first opening lands in slot 1, not slot 0: the ring moves on before it writes. Slot 0 is
  // filled by the fifteenth opening.
  EXPECT_EQ(cs.importHistorySlots[1], zip);
  EXPECT_EQ(w->Importation->actions().last()->text(), zip);
  // The browser is back on Images: no import until a year folder is entered.
  EXPECT_EQ(p.Label18->text(), "...");
  EXPECT_FALSE(p.SpeedButton2->isEnabled());
  browse(*w, path("Images/2024"));
  EXPECT_TRUE(p.SpeedButton2->isEnabled());
  EXPECT_EQ(p.Label18->text(), "2024");

  // Drops earlier messages, so that the count of one below stands for the import alone.
  messages.clear();
  p.SpeedButton2->click();
  const QString made = path("Images/2024/Summer 2024 new collection");
  EXPECT_EQ(testsupport::readAll(made + "/a.jpg"), jpg);
  EXPECT_EQ(testsupport::readAll(made + "/b.bmp"), bmp);
  EXPECT_EQ(testsupport::readAll(made + "/v.avi"), avi);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].title, "Collection-> Summer 2024 new collection");
  EXPECT_EQ(messages.shown()[0].text, "Importation de la nouvelle collection effectuée avec succès\n ");
  // The import has to refill the export page's collection box as well, and the default entry
  // "Utilisateur" must stay in front of the names read from the folder.
  EXPECT_TRUE(itemsOf(w->TabSheet1->ComboBox5).contains("Summer 2024 new collection"));
  EXPECT_EQ(itemsOf(w->TabSheet1->ComboBox5).first(), "Utilisateur");
  EXPECT_TRUE(p.ProgressBar3->isHidden());
}

TEST_F(CollectionImport, AHostileArchiveWritesOnlyItsSafeEntryInsideTheReceivedFolder) {
  // In a ZIP a symbolic link is an ordinary entry whose content is the target path; the external
  // attributes mark it as a link. Both parts are needed for the entry to count as one.
  rawzip::Entry link = rawzip::stored("link.jpg", "../../../../etc/passwd");
  link.external = rawzip::kSymlink;
  // Each refused entry leaves the folder in its own way: climbing directly, an absolute path,
  // going down one level and then up two ("sub/../../x.txt" amounts to "../x.txt"), a drive letter
  // with a backslash, and a link. The plain "ok.jpg" shows that the rest of the archive is still
  // unpacked.
  const QString zip = archive("in/hostile.zip", {rawzip::stored("../../evil.txt", "x"), rawzip::stored("/abs/evil.txt", "x"),
                                                 rawzip::stored("sub/../../x.txt", "x"),
                                                 rawzip::stored("C:\\win.txt", "x"), link,
                                                 rawzip::stored("ok.jpg", jpg)});
  auto w = openWindow();
  // The snapshot is taken once the window is open, so the folders it makes for itself are not
  // mistaken for something the archive wrote.
  const QStringList before = rawzip::tree(home.path());
  messages.clear();
  open(*w, zip);
  for (const QString& entry : rawzip::tree(home.path())) {
    if (before.contains(entry)) continue;
    EXPECT_TRUE(entry.startsWith("Archives_R/2024/temp")) << entry.toStdString() << " was written";
  }
  EXPECT_EQ(rawzip::tree(path("Archives_R/2024/temp")), QStringList({"ok.jpg"}));
  // The listing of the work folder cannot see its parent, so the place just above is looked at
  // separately.
  EXPECT_FALSE(QFileInfo::exists(QFileInfo(home.path()).absolutePath() + "/evil.txt"));
  EXPECT_EQ(itemsOf(w->TabSheet2->CheckListBox2), QStringList({"ok.jpg"}));
  ASSERT_EQ(messages.shown().size(), 1u) << "one message names the refused entries";
  // Four names cover the five refused entries, because two of them end in "evil.txt".
  for (const char* name : {"evil.txt", "x.txt", "win.txt", "link.jpg"})
    EXPECT_TRUE(messages.shown()[0].text.contains(name)) << name;
}

TEST_F(CollectionImport, OnlyALowerCaseZOpensAnArchiveAndACancelChangesNothing) {
  // The content is a valid archive, so the refusal can come from the file name alone.
  const QString upper = archive("in/X.ZIP", {rawzip::stored("a.jpg", jpg)});
  auto w = openWindow();
  messages.clear();
  open(*w, upper);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].title, "Message of Ormisca");
  EXPECT_EQ(messages.shown()[0].text, "This file is not an archive valid ZIP !\n ");
  // The refusal comes before anything is recorded: the list stays empty, no history slot is taken
  // and the menu gains no item.
  EXPECT_EQ(w->TabSheet2->CheckListBox2->count(), 0);
  EXPECT_TRUE(cs.importHistorySlots[1].isEmpty());
  EXPECT_EQ(w->Importation->actions().size(), 2) << "the recall item and its separator only";
  messages.clear();
  // The empty answer is the cancel. Unlike a wrong file it gives no message.
  open(*w, QString());
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_TRUE(cs.importHistorySlots[1].isEmpty());
}

TEST_F(CollectionImport, AnExistingCollectionGoesThroughTheNamingPanel) {
  tree({"Images/2024/Ma collection/old.jpg"});
  // The archive's name differs from the existing folder's. They collide only once '_' has become a
  // space, so the check must be made on the derived name.
  const QString zip = archive("in/Ma_collection.zip", {rawzip::stored("a.jpg", jpg), rawzip::stored("b.bmp", bmp)});
  auto w = openWindow();
  rendalox::ImportPage& p = *w->TabSheet2;
  open(*w, zip);
  browse(*w, path("Images/2024"));
  messages.clear();
  // The answer is queued before the click because the question is asked, and answered, while the
  // click is being handled.
  messages.queueAnswer(plat::Answer::No);
  p.SpeedButton2->click();
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].title, "Message de Vardelis");
  EXPECT_EQ(messages.shown()[0].text, "Cette collection existe déjà, voulez vous renommer cette nouvelle collection ?");
  EXPECT_TRUE(p.Panel2->isHidden()) << "No ends the import";
  messages.clear();
  messages.queueAnswer(plat::Answer::Yes);
  p.SpeedButton2->click();
  EXPECT_FALSE(p.Panel2->isHidden());
  // The panel starts from the derived name, leaving the user to change it rather than type it
  // anew.
  EXPECT_EQ(p.Edit4->text(), "Ma collection");

  struct Case {
    QString typed;
    QString title;
    QString text;
  };
  // The rows also fix the order of the checks. An empty name and ".." are shorter than 8
  // characters, yet they get the "Nom valide" text, so that check comes before the length check.
  // The remaining rows, apart from "court" with its 5 characters, are long enough to be refused
  // for their own reason: "Utilisateur" has 11 and "Ma_collection" 13.
  const Case refused[] = {
      {"", "Information de Ormisca", "Veuillez saisir un Nom valide pour cette Collection.\n"},
      {"../escape", "Information de Ormisca", "Veuillez saisir un Nom valide pour cette Collection.\n"},
      {"a\\b collection", "Information de Ormisca", "Veuillez saisir un Nom valide pour cette Collection.\n"},
      {"..", "Information de Ormisca", "Veuillez saisir un Nom valide pour cette Collection.\n"},
      {"Utilisateur", "Information de Ormisca", "Nom réservé par Ormisca (collection par défaut).\n"},
      {"court", "Information de Ormisca", "Veuillez saisir 8 caractères minimum pour un Nom de collection.\n"},
      {"Ma_collection", "Message de Ormisca",
       "Les caractères '-' et  '_' sont interdit\ndans un Nom de Collection !\nL'espace est interdit dans un nom de "
       "fichier!\n"},
      {"Ma-collection", "Message de Ormisca",
       "Les caractères '-' et  '_' sont interdit\ndans un Nom de Collection !\nL'espace est interdit dans un nom de "
       "fichier!\n"},
      {"Ma collection", "Collection-> Ma collection",
       "Il existe déjà une collection du même nom,\nveuillez saisir un nouveau Nom.\n"},
  };
  // The panel opened by the Yes above stays open through the whole loop. A refusal gives exactly
  // one message and leaves the panel up, so the user can type another name.
  for (const Case& c : refused) {
    SCOPED_TRACE(c.typed.toStdString());
    messages.clear();
    p.Edit4->setText(c.typed);
    p.SpeedButton1810->click();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, c.title);
    EXPECT_EQ(messages.shown()[0].text, c.text);
    EXPECT_FALSE(p.Panel2->isHidden());
  }
  // After the refusals the year folder still holds just the old collection with its file: no
  // folder was made before the name was accepted.
  EXPECT_EQ(rawzip::tree(path("Images/2024")), QStringList({"Ma collection", "Ma collection/old.jpg"}));

  messages.clear();
  p.Edit4->setText("Ma collection 2024");
  p.SpeedButton1810->click();
  EXPECT_TRUE(p.Panel2->isHidden());
  EXPECT_EQ(testsupport::readAll(path("Images/2024/Ma collection 2024/a.jpg")), jpg);
  EXPECT_EQ(testsupport::readAll(path("Images/2024/Ma collection 2024/b.bmp")), bmp);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].title, "Collection-> Ma collection 2024");
  EXPECT_TRUE(itemsOf(w->TabSheet1->ComboBox5).contains("Ma collection 2024"));
  // "Annuler" only closes the panel.
  p.Panel2->show();
  p.SpeedButton1811->click();
  EXPECT_TRUE(p.Panel2->isHidden());
}

TEST_F(CollectionImport, TheCollectionIsNamedAfterTheArchiveWhoseFilesAreListed) {
  tree({"Images/2024/"});
  // Each archive holds one file with its own name, so the files in a new collection show which
  // archive they came from, independently of the folder's name.
  const QString longer = archive("in/Premiere_collection.zip", {rawzip::stored("a.jpg", jpg)});
  const QString shorter = archive("in/Deux-robes.zip", {rawzip::stored("b.jpg", jpg)});
  const QString blank = archive("in/___.zip", {rawzip::stored("c.jpg", jpg)});
  auto w = openWindow();
  rendalox::ImportPage& p = *w->TabSheet2;
  open(*w, longer);
  // The second opening replaces the first one's received files. That is why the collection made
  // below holds "b.jpg" and no "a.jpg".
  open(*w, shorter);
  browse(*w, path("Images/2024"));
  p.SpeedButton2->click();
  EXPECT_EQ(rawzip::tree(path("Images/2024/Deux robes")), QStringList({"b.jpg"}));
  EXPECT_FALSE(QFileInfo::exists(path("Images/2024/Premiere collection")));

  // A recall lists the first archive again: the collection takes its name,
  // not the name last chosen in the open dialog.
  const int slot = 1;
  ASSERT_EQ(cs.importHistorySlots[slot], longer);
  // Actions 0 and 1 are the recall item and its separator, so index 2 is the item of the first
  // archive opened.
  w->Importation->actions().at(2)->trigger();
  EXPECT_EQ(itemsOf(p.CheckListBox2), QStringList({"a.jpg"}));
  browse(*w, path("Images/2024"));
  p.SpeedButton2->click();
  EXPECT_EQ(rawzip::tree(path("Images/2024/Premiere collection")), QStringList({"a.jpg"}));

  // A name that derives empty goes to the naming panel.
  open(*w, blank);
  // Opening an archive puts the browser back on Images, so the year folder has to be entered again
  // before the import button can be used.
  browse(*w, path("Images/2024"));
  messages.clear();
  p.SpeedButton2->click();
  EXPECT_FALSE(p.Panel2->isHidden());
  EXPECT_TRUE(p.Edit4->text().isEmpty());
  // With no name to compare there is no question about an existing collection: the panel opens
  // directly, with an empty field.
  EXPECT_TRUE(messages.shown().empty());
}

TEST_F(CollectionImport, TheBrowserEnablesImportingOnlyInAYearFolder) {
  tree({"Images/2024/Robes/r.jpg", "Images/2024/a.jpg", "Images/Archive/", "Images/old/o.jpg", "Images/abcd/e/"});
  auto w = openWindow();
  rendalox::ImportPage& p = *w->TabSheet2;
  struct Case {
    QString folder;
    bool enabled;
    QString shown;     // Label18
    QString browsed;   // where the browser ends
  };
  // Importing needs a folder directly below Images with a four-character name. "abcd" passes like
  // "2024", so digits are not required. "Archive" can be entered but does not enable the button,
  // and neither do folders one level deeper. "old", with three characters, sends the browser back
  // to Images, as does a folder outside the tree.
  const Case cases[] = {
      {"Images/2024", true, "2024", "Images/2024"},
      {"Images/2024/Robes", false, "Robes", "Images/2024/Robes"},
      {"Images", false, "...", "Images"},
      {"Images/Archive", false, "Archive", "Images/Archive"},
      {"Images/abcd", true, "abcd", "Images/abcd"},
      {"Images/abcd/e", false, "e", "Images/abcd/e"},
      {"Images/old", false, "...", "Images"},
      {"", false, "...", "Images"},  // the work folder: outside the tree
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder.toStdString());
    browse(*w, path("Images/2024/Robes"));  // from elsewhere, so the folder changes
    browse(*w, c.folder.isEmpty() ? home.path() : path(c.folder));
    EXPECT_EQ(p.SpeedButton2->isEnabled(), c.enabled);
    EXPECT_EQ(p.Label18->text(), c.shown);
    // The browser's own folder is checked as well as the label, since "..." alone does not show
    // that a refused folder was really left.
    EXPECT_EQ(p.DirectoryListBox1->directory(), QDir::cleanPath(path(c.browsed)));
  }
  browse(*w, path("Images/2024"));
  EXPECT_EQ(p.Label14->text(), "1");
  EXPECT_FALSE(p.SpeedButton100->isEnabled());
  EXPECT_FALSE(p.SpeedButton31->isEnabled());
}

TEST_F(CollectionImport, BrowserPreviewStepsThroughTheFilesAndShellShortcutsOpenFoldersOnly) {
  tree({"Images/2024/"});
  // The film sits between two pictures of different sizes. In name order the indexes are 0, 1 and
  // 2, so a picture size shows which file was loaded.
  testsupport::writeAll(path("Images/2024/a.jpg"), jpg);
  testsupport::writeAll(path("Images/2024/b.mov"), "movie");
  testsupport::writeAll(path("Images/2024/c.bmp"), bmp);
  auto w = openWindow();
  rendalox::ImportPage& p = *w->TabSheet2;
  browse(*w, path("Images/2024"));
  p.UpDown4->click(true);  // to the second file: the MOV is not previewed
  EXPECT_EQ(p.FileListBox1->itemIndex(), 1);
  EXPECT_FALSE(p.PageControl3->isHidden());
  p.UpDown4->click(true);
  EXPECT_EQ(p.Image8->picture().size(), QSize(60, 40));
  // The two directions wrap differently. Forward goes 0, 1, 2 and straight back to 0; backward
  // goes from 0 to -1, with no file selected, and one more step reaches 2.
  p.UpDown4->click(true);  // past the last file: back to the first
  EXPECT_EQ(p.FileListBox1->itemIndex(), 0);
  EXPECT_EQ(p.Image8->picture().size(), QSize(470, 650));
  p.UpDown4->click(false);  // before the first: nothing, then the last
  EXPECT_EQ(p.FileListBox1->itemIndex(), -1);
  p.UpDown4->click(false);
  EXPECT_EQ(p.FileListBox1->itemIndex(), 2);

  messages.clear();
  // Selecting the film by its index gives the explanation. The clear just before drops whatever
  // the stepping may have told.
  p.FileListBox1->setItemIndex(1);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].title, "Information de Ormisca");
  EXPECT_TRUE(messages.shown()[0].text.startsWith("Les fichiers sont lisibles dans Ormisca après importation"));

  calls.clear();
  // The shared listed path is set by hand to a folder and then to a file. The button is clicked
  // both times, but one recorded call remains, the one for the folder.
  cs.listedFolderPath = path("Images/2024");
  p.SpeedButton1000->click();
  cs.listedFolderPath = path("Images/2024/a.jpg");
  p.SpeedButton1000->click();
  ASSERT_EQ(calls.size(), 1u) << "a file is not opened";
  EXPECT_EQ(calls[0].arguments.value(0), path("Images/2024"));
}

TEST_F(CollectionImport, VideosPlayFromTheSecondSelectionAndClearingEmptiesTheReceivedFolder) {
  const QString zip = archive("in/films.zip", {rawzip::stored("a.jpg", jpg), rawzip::stored("v.avi", avi)});
  auto w = openWindow();
  rendalox::ImportPage& p = *w->TabSheet2;
  open(*w, zip);
  calls.clear();
  p.CheckListBox2->setCurrentRow(1);
  // The handler is called directly after the row is set. The same handler on the same row gives
  // two results: the first call after an opening starts no player, the second one does. An opening
  // therefore resets some state that this test depends on.
  p.CheckListBox2Click();
  EXPECT_TRUE(calls.empty()) << "the first video selected after an opening is not played";
  p.CheckListBox2Click();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_TRUE(calls[0].program.contains("drumvelt"));
  // The player is given the bare file name, not a path.
  EXPECT_EQ(calls[0].arguments, QStringList({"v.avi"}));

  // Clearing has to empty both the list and the folder on disk; otherwise old files would be left
  // among the next received ones.
  p.SpeedButton28->click();
  EXPECT_EQ(p.CheckListBox2->count(), 0);
  EXPECT_TRUE(rawzip::tree(path("Archives_R/2024/temp")).isEmpty());
}

TEST_F(CollectionImport, ARecalledJpegIsShownAsABitmapMadeInMemoryLeavingTheClipboardAlone) {
  tree({"pics/"});
  // The two JPEGs differ in size on purpose. The recalled one is second in the folder, so a shown
  // size of 470 x 650 proves that the recalled file was loaded and not the first in the list.
  testsupport::writeAll(path("pics/a.jpg"), picture(60, 40, "JPG"));
  testsupport::writeAll(path("pics/b.jpg"), jpg);
  testsupport::writeAll(path("pics/c.bmp"), bmp);
  // The slot is filled by hand with a picture's path instead of an archive's. A recall must accept
  // both, and it addresses the slot by number, even though slots 1 and 2 are empty.
  cs.importHistorySlots[3] = path("pics/b.jpg");
  auto w = openWindow();
  rendalox::ImportPage& p = *w->TabSheet2;
  // A marker text: had the picture travelled through the clipboard, this text would be gone.
  QGuiApplication::clipboard()->setText("what the user copied");
  messages.clear();
  w->RecallReceivedArchive(3);
  EXPECT_EQ(cs.importHistory.HistorySlot, 3);
  EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet2);
  // Recalling a JPEG lists the JPEGs of its folder, so "c.bmp" is left out. The recalled file is
  // found again in that list, made current and ticked, while its neighbour stays unticked.
  EXPECT_EQ(itemsOf(p.CheckListBox2), QStringList({"a.jpg", "b.jpg"}));
  EXPECT_EQ(p.CheckListBox2->currentRow(), 1);
  EXPECT_EQ(p.CheckListBox2->item(1)->checkState(), Qt::Checked);
  EXPECT_EQ(p.CheckListBox2->item(0)->checkState(), Qt::Unchecked);
  EXPECT_EQ(p.Image1->picture().size(), QSize(470, 650));
  EXPECT_EQ(p.Image1->picture().format(), QImage::Format_RGB32);
  EXPECT_EQ(p.Label2->text(), "X=470 / Y=650");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "what the user copied");
  EXPECT_TRUE(QFileInfo::exists(path("Archives_R/2024/temp/b.jpg"))) << "a copy is kept in the received folder";
  EXPECT_TRUE(messages.shown().empty());
}

TEST_F(CollectionImport, SteppingWrapsAroundAndTheLargePreviewShowsTheSelectedPicture) {
  const QString zip = archive("in/trois.zip", {rawzip::stored("a.jpg", jpg), rawzip::stored("b.bmp", bmp),
                                              rawzip::stored("c.mov", "movie")});
  auto w = openWindow();
  rendalox::ImportPage& p = *w->TabSheet2;
  open(*w, zip);
  p.UpDown1->click(true);
  EXPECT_EQ(p.CheckListBox2->currentRow(), 1);
  EXPECT_EQ(p.Label12->text(), "b.bmp");
  EXPECT_EQ(p.Label2->text(), "X=60 / Y=40");
  EXPECT_EQ(p.Label29->text(), "Type : Motif");
  p.UpDown1->click(true);  // the MOV is selected, not loaded
  EXPECT_EQ(p.Label12->text(), "c.mov");
  // The name label has moved on to the film, while the picture box still holds the 60 x 40 bitmap
  // of the step before.
  EXPECT_EQ(p.Image1->picture().size(), QSize(60, 40));
  p.UpDown1->click(true);  // past the last: the first
  EXPECT_EQ(p.CheckListBox2->currentRow(), 0);
  p.UpDown1->click(false);  // before the first: nothing, then the last
  EXPECT_EQ(p.CheckListBox2->currentRow(), -1);
  p.UpDown1->click(false);
  EXPECT_EQ(p.CheckListBox2->currentRow(), 2);

  p.CheckListBox2->setCurrentRow(0);
  // The large preview is the same panel and picture box that the folder browser uses. Opened with
  // this button, it must take its picture from the received list's current row instead.
  p.SpeedButton43->click();
  EXPECT_FALSE(p.PageControl3->isHidden());
  EXPECT_EQ(p.PageControl3->geometry(), QRect(152, 5, 385, 588));
  EXPECT_EQ(p.Image8->picture().size(), QSize(470, 650));
  p.SpeedButton44->click();
  EXPECT_TRUE(p.PageControl3->isHidden());

  // A kind the page does not show is told, and nothing is loaded.
  messages.clear();
  p.CheckListBox2->setCurrentRow(2);
  p.CheckListBox2Click();
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].title, "Information de Ormisca");
}

TEST_F(CollectionImport, AnEmptyArchiveListsNothingAndImportsNothing) {
  tree({"Images/2024/"});
  // An archive without entries is still accepted as an archive. The page then has to cope with a
  // count of zero.
  const QString zip = archive("in/Vide_collection.zip", {});
  auto w = openWindow();
  rendalox::ImportPage& p = *w->TabSheet2;
  open(*w, zip);
  EXPECT_EQ(p.CheckListBox2->count(), 0);
  EXPECT_EQ(p.Label16->text(), "0");
  browse(*w, path("Images/2024"));
  // The timer's handler is called directly, so the test does not wait for it. Entering a year
  // folder enables the button by itself; the refresh also looks at what was received and takes
  // that back.
  w->Timer1Timer();
  EXPECT_FALSE(p.SpeedButton2->isEnabled()) << "the periodic refresh disables it";
  // A click on a disabled button does nothing in Qt, so the handler is called itself. It must
  // refuse an empty list on its own, without making a "Vide collection" folder.
  p.SpeedButton2Click();
  EXPECT_EQ(rawzip::tree(path("Images/2024")), QStringList());
}

TEST_F(CollectionImport, TheImportHistoryIsARingOfFifteenSlotsInMemory) {
  auto w = openWindow();
  QStringList opened;
  // Opening number i goes to slot i up to 14, number 15 to slot 0 and number 16 to slot 1 again,
  // over the first archive. Padding the number to two digits gives names from 01 to 16.
  for (int i = 1; i <= 16; ++i) {
    opened.append(archive(QString("in/collection_%1.zip").arg(i, 2, 10, QChar('0')), {rawzip::stored("a.jpg", jpg)}));
    open(*w, opened.last());
  }
  EXPECT_EQ(cs.importHistorySlots[1], opened[15]) << "the sixteenth replaces slot 1";
  EXPECT_EQ(cs.importHistorySlots[0], opened[14]);
  EXPECT_EQ(cs.importHistorySlots[14], opened[13]);
  QStringList items;
  // The menu and the ring differ here: overwriting slot 1 does not take the first archive's item
  // away, so the open window lists sixteen names for fifteen slots.
  for (QAction* a : w->Importation->actions())
    if (!a->isSeparator() && a != w->Rappeldunearchive1) items.append(a->text());
  EXPECT_EQ(items, opened) << "items are never removed";
  // Opening a path the history holds adds nothing.
  open(*w, opened[15]);
  // Sixteen archives plus the recall item and its separator make 18.
  EXPECT_EQ(w->Importation->actions().size(), 18);
  // The next window of the loaded library shows the fifteen slots.
  w.reset();
  auto next = openWindow();
  // A new window builds its menu from the slots, so the overwritten first archive is gone: fifteen
  // items plus the same two make 17.
  EXPECT_EQ(next->Importation->actions().size(), 17);
  for (const char* file : {"rendal1.inf", "rendal.inf"}) EXPECT_FALSE(QFile::exists(path(file))) << file;
}

TEST(CollectionImportLogic, NamesSizesAndImportResults) {
  EXPECT_EQ(rendalox::collectionNameFromArchive("/r/Summer_2024-new.collection.zip"), "Summer 2024 new collection");
  EXPECT_EQ(rendalox::collectionNameFromArchive("C:\\r\\Robes.zip"), "Robes");
  // Four characters are cut from the end for ".zip", so a three-character name leaves nothing
  // instead of failing. In the last case, "..zip" leaves a single dot, which turns into a space
  // and is trimmed away.
  EXPECT_EQ(rendalox::collectionNameFromArchive("a.z"), "");
  EXPECT_EQ(rendalox::collectionNameFromArchive(""), "");
  EXPECT_EQ(rendalox::collectionNameFromArchive("/r/..zip"), "");
  // The type depends on the size and not just on the proportions: 80 x 80 and 100 x 100 are both
  // square, but only the smaller one has a type.
  EXPECT_EQ(rendalox::pictureType(60, 40), "Type : Motif");
  EXPECT_EQ(rendalox::pictureType(100, 100), "");
  EXPECT_EQ(rendalox::pictureType(80, 80), "Type : Tissus");

  // The folder was made but one file could not be copied: the message has to name that file.
  rendalox::CollectionImport failed;
  failed.folderMade = true;
  failed.failed = {"b.bmp"};
  const plat::MessageRequest m = rendalox::importResultMessage(failed, "Robes 2024", 1);
  EXPECT_EQ(m.title, "Collection-> Robes 2024");
  EXPECT_TRUE(m.text.contains("b.bmp"));
  EXPECT_FALSE(m.text.contains("success"));
  // Here the folder itself was not made, as `folderMade` keeps its default. The message then gives
  // the full path, so the user sees which place could not be written.
  rendalox::CollectionImport notMade;
  notMade.folder = "/x/Robes 2024";
  EXPECT_TRUE(rendalox::importResultMessage(notMade, "Robes 2024", 0).text.contains("/x/Robes 2024"));
}

}  // namespace

namespace {

// The folder the received items are read from, and the source paging of the
// export page, through the ways the window changes the listed folder.
class CollectionListedFolder : public CollectionImport {};

// Both pages share one listed folder path, so an action on the export page can move it away from
// the received items. After each of the first two actions it must point to the received folder
// again, which the click on "b.bmp" confirms. The third is meant to move it, and restarts the
// source paging.
TEST_F(CollectionListedFolder, ReceivedItemsStayReadableAndTheSourceListingPagesFromTheStart) {
  struct Case {
    const char* what;
    std::function<void(rendalox::TForm1&)> act;
    QString itemShown;     // Label12 after a click on the second received item ("" to skip)
    QString sizeShown;     // Label2 then
    QString listedFolder;  // the folder the received items are looked for in afterwards
    int sourcePosition;    // UpDown2 afterwards (-2 to skip)
  };
  const QString temp = QStringLiteral("Archives_R/2024/temp");
  const std::vector<Case> cases = {
      {"an import refills the collections of the export page",
       [this](rendalox::TForm1& w) {
         browse(w, path("Images/2024"));
         w.TabSheet2->SpeedButton2->click();
       },
       "b.bmp", "X=60 / Y=40", temp, -2},
      {"a collection chosen on the export page",
       [](rendalox::TForm1& w) {
         w.TabSheet1->ComboBox5->setCurrentIndex(1);
         w.TabSheet1->ComboBox5Change();
       },
       "b.bmp", "X=60 / Y=40", temp, -2},
      {"the source listing of a recall lists the chosen collection's folder",
       [](rendalox::TForm1& w) {
         w.TabSheet1->ComboBox5->setCurrentIndex(1);
         w.TabSheet1->ComboBox5Change();
         // Starting from 3 makes the return to 0 visible; from 0 the check would pass without any
         // reset.
         w.TabSheet1->UpDown2->setPosition(3);
         w.TabSheet1->RadioButton9Click();
       },
       "", "", QStringLiteral("Images/2024/Robes"), 0},
  };
  tree({"Images/2024/x.jpg", "Images/2024/Robes/r.jpg", "Images/2024/Robes/s.jpg"});
  const QString zip = archive("in/Nouvelle_collection.zip", {rawzip::stored("a.jpg", jpg), rawzip::stored("b.bmp", bmp)});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The first case imports this collection. Left on disk, it would raise the name question at
    // another import and could take index 1 in the collection box, where the third case expects
    // "Robes".
    QDir(path("Images/2024/Nouvelle collection")).removeRecursively();
    auto w = openWindow();
    rendalox::ImportPage& p = *w->TabSheet2;
    open(*w, zip);
    messages.clear();
    c.act(*w);
    // Both paths are cleaned first, so a trailing slash does not count as a difference.
    EXPECT_EQ(QDir::cleanPath(cs.listedFolderPath), QDir::cleanPath(path(c.listedFolder)));
    if (c.sourcePosition != -2) {
      EXPECT_EQ(w->TabSheet1->UpDown2->position(), c.sourcePosition);
    }
    if (!c.itemShown.isEmpty()) {
      p.CheckListBox2->setCurrentRow(1);
      p.CheckListBox2Click();
      EXPECT_EQ(p.Label12->text(), c.itemShown);
      EXPECT_EQ(p.Label2->text(), c.sizeShown);
    }
  }
}

}  // namespace
