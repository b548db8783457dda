/*
 * Drives the export page in-process, from choosing a collection to sending the finished archive.
 * Tests call the handlers and the timer directly instead of waiting for events, then compare
 * widgets, the state s, the recorded messages and the files on disk. The usual path is that a name
 * is accepted on the first add, the chosen files are copied to a staging folder under Archives_E,
 * and creation packs the ticked copies into a zip beside that folder. The state belongs to the
 * fixture and outlives a window, so tests that loop over cases reset what they need. Checks with
 * outside tools run just when the tool is installed.
 */
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QElapsedTimer>
#include <QListWidget>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>
#include <sys/resource.h>
#include <csignal>
#include <unistd.h>

#include "export_fixture.h"
#include "libs/kit/picture_box.h"
#include "libs/zip/zipreader.h"
#include "platform/shell.h"
#include "platform/widgets.h"

namespace {

using rendal_test::ExportPage;
using rendal_test::entryNames;
using rendal_test::itemsOf;
using rendal_test::run;
using rendal_test::tool;
using rendal_test::writePicture;

// Returns the texts in row order, whatever the order in which the rows were ticked.
QStringList checkedRows(const QListWidget* l) {
  QStringList out;
  for (int i = 0; i < l->count(); ++i)
    if (l->item(i)->checkState() == Qt::Checked) out.append(l->item(i)->text());
  return out;
}

TEST_F(ExportPage, EveryItemOfACollectionMakesAnArchiveWithReencodedPictures) {
  auto w = openOnCollection();
  ASSERT_EQ(itemsOf(w->TabSheet1->CheckListBox3).size(), 4);
  // This accepts the name and fills the staging folder; creation packs from there and not from the
  // collection.
  addEverything(*w, "Robes_ete_2024");
  // Item 2 stands for JPEG quality 75, which makes creation re-encode the three pictures.
  chooseQuality(*w, 2);
  EXPECT_EQ(w->TabSheet1->Label39->text(), "(Moyenne)");
  // The creation button is switched by the timer, so one pass is needed before its state can be
  // checked.
  w->Timer1Timer();
  ASSERT_TRUE(w->TabSheet1->SpeedButton6->isEnabled());
  w->TabSheet1->SpeedButton6Click();

  const QString zip = archive("Robes_ete_2024");
  ASSERT_TRUE(QFileInfo(zip).isFile()) << shownTexts().join('|').toStdString();
  QStringList names = entryNames(zip);
  // Sorted because this test checks which entries there are, not their order.
  names.sort();
  EXPECT_EQ(names, QStringList({"patron.bmp", "robe1.jpg", "robe2.jpg", "robe3.jpg"}));
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_EQ(s.archiveReady, 1);
  EXPECT_EQ(s.archiveModified, 0);
  EXPECT_EQ(s.archiveFileName, "Robes_ete_2024.zip");
  // The label counts a kilobyte as 1000 bytes and cuts the remainder, so the expected text divides
  // the same way.
  EXPECT_EQ(w->TabSheet1->Label4->text(), QStringLiteral("Robes_ete_2024.zip [ %1 KB]").arg(QFileInfo(zip).size() / 1000));
  // Re-encoding leaves no scratch picture beside the user's files.
  for (const char* folder : {"Images/2024/Robes", "Archives_E/2024/Robes_ete_2024", "Archives_E/2024"})
    EXPECT_FALSE(QFile::exists(path(folder) + "/prov.jpg")) << folder;
  // The three pictures and the bitmap: the collection has neither lost nor gained a file.
  EXPECT_EQ(QDir(path("Images/2024/Robes")).entryList(QDir::Files).size(), 4);

  // Other tools read it; pictures are re-encoded, the bitmap is stored as is.
  if (!tool("unzip").isEmpty()) {
    QByteArray out;
    EXPECT_EQ(run(tool("unzip"), {"-t", zip}, QString(), &out), 0) << out.toStdString();
    const QString unpacked = path("unpacked");
    QDir().mkpath(unpacked);
    ASSERT_EQ(run(tool("unzip"), {"-q", zip, "-d", unpacked}), 0);
    for (int i = 1; i <= 3; ++i) {
      const QString name = QStringLiteral("robe%1.jpg").arg(i);
      const QByteArray stored = testsupport::readAll(unpacked + '/' + name);
      // Different bytes at the same picture size show that the picture was encoded anew and not
      // just copied.
      EXPECT_NE(stored, testsupport::readAll(path("Images/2024/Robes/" + name))) << name.toStdString();
      QImage decoded;
      EXPECT_TRUE(decoded.loadFromData(stored, "JPG")) << name.toStdString();
      EXPECT_EQ(decoded.size(), QSize(64, 48));
    }
    EXPECT_EQ(testsupport::readAll(unpacked + "/patron.bmp"), testsupport::readAll(path("Images/2024/Robes/patron.bmp")));
  }
  if (!tool("python3").isEmpty()) {
    QByteArray out;
    // testzip returns None when every entry matches its checksum. Flag bit 0x800 marks entry names
    // as UTF-8, and the last line requires deflate for each entry, the pictures included.
    const QString script = QStringLiteral(
        "import sys, zipfile\n"
        "z = zipfile.ZipFile(sys.argv[1])\n"
        "assert z.testzip() is None\n"
        "assert all(i.flag_bits & 0x800 for i in z.infolist())\n"
        "assert all(i.compress_type == zipfile.ZIP_DEFLATED for i in z.infolist())\n");
    EXPECT_EQ(run(tool("python3"), {"-c", script, zip}, QString(), &out), 0) << out.toStdString();
  }
}

TEST_F(ExportPage, CompressionChoicesGiveQualitiesAndLabels) {
  auto w = openOnCollection();
  EXPECT_FALSE(w->TabSheet1->ComboBox4->isEnabled());
  EXPECT_EQ(w->TabSheet1->ComboBox4->count(), 8);
  EXPECT_EQ(w->TabSheet1->ComboBox4->itemText(3), "Compression JPG (70%)");
  w->TabSheet1->CheckBox8->setChecked(true);
  EXPECT_TRUE(w->TabSheet1->ComboBox4->isEnabled());
  // Ticking the box preselects item 4, which stands for quality 55, and the label follows it.
  EXPECT_EQ(w->TabSheet1->ComboBox4->currentIndex(), 4);
  EXPECT_EQ(w->TabSheet1->Label39->text(), "(Moyenne)");
  w->TabSheet1->CheckBox8->setChecked(false);
  EXPECT_FALSE(w->TabSheet1->ComboBox4->isEnabled());
  // Unticking goes back to item 0, so a later tick does not bring back an earlier choice.
  EXPECT_EQ(w->TabSheet1->ComboBox4->currentIndex(), 0);
  EXPECT_EQ(w->TabSheet1->Label39->text(), "(Haute)");

  // Without compression the pictures are stored as they are.
  addEverything(*w, "Sans_compression");
  w->TabSheet1->SpeedButton6Click();
  ASSERT_TRUE(QFileInfo(archive("Sans_compression")).isFile());
  if (!tool("unzip").isEmpty()) {
    QByteArray stored;
    // With -p unzip writes the entry's bytes to its output, so they can be compared directly with
    // the source picture.
    ASSERT_EQ(run(tool("unzip"), {"-p", archive("Sans_compression"), "robe2.jpg"}, QString(), &stored), 0);
    EXPECT_EQ(stored, testsupport::readAll(path("Images/2024/Robes/robe2.jpg")));
  }
}

TEST_F(ExportPage, SendingWritesTheArchiveNameAndStartsTheSendingProgram) {
  auto w = openOnCollection();
  addEverything(*w, "Envoi_du_jour");
  w->TabSheet1->SpeedButton6Click();
  ASSERT_EQ(s.archiveReady, 1);
  // The sending button depends on a finished archive and is enabled by the timer, not by the
  // creation itself.
  w->Timer1Timer();
  EXPECT_TRUE(w->TabSheet1->SpeedButton24->isEnabled());

  // A stand-in sending program in the work folder notes its arguments and
  // the folder it runs in.
  const QString stub = path("tarvosk");
  // The script writes to args.tmp and renames it at the end, so args.txt appears complete and the
  // waiting loop below cannot read half of it.
  testsupport::writeAll(stub, "#!/bin/sh\nprintf '%s\\n' \"$@\" > args.tmp\npwd >> args.tmp\nmv args.tmp args.txt\n");
  QFile::setPermissions(stub, QFile::permissions(stub) | QFileDevice::ExeOwner);
  // Kept to show that sending changes one field of the host's request and leaves the rest alone.
  const QByteArray before = testsupport::readAll(path("donnees.inf"));

  w->TabSheet1->SpeedButton24Click();
  const QByteArray after = testsupport::readAll(path("donnees.inf"));
  ASSERT_EQ(after.size(), before.size());
  rendal::TArchiveRequestRecord r{};
  memcpy(&r, after.constData(), sizeof r);
  EXPECT_EQ(plat::getField(r.FilePath), "Envoi_du_jour.zip");
  // The path field takes the 260 bytes from offset 20 to 279; what lies before and after it must
  // be untouched.
  EXPECT_EQ(after.left(20), before.left(20));
  EXPECT_EQ(after.mid(280), before.mid(280));

  // The program runs as a process of its own, so the test polls for its result for up to ten
  // seconds.
  QElapsedTimer clock;
  clock.start();
  while (!QFile::exists(path("args.txt")) && clock.elapsed() < 10000) QThread::msleep(20);
  // The arguments come first and the output of pwd last. The canonical path is used because the
  // temporary folder may be reached through a symbolic link.
  EXPECT_EQ(QString::fromUtf8(testsupport::readAll(path("args.txt"))).split('\n', Qt::SkipEmptyParts),
            QStringList({"Envoi_du_jour.zip", QFileInfo(home.path()).canonicalFilePath()}));
}

// The limit is 5000 KB: exactly 5000 is sent without a question, 5001 asks first and is sent on
// Yes alone.
TEST_F(ExportPage, LargeArchivesAskBeforeSending) {
  struct Case {
    int sizeKB;
    plat::Answer answer;
    bool asked, sent;
  };
  auto w = openOnCollection();
  std::vector<plat::ShellCall> calls;
  plat::setShellRecorder(&calls);
  for (const Case& c : {Case{5000, plat::Answer::No, false, true}, Case{5001, plat::Answer::No, true, false},
                        Case{5001, plat::Answer::Yes, true, true}}) {
    SCOPED_TRACE(c.sizeKB);
    calls.clear();
    messages.clear();
    // The state is filled in by hand, so no archive of that size has to be built.
    s.archiveReady = 1;
    s.archiveFileName = "Grosse_archive.zip";
    s.archiveSizeKB = c.sizeKB;
    messages.queueAnswer(c.answer);
    w->TabSheet1->SpeedButton24Click();
    EXPECT_EQ(messages.shown().size(), c.asked ? 1u : 0u);
    if (c.asked) {
      EXPECT_EQ(messages.shown()[0].icon, plat::Icon::Question);
    }
    ASSERT_EQ(calls.size(), c.sent ? 1u : 0u);
    if (c.sent) {
      EXPECT_EQ(calls[0].program, "tarvosk.exe");
      EXPECT_EQ(calls[0].arguments, QStringList{"Grosse_archive.zip"});
      EXPECT_EQ(calls[0].workingFolder, home.path());
    }
  }
  // The recorder points to a local vector and must be detached before that vector goes away.
  plat::setShellRecorder(nullptr);
}

TEST_F(ExportPage, RefusedNamesMakeNothingAndAreReported) {
  struct Case {
    QString typed;
    const char* text;
  };
  // Names with a separator, a control character or too great a length are refused with the same
  // text as an empty name; a reserved, short or dashed name has its own. "Robe_1" has six
  // characters where eight are needed.
  const Case cases[] = {
      {"", "Veuillez saisir un Nom valide pour cette Collection.\n"},
      {"Utilisateur", "Nom réservé par Ormisca (collection par défaut).\n"},
      {"Robe_1", "Veuillez saisir 8 caractères minimum pour un Nom de collection.\n"},
      {"Photo-2024", "Le caractères '-' est interdit\ndans un Nom de Collection !\nL'espace est interdit dans un nom de fichier!\n"},
      {"Robes/../../x", "Veuillez saisir un Nom valide pour cette Collection.\n"},
      {"Robes\\ete_2024", "Veuillez saisir un Nom valide pour cette Collection.\n"},
      {"Robes\tete_2024", "Veuillez saisir un Nom valide pour cette Collection.\n"},
      {QString(257, 'a'), "Veuillez saisir un Nom valide pour cette Collection.\n"},
  };
  auto w = openOnCollection();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.left(20).toStdString());
    messages.clear();
    w->TabSheet1->Edit1->setText(c.typed);
    // An item is selected first, so that the refused name is what prevents the add.
    w->TabSheet1->CheckListBox3->setCurrentRow(0);
    w->TabSheet1->SpeedButton4Click();
    EXPECT_EQ(shownTexts(), QStringList{QString::fromUtf8(c.text)});
    EXPECT_EQ(s.nameAccepted, 0);
    EXPECT_TRUE(w->TabSheet1->Edit1->isEnabled());
    EXPECT_EQ(w->TabSheet1->CheckListBox1->count(), 0);
    // A refusal must come before the disk is touched: not even the year folder may appear.
    EXPECT_TRUE(QDir(path("Archives_E")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
  }
  // The longest name: with ".zip" it is one file name of 255 bytes.
  messages.clear();
  w->TabSheet1->Edit1->setText(QString(251, 'a'));
  w->TabSheet1->SpeedButton4Click();
  EXPECT_TRUE(messages.shown().empty()) << shownTexts().join('|').toStdString();
  EXPECT_EQ(s.nameAccepted, 1);
}

TEST_F(ExportPage, NamesWithBlanksAreAcceptedWithUnderscoresAndANameInUseIsRefused) {
  // The folder alone, without a zip, makes the name count as in use.
  tree({"Archives_E/2024/Deja_pris_2024/"});
  auto w = openOnCollection();
  w->TabSheet1->Edit1->setText("Deja pris 2024");
  w->TabSheet1->SpeedButton4Click();
  // The blanks are replaced before the name is checked, and the corrected form is written back.
  // That is why "Deja pris 2024" collides with the existing folder.
  EXPECT_EQ(w->TabSheet1->Edit1->text(), "Deja_pris_2024");
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].title, "Archive-> Deja_pris_2024");
  EXPECT_EQ(s.nameAccepted, 0);

  messages.clear();
  w->TabSheet1->Edit1->setText("Summer 2024");
  w->TabSheet1->SpeedButton4Click();
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_EQ(w->TabSheet1->Edit1->text(), "Summer_2024");
  // Acceptance locks the field and keeps the name in the state, since the staging folder is now
  // named after it.
  EXPECT_FALSE(w->TabSheet1->Edit1->isEnabled());
  EXPECT_EQ(s.archiveName, "Summer_2024");
  EXPECT_TRUE(QFileInfo(path("Archives_E/2024/Summer_2024")).isDir());
  // The same click that accepts the name also adds an item; no row was set here, and the first one
  // is taken.
  EXPECT_EQ(itemsOf(w->TabSheet1->CheckListBox1), QStringList{w->TabSheet1->CheckListBox3->item(0)->text()});
}

