// The picker window in-process, and its entry point through the static twin.
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "fixture.h"
#include "libs/kit/picture_box.h"
#include "libs/lunesca/color_grid.h"
#include "libs/lunesca/form12.h"
#include "libs/lunesca/records.h"
#include "libs/lunesca/step_bar.h"
#include "lunesca.h"
#include "platform/messages.h"
#include "platform/records.h"
#include "testsupport/testsupport.h"

namespace {

using lunesca_test::int32Bytes;
using lunesca_test::request;

QRgb rowColour(const QImage& img, int y) { return img.pixel(100, y) & 0xFFFFFF; }

// `s` belongs to the fixture and not to the window, so what one window read or picked is still
// there for the next window opened in the same test. ShortFileKeepsThePreviousCallsBytes relies on
// this.
class Picker : public ::testing::Test {
 protected:
  testsupport::TempHome home;
  plat::ScriptedMessageService messages;
  lunesca::State s;

  // The write fault hook is set through a free function and outlives the test body. Without this
  // reset a test that makes writes fail would spoil the ones after it.
  void TearDown() override { plat::setWriteFaultHook({}); }
  QString path(const QString& rel) const { return home.file(rel); }
  std::unique_ptr<lunesca::TForm12> open() {
    // donnees.inf is looked for in the current folder, so the folder must be set before the window
    // is constructed and reads it.
    QDir::setCurrent(home.path());
    return std::make_unique<lunesca::TForm12>(s);
  }
};

}  // namespace

TEST_F(Picker, OpensBlankWithTheLegendAndNoPick) {
  testsupport::writeAll(path("donnees.inf"), request(3, 0));
  auto w = open();
  lunesca::GradientPage& page = *w->TabSheet1;
  EXPECT_EQ(w->windowTitle(), "Nuancier de couleurs");
  EXPECT_EQ(w->size(), QSize(394, 385));
  EXPECT_EQ(w->PageControl1->count(), 1);
  EXPECT_EQ(w->PageControl1->tabText(0), "Nuancier de Couleurs");
  EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
  // -1 means that no cell is picked. The code 3 read from the file goes to the state alone: it
  // selects no cell, and the picture stays blank until a pick.
  EXPECT_EQ(page.CColorGrid1->foregroundIndex(), -1);
  EXPECT_EQ(page.CColorGrid1->geometry(), QRect(8, 290, 208, 15));
  EXPECT_EQ(page.CColorGrid1->count(), 16);
  EXPECT_EQ(page.Image3->picture().size(), QSize(209, 255));
  EXPECT_EQ(rowColour(page.Image3->picture(), 100), 0xFFFFFFu);
  EXPECT_EQ(page.Image7->picture().size(), QSize(113, 219));
  // The legend loses one level of green and blue per row, so row 17 is 255 - 17 = 238.
  EXPECT_EQ(rowColour(page.Image7->picture(), 17), qRgb(255, 238, 238) & 0xFFFFFF);
  EXPECT_EQ(s.currentGradientCode, 3);
  EXPECT_EQ(page.SpeedButton2->toolTip(), QString::fromUtf8("Sélection du nuancier en cours et sortie"));
  EXPECT_EQ(page.CColorGrid1->toolTip(), "Couleurs de base");
}

