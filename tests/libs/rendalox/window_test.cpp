// The collection window in-process through the library's static twin:
// start-up, the collection-name rules, creation straight from the source
// files, sending, recall and rebuild.
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "fixture.h"
#include "libs/exchange/records.h"
#include "libs/zip/zipwriter.h"

namespace {

using rendalox_test::CollectionWindow;
using rendalox_test::entryNames;
using rendalox_test::itemsOf;

// Gives the tests that recall an archive a common starting point, so they can all expect the same
// two entries.
class RendaloxWindow : public CollectionWindow {
 protected:
  // A picture in the year folder and the collection archive abcdefgh.zip of
  // x.jpg and y.bmp in Archives_E/2024; its path.
  QString yearArchive() {
    tree({"Images/2024/a.jpg"});
    // The entries come from src, outside Images and Archives_E, so a file later found in a staging
    // folder can only have been unpacked from the archive.
    ziptest::writePicture(path("src/x.jpg"), "jpg", 3);
    ziptest::writePicture(path("src/y.bmp"), "bmp", 4);
    const QString zip = path("Archives_E/2024/abcdefgh.zip");
    QDir().mkpath(path("Archives_E/2024"));
    // An EXPECT and not an ASSERT, because the ASSERT macros return without a value and this
    // function returns a QString.
    EXPECT_TRUE(zipio::writeArchive(zip, {{path("src/x.jpg"), "x.jpg"}, {path("src/y.bmp"), "y.bmp"}}).ok);
    return zip;
  }
};

TEST_F(RendaloxWindow, StartsOnExportationWithTheCollectionProfileAndWritesNoRecord) {
  // The file in Robes must stay out of the source list, which covers one folder level only. The
  // three files in temp tell received files from the names that survive the start.
  tree({"Images/2024/a.bmp", "Images/2024/b.jpg", "Images/2024/Robes/r.jpg",
        "Archives_R/2024/temp/old.jpg", "Archives_R/2024/temp/prov.bmp", "Archives_R/2024/temp/pstat7.000"});
  auto w = openWindow();
  EXPECT_EQ(w->geometry(), QRect(69, 10, 917, 707));
  EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet1);
  EXPECT_EQ(w->PageControl1->tabText(0), "Volet Importation d'une collection)");
  EXPECT_EQ(w->windowTitle(), "Volet Exportation : Création d'une Archive (ZIP)");
  EXPECT_EQ(w->Timer1->interval(), 1000);
  EXPECT_EQ(cs.profile.maxCollectionFolders, 4000);
  // Year list from 2005 to this year, this year selected.
  EXPECT_EQ(w->TabSheet1->ComboBox2->count(), 20);
  // 2005 to 2024 inclusive makes 2024 - 2005 + 1 = 20 entries. Both literals hold only while the
  // test's date lies in 2024.
  EXPECT_EQ(w->TabSheet1->ComboBox2->currentText(), "2024");
  // The first entry is no subfolder: it stands for the year folder itself, and the real subfolders
  // follow it.
  EXPECT_EQ(itemsOf(w->TabSheet1->ComboBox5), QStringList({"Utilisateur", "Robes"}));
  // The source list ends on "Utilisateur": the year folder's files, full paths.
  EXPECT_EQ(itemsOf(w->TabSheet1->CheckListBox3),
            QStringList({path("Images/2024/a.bmp"), path("Images/2024/b.jpg")}));
  // The year choice of the page show puts the collection's name into the
  // field while no name is accepted.
  EXPECT_EQ(w->TabSheet1->Edit1->text(), "Utilisateur");
  // Received files go; prov.bmp and pstat7.000 stay.
  EXPECT_FALSE(QFile::exists(path("Archives_R/2024/temp/old.jpg")));
  EXPECT_TRUE(QFile::exists(path("Archives_R/2024/temp/prov.bmp")));
  EXPECT_TRUE(QFile::exists(path("Archives_R/2024/temp/pstat7.000")));
  w->Sortie1Click();
  // These are looked for directly in the home folder. The pstat7.000 kept under
  // Archives_R/2024/temp is another file and has no part in this check.
  for (const char* file : {"donnees.inf", "pstat7.000", "clients.inf", "rendal.inf", "rendal1.inf"})
    EXPECT_FALSE(QFile::exists(path(file))) << file;
  EXPECT_TRUE(messages.shown().empty());
}

