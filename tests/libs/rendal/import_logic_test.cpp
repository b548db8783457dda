// The import page's plain functions: kinds of chosen files, the history,
// the unpacking report and the copies into the library.
#include <QImage>
#include <QImageReader>

#include "import_fixture.h"
#include "platform/records.h"

namespace {

using rendal::CopyOutcome;
using rendal::ReceivedKind;

// Calls the import functions directly, with no window, and pins their exact results. Name and
// filter functions are run through tables of literal paths, each row under its own trace. The
// history test is one long sequence: a call's expected slot depends on what the calls before it
// entered, so its lines cannot be reordered. The copy and emptying tests build small folders in
// the work folder, then compare both the returned outcome and what is left on disk.
TEST(ImportKinds, ImageOperationsComeFromTheLastThreeCharacters) {
  struct Case {
    const char* path;
    std::vector<ReceivedKind> ops;
  };
  // The rows fit a test of single characters among the last three: b or B gives Bitmap, j or J
  // gives Jpeg, but only a small r gives Raw. So "scan.RAW" gives nothing, "photo.jpeg" ends in
  // "peg" and gives nothing, and "Bjr" gives all three.
  const Case cases[] = {
      {"C:/in/PHOTO.JPG", {ReceivedKind::Jpeg}},
      {"/in/photo.jpg", {ReceivedKind::Jpeg}},
      {"/in/photo.bmp", {ReceivedKind::Bitmap}},
      {"/in/PHOTO.BMP", {ReceivedKind::Bitmap}},
      {"/in/scan.raw", {ReceivedKind::Raw}},
      {"/in/scan.RAW", {}},
      {"/in/photo.jpeg", {}},
      {"/in/Bjr", {ReceivedKind::Bitmap, ReceivedKind::Jpeg, ReceivedKind::Raw}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Vector equality compares order too, so "Bjr" must yield Bitmap, then Jpeg, then Raw.
    EXPECT_EQ(rendal::imageOperations(c.path), c.ops);
  }
}

TEST(ImportKinds, NameTestsLookAnywhereInTheLowerCasedName) {
  struct Case {
    const char* name;
    bool video, picture, refusedInLibrary, libraryVideo;
  };
  // Matches count wherever they stand, not just at the end: "movie-poster.jpg" holds "mov" and is
  // both video and picture, "drawing.jpg" holds "raw" and "giftbox.jpg" holds "gif", so the
  // library refuses both although they end in ".jpg".
  const Case cases[] = {
      {"clip.avi", true, false, false, true},
      {"CLIP.MPG", true, false, false, true},
      {"film.mov", true, false, true, false},
      {"movie-poster.jpg", true, true, true, false},
      {"drawing.jpg", false, true, true, false},
      {"giftbox.jpg", false, true, true, false},
      {"robe.bmp", false, true, false, false},
      {"holiday.mov.txt", true, false, true, false},
      {"scan.tif", false, false, true, false},
      {"notes.txt", false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(rendal::isVideoName(c.name), c.video);
    EXPECT_EQ(rendal::isPictureName(c.name), c.picture);
    EXPECT_EQ(rendal::isRefusedLibraryFormat(c.name), c.refusedInLibrary);
    EXPECT_EQ(rendal::isLibraryVideo(c.name), c.libraryVideo);
  }
  // Unlike the name tests above, the archive test minds case.
  EXPECT_TRUE(rendal::looksLikeArchive("/r/a.zip"));
  EXPECT_FALSE(rendal::looksLikeArchive("/r/a.ZIP"));
  // One underscore per blank: the two blanks before the 2 become two underscores, not one.
  EXPECT_EQ(rendal::libraryName("my photo  2.jpg"), "my_photo__2.jpg");
}

TEST(ImportKinds, OpenDialogFilters) {
  EXPECT_EQ(rendal::sourceFilter(rendal::SourceKind::Archive), "Archive (ZIP) (*.zip)");
  // Qt splits a filter at ";;", so pictures get three separate choices in the dialog, while the
  // video filter is one choice with four patterns.
  EXPECT_EQ(rendal::sourceFilter(rendal::SourceKind::Image),
            "Fichier (JPG) (*.jpg);;Fichier (BMP) (*.bmp);;Fichier (RAW) (*.raw)");
  EXPECT_EQ(rendal::sourceFilter(rendal::SourceKind::Video),
            QString::fromUtf8("Vidéo (AVI / MPEG / MPG / WMV / MOV) (*.avi *.mpg *.wmv *.mov)"));
  EXPECT_EQ(rendal::sourceFilter(rendal::SourceKind::AllFiles), "Tous (*.*)");
}

TEST(ImportHistory, SlotsFillFromOneAndWrapAfterFourteen) {
  // Zeroed, so the counter starts at 0 and the first entry lands in slot 1; slot 0 stays empty
  // until the wrap.
  rendal::TArchiveHistory h{};
  std::array<QString, rendal::kHistorySlots> paths;
  auto p = [](int i) { return QStringLiteral("/r/2024/a%1.zip").arg(i); };

  // The return value is the slot that was filled, or -1 when nothing was entered.
  EXPECT_EQ(rendal::enterIntoArchiveHistory(h, paths, p(1)), 1) << "an empty history starts at slot 1";
  EXPECT_EQ(rendal::enterIntoArchiveHistory(h, paths, p(1)), -1) << "a path already held adds nothing";
  for (int i = 2; i <= 14; ++i) EXPECT_EQ(rendal::enterIntoArchiveHistory(h, paths, p(i)), i);
  EXPECT_EQ(rendal::enterIntoArchiveHistory(h, paths, p(15)), 0) << "the fifteenth goes to slot 0";
  EXPECT_EQ(rendal::enterIntoArchiveHistory(h, paths, p(16)), 1) << "the sixteenth replaces slot 1";
  EXPECT_EQ(paths[1], p(16));
  EXPECT_EQ(h.HistoryCounter, 1);
  EXPECT_EQ(h.HistorySlot, 1);
  // p(2) has sat in slot 2 since the loop, but the counter is 1 after the wrap, so the search
  // stops at slot 1, misses it and enters it again in slot 2.
  EXPECT_EQ(rendal::enterIntoArchiveHistory(h, paths, p(2)), 2)
      << "only slots 0 to the counter are compared: slot 2 is beyond it";

  // A path the 260-byte field cannot hold whole is not entered.
  const int counter = h.HistoryCounter;
  EXPECT_EQ(rendal::enterIntoArchiveHistory(h, paths, "/r/" + QString(300, 'x') + ".zip"), -1);
  // This path is short; it is its character, not its length, that the field cannot hold.
  EXPECT_EQ(rendal::enterIntoArchiveHistory(h, paths, QString::fromUtf8("/r/\u4e2d.zip")), -1);
  EXPECT_EQ(rendal::enterIntoArchiveHistory(h, paths, QString()), -1);
  // Refused paths must leave the counter alone, or the next entry would skip a slot.
  EXPECT_EQ(h.HistoryCounter, counter);

  // A counter read from a damaged file is brought back into the slots.
  h.HistoryCounter = 99;
  EXPECT_EQ(rendal::enterIntoArchiveHistory(h, paths, "/r/new.zip"), 0);
}

TEST(ImportReport, RefusedEntriesAndStopsAreNamed) {
  zipio::ExtractResult r;
  r.opened = true;
  // Opened, nothing refused and no stop: an empty report is how the caller knows there is nothing
  // to say.
  EXPECT_TRUE(rendal::unpackReport(r, 1).isEmpty());
  r.refused.push_back({0, "../evil.jpg", zipio::Refusal::UnsafeName});
  r.refused.push_back({2, "bad.jpg", zipio::Refusal::CrcError});
  // Language 1 gives the English text; the last check passes 0 and gets the French one.
  const QString en = rendal::unpackReport(r, 1);
  EXPECT_TRUE(en.startsWith("Some files of the archive were not extracted:\n"));
  EXPECT_TRUE(en.contains("../evil.jpg : file name refused\n"));
  EXPECT_TRUE(en.contains("bad.jpg : CRC error, file deleted\n"));
  // With the refusals gone, the report holds only the sentence about the stop, which names in
  // brackets the entry where it happened.
  r.refused.clear();
  r.stop = zipio::StopReason::RatioTooHigh;
  r.stoppedAt = "zeros.bin";
  EXPECT_EQ(rendal::unpackReport(r, 0),
            QString::fromUtf8("L'extraction de l'archive a été arrêtée : taux de compression anormal (zeros.bin)\n"));
}

class ImportCopies : public rendal_test::WorkFolder {};

// Each outcome is paired with a look at the target's bytes, because a failed copy has to leave the
// earlier content whole. No quality is passed here, so the content arrives unchanged.
TEST_F(ImportCopies, CopiesReplaceOnlyWithCompleteContent) {
  tree({"src/", "lib/"});
  testsupport::writeAll(path("src/a.avi"), "new content");
  testsupport::writeAll(path("lib/a.avi"), "old content");

  EXPECT_EQ(rendal::copyIntoLibraryFile(path("src/a.avi"), path("lib/a.avi")), CopyOutcome::Copied);
  EXPECT_EQ(testsupport::readAll(path("lib/a.avi")), "new content");
  // The target still exists from the copy above; a missing source must not empty or remove it.
  EXPECT_EQ(rendal::copyIntoLibraryFile(path("src/none.avi"), path("lib/a.avi")), CopyOutcome::SourceMissing);
  EXPECT_EQ(testsupport::readAll(path("lib/a.avi")), "new content");

  // Copying a file onto itself keeps it.
  EXPECT_EQ(rendal::copyIntoLibraryFile(path("lib/a.avi"), path("lib/a.avi")), CopyOutcome::SameFile);
  EXPECT_EQ(testsupport::readAll(path("lib/a.avi")), "new content");

  // A target that cannot be written (a folder of that name) fails.
  tree({"lib/b.avi/"});
  // Two ways to fail: the target name is taken by a folder, and the target's own folder does not
  // exist.
  EXPECT_EQ(rendal::copyIntoLibraryFile(path("src/a.avi"), path("lib/b.avi")), CopyOutcome::Failed);
  EXPECT_EQ(rendal::copyIntoLibraryFile(path("src/a.avi"), path("nowhere/a.avi")), CopyOutcome::Failed);
  EXPECT_EQ(rendal_test::treeOf(path("lib")), QStringList({"a.avi", "b.avi"})) << "no temporary file is left";

  // The received-folder copy never replaces.
  testsupport::writeAll(path("src/c.jpg"), "second");
  testsupport::writeAll(path("lib/c.jpg"), "first");
  EXPECT_FALSE(plat::copyFileNoOverwrite(path("src/c.jpg"), path("lib/c.jpg")));
  EXPECT_EQ(testsupport::readAll(path("lib/c.jpg")), "first");
  EXPECT_TRUE(plat::copyFileNoOverwrite(path("src/c.jpg"), path("lib/d.jpg")));
  EXPECT_EQ(testsupport::readAll(path("lib/d.jpg")), "second");
}

// The third argument is the JPEG quality. Passing it makes the copy decode the picture and encode
// it anew instead of moving bytes.
TEST_F(ImportCopies, JpegPicturesAreEncodedAgainAtTheQuality) {
  rendal_test::writePicture(path("src/p.jpg"), "jpg", 200, 150, 5);
  testsupport::writeAll(path("src/broken.jpg"), "no picture");
  // Must run before the "lib/" folder is made below: the copy does not create a missing target
  // folder.
  ASSERT_EQ(rendal::copyIntoLibraryFile(path("src/p.jpg"), path("lib/high.jpg"), 95), CopyOutcome::Failed)
      << "the library folder is made by the caller";
  tree({"lib/"});
  ASSERT_EQ(rendal::copyIntoLibraryFile(path("src/p.jpg"), path("lib/high.jpg"), 95), CopyOutcome::Copied);
  ASSERT_EQ(rendal::copyIntoLibraryFile(path("src/p.jpg"), path("lib/low.jpg"), 25), CopyOutcome::Copied);
  const QImage high(path("lib/high.jpg")), low(path("lib/low.jpg"));
  EXPECT_EQ(high.size(), QSize(200, 150));
  EXPECT_EQ(low.size(), QSize(200, 150));
  // Same picture and same size in pixels, so only the quality, 25 against 95, can make the file
  // smaller.
  EXPECT_LT(QFileInfo(path("lib/low.jpg")).size(), QFileInfo(path("lib/high.jpg")).size());
  EXPECT_NE(testsupport::readAll(path("lib/high.jpg")), testsupport::readAll(path("src/p.jpg")));
  // A file that is no picture gives Unreadable rather than Failed, and no target is left behind.
  EXPECT_EQ(rendal::copyIntoLibraryFile(path("src/broken.jpg"), path("lib/b.jpg"), 55), CopyOutcome::Unreadable);
  EXPECT_FALSE(QFile::exists(path("lib/b.jpg")));
  EXPECT_FALSE(QFile::exists(path("src/prov.jpg"))) << "no scratch file in the source folder";
}

TEST_F(ImportCopies, EmptyingALibraryFolderKeepsItsFolders) {
  tree({"Images/2024/a.jpg", "Images/2024/prov.bmp", "Images/2024/.hidden", "Images/2024/Robes/r.jpg"});
  EXPECT_TRUE(rendal::emptyLibraryFolder(path("Images/2024")));
  // "prov.bmp" is spared along with the subfolder and its content. The listing puts capitals
  // before small letters, hence "Robes" first.
  EXPECT_EQ(rendal_test::treeOf(path("Images/2024")), QStringList({"Robes", "Robes/r.jpg", "prov.bmp"}));
  EXPECT_FALSE(rendal::emptyLibraryFolder(path("Images/2099")));
  // A link to a folder is refused, since emptying through it would delete files that belong to
  // another place.
  ASSERT_TRUE(QFile::link(path("Images/2024/Robes"), path("Images/link")));
  EXPECT_FALSE(rendal::emptyLibraryFolder(path("Images/link")));
  EXPECT_TRUE(QFile::exists(path("Images/2024/Robes/r.jpg")));
}

}  // namespace