// After acceptance the name in the state decides where files go. The text field can still be
// rewritten by the page and must not be read again at creation.
TEST_F(ExportPage, TheAcceptedNameIsKeptWhateverEdit1Shows) {
  auto w = openOnCollection();
  addEverything(*w, "Nom_accepte");
  // A year change writes into the name field; the archive keeps its name.
  w->TabSheet1->ApplyYearChoice();
  chooseCollection(*w, "Robes");
  w->TabSheet1->Edit1->setText("Autre_nom_tape");
  // The timer must not unlock the field just because its text has changed.
  w->Timer1Timer();
  EXPECT_FALSE(w->TabSheet1->Edit1->isEnabled());
  w->TabSheet1->SpeedButton6Click();
  EXPECT_TRUE(QFileInfo(archive("Nom_accepte")).isFile());
  EXPECT_FALSE(QFileInfo(archive("Autre_nom_tape")).exists());
  EXPECT_FALSE(QFileInfo(path("Archives_E/2024/Autre_nom_tape")).exists());
  EXPECT_EQ(entryNames(archive("Nom_accepte")).size(), 4);

  // A state with the flag but no kept name does not count as accepted.
  s.archiveName.clear();
  w->Timer1Timer();
  EXPECT_FALSE(w->TabSheet1->SpeedButton6->isEnabled());
}