TEST_F(RendaloxWindow, CollectionNamesFollowTheRulesWithTheirMessages) {
  tree({"Images/2024/a.jpg"});
  auto w = openWindow();
  rendalox::ExportPage& e = *w->TabSheet1;
  struct Case {
    QString typed;
    QString title;
    QString textStart;
  };
  // Each name trips one rule. "court12" has 7 characters, one short of the minimum, while
  // "Photo-2024x" has 11, so only its hyphen can be at fault. A name with a path in it gets the
  // same message as an empty one.
  const std::vector<Case> refused{
      {"Utilisateur", "Information de Ormisca", "Nom réservé par Ormisca"},
      {"court12", "Information de Ormisca", "Veuillez saisir 8 caractères minimum"},
      {"Photo-2024x", "Message de Ormisca", "Les caractères '-' est interdit"},
      {"", " Message de Vardelis ", "Avant de procéder à l'ajout de dessin"},
      {"../escape_me", " Message de Vardelis ", "Avant de procéder à l'ajout de dessin"},
  };
  for (const Case& c : refused) {
    // Cleared for each name, so the count below covers this attempt alone.
    messages.clear();
    e.Edit1->setText(c.typed);
    e.SpeedButton4Click();
    // An ASSERT, because the next lines read element 0.
    ASSERT_EQ(messages.shown().size(), 1u) << c.typed.toStdString();
    EXPECT_EQ(messages.shown()[0].title, c.title) << c.typed.toStdString();
    EXPECT_TRUE(messages.shown()[0].text.startsWith(c.textStart)) << c.typed.toStdString();
    // A refusal leaves nothing behind: no name is accepted and no source item enters the
    // collection.
    EXPECT_EQ(cs.nameAccepted, 0);
    EXPECT_EQ(e.CheckListBox1->count(), 0);
  }

  messages.clear();
  e.Edit1->setText("Ma collection 2024");
  e.SpeedButton4Click();
  EXPECT_TRUE(messages.shown().empty());
  // The typed blanks come out as underscores, and the state, the label and the folder below all
  // carry that same spelling.
  EXPECT_EQ(e.Edit1->text(), "Ma_collection_2024");
  EXPECT_EQ(cs.archiveName, "Ma_collection_2024");
  EXPECT_EQ(e.Label4->text(), "Ma_collection_2024");
  // An accepted name is locked until a new collection starts; the name of a recalled archive is
  // not.
  EXPECT_FALSE(e.Edit1->isEnabled());
  EXPECT_TRUE(QFileInfo(path("Archives_E/2024/Ma_collection_2024")).isDir());
  // The folder is made when the name is accepted but stays empty, because the list refers to the
  // pictures by their full paths in the year folder instead of copying them.
  EXPECT_TRUE(QDir(path("Archives_E/2024/Ma_collection_2024")).isEmpty());
  EXPECT_EQ(itemsOf(e.CheckListBox1), QStringList({path("Images/2024/a.jpg")}));

  // A year change leaves the accepted name where it is.
  e.ComboBox2Change();
  EXPECT_EQ(e.Edit1->text(), "Ma_collection_2024");

  // The same name again, after "Nouvelle collection".
  e.SpeedButton19Click();
  // Starting a new collection while one with items is open raises the save question, which must
  // not be counted with the message under test.
  messages.clear();
  e.Edit1->setText("Ma_collection_2024");
  e.SpeedButton4Click();
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].title, "Archive-> Ma_collection_2024");
  EXPECT_TRUE(messages.shown()[0].text.startsWith("Ce Nom d'Archive est déjà utilisé"));
}

