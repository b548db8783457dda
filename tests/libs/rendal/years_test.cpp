/*
 * Drives the year and collection lists on both pages of a rendal::TForm1 laid over temporary
 * Images folders, then checks the widgets, the shared state s and the recorded messages. A test
 * that needs folders creates them before the window opens, because opening already applies today's
 * year, 2024 in these tests, and reports it when its folder is missing. Choices go through
 * choose(), and some tests also alter s directly to set up a source folder or another current
 * year.
 */
#include <functional>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "fixture.h"
#include "libs/kit/picture_box.h"

namespace {

using rendal_test::itemsOf;
using rendal_test::WorkFolder;

// Lets one test run many cases in a loop, each over its own library, state and message record.
class RendalYears : public WorkFolder {
 protected:
  // Chooses item `index` of `combo` as the user does.
  static void choose(QComboBox* combo, int index) {
    // Setting the index from code does not make QComboBox emit activated, so the signal is sent by
    // hand; the index goes first so that a slot reading currentIndex() finds the new item.
    combo->setCurrentIndex(index);
    emit combo->activated(index);
  }
  // Entry 0 is 2005, so 2020 is entry 15 and 2024 entry 19; a year before 2005 would give a
  // negative index, which selects nothing.
  static int indexOfYear(int year) { return year - 2005; }
  // The window over a fresh state and a picture library of `entries`, in
  // `language`; the messages shown from its creation on are kept.
  std::unique_ptr<rendal::TForm1> openOver(const QStringList& entries, int language) {
    // Cases of one test share the work folder, so a year folder left by the previous case would
    // still be found by the next.
    QDir(path("Images")).removeRecursively();
    tree(entries);
    writeLanguage(language);
    // The chosen years and folders live in s and would carry over from the previous window. In the
    // loops below that window belongs to one iteration, so it is gone before s is replaced.
    s = rendal::State();
    messages.clear();
    return open();
  }
};

TEST_F(RendalYears, ImportYearChoices) {
  struct Case {
    const char* name;
    QStringList tree;
    int year;
    QString importYear;         // after the choice
    QStringList collections;    // ComboBox5 items
    // 0 when a collection follows Utilisateur, -1 when that entry stands alone.
    int selected;               // ComboBox5 index
    QString message;            // shown, or empty
  };
  const Case cases[] = {
      {"a year with collections", {"Images/2020/Robes/", "Images/2020/a.jpg"}, 2020, "2020",
       {"Utilisateur", "Robes"}, 0, ""},
      // Chosen, but Images/2014 itself holds no collection.
      {"a folder starting with the year", {"Images/2014abc/Robes/"}, 2014, "2014", {"Utilisateur"}, -1, ""},
      {"no folder for the year", {"Images/2020/Robes/"}, 2010, "2024", {"Utilisateur"}, -1,
       "Year selected non found !"},
      {"a year without collections", {"Images/2020/a.jpg"}, 2020, "2020", {"Utilisateur"}, -1, ""},
      {"no year folder at all", {}, 2020, "2024", {"Utilisateur"}, -1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = openOver(c.tree, 1);
    // No case here has Images/2024, so opening has already reported today's year as missing; only
    // the message of the choice must count.
    messages.clear();
    choose(w->TabSheet2->ComboBox3, indexOfYear(c.year));
    EXPECT_EQ(s.importYear, c.importYear);
    EXPECT_EQ(itemsOf(w->TabSheet2->ComboBox5), c.collections);
    EXPECT_EQ(w->TabSheet2->ComboBox5->currentIndex(), c.selected);
    if (c.message.isEmpty()) {
      EXPECT_TRUE(messages.shown().empty());
    } else {
      ASSERT_EQ(messages.shown().size(), 1u);
      EXPECT_EQ(messages.shown()[0].text, c.message);
      EXPECT_EQ(messages.shown()[0].title, "Information de VARDELIS");
      EXPECT_EQ(w->TabSheet2->ComboBox3->currentIndex(), s.currentYearIndex);
    }
  }
}

TEST_F(RendalYears, CurrentYearWithoutCollectionsLeavesTheDestinationList) {
  tree({"Images/2024/a.jpg", "Images/2020/Robes/x.jpg", "Images/2020/y.jpg"});
  auto w = open();
  choose(w->TabSheet2->ComboBox3, indexOfYear(2020));
  // 2020 has a collection, so choosing it selects entry 0, which lists the files of the year
  // folder itself; x.jpg inside Robes stays out.
  ASSERT_EQ(itemsOf(w->TabSheet2->ListBox1), QStringList({"y.jpg"}));
  // 2024 exists and is accepted, but without a collection no entry gets selected and the list is
  // not refilled: it still shows y.jpg of 2020, not a.jpg.
  choose(w->TabSheet2->ComboBox3, indexOfYear(2024));
  EXPECT_EQ(s.importYear, "2024");
  EXPECT_EQ(itemsOf(w->TabSheet2->ComboBox5), QStringList({"Utilisateur"}));
  EXPECT_EQ(w->TabSheet2->ComboBox5->currentIndex(), -1);
  EXPECT_EQ(itemsOf(w->TabSheet2->ListBox1), QStringList({"y.jpg"}));
}

TEST_F(RendalYears, ExportYearChoices) {
  struct Case {
    const char* name;
    QStringList tree;
    int year;
    QString exportYear;
    QStringList collections;  // ComboBox1 items
    QString edit1;
    QString message;
  };
  const Case cases[] = {
      {"accepted", {"Images/2020/Robes/", "Images/2020/Ete/"}, 2020, "2020", {"Utilisateur", "Ete", "Robes"},
       "Utilisateur", ""},
      {"accepted without collections", {"Images/2020/a.jpg", "Images/2024/Hiver/"}, 2020, "2020",
       {"Utilisateur"}, "Utilisateur", ""},
      {"not found: today's year again", {"Images/2020/", "Images/2024/Hiver/"}, 2012, "2024",
       {"Utilisateur", "Hiver"}, "Utilisateur", "Année sélectionnée non trouvée !"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = openOver(c.tree, 0);
    messages.clear();
    choose(w->TabSheet1->ComboBox2, indexOfYear(c.year));
    EXPECT_EQ(s.exportYear, c.exportYear);
    EXPECT_EQ(itemsOf(w->TabSheet1->ComboBox1), c.collections);
    EXPECT_EQ(w->TabSheet1->Edit1->text(), c.edit1);
    EXPECT_EQ(w->TabSheet1->Label26->text(), "Utilisateur");
    if (c.message.isEmpty()) {
      EXPECT_TRUE(messages.shown().empty());
    } else {
      ASSERT_EQ(messages.shown().size(), 1u);
      EXPECT_EQ(messages.shown()[0].text, c.message);
      EXPECT_EQ(w->TabSheet1->ComboBox2->currentIndex(), s.currentYearIndex);
    }
  }
}

// A year without its folder in Images is refused, today's year as any other
// (the export page then applies today's year again, the import page keeps
// its year); a collection whose folder cannot be entered lists its year
// folder instead.
TEST_F(RendalYears, MissingYearAndCollectionFolders) {
  struct Case {
    const char* name;
    QStringList tree;
    std::function<void(rendal::TForm1&)> act;
    QStringList messages;        // from the window's creation on
    QString exportYear, importYear;
    QString destination;         // the import destination, below the work folder
    QStringList listed;          // ListBox1
  };
  // The message raised while opening comes in French even though language 1 is written; the later
  // ones come in English, hence both texts in one case.
  const QString notFoundFr = QString::fromUtf8("Année sélectionnée non trouvée !");
  const QString notFoundEn = "Year selected non found !";
  const auto removeRobes = [this] { QDir(path("Images/2024/Robes")).removeRecursively(); };
  const Case cases[] = {
      {"opening without today's year folder", {"Images/2020/Robes/", "Images/2020/a.jpg"}, [](rendal::TForm1&) {},
       {notFoundFr}, "2024", "2024", "", {}},
      {"today's year on the import page",
       {"Images/2020/a.jpg", "Images/2020/Robes/"},
       [](rendal::TForm1& w) {
         // 2020 is accepted and lists a.jpg; 2024 has no folder, so it is refused and the import
         // year, destination and file list stay on 2020.
         choose(w.TabSheet2->ComboBox3, indexOfYear(2020));
         choose(w.TabSheet2->ComboBox3, indexOfYear(2024));
       },
       {notFoundFr, notFoundEn}, "2024", "2020", "Images/2020", {"a.jpg"}},
      {"today's year on the export page",
       {"Images/2020/Robes/"},
       [](rendal::TForm1& w) {
         // Refusing 2024 sets exportYear from 2020 back to 2024 although the folder is missing,
         // and applying it again adds no further message.
         choose(w.TabSheet1->ComboBox2, indexOfYear(2020));
         choose(w.TabSheet1->ComboBox2, indexOfYear(2024));
       },
       {notFoundFr, notFoundEn}, "2024", "2024", "", {}},
      {"a collection gone before it is chosen",
       {"Images/2024/Robes/r.jpg", "Images/2024/y.jpg"},
       [&](rendal::TForm1& w) {
         // ComboBox5 was filled at opening and still offers Robes, so the choice names a folder
         // that is gone: the label shows Robes while the destination is Images/2024.
         removeRobes();
         choose(w.TabSheet2->ComboBox5, 1);
         EXPECT_EQ(w.TabSheet2->Label76->text(), "Robes");
       },
       {}, "2024", "2024", "Images/2024", {"y.jpg"}},
      {"a collection gone before the page is shown",
       {"Images/2024/Robes/r.jpg", "Images/2024/y.jpg"},
       [&](rendal::TForm1& w) {
         choose(w.TabSheet2->ComboBox5, 1);
         // A failure here leaves just the lambda, and the checks of the loop still run.
         ASSERT_EQ(itemsOf(w.TabSheet2->ListBox1), QStringList({"r.jpg"}));
         removeRobes();
         w.TabSheet2Show();
       },
       {}, "2024", "2024", "", {"y.jpg"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = openOver(c.tree, 1);
    c.act(*w);
    EXPECT_EQ(shownTexts(), c.messages);
    for (const auto& m : messages.shown()) EXPECT_EQ(m.title, "Information de VARDELIS");
    EXPECT_EQ(s.exportYear, c.exportYear);
    EXPECT_EQ(s.importYear, c.importYear);
    EXPECT_EQ(w->TabSheet1->ComboBox2->currentIndex(), s.currentYearIndex);
    EXPECT_EQ(w->TabSheet2->ComboBox3->currentIndex(), s.currentYearIndex);
    // An empty destination means that the case does not check it, not that it must be empty.
    if (!c.destination.isEmpty()) {
      EXPECT_EQ(s.importDestinationFolder, path(c.destination));
    }
    EXPECT_EQ(itemsOf(w->TabSheet2->ListBox1), c.listed);
  }
}

TEST_F(RendalYears, LaterYearsAreRefused) {
  tree({"Images/2020/Robes/", "Images/2023/"});
  writeLanguage(2);
  auto w = open();
  // The window stays open across a year end: its lists hold a year beyond
  // the one it was opened in.
  s.currentYearIndex = indexOfYear(2022);
  for (QComboBox* combo : {w->TabSheet1->ComboBox2, w->TabSheet2->ComboBox3}) {
    messages.clear();
    choose(combo, indexOfYear(2023));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, "Anno posteriore all'anno in corso (non accessibile),\nselezionare l'anno in corso o anteriore.");
    EXPECT_EQ(messages.shown()[0].title, "Notizia di VARDELIS");
    EXPECT_EQ(combo->currentIndex(), indexOfYear(2022));
  }
  EXPECT_EQ(s.exportYear, "2024");
  EXPECT_EQ(s.importYear, "2024");
}

TEST_F(RendalYears, MessagesFallBackToEnglishForOtherLanguages) {
  tree({"Images/2020/"});
  writeLanguage(4);
  auto w = open();
  // Images/2024 is missing here, so opening has shown a message of its own that must not count.
  messages.clear();
  choose(w->TabSheet2->ComboBox3, indexOfYear(2011));
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].text, "Year selected non found !");
}

TEST_F(RendalYears, CheckBoxesToggleTheYearCombos) {
  auto w = open();
  for (auto [box, combo] : {std::pair{w->TabSheet1->CheckBox7, w->TabSheet1->ComboBox2}, std::pair{w->TabSheet2->CheckBox6, w->TabSheet2->ComboBox3}}) {
    EXPECT_FALSE(combo->isEnabled());
    box->click();
    EXPECT_TRUE(combo->isEnabled());
    box->setChecked(false);  // from code: no click
    EXPECT_TRUE(combo->isEnabled());
    // This click checks the box again, yet it disables the list: the state follows the number of
    // clicks.
    box->click();
    EXPECT_FALSE(combo->isEnabled()) << "every click toggles, whatever the check state";
  }
}

TEST_F(RendalYears, DestinationListingOfACollection) {
  tree({"Images/2024/Robes/", "Images/2024/a.jpg"});
  QImage picture(64, 48, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(path("Images/2024/Robes/a_first.jpg")));
  tree({"Images/2024/Robes/b.mov", "Images/2024/Robes/prog.inf"});
  auto w = open();
  choose(w->TabSheet2->ComboBox5, 1);
  EXPECT_EQ(w->TabSheet2->Label76->text(), "Robes");
  EXPECT_EQ(s.importDestinationFolder, path("Images/2024/Robes"));
  EXPECT_EQ(s.listedFolderPrefix, path("Images/2024/Robes") + "/");
  EXPECT_EQ(itemsOf(w->TabSheet2->ListBox1), QStringList({"a_first.jpg", "b.mov"}));
  EXPECT_EQ(w->TabSheet2->Label18->text(), "2");
  EXPECT_EQ(w->TabSheet2->ListBox1->currentRow(), 0);
  EXPECT_EQ(w->TabSheet2->Label14->text(), "a_first.jpg");
  EXPECT_EQ(w->TabSheet2->Image2->picture().size(), QSize(64, 48));
  EXPECT_EQ(s.currentPicture.size(), QSize(64, 48));
  // Choosing a collection also makes it the current directory of the process, so relative paths
  // resolve there afterwards.
  EXPECT_EQ(QFileInfo(QDir::currentPath()).absoluteFilePath(), path("Images/2024/Robes"));
}

TEST_F(RendalYears, LongFirstNamesAreRightAligned) {
  for (int length : {25, 26}) {
    SCOPED_TRACE(length);
    QDir(path("Images")).removeRecursively();
    // The length counts the extension: 25 is 21 letters plus .mov and is not aligned right, 26 is
    // the first length that is.
    const QString name = QString(length - 4, 'n') + ".mov";
    tree({"Images/2024/C/" + name});
    s = rendal::State();
    auto w = open();
    choose(w->TabSheet2->ComboBox5, 1);
    EXPECT_EQ(w->TabSheet2->Label14->text(), name);
    EXPECT_EQ(bool(w->TabSheet2->Label14->alignment() & Qt::AlignRight), length > 25);
  }
}

TEST_F(RendalYears, LargeDestinationShowsTheListingLimit) {
  tree({"Images/2024/Big/"});
  // Names run from f0000.mov to f4004.mov, six more than the 3999 that get listed.
  for (int i = 0; i < 4005; ++i)
    QFile(path(QString("Images/2024/Big/f%1.mov").arg(i, 4, 10, QChar('0')))).open(QIODevice::WriteOnly);
  auto w = open();
  choose(w->TabSheet2->ComboBox5, 1);
  EXPECT_EQ(w->TabSheet2->ListBox1->count(), 3999);
  EXPECT_EQ(w->TabSheet2->Label18->text(), "3999");
}

TEST_F(RendalYears, DestinationMayNotBeTheImportSource) {
  tree({"Images/2024/Robes/r.jpg", "Images/2024/y.jpg"});
  writeLanguage(1);
  auto w = open();

  s.importSourceFolder = path("Images/2024/Robes");
  messages.clear();
  choose(w->TabSheet2->ComboBox5, 1);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].title, " Message of Ormisca");
  // The refused collection gives way to entry 0, whose folder Images/2024 differs from the source
  // and is listed.
  EXPECT_EQ(w->TabSheet2->ComboBox5->currentIndex(), 0);
  EXPECT_EQ(s.importDestinationFolder, path("Images/2024"));
  EXPECT_EQ(itemsOf(w->TabSheet2->ListBox1), QStringList({"y.jpg"}));

  // The year folder itself is the source: one message, no endless reset,
  // and nothing to import into.
  s.importSourceFolder = path("Images/2024");
  messages.clear();
  choose(w->TabSheet2->ComboBox5, 0);
  EXPECT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(w->TabSheet2->ComboBox5->currentIndex(), 0);
  // Entry 0 is itself the fallback, so no folder is left and the destination is cleared rather
  // than kept from before.
  EXPECT_TRUE(s.importDestinationFolder.isEmpty());
  EXPECT_EQ(w->TabSheet2->ListBox1->count(), 0);
  EXPECT_EQ(w->TabSheet2->Label18->text(), "0");

  messages.clear();
  // The source is still Images/2024; only the same folder counts as a clash, so Robes below it is
  // accepted.
  choose(w->TabSheet2->ComboBox5, 1);
  EXPECT_TRUE(messages.shown().empty()) << "a collection of that year is fine";
  EXPECT_EQ(s.importDestinationFolder, path("Images/2024/Robes"));
}

}  // namespace
