/*
 * Checks that dialog windows close only on their own command and fit the screen, that an entry
 * call leaves the host's state as it was, and that record files and folder listings are read
 * within fixed limits. The window tests show real widgets, so a QApplication must exist before
 * they run. File tests each work in their own TempHome. The application's quit setting, the
 * current folder, the environment and the fixed clock are shared by the whole process, so the
 * tests that touch them also check or undo the change.
 */
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <gtest/gtest.h>

#include "libs/kit/entry.h"
#include "libs/kit/listing.h"
#include "libs/kit/modal_window.h"
#include "libs/kit/records.h"
#include "platform/clock.h"
#include "platform/screen_fit.h"
#include "testsupport/testsupport.h"

namespace {

using testsupport::TempHome;

// Counts runs of the close hook, so a test can tell a refused close (0) from a completed one
// (exactly 1).
class CountingWindow : public dialogkit::ModalWindow {
 public:
  int closes = 0;
 protected:
  void formClose() override { ++closes; }
};

TEST(KitModalWindow, EscAndCloseRequestsDoNotLeaveTheWindow) {
  CountingWindow w;
  w.show();
  // sendEvent delivers the key before it returns, so visibility can be checked at once without
  // running the event loop.
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&w, &esc);
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(w.close());
  EXPECT_TRUE(w.isVisible());
  w.reject();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.closes, 0);

  w.closeWindow();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.closes, 1);
  EXPECT_EQ(w.result(), QDialog::Rejected);
}

TEST(KitModalWindow, WindowTallerThanTheScreenShowsItsContentInAScrollArea) {
  CountingWindow w;
  auto* grid = new QGridLayout(&w);
  const QSize screen = plat::availableScreenSize(&w);
  ASSERT_FALSE(screen.isEmpty());
  // Rows down to a height past the screen, the last one at the bottom.
  const int rows = screen.height() / 100 + 3;
  // On a screen 1080 high this makes 1080 / 100 + 3 = 13 rows, 1300 pixels. The fixed button size
  // keeps the layout from squeezing the rows until they fit.
  for (int row = 0; row < rows; ++row) {
    auto* b = new QPushButton(QStringLiteral("b%1").arg(row));
    b->setObjectName(QStringLiteral("Row%1").arg(row));
    b->setFixedSize(300, 100);
    grid->addWidget(b, row, 0);
  }
  w.show();
  QApplication::processEvents();
  auto* area = w.findChild<QScrollArea*>();
  ASSERT_NE(area, nullptr);
  EXPECT_LE(w.height(), screen.height());
  auto* last = w.findChild<QPushButton*>(QStringLiteral("Row%1").arg(rows - 1));
  ASSERT_NE(last, nullptr);
  const QPoint centre = last->mapTo(area->widget(), last->rect().center());
  // ensureVisible takes content coordinates, hence the mapping to the area's widget. The margins
  // are half the button's 300 by 100 plus one pixel, which brings the whole button into view and
  // not just its centre.
  area->ensureVisible(centre.x(), centre.y(), 151, 51);
  EXPECT_EQ(last->visibleRegion().boundingRect(), last->rect());
  EXPECT_EQ(last->size(), QSize(300, 100));
  w.closeWindow();

  CountingWindow small;
  new QPushButton(QStringLiteral("ok"), &small);
  small.show();
  EXPECT_EQ(small.findChild<QScrollArea*>(), nullptr);
  small.closeWindow();
}

TEST(KitModalWindow, QtTextsFollowTheWindowLanguageWhileItLives) {
  // Builds a new box on each call, so the caption comes from the Qt texts in force at that moment.
  const auto yes = [] {
    QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("q"), QMessageBox::Yes | QMessageBox::No);
    return box.button(QMessageBox::Yes)->text();
  };
  // The host's own caption is recorded, not assumed to be English, and must return once the window
  // in the inner block is destroyed.
  const QString host = yes();
  {
    dialogkit::ModalWindow w;
    w.setQtTexts(dialogkit::recordLanguageName(0));
    EXPECT_EQ(yes(), QStringLiteral("&Oui"));
    w.setQtTexts(dialogkit::recordLanguageName(2));
    EXPECT_EQ(yes(), QStringLiteral("&S\u00ec"));
  }
  EXPECT_EQ(yes(), host);
  EXPECT_EQ(dialogkit::recordLanguageName(3), QStringLiteral("es"));
  EXPECT_EQ(dialogkit::recordLanguageName(7), QStringLiteral("en"));
}