TEST_F(RendaloxWindow, CreationStoresEverySourceItemAndSendingNamesTheArchive) {
  ziptest::writePicture(path("Images/2024/a.jpg"), "jpg", 1);
  ziptest::writePicture(path("Images/2024/b.bmp"), "bmp", 2);
  // 3000 bytes of 'p' are no picture in spite of the suffix, so the archive has to take the bytes
  // as they are, without decoding them.
  testsupport::writeAll(path("Images/2024/c.png"), QByteArray(3000, 'p'));
  QByteArray request(544, '\0');
  // A varied pattern, so that a stray write into the record shows up in the final comparison: i =
  // 0 gives 1, i = 1 gives 6, and as 5 is odd no value recurs within 256 bytes.
  for (int i = 0; i < 544; ++i) request[i] = char(i * 5 + 1);
  request.replace(4, 4, rendal_test::int32Bytes(2));
  testsupport::writeAll(path("donnees.inf"), request);

  auto w = openWindow();
  rendalox::ExportPage& e = *w->TabSheet1;
  e.Edit1->setText("Ma collection 2024");
  // One click takes in the whole source list, and it accepts the typed name on the way, so no
  // separate step for the name is needed.
  e.SpeedButton5Click();
  ASSERT_EQ(e.CheckListBox1->count(), 3);
  // The tick has no say in what is stored: b.bmp is unticked here and must still be in the
  // archive.
  e.CheckListBox1->item(1)->setCheckState(Qt::Unchecked);
  // The button states are refreshed by the timer's handler, called directly so the test need not
  // wait for its 1000 ms interval.
  w->Timer1Timer();
  EXPECT_TRUE(e.SpeedButton6->isEnabled());
  e.SpeedButton6Click();

  const QString zip = path("Archives_E/2024/Ma_collection_2024.zip");
  EXPECT_EQ(entryNames(zip), QStringList({"a.jpg", "b.bmp", "c.png"}));
  QTemporaryDir out;
  // Comparing the unpacked bytes with the sources catches damaged content, which the list of entry
  // names alone would not show.
  const auto files = rendalox_test::unpacked(zip, out.path());
  for (const char* name : {"a.jpg", "b.bmp", "c.png"})
    EXPECT_EQ(files.at(name), testsupport::readAll(path(QStringLiteral("Images/2024/") + name))) << name;
  // A KB is 1000 bytes here and the fraction is dropped, so an archive of 2999 bytes would be
  // shown as 2 KB.
  const int kb = static_cast<int>(QFileInfo(zip).size() / 1000);
  EXPECT_EQ(e.Label4->text(), QStringLiteral("Ma_collection_2024.zip [ %1 KB]").arg(kb));
  // Nothing copied into the collection folder; creation stays off until "Nouvelle collection".
  EXPECT_TRUE(QDir(path("Archives_E/2024/Ma_collection_2024")).isEmpty());
  w->Timer1Timer();
  EXPECT_FALSE(e.SpeedButton6->isEnabled());
  EXPECT_TRUE(e.SpeedButton24->isEnabled());
  // Removing items from a new collection deletes no file.
  e.CheckListBox1->setCurrentRow(0);
  // In a recalled archive the same click deletes the staged copy. Here the items are the user's
  // own pictures, so it may only shorten the list.
  e.SpeedButton21Click();
  e.SpeedButton7Click();
  for (const char* name : {"a.jpg", "b.bmp", "c.png"})
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("Images/2024/") + name))) << name;

  // Sending goes by the archive that was created, not by the list that has just been cut down.
  e.SpeedButton24Click();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].program, "tarvosk.exe");
  EXPECT_EQ(calls[0].arguments, QStringList({"Ma_collection_2024.zip"}));
  // The argument is a bare file name, and the program starts in the home folder, where donnees.inf
  // also lies.
  EXPECT_EQ(calls[0].workingFolder, home.path());
  QByteArray expected = request;
  // The name fills the first 22 bytes of the field and the other 238 must be zero, so no bytes of
  // the old pattern may remain behind it. Replacing 260 bytes by 260 keeps the record at 544 and
  // everything after offset 279 in its place.
  QByteArray field(260, '\0');
  field.replace(0, 22, "Ma_collection_2024.zip");
  expected.replace(20, 260, field);
  EXPECT_EQ(testsupport::readAll(path("donnees.inf")), expected);
}

TEST_F(RendaloxWindow, ARefusedNameNeverWritesOverAnExistingArchive) {
  tree({"Images/2024/a.jpg", "Archives_E/2024/"});
  // Plain text instead of a real zip, so that any write to the file changes what is read back.
  testsupport::writeAll(path("Archives_E/2024/court12.zip"), "older archive");
  auto w = openWindow();
  rendalox::ExportPage& e = *w->TabSheet1;
  e.Edit1->setText("court12");
  e.SpeedButton4Click();
  messages.clear();
  // Were a save question to come up, it would be answered with Yes and the archive written. The
  // test therefore does not pass merely because a question was declined.
  messages.setDefaultAnswer(plat::Answer::Yes);
  e.SpeedButton19Click();
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_EQ(testsupport::readAll(path("Archives_E/2024/court12.zip")), "older archive");
}

TEST_F(RendaloxWindow, AnUnreadableItemIsNamedAndTheOlderArchiveStays) {
  tree({"Images/2024/a.jpg", "Images/2024/gone.jpg"});
  auto w = openWindow();
  rendalox::ExportPage& e = *w->TabSheet1;
  e.Edit1->setText("Collection_2024");
  e.SpeedButton5Click();
  // Put there only after the name was accepted, so the check for names in use has already run and
  // creation is what meets the older file.
  testsupport::writeAll(path("Archives_E/2024/Collection_2024.zip"), "older archive");
  // Removed after it was listed, so the collection names a picture that can no longer be read.
  QFile::remove(path("Images/2024/gone.jpg"));
  messages.clear();
  e.SpeedButton6Click();
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].text.contains("gone.jpg"));
  // The failed creation must not have replaced or shortened the older file, and both flags stay 0,
  // so the state does not claim an archive that was never made.
  EXPECT_EQ(testsupport::readAll(path("Archives_E/2024/Collection_2024.zip")), "older archive");
  EXPECT_EQ(cs.archiveReady, 0);
  EXPECT_EQ(cs.archiveCreated, 0);
}

