// The desktop trash: an entry counts as trashed only once it lies in the
// home trash, or the trash at the top of its own mount, with its record; a
// trash that cannot be used leaves it where it was, with nothing made beside
// it or in the refused trash.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cstring>
#include <functional>
#include <map>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

#include "platform/clock.h"
#include "platform/records.h"
#include "platform/trash.h"
#include "testsupport/qstring_print.h"
#include "testsupport/testsupport.h"

namespace {

// Each test gets a home with a data folder, where the home trash is expected, and a collection
// folder beside it. The clock and both hooks belong to the process, so TearDown puts them back
// whatever the test did.
struct TrashTest : ::testing::Test {
  void SetUp() override {
    // The deletion date goes into the record, which the tests compare byte for byte, so the time
    // has to be fixed.
    plat::setFixedNow(QDateTime(QDate(2026, 3, 9), QTime(14, 5, 7)));
    QDir().mkpath(data());
    QDir().mkpath(folder());
  }
  void TearDown() override {
    plat::setWriteFaultHook({});
    plat::setTrashStatusHook({});
    plat::setFixedNow(QDateTime());
  }
  QString data() const { return home.file("data"); }
  QString folder() const { return home.file("Talven/2026/Robes2026"); }
  QString trash(const QString& rel) const { return data() + "/Trash" + (rel.isEmpty() ? "" : "/" + rel); }