TEST_F(Picker, TextsByLanguage) {
  // Languages 0 and 1 have their own texts. Other values, negative ones included, take the French
  // ones, with one difference that must be kept: the grid hint reads "Couleur" in the singular.
  const struct {
    int language;
    const char* caption;
    const char* select;
    const char* exit;
    const char* gridHint;
  } cases[] = {{0, "Nuancier de couleurs", "Sélection et sortie", "Sortie", "Couleurs de base"},
               {1, "Nuancier of colors", "Selection and Exit", "Exit", "Colors basic"},
               {2, "Nuancier de couleurs", "Sélection et sortie", "Sortie", "Couleur de base"},
               {-7, "Nuancier de couleurs", "Sélection et sortie", "Sortie", "Couleur de base"}};
  for (const auto& c : cases) {
    testsupport::writeAll(path("donnees.inf"), request(0, c.language));
    auto w = open();
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption)) << c.language;
    EXPECT_EQ(w->TabSheet1->SpeedButton2->text(), QString::fromUtf8(c.select));
    EXPECT_EQ(w->TabSheet1->SpeedButton1->text(), QString::fromUtf8(c.exit));
    EXPECT_EQ(w->TabSheet1->CColorGrid1->toolTip(), QString::fromUtf8(c.gridHint));
    // This label is the same French text in all four cases, English included.
    EXPECT_EQ(w->TabSheet1->Label2->text(), QString::fromUtf8("Couleurs d'arrivées"));
  }
}

TEST_F(Picker, PickingRedDrawsItAndSelectionWritesItsCode) {
  testsupport::writeAll(path("donnees.inf"), request(3, 1));
  auto w = open();
  lunesca::GradientPage& page = *w->TabSheet1;
  // pick() draws before it returns, so the bar and the picture can be checked straight away
  // without running the event loop.
  page.CColorGrid1->pick(9);
  EXPECT_EQ(page.ProgressBar1->maximum(), 255);
  EXPECT_EQ(page.ProgressBar1->value(), 255);
  EXPECT_EQ(rowColour(page.Image3->picture(), 100), qRgb(255, 155, 155) & 0xFFFFFF);
  EXPECT_EQ(rowColour(page.Image3->picture(), 254), qRgb(255, 1, 1) & 0xFFFFFF);
  page.SpeedButton2->click();
  EXPECT_FALSE(w->isVisible());
  // Selection replaces the first four bytes, from 3 to 9. The language and the 76 bytes that
  // follow come back as they were read.
  EXPECT_EQ(testsupport::readAll(path("donnees.inf")), request(9, 1));
}

TEST_F(Picker, MaroonRunsTheBarTo319AndSilverKeepsTheTopRows) {
  auto w = open();
  lunesca::GradientPage& page = *w->TabSheet1;
  page.CColorGrid1->pick(1);
  EXPECT_EQ(page.ProgressBar1->maximum(), 319);
  EXPECT_EQ(page.ProgressBar1->value(), 319);
  EXPECT_EQ(rowColour(page.Image3->picture(), 33), qRgb(255, 254, 253) & 0xFFFFFF);
  // Silver is drawn over maroon, which is white down to row 32, and leaves rows 0 to 3 alone. Row
  // 2 therefore shows what the previous pick left there.
  page.CColorGrid1->pick(7);
  EXPECT_EQ(page.ProgressBar1->maximum(), 65);
  EXPECT_EQ(rowColour(page.Image3->picture(), 2), 0xFFFFFFu) << "maroon's white top stays";
  // The state takes the new code at the pick itself; the selection button is needed just to write
  // it to the file.
  EXPECT_EQ(s.currentGradientCode, 7);
}

TEST_F(Picker, ClickOnACellPicksIt) {
  auto w = open();
  lunesca::ColorGrid* grid = w->TabSheet1->CColorGrid1;
  // The grid is 208 x 15 with 16 cells, so a cell is 13 pixels wide: x = 207 gives 207 / 13 = 15
  // and x = 9 * 13 + 3 = 120 gives 9. A point outside, such as x = -1 or y = 15, gives -1.
  EXPECT_EQ(grid->cellAt(0, 5), 0);
  EXPECT_EQ(grid->cellAt(207, 5), 15);
  EXPECT_EQ(grid->cellAt(9 * 13 + 3, 7), 9);
  EXPECT_EQ(grid->cellAt(-1, 5), -1);
  EXPECT_EQ(grid->cellAt(5, 15), -1);
  // x = 12 * 13 + 4 = 160 falls in cell 12. The event is sent directly to the grid, so the window
  // need not be shown.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(12 * 13 + 4, 7), QPointF(), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(grid, &press);
  EXPECT_EQ(grid->foregroundIndex(), 12);
  EXPECT_EQ(grid->foregroundColor(), QColor(0, 0, 255));
  EXPECT_EQ(w->TabSheet1->ProgressBar1->value(), 255);
  // Index 12 on the last row is 255 - 254 = 1 for red and green, with blue kept at 255.
  EXPECT_EQ(rowColour(w->TabSheet1->Image3->picture(), 254), qRgb(1, 1, 255) & 0xFFFFFF);
}