TEST_F(ExportPage, ANewWindowDoesNotTakeOverTheLastAcceptedName) {
  {
    // The inner block destroys this window, while the state with its accepted flag lives on in the
    // fixture.
    auto w = openOnCollection();
    addEverything(*w, "Premier_nom");
    ASSERT_EQ(s.nameAccepted, 1);
  }
  auto w = open();
  chooseCollection(*w, "Robes");
  EXPECT_EQ(s.nameAccepted, 1) << "the flag itself is kept";
  w->Timer1Timer();
  // The new window has accepted no name itself, so its field must be open for typing despite the
  // flag.
  EXPECT_TRUE(w->TabSheet1->Edit1->isEnabled());
  w->TabSheet1->CheckListBox3->setCurrentRow(0);
  w->TabSheet1->SpeedButton4Click();
  // The flag does not let the add through: the empty field is checked and refused as in a fresh
  // session.
  EXPECT_EQ(shownTexts(), QStringList{"Veuillez saisir un Nom valide pour cette Collection.\n"});
  EXPECT_EQ(w->TabSheet1->CheckListBox1->count(), 0);
  EXPECT_EQ(QDir(path("Archives_E/2024")).entryList(QDir::Files).size(), 0) << "nothing staged in the year folder";
  // The handler is called directly to show that it checks for an accepted name itself and does not
  // rely on the disabled button.
  w->TabSheet1->SpeedButton6Click();
  EXPECT_FALSE(QFile::exists(archive("Premier_nom"))) << "no creation without an accepted name";
  // The four copies staged by the first window are left where they were.
  EXPECT_EQ(QDir(path("Archives_E/2024/Premier_nom")).entryList(QDir::Files).size(), 4);
}

