// What the exchange window cannot write or delete: the file keeps what it
// held, the window keeps what it showed of it, and the user is told once.
#include <QAction>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <functional>

#include "import_fixture.h"
#include "platform/records.h"

namespace {

using rendal::SourceKind;
using rendal_test::itemsOf;

// Fixture that adds two ways of making the disk refuse to the import page fixture: a hook that
// rejects writes by file name, and a folder planted where a file should be deleted.
class RendalFailuresTold : public rendal_test::ImportPage {
 protected:
  // The hook is set through a free function and outlives the fixture object, so it is cleared here
  // too, before the base class tears down its own state.
  void TearDown() override {
    plat::setWriteFaultHook({});
    rendal_test::ImportPage::TearDown();
  }
  // Write faults for every file whose name is one of `names`.
  static void refuseWrites(const QStringList& names) {
    // Returning true lets a write through. Only the last part of the path is compared, so a listed
    // name is refused in whatever folder it lies. The list is captured by value because the hook
    // is called after this function has returned.
    plat::setWriteFaultHook([names](const QString& p, std::size_t) { return !names.contains(QFileInfo(p).fileName()); });
  }
  // A non-empty folder takes the place of the file at `rel`: it cannot be
  // deleted as a file.
  void blockDeletion(const QString& rel) {
    // The file has to go first, since mkpath cannot create a folder where a file of that name
    // exists. The path still exists afterwards, but as a folder, which is why the checks below ask
    // exists() and not isFile().
    QFile::remove(path(rel));
    QDir().mkpath(path(rel + "/inside"));
  }
};

TEST_F(RendalFailuresTold, WhatCannotBeWrittenOrDeletedStaysAndIsTold) {
  using Window = rendal::TForm1;
  // One row of the table: act runs on an open, visible window, then the message is compared, then
  // check looks at what remains.
  struct Case {
    const char* name;
    // Selects the language of the expected text: in the rows below 0 goes with French, 1 with
    // English and 2 with Italian.
    int language;
    std::function<void(Window&)> act;
    QString told;  // the start of the one message shown
    std::function<void(Window&)> check;
  };
  // Refusal starts only when the returned action runs, after the loop has written the "kept" files
  // and opened the window, so the setup itself is not hindered.
  const auto leaveBy = [](std::function<void(Window&)> leave, QStringList refused) {
    return [leave, refused](Window& w) {
      refuseWrites(refused);
      leave(w);
    };
  };
  const auto historyKept = [this](const char* file) {
    return [this, file](Window& w) {
      EXPECT_FALSE(w.isVisible()) << "the window closes all the same";
      EXPECT_EQ(testsupport::readAll(path(file)), QByteArray("kept")) << "the file keeps what it held";
    };
  };
  const Case cases[] = {
      {"export history, menu", 1, leaveBy([](Window& w) { w.Sortie1->trigger(); }, {"rendal.inf"}),
       "The archive history could not be saved, the file keeps its former content.\nFile: rendal.inf\n",
       historyKept("rendal.inf")},
      {"import history, export page button", 0,
       leaveBy([](Window& w) { w.TabSheet1->SpeedButton111->click(); }, {"rendal1.inf"}),
       QString::fromUtf8("L'historique des archives n'a pas pu être enregistré, le fichier garde son contenu "
                         "précédent.\nFichier : rendal1.inf\n"),
       historyKept("rendal1.inf")},
      {"both histories, import page button", 2,
       leaveBy([](Window& w) { w.TabSheet2->SpeedButton45->click(); }, {"rendal.inf", "rendal1.inf"}),
       "La cronologia degli archivi non ha potuto essere salvata, il file conserva il contenuto precedente.\n"
       "File: rendal.inf, rendal1.inf\n",
       historyKept("rendal1.inf")},
      {"library file, import page", 1,
       [this](Window& w) {
         openSource(w, SourceKind::Image, path("in/a.bmp"));
         w.TabSheet2->SpeedButton1->click();
         ASSERT_EQ(itemsOf(w.TabSheet2->ListBox1), QStringList({"a.bmp", "b.bmp"}));
         // Drops whatever the setup above showed, so that the count of one covers the deletion
         // alone.
         messages.clear();
         blockDeletion("Images/2024/b.bmp");
         w.TabSheet2->ListBox1->setCurrentRow(1);
         // A disabled button ignores click(), so it is enabled by hand to make sure the deletion
         // is attempted.
         w.TabSheet2->SpeedButton27->setEnabled(true);
         w.TabSheet2->SpeedButton27->click();
       },
       "This file could not be deleted, it stays in the collection.\nFile: b.bmp\n",
       [this](Window& w) {
         EXPECT_TRUE(QFileInfo::exists(path("Images/2024/b.bmp")));
         EXPECT_TRUE(w.isVisible());
       }},
      {"staging copy of an archive item", 1,
       [this](Window& w) {
         tree({"Images/2024/p1.bmp"});
         w.TabSheet1->RadioButton9Click();
         w.TabSheet1->Edit1->setText("Archive_2024");
         w.TabSheet1->CheckListBox3->setCurrentRow(0);
         w.TabSheet1->SpeedButton4Click();
         // Proves that the copy was really made before a folder replaces it. A failed ASSERT
         // leaves only this lambda; the loop still goes on to the message and the check.
         ASSERT_TRUE(QFileInfo(path("Archives_E/2024/Archive_2024/p1.bmp")).isFile());
         messages.clear();
         blockDeletion("Archives_E/2024/Archive_2024/p1.bmp");
         w.TabSheet1->CheckListBox1->setCurrentRow(0);
         w.TabSheet1->SpeedButton21Click();
       },
       "The copy of this file could not be deleted, it stays in the archive.\nFile: p1.bmp\n",
       [this](Window& w) {
         EXPECT_EQ(itemsOf(w.TabSheet1->CheckListBox1), QStringList({"p1.bmp"})) << "the item stays";
         EXPECT_EQ(w.TabSheet1->CheckListBox3->item(0)->checkState(), Qt::Checked);
         EXPECT_TRUE(QFileInfo::exists(path("Archives_E/2024/Archive_2024/p1.bmp")));
       }},
      {"staging copies of every archive item", 0,
       [this](Window& w) {
         tree({"Images/2024/p1.bmp", "Images/2024/p2.bmp"});
         w.TabSheet1->RadioButton9Click();
         w.TabSheet1->Edit1->setText("Archive_2024");
         w.TabSheet1->SpeedButton5Click();
         ASSERT_EQ(itemsOf(w.TabSheet1->CheckListBox1), QStringList({"p1.bmp", "p2.bmp"}));
         messages.clear();
         blockDeletion("Archives_E/2024/Archive_2024/p1.bmp");
         w.TabSheet1->SpeedButton7Click();
       },
       QString::fromUtf8("La copie de ce fichier n'a pas pu être supprimée, il reste dans l'archive.\n"
                         "Fichier : p1.bmp\n"),
       [this](Window& w) {
         // Of two copies only p1.bmp is blocked: p2.bmp leaves the list and the disk, the label
         // falls to 1, and in CheckListBox3 row 0 stays ticked while row 1 is cleared.
         EXPECT_EQ(itemsOf(w.TabSheet1->CheckListBox1), QStringList({"p1.bmp"})) << "only that item stays";
         EXPECT_EQ(w.TabSheet1->Label22->text(), "1");
         EXPECT_EQ(w.TabSheet1->CheckListBox3->item(0)->checkState(), Qt::Checked);
         EXPECT_EQ(w.TabSheet1->CheckListBox3->item(1)->checkState(), Qt::Unchecked);
         EXPECT_FALSE(QFileInfo::exists(path("Archives_E/2024/Archive_2024/p2.bmp")));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::setWriteFaultHook({});
    messages.clear();
    writeRequest(1);
    writeLanguage(c.language);
    testsupport::writeAll(path("rendal.inf"), "kept");
    testsupport::writeAll(path("rendal1.inf"), "kept");
    tree({"in/a.bmp", "in/b.bmp"});
    auto w = open();
    // Without this, the check that leaving hides the window would pass on a window that was never
    // visible.
    w->show();
    c.act(*w);
    EXPECT_EQ(messages.shown().size(), 1u) << "told once";
    // EXPECT_EQ does not stop the test, so an empty list must be ruled out before its first
    // element is read.
    if (!messages.shown().empty()) {
      EXPECT_TRUE(messages.shown()[0].text.startsWith(c.told)) << messages.shown()[0].text.toStdString();
    }
    c.check(*w);
    // Lifted before closing, so that a window still open at this point is not refused its writes.
    plat::setWriteFaultHook({});
    w->close();
    // The rows share one directory. The planted folders must go, or the p1.bmp folder left by one
    // archive row would stand in the way of the copy made by the next.
    QDir(path("Images")).removeRecursively();
    QDir(path("Archives_E")).removeRecursively();
  }
}

}  // namespace
