/*
 * Opens the whole exchange window on prepared work folders and checks what it reads, shows and
 * saves. A test writes request, history and language files, builds a folder tree, then opens the
 * window and compares its widgets and the shared state `s`. The state outlives each window, so
 * loops reset it or the fields that matter, and one test relies on values carrying over. Page
 * captions and label resets happen when a page is shown, so those tests call `show()` first, and
 * closing paths are checked through the files they leave.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include "fixture.h"
#include "libs/kit/picture_box.h"
#include "platform/widgets.h"

namespace {

using rendal_test::itemsOf;
using rendal_test::WorkFolder;

class RendalWindow : public WorkFolder {};

// Mode 1 alone opens the import page; 2, 3, 4 and the unknown 0 all lead to the export page. In
// mode 4 a usable file name also creates an archive name, written to both Edit1 and Label4.
// "a.jpg", five characters long, is ignored and leaves the labels as in the other modes.
TEST_F(RendalWindow, StartModesChooseThePageAndModeFourNamesANewArchive) {
  struct Case {
    const char* name;
    int mode;
    QString filePath;
    const char* page;
    QString edit1, label4, archivePath;
  };
  const Case cases[] = {
      {"import", 1, "", "TabSheet2", "", "...", ""},
      {"export", 2, "", "TabSheet1", "", "...", ""},
      {"mode 3 opens the design page", 3, "", "TabSheet1", "", "...", ""},
      {"unknown mode", 0, "", "TabSheet1", "", "...", ""},
      {"given file", 4, "photo1.jpg", "TabSheet1", "2024_3_5_14_7", "2024_3_5_14_7", "photo1.jpg"},
      {"only the file name of the given path is kept", 4, "C:\\Photos\\photo1.jpg", "TabSheet1",
       "2024_3_5_14_7", "2024_3_5_14_7", "photo1.jpg"},
      {"five characters are too few", 4, "a.jpg", "TabSheet1", "", "...", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s = rendal::State();
    writeRequest(c.mode, c.filePath);
    auto w = open();
    EXPECT_EQ(w->PageControl1->currentWidget()->objectName(), c.page);
    EXPECT_EQ(w->TabSheet1->Edit1->text(), c.edit1);
    EXPECT_EQ(w->TabSheet1->Label4->text(), c.label4);
    EXPECT_EQ(s.currentArchivePath, c.archivePath);
  }
}

TEST_F(RendalWindow, ConstructionReadsFilesMakesFoldersAndEmptiesTheReceivedFolder) {
  writeRequest(1);
  // The history says language 2 and the language file says 1, so the result shows which of them is
  // applied last.
  writeHistory("rendal.inf", 2, {});
  writeLanguage(1);
  // Only the received folder of the current year, 2024, is emptied, and even there prov.bmp stays.
  // The file under 2023 shows that other years are not touched.
  tree({"Archives_R/2024/temp/old.jpg", "Archives_R/2024/temp/prov.bmp", "Archives_R/2023/temp/keep.jpg"});
  const QByteArray request = testsupport::readAll(path("donnees.inf"));

  auto w = open();
  EXPECT_EQ(s.workFolder, home.path());
  EXPECT_EQ(s.languageIndex, 1) << "the language file decides over the history";
  EXPECT_TRUE(QFileInfo(path("Archives_E")).isDir());
  EXPECT_TRUE(QFileInfo(path("Archives_R")).isDir());
  EXPECT_FALSE(QFile::exists(path("Archives_R/2024/temp/old.jpg")));
  EXPECT_TRUE(QFile::exists(path("Archives_R/2024/temp/prov.bmp")));
  EXPECT_TRUE(QFile::exists(path("Archives_R/2023/temp/keep.jpg")));
  EXPECT_EQ(testsupport::readAll(path("donnees.inf")), request);
  // Opening reads these files if they exist but creates neither of them; the histories are written
  // on leaving.
  EXPECT_FALSE(QFile::exists(path("clients.inf")));
  EXPECT_FALSE(QFile::exists(path("rendal1.inf")));
  EXPECT_EQ(w->TabSheet2->Image1->picture().size(), QSize(282, 390));
  EXPECT_EQ(w->TabSheet2->Image2->picture().size(), QSize(282, 390));
  EXPECT_EQ(w->geometry().topLeft(), QPoint(0, 0));
  EXPECT_EQ(w->size(), QSize(1024, 735));
}

// The lists start at 2005, so the length is year - 2005 + 1: 2024 gives 20 entries with index 19
// selected, and 2005 gives a single entry with index 0.
TEST_F(RendalWindow, YearListsRunToTodayWhichIsSelected) {
  struct Case {
    int year;
    int count, index;
  };
  for (const Case& c : {Case{2024, 20, 19}, Case{2031, 27, 26}, Case{2005, 1, 0}}) {
    SCOPED_TRACE(c.year);
    s = rendal::State();
    setClock(c.year, 6, 1, 9, 0);
    tree({"Images/2010/"});  // no folder of the current year
    messages.clear();
    auto w = open();
    for (QComboBox* combo : {w->TabSheet1->ComboBox2, w->TabSheet2->ComboBox3}) {
      EXPECT_EQ(combo->count(), c.count);
      EXPECT_EQ(combo->itemText(0), "2005");
      EXPECT_EQ(combo->currentIndex(), c.index);
      EXPECT_EQ(combo->currentText(), QString::number(c.year));
      EXPECT_FALSE(combo->isEnabled());
    }
    EXPECT_EQ(s.currentYearIndex, c.index);
    EXPECT_EQ(s.exportYear, QString::number(c.year));
    EXPECT_EQ(s.importYear, QString::number(c.year));
    // Today's year has no folder among the others: reported as any year.
    EXPECT_EQ(shownTexts(), QStringList{QString::fromUtf8("Année sélectionnée non trouvée !")});
  }
}

// Only filled slots become menu entries. Slots 0 and 3 therefore follow the separator directly, at
// positions 2 and 3, and a position in the menu is not a slot number.
TEST_F(RendalWindow, ImportHistoryItemsFollowTheMenuSeparator) {
  writeHistory("rendal1.inf", 0, {{0, "Archives_R/2024/first.zip"}, {3, "Archives_R/2024/fourth.zip"}});
  auto w = open();
  const QList<QAction*> items = w->Importation->actions();
  ASSERT_EQ(items.size(), 4);
  EXPECT_EQ(items[0], w->Rappeldunearchive1);
  EXPECT_TRUE(items[1]->isSeparator());
  EXPECT_EQ(items[2]->text(), "Archives_R/2024/first.zip");
  EXPECT_EQ(items[3]->text(), "Archives_R/2024/fourth.zip");
}

TEST_F(RendalWindow, CollectionsAndDestinationOfTheImportYear) {
  tree({"Images/2024/Robes/r.jpg", "Images/2024/ete/", "Images/2024/old/", "Images/2024/a.jpg",
        "Images/2024/b.bmp", "Images/2024/prov.bmp", "Images/2023/Autre/"});
  auto w = open();
  // "ete" before "Robes" shows an order that ignores letter case, since a plain character order
  // would put the capital first. "Utilisateur" heads the list, the folder "old" is left out, and
  // so is the collection of 2023.
  const QStringList collections{"Utilisateur", "ete", "Robes"};
  EXPECT_EQ(itemsOf(w->TabSheet2->ComboBox5), collections);
  EXPECT_EQ(itemsOf(w->TabSheet1->ComboBox1), collections);
  // The same list is filled on both pages, but the import page selects nothing while the export
  // page selects "Utilisateur".
  EXPECT_EQ(w->TabSheet2->ComboBox5->currentIndex(), -1);
  EXPECT_EQ(w->TabSheet1->ComboBox1->currentIndex(), 0);
  EXPECT_EQ(w->TabSheet2->Label76->text(), "...");
  // The provisional prov.bmp is not listed, so the count below is 2 although three pictures lie in
  // the folder.
  EXPECT_EQ(itemsOf(w->TabSheet2->ListBox1), QStringList({"a.jpg", "b.bmp"}));
  EXPECT_EQ(w->TabSheet2->Label18->text(), "2");
  EXPECT_EQ(s.importDestinationFolder, path("Images/2024"));
  EXPECT_EQ(s.listedFolderPrefix, path("Images/2024") + "/");
  // The provisional list of the year's bitmaps is replaced by the export
  // source of the current year.
  EXPECT_EQ(s.bitmapListTable, QStringList({"Images/2024/b.bmp"}));
  EXPECT_EQ(w->TabSheet1->Label20->text(), "2");
  EXPECT_EQ(itemsOf(w->TabSheet1->CheckListBox3), QStringList({"a.jpg", "b.bmp"}));
}

// Both lists still hold "Utilisateur", but here the export page selects nothing either, unlike in
// a year that has collections. Code reading the current item must accept index -1.
TEST_F(RendalWindow, EmptyLibraryStillOpens) {
  auto w = open();
  EXPECT_EQ(itemsOf(w->TabSheet2->ComboBox5), QStringList({"Utilisateur"}));
  EXPECT_EQ(w->TabSheet2->ComboBox5->currentIndex(), -1);
  // Without a collection neither collection list selects "Utilisateur".
  EXPECT_EQ(itemsOf(w->TabSheet1->ComboBox1), QStringList({"Utilisateur"}));
  EXPECT_EQ(w->TabSheet1->ComboBox1->currentIndex(), -1);
  EXPECT_EQ(w->TabSheet2->ListBox1->count(), 0);
  EXPECT_EQ(w->TabSheet2->Label18->text(), "0");
  EXPECT_EQ(w->TabSheet1->Label20->text(), "0");
}

// Captions belong to the page shown and change with it in both directions. An unknown language
// such as 5 gives the plain name "Rendal" on both pages.
TEST_F(RendalWindow, PageCaptionsFollowTheLanguage) {
  struct Case {
    int language;
    const char* exportCaption;
    const char* importCaption;
  };
  const Case cases[] = {
      {0, "Volet Exportation : Création d'une Archive (ZIP)",
       "Volet Importation : Réception d'une Archive (ZIP), fichier (JPEG , BMP, MOV, AVI, MPEG, MPG, WMV, RAW)"},
      {1, "Shutter Export: Creation of an Archive (ZIP)",
       "Shutter Import: Receipt of an Archive (ZIP), file (JPEG, BMP, MOV, AVI, MPEG, MPG, WMV, RAW,)"},
      {2, "Finestra Esportazione: Creazione di un Archivio (ZIP)",
       "Finestra Importazione: Ricevimento di un Archivio (ZIP), schedario (JPEG, BMP, MOV, AVI, MPEG, MPG, WMV, RAW)"},
      {5, "Rendal", "Rendal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    writeLanguage(c.language);
    writeRequest(2);
    auto w = open();
    // The caption is set when a page is shown, so the window must be visible before the first
    // comparison.
    w->show();
    EXPECT_EQ(w->windowTitle(), c.exportCaption) << "the page shown first sets the caption";
    w->PageControl1->setCurrentWidget(w->TabSheet2);
    EXPECT_EQ(w->windowTitle(), c.importCaption);
    w->PageControl1->setCurrentWidget(w->TabSheet1);
    EXPECT_EQ(w->windowTitle(), c.exportCaption);
    w->closeWindow();
  }
}

TEST_F(RendalWindow, ShowingTheImportPageResetsItsLabels) {
  writeRequest(1);
  auto w = open();
  // These values are put in before the window is shown, so finding them gone proves that the reset
  // comes from showing the page and not from construction.
  w->TabSheet2->CheckListBox2->addItem("x.jpg");
  w->TabSheet2->Label1->setText("x");
  w->TabSheet2->Label16->setText("5");
  w->show();
  EXPECT_EQ(w->TabSheet2->CheckListBox2->count(), 0);
  EXPECT_EQ(w->TabSheet2->Label1->text(), "...");
  EXPECT_EQ(w->TabSheet2->Label12->text(), "...");
  EXPECT_EQ(w->TabSheet2->Label16->text(), "0");
  w->closeWindow();
}

// Escape and `close()` are both refused, and neither of them saves: rendal.inf must still be
// missing before the menu entry is used.
TEST_F(RendalWindow, OnlyItsOwnExitsLeaveTheWindow) {
  auto w = open();
  w->show();
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(w.get(), &esc);
  w->close();
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(QFile::exists(path("rendal.inf")));
  w->Sortie1->trigger();
  EXPECT_FALSE(w->isVisible());
}

TEST_F(RendalWindow, EveryExitSavesBothHistoriesAndLeavesTheRequestAlone) {
  struct Case {
    const char* name;
    std::function<void(rendal::TForm1&)> leave;
  };
  const Case cases[] = {
      {"menu", [](rendal::TForm1& w) { w.Sortie1->trigger(); }},
      {"export page button", [](rendal::TForm1& w) { w.TabSheet1->SpeedButton111->click(); }},
      {"import page button", [](rendal::TForm1& w) { w.TabSheet2->SpeedButton45->click(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both histories are removed first, so a file found after leaving was written by this case.
    // The import history is then written again with one known slot, which has to survive the save.
    QFile::remove(path("rendal.inf"));
    QFile::remove(path("rendal1.inf"));
    writeRequest(1);
    writeLanguage(1);
    writeHistory("rendal1.inf", 0, {{2, "Archives_R/2024/x.zip"}});
    const QByteArray request = testsupport::readAll(path("donnees.inf"));
    auto w = open();
    w->show();
    c.leave(*w);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(testsupport::readAll(path("donnees.inf")), request);
    const QByteArray exportHistory = testsupport::readAll(path("rendal.inf"));
    const QByteArray importHistory = testsupport::readAll(path("rendal1.inf"));
    ASSERT_EQ(exportHistory.size(), 4196);
    ASSERT_EQ(importHistory.size(), 4196);
    // The record begins with the language index. It is 1 here from the language file, although no
    // export history existed to supply it.
    EXPECT_EQ(exportHistory.left(4), rendal_test::int32Bytes(1)) << "the window language is kept";
    // The path slots start at byte 292 and are 260 bytes wide, so slot 2 begins at 292 + 520 =
    // 812. The path has 21 characters, just the length compared.
    EXPECT_EQ(importHistory.mid(292 + 2 * 260, 21), QByteArray("Archives_R/2024/x.zip"));
  }
}

// Three things must hold together for the question: the exit button was used, SpeedButton6 is
// enabled, and the archive is marked as modified. Each of the later cases removes one of them and
// expects silence.
TEST_F(RendalWindow, CreationQuestionOnlyThroughTheExitButtonsWhenTheArchiveChanged) {
  struct Case {
    const char* name;
    bool button;  // exit button, else menu
    bool createEnabled;
    bool modified;
    int language;
    QString question;
  };
  const QString en = "Want to create you the archive before closing this window! \n ";
  const Case cases[] = {
      {"button, changed", true, true, true, 1, en},
      {"button, changed, French", true, true, true, 0,
       "Voulez vous créer l'archive avant de fermer cette fenêtre !\n "},
      {"button, unchanged", true, true, false, 1, ""},
      {"button, creation disabled", true, false, true, 1, ""},
      {"menu never asks", false, true, true, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeLanguage(c.language);
    messages.clear();
    auto w = open();
    w->show();
    // Set after opening and just before leaving, so the question has to depend on the values at
    // the moment of the exit.
    w->TabSheet1->SpeedButton6->setEnabled(c.createEnabled);
    s.archiveModified = c.modified ? 1 : 0;
    if (c.button) w->TabSheet1->SpeedButton111->click();
    else w->Sortie1->trigger();
    EXPECT_FALSE(w->isVisible()) << "the window closes whatever the answer";
    if (c.question.isEmpty()) {
      EXPECT_TRUE(messages.shown().empty());
    } else {
      ASSERT_EQ(messages.shown().size(), 1u);
      EXPECT_EQ(messages.shown()[0].text, c.question);
      EXPECT_EQ(messages.shown()[0].buttons, plat::Buttons::YesNo);
    }
    // The flag would carry over to the next case's window, since the state is not reset in this
    // loop.
    s.archiveModified = 0;
  }
}

// The first window starts with staging disabled; later ones take over what the previous one left.
// Mode 4 is the exception for `nameAccepted`, which goes back to 0 because a new archive name is
// made, while `stagingDisabled` keeps its 0.
TEST_F(RendalWindow, FlagsCarryOverToTheNextWindow) {
  writeRequest(2);
  {
    // The window lives in its own block, so it is destroyed before the next one is opened on the
    // same state.
    auto w = open();
    EXPECT_EQ(s.stagingDisabled, 1);
    EXPECT_EQ(s.nameAccepted, 0);
    s.nameAccepted = 1;
    s.stagingDisabled = 0;
    s.archiveReady = 1;
  }
  {
    auto w = open();
    EXPECT_EQ(s.nameAccepted, 1);
    EXPECT_EQ(s.stagingDisabled, 0);
    EXPECT_EQ(s.archiveReady, 1);
  }
  writeRequest(4, "photo1.jpg");
  auto w = open();
  EXPECT_EQ(s.nameAccepted, 0) << "a new archive from a given file";
  EXPECT_EQ(s.stagingDisabled, 0);
}

TEST_F(RendalWindow, RunsModallyThroughTheMessageService) {
  writeRequest(1);
  QString openedPage;
  // Runs in place of the modal loop. It notes the page and leaves through the menu, so the
  // histories are saved just as in normal use.
  messages.setModalHandler([&](QDialog& d) {
    auto& w = static_cast<rendal::TForm1&>(d);
    openedPage = w.PageControl1->currentWidget()->objectName();
    w.Sortie1->trigger();
    return int(QDialog::Rejected);
  });
  // The call below takes no folder; the current directory is set to the test's folder, where
  // rendal.inf is found at the end.
  QDir::setCurrent(home.path());
  rendal::runExchangeWindow();
  EXPECT_EQ(messages.modalsRun(), std::vector<QString>{"TForm1"});

  // A call while the window is open does not open a second one.
  int nested = 0;
  messages.setModalHandler([&](QDialog& d) {
    if (++nested == 1) rendal::runExchangeWindow();
    static_cast<rendal::TForm1&>(d).Sortie1->trigger();
    return int(QDialog::Rejected);
  });
  rendal::runExchangeWindow();
  // The handler counts the windows run. The call made from inside the first one must return
  // without running another, which would make this 2.
  EXPECT_EQ(nested, 1);
  EXPECT_EQ(openedPage, "TabSheet2");
  EXPECT_EQ(QFileInfo(path("rendal.inf")).size(), 4196);
}

}  // namespace

namespace {

// Shown on a screen smaller than its design, the window fits the screen and
// its scroll area reaches the controls of the bottom rows.
TEST_F(RendalWindow, ASmallScreenScrollsToEveryControl) {
  writeRequest(1);
  auto w = open();
  // Before it is shown the window still has its design size; fitting to the screen comes with
  // showing it.
  EXPECT_EQ(w->size(), QSize(1024, 735));
  w->show();
  QApplication::processEvents();
  const QRect screen = w->screen()->availableGeometry();
  // The scroll area has nothing to prove where 1024x735 fits, so the test is skipped there instead
  // of passing emptily.
  if (screen.height() >= 735 && screen.width() >= 1024) GTEST_SKIP() << "the test screen is large enough";
  EXPECT_LE(w->height(), screen.height());
  EXPECT_LE(w->width(), screen.width());
  QScrollArea* area = w->designArea();
  ASSERT_NE(area, nullptr);
  EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
  for (QWidget* control : std::initializer_list<QWidget*>{w->TabSheet2->SpeedButton20, w->TabSheet2->ComboBox9,
                                                          w->TabSheet2->SpeedButton45}) {
    area->ensureWidgetVisible(control);
    // Computed after the scroll, because scrolling moves the control within the viewport. The
    // whole rectangle must lie inside, so a control cut off at the edge fails.
    const QRect inViewport(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
    EXPECT_TRUE(area->viewport()->rect().contains(inViewport)) << control->objectName().toStdString();
  }
  w->closeWindow();
}

}  // namespace

namespace {

// Every list's up-down, on either page, steps with arrows side by side:
// left back, right on.
TEST_F(RendalWindow, EveryUpDownHasItsArrowsSideBySide) {
  writeRequest(2);
  auto w = open();
  w->show();
  // Starts from the page control, so the up-downs of the hidden page are checked too. Comparing
  // the names shows that none was missed.
  EXPECT_EQ(rendal_test::checkEveryUpDownsArrows(w->PageControl1),
            QStringList({"UpDown1", "UpDown2", "UpDown3", "UpDown4"}));
  w->closeWindow();
}

// The source list's up-down keeps its design size once the window is shown.
TEST_F(RendalWindow, UpDown2KeepsItsDesignSize) {
  writeRequest(2);
  auto w = open();
  w->show();
  // Lets pending layout events run first, as they could still change the size after `show()`.
  QApplication::processEvents();
  EXPECT_EQ(w->TabSheet1->UpDown2->size(), QSize(34, 20));
  w->closeWindow();
}

// A date before the year lists selects no year, so no year change replaces
// the provisional source list of the year's bitmaps: it shows them all,
// none checked, the first one selected, with their number.
TEST_F(RendalWindow, WithoutAListedYearTheProvisionalBitmapsStay) {
  // 2004 is one year before the first entry of the lists, so the current year index becomes -1.
  setClock(2004, 6, 1, 9, 0);
  tree({"Images/2004/a.bmp", "Images/2004/b.bmp", "Images/2004/c.jpg"});
  auto w = open();
  EXPECT_EQ(s.currentYearIndex, -1);
  // The provisional entries keep their path from the work folder and leave out c.jpg. Once a
  // listed year is selected, the same list shows bare names and includes the JPEG files.
  EXPECT_EQ(itemsOf(w->TabSheet1->CheckListBox3), QStringList({"Images/2004/a.bmp", "Images/2004/b.bmp"}));
  EXPECT_EQ(w->TabSheet1->Label20->text(), "2");
  EXPECT_EQ(w->TabSheet1->CheckListBox3->currentRow(), 0);
  for (int i = 0; i < w->TabSheet1->CheckListBox3->count(); ++i)
    EXPECT_EQ(w->TabSheet1->CheckListBox3->item(i)->checkState(), Qt::Unchecked);
}

}  // namespace