TEST_F(RendaloxWindow, RecallStagesTheArchiveAndTheExitRebuildsIt) {
  const QString zip = yearArchive();

  auto w = openWindow();
  rendalox::ExportPage& e = *w->TabSheet1;
  // Counted before the recall, because the recalled archive adds its own entry to this menu.
  const int menuItems = static_cast<int>(w->Rappel1->actions().size());
  // The answer to the file dialog has to be queued before the click that opens it.
  messages.queueFile(zip);
  e.Rappeldunearchive2Click();
  // The staging folder lies beside the archive and has its name without the suffix.
  const QString staging = path("Archives_E/2024/abcdefgh");
  EXPECT_EQ(QDir(staging).entryList(QDir::Files), QStringList({"x.jpg", "y.bmp"}));
  // A recalled archive lists bare entry names, where a new collection lists full source paths.
  EXPECT_EQ(itemsOf(e.CheckListBox1), QStringList({"x.jpg", "y.bmp"}));
  EXPECT_EQ(e.Label4->text(), "abcdefgh.zip");
  EXPECT_EQ(e.Edit1->text(), "abcdefgh");
  EXPECT_EQ(cs.archiveFileName, "abcdefgh.zip");
  EXPECT_EQ(w->Rappel1->actions().size(), menuItems + 1);
  EXPECT_EQ(w->Rappel1->actions().last()->text(), zip);

  e.CheckListBox1->setCurrentRow(1);
  e.SpeedButton21Click();
  // Removing an item deletes its staged copy at once; the archive itself changes only when the
  // exit rebuilds it from what is left in the folder.
  EXPECT_FALSE(QFile::exists(staging + "/y.bmp"));
  w->SpeedButton111Click();
  EXPECT_EQ(entryNames(zip), QStringList({"x.jpg"}));

  // Sending sends the recalled archive.
  e.SpeedButton24Click();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back().arguments, QStringList({"abcdefgh.zip"}));
}

// After a recall the name field shows the recalled name and stays open to
// typing; a name typed there afterwards is not what the rebuild writes.
TEST_F(RendaloxWindow, ARecalledNameStaysOpenAndTheRebuildKeepsToTheRecalledArchive) {
  const QString zip = yearArchive();
  const QString other = path("Archives_E/2024/autre_collection.zip");
  // A bystander whose name is typed into the open field below; its text must come through
  // unchanged.
  testsupport::writeAll(other, "another archive");

  auto w = openWindow();
  rendalox::ExportPage& e = *w->TabSheet1;
  messages.queueFile(zip);
  e.Rappeldunearchive2Click();
  ASSERT_EQ(cs.recalledArchiveOpen, 1);
  EXPECT_EQ(e.Edit1->text(), "abcdefgh");
  EXPECT_TRUE(e.Edit1->isEnabled());
  // In a new collection the field is locked once the name is accepted, so this makes sure that a
  // timer tick does not lock it after a recall.
  w->Timer1Timer();
  EXPECT_TRUE(e.Edit1->isEnabled()) << "the button-state timer leaves it open";

  // The typed name is that of an existing archive, so a rebuild that went by the field would
  // overwrite it.
  e.Edit1->setText("autre_collection");
  e.CheckListBox1->setCurrentRow(1);
  e.SpeedButton21Click();
  w->SpeedButton111Click();
  EXPECT_EQ(entryNames(zip), QStringList({"x.jpg"}));
  EXPECT_EQ(testsupport::readAll(other), "another archive");
  EXPECT_FALSE(QFileInfo::exists(path("Archives_E/2024/autre_collection"))) << "no staging folder of the typed name";
  e.SpeedButton24Click();
  ASSERT_FALSE(calls.empty());
  // Sending keeps to the recalled archive as well, whatever the field says.
  EXPECT_EQ(calls.back().arguments, QStringList({"abcdefgh.zip"}));
}