TEST(KitModalWindow, CloseWindowEndsExec) {
  CountingWindow w;
  // The zero timer fires only once exec runs its event loop, so the close happens inside exec,
  // which would otherwise block the test.
  QTimer::singleShot(0, &w, [&] { w.closeWindow(); });
  w.exec();
  EXPECT_EQ(w.closes, 1);
}

// A window laid out from its design: the design size at the top-left corner
// when the screen holds it, the screen's size with scroll bars otherwise,
// and a control placed at the design's position and size stays so.
TEST(KitModalWindow, DesignSizeFitsTheScreenWithAScrollArea) {
  const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
  // The first design is meant to fit; the second exceeds the screen both ways, for example 2320 x
  // 1380 on 1920 x 1080.
  for (const QSize design : {QSize(300, 200), screen + QSize(400, 300)}) {
    SCOPED_TRACE(design.width());
    CountingWindow w;
    auto* menu = new QMenuBar;
    menu->addMenu(QStringLiteral("Fichier"));
    auto* surface = new QWidget;
    auto* far = dialogkit::place(new QPushButton(QStringLiteral("far")), surface,
                                 QRect(design.width() - 90, design.height() - 60, 80, 24));
    w.setDesign(menu, surface, design);
    EXPECT_EQ(w.size(), design) << "the design size until shown";
    w.show();
    QApplication::processEvents();
    const bool fits = design.width() <= screen.width() && design.height() <= screen.height();
    // The frame's size is known only after the window is shown. With a frame adding 2 x 30, a 1920
    // x 1080 screen leaves at most 1918 x 1050 for the window itself.
    const QSize frame = w.frameGeometry().size() - w.size();
    EXPECT_EQ(w.size(), fits ? design : design.boundedTo(screen - frame));
    EXPECT_LE(w.frameGeometry().bottom(), QGuiApplication::primaryScreen()->availableGeometry().bottom());
    EXPECT_EQ(far->geometry(), QRect(design.width() - 90, design.height() - 60, 80, 24));
    QScrollArea* area = w.designArea();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->verticalScrollBar()->maximum() > 0, !fits);
    area->ensureWidgetVisible(far);
    EXPECT_TRUE(area->viewport()->rect().contains(QRect(far->mapTo(area->viewport(), QPoint(0, 0)), far->size())));
    w.closeWindow();
  }
}

TEST(KitEntry, UsesTheHostApplicationAndRestoresFolderAndQuitSetting) {
  TempHome home;
  QDir(home.path()).mkpath("inner");
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  ASSERT_NE(app, nullptr);
  EXPECT_EQ(dialogkit::ensureApplication("Test"), app);
  app->setQuitOnLastWindowClosed(true);
  // Starts as true so that the check below also fails if the callback never runs.
  bool quitDuring = true;
  const QString before = QDir::currentPath();
  EXPECT_TRUE(dialogkit::runEntry("Test", [&] {
    quitDuring = app->quitOnLastWindowClosed();
    // Leaves the folder changed on purpose; runEntry has to put it back.
    QDir::setCurrent(home.file("inner"));
  }));
  EXPECT_FALSE(quitDuring);
  EXPECT_TRUE(app->quitOnLastWindowClosed());
  EXPECT_EQ(QDir::currentPath(), before);
}

TEST(KitEntry, ExceptionsStayInside) {
  EXPECT_FALSE(dialogkit::runEntry("Test", [] { throw std::runtime_error("boom"); }));
  // An int does not derive from std::exception, so a handler for that type alone would let it
  // through.
  EXPECT_FALSE(dialogkit::runEntry("Test", [] { throw 42; }));
}

TEST(KitEntry, TestClockFromEnvironment) {
  qputenv("TALVEN_FIXED_NOW", "2024-03-05T14:07:00");
  dialogkit::applyClockFromEnvironment();
  EXPECT_EQ(plat::now(), QDateTime(QDate(2024, 3, 5), QTime(14, 7)));
  qputenv("TALVEN_FIXED_NOW", "not a date");
  dialogkit::applyClockFromEnvironment();  // ignored
  EXPECT_EQ(plat::now(), QDateTime(QDate(2024, 3, 5), QTime(14, 7)));
  // The variable and the fixed time both outlast this test, so they are cleared for the tests that
  // follow.
  qunsetenv("TALVEN_FIXED_NOW");
  plat::setFixedNow(QDateTime());
}