  // This must stay declared before dataHome, whose initialiser asks it for a path. Members are
  // destroyed in reverse order, so dataHome also goes first.
  testsupport::TempHome home;
  testsupport::DataHome dataHome{home.file("data")};
};

TEST_F(TrashTest, AnEntryLandsInTheHomeTrashWithItsRecordAndComesBack) {
  // The space and the percent sign are there for the record, where they have to appear as %20 and
  // %25.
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
  // In the home trash the record holds the absolute path. Its bytes are those of the file name on
  // disk, percent-encoded with the slashes kept.
  EXPECT_EQ(testsupport::readAll(file.info),
            "[Trash Info]\nPath=" + QFile::encodeName(folder()).toPercentEncoding("/") +
                "/robe%20100%25.kvr\nDeletionDate=2026-03-09T14:05:07\n");
  EXPECT_EQ(QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());

  // A second entry of the same name takes a name of its own.
  testsupport::writeAll(folder() + "/robe 100%.kvr", "again");
  plat::TrashedEntry second;
  ASSERT_TRUE(plat::moveToTrash(folder() + "/robe 100%.kvr", &second));
  // The number goes before the extension, and the record follows the new name. The first entry
  // keeps its own name and content.
  EXPECT_EQ(second.inTrash, trash("files/robe 100% (2).kvr"));
  EXPECT_TRUE(QFileInfo(trash("info/robe 100% (2).kvr.trashinfo")).isFile());
  EXPECT_EQ(testsupport::readAll(file.inTrash), "robe");

  // Back where they were, without their records; an occupied place is
  // never overwritten.
  EXPECT_TRUE(plat::restoreFromTrash(file));
  EXPECT_TRUE(plat::restoreFromTrash(tree));
  // The first entry has just taken the place back, so the second cannot return: it stays in the
  // trash and keeps its record.
  EXPECT_FALSE(plat::restoreFromTrash(second));
  EXPECT_EQ(testsupport::readAll(folder() + "/robe 100%.kvr"), "robe");
  EXPECT_EQ(testsupport::readAll(folder() + "/robe/deep/a.dec"), "a");
  EXPECT_FALSE(QFileInfo::exists(file.info));
  EXPECT_TRUE(QFileInfo::exists(second.info));

  // A path that does not exist and an empty path are both refused.
  EXPECT_FALSE(plat::moveToTrash(folder() + "/gone.kvr"));
  EXPECT_FALSE(plat::moveToTrash(QString()));
}

// Each case spoils the home trash in one way and then tries a file and a folder. Both moves must
// report failure, and the trees taken before and after must be equal, so a half-made trash or a
// record without its entry would show.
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
         // If the link were followed, the entry would be moved into the very folder it is in.
         QDir().mkpath(t.trash("info"));
         QFile::link(t.folder(), t.trash("files"));
       }},
      {"the data folder takes no writes",
       [](TrashTest& t) {
         // Copied into the lambda, because the hook is called after this function has returned. It
         // lets a write through only outside the data folder.
         const QString data = t.data();
         plat::setWriteFaultHook([data](const QString& path, std::size_t) { return !path.startsWith(data); });
       }},
      {"no record can be written",
       [](TrashTest& t) {
         plat::setWriteFaultHook([](const QString& path, std::size_t) { return !path.endsWith(".trashinfo"); });
         // Both folders exist beforehand, so the record is the only step left to fail.
         QDir().mkpath(t.trash("files"));
         QDir().mkpath(t.trash("info"));
       }},
      {"no record can be written, in a fresh account without a data folder",
       [](TrashTest& t) {
         plat::setWriteFaultHook([](const QString& path, std::size_t) { return !path.endsWith(".trashinfo"); });
         // Here the data folder itself is absent. Whatever was made on the way to the failed
         // record has to go again, up to and including that folder.
         QDir(t.data()).removeRecursively();
       }},
      {"its info folder cannot be made",
       [](TrashTest& t) {
         QDir().mkpath(t.trash(""));
         plat::setWriteFaultHook([](const QString& path, std::size_t) { return !path.endsWith("/info"); });
       }},
      {"its files folder lies on another device",
       [](TrashTest& t) {
         QDir().mkpath(t.trash(""));
         const QString files = t.trash("files");
         // The hook sees each status after it was read and may alter it. Only the files folder
         // gets another device number, which looks like a mount inside the trash without needing
         // one.
         plat::setTrashStatusHook([files](const QString& path, bool found, struct stat& st) {
           if (found && path == files) st.st_dev = makedev(4000, 1);
           return found;
         });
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
    // Taken after the case was arranged, so the folders, links and files it made count as the
    // state that must stay.
    const QStringList collection = testsupport::treeSnapshot(folder());
    const QStringList dataBefore = testsupport::treeSnapshot(data());
    // Noted separately for the case that removed the data folder, which must not be there
    // afterwards either.
    const bool dataWasThere = QFileInfo::exists(data());
    const QStringList year = testsupport::treeSnapshot(home.file("Talven/2026"));

    plat::TrashedEntry where;
    EXPECT_FALSE(plat::moveToTrash(folder() + "/robe.kvr", &where));
    EXPECT_FALSE(plat::moveToTrash(folder() + "/robe"));
    EXPECT_EQ(where.inTrash, QString());
    // The hooks end with their case; left in place they would spoil the next one, which arranges
    // another failure.
    plat::setWriteFaultHook({});
    plat::setTrashStatusHook({});
    EXPECT_EQ(testsupport::treeSnapshot(home.file("Talven/2026")), year);
    EXPECT_EQ(testsupport::treeSnapshot(folder()), collection);
    EXPECT_EQ(testsupport::treeSnapshot(data()), dataBefore);
    EXPECT_EQ(QFileInfo::exists(data()), dataWasThere);
    // Nothing of a trash is made beside the entry or in the current folder
    // (the home).
    const QRegularExpression trashParts("(^|/)(files|info)/|trashinfo");
    for (const QString& entry : testsupport::treeSnapshot(home.path()))
      if (!entry.startsWith("data/")) {
        // A path matches if it has something below a folder named files or info, or contains
        // trashinfo. Paths under data are left out, since a trash may lie there and that tree was
        // compared above.
        EXPECT_FALSE(entry.contains(trashParts)) << entry.toStdString();
      }
  }
}

