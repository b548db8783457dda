// The desktop trash: an entry counts as trashed only once it lies in the
// home trash with its record; a trash that cannot be used leaves it where it
// was, with nothing made beside it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <functional>

#include "platform/clock.h"
#include "platform/records.h"
#include "platform/trash.h"
#include "testsupport/qstring_print.h"
#include "testsupport/testsupport.h"

namespace {

struct TrashTest : ::testing::Test {
  void SetUp() override {
    plat::setFixedNow(QDateTime(QDate(2026, 3, 9), QTime(14, 5, 7)));
    QDir().mkpath(data());
    QDir().mkpath(folder());
  }
  void TearDown() override {
    plat::setWriteFaultHook({});
    plat::setFixedNow(QDateTime());
  }
  QString data() const { return home.file("data"); }
  QString folder() const { return home.file("Talven/2026/Robes2026"); }
  QString trash(const QString& rel) const { return data() + "/Trash" + (rel.isEmpty() ? "" : "/" + rel); }

  testsupport::TempHome home;
  testsupport::DataHome dataHome{home.file("data")};
};

TEST_F(TrashTest, AnEntryLandsInTheHomeTrashWithItsRecordAndComesBack) {
  testsupport::writeAll(folder() + "/robe 100%.kvr", "robe");
  QDir().mkpath(folder() + "/robe/deep");
  testsupport::writeAll(folder() + "/robe/deep/a.dec", "a");

  plat::TrashedEntry file, tree;
  ASSERT_TRUE(plat::moveToTrash(folder() + "/robe 100%.kvr", &file));
  ASSERT_TRUE(plat::moveToTrash(folder() + "/robe", &tree));
  EXPECT_EQ(file.original, folder() + "/robe 100%.kvr");
  EXPECT_EQ(file.inTrash, trash("files/robe 100%.kvr"));
  EXPECT_EQ(file.info, trash("info/robe 100%.kvr.trashinfo"));
  EXPECT_EQ(testsupport::readAll(file.inTrash), "robe");
  EXPECT_EQ(testsupport::readAll(trash("files/robe/deep/a.dec")), "a");
  EXPECT_EQ(testsupport::readAll(file.info),
            "[Trash Info]\nPath=" + QFile::encodeName(folder()).toPercentEncoding("/") +
                "/robe%20100%25.kvr\nDeletionDate=2026-03-09T14:05:07\n");
  EXPECT_EQ(QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());

  // A second entry of the same name takes a name of its own.
  testsupport::writeAll(folder() + "/robe 100%.kvr", "again");
  plat::TrashedEntry second;
  ASSERT_TRUE(plat::moveToTrash(folder() + "/robe 100%.kvr", &second));
  EXPECT_EQ(second.inTrash, trash("files/robe 100% (2).kvr"));
  EXPECT_TRUE(QFileInfo(trash("info/robe 100% (2).kvr.trashinfo")).isFile());
  EXPECT_EQ(testsupport::readAll(file.inTrash), "robe");

  // Back where they were, without their records; an occupied place is
  // never overwritten.
  EXPECT_TRUE(plat::restoreFromTrash(file));
  EXPECT_TRUE(plat::restoreFromTrash(tree));
  EXPECT_FALSE(plat::restoreFromTrash(second));
  EXPECT_EQ(testsupport::readAll(folder() + "/robe 100%.kvr"), "robe");
  EXPECT_EQ(testsupport::readAll(folder() + "/robe/deep/a.dec"), "a");
  EXPECT_FALSE(QFileInfo::exists(file.info));
  EXPECT_TRUE(QFileInfo::exists(second.info));

  EXPECT_FALSE(plat::moveToTrash(folder() + "/gone.kvr"));
  EXPECT_FALSE(plat::moveToTrash(QString()));
}

TEST_F(TrashTest, AnUnusableTrashLeavesTheEntryWhereItWas) {
  const struct {
    const char* what;
    std::function<void(TrashTest&)> arrange;
  } cases[] = {
      {"the trash is a plain file", [](TrashTest& t) { testsupport::writeAll(t.trash(""), "not a folder"); }},
      {"its files folder is a plain file",
       [](TrashTest& t) {
         QDir().mkpath(t.trash("info"));
         testsupport::writeAll(t.trash("files"), "not a folder");
       }},
      {"its files folder is a link to the entry's folder",
       [](TrashTest& t) {
         QDir().mkpath(t.trash("info"));
         QFile::link(t.folder(), t.trash("files"));
       }},
      {"the data folder takes no writes",
       [](TrashTest& t) {
         const QString data = t.data();
         plat::setWriteFaultHook([data](const QString& path, std::size_t) { return !path.startsWith(data); });
       }},
      {"no record can be written",
       [](TrashTest& t) {
         plat::setWriteFaultHook([](const QString& path, std::size_t) { return !path.endsWith(".trashinfo"); });
         QDir().mkpath(t.trash("files"));
         QDir().mkpath(t.trash("info"));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QDir(data()).removeRecursively();
    QDir().mkpath(data());
    testsupport::writeAll(folder() + "/robe.kvr", "robe");
    QDir().mkpath(folder() + "/robe");
    testsupport::writeAll(folder() + "/robe/a.dec", "a");
    c.arrange(*this);
    const QStringList collection = testsupport::treeSnapshot(folder());
    const QStringList dataBefore = testsupport::treeSnapshot(data());
    const QStringList year = testsupport::treeSnapshot(home.file("Talven/2026"));

    plat::TrashedEntry where;
    EXPECT_FALSE(plat::moveToTrash(folder() + "/robe.kvr", &where));
    EXPECT_FALSE(plat::moveToTrash(folder() + "/robe"));
    EXPECT_EQ(where.inTrash, QString());
    plat::setWriteFaultHook({});
    EXPECT_EQ(testsupport::treeSnapshot(home.file("Talven/2026")), year);
    EXPECT_EQ(testsupport::treeSnapshot(folder()), collection);
    EXPECT_EQ(testsupport::treeSnapshot(data()), dataBefore);
    // Nothing of a trash is made beside the entry or in the current folder
    // (the home).
    const QRegularExpression trashParts("(^|/)(files|info)/|trashinfo");
    for (const QString& entry : testsupport::treeSnapshot(home.path()))
      if (!entry.startsWith("data/")) {
        EXPECT_FALSE(entry.contains(trashParts)) << entry.toStdString();
      }
  }
}

}  // namespace
