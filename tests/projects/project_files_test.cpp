/*
 * Checks how a project's settings are written into its file name and read back from a path.
 * Composing turns a chosen path and the settings into one name with type, size, flat marker and
 * mannequin letter; the readers then recover size, resolution item and flat marker by searching
 * text. The two sides must agree on that format, since the settings part of a picked name is also
 * cut off before a new one is added. The remaining tests cover the names of companion and dated
 * files and the reduction of a stored table path to a plain name.
 */
#include <gtest/gtest.h>

#include "canvas/figure_model.h"
#include "projects/project_files.h"
#include "projects/projects_state.h"
#include "testsupport/qstring_print.h"

using namespace talven;

namespace {

struct ComposeCase {
  const char* chosen;
  int type;
  const char* size;
  bool front, back, profile;
  int mannequin;
  const char* expected;
};

// The name is built from left to right: "/d/robe.kvr" loses four characters, then gains "-3_3_",
// "-40", "-120-120", "-F" and ".kvr". Type -1 is written "-1_00_" after the dash instead of being
// repeated. The "-L" comes in when none of the three bust views is set, and mannequins 0, 1 and 2
// give H, F and E.
TEST(ProjectFileNames, ComposedFromTheChosenPathAndTheProjectSettings) {
  const ComposeCase cases[] = {
      {"/d/robe.kvr", 3, "40", true, false, false, 1, "/d/robe-3_3_-40-120-120-F.kvr"},
      {"/d/robe.kvr", -1, "40", false, false, false, 1, "/d/robe--1_00_-40-120-120-L-F.kvr"},
      {"/d/robe.kvr", 0, "34", false, true, false, 0, "/d/robe-0_0_-34-120-120-H.kvr"},
      {"/d/robe.kvr", 11, "52", false, false, true, 2, "/d/robe-11_11_-52-120-120-E.kvr"},
      // the last four characters go, whatever they are
      {"/d/robe.ab", 3, "40", true, false, false, 1, "/d/rob-3_3_-40-120-120-F.kvr"},
      // no mannequin: no suffix, and ".kvr" added because the name holds no '.'
      {"/d/robe.kvr", 3, "40", true, false, false, -1, "/d/robe-3_3_-40-120-120.kvr"},
      {"/d/robe.kvr", 3, "40", true, false, false, 3, "/d/robe-3_3_-40-120-120.kvr"},
      // a size that is not one of 34..52 in steps of 2 adds nothing
      {"/d/robe.kvr", 3, "35", true, false, false, 1, "/d/robe-3_3_-120-120-F.kvr"},
      {"/d/robe.kvr", 3, "", true, false, false, 1, "/d/robe-3_3_-120-120-F.kvr"},
      {"/d/robe.kvr", 3, "54", true, false, false, 1, "/d/robe-3_3_-120-120-F.kvr"},
      // a folder with a dot keeps ".kvr" from being added
      {"/d.x/robe.kvr", 3, "40", true, false, false, -1, "/d.x/robe-3_3_-40-120-120"},
  };
  for (const ComposeCase& c : cases) {
    ProjectNameSettings s;
    s.garmentTypeIndex = c.type;
    s.sizeText = QString::fromUtf8(c.size);
    s.bustFrontView = c.front;
    s.bustBackView = c.back;
    s.bustProfileView = c.profile;
    s.mannequinIndex = c.mannequin;
    EXPECT_EQ(ComposeProjectFileName(QString::fromUtf8(c.chosen), s), QString::fromUtf8(c.expected))
        << c.chosen << " type " << c.type << " size " << c.size;
  }
}

// A project file or one of its versions picked in the save dialog: the new
// settings replace those its name carries, they never follow them.
TEST(ProjectFileNames, APickedProjectNameKeepsOneSettingsPart) {
  // The cut starts at the settings part and takes all that follows, including a date or "old". To
  // be recognised, the part needs the same type number twice, which "3_4" fails, and some name
  // before it, and it must stand in the file name and not in a folder. Size and mannequin letter
  // may be missing.
  const struct {
    const char* chosen;
    const char* expected;
  } cases[] = {
      {"/d/cjf-0_0_-34-120-120-L-F-14-12-2026.dec", "/d/cjf-3_3_-40-120-120-E.kvr"},
      {"/d/robe-3_3_-40-120-120-E.kvr", "/d/robe-3_3_-40-120-120-E.kvr"},
      {"/d/robe--1_00_-52-120-120-L-H.old", "/d/robe-3_3_-40-120-120-E.kvr"},
      {"/d/robe-11_11_-40-120-120-Fold.dec", "/d/robe-3_3_-40-120-120-E.kvr"},
      {"/d/robe-3_3_-120-120.kvr", "/d/robe-3_3_-40-120-120-E.kvr"},
      // names the program did not compose keep all they hold
      {"/d/robe-120-120.kvr", "/d/robe-120-120-3_3_-40-120-120-E.kvr"},
      {"/d/robe-14-12-2026.kvr", "/d/robe-14-12-2026-3_3_-40-120-120-E.kvr"},
      {"/d/robe-3_4_-40-120-120-F.kvr", "/d/robe-3_4_-40-120-120-F-3_3_-40-120-120-E.kvr"},
      {"/d/-3_3_-40-120-120-F.kvr", "/d/-3_3_-40-120-120-F-3_3_-40-120-120-E.kvr"},
      {"/d/x-3_3_-40-120-120-F/robe.kvr", "/d/x-3_3_-40-120-120-F/robe-3_3_-40-120-120-E.kvr"},
  };
  // One group of settings serves all rows, so each expected name ends in "-3_3_-40-120-120-E.kvr"
  // and only what stands before it differs.
  ProjectNameSettings s;
  s.garmentTypeIndex = 3;
  s.sizeText = "40";
  s.bustFrontView = true;
  s.mannequinIndex = 2;
  for (const auto& c : cases)
    EXPECT_EQ(ComposeProjectFileName(QString::fromUtf8(c.chosen), s), QString::fromUtf8(c.expected)) << c.chosen;
}

// The whole path is searched, folders included, so a year folder such as 2034 can supply the size.
// The 26 of 2026 is not a listed size, which leaves the 40 of the file name to decide. 0 means
// none was found.
TEST(ProjectFileNames, SizeRuleTakesTheLargestSizeWhoseDigitsOccur) {
  const struct { const char* path; int size; } cases[] = {
      {"/w/Talven/2034/robe.kvr", 34},
      {"/w/Talven/2034/Robe42/a.kvr", 42},           // the larger listed size wins
      {"/w/Talven/2052/Robe42/a.kvr", 52},
      {"/w/Talven/2026/Robes/robe-3_3_-40-120-120-F.kvr", 40},
      {"/w/x/plain.kvr", 0},
      {"4", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(SizeFromProjectPath(QString::fromUtf8(c.path)), c.size) << c.path;
}

// The result is the position in the size list, (46 - 34) / 2 = 6, and -1 if there is no size. The
// 42 of the folder loses to the larger 46.
TEST(ProjectFileNames, SizeRuleSetsTheProjectSize) {
  ProjectSizeText = "34";
  CurrentSize = 34;
  EXPECT_EQ(ApplyProjectSizeRule("/w/Talven/2026/Robe42/a-3_3_-46-120-120-F.kvr"), 6);
  EXPECT_EQ(ProjectSizeText, "46");
  EXPECT_EQ(CurrentSize, 46);
  EXPECT_EQ(ApplyProjectSizeRule("/w/plain.kvr"), -1);
  EXPECT_EQ(CurrentSize, 46) << "no size in the path leaves the size as it was";
  // These are globals and there is no fixture, so the test puts them back itself.
  CurrentSize = 34;
  ProjectSizeText.clear();
}

// Item 0 is a real choice, found through "72", so a caller has to compare with -1 to learn that
// nothing matched.
TEST(ProjectFileNames, ResolutionRuleKeepsTheLastHit) {
  const struct { const char* path; int item; } cases[] = {
      {"/d/robe-3_3_-40-120-120-F.kvr", 2},   // a composed name selects "200 DPI"
      {"/d/robe-120-300.kvr", 3},             // "300" comes after "120"
      {"/d/robe-72.kvr", 0},
      {"/d/robe.kvr", -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ResolutionItemFromProjectPath(QString::fromUtf8(c.path)), c.item) << c.path;
}

// The search is for the letter alone, without its dash, so a name such as "Louise" counts as flat
// too. Folders are left out and lower case does not match.
TEST(ProjectFileNames, FlatMarkerIsAnUpperCaseLInTheBareName) {
  EXPECT_TRUE(HasFlatMarker("/d/robe--1_00_-40-120-120-L-F.kvr"));
  EXPECT_TRUE(HasFlatMarker("/d/Louise.kvr"));
  EXPECT_FALSE(HasFlatMarker("/Lyon/Collection L/robe-3_3_-40-120-120-F.kvr"));
  EXPECT_FALSE(HasFlatMarker("robe-l.kvr"));
}

// The rolling names put "old" straight after the stem with no dot before it, so they stay distinct
// from the plain ".old" and ".dec" companions. A text shorter than four characters becomes empty,
// and both kinds of slash end a folder part.
TEST(ProjectFileNames, CompanionAndDatedVersionNames) {
  const QString p = "/d/robe-3_3_-40-120-120-F.kvr";
  EXPECT_EQ(PreviousVersionName(p), "/d/robe-3_3_-40-120-120-F.old");
  EXPECT_EQ(RollingVersionName(p), "/d/robe-3_3_-40-120-120-Fold.dec");
  EXPECT_EQ(RollingVersionCopyName(p), "/d/robe-3_3_-40-120-120-Fold.old");
  EXPECT_EQ(CutPlanArchiveName(p), "/d/robe-3_3_-40-120-120-F.dec");
  EXPECT_EQ(DatedVersionPart(QDate(2026, 3, 7)), "-7-3-2026");   // no leading zeros
  EXPECT_EQ(DatedVersionPart(QDate(2025, 12, 31)), "-31-12-2025");
  EXPECT_EQ(DatedVersionName("robe.kvr", QDate(2026, 3, 7)), "robe-7-3-2026.dec");
  EXPECT_EQ(PathLessFour("abc"), "");
  EXPECT_EQ(BareFileName("C:\\a\\b\\robe.kvr"), "robe.kvr");
  EXPECT_EQ(BareFileName("/a/b/robe.kvr"), "robe.kvr");
}

// The stored path may come from another system, so what follows the last slash of either kind is
// kept. An empty result means that there is no usable name: nothing after the slash, "..", or a
// control character in the name.
TEST(ProjectFileNames, StoredMeasureTablePathBecomesAPlainFileName) {
  const struct { const char* stored; const char* name; } cases[] = {
      {"robe_fem.txt", "robe_fem.txt"},
      {"C:\\Users\\Anne\\Documents\\Vardelis\\Historique\\robe_fem.txt", "robe_fem.txt"},
      {"/home/anne/Documents/Vardelis/Historique/jupe_fil.txt", "jupe_fil.txt"},
      {"../../../etc/passwd", "passwd"},
      {"..", ""},
      {"Historique/..", ""},
      {"a\\", ""},
      {"", ""},
      {"bad\x01name.txt", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MeasureTableFileName(QString::fromUtf8(c.stored)), QString::fromUtf8(c.name)) << c.stored;
}

}  // namespace