TEST_F(TrashTest, AnEntryWhoseNameIsTakenAgainAtOnceStaysInTheTrashWithItsRecord) {
  const QString original = folder() + "/robe.kvr";
  const QString inTrash = trash("files/robe.kvr");
  testsupport::writeAll(original, "robe");
  // Another program writes a new file under the old name the moment the
  // entry has left it.
  bool retaken = false;
  // The hook serves as the other program. It is called at each status the trash code reads, and
  // the first one read after the entry shows up in the trash is the moment to write the new file.
  plat::setTrashStatusHook([&](const QString& path, bool found, struct stat& st) {
    if (retaken || !QFileInfo::exists(inTrash)) return found;
    // Set first, so the new file is written once only and later calls pass the status through.
    retaken = true;
    testsupport::writeAll(original, "new");
    // The status at hand was read before the new file was written. If it was that of the old path,
    // it is read again, so the trash code sees the name taken and not free.
    return path == original ? ::lstat(QFile::encodeName(path).constData(), &st) == 0 : found;
  });

  plat::TrashedEntry where;
  EXPECT_TRUE(plat::moveToTrash(original, &where));
  plat::setTrashStatusHook({});
  // Without this the test could pass though the name was never taken again.
  ASSERT_TRUE(retaken);
  EXPECT_EQ(where.inTrash, inTrash);
  EXPECT_EQ(testsupport::readAll(inTrash), "robe");
  EXPECT_EQ(testsupport::readAll(original), "new");
  EXPECT_TRUE(QFileInfo(trash("info/robe.kvr.trashinfo")).isFile());
  // Its place is taken: it waits in the trash, listed, until that is free.
  EXPECT_FALSE(plat::restoreFromTrash(where));
  QFile::remove(original);
  EXPECT_TRUE(plat::restoreFromTrash(where));
  EXPECT_EQ(testsupport::readAll(original), "robe");
}

// An entry on a file system of its own goes to the trash at the top of that
// file system. Where root may mount, the file systems are real (tmpfs);
// otherwise, and always once, every path under a folder is shown to the trash
// with another device number, and other owners are shown the same way.
enum class SecondFileSystem { Mounted, Injected };

// Gives the two runs readable names in the test output in place of numbers.
std::string secondFileSystemName(const ::testing::TestParamInfo<SecondFileSystem>& info) {
  return info.param == SecondFileSystem::Mounted ? "Mounted" : "Injected";
}

// The tests are the same for both kinds. Mounted makes real tmpfs mounts and changes real owners,
// while Injected records device numbers and owners in two maps that the status hook applies. The
// maps stay empty for Mounted, so there the hook passes the true status on.
struct TopTrashTest : ::testing::TestWithParam<SecondFileSystem> {
  void SetUp() override {
    plat::setFixedNow(QDateTime(QDate(2026, 3, 9), QTime(14, 5, 7)));
    QDir().mkpath(home.file("data"));
    plat::setTrashStatusHook([this](const QString& path, bool found, struct stat& st) {
      if (!found) return false;
      // The deepest folder given a device of its own holds the path.
      qsizetype longest = -1;
      // File systems can be nested. With both volume4 and volume4/.Trash-1000/files in the map, a
      // path below the latter matches both and takes the device of the longer one. The added slash
      // keeps volume1 from matching volume10.
      for (const auto& [folder, device] : devices)
        if ((path == folder || path.startsWith(folder + "/")) && folder.size() > longest) {
          longest = folder.size();
          st.st_dev = device;
        }
      if (const auto it = owners.find(path); it != owners.end()) st.st_uid = it->second;
      return true;
    });
    // A small trial mount tells whether mounting is allowed. If not, the test is skipped with the
    // reason, and otherwise the trial is taken down at once.
    if (mounted()) {
      const QString probe = home.file("probe");
      QDir().mkpath(probe);
      if (::mount("tmpfs", QFile::encodeName(probe).constData(), "tmpfs", 0, "size=1m") != 0)
        GTEST_SKIP() << "no file system can be mounted here (" << std::strerror(errno)
                     << "); the injected device numbers stand for it";
      ::umount2(QFile::encodeName(probe).constData(), MNT_DETACH);
    }
  }
  void TearDown() override {
    plat::setTrashStatusHook({});
    plat::setWriteFaultHook({});
    plat::setFixedNow(QDateTime());
    // Last mounted goes first, because a file system may be mounted inside an earlier one.
    // Detaching works even if something still uses the mount, and it happens before the home is
    // destroyed.
    for (auto it = mounts.rbegin(); it != mounts.rend(); ++it) ::umount2(QFile::encodeName(*it).constData(), MNT_DETACH);
  }
  bool mounted() const { return GetParam() == SecondFileSystem::Mounted; }

