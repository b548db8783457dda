// The main window built in-process on a fresh or prepared home folder.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QRadioButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSlider>
#include <QTreeWidget>
#include <cstring>
#include <memory>

#include "canvas/figure_model.h"
#include "canvas/trace_state.h"
#include "elements/elements_state.h"
#include "main/form1.h"
#include "program/program_state.h"
#include "program/preference_records.h"
#include "measures/measures_state.h"
#include "outlines/outlines_state.h"
#include "plans/plans_state.h"
#include "platform/clock.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/records.h"
#include "projects/projects_state.h"
#include "testsupport/testsupport.h"
#include "texts/texts_state.h"

using namespace talven;

namespace {

// Exact text of the last status panel after a start on a fresh home. Its two pixel counts, 6616
// and 14028, are the full picture size that later tests look for again in the undrawn bitmaps and
// in the settings record written at exit.
const QString kStatus34 =
    QStringLiteral("Taille : 34   Print format : 120 DPI  |  X: 6616 p  /  Y: 14028 p  |  (L=84cm / H=120cm)");

// Each test runs on its own home folder. The window is not built in SetUp but by start(), so that
// a test can first write preference or settings records, folders and files for the window to find.
class StartupTest : public ::testing::Test {
 protected:
  // The year in folder names such as Talven/2024 and the dated bank file 3-5-2024.bin follow from
  // this fixed day, so expected paths can be written out in the tests.
  void SetUp() override { plat::setFixedNow(QDateTime(QDate(2024, 5, 3), QTime(10, 0))); }
  void TearDown() override {
    // The window goes first, while the test's date still holds and the home folder still exists.
    form.reset();
    plat::setFixedNow(QDateTime());
  }

  // With no argument this is the folder itself, without a trailing slash; "stat7.fig" gives
  // Documents/Vardelis/stat7.fig below the home folder.
  QString vardelis(const QString& rel = QString()) const {
    return home.file(QStringLiteral("Documents/Vardelis") + (rel.isEmpty() ? QString() : "/" + rel));
  }
  // Stores the record byte for byte as the program keeps it. Call it before start(): the tests
  // look for its effect in a window built afterwards.
  void writePreferences(const TPreferences& p) {
    QDir(home.path()).mkpath("Documents");
    testsupport::writeAll(home.file("Documents/para_windows_1.bin"),
                          QByteArray(reinterpret_cast<const char*>(&p), sizeof p));
  }
  // Same rule as for the preferences: the window must be built after this call to take the record
  // up. FailedExitWriteIsReportedAndLeavesTheOldFile calls it after start() on purpose.
  void writeSettings(const TFormatSettings& s) {
    QDir(home.path()).mkpath("Documents/Vardelis");
    testsupport::writeAll(vardelis("stat7.fig"), QByteArray(reinterpret_cast<const char*>(&s), sizeof s));
  }
  TForm1& start() {
    // The new window is fully built before the assignment destroys the one already held. A test
    // that starts twice therefore calls form.reset() first, so that two windows never exist
    // together on the same global state.
    form = std::make_unique<TForm1>();
    return *form;
  }
  template <class T>
  T* child(const char* name) {
    // Through the window's index, which builds a part not built yet.
    if (T* t = form->controls().template get<T>(name)) return t;
    // Reached for objects the index does not hold. The result is null when no child has both this
    // name and this type, so a test that could meet a missing control should check before using
    // it.
    return form->findChild<T*>(QLatin1String(name));
  }
  // The recent-project entries of the project menu, in menu order.
  std::vector<QAction*> recentItems() {
    std::vector<QAction*> items;
    for (QAction* a : child<QMenu>("Rappel1")->actions())
      if (a->objectName().startsWith("OpenRecentProject")) items.push_back(a);
    return items;
  }

  // Declared before form because members are destroyed in reverse order: the folder must outlast
  // the window.
  testsupport::TempHome home;
  std::unique_ptr<TForm1> form;
};

}  // namespace

TEST_F(StartupTest, FreshHomeGetsItsFoldersAndPreferenceFile) {
  start();
  for (const char* f : {"Buste_personnel", "Images", "Talven/2024", "Modele_talven", "Dessin_Talven", "Historique",
                        "Buste"})
    EXPECT_TRUE(QDir(vardelis(f)).exists()) << f;
  // The window is still open here, so the file was written by the start and not by the exit.
  EXPECT_EQ(QFile(home.file("Documents/para_windows_1.bin")).size(), 30136);
}