// The messages titled after Vardelis, in English: each with the title its
// own text carries (the leading blank included or not).
TEST_F(RendaloxWindow, TheVardelisMessagesCarryTheirOwnEnglishTitles) {
  QStringList images{"Images/photo1.jpg", "Images/2024/a.jpg"};
  // Images itself ends up with photo1.jpg and p0.jpg to p498.jpg, 500 files and so past the limit
  // of the first case. The single file in 2024 is the source item for the other three.
  for (int i = 0; i < 499; ++i) images.append(QStringLiteral("Images/p%1.jpg").arg(i));
  tree(images);
  // After the first page show, a collection of one item, not yet created,
  // under a name of its own.
  int collections = 0;
  const auto withOneItem = [&](rendalox::TForm1& w) {
    // Must come before the name and the item, because the first page show starts a new collection
    // and would drop them.
    w.TabSheet1Show();
    // The cases share one home folder, where a name used before is refused, so the counter gives
    // Collection_1, Collection_2 and Collection_3.
    w.TabSheet1->Edit1->setText(QStringLiteral("Collection_%1").arg(++collections));
    w.TabSheet1->SpeedButton4Click();
  };
  struct Case {
    const char* what;
    int startMode;
    // A std::function, because three of the steps capture withOneItem and so cannot be plain
    // function pointers.
    std::function<void(rendalox::TForm1&)> run;
    const char* textStart;
    const char* title;
  };
  const Case cases[] = {
      {"more than 498 names for the host's file", 4, [](rendalox::TForm1&) {}, "This file contains more than 499",
       "Message of Vardelis"},
      {"a source item already in the collection", 2,
       [&](rendalox::TForm1& w) {
         withOneItem(w);
         // withOneItem has already added the item, so this second click offers the same one again.
         w.TabSheet1->SpeedButton4Click();
       },
       "This file has already been charged", " Message of Vardelis"},
      {"the save question of a new collection", 2,
       [&](rendalox::TForm1& w) {
         withOneItem(w);
         w.TabSheet1->SpeedButton19Click();
       },
       "Has this archive been modified", " Message of Vardelis"},
      {"the creation question on the way out", 2,
       [&](rendalox::TForm1& w) {
         withOneItem(w);
         w.Timer1Timer();
         w.SpeedButton111Click();
       },
       "Want to create you the archive", " Message of Vardelis"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeRequest(c.startMode, "photo1.jpg");
    cs = exchange::State();  // a library loaded afresh
    // Set after the reset above, which would otherwise put the language back to its default.
    cs.languageIndex = 1;
    messages.clear();
    // The window is built directly here, without openWindow, so the test sets the current folder
    // itself before the constructor runs.
    QDir::setCurrent(home.path());
    auto w = std::make_unique<rendalox::TForm1>(cs);
    c.run(*w);
    const auto& shown = messages.shown();
    // A step may raise other messages too, so the one meant is found by the start of its text and
    // only then is its title compared.
    const auto m = std::find_if(shown.begin(), shown.end(),
                                [&](const plat::MessageRequest& r) { return r.text.startsWith(c.textStart); });
    // On failure the titles that did appear are printed, which tells a missing message from one
    // with a changed text.
    ASSERT_NE(m, shown.end()) << titles().join(" | ").toStdString();
    EXPECT_EQ(m->title, c.title);
  }
}

TEST_F(RendaloxWindow, RecallRefusesNamesThatAreNoArchive) {
  // Each name is wrong in one way: the first has a stem of 8 characters but the wrong suffix, the
  // second has the right suffix but a stem of only 2.
  tree({"Images/2024/a.jpg", "Archives_E/2024/abcdefgh.txt", "Archives_E/2024/ab.zip"});
  auto w = openWindow();
  for (const char* file : {"Archives_E/2024/abcdefgh.txt", "Archives_E/2024/ab.zip"}) {
    messages.clear();
    messages.queueFile(path(file));
    w->TabSheet1->Rappeldunearchive2Click();
    EXPECT_EQ(messages.shown().size(), 1u) << file;
    EXPECT_EQ(cs.recalledArchiveOpen, 0) << file;
  }
  // Both files are still there and the refused recalls have added none.
  EXPECT_EQ(QDir(path("Archives_E/2024")).entryList(QDir::Files).size(), 2);
}

TEST_F(RendaloxWindow, GivenFileModeNamesWithUnderscoresAndChecksNothingAtStart) {
  tree({"Images/photo1.jpg", "Images/other.jpg"});
  writeRequest(4, "photo1.jpg");
  QDir::setCurrent(home.path());
  auto w = std::make_unique<rendalox::TForm1>(cs);
  EXPECT_TRUE(messages.shown().empty());
  // Here the year comes first and nothing is padded with zeros. A new collection started from the
  // menu writes the same moment as 5_3_2024_14_7.
  EXPECT_EQ(w->TabSheet1->Edit1->text(), "2024_3_5_14_7");
  // Only the file given in the request is taken in, although other.jpg lies beside it.
  EXPECT_EQ(itemsOf(w->TabSheet1->CheckListBox1), QStringList({path("Images/photo1.jpg")}));
  // The name is only proposed at this point; the folder that goes with an accepted name has not
  // been made.
  EXPECT_FALSE(QFileInfo::exists(path("Archives_E/2024/2024_3_5_14_7")));
  // The first page show starts a new collection.
  w->TabSheet1Show();
  EXPECT_EQ(w->TabSheet1->CheckListBox1->count(), 0);
}

TEST_F(RendaloxWindow, APageSwitchDropsTheItemListAfterTheQuestion) {
  tree({"Images/2024/a.jpg"});
  auto w = openWindow();
  rendalox::ExportPage& e = *w->TabSheet1;
  e.Edit1->setText("Collection_2024");
  e.SpeedButton4Click();
  // Drops whatever came up while the item was added, so the question of the page switch stands
  // alone.
  messages.clear();
  w->TabSheet2Show();
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].text.startsWith("Cette archive a été modifiée"));
  EXPECT_EQ(e.CheckListBox1->count(), 0);
  EXPECT_EQ(w->windowTitle(), "Volet Importation : Réception d'une collection (ZIP)");
}