TEST_F(ExportPage, AFailedCreationKeepsThePreviousArchiveAndDisablesSending) {
  auto w = openOnCollection();
  addEverything(*w, "Archive_sure");
  // Makes a good archive first; each failure below must leave exactly these bytes in place.
  w->TabSheet1->SpeedButton6Click();
  const QString zip = archive("Archive_sure");
  const QByteArray first = testsupport::readAll(zip);
  ASSERT_FALSE(first.isEmpty());

  struct Case {
    const char* name;
    std::function<bool()> breakIt;  // false: the fault cannot be made here
    std::function<void()> mend;
  };
  const QString staging = path("Archives_E/2024/Archive_sure");
  const QString year = path("Archives_E/2024");
  // Kept so that the case that deletes the staging copy can put it back.
  const QByteArray robe1 = testsupport::readAll(staging + "/robe1.jpg");
  rlimit saved{};
  // The file size limit applies to the whole test process, so the original value is saved for
  // restoring.
  getrlimit(RLIMIT_FSIZE, &saved);
  const Case cases[] = {
      {"a staging copy is missing", [&] { return QFile::remove(staging + "/robe1.jpg"); },
       [&] { testsupport::writeAll(staging + "/robe1.jpg", robe1); }},
      {"a picture cannot be decoded", [&] { testsupport::writeAll(staging + "/robe2.jpg", "not a picture"); return true; },
       [&] { QFile::remove(staging + "/robe2.jpg"); QFile::copy(path("Images/2024/Robes/robe2.jpg"), staging + "/robe2.jpg"); }},
      {"the folder cannot be written",
       [&] {
         // A folder without write permission lets existing files be read but no new one be created
         // in it.
         QFile::setPermissions(year, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
         // Permissions do not stop the superuser, so a trial file shows whether the fault took
         // effect. If it can be created, false is returned and the case is skipped.
         QFile probe(year + "/probe");
         if (!probe.open(QIODevice::WriteOnly)) return true;
         probe.remove();  // the superuser writes anyway
         return false;
       },
       [&] { QFile::setPermissions(year, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner); }},
      {"the disk takes no more bytes",
       [&] {
         // By default SIGXFSZ ends the process when a file passes the limit. Ignored, it lets the
         // write fail with an error that the code can report.
         std::signal(SIGXFSZ, SIG_IGN);
         rlimit small = saved;
         // Lowering just the soft limit allows it to be raised again afterwards. No file can grow
         // beyond 1000 bytes meanwhile.
         small.rlim_cur = 1000;
         return setrlimit(RLIMIT_FSIZE, &small) == 0;
       },
       [&] { setrlimit(RLIMIT_FSIZE, &saved); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    messages.clear();
    // Set by hand so that the drop to 0 after the failure can be seen in each round.
    s.archiveReady = 1;
    if (!c.breakIt()) {
      c.mend();
      continue;
    }
    // Compression has to be on, because a picture stored as it is would not be decoded and the
    // broken one would go unnoticed.
    chooseQuality(*w, 2);
    w->TabSheet1->SpeedButton6Click();
    // Mended before the checks, so that the limit and the folder rights do not get in their way.
    c.mend();
    EXPECT_EQ(testsupport::readAll(zip), first);
    EXPECT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(s.archiveReady, 0);
    w->Timer1Timer();
    EXPECT_FALSE(w->TabSheet1->SpeedButton24->isEnabled());
    // The window is not shown, so isVisible would be false in either case; isVisibleTo tells
    // whether the label would appear with its window.
    EXPECT_FALSE(w->TabSheet1->Label56->isVisibleTo(w.get()));
    // Temporary files of a creation have names starting with a dot, and QDir leaves those out
    // unless Hidden is asked for.
    EXPECT_TRUE(QDir(year).entryList(QDir::Files | QDir::Hidden).filter(".Archive_sure").isEmpty())
        << "no temporary file is left";
  }
  // Mended, the archive is made again.
  messages.clear();
  w->TabSheet1->SpeedButton6Click();
  EXPECT_TRUE(messages.shown().empty()) << shownTexts().join('|').toStdString();
  EXPECT_EQ(s.archiveReady, 1);
}

TEST_F(ExportPage, UncheckedItemsAreLeftOutAndAMissingCopyIsNamed) {
  auto w = openOnCollection();
  addEverything(*w, "Partielle_2024");
  // The item stays in the list and in the staging folder; its missing tick alone keeps it out of
  // the archive.
  w->TabSheet1->CheckListBox1->item(1)->setCheckState(Qt::Unchecked);
  const QString left = w->TabSheet1->CheckListBox1->item(1)->text();
  w->TabSheet1->SpeedButton6Click();
  QStringList names = entryNames(archive("Partielle_2024"));
  EXPECT_EQ(names.size(), 3);
  EXPECT_FALSE(names.contains(left));

  // Row 0 is still ticked but its staging copy is gone, so creating again must report that name.
  QFile::remove(path("Archives_E/2024/Partielle_2024/") + w->TabSheet1->CheckListBox1->item(0)->text());
  w->TabSheet1->SpeedButton6Click();
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].text.contains(w->TabSheet1->CheckListBox1->item(0)->text()));
}

TEST_F(ExportPage, AddingAndRemovingKeepListsChecksAndStagingTogether) {
  // Two files on top of the four of the collection give six source rows.
  tree({"Images/2024/Robes/a1.jpg", "Images/2024/Robes/a2.jpg"});
  auto w = openOnCollection();
  const QStringList source = itemsOf(w->TabSheet1->CheckListBox3);
  ASSERT_EQ(source.size(), 6);
  w->TabSheet1->Edit1->setText("Melange_2024");
  const QString staging = path("Archives_E/2024/Melange_2024/");

  // Two single adds, then the same one again.
  for (int row : {3, 1}) {
    // Row 3 is added before row 1, so that the order of adding can be told from the order of the
    // source.
    w->TabSheet1->CheckListBox3->setCurrentRow(row);
    w->TabSheet1->SpeedButton4Click();
  }
  // The archive list keeps the order of adding, while the ticks on the source side read in row
  // order.
  EXPECT_EQ(itemsOf(w->TabSheet1->CheckListBox1), QStringList({source[3], source[1]}));
  EXPECT_EQ(checkedRows(w->TabSheet1->CheckListBox3), QStringList({source[1], source[3]}));
  EXPECT_TRUE(QFile::exists(staging + source[3]));
  // Adding row 3 again changes nothing and tells the user; without this check the archive would
  // list the file twice.
  w->TabSheet1->CheckListBox3->setCurrentRow(3);
  w->TabSheet1->SpeedButton4Click();
  EXPECT_EQ(shownTexts(), QStringList{"Ce fichier a déjà été chargé dans l'archive !\n "});
  EXPECT_EQ(w->TabSheet1->CheckListBox1->count(), 2);

  // Every item: the list is rebuilt in source order.
  w->TabSheet1->SpeedButton5Click();
  EXPECT_EQ(itemsOf(w->TabSheet1->CheckListBox1), source);
  EXPECT_EQ(checkedRows(w->TabSheet1->CheckListBox1), source);
  EXPECT_EQ(checkedRows(w->TabSheet1->CheckListBox3), source);
  for (const QString& name : source) EXPECT_TRUE(QFile::exists(staging + name)) << name.toStdString();

  // Remove one: its source check and staging copy go.
  w->TabSheet1->CheckListBox1->setCurrentRow(2);
  w->TabSheet1->SpeedButton21Click();
  EXPECT_EQ(w->TabSheet1->CheckListBox1->count(), 5);
  EXPECT_EQ(w->TabSheet1->Label22->text(), "5");
  EXPECT_EQ(w->TabSheet1->CheckListBox3->item(2)->checkState(), Qt::Unchecked);
  EXPECT_FALSE(QFile::exists(staging + source[2]));

  // Remove all: lists, checks and staging folder are emptied.
  s.archiveModified = 0;
  w->TabSheet1->SpeedButton7Click();
  EXPECT_EQ(w->TabSheet1->CheckListBox1->count(), 0);
  EXPECT_TRUE(checkedRows(w->TabSheet1->CheckListBox3).isEmpty());
  EXPECT_TRUE(QDir(staging).entryList(QDir::Files).isEmpty());
  EXPECT_EQ(s.archiveModified, 1);
}

TEST_F(ExportPage, ItemsNamedWithTheirFolderAreStagedFromTheWorkFolderOnly) {
  // Lies beside the work folder; a path with ".." that was followed would reach it.
  testsupport::writeAll(home.file("../outside_the_work_folder.jpg"), "secret");
  auto w = openOnCollection();
  w->TabSheet1->Edit1->setText("Dossiers_2024");
  const QString staging = path("Archives_E/2024/Dossiers_2024/");
  for (const QString& item : {QStringLiteral("Images\\2024\\Robes\\robe1.jpg"), QStringLiteral("Images/../../outside_the_work_folder.jpg")}) {
    {
      // With signals blocked, adding and setting the tick do not run the page's own handlers,
      // which react to changed items.
      const QSignalBlocker quiet(w->TabSheet1->CheckListBox3);
      w->TabSheet1->CheckListBox3->addItem(item);
      w->TabSheet1->CheckListBox3->item(w->TabSheet1->CheckListBox3->count() - 1)->setCheckState(Qt::Unchecked);
    }
    // Signals are on again here, so selecting the row goes through the page as it would for a
    // user.
    w->TabSheet1->CheckListBox3->setCurrentRow(w->TabSheet1->CheckListBox3->count() - 1);
    w->TabSheet1->SpeedButton4Click();
  }
  // The item's backslashes are read as folder separators, and the copy is filed under the bare
  // file name.
  EXPECT_EQ(testsupport::readAll(staging + "robe1.jpg"), testsupport::readAll(path("Images/2024/Robes/robe1.jpg")));
  EXPECT_FALSE(QFile::exists(staging + "outside_the_work_folder.jpg"));
  // This file is outside the work folder, so it is removed by hand.
  QFile::remove(home.file("../outside_the_work_folder.jpg"));
}

TEST_F(ExportPage, RemovingAnItemListedTwiceUnchecksBothAndKeepsTheSharedCopy) {
  auto w = openOnCollection();
  w->TabSheet1->Edit1->setText("Deux_fois_2024");
  w->TabSheet1->CheckListBox3->setCurrentRow(0);
  w->TabSheet1->SpeedButton4Click();
  // The same name from another folder, appended as a second source item.
  {
    const QSignalBlocker quiet(w->TabSheet1->CheckListBox3);
    // The collection fills rows 0 to 3, so the second item of the same name lands in row 4.
    w->TabSheet1->CheckListBox3->addItem(w->TabSheet1->CheckListBox3->item(0)->text());
    w->TabSheet1->CheckListBox3->item(4)->setFlags(w->TabSheet1->CheckListBox3->item(4)->flags() | Qt::ItemIsUserCheckable);
    w->TabSheet1->CheckListBox3->item(4)->setCheckState(Qt::Checked);
  }
  // Added to the list directly, because the add button refuses a name that is already in the
  // archive.
  w->TabSheet1->CheckListBox1->addItem(w->TabSheet1->CheckListBox3->item(0)->text());
  w->TabSheet1->CheckListBox1->setCurrentRow(1);
  w->TabSheet1->SpeedButton21Click();
  EXPECT_EQ(w->TabSheet1->CheckListBox3->item(0)->checkState(), Qt::Unchecked);
  EXPECT_EQ(w->TabSheet1->CheckListBox3->item(4)->checkState(), Qt::Unchecked);
  // Row 0 of the archive list still needs the copy. It may be deleted only when no other row has
  // the same name.
  EXPECT_TRUE(QFile::exists(path("Archives_E/2024/Deux_fois_2024/") + w->TabSheet1->CheckListBox3->item(0)->text()));
}

TEST_F(ExportPage, ToutAndCheckClicksCountTheItemsOffered) {
  auto w = openOnCollection();
  w->Timer1Timer();
  // Before anything is ticked, the timer already sets the count to the four items on offer.
  EXPECT_EQ(s.exportSourceCount, 4);
  w->TabSheet1->CheckBox2->setChecked(true);
  EXPECT_EQ(s.exportSourceCount, 4);
  EXPECT_EQ(w->TabSheet1->Label20->text(), "4");
  EXPECT_EQ(checkedRows(w->TabSheet1->CheckListBox3).size(), 4);
  w->Timer1Timer();
  EXPECT_TRUE(w->TabSheet1->SpeedButton4->isEnabled());
  EXPECT_TRUE(w->TabSheet1->SpeedButton5->isEnabled());
  // Unticking "Tout" sets the count to 0, and the next timer pass turns the add-everything button
  // off.
  w->TabSheet1->CheckBox2->setChecked(false);
  EXPECT_EQ(s.exportSourceCount, 0);
  EXPECT_EQ(w->TabSheet1->Label20->text(), "0");
  w->Timer1Timer();
  EXPECT_FALSE(w->TabSheet1->SpeedButton5->isEnabled());

  // A user's check mark is counted, then taken back.
  QListWidgetItem* item = w->TabSheet1->CheckListBox3->item(2);
  // Setting the state sends itemChanged, as a user's click on the box would. The page answers by
  // selecting the row and counting it, then clears the tick, because ticks stand for items that
  // are in the archive.
  item->setCheckState(Qt::Checked);
  EXPECT_EQ(item->checkState(), Qt::Unchecked);
  EXPECT_EQ(w->TabSheet1->CheckListBox3->currentRow(), 2);
  EXPECT_EQ(s.exportSourceCount, 1);
}

TEST_F(ExportPage, PagingStepsThroughTheSourceList) {
  tree({"Images/2024/Page/a.txt", "Images/2024/Page/b.txt", "Images/2024/Page/c.txt"});
  writeRequest(2);
  auto w = open();
  chooseCollection(*w, "Page");
  ASSERT_EQ(w->TabSheet1->CheckListBox3->count(), 3);
  struct Step {
    bool up;
    int position, row;
    const char* label;
  };
  // Three items give four positions: position 3 lies past the last row and shows no selection and
  // an empty label. The counter wraps both ways, from 3 up to 0 and from 0 down to 3.
  const Step steps[] = {{true, 1, 1, "b.txt"}, {true, 2, 2, "c.txt"}, {true, 3, -1, ""}, {true, 0, 0, "a.txt"},
                        {false, 3, -1, ""},    {false, 2, 2, "c.txt"}};
  for (const Step& st : steps) {
    w->TabSheet1->UpDown2->click(st.up);
    SCOPED_TRACE(st.position);
    EXPECT_EQ(w->TabSheet1->UpDown2->position(), st.position);
    EXPECT_EQ(w->TabSheet1->CheckListBox3->currentRow(), st.row);
    EXPECT_EQ(w->TabSheet1->Label28->text(), st.label);
  }
}

TEST_F(ExportPage, PreviewsShowSizeAndTypeOfPictures) {
  struct Case {
    int width, height, language;
    QString type;
  };
  // The type is told from the pixel size alone. A size without a type, such as 90 by 91, shows
  // dots, and so does language 1 even for 470 by 650.
  const Case cases[] = {
      {470, 650, 0, "Type : Vêtement | Mannequin | Habillage"},
      {458, 430, 0, "Type : Canevas"},
      {480, 417, 0, "Type : Accessoire"},
      {80, 80, 0, "Type : Tissus"},
      {10, 1, 0, "Type : Motif"},
      {90, 91, 0, "..."},
      {470, 650, 1, "..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1x%2 language %3").arg(c.width).arg(c.height).arg(c.language).toStdString());
    // State and pictures are reset in each round, so that no size or language carries over from
    // the case before.
    s = rendal::State();
    QDir(path("Images")).removeRecursively();
    writePicture(path("Images/2024/Types/p.bmp"), "bmp", c.width, c.height);
    writeRequest(2);
    writeLanguage(c.language);
    auto w = open();
    chooseCollection(*w, "Types");
    w->TabSheet1->CheckListBox3->setCurrentRow(0);
    w->TabSheet1->CheckListBox3Click();
    EXPECT_EQ(w->TabSheet1->Label30->text(), QStringLiteral("X=%1 / Y=%2").arg(c.width).arg(c.height));
    EXPECT_EQ(w->TabSheet1->Label31->text(), c.type);
    EXPECT_EQ(w->TabSheet1->Image3->picture().size(), QSize(c.width, c.height));
    EXPECT_EQ(w->TabSheet1->Image5->picture().size(), QSize(c.width, c.height));
  }
}