TEST_F(StartupTest, FreshHomeShowsTheStartState) {
  start();
  auto* status = child<plat::PanelStatusBar>("sStatusBar1");
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->panelCount(), 5);
  EXPECT_EQ(status->panelText(4), kStatus34);
  EXPECT_EQ(status->panelText(3), "Fichier : ....");

  auto* image1 = child<plat::ImageView>("Image1");
  ASSERT_NE(image1, nullptr);
  // At zoom 1 the picture is a tenth of the full size with the fraction dropped: 6616 / 10 gives
  // 661 and 14028 / 10 gives 1402.
  EXPECT_EQ(image1->canvas().width(), 661);
  EXPECT_EQ(image1->canvas().height(), 1402);
  EXPECT_EQ(image1->width(), 661);
  EXPECT_EQ(child<QSlider>("sTrackBar1")->value(), 1);
  EXPECT_EQ(child<QLabel>("Label107")->text(), "1");
  EXPECT_EQ(image1->canvas().pixel(300, 700), plat::clWhite);

  EXPECT_EQ(child<QComboBox>("sComboBox2")->currentText(), "34");
  EXPECT_EQ(child<QComboBox>("sComboBox_taille")->currentText(), "34");
  EXPECT_EQ(child<QComboBox>("ComboBox8")->currentText(), "200 DPI");
  EXPECT_EQ(child<QComboBox>("sComboBox4")->currentText(), "Feuille A4");
  EXPECT_EQ(child<QLabel>("sLabel80")->text(), "0");
  EXPECT_EQ(child<QLabel>("sLabel20")->text(), "16");
  EXPECT_TRUE(recentItems().empty());
  EXPECT_EQ(child<QComboBox>("sComboBox17_filtre")->currentText(), "Tous les types de tracé");
  EXPECT_EQ(child<QLabel>("message_info")->text(),
            "Action possible : création d'un nouveau projet avec ou sans buste taille 34 ou rappel d'un projet "
            "déjà créé. ");
  EXPECT_EQ(LanguageIndex, 0);
  EXPECT_EQ(CurrentSize, 34);
  EXPECT_EQ(BaseSize, 34);
  EXPECT_EQ(ToolMode, ToolNone);
  EXPECT_EQ(PenWidth, 2);
  auto* lists = child<QListWidget>("ListBox3");
  ASSERT_EQ(lists->count(), 1);
  EXPECT_EQ(lists->item(0)->text(), "Utilisateur");
}

TEST_F(StartupTest, YearListRunsToTheCurrentYear) {
  struct Case {
    int year;
  };
  for (int year : {2024, 2031}) {
    // The old window must be gone before the clock moves to the next year. The home folder stays
    // the same, so the second round adds its year folder to a home already set up.
    form.reset();
    plat::setFixedNow(QDateTime(QDate(year, 1, 2), QTime(9, 0)));
    start();
    auto* years = child<QComboBox>("ComboBox7");
    EXPECT_EQ(years->itemText(0), "2005");
    EXPECT_EQ(years->itemText(years->count() - 1), QString::number(year));
    EXPECT_EQ(years->currentText(), QString::number(year));
    EXPECT_EQ(child<QComboBox>("ComboBox6")->currentIndex(), years->currentIndex());
    EXPECT_EQ(YearIndex, years->currentIndex());
    EXPECT_EQ(child<QLabel>("Label3")->text(), QString::number(year));
    EXPECT_TRUE(QDir(vardelis("Talven/" + QString::number(year))).exists());
  }
}

// Recent paths sit in slots 0 and 3 with empty slots between them. The menu leaves out the empty
// ones, so slot 3 becomes the second entry. The test creates neither project file, which shows
// that an entry is listed without its file being there.
TEST_F(StartupTest, EnglishPreferenceAndRecentProjects) {
  TPreferences p{};
  p.LanguageIndex = 1;
  plat::putField(p.RecentProjectPaths[0], "/home/u/robe.kvr");
  plat::putField(p.RecentProjectPaths[3], "/home/u/jupe.kvr");
  writePreferences(p);
  start();
  EXPECT_EQ(LanguageIndex, 1);
  EXPECT_TRUE(child<QAction>("Anglais1")->isChecked());
  EXPECT_EQ(child<QLabel>("message_info")->text(),
            "Possible action: creation of a new project with or without bust size 34 or recall of an already "
            "created project. ");
  const auto items = recentItems();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]->text(), "/home/u/robe.kvr");
  EXPECT_EQ(items[1]->text(), "/home/u/jupe.kvr");
}

