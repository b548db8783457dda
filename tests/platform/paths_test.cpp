/*
 * Checks the helpers that locate, create, list and name files and folders. The tests that touch
 * the disk work under a temporary home, and the one that changes HOMEPATH and HOME puts them back
 * through a guard object. The listing tests share a fixture that fills a folder with names chosen
 * to tell the mask rules apart. Failures are reported by a false or empty result.
 */
#include "platform/paths.h"

#include "testsupport/testsupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

namespace {

// Restores HOMEPATH and HOME changed inside a test.
class EnvGuard {
 public:
  // qgetenv returns an empty array both for an unset variable and for an empty one, so whether
  // HOMEPATH existed is remembered separately.
  EnvGuard() : homePath_(qgetenv("HOMEPATH")), home_(qgetenv("HOME")),
               hadHomePath_(qEnvironmentVariableIsSet("HOMEPATH")) {}
  // Runs however the test body ends, so later tests in the same process see the old values.
  ~EnvGuard() {
    if (hadHomePath_) qputenv("HOMEPATH", homePath_); else qunsetenv("HOMEPATH");
    qputenv("HOME", home_);
  }
 private:
  QByteArray homePath_, home_;
  bool hadHomePath_;
};

// An empty HOMEPATH counts as unset and falls through to HOME, and a trailing slash is dropped
// from the result.
TEST(Paths, HomePathPrefersHomePathThenHome) {
  EnvGuard guard;
  const struct {
    const char* homePath;  // nullptr: unset
    const char* home;
    const char* expected;
  } cases[] = {
      {"/data/users/anne", "/home/anne", "/data/users/anne"},
      {"", "/home/anne", "/home/anne"},
      {nullptr, "/home/anne", "/home/anne"},
      {"/data/users/anne/", "/home/anne", "/data/users/anne"},
  };
  for (const auto& c : cases) {
    if (c.homePath) qputenv("HOMEPATH", c.homePath); else qunsetenv("HOMEPATH");
    qputenv("HOME", c.home);
    EXPECT_EQ(plat::homePath(), QString::fromLatin1(c.expected)) << (c.homePath ? c.homePath : "(unset)");
  }
}

// Asking for the path is what creates the folder, so its absence has to be checked before the
// first call.
TEST(Paths, DocumentsIsCreatedUnderHome) {
  testsupport::TempHome home;
  EXPECT_FALSE(QFileInfo::exists(home.file("Documents")));
  EXPECT_EQ(plat::documentsPath(), home.file("Documents"));
  EXPECT_TRUE(QFileInfo(home.file("Documents")).isDir());
  EXPECT_EQ(plat::documentsPath(), home.file("Documents"));  // already there
}

TEST(Paths, WindowsNamesBecomeSlashPaths) {
  EXPECT_EQ(plat::fromWindowsPath(QStringLiteral("Vardelis\\2024\\Robe")), QStringLiteral("Vardelis/2024/Robe"));
  EXPECT_EQ(plat::fromWindowsPath(QStringLiteral("a/b\\c")), QStringLiteral("a/b/c"));
  EXPECT_EQ(plat::fromWindowsPath(QStringLiteral("plain")), QStringLiteral("plain"));
}

// A refused change, to a missing folder or an empty name, must leave the current folder where it
// was.
TEST(Paths, CurrentFolderFollowsChanges) {
  testsupport::TempHome home;
  ASSERT_TRUE(plat::makeFolder(home.file("a/b")));
  EXPECT_TRUE(plat::setCurrentFolder(home.file("a/b")));
  // Canonical paths are compared because the system may report the current folder with symbolic
  // links resolved.
  EXPECT_EQ(QFileInfo(plat::currentFolder()).canonicalFilePath(), QFileInfo(home.file("a/b")).canonicalFilePath());
  EXPECT_FALSE(plat::setCurrentFolder(home.file("missing")));
  EXPECT_FALSE(plat::setCurrentFolder(QString()));
  EXPECT_EQ(QFileInfo(plat::currentFolder()).canonicalFilePath(), QFileInfo(home.file("a/b")).canonicalFilePath());
}

// An existing folder counts as success, so the call can be repeated; a plain file already holding
// the name makes it fail.
TEST(Paths, MakeFolderReportsWhetherItExists) {
  testsupport::TempHome home;
  EXPECT_TRUE(plat::makeFolder(home.file("x/y/z")));
  EXPECT_TRUE(plat::makeFolder(home.file("x/y/z")));
  testsupport::writeAll(home.file("file"), "f");
  EXPECT_FALSE(plat::makeFolder(home.file("file")));
  EXPECT_FALSE(plat::makeFolder(QString()));
}

// The folder "zeta.txt" is there to match *.txt: it must never turn up among the files. "readme"
// has no extension, and the mixed case of the other names exercises both matching and sorting.
class PathsListing : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"b.txt", "A.TXT", "c.Txt", "readme", "notes.text", "Z.dat", "a.dat",
                             "archive.tar.gz", ".hidden.txt"})
      testsupport::writeAll(home_.file(name), "x");
    QDir dir(home_.path());
    for (const char* name : {"Sub", "alpha", "zeta.txt"}) dir.mkdir(name);
  }
  testsupport::TempHome home_;
};