  // A new folder `path` that is the top of a file system of its own.
  QString newFileSystem(const QString& path) {
    QDir().mkpath(path);
    // The canonical path has no links in it. It serves as mount point or map key and is also what
    // the tests build their paths from, so the hook's comparison of texts can match.
    const QString top = QFileInfo(path).canonicalFilePath();
    if (mounted()) {
      EXPECT_EQ(::mount("tmpfs", QFile::encodeName(top).constData(), "tmpfs", 0, "size=4m,mode=0755"), 0)
          << std::strerror(errno);
      mounts.push_back(top);
    } else {
      // The size of the map grows with each folder, so the device numbers are 100, 101 and so on,
      // and no two folders share one.
      devices[top] = makedev(4000, 100 + static_cast<unsigned>(devices.size()));
    }
    return top;
  }
  // Gives `path` to another user.
  void giveAway(const QString& path) {
    // Any user but the present one will do: 4242, or 4243 if the tests run as 4242.
    const uid_t other = ::getuid() == 4242 ? 4243 : 4242;
    if (mounted()) {
      // Changes the owner of the path itself, also when it is a link, and not that of its target.
      EXPECT_EQ(::lchown(QFile::encodeName(path).constData(), other, other), 0) << std::strerror(errno);
    } else {
      owners[path] = other;
    }
  }
  static void folder(const QString& path, mode_t mode) {
    // The mode is set in a separate step because the one given at creation is cut by the umask.
    QDir().mkpath(path);
    ::chmod(QFile::encodeName(path).constData(), mode);
  }
  // A shared sticky ".Trash" at `top` holding the user's folder with `mode`;
  // returns that folder.
  static QString sharedTrashWithUserFolder(const QString& top, mode_t mode) {
    folder(top + "/.Trash", 01777);
    const QString mine = top + "/.Trash/" + QString::number(::getuid());
    folder(mine, mode);
    return mine;
  }

  testsupport::TempHome home;
  testsupport::DataHome dataHome{home.file("data")};
  std::map<QString, dev_t> devices;
  std::map<QString, uid_t> owners;
  std::vector<QString> mounts;
};