TEST(KitRecords, ReadOverKeepsWhatTheFileDoesNotHold) {
  TempHome home;
  struct Case {
    const char* name;
    int fileBytes;  // -1: no file
  };
  for (const Case& c : {Case{"missing", -1}, Case{"empty", 0}, Case{"short", 10}, Case{"whole", 544},
                        Case{"longer", 600}}) {
    SCOPED_TRACE(c.name);
    const QString path = home.file("donnees.inf");
    // All cases share one path, so the previous case's file must go before "missing" can be
    // tested.
    QFile::remove(path);
    QByteArray bytes;
    for (int i = 0; i < std::max(c.fileBytes, 0); ++i) bytes.append(char(i % 200 + 1));
    if (c.fileBytes >= 0) testsupport::writeAll(path, bytes);

    dialogkit::TArchiveRequestRecord rec;
    // The filler marks bytes the reader leaves alone: with the 10-byte file, bytes 0 to 9 become 1
    // to 10 and the rest stay 0xAB.
    std::memset(&rec, 0xAB, sizeof rec);
    dialogkit::readOver(path, rec);
    const auto* raw = reinterpret_cast<const unsigned char*>(&rec);
    // Maps -1 to 0 and 600 to 544, since a longer file must not write past the record.
    const int delivered = std::clamp(c.fileBytes, 0, 544);
    for (int i = 0; i < 544; ++i) {
      const unsigned char expected = i < delivered ? static_cast<unsigned char>(i % 200 + 1) : 0xAB;
      ASSERT_EQ(raw[i], expected) << "byte " << i;
    }
    EXPECT_EQ(QFile::exists(path), c.fileBytes >= 0) << "a reader never creates the file";
    if (c.fileBytes >= 0) {
      EXPECT_EQ(QFileInfo(path).size(), c.fileBytes) << "nor appends to it";
    }
  }
}

TEST(KitRecords, LanguageFileReadsOnlyItsLeadingBytes) {
  TempHome home;
  dialogkit::TLanguageRecord rec{};
  rec.LanguageIndex = 2;
  EXPECT_EQ(dialogkit::readLanguageFile(home.path(), rec, 28), 2) << "no file: the previous language";
  QByteArray bytes(40, '\x7F');
  bytes[0] = 1; bytes[1] = 0; bytes[2] = 0; bytes[3] = 0;
  testsupport::writeAll(home.file("pstat7.000"), bytes);
  std::memset(rec.Unused, 0, sizeof rec.Unused);
  EXPECT_EQ(dialogkit::readLanguageFile(home.path(), rec, 28), 1);
  // The index takes 4 of the 28 bytes, leaving 24 for Unused, so element 23 is the last one
  // filled.
  EXPECT_EQ(rec.Unused[23], '\x7F');
  EXPECT_EQ(rec.Unused[24], 0) << "bytes past the 28th are not read";
  EXPECT_EQ(QFileInfo(home.file("pstat7.000")).size(), 40);
}

TEST(KitListing, NamesWithoutDotAndFileMasks) {
  TempHome home;
  QDir root(home.path());
  for (const char* d : {"old", "Old", "2024.bak", "Robes", "ete"}) root.mkpath(d);
  for (const char* f : {"README", "a.JPG", "b.jpg", "c.jpeg", "skip.jpg"}) testsupport::writeAll(home.file(f), "x");
  // Files and folders are listed together, sorted without regard to case. "old" and "Old" count as
  // one name, and "2024.bak" drops out for its dot.
  EXPECT_EQ(dialogkit::listNamesWithoutDot(home.path(), 500),
            QStringList({"ete", "Old", "README", "Robes"}));
  // The limit applies to the sorted list, so the first two names in order remain.
  EXPECT_EQ(dialogkit::listNamesWithoutDot(home.path(), 2), QStringList({"ete", "Old"}));
  // The mask ignores case, so "a.JPG" matches, while "c.jpeg" does not and "skip.jpg" is excluded
  // by name.
  EXPECT_EQ(dialogkit::listFileNames(home.path(), "*.jpg", {"skip.jpg"}, 100), QStringList({"a.JPG", "b.jpg"}));
  EXPECT_EQ(dialogkit::listFileNames(home.path(), "*.*", {}, 100,
                                     [](const QString& n) { return n.startsWith('c'); }),
            QStringList({"c.jpeg"}));
  EXPECT_TRUE(dialogkit::listNamesWithoutDot(home.file("nowhere"), 500).isEmpty());
  EXPECT_TRUE(dialogkit::listFileNames(home.file("nowhere"), "*.*", {}, 100).isEmpty());
}

}  // namespace