TEST_F(RendaloxWindow, DeletingAnArchiveRemovesTheChosenFileOnly) {
  // The folder with the archive's own name looks like its staging folder, and its picture must
  // outlive the deletion.
  tree({"Images/2024/a.jpg", "Archives_E/2024/old_collection.zip", "Archives_E/2024/old_collection/x.jpg"});
  auto w = openWindow();
  messages.queueFile(path("Archives_E/2024/old_collection.zip"));
  w->SupprimeruneArchiveZIP1->trigger();
  EXPECT_FALSE(QFile::exists(path("Archives_E/2024/old_collection.zip")));
  EXPECT_TRUE(QFile::exists(path("Archives_E/2024/old_collection/x.jpg")));
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].text, "L'archive sélectionnée a bien été supprimée.\n");
}

TEST_F(RendaloxWindow, ACollectionFolderThatCannotBeEnteredListsNothing) {
  tree({"Images/2024/a.jpg", "Images/2024/Robes/r.jpg"});
  auto w = openWindow();
  rendalox::ExportPage& e = *w->TabSheet1;
  ASSERT_EQ(itemsOf(e.ComboBox5), QStringList({"Utilisateur", "Robes"}));
  // Deleted after the list was filled, so the entry "Robes" now points to a folder that is gone.
  QDir(path("Images/2024/Robes")).removeRecursively();
  e.ComboBox5->setCurrentIndex(1);
  // Setting the index in code does not emit activated, the signal of a user's choice, so the
  // handler is called by hand.
  e.ComboBox5Change();
  // Until now the list held a.jpg of the year folder. Leaving it there would show that file as
  // part of Robes.
  EXPECT_EQ(e.CheckListBox3->count(), 0);
  EXPECT_EQ(e.Label20->text(), "0");
}

TEST_F(RendaloxWindow, TheLargeViewIsDraggedAndAClickWithoutAMoveClosesIt) {
  tree({"Images/2024/a.jpg"});
  auto w = openWindow();
  rendalox::ExportPage& e = *w->TabSheet1;
  e.SpeedButton22Click();
  ASSERT_FALSE(e.PageControl2->isHidden());
  ASSERT_EQ(e.PageControl2->pos(), QPoint(128, 5));
  // Real mouse events on the view, (x, y) in its own pixels.
  const auto mouse = [&](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    // Qt names no button as the cause of a move; what is held down travels in the separate set of
    // buttons. The global position is worked out at each call, because the view may have moved
    // since the last event.
    QMouseEvent m(type, QPointF(at), e.PageControl2->mapToGlobal(QPointF(at)),
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(e.PageControl2, &m);
  };
  mouse(QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton);
  // The press before it was never released, so this shows that dragging depends on the buttons
  // held during the move and not on a remembered press.
  mouse(QEvent::MouseMove, {30, 25}, Qt::NoButton);
  EXPECT_EQ(e.PageControl2->pos(), QPoint(128, 5)) << "no move without the left button";
  mouse(QEvent::MouseMove, {30, 25}, Qt::LeftButton);
  mouse(QEvent::MouseButtonRelease, {30, 25}, Qt::NoButton);
  // From the press at (10, 10) to (30, 25) is 20 across and 15 down, so (128, 5) becomes (148,
  // 20). The release adds nothing to that and, coming after a move, leaves the view open.
  EXPECT_EQ(e.PageControl2->pos(), QPoint(148, 20));
  EXPECT_FALSE(e.PageControl2->isHidden());
  mouse(QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton);
  mouse(QEvent::MouseButtonRelease, {10, 10}, Qt::NoButton);
  EXPECT_TRUE(e.PageControl2->isHidden());
  // The button puts it back in its place.
  e.SpeedButton22Click();
  EXPECT_EQ(e.PageControl2->pos(), QPoint(128, 5));
}

// Every list's up-down, on either page, steps with arrows side by side:
// left back, right on.
TEST_F(RendaloxWindow, EveryUpDownHasItsArrowsSideBySide) {
  tree({"Images/2024/a.jpg"});
  auto w = openWindow();
  w->show();
  // The names come back as one list and are compared whole, so an up-down added to or missing from
  // the pages fails here too.
  EXPECT_EQ(rendal_test::checkEveryUpDownsArrows(w->PageControl1),
            QStringList({"UpDown1", "UpDown2", "UpDown3", "UpDown4"}));
}

}  // namespace