TEST_F(Picker, ExitWritesNothingAndMissingFileIsNotCreated) {
  auto w = open();
  w->TabSheet1->CColorGrid1->pick(5);
  w->TabSheet1->SpeedButton1->click();
  EXPECT_FALSE(w->isVisible());
  EXPECT_FALSE(QFileInfo::exists(path("donnees.inf")));
}

TEST_F(Picker, ShortFileKeepsThePreviousCallsBytes) {
  testsupport::writeAll(path("donnees.inf"), request(4, 1));
  // The temporary window lives until the end of this statement: it reads all 84 bytes into `s`,
  // writes them back and is destroyed before the file is replaced.
  open()->TabSheet1->SpeedButton2->click();
  // Four bytes replace the code and nothing else in the state. The language stays 1, hence the
  // English title, and the 76 byte tail also remains from the first window.
  testsupport::writeAll(path("donnees.inf"), int32Bytes(6));  // the code alone
  auto w = open();
  EXPECT_EQ(w->windowTitle(), "Nuancier of colors");
  w->TabSheet1->SpeedButton2->click();
  EXPECT_EQ(testsupport::readAll(path("donnees.inf")), request(6, 1));
  // With no file to read, the state keeps code 6 as well, and selection creates the file with the
  // full record.
  QFile::remove(path("donnees.inf"));
  open()->TabSheet1->SpeedButton2->click();
  EXPECT_EQ(testsupport::readAll(path("donnees.inf")), request(6, 1));
}

TEST_F(Picker, FailedWriteIsReportedAndKeepsTheWindowAndTheFile) {
  testsupport::writeAll(path("donnees.inf"), request(3, 0));
  auto w = open();
  // The window has to be shown here, since the check after the failed write is that it is still
  // visible.
  w->show();
  w->TabSheet1->CColorGrid1->pick(9);
  // Returning false makes the write fail. The user gets a message naming the file, the window
  // stays open for another try, and the file still holds code 3 although 9 was picked.
  plat::setWriteFaultHook([](const QString&, std::size_t) { return false; });
  w->TabSheet1->SpeedButton2->click();
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].text.contains("donnees.inf"));
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(testsupport::readAll(path("donnees.inf")), request(3, 0));
}

TEST_F(Picker, EntryPointRunsInProcessThroughTheStaticTwin) {
  testsupport::writeAll(path("donnees.inf"), request(2, 1));
  // The handler receives the dialog that the entry point would run modally and operates it in
  // place of a user; without it DoneExpert() would wait for input. The cast to a reference throws
  // if some other dialog turns up.
  messages.setModalHandler([](QDialog& d) {
    auto& w = dynamic_cast<lunesca::TForm12&>(d);
    w.TabSheet1->CColorGrid1->pick(14);
    w.TabSheet1->SpeedButton2->click();
    return 0;
  });
  const QString before = QDir::currentPath();
  QDir::setCurrent(home.path());
  DoneExpert();
  QDir::setCurrent(before);
  EXPECT_EQ(testsupport::readAll(path("donnees.inf")), request(14, 1));
  // The entry point works on the library's own state() and not on the fixture's `s`, so its result
  // has to be looked up there.
  EXPECT_EQ(lunesca::state().currentGradientCode, 14);
}