TEST_F(StartupTest, StoredSizeSelectsTheSizeEverywhere) {
  struct Case {
    int stored;
    const char* size;
  };
  // Sizes go up by two from 34, so index 9 is 34 + 2 * 9 = 52 and index 8 is 50. Indexes 12 and -3
  // lie outside the list and fall back to 34 instead of leaving the boxes without a choice.
  const Case cases[] = {{9, "52"}, {8, "50"}, {12, "34"}, {-3, "34"}};
  for (const Case& c : cases) {
    form.reset();
    TFormatSettings s{};
    s.SizeIndex = c.stored;
    writeSettings(s);
    start();
    const QString size = QLatin1String(c.size);
    EXPECT_EQ(child<QComboBox>("sComboBox_taille")->currentText(), size) << c.stored;
    EXPECT_EQ(child<QComboBox>("sComboBox2")->currentText(), size) << c.stored;
    EXPECT_EQ(QString::number(CurrentSize), size);
    EXPECT_TRUE(child<plat::PanelStatusBar>("sStatusBar1")->panelText(4).startsWith("Taille : " + size + "   "))
        << c.stored;
    EXPECT_TRUE(child<QLabel>("message_info")->text().contains("taille " + size + " ou")) << c.stored;
  }
}

TEST_F(StartupTest, StoredFormatIsAppliedOnlyWhenAsked) {
  TFormatSettings s{};
  s.UseStoredFormat = 1;
  s.PixelsPerCmChoice = 3;
  s.SheetChoice = 1;
  s.StraightenFlag = 1;
  s.BaseTracingFlag = 1;
  writeSettings(s);
  start();
  EXPECT_EQ(child<QComboBox>("sComboBox_pixel_cm")->currentText(), "66");
  EXPECT_TRUE(child<QCheckBox>("sCheckBox9")->isChecked());
  EXPECT_TRUE(child<QRadioButton>("RadioButton1")->isChecked());
  EXPECT_TRUE(child<QRadioButton>("sRadioButton30_avec_tracer_base")->isChecked());
  // The sheet is put back to A4 by the start whatever was stored.
  EXPECT_EQ(child<QComboBox>("sComboBox4")->currentIndex(), 0);

  form.reset();
  // Only this flag changes; the other stored choices stay as they were. The resolution going from
  // 66 back to 60 therefore comes from the flag alone.
  s.UseStoredFormat = 0;
  writeSettings(s);
  start();
  EXPECT_EQ(child<QComboBox>("sComboBox_pixel_cm")->currentText(), "60");
  EXPECT_TRUE(child<QCheckBox>("sCheckBox9")->isChecked()) << "the default, not the record";
  EXPECT_TRUE(child<QRadioButton>("RadioButton3")->isChecked());
  EXPECT_TRUE(child<QCheckBox>("CheckBox17")->isChecked());
  // The base-trace radios follow the record in both cases.
  EXPECT_TRUE(child<QRadioButton>("sRadioButton30_avec_tracer_base")->isChecked());
}

TEST_F(StartupTest, CollectionsOfTheYearFolderAreListedAfterUtilisateur) {
  QDir d(home.path());
  // The folders "old" and "B.bak" must not appear as collections; only A and Robes are left.
  for (const char* f : {"A", "old", "B.bak", "Robes"}) d.mkpath(vardelis(QStringLiteral("Talven/2024/") + f));
  start();
  auto* list = child<QListWidget>("ListBox3");
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->item(0)->text(), "Utilisateur");
  EXPECT_EQ(list->item(1)->text(), "A");
  EXPECT_EQ(list->item(2)->text(), "Robes");
  EXPECT_EQ(child<QComboBox>("ComboBox10")->count(), 3);
  EXPECT_EQ(list->currentRow(), 0);
  // Counts the folders only, so it is one less than the rows of the list, whose first row is the
  // fixed "Utilisateur".
  EXPECT_EQ(CollectionFolderCount, 2);
}