namespace {

// What each page shows and where a command leaves the window: the page a
// new collection starts on, the marks of a recalled archive's items, the
// collection count and the design's headings with their texts, the stepping
// of the source list and the collection list of a year without collections.
TEST_F(RendaloxWindow, PagesListsAndHeadingsAsTheWindowShowsThem) {
  struct Heading {
    bool importPage;
    const char* control;
    QString texts[3];  // French, English, Italian
  };
  // The blanks around some texts are part of them and are compared exactly; only the width check
  // further down trims them.
  const Heading headings[] = {
      {false, "Label3", {QString::fromUtf8("Année ->"), QString::fromUtf8("Année ->"), QString::fromUtf8("Année ->")}},
      {false, "Label27", {"Autre dossier ->", "Other file ->", "Altro schienale ->"}},
      {true, "RadioGroup2", {"Source", "Source ", " Sorgente "}},
      {true, "Label23", {"Ouvrir ->", "Open ->", " Aprire ->"}},
      {true, "Label6", {"Contenu de la source :", "Content of the source :", "Contenuto della sorgente :"}},
  };
  // Any other kind of widget gives an empty string, which matches none of the headings and so
  // fails the comparison.
  const auto textOf = [](const QWidget* w) {
    if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
    return QString();
  };
  // Acts like a user's choice: setCurrentIndex alone changes the entry without emitting activated.
  const auto choose = [](QComboBox* combo, int index) {
    combo->setCurrentIndex(index);
    emit combo->activated(index);
  };

  // prepare lays out the folders before the window opens, since the lists are filled at the start;
  // check then works on the open window.
  struct Case {
    const char* name;
    std::function<void()> prepare;
    std::function<void(rendalox::TForm1&)> check;
  };
  const Case cases[] = {
      {"a new collection from the menu stays on the page shown",
       [this] { tree({"Images/2024/a.jpg"}); },
       [](rendalox::TForm1& w) {
         w.show();
         // The window starts on the other page, so this one is chosen first; otherwise a jump back
         // to the start page would go unnoticed.
         w.PageControl1->setCurrentWidget(w.TabSheet2);
         w.TabSheet1->Edit1->setText("old name");
         w.Nouvellearchive1->trigger();
         EXPECT_EQ(w.PageControl1->currentWidget(), w.TabSheet2);
         EXPECT_EQ(w.TabSheet1->Edit1->text(), "5_3_2024_14_7") << "the new collection started";
       }},
      {"a recalled archive's items come unticked",
       [this] { yearArchive(); },
       [this](rendalox::TForm1& w) {
         rendalox::ExportPage& e = *w.TabSheet1;
         messages.queueFile(path("Archives_E/2024/abcdefgh.zip"));
         e.Rappeldunearchive2Click();
         // An ASSERT, because the loop below would prove nothing on an empty list.
         ASSERT_EQ(itemsOf(e.CheckListBox1), QStringList({"x.jpg", "y.bmp"}));
         for (int i = 0; i < e.CheckListBox1->count(); ++i)
           EXPECT_EQ(e.CheckListBox1->item(i)->checkState(), Qt::Unchecked) << i;
       }},
      {"the collection count follows its label in the browser",
       [this] { tree({"Images/2024/a.bmp", "Images/2024/Robes/", "Images/2024/Ete/"}); },
       [](rendalox::TForm1& w) {
         rendalox::ImportPage& i = *w.TabSheet2;
         auto* count = i.findChild<QLabel*>("Label33", Qt::FindDirectChildrenOnly);
         ASSERT_NE(count, nullptr);
         EXPECT_EQ(w.TabSheet1->findChild<QLabel*>("Label33"), nullptr);
         EXPECT_EQ(count->text(), "2");
         const QRect at = count->geometry(), label = i.Label26->geometry();
         EXPECT_EQ(at.y(), label.y());
         // QRect::right() is the last pixel inside the label, so the count must start beyond it
         // and at most 8 pixels on.
         EXPECT_GT(at.left(), label.right());
         EXPECT_LE(at.left(), label.right() + 8);
       }},
      {"the headings of the design show their texts",
       [this] { tree({"Images/2024/a.jpg"}); },
       [&](rendalox::TForm1& w) {
         w.show();
         // Lets the pending show and layout events run before positions are measured.
         QCoreApplication::processEvents();
         QAction* languages[] = {w.Franais1, w.Anglais1, w.Italien1};
         for (int language = 0; language < 3; ++language) {
           languages[language]->trigger();
           for (const Heading& h : headings) {
             SCOPED_TRACE(std::string(h.control) + ", language " + std::to_string(language));
             QWidget* page = h.importPage ? static_cast<QWidget*>(w.TabSheet2) : w.TabSheet1;
             auto* control = page->findChild<QWidget*>(h.control, Qt::FindDirectChildrenOnly);
             ASSERT_NE(control, nullptr);
             // isVisible() would be false for controls on the page that is not in front.
             // isVisibleTo asks only whether the control would show if its page did.
             EXPECT_TRUE(control->isVisibleTo(page));
             EXPECT_EQ(textOf(control), h.texts[language]);
             const QRect at = control->geometry();
             EXPECT_TRUE(page->rect().contains(at));
             EXPECT_LE(control->fontMetrics().horizontalAdvance(h.texts[language].trimmed()), at.width())
                 << "the text is cut";
             for (QWidget* other : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
               // Page controls are left out of the overlap check; PageControl2, for one, is the
               // large view that can be dragged across the page.
               if (other == control || !other->isVisibleTo(page) || other->objectName().startsWith("PageControl"))
                 continue;
               EXPECT_FALSE(other->geometry().intersects(at)) << other->objectName().toStdString();
             }
           }
         }
         const QRect year = w.TabSheet1->findChild<QWidget*>("Label3")->geometry();
         EXPECT_LT(year.right(), w.TabSheet1->ComboBox2->geometry().left()) << "before the year list";
         // As a child of the group box the check box is no direct child of the page, so the
         // overlap check above does not count it against its own frame.
         EXPECT_TRUE(w.TabSheet2->CheckBox1->parentWidget() == w.TabSheet2->findChild<QWidget*>("RadioGroup2"));
       }},
      {"the source list steps through one position with nothing selected",
       [this] { tree({"Images/2024/a.mov", "Images/2024/b.mov", "Images/2024/c.mov"}); },
       [](rendalox::TForm1& w) {
         rendalox::ExportPage& e = *w.TabSheet1;
         ASSERT_EQ(e.CheckListBox3->count(), 3);
         e.CheckListBox3->setCurrentRow(2);
         e.UpDown2->setPosition(2);
         // Three items make a ring of four positions, the fourth with nothing selected. Forward
         // from row 2 gives -1 and then 0; back from row 0 gives -1 and then 2.
         e.UpDown2->click(true);
         EXPECT_EQ(e.CheckListBox3->currentRow(), -1);
         e.UpDown2->click(true);
         EXPECT_EQ(e.CheckListBox3->currentRow(), 0);
         e.UpDown2->click(false);
         EXPECT_EQ(e.CheckListBox3->currentRow(), -1);
         e.UpDown2->click(false);
         EXPECT_EQ(e.CheckListBox3->currentRow(), 2);
       }},
      {"a year without collections leaves its list unselected",
       [this] { tree({"Images/2024/Robes/", "Images/2020/a.jpg"}); },
       [&, this](rendalox::TForm1& w) {
         rendalox::ExportPage& e = *w.TabSheet1;
         ASSERT_EQ(itemsOf(e.ComboBox5), QStringList({"Utilisateur", "Robes"}));
         // The list starts at 2005, so the index is the distance in years: 2020 - 2005 = 15.
         choose(e.ComboBox2, 2020 - 2005);
         EXPECT_TRUE(messages.shown().empty());
         EXPECT_EQ(cs.exportYear, "2020");
         EXPECT_EQ(itemsOf(e.ComboBox5), QStringList({"Utilisateur"}));
         // "Utilisateur" is listed but not selected, and the source list is still filled from the
         // year folder.
         EXPECT_EQ(e.ComboBox5->currentIndex(), -1);
         EXPECT_EQ(itemsOf(e.CheckListBox3), QStringList({path("Images/2020/a.jpg")}));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases run in one home folder, so the pictures, the archives and the state of the case
    // before are cleared away first.
    QDir(path("Images")).removeRecursively();
    QDir(path("Archives_E")).removeRecursively();
    cs = exchange::State();
    c.prepare();
    auto w = openWindow();
    // Messages from the start of the window are dropped, so a check sees only those it causes
    // itself.
    messages.clear();
    // A failed ASSERT inside a check leaves only that lambda, so the remaining cases still run.
    c.check(*w);
  }
}

}  // namespace