TEST_F(ExportPage, VideosGoToTheViewerAndPlayerFormatsAreRefused) {
  // The leading dash is deliberate input: passed on bare, such a name could be read as an option
  // by the viewer.
  tree({"Images/2024/Films/-plage.avi", "Images/2024/Films/mer.mov"});
  writeRequest(2);
  auto w = open();
  chooseCollection(*w, "Films");
  std::vector<plat::ShellCall> calls;
  plat::setShellRecorder(&calls);
  ASSERT_EQ(itemsOf(w->TabSheet1->CheckListBox3), QStringList({"-plage.avi", "mer.mov"}));

  w->TabSheet1->CheckListBox3->setCurrentRow(0);
  w->TabSheet1->CheckListBox3Click();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].program, "drumvelt.exe");
  // The "./" in front makes the name a path, and it resolves because the viewer starts in the
  // collection's folder.
  EXPECT_EQ(calls[0].arguments, QStringList{"./-plage.avi"});
  EXPECT_EQ(calls[0].workingFolder, path("Images/2024/Films"));
  EXPECT_EQ(w->TabSheet1->Label28->text(), "-plage.avi");

  w->TabSheet1->CheckListBox3->setCurrentRow(1);
  w->TabSheet1->CheckListBox3Click();
  // A .mov starts no program: the call count stays at 1, a message is shown, and the label keeps
  // the previous file.
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_EQ(shownTexts(), QStringList{"Ce format de fichier n'est lisible que dans Ormisca\navec le Player QuickTime ou VLC Média Player.\n"});
  EXPECT_EQ(w->TabSheet1->Label28->text(), "-plage.avi");
  // Detached before the local vector is destroyed.
  plat::setShellRecorder(nullptr);
}