TEST_F(StartupTest, MeasurementFilesAreNumbered) {
  QDir(home.path()).mkpath(vardelis("Historique"));
  // Written in reverse name order and with one file of another type: the list must sort by name,
  // leave out notes.doc and number what remains from 1.
  for (const char* f : {"robe_fem.txt", "jupe_fil.txt", "notes.doc"})
    testsupport::writeAll(vardelis(QStringLiteral("Historique/") + f), "x");
  start();
  auto* view = child<QTreeWidget>("ListView1");
  ASSERT_EQ(view->topLevelItemCount(), 2);
  EXPECT_EQ(view->headerItem()->text(0), "NR");
  EXPECT_EQ(view->headerItem()->text(1), "Number");
  EXPECT_EQ(view->headerItem()->text(2), "File name");
  EXPECT_EQ(view->topLevelItem(0)->text(1), "1");
  EXPECT_EQ(view->topLevelItem(0)->text(2), "jupe_fil.txt");
  EXPECT_EQ(view->topLevelItem(1)->text(1), "2");
  EXPECT_EQ(view->topLevelItem(1)->text(2), "robe_fem.txt");
}

TEST_F(StartupTest, StartTablesAreSet) {
  start();
  for (int i = 0; i < 120; ++i) {
    // ASSERT stops at the first wrong entry, where EXPECT could report the same fault 120 times
    // for each table.
    ASSERT_EQ(FigureLineFlag[i], 1.0f);
    ASSERT_EQ(FigureCurveFlag[i], 0.0f);
    ASSERT_EQ(MarginWidths[i], 1.0f);
  }
  // One entry far inside each large table stands for the whole fill.
  EXPECT_EQ(plat::getField(PlanLineNames[3][9][119]), "Non identifié!");
  EXPECT_EQ(SizeSlotLinkFlags[2][5][14][119], 1);
  EXPECT_EQ(FigureTop, 0);
  EXPECT_EQ(ProjectModified, 0);
}

TEST_F(StartupTest, TheWorkPicturesHaveTheirStartSizes) {
  start();
  const struct {
    const char* image;
    QSize picture;
    QSize control;  // empty: the picture's own
  } cases[] = {
      {"sImage_copy_buste", {661, 935}, {}},
      {"sImage_copy_tracer", {661, 935}, {}},
      {"Image_ceapbooking", {145, 217}, {149, 229}},  // the bust's thumbnail inside its frame
      {"Image4_ajout", {300, 410}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.image);
    auto* view = child<plat::ImageView>(c.image);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(QSize(view->canvas().width(), view->canvas().height()), c.picture);
    // An empty pair of braces makes a default QSize, which is -1 by -1 and so counts as empty;
    // such a control must be as large as its picture.
    EXPECT_EQ(view->size(), c.control.isEmpty() ? c.picture : c.control);
  }
  EXPECT_EQ(QSize(form->TraceCopyBitmap.width(), form->TraceCopyBitmap.height()), QSize(661, 935));
}

// A picture of 6616 by 14028 has about 93 million pixels, so memory for it is taken only when
// something is drawn. The size must be known before that, as the last two checks show.
TEST_F(StartupTest, FullSizePicturesCostNothingUntilDrawn) {
  start();
  EXPECT_FALSE(form->ToolStartImage.isAllocated());
  EXPECT_FALSE(form->Image2Bitmap.isAllocated());
  EXPECT_FALSE(form->OverlayImage.isAllocated());
  EXPECT_FALSE(form->WorkImage.isAllocated());
  EXPECT_FALSE(child<plat::ImageView>("Image2")->canvas().isAllocated());
  EXPECT_FALSE(child<plat::ImageView>("Image3")->canvas().isAllocated());
  EXPECT_EQ(form->ToolStartImage.width(), 6616);
  EXPECT_EQ(form->WorkImage.height(), 14028);
}