// Says which trash is used at the top of a file system: the user's folder in .Trash if that is a
// real sticky folder and the user's folder is no link, is the user's own and is closed to others,
// otherwise .Trash-uid. What was passed over has to stay as it was.
TEST_P(TopTrashTest, AnEntryGoesToTheTrashAtTheTopOfItsFileSystem) {
  const QString uid = QString::number(::getuid());
  const struct {
    const char* what;
    std::function<void(TopTrashTest&, const QString& top)> arrange;
    QString trash;      // the trash used, below the top
    QString untouched;  // a folder below the top that stays as it was
  } cases[] = {
      {"no shared trash", [](TopTrashTest&, const QString&) {}, ".Trash-" + uid, ""},
      {"a shared sticky trash", [](TopTrashTest&, const QString& top) { folder(top + "/.Trash", 01777); },
       ".Trash/" + uid, ""},
      {"the user's folder of the shared trash, already there",
       [](TopTrashTest&, const QString& top) { sharedTrashWithUserFolder(top, 0700); }, ".Trash/" + uid, ""},
      {"a shared trash without the sticky bit", [](TopTrashTest&, const QString& top) { folder(top + "/.Trash", 0777); },
       ".Trash-" + uid, ".Trash"},
      {"a shared trash that is a link to a sticky folder",
       [](TopTrashTest&, const QString& top) {
         // The target has the right mode, so it is being a link that rules .Trash out.
         folder(top + "/sticky", 01777);
         QFile::link(top + "/sticky", top + "/.Trash");
       },
       ".Trash-" + uid, "sticky"},
      {"the user's folder of the shared trash belongs to another user",
       [](TopTrashTest& t, const QString& top) { t.giveAway(sharedTrashWithUserFolder(top, 0700)); },
       ".Trash-" + uid, ".Trash"},
      {"the user's folder of the shared trash is open to others",
       [](TopTrashTest&, const QString& top) { sharedTrashWithUserFolder(top, 0755); }, ".Trash-" + uid, ".Trash"},
      {"the user's folder of the shared trash is a link",
       [uid](TopTrashTest&, const QString& top) {
         folder(top + "/.Trash", 01777);
         // A folder of the right owner and mode, so again only the link is at fault.
         folder(top + "/mine", 0700);
         QFile::link(top + "/mine", top + "/.Trash/" + uid);
       },
       ".Trash-" + uid, "mine"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a new file system, so the trash made by one is not found by the next.
    const QString top = newFileSystem(home.file("volume" + QString::number(++n)));
    c.arrange(*this, top);
    QDir().mkpath(top + "/Talven");
    testsupport::writeAll(top + "/Talven/robe 100%.kvr", "robe");
    const QStringList untouched = c.untouched.isEmpty() ? QStringList() : testsupport::treeSnapshot(top + "/" + c.untouched);
    const QStringList data = testsupport::treeSnapshot(home.file("data"));

    plat::TrashedEntry where;
    // Records the failure and goes on with the next case, since the checks below need a filled
    // entry.
    if (!plat::moveToTrash(top + "/Talven/robe 100%.kvr", &where)) {
      ADD_FAILURE() << "not trashed";
      continue;
    }
    EXPECT_EQ(where.inTrash, top + "/" + c.trash + "/files/robe 100%.kvr");
    EXPECT_EQ(where.info, top + "/" + c.trash + "/info/robe 100%.kvr.trashinfo");
    EXPECT_EQ(testsupport::readAll(where.inTrash), "robe");
    EXPECT_FALSE(QFileInfo::exists(top + "/Talven/robe 100%.kvr"));
    // The record's path is relative to the top.
    EXPECT_EQ(testsupport::readAll(where.info),
              "[Trash Info]\nPath=Talven/robe%20100%25.kvr\nDeletionDate=2026-03-09T14:05:07\n");
    struct stat st {};
    // The trash's own status is read without following a link. It must be a real folder open to
    // its owner alone, whether it was made now or was there before.
    EXPECT_EQ(::lstat(QFile::encodeName(top + "/" + c.trash).constData(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    if (!c.untouched.isEmpty()) {
      EXPECT_EQ(testsupport::treeSnapshot(top + "/" + c.untouched), untouched);
    }
    // The entry lies on another file system, so the home trash must not receive anything.
    EXPECT_EQ(testsupport::treeSnapshot(home.file("data")), data);

    EXPECT_TRUE(plat::restoreFromTrash(where));
    EXPECT_EQ(testsupport::readAll(top + "/Talven/robe 100%.kvr"), "robe");
    EXPECT_FALSE(QFileInfo::exists(where.info));
  }
}

// Here no trash at the top can be used. The move has to fail without falling back to the home
// trash, and whatever it made while trying has to be gone again.
TEST_P(TopTrashTest, ARefusedTrashLeavesNothingBehind) {
  const QString uid = QString::number(::getuid());
  const struct {
    const char* what;
    std::function<void(TopTrashTest&, const QString& top)> arrange;
    const char* entry;  // below the top
  } cases[] = {
      {"the user's trash belongs to another user",
       [uid](TopTrashTest& t, const QString& top) {
         folder(top + "/.Trash-" + uid, 0700);
         t.giveAway(top + "/.Trash-" + uid);
       },
       "Talven/robe.kvr"},
      {"both the shared trash's folder and the user's trash belong to another user",
       [uid](TopTrashTest& t, const QString& top) {
         // Both possible places are refused at once, so this covers the way from the shared trash
         // to .Trash-uid and the failure of that one too.
         t.giveAway(sharedTrashWithUserFolder(top, 0700));
         folder(top + "/.Trash-" + uid, 0700);
         t.giveAway(top + "/.Trash-" + uid);
       },
       "Talven/robe.kvr"},
      {"the shared trash's folder is open to others and the user's trash is a link",
       [uid](TopTrashTest&, const QString& top) {
         sharedTrashWithUserFolder(top, 0777);
         folder(top + "/mine", 0700);
         QFile::link(top + "/mine", top + "/.Trash-" + uid);
       },
       "Talven/robe.kvr"},
      {"the trash's files folder lies on another file system",
       [uid](TopTrashTest& t, const QString& top) {
         folder(top + "/.Trash-" + uid, 0700);
         // The trash folder itself is in order, but its files folder is on another device, where a
         // plain rename from the entry's file system cannot reach.
         t.newFileSystem(top + "/.Trash-" + uid + "/files");
       },
       "Talven/robe.kvr"},
      {"no record can be written",
       [](TopTrashTest&, const QString&) {
         plat::setWriteFaultHook([](const QString& path, std::size_t) { return !path.endsWith(".trashinfo"); });
       },
       "Talven/robe.kvr"},
      {"no record can be written in the shared trash",
       [](TopTrashTest&, const QString& top) {
         // The shared trash is acceptable but has no folder for the user yet. One made for this
         // entry has to be removed when the record fails.
         folder(top + "/.Trash", 01777);
         plat::setWriteFaultHook([](const QString& path, std::size_t) { return !path.endsWith(".trashinfo"); });
       },
       "Talven/robe.kvr"},
      {"the entry is itself the top of a file system",
       [](TopTrashTest& t, const QString& top) {
         // The entry is the top of a file system of its own, so it differs in device from the
         // folder that holds it. The file inside shows that its content stays too.
         t.newFileSystem(top + "/Talven/robe");
         testsupport::writeAll(top + "/Talven/robe/a.dec", "a");
       },
       "Talven/robe"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString top = newFileSystem(home.file("volume" + QString::number(++n)));
    QDir().mkpath(top + "/Talven");
    testsupport::writeAll(top + "/Talven/robe.kvr", "robe");
    c.arrange(*this, top);
    // Taken after the case was arranged, so its folders, links and nested file system are part of
    // what must stay.
    const QStringList before = testsupport::treeSnapshot(top);
    const QStringList data = testsupport::treeSnapshot(home.file("data"));

    plat::TrashedEntry where;
    EXPECT_FALSE(plat::moveToTrash(top + "/" + c.entry, &where));
    EXPECT_EQ(where.inTrash, QString());
    // Only the write hook is cleared. The status hook has to stay, because in the Injected runs it
    // alone makes the next volumes look like separate file systems.
    plat::setWriteFaultHook({});
    EXPECT_EQ(testsupport::treeSnapshot(top), before);
    EXPECT_EQ(testsupport::treeSnapshot(home.file("data")), data);
    // The file is checked by content in each case, also in the last one, where the folder beside
    // it was the entry.
    EXPECT_EQ(testsupport::readAll(top + "/Talven/robe.kvr"), "robe");
  }
}

// Each TopTrashTest runs once for each kind. Where mounting is not allowed the Mounted runs are
// skipped and the Injected ones still check the rules.
INSTANTIATE_TEST_SUITE_P(SecondFileSystems, TopTrashTest,
                         ::testing::Values(SecondFileSystem::Mounted, SecondFileSystem::Injected),
                         secondFileSystemName);

}  // namespace