TEST_F(ExportPage, NewArchiveAsksToSaveAndStartsFromAGeneratedName) {
  auto w = openOnCollection();
  addEverything(*w, "Avant_nouveau");
  ASSERT_EQ(s.archiveModified, 1);
  // The answer must be waiting before the click, since the handler asks while it runs.
  messages.queueAnswer(plat::Answer::Yes);
  // Shown first, so that the check for a hidden panel below proves that the handler hides it.
  w->TabSheet1->PageControl2->show();
  w->TabSheet1->SpeedButton19Click();
  EXPECT_EQ(shownTexts(), QStringList{"Cette archive a été modifiée, voulez-vous sauvegarder la modification ?\n "});
  EXPECT_TRUE(QFileInfo(archive("Avant_nouveau")).isFile()) << "Yes creates the archive first";
  // Here the generated name starts with the day, unlike the name a window proposes on opening,
  // which starts with the year.
  EXPECT_EQ(w->TabSheet1->Edit1->text(), "5_3_2024_14_7");
  EXPECT_TRUE(w->TabSheet1->Edit1->isEnabled());
  EXPECT_EQ(w->TabSheet1->CheckListBox1->count(), 0);
  EXPECT_TRUE(checkedRows(w->TabSheet1->CheckListBox3).isEmpty());
  EXPECT_EQ(w->TabSheet1->Label4->text(), "...");
  EXPECT_EQ(s.nameAccepted, 0);
  // With no accepted name there is no folder to copy into, so staging stays off until the next
  // acceptance resets this to 0 below.
  EXPECT_EQ(s.stagingDisabled, 1);
  EXPECT_EQ(s.archiveReady, 0);
  EXPECT_EQ(s.archiveModified, 0);
  EXPECT_TRUE(w->TabSheet1->PageControl2->isHidden());
  EXPECT_TRUE(QFileInfo(path("Archives_E/2024/Avant_nouveau")).isDir()) << "the staging folder stays";

  // The generated name is accepted by the next add.
  messages.clear();
  w->TabSheet1->CheckListBox3->setCurrentRow(0);
  w->TabSheet1->SpeedButton4Click();
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_EQ(s.archiveName, "5_3_2024_14_7");
  EXPECT_EQ(s.stagingDisabled, 0);
}