TEST_F(StartupTest, ZoomChangeSizesTheImagesAndDrawsTheFigure) {
  start();
  FigureX[0] = 1000;
  FigureY[0] = 1000;
  FigureX[1] = 3000;
  FigureY[1] = 1000;
  // FigureTop counts end points, not lines: one line takes entries 0 and 1.
  FigureTop = 2;
  auto* zoom = child<QSlider>("sTrackBar1");
  auto* image1 = child<plat::ImageView>("Image1");
  struct Case {
    int zoom, width, height, midX, y;
  };
  // A point is drawn at its coordinate times zoom / 10. The line's middle (2000, 1000) lands on
  // (1000, 500) at zoom 5 and on (600, 300) at zoom 3. Canvas sizes are multiples of the zoom 1
  // size: 661 * 5 = 3305. Zoom 1 comes last because the slider already stands there after the
  // start and would report no change.
  const Case cases[] = {{5, 3305, 7010, 1000, 500}, {3, 1983, 4206, 600, 300}, {1, 661, 1402, 200, 100}};
  for (const Case& c : cases) {
    zoom->setValue(c.zoom);
    EXPECT_EQ(image1->canvas().width(), c.width);
    EXPECT_EQ(image1->canvas().height(), c.height);
    EXPECT_EQ(child<QSlider>("sTrackBar2")->value(), c.zoom);
    EXPECT_NE(image1->canvas().pixel(c.midX, c.y), plat::clWhite) << c.zoom;
    // Forty pixels below the line must still be blank, so a canvas filled with colour cannot pass
    // for a drawn line.
    EXPECT_EQ(image1->canvas().pixel(c.midX, c.y + 40), plat::clWhite) << c.zoom;
  }
  // The figure is held in globals that outlive the window, so it is cleared for the tests that
  // follow.
  form->ResetProject();
}

TEST_F(StartupTest, MoveLinesToolHoldsTheZoomAtTwo) {
  start();
  ToolMode = ToolMoveLines;
  child<QSlider>("sTrackBar1")->setValue(7);
  EXPECT_EQ(child<QSlider>("sTrackBar1")->value(), 2);
  // The canvas follows the value the slider is held at, not the 7 asked for: 661 * 2 = 1322.
  EXPECT_EQ(child<plat::ImageView>("Image1")->canvas().width(), 1322);
  EXPECT_EQ(child<QLabel>("message_info")->text(), "Mode zoom = 2 maximum pour les déplacements de droites!");
  ToolMode = ToolNone;
}

TEST_F(StartupTest, NormalExitWritesTheThreeRecords) {
  start();
  form->close();
  const QByteArray settings = testsupport::readAll(vardelis("stat7.fig"));
  ASSERT_EQ(settings.size(), 484);
  // The start values differ from the expected ones, above all -1 for the size index, whose right
  // value is 0: a read that did nothing would be noticed.
  std::int32_t year = 0, sizeIndex = -1, width = 0, height = 0;
  // The offsets are byte positions in the 484-byte settings file and pin its layout. Moving a
  // field of the record breaks these checks, and files saved earlier would then be misread.
  std::memcpy(&year, settings.constData() + 176, 4);
  std::memcpy(&width, settings.constData() + 452, 4);
  std::memcpy(&height, settings.constData() + 456, 4);
  std::memcpy(&sizeIndex, settings.constData() + 460, 4);
  EXPECT_EQ(year, 2024);
  // Built from a plain char pointer, the array ends at the first zero byte, so the padding after
  // the name is not compared.
  EXPECT_EQ(QByteArray(settings.constData() + 184), QByteArray("Utilisateur"));
  EXPECT_EQ(width, 6616);
  EXPECT_EQ(height, 14028);
  EXPECT_EQ(sizeIndex, 0);
  EXPECT_EQ(settings.at(444), 1);  // "Format en cours" is checked at start
  EXPECT_EQ(testsupport::readAll(vardelis("prog.inf")), QByteArray(2872, '\0'));
  EXPECT_EQ(QFile(home.file("Documents/para_windows_1.bin")).size(), 30136);
}