// Masks follow the Windows habits: *.* also takes names without a dot, "readme.*" finds "readme",
// and "*." takes only names without an extension. Several masks may be joined by semicolons, with
// blanks around them ignored. The result is then sorted as a whole regardless of case, so
// "*.gz;?.dat" puts a.dat before archive.tar.gz.
TEST_F(PathsListing, MasksAreCaseInsensitiveAndSorted) {
  const struct {
    const char* mask;
    QStringList expected;
  } cases[] = {
      {"*.txt", {".hidden.txt", "A.TXT", "b.txt", "c.Txt"}},
      {"*.TXT", {".hidden.txt", "A.TXT", "b.txt", "c.Txt"}},
      {"*.*", {".hidden.txt", "a.dat", "A.TXT", "archive.tar.gz", "b.txt", "c.Txt", "notes.text", "readme", "Z.dat"}},
      {"*", {".hidden.txt", "a.dat", "A.TXT", "archive.tar.gz", "b.txt", "c.Txt", "notes.text", "readme", "Z.dat"}},
      {"a.*", {"a.dat", "A.TXT"}},
      {"?.dat", {"a.dat", "Z.dat"}},
      {"*.gz", {"archive.tar.gz"}},
      {"*.t?t", {".hidden.txt", "A.TXT", "b.txt", "c.Txt"}},
      {"readme.*", {"readme"}},
      {"*.", {"readme"}},
      {"README", {"readme"}},
      {"*.doc", {}},
      {"*.gz;?.dat", {"a.dat", "archive.tar.gz", "Z.dat"}},
      {"*.doc; readme", {"readme"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(plat::listFiles(home_.path(), QString::fromLatin1(c.mask)), c.expected) << c.mask;
  }
}

// A missing folder gives an empty list, the same as a folder with nothing in it.
TEST_F(PathsListing, FoldersAreListedApartAndSorted) {
  EXPECT_EQ(plat::listFolders(home_.path()), (QStringList{"alpha", "Sub", "zeta.txt"}));
  EXPECT_TRUE(plat::listFiles(home_.file("missing")).isEmpty());
  EXPECT_TRUE(plat::listFolders(home_.file("missing")).isEmpty());
  EXPECT_TRUE(plat::listFolders(home_.file("alpha")).isEmpty());
}

// A name must be a single path component: empty names, "." and "..", both kinds of slash and
// control characters are refused, including 0x7F and 0x85. Three dots are an ordinary name, and
// accented letters and signs such as € are accepted.
TEST(Paths, IsSafeName) {
  const struct {
    // A QString, not a C string, so that a row can hold a zero character in the middle of its
    // name.
    QString name;
    bool safe;
  } cases[] = {
      {"Robe d'été", true},     {"2024", true},          {"a.b", true},        {"...", true},
      {"", false},              {".", false},            {"..", false},        {"a/b", false},
      {"a\\b", false},          {"../x", false},         {"..\\x", false},     {"/", false},
      {QString("a") + QChar(0) + "b", false},            {"tab\there", false}, {"line\n", false},
      {QString(QChar(0x7F)), false},                     {QString(QChar(0x85)), false},
      {QString::fromUtf8("œuvre €"), true},
  };
  for (const auto& c : cases) EXPECT_EQ(plat::isSafeName(c.name), c.safe) << c.name.toStdString();
}

TEST(Paths, ReplaceChar) {
  EXPECT_EQ(plat::replaceChar(QStringLiteral("a,b,c"), u',', u'.'), QStringLiteral("a.b.c"));
  EXPECT_EQ(plat::replaceChar(QStringLiteral("abc"), u'x', u'y'), QStringLiteral("abc"));
}

}  // namespace