// Start mode 4 names a file of the host. It is ticked, listed and previewed on opening, but not
// copied, because no archive name has been accepted yet.
TEST_F(ExportPage, AGivenFileIsPreloadedWithoutStaging) {
  writePicture(path("Images/photo_01.jpg"), "jpg");
  tree({"Images/autre.txt"});
  writeRequest(4, "photo_01.jpg");
  auto w = open();
  EXPECT_EQ(w->TabSheet1->CheckListBox3->currentItem()->text(), "photo_01.jpg");
  EXPECT_EQ(checkedRows(w->TabSheet1->CheckListBox3), QStringList{"photo_01.jpg"});
  EXPECT_EQ(itemsOf(w->TabSheet1->CheckListBox1), QStringList{"photo_01.jpg"});
  EXPECT_EQ(s.stagingDisabled, 1);
  EXPECT_EQ(s.archiveModified, 1);
  EXPECT_EQ(w->TabSheet1->Image3->picture().size(), QSize(64, 48));
  w->Timer1Timer();
  // One item is listed, but without an accepted name creation stays disabled.
  EXPECT_FALSE(w->TabSheet1->SpeedButton6->isEnabled());
}

TEST_F(ExportPage, TooManyNamesForAGivenFileAreReportedButAllListed) {
  struct Case {
    int files;
    bool reported;
  };
  // The message starts at 499 files, one more than passes silently. It is just a notice, since the
  // list holds every file in both cases.
  for (const Case& c : {Case{498, false}, Case{499, true}}) {
    SCOPED_TRACE(c.files);
    s = rendal::State();
    messages.clear();
    QDir(path("Images")).removeRecursively();
    QDir().mkpath(path("Images"));
    // Padding to three digits makes name order equal to number order, so f010.txt is found at row
    // 10.
    for (int i = 0; i < c.files; ++i) testsupport::writeAll(path(QStringLiteral("Images/f%1.txt").arg(i, 3, 10, QChar('0'))), "x");
    writeRequest(4, "f010.txt");
    auto w = open();
    EXPECT_EQ(w->TabSheet1->CheckListBox3->count(), c.files);
    EXPECT_EQ(w->TabSheet1->Label20->text(), QString::number(c.files));
    EXPECT_EQ(shownTexts().contains("Ce dossier contient plus de 499 dessins, cette version\n Rendal ne peut en afficher que 499"),
              c.reported);
    EXPECT_EQ(w->TabSheet1->CheckListBox3->currentRow(), 10);
  }
}

TEST_F(ExportPage, TheLibraryPreviewStretchIsSwitched) {
  auto w = openOnCollection();
  // The checks are relative to the starting value, so the test does not depend on the default
  // setting.
  const bool before = w->TabSheet2->Image2->stretch();
  w->TabSheet2->SpeedButton50->click();
  EXPECT_NE(w->TabSheet2->Image2->stretch(), before);
  w->TabSheet2->SpeedButton50->click();
  EXPECT_EQ(w->TabSheet2->Image2->stretch(), before);
}

TEST_F(ExportPage, ThePreviewPanelOpensOnlyOverAFilledArchive) {
  auto w = openOnCollection();
  // With an empty archive list the click must leave the panel closed.
  w->TabSheet1->SpeedButton22Click();
  EXPECT_TRUE(w->TabSheet1->PageControl2->isHidden());
  addEverything(*w, "Apercu_2024");
  w->TabSheet1->SpeedButton22Click();
  EXPECT_FALSE(w->TabSheet1->PageControl2->isHidden());
  EXPECT_EQ(w->TabSheet1->PageControl2->geometry(), QRect(128, 5, 385, 588));
  w->TabSheet1->SpeedButton22Click();
  EXPECT_TRUE(w->TabSheet1->PageControl2->isHidden());

  // Dragged with the left button it moves; a click without a move hides it.
  const auto mouse = [&](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    const QPointF global = w->TabSheet1->PageControl2->mapToGlobal(QPointF(at));
    QMouseEvent e(type, QPointF(at), global, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                  Qt::NoModifier);
    QApplication::sendEvent(w->TabSheet1->PageControl2, &e);
  };
  w->TabSheet1->SpeedButton22Click();
  mouse(QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton);
  mouse(QEvent::MouseMove, {30, 25}, Qt::LeftButton);
  mouse(QEvent::MouseButtonRelease, {30, 25}, Qt::NoButton);
  // The pointer went from (10, 10) to (30, 25), so the panel moves by (20, 15) from its place at
  // (128, 5).
  EXPECT_EQ(w->TabSheet1->PageControl2->pos(), QPoint(148, 20));
  EXPECT_FALSE(w->TabSheet1->PageControl2->isHidden());
  mouse(QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton);
  // Released where it was pressed, this counts as a click and closes the panel; the release after
  // the drag did not.
  mouse(QEvent::MouseButtonRelease, {10, 10}, Qt::NoButton);
  EXPECT_TRUE(w->TabSheet1->PageControl2->isHidden());
}

}  // namespace

namespace {

using rendal_test::ExportPage;

TEST_F(ExportPage, TheTimerSetsTheImportButtonsFromSelectionAndTickedCount) {
  tree({"Images/2024/a.jpg", "Images/2024/film.avi"});
  auto w = openOnCollection();
  struct Case {
    bool selection;
    int ticked;
    bool button1Before;
    bool button2, button1;
  };
  // SpeedButton2 needs just a selection. SpeedButton1 also looks at the ticked count: 0 turns it
  // off, 2 turns it on, and 1 leaves it as it was, which is why that count appears with both
  // earlier states.
  const Case cases[] = {
      {false, 3, true, false, false}, {true, 0, true, true, false}, {true, 1, true, true, true},
      {true, 1, false, true, false},  {true, 2, false, true, true},
  };
  w->TabSheet2->CheckListBox2->addItems({"x.jpg", "y.jpg"});
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("selection %1 ticked %2").arg(c.selection).arg(c.ticked).toStdString());
    w->TabSheet2->CheckListBox2->setCurrentRow(c.selection ? 1 : -1);
    // Clears the highlighted row as well, so that the case really starts without a selection.
    if (!c.selection) w->TabSheet2->CheckListBox2->clearSelection();
    s.checkedSourceCount = c.ticked;
    w->TabSheet2->SpeedButton1->setEnabled(c.button1Before);
    w->Timer1Timer();
    EXPECT_EQ(w->TabSheet2->SpeedButton2->isEnabled(), c.button2);
    EXPECT_EQ(w->TabSheet2->SpeedButton1->isEnabled(), c.button1);
    // The buttons are set from the selection found on entry, so they are still off in the pass
    // that selects the first row.
    EXPECT_GE(w->TabSheet2->CheckListBox2->currentRow(), 0) << "the timer selects the first item";
  }

  // Destination buttons follow the library list's selection.
  w->TabSheet2->ListBox1->setCurrentRow(-1);
  w->Timer1Timer();
  EXPECT_FALSE(w->TabSheet2->SpeedButton20->isEnabled());
  EXPECT_FALSE(w->TabSheet2->SpeedButton27->isEnabled());
  ASSERT_GT(w->TabSheet2->ListBox1->count(), 0);
  w->TabSheet2->ListBox1->setCurrentRow(0);
  w->Timer1Timer();
  EXPECT_TRUE(w->TabSheet2->SpeedButton20->isEnabled());
  EXPECT_TRUE(w->TabSheet2->SpeedButton27->isEnabled());
}

}  // namespace