TEST_F(StartupTest, ClosingTheWindowKeepsTheElementBankInTheThreeBankFiles) {
  start();
  // Changes the global bank directly, as an edit would, to have known values to look for in the
  // file.
  ElementBank.X[0][0][0][1][1] = 1350;
  ElementBank.LineFlag[0][0][0][1][0] = 1;
  ASSERT_TRUE(form->close());
  form.reset();
  const auto bank = [&](const char* name) { return testsupport::readAll(vardelis(QStringLiteral("Buste_personnel/") + name)); };
  const QByteArray main = bank("buste_person.bin");
  ASSERT_EQ(main.size(), 14863696);
  // Offsets are in bytes from the start of the file; copying the four bytes avoids reading through
  // a cast pointer.
  const auto int32At = [&](int offset) {
    std::int32_t v = 0;
    std::memcpy(&v, main.constData() + offset, 4);
    return v;
  };
  EXPECT_EQ(int32At(13808), 1350);
  EXPECT_EQ(int32At(14863684), 5) << "the format marker";
  EXPECT_EQ(int32At(14863688), 1) << "slots in use";
  // The dated copy is named day-month-year without leading zeros, here from the fixed 3 May 2024.
  EXPECT_EQ(bank("3-5-2024.bin"), main);
  EXPECT_EQ(bank("old_buste_person.bin"), main);
  // The bank is global too; left filled, it would carry these values into the next test.
  std::memset(&ElementBank, 0, sizeof ElementBank);
}

TEST_F(StartupTest, ExitKeepsTheChosenSizeAndCollectionForTheNextStart) {
  QDir(home.path()).mkpath(vardelis("Talven/2024/Robes"));
  start();
  // Index 4 is size 34 + 2 * 4 = 42. Row 1 is Robes, since row 0 is "Utilisateur".
  child<QComboBox>("sComboBox_taille")->setCurrentIndex(4);
  child<QListWidget>("ListBox3")->setCurrentRow(1);
  form->close();
  form.reset();

  start();
  EXPECT_EQ(child<QComboBox>("sComboBox_taille")->currentText(), "42");
  EXPECT_EQ(child<QListWidget>("ListBox3")->currentRow(), 1);
  EXPECT_EQ(child<QLabel>("Label74")->text(), "Robes");
}

TEST_F(StartupTest, FailedExitWriteIsReportedAndLeavesTheOldFile) {
  start();
  TFormatSettings old{};
  old.SizeIndex = 7;
  // Written after the start, so the window never took up size index 7. If the exit did replace the
  // file, its bytes would differ from this record.
  writeSettings(old);
  plat::ScriptedMessageService messages;
  // The hook returns false to make a write fail. Only stat7.fig is refused, so the other records
  // show that one failure does not stop the rest of the exit.
  plat::setWriteFaultHook([](const QString& path, std::size_t) { return !path.endsWith("stat7.fig"); });
  form->close();
  // Removed before the first ASSERT, which would leave the test on failure with the hook still in
  // place for later tests.
  plat::setWriteFaultHook(nullptr);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].title, "Message de Talven");
  EXPECT_EQ(messages.shown()[0].text, QStringLiteral("Les préférences du programme n'ont pas pu être enregistrées."));
  // The earlier settings survive; the other records are written.
  EXPECT_EQ(testsupport::readAll(vardelis("stat7.fig")), QByteArray(reinterpret_cast<const char*>(&old), sizeof old));
  EXPECT_EQ(QFile(vardelis("prog.inf")).size(), 2872);
}

TEST_F(StartupTest, ExitWritesPrintOffsetsAndRecentProjectsBack) {
  TPreferences p{};
  plat::putField(p.RecentProjectPaths[0], "/u/robe.kvr");
  p.CarriedValue = 9;
  writePreferences(p);
  start();
  form->close();
  TPreferences out{};
  const QByteArray bytes = testsupport::readAll(home.file("Documents/para_windows_1.bin"));
  // The size is checked first because the copy below reads sizeof out bytes.
  ASSERT_EQ(bytes.size(), int(sizeof out));
  std::memcpy(&out, bytes.constData(), sizeof out);
  EXPECT_EQ(plat::getField(out.RecentProjectPaths[0]), "/u/robe.kvr");
  EXPECT_EQ(out.CarriedValue, 9);
  // Both choices went in as 0 and come out as 11, unlike CarriedValue and the recent path, which
  // pass through the run unchanged.
  EXPECT_EQ(out.PrintDeltaXChoice, 11);
  EXPECT_EQ(out.PrintDeltaYChoice, 11);
  EXPECT_EQ(out.LanguageIndex, 0);
}