namespace {

// Start mode 4: the host's file is staged from where it was found once the
// archive name is accepted, so an archive with it and another item is made.
TEST_F(ExportPage, AGivenFileGoesIntoTheArchiveWithTheItemsAddedAfterIt) {
  writePicture(path("Images/photo_01.jpg"), "jpg", 64, 48, 1);
  writePicture(path("Images/photo_02.jpg"), "jpg", 64, 48, 2);
  writeRequest(4, "photo_01.jpg");
  auto w = open();
  rendal::ExportPage& e = *w->TabSheet1;
  // The given file is already in the archive list, so the other picture is selected for adding.
  e.CheckListBox3->setCurrentRow(int(itemsOf(e.CheckListBox3).indexOf("photo_02.jpg")));
  // Accepts the name proposed on opening, which allows both the given file and this one to be
  // staged.
  e.SpeedButton4Click();
  w->Timer1Timer();
  ASSERT_TRUE(e.SpeedButton6->isEnabled());
  e.SpeedButton6Click();
  EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join('|').toStdString();

  std::vector<zipio::EntryInfo> entries;
  ASSERT_TRUE(zipio::listArchive(archive("2024_3_5_14_7"), &entries));
  QStringList names;
  for (const auto& entry : entries) names.append(entry.name);
  // Not sorted here: the given file has to come first, as in the archive list.
  EXPECT_EQ(names, QStringList({"photo_01.jpg", "photo_02.jpg"}));
  // Compares the staged copy with the file in Images, where the given name was found.
  EXPECT_EQ(testsupport::readAll(path("Archives_E/2024/2024_3_5_14_7/photo_01.jpg")),
            testsupport::readAll(path("Images/photo_01.jpg")));
}

}  // namespace

namespace {

// The type label follows the picture paged to after the import page listed
// its destination (the listing table then holds the import page's names).
TEST_F(ExportPage, PagingAfterTheImportPageListedShowsThePictureTypeOfTheExportList) {
  // The two sizes belong to different types, so a label taken from the wrong list or row would
  // show.
  writePicture(path("Images/2024/Types/canevas.bmp"), "bmp", 458, 430);
  writePicture(path("Images/2024/Types/robe.bmp"), "bmp", 470, 650);
  writePicture(path("Images/2024/a.bmp"), "bmp", 20, 20);
  writePicture(path("Images/2024/b.bmp"), "bmp", 20, 20);
  writeRequest(2);
  auto w = open();
  rendal::ExportPage& e = *w->TabSheet1;
  chooseCollection(*w, "Types");
  e.CheckListBox3->setCurrentRow(0);
  e.CheckListBox3Click();
  ASSERT_EQ(e.Label31->text(), "Type : Canevas");

  // Visiting the import page and listing its destination replaces the shared listing while the
  // export list keeps its rows.
  w->showImportPage();
  w->TabSheet2->ComboBox5->setCurrentIndex(0);
  w->TabSheet2->ComboBox5Change();
  w->showExportPage();
  // Steps from row 0 to row 1; name, size and type must all describe robe.bmp.
  e.UpDown2->click(true);
  EXPECT_EQ(e.Label28->text(), "robe.bmp");
  EXPECT_EQ(e.Label30->text(), "X=470 / Y=650");
  EXPECT_EQ(e.Label31->text(), "Type : Vêtement | Mannequin | Habillage");
}

}  // namespace

namespace {

// A request naming a file inside the work folder by its path: that file is
// staged, not another of the same name; a path leaving the work folder is
// not followed.
TEST_F(ExportPage, AGivenPathInsideTheWorkFolderIsStagedFromThere) {
  struct Case {
    const char* name;
    QString request;
    QByteArray staged;
  };
  tree({"Images/2024/Robes/"});
  // The files share one name but differ in content, so the staged bytes tell which of them was
  // copied.
  testsupport::writeAll(path("Images/photo_01.jpg"), "top");
  testsupport::writeAll(path("Images/2024/Robes/photo_01.jpg"), "robes");
  QTemporaryDir outside;
  testsupport::writeAll(outside.filePath("photo_01.jpg"), "outside");
  // Either slash direction and an absolute path reach the file in Robes. The two paths that end
  // outside the work folder fall back to the file of that name in Images, whose content is "top".
  const Case cases[] = {
      {"relative path", "Images\\2024\\Robes\\photo_01.jpg", "robes"},
      {"absolute path", path("Images/2024/Robes/photo_01.jpg"), "robes"},
      {"outside the work folder", outside.filePath("photo_01.jpg"), "top"},
      {"climbing out", "Images/../../" + QFileInfo(outside.path()).fileName() + "/photo_01.jpg", "top"},
  };
  int round = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s = rendal::State();
    // Each round gets its own minute, from 14:10 to 14:13. The generated name therefore differs
    // and is not refused as already in use.
    setClock(2024, 3, 5, 14, 10 + round++);
    writeRequest(4, c.request);
    auto w = open();
    rendal::ExportPage& e = *w->TabSheet1;
    e.CheckListBox3->setCurrentRow(0);
    e.SpeedButton4Click();  // accepts the generated name; the item is in already
    EXPECT_EQ(testsupport::readAll(path("Archives_E/2024/" + e.Edit1->text() + "/photo_01.jpg")), c.staged);
  }
}

}  // namespace
