// The measurement page and the measurement-access dialog on the real main
// window, offscreen, with every message and file dialog answered by a script.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "canvas/figure_model.h"
#include "canvas/tool_starters.h"
#include "elements/elements_panel.h"
#include "main/form1.h"
#include "measures/measure_table_panel.h"
#include "measures/measure_table_state.h"
#include "measures/measures_dialogs.h"
#include "measures/measures_panel.h"
#include "measures/size_panel.h"
#include "measures/table_creation_panel.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/records.h"
#include "program/state_reset.h"
#include "projects/projects_state.h"
#include "projects/workspace_state.h"
#include "testsupport/testsupport.h"
#include "texts/texts_state.h"

namespace talven {
namespace {

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// Fixture that runs the real main window against a temporary home and scripted dialogs. The
// program's state is global, so it is reset before and after a test; the window is built by
// start(), after the test has set what the building must see.
class MeasureWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState(StateReset::Start);
    LanguageIndex = 0;
  }
  // The write fault goes first, because closing the window saves a modified table and that write
  // must not fail. The state is reset once the window is gone.
  void TearDown() override {
    plat::setWriteFaultHook(nullptr);
    if (form) form->close();
    form.reset();
    ResetAllState(StateReset::Start);
  }

  MeasureTablePanel& start() {
    // Destroys the old window before the new one is built; a plain assignment would have both
    // alive for a moment. close() is not called, so the exit's save does not run here.
    form.reset();
    form = std::make_unique<TForm1>();
    return form->measureTable();
  }
  QString history() const { return WorkspaceFolder + QStringLiteral("/Historique"); }
  QString historyFile(const QString& name) const { return history() + QLatin1Char('/') + name; }
  QByteArray fileBytes(const QString& name) const { return testsupport::readAll(historyFile(name)); }
  static QByteArray textAt(const QByteArray& bytes, int offset) {
    // An offset past the end, as with a file that does not exist, gives an empty text. Otherwise
    // the bytes are read up to the first zero.
    if (offset >= bytes.size()) return {};
    return QByteArray(bytes.constData() + offset);
  }
  // Types a row into the editor: calculation, name, the size 34 and 52 values.
  static void typeRow(MeasureTablePanel& p, const QString& calc, const QString& name, const QString& v34 = "0",
                      const QString& v52 = "0") {
    p.calcul_mesure->setText(calc);
    p.Name_cours->setText(name);
    // All sizes go back to zero first, so that values of an earlier row do not slip into this one.
    // Sizes run from 34 to 52 in steps of 2, so index 9 is 34 + 9 * 2 = 52.
    for (QLineEdit* e : p.dimensions) e->setText(QStringLiteral("0"));
    p.dimensions[0]->setText(v34);
    p.dimensions[9]->setText(v52);
  }
  static void selectItem(QTreeWidget* list, int index) {
    // topLevelItem gives null past the end, so the list must already hold the row. Choosing an
    // item this way does not run the page's click handler; tests call that themselves.
    list->setCurrentItem(list->topLevelItem(index));
    list->topLevelItem(index)->setSelected(true);
  }
  static QStringList itemTexts(QTreeWidget* list, int index) {
    QStringList texts;
    // Column 0 is left out. Column 1 holds the calculation, column 2 the name and the sizes
    // follow.
    for (int c = 1; c <= MeasureRowTexts; ++c) texts << list->topLevelItem(index)->text(c);
    return texts;
  }
  // The working table with `count` named rows "M0", "M1", ...
  static void fillTable(int count) {
    // This changes the record alone. The page shows the rows after FillMeasurementList.
    MeasurementTable = TMeasurementFile{};
    for (int r = 0; r < count; ++r) plat::putField(MeasurementTable.MeasureName[r], QStringLiteral("M%1").arg(r));
  }
  bool shownText(const QString& text, const QString& title = {}) const {
    // An empty title matches a message with any title.
    for (const plat::MessageRequest& m : messages.shown())
      if (m.text == text && (title.isEmpty() || m.title == title)) return true;
    return false;
  }

  // Members are destroyed in reverse order: the window goes first, while the scripted messages and
  // the temporary home it may still use exist.
  testsupport::TempHome home;
  plat::ScriptedMessageService messages;
  std::unique_ptr<TForm1> form;
};

// In French, the page's tabs carry the design's captions, trailing spaces
// included.
TEST_F(MeasureWindowTest, TheListPagesCarryTheirFrenchCaptions) {
  MeasureTablePanel& page = start();
  EXPECT_EQ(page.sPageControl3->tabText(page.sPageControl3->indexOf(page.sTabSheet6)), QStringLiteral("Les mesures"));
  EXPECT_EQ(page.sPageControl3->tabText(page.sPageControl3->indexOf(page.sTabSheet7)),
            QStringLiteral("Fichier mesure  "));
}

// The lists of the page, hidden at start, are laid out with their columns'
// widths when the page is first shown.
TEST_F(MeasureWindowTest, TheListsTakeTheirColumnWidthsWhenThePageIsFirstShown) {
  MeasureTablePanel& page = start();
  form->show();
  QApplication::processEvents();
  // The page lies somewhere inside a tab of the main window, so the tab is found by ancestry and
  // not by a fixed index.
  for (int t = 0; t < form->sPageControl2->count(); ++t)
    if (form->sPageControl2->widget(t)->isAncestorOf(&page)) form->sPageControl2->setCurrentIndex(t);
  page.sPageControl3->setCurrentIndex(0);
  QApplication::processEvents();
  struct Widths {
    QTreeWidget* list;
    std::vector<std::pair<int, int>> columns;  // column, width
  };
  // Number, calculation and name have their own widths; from column 3 on the sizes take 50 each.
  std::vector<std::pair<int, int>> rows{{0, 30}, {1, 400}, {2, 150}};
  for (int c = 3; c < page.Mesure_enregistrer->columnCount(); ++c) rows.emplace_back(c, 50);
  for (const Widths& w : {Widths{page.Mesure_enregistrer, rows}, Widths{page.ListView1, {{0, 30}, {2, 250}}}}) {
    SCOPED_TRACE(w.list->objectName().toStdString());
    // A list on a hidden tab is not laid out. Its parent is the tab sheet, which is what the page
    // control needs to bring it to the front.
    page.sPageControl3->setCurrentWidget(w.list->parentWidget());
    QApplication::processEvents();
    ASSERT_TRUE(w.list->isVisible());
    // The header's length is the sum of the column widths, so the scroll range must be that length
    // less the visible width: 1000 of columns in a view of 600 would give 400.
    const QHeaderView* header = w.list->header();
    for (auto [column, width] : w.columns) {
      // The last column stretches over the room the others leave.
      if (header->stretchLastSection() && column == w.list->columnCount() - 1)
        EXPECT_GE(w.list->columnWidth(column), width) << column;
      else
        EXPECT_EQ(w.list->columnWidth(column), width) << column;
    }
    // The list scrolls over the whole width of its columns.
    EXPECT_EQ(w.list->horizontalScrollBar()->maximum(),
              std::max(0, header->length() - w.list->viewport()->width()));
  }
}

TEST_F(MeasureWindowTest, AnEmptyNewTableSavedAsRobeIsAnEmptyFileWithTheFamilySuffix) {
  MeasureTablePanel& p = start();
  // The name is given without suffix or extension; the save adds both and makes robe_per.txt of
  // it.
  messages.queueFile(history() + QStringLiteral("/robe"));
  p.sSpeedButton36->click();

  const QByteArray bytes = fileBytes(QStringLiteral("robe_per.txt"));
  // The record has 120 rows: 120 * 120 bytes of calculations, 120 * 30 of names, ten sizes of 120
  // * 30 and 1200 for the memo, which makes 14400 + 3600 + 36000 + 1200 = 55200.
  ASSERT_EQ(bytes.size(), 55200);
  // These are the starts of the calculations, the names, size 34, size 52 and the memo. Naming the
  // offset tells which section is wrong when the total count below fails.
  for (int offset : {0, 14400, 18000, 50400, 54000}) EXPECT_EQ(bytes.at(offset), '\0') << offset;
  EXPECT_EQ(bytes.count('\0'), 55200);
  EXPECT_EQ(p.sLabel10->text(), QStringLiteral("robe_per.txt"));
  // The save also refreshes the file list: column 1 is the running number, column 2 the file name.
  ASSERT_EQ(p.ListView1->topLevelItemCount(), 1);
  EXPECT_EQ(p.ListView1->topLevelItem(0)->text(1), QStringLiteral("1"));
  EXPECT_EQ(p.ListView1->topLevelItem(0)->text(2), QStringLiteral("robe_per.txt"));

  // The second save writes the same file without a dialog.
  messages.clear();
  // The recorded requests were cleared just before, so an empty record means that this click
  // opened no dialog.
  p.sSpeedButton36->click();
  EXPECT_TRUE(messages.fileRequests().empty());
}

TEST_F(MeasureWindowTest, ARowTypedAndSavedIsInTheFileAndComesBackAfterARestart) {
  MeasureTablePanel& p = start();
  // Sizes are typed with a decimal comma and kept as text, so the same characters are expected in
  // the file.
  typeRow(p, "a", QStringLiteral("Tour de taille"), "64,0", "99,5");
  p.sSpeedButton35->click();
  ASSERT_EQ(p.Mesure_enregistrer->topLevelItemCount(), 1);
  EXPECT_EQ(MeasureFileModified, 1);
  // The editor is reset for the next row.
  EXPECT_EQ(p.Name_cours->text(), QStringLiteral("..."));
  EXPECT_EQ(p.calcul_mesure->text(), QString());
  EXPECT_FALSE(p.sSpeedButton42->isEnabled());

  // The memo belongs to the table and not to a row, so it is typed after the add and reaches the
  // file with the save.
  p.Memo_calcul_complementaire->setPlainText(QStringLiteral("abc"));
  // The suffix goes in front of the extension: robe.txt becomes robe_per.txt.
  messages.queueFile(history() + QStringLiteral("/robe.txt"));
  p.sSpeedButton36->click();
  const QByteArray bytes = fileBytes(QStringLiteral("robe_per.txt"));
  ASSERT_EQ(bytes.size(), 55200);
  EXPECT_EQ(bytes.mid(0, 2), QByteArray("a\0", 2));
  // The closing zero is compared too: 14 letters and one zero make 15 bytes.
  EXPECT_EQ(bytes.mid(14400, 15), QByteArray("Tour de taille\0", 15));
  EXPECT_EQ(bytes.mid(18000, 5), QByteArray("64,0\0", 5));
  // Size 52 has index 9 and a size takes 120 * 30 = 3600 bytes, so row 0 is at 18000 + 9 * 3600 =
  // 50400.
  EXPECT_EQ(bytes.mid(50400, 5), QByteArray("99,5\0", 5));
  EXPECT_EQ(bytes.mid(54000, 4), QByteArray("abc\0", 4));

  // A restart: the file list names it, a double click shows the same row.
  MeasureFileModified = 0;
  // The reset stands in for the end of the program: memory is emptied while the files in the
  // temporary home stay. The window built next can know the table from disk alone.
  ResetAllState(StateReset::Start);
  MeasureTablePanel& again = start();
  ASSERT_EQ(again.ListView1->topLevelItemCount(), 1);
  selectItem(again.ListView1, 0);
  // The handler works on the chosen item, so the selection has to come first.
  again.ListView1DblClick();
  ASSERT_EQ(again.Mesure_enregistrer->topLevelItemCount(), 1);
  // Sizes that were not typed come back as the text "0" that the editor held, not as empty cells.
  EXPECT_EQ(itemTexts(again.Mesure_enregistrer, 0),
            (QStringList{"a", "Tour de taille", "64,0", "0", "0", "0", "0", "0", "0", "0", "0", "99,5"}));
  EXPECT_EQ(again.Memo_calcul_complementaire->toPlainText(), QStringLiteral("abc"));
  EXPECT_EQ(again.sLabel10->text(), QStringLiteral("robe_per.txt"));
  // Opening a file also brings the list of measures to the front.
  EXPECT_EQ(again.sPageControl3->currentWidget(), again.sTabSheet6);
  EXPECT_EQ(MeasureFileLoaded, 1);
  EXPECT_EQ(MeasureFileModified, 0);
  EXPECT_EQ(MeasureFileType, 5);
  EXPECT_EQ(form->message_info->text(), QStringLiteral("Fichier de mesure : robe_per.txt"));
}

TEST_F(MeasureWindowTest, TheProjectsDeletedTableIsReportedAndNoFileIsCreated) {
  for (int language : {0, 1}) {
    ResetAllState(StateReset::Start);
    // The language is set before the window is built, as the reset above may change it, and once
    // more after it, so that the load runs in the wanted language whatever the building does.
    LanguageIndex = language;
    MeasureTablePanel& p = start();
    LanguageIndex = language;
    // Messages of the building and of the previous turn must not satisfy the check below.
    messages.clear();
    plat::putField(ProjectMeasureTablePath, QStringLiteral("disparu_per.txt"));
    form->LoadMeasurementTable();
    // The text and title are English in both languages.
    EXPECT_TRUE(shownText(QStringLiteral("File measurement not found!"), QStringLiteral("Message from Vardelis")))
        << language;
    // This label carries the message itself, while the labels checked below carry the name of the
    // missing file.
    auto* label125 = form->controls().get<QLabel>("Label125");
    ASSERT_NE(label125, nullptr);
    EXPECT_EQ(label125->text(), QStringLiteral("File measurement not found!"));
    // The other file-name labels name the missing file.
    EXPECT_EQ(p.sLabel10->text(), QStringLiteral("disparu_per.txt"));
    for (const char* name : {"Label61", "Label109", "Label115"}) {
      auto* label = form->controls().get<QLabel>(name);
      ASSERT_NE(label, nullptr) << name;
      EXPECT_EQ(label->text(), QStringLiteral("disparu_per.txt")) << name;
    }
    // With no working name, a later save cannot write to the missing file by itself. The project's
    // own reference is kept.
    EXPECT_EQ(plat::getField(MeasurementFileName), QString());
    EXPECT_EQ(plat::getField(ProjectMeasureTablePath), QStringLiteral("disparu_per.txt"));
    EXPECT_FALSE(QFile::exists(historyFile(QStringLiteral("disparu_per.txt"))));
    EXPECT_EQ(p.Mesure_enregistrer->topLevelItemCount(), 0);
  }
}

TEST_F(MeasureWindowTest, AFullTableRefusesTheAddAndTheLastFreeRowTakesIt) {
  MeasureTablePanel& p = start();
  // The record has room for 120 rows, so none is free here.
  fillTable(120);
  p.FillMeasurementList();
  typeRow(p, "c", QStringLiteral("Cent vingt et un"));
  messages.clear();
  p.sSpeedButton35->click();
  EXPECT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(p.Mesure_enregistrer->topLevelItemCount(), 120);
  // A refused add leaves the editor as typed. The second half relies on this: it presses the
  // button again without typing anew.
  EXPECT_EQ(p.Name_cours->text(), QStringLiteral("Cent vingt et un"));
  EXPECT_EQ(p.calcul_mesure->text(), QStringLiteral("c"));

  // Now the last slot, index 119, is free.
  fillTable(119);
  p.FillMeasurementList();
  p.sSpeedButton35->click();
  EXPECT_EQ(p.Mesure_enregistrer->topLevelItemCount(), 120);
  messages.queueFile(history() + QStringLiteral("/plein.txt"));
  p.sSpeedButton36->click();
  // Row 119 has its name at 14400 + 119 * 30 = 17970, the last 30 bytes before the sizes begin at
  // 18000.
  EXPECT_EQ(textAt(fileBytes(QStringLiteral("plein_per.txt")), 17970), QByteArray("Cent vingt et un"));
}

TEST_F(MeasureWindowTest, ASizeThatIsNotANumberStopsTheAddAndBecomesZero) {
  MeasureTablePanel& p = start();
  // One letter after the digits is enough for the text to be refused as a number.
  typeRow(p, "", QStringLiteral("Tour de cou"), "12a");
  p.sSpeedButton35->click();
  EXPECT_TRUE(shownText(QStringLiteral("La longeur contient un ou plusieurs caractère Alphanumérique! Veuillez saisir "
                                       "que des chiffres."),
                        QStringLiteral("Message de Vardelis")));
  // The bad size alone is replaced. The name stays, so the user can correct the size and press
  // again.
  EXPECT_EQ(p.dimensions[0]->text(), QStringLiteral("0"));
  EXPECT_EQ(p.Name_cours->text(), QStringLiteral("Tour de cou"));
  EXPECT_EQ(p.Mesure_enregistrer->topLevelItemCount(), 0);
}

TEST_F(MeasureWindowTest, AnEmptyNameAddsNothingAndSaysSo) {
  MeasureTablePanel& p = start();
  // Calculation and size are filled so that the checks can show that a refused add keeps them.
  typeRow(p, "calc", QString(), "36");
  p.sSpeedButton35->click();
  EXPECT_EQ(p.Mesure_enregistrer->topLevelItemCount(), 0);
  EXPECT_EQ(p.calcul_mesure->text(), QStringLiteral("calc"));
  EXPECT_EQ(p.dimensions[0]->text(), QStringLiteral("36"));
  // The refusal is told in the window's information line.
  EXPECT_EQ(form->message_info->text(), QStringLiteral("Donnez un nom à la mesure."));
}

TEST_F(MeasureWindowTest, TheAddDoesNotDependOnTheModifiedFlag) {
  MeasureTablePanel& p = start();
  typeRow(p, "", QStringLiteral("Carrure"), "36");
  MeasureFileModified = 0;  // as right after a load: only sizes typed
  p.sSpeedButton35->click();
  EXPECT_EQ(p.Mesure_enregistrer->topLevelItemCount(), 1);
  // A second press adds the reset editor's row "..." with its zeros.
  p.sSpeedButton35->click();
  // The dots left by the reset count as a name, so this press is not refused like one with an
  // empty name.
  ASSERT_EQ(p.Mesure_enregistrer->topLevelItemCount(), 2);
  EXPECT_EQ(p.Mesure_enregistrer->topLevelItem(1)->text(2), QStringLiteral("..."));
}

TEST_F(MeasureWindowTest, DeletingTheFirstOfThreeRowsPacksTheFileAndChangeWaitsForADoubleClick) {
  MeasureTablePanel& p = start();
  for (const char* name : {"Un", "Deux", "Trois"}) {
    typeRow(p, "", QString::fromLatin1(name));
    p.sSpeedButton35->click();
  }
  ASSERT_EQ(p.Mesure_enregistrer->topLevelItemCount(), 3);
  // "Supprimer" serves the row list and the file list alike, so the page in front is set before
  // the button is used.
  p.sPageControl3->setCurrentWidget(p.sTabSheet6);
  selectItem(p.Mesure_enregistrer, 0);
  // The click handler is what enables the button; selecting from code does not.
  p.Mesure_enregistrerClick();
  EXPECT_TRUE(p.sSpeedButton38->isEnabled());
  // The deletion asks first, and without a queued answer it would count as refused.
  messages.queueAnswer(plat::Answer::Yes);
  p.sSpeedButton38->click();
  ASSERT_EQ(p.Mesure_enregistrer->topLevelItemCount(), 2);
  EXPECT_FALSE(p.sSpeedButton38->isEnabled());
  // The value -1 means that no row is being edited, so nothing still points at the deleted slot.
  EXPECT_EQ(EditedMeasureRow, -1);

  // Typing sizes does not enable "Modifier"; pressing it anyway changes nothing.
  p.Name_cours->setText(QStringLiteral("Autre"));
  p.dimensions[3]->setText(QStringLiteral("40"));
  EXPECT_FALSE(p.sSpeedButton42->isEnabled());
  // Called directly, because click() does nothing on a disabled button. The handler itself must
  // refuse when no row is being edited.
  p.sSpeedButton42Click();
  EXPECT_EQ(p.Mesure_enregistrer->topLevelItem(0)->text(2), QStringLiteral("Deux"));
  EXPECT_EQ(p.Mesure_enregistrer->topLevelItem(1)->text(2), QStringLiteral("Trois"));

  messages.queueFile(history() + QStringLiteral("/trois.txt"));
  p.sSpeedButton36->click();
  const QByteArray bytes = fileBytes(QStringLiteral("trois_per.txt"));
  // The two rows left move up by one slot of 30 bytes each. The third slot must be empty, or
  // "Trois" would be in the file twice.
  EXPECT_EQ(textAt(bytes, 14400), QByteArray("Deux"));
  EXPECT_EQ(textAt(bytes, 14430), QByteArray("Trois"));
  EXPECT_EQ(textAt(bytes, 14460), QByteArray());

  // A double click enables "Modifier", which then changes the row shown there.
  selectItem(p.Mesure_enregistrer, 1);
  p.Mesure_enregistrerDblClick();
  EXPECT_TRUE(p.sSpeedButton42->isEnabled());
  EXPECT_EQ(p.Name_cours->text(), QStringLiteral("Trois"));
  // The accented name tells the change apart from the old text and goes to row 1, the one that was
  // double-clicked.
  p.Name_cours->setText(QStringLiteral("Troisième"));
  p.sSpeedButton42->click();
  EXPECT_EQ(p.Mesure_enregistrer->topLevelItem(1)->text(2), QStringLiteral("Troisième"));
  // After the change the editor belongs to no row, so a second press cannot change the same row
  // again.
  EXPECT_FALSE(p.sSpeedButton42->isEnabled());
  EXPECT_EQ(EditedMeasureRow, -1);
}

TEST_F(MeasureWindowTest, ADoubleClickOnARowKeepsTheModifiedFlag) {
  MeasureTablePanel& p = start();
  fillTable(2);
  p.FillMeasurementList();
  // Both values are tried: filling the editor from code must neither raise the flag nor clear it.
  for (int flag : {0, 1}) {
    MeasureFileModified = flag;
    selectItem(p.Mesure_enregistrer, 1);
    p.Mesure_enregistrerDblClick();
    EXPECT_EQ(MeasureFileModified, flag);
    EXPECT_EQ(p.Name_cours->text(), QStringLiteral("M1"));
  }
}

TEST_F(MeasureWindowTest, AFailedSaveKeepsTheOldFileAndTheModifiedFlag) {
  MeasureTablePanel& p = start();
  typeRow(p, "", QStringLiteral("Poitrine"));
  p.sSpeedButton35->click();
  messages.queueFile(history() + QStringLiteral("/robe.txt"));
  p.sSpeedButton36->click();
  // The bytes of the good save serve as the reference for the failed one.
  const QByteArray before = fileBytes(QStringLiteral("robe_per.txt"));
  ASSERT_EQ(before.size(), 55200);

  typeRow(p, "", QStringLiteral("Taille"));
  p.sSpeedButton35->click();
  ASSERT_EQ(MeasureFileModified, 1);
  messages.clear();
  // The hook reports a fault while nothing has been written yet, so the save fails at its start.
  plat::setWriteFaultHook([](const QString&, std::size_t written) { return written == 0; });
  p.sSpeedButton36->click();
  // Removed at once: the flag stays 1, and closing the window at the end of the test will save
  // again.
  plat::setWriteFaultHook(nullptr);
  EXPECT_EQ(fileBytes(QStringLiteral("robe_per.txt")), before);
  // The flag has to survive the failure, or the new row would be lost at exit without a save.
  EXPECT_EQ(MeasureFileModified, 1);
  ASSERT_EQ(messages.shown().size(), 1u);
  // Start and end are compared separately, because the folder between them changes with the
  // temporary home.
  EXPECT_TRUE(messages.shown()[0].text.startsWith(QStringLiteral("Le fichier de mesure n'a pas pu être enregistré : ")));
  EXPECT_TRUE(messages.shown()[0].text.endsWith(QStringLiteral("robe_per.txt")));
}

TEST_F(MeasureWindowTest, TheReloadAsksBeforeUnsavedRowsAreLost) {
  MeasureTablePanel& p = start();
  typeRow(p, "", QStringLiteral("Poitrine"));
  p.sSpeedButton35->click();
  // After this save the file holds one row. The next one exists in memory alone, so the count of
  // rows tells whether the file was read again.
  messages.queueFile(history() + QStringLiteral("/reload.txt"));
  p.sSpeedButton36->click();
  typeRow(p, "", QStringLiteral("Non enregistrée"));
  p.sSpeedButton35->click();
  ASSERT_EQ(p.Mesure_enregistrer->topLevelItemCount(), 2);

  messages.queueAnswer(plat::Answer::No);
  // A double click on the page control reloads the file.
  p.sPageControl3DblClick();
  EXPECT_EQ(p.Mesure_enregistrer->topLevelItemCount(), 2);
  EXPECT_EQ(MeasureFileModified, 1);

  messages.queueAnswer(plat::Answer::Yes);
  p.sPageControl3DblClick();
  EXPECT_EQ(p.Mesure_enregistrer->topLevelItemCount(), 1);
  EXPECT_EQ(MeasureFileModified, 0);
  // The reload clears the editor too. The name is empty here, not the dots that an add leaves.
  EXPECT_EQ(p.Name_cours->text(), QString());
}

TEST_F(MeasureWindowTest, TheFileListDeletesAFileOfHistoriqueAfterAYes) {
  MeasureTablePanel& p = start();
  // A file of zeros in the record's full size is a valid table without rows.
  testsupport::writeAll(historyFile(QStringLiteral("a_per.txt")), QByteArray(55200, '\0'));
  testsupport::writeAll(historyFile(QStringLiteral("b_per.txt")), QByteArray(55200, '\0'));
  // This button reads the folder again. The files were written behind the window's back, so the
  // list does not know them yet.
  p.SpeedButton17->click();
  ASSERT_EQ(p.ListView1->topLevelItemCount(), 2);
  p.sPageControl3->setCurrentWidget(p.sTabSheet7);
  selectItem(p.ListView1, 0);
  p.ListView1Click();
  ASSERT_TRUE(p.sSpeedButton38->isEnabled());
  messages.queueAnswer(plat::Answer::No);
  p.sSpeedButton38->click();
  EXPECT_TRUE(QFile::exists(historyFile(QStringLiteral("a_per.txt"))));
  // The button is disabled after a No as well, so a new click on an entry is needed before the
  // next try.
  EXPECT_FALSE(p.sSpeedButton38->isEnabled());

  selectItem(p.ListView1, 0);
  p.ListView1Click();
  messages.queueAnswer(plat::Answer::Yes);
  p.sSpeedButton38->click();
  EXPECT_FALSE(QFile::exists(historyFile(QStringLiteral("a_per.txt"))));
  ASSERT_EQ(p.ListView1->topLevelItemCount(), 1);
  EXPECT_EQ(p.ListView1->topLevelItem(0)->text(2), QStringLiteral("b_per.txt"));
}

// A table file that cannot be deleted stays in the file list, and the user
// is told which file stayed.
TEST_F(MeasureWindowTest, AFileThatCannotBeDeletedKeepsItsEntryAndIsReported) {
  MeasureTablePanel& p = start();
  const QString file = historyFile(QStringLiteral("garde_per.txt"));
  testsupport::writeAll(file, QByteArray(55200, '\0'));
  p.SpeedButton17->click();
  ASSERT_EQ(p.ListView1->topLevelItemCount(), 1);
  // A folder took the listed name meanwhile: no table file to delete.
  QFile::remove(file);
  // A folder with something in it can be removed neither as a file nor as an empty folder, so the
  // deletion fails on any platform.
  QDir().mkpath(file + QStringLiteral("/dedans"));
  p.sPageControl3->setCurrentWidget(p.sTabSheet7);
  selectItem(p.ListView1, 0);
  p.ListView1Click();
  messages.clear();
  messages.queueAnswer(plat::Answer::Yes);
  p.sSpeedButton38->click();
  // QFileInfo::exists also holds for a folder, which is what stands under the name now.
  EXPECT_TRUE(QFileInfo::exists(file));
  ASSERT_EQ(p.ListView1->topLevelItemCount(), 1) << "the entry stays";
  EXPECT_EQ(p.ListView1->topLevelItem(0)->text(2), QStringLiteral("garde_per.txt"));
  EXPECT_TRUE(shownText(QString::fromUtf8("Le fichier garde_per.txt n'a pas pu être supprimé.")));
  // The button is disabled after a failure just as after a success.
  EXPECT_FALSE(p.sSpeedButton38->isEnabled());
}

// "Créer" of the creation panel over an open table with a memo and a row
// being edited: the page then shows the new table alone, named in the
// file-name labels and the file list, and the next save writes no memo of
// the old table into the new file. An unnamed project whose save-as is
// cancelled still gets its table.
TEST_F(MeasureWindowTest, CreerLeavesThePageOnTheNewTableAlone) {
  const struct {
    const char* name;
    const char* project;  // "" unnamed
    // Answers and file names are used up in the order in which they are queued.
    std::vector<plat::Answer> answers;
    // An empty optional stands for a cancelled file dialog. In the second case it cancels the
    // project's save-as, and the name after it goes to the table.
    std::vector<std::optional<QString>> files;  // relative to Historique
    // A pointer to member, so that a case can name its radio button before the window exists.
    QRadioButton* TableCreationPanel::*family;
    const char* file;  // the new table's file
  } cases[] = {
      {"a named project takes the table", "/p/projet.kvr", {plat::Answer::Yes}, {QStringLiteral("robe.txt")},
       &TableCreationPanel::sRadioButton12, "robe_fem.txt"},
      {"an unnamed project whose save-as is cancelled", "", {plat::Answer::No}, {std::nullopt, QStringLiteral("vide.txt")},
       &TableCreationPanel::sRadioButton18, "vide_per.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetAllState(StateReset::Start);
    MeasureTablePanel& p = start();
    LanguageIndex = 0;
    // The temporary home lasts for the whole test, so the files of the previous case have to be
    // removed by hand.
    QDir(history()).removeRecursively();
    // The old table, opened from the list, with its memo and its row 0 in
    // the editor.
    TMeasurementFile old{};
    // The old table has a calculation, a name and a memo, so that a leftover of any of them shows
    // in the new page or file.
    plat::putField(old.BaseCalculation[0], QStringLiteral("calcul ancien"));
    plat::putField(old.MeasureName[0], QStringLiteral("Ancienne"));
    plat::putField(old.ComplementaryCalculation, QStringLiteral("memo ancien"));
    QDir().mkpath(history());
    // The record in memory has the file's layout byte for byte, so it can be written out as it is.
    testsupport::writeAll(historyFile(QStringLiteral("ancien_per.txt")),
                          QByteArray(reinterpret_cast<const char*>(&old), sizeof old));
    p.SpeedButton17->click();
    selectItem(p.ListView1, 0);
    p.ListView1DblClick();
    ASSERT_EQ(p.Memo_calcul_complementaire->toPlainText(), QStringLiteral("memo ancien"));
    selectItem(p.Mesure_enregistrer, 0);
    // This puts the old row 0 under edit. Had the creation kept that state, "Modifier" would write
    // into the new table.
    p.Mesure_enregistrerDblClick();
    ASSERT_TRUE(p.sSpeedButton42->isEnabled());

    p.SpeedButton6->click();
    // The project is named after the old table was opened; named earlier, that opening would have
    // asked to attach its table.
    ProjectFileName = QString::fromUtf8(c.project);
    ProjectModified = 0;
    messages.clear();
    for (plat::Answer a : c.answers) messages.queueAnswer(a);
    // A name is placed in Historique; the empty optional is passed on as it is and cancels.
    for (const std::optional<QString>& f : c.files) messages.queueFile(f ? std::optional(historyFile(*f)) : f);
    (form->tableCreation().*c.family)->setChecked(true);
    form->tableCreation().sSpeedButton5800->click();

    const QString file = QString::fromUtf8(c.file);
    // The working name holds the full path after a creation, while opening from the list leaves
    // the bare file name.
    EXPECT_EQ(plat::getField(MeasurementFileName), historyFile(file));
    EXPECT_EQ(p.calcul_mesure->text(), QString());
    // The new table's editor starts with "Name...", unlike the "..." that an add leaves behind.
    EXPECT_EQ(p.Name_cours->text(), QStringLiteral("Name..."));
    for (QLineEdit* e : p.dimensions) EXPECT_EQ(e->text(), QStringLiteral("0")) << e->objectName().toStdString();
    EXPECT_EQ(p.Memo_calcul_complementaire->toPlainText(), QString());
    EXPECT_EQ(p.sLabel10->text(), file);
    auto* label125 = form->controls().get<QLabel>("Label125");
    ASSERT_NE(label125, nullptr);
    EXPECT_EQ(label125->text(), file);
    QStringList listed;
    for (int i = 0; i < p.ListView1->topLevelItemCount(); ++i) listed << p.ListView1->topLevelItem(i)->text(2);
    EXPECT_TRUE(listed.contains(file)) << listed.join(',').toStdString();
    EXPECT_EQ(p.sPageControl3->currentWidget(), p.sTabSheet6);
    EXPECT_FALSE(p.sSpeedButton42->isEnabled());
    EXPECT_EQ(ProjectModified, 1);
    // The creation itself writes the file, and its memo at 54000 must already be empty.
    EXPECT_EQ(textAt(fileBytes(file), 54000), QByteArray());

    // A size typed now edits no row; the next save writes the new table
    // alone under its name.
    p.dimensions[0]->setText(QStringLiteral("5"));
    EXPECT_FALSE(p.sSpeedButton42->isEnabled());
    p.dimensions[0]->setText(QStringLiteral("0"));
    // The requests are counted and not cleared: the same number after the save means that no
    // dialog was opened.
    const size_t dialogs = messages.fileRequests().size();
    p.sSpeedButton36->click();
    EXPECT_EQ(messages.fileRequests().size(), dialogs);
    const QByteArray bytes = fileBytes(file);
    ASSERT_EQ(bytes.size(), 55200);
    EXPECT_EQ(textAt(bytes, 54000), QByteArray());
    // A new table is not empty: its row 0 is "Tour de poitrine", with "..." as its calculation.
    EXPECT_EQ(textAt(bytes, 14400), QByteArray("Tour de poitrine"));
    EXPECT_EQ(textAt(bytes, 0), QByteArray("..."));
    // The old file must keep its memo, which shows that the save went to the new name.
    EXPECT_EQ(textAt(fileBytes(QStringLiteral("ancien_per.txt")), 54000), QByteArray("memo ancien"));
    // Cleared so that neither the next case nor the closing of the window finds something left to
    // save or to ask about.
    ProjectFileName.clear();
    ProjectModified = 0;
    MeasureFileModified = 0;
  }
}

TEST_F(MeasureWindowTest, OpeningFromTheFileListWithAProjectOffersTheTable) {
  MeasureTablePanel& p = start();
  testsupport::writeAll(historyFile(QStringLiteral("jupe_fem_per.txt")), QByteArray(55200, '\0'));
  // The file was written after the window was built, so the list has to be filled again before an
  // entry can be chosen.
  p.FillMeasurementFileList();
  // A named project is the condition for the offer; without one the opening asks nothing.
  ProjectFileName = WorkspaceFolder + QStringLiteral("/Talven/projet.kvr");
  ProjectModified = 0;
  messages.queueAnswer(plat::Answer::Yes);
  selectItem(p.ListView1, 0);
  p.ListView1DblClick();
  ASSERT_FALSE(messages.shown().empty());
  EXPECT_EQ(messages.shown().back().title, QStringLiteral("File : jupe_fem_per.txt"));
  EXPECT_EQ(MeasureTableAttached, 1);
  EXPECT_EQ(ProjectModified, 1);
  EXPECT_EQ(MeasureFileType, 5);
  EXPECT_EQ(plat::getField(ProjectMeasureTablePath), QStringLiteral("jupe_fem_per.txt"));
  // The project exists in name alone, so it is forgotten before the window closes.
  ProjectFileName.clear();
}

TEST_F(MeasureWindowTest, TheProjectsTableOpensWithItsRows) {
  MeasureTablePanel& p = start();
  TMeasurementFile table{};
  plat::putField(table.MeasureName[0], QStringLiteral("Tour de bras"));
  plat::putField(table.SizeValue[0][0], QStringLiteral("26"));
  testsupport::writeAll(historyFile(QStringLiteral("projet_fem.txt")),
                        QByteArray(reinterpret_cast<const char*>(&table), sizeof table));
  // The project stores the bare name, which is looked up in Historique.
  plat::putField(ProjectMeasureTablePath, QStringLiteral("projet_fem.txt"));
  form->LoadMeasurementTable();
  ASSERT_EQ(p.Mesure_enregistrer->topLevelItemCount(), 1);
  EXPECT_EQ(p.Mesure_enregistrer->topLevelItem(0)->text(2), QStringLiteral("Tour de bras"));
  EXPECT_EQ(p.sLabel10->text(), QStringLiteral("projet_fem.txt"));
  EXPECT_EQ(form->controls().get<QLabel>("Label125")->text(), QStringLiteral("projet_fem.txt"));
  EXPECT_EQ(plat::getField(MeasurementFileName), QStringLiteral("projet_fem.txt"));
  EXPECT_EQ(MeasureFileLoaded, 1);
}

TEST_F(MeasureWindowTest, ATableOpenedFromTheListIsNamedEverywhereAndFillsTheNamingList) {
  MeasureTablePanel& p = start();
  TMeasurementFile table{};
  // The names are not in alphabetical order, so a list that sorts them would be noticed below.
  const QStringList names{"Tour de taille", "Longueur dos", "Carrure dos"};
  for (int r = 0; r < names.size(); ++r) plat::putField(table.MeasureName[r], names[r]);
  testsupport::writeAll(historyFile(QStringLiteral("robe_fem.txt")),
                        QByteArray(reinterpret_cast<const char*>(&table), sizeof table));
  p.FillMeasurementFileList();
  ASSERT_EQ(p.ListView1->topLevelItemCount(), 1);
  selectItem(p.ListView1, 0);
  // The signal is sent in place of a call to the handler, which checks the connection between list
  // and page as well.
  emit p.ListView1->itemDoubleClicked(p.ListView1->topLevelItem(0), 2);

  for (const char* name : {"sLabel10", "Label61", "Label109", "Label115", "Label125"}) {
    auto* label = form->controls().get<QLabel>(name);
    ASSERT_NE(label, nullptr) << name;
    EXPECT_EQ(label->text(), QStringLiteral("robe_fem.txt")) << name;
  }
  EXPECT_FALSE(form->controls().get<QLabel>("Label115")->styleSheet().contains(QStringLiteral("red")));
  auto* naming = form->controls().get<QComboBox>("sComboBox3");
  ASSERT_NE(naming, nullptr);
  // Confirms that the box found by its name is the one inside this panel.
  EXPECT_EQ(naming->parentWidget()->objectName(), QStringLiteral("sPanel18"));
  QStringList listed;
  for (int i = 0; i < naming->count(); ++i) listed << naming->itemText(i);
  EXPECT_EQ(listed, names);
  // The label next to the list shows the number of names in brackets.
  EXPECT_EQ(form->controls().get<QLabel>("Label98")->text(), QStringLiteral("(3)"));
}

// "Sélection d'un fichier de mesures" of the size panel loads the project's
// table while none is loaded.
TEST_F(MeasureWindowTest, TheSizePanelsFileButtonLoadsTheProjectsTable) {
  MeasureTablePanel& p = start();
  TMeasurementFile table{};
  plat::putField(table.MeasureName[0], QStringLiteral("Tour de bras"));
  testsupport::writeAll(historyFile(QStringLiteral("projet_fem.txt")),
                        QByteArray(reinterpret_cast<const char*>(&table), sizeof table));
  plat::putField(ProjectMeasureTablePath, QStringLiteral("projet_fem.txt"));
  auto* button = form->controls().get<QToolButton>("sSpeedButton652");
  ASSERT_NE(button, nullptr);
  // click() has no effect on a disabled button, so a failure here is clearer than an empty list
  // later.
  ASSERT_TRUE(button->isEnabled());
  button->click();
  ASSERT_EQ(p.Mesure_enregistrer->topLevelItemCount(), 1);
  EXPECT_EQ(p.Mesure_enregistrer->topLevelItem(0)->text(2), QStringLiteral("Tour de bras"));
  EXPECT_EQ(p.sLabel10->text(), QStringLiteral("projet_fem.txt"));
  EXPECT_EQ(MeasureFileLoaded, 1);

  // Once a table is loaded the button says so and changes nothing.
  messages.clear();
  // Another path is set so that a second load would show as a changed table name.
  plat::putField(ProjectMeasureTablePath, QStringLiteral("autre_fem.txt"));
  button->click();
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Message de Talven"));
  EXPECT_TRUE(messages.shown()[0].text.startsWith(QString::fromUtf8("Un tableau de mesure est déjà affecté")));
  EXPECT_EQ(plat::getField(MeasurementFileName), QStringLiteral("projet_fem.txt"));
}

TEST_F(MeasureWindowTest, TheExitSavesAModifiedTable) {
  MeasureTablePanel& p = start();
  // With a name already set, the exit can save without asking for a file.
  plat::putField(MeasurementFileName, QStringLiteral("sortie_per.txt"));
  typeRow(p, "", QStringLiteral("Longueur dos"), "40");
  p.sSpeedButton35->click();
  ASSERT_EQ(MeasureFileModified, 1);
  // Closing runs the exit's save. The row was never saved by hand, so the bytes read below come
  // from it.
  form->close();
  const QByteArray bytes = fileBytes(QStringLiteral("sortie_per.txt"));
  ASSERT_EQ(bytes.size(), 55200);
  EXPECT_EQ(textAt(bytes, 14400), QByteArray("Longueur dos"));
  EXPECT_EQ(textAt(bytes, 18000), QByteArray("40"));
}

TEST_F(MeasureWindowTest, TheTableChangedBySizesIsWrittenBackAfterAYes) {
  MeasureTablePanel& p = start();
  fillTable(2);
  p.FillMeasurementList();
  plat::putField(MeasurementFileName, QStringLiteral("tailles_per.txt"));
  // Set by hand in place of a change made by the sizes.
  MeasureTableChanged = 1;
  messages.queueAnswer(plat::Answer::No);
  form->sSpeedButton46001Click();
  EXPECT_FALSE(QFile::exists(historyFile(QStringLiteral("tailles_per.txt"))));
  // After a No the flag stays, which lets the same button ask again.
  EXPECT_EQ(MeasureTableChanged, 1);

  messages.queueAnswer(plat::Answer::Yes);
  form->sSpeedButton46001Click();
  // Row 1 has its name at 14400 + 30 = 14430.
  EXPECT_EQ(textAt(fileBytes(QStringLiteral("tailles_per.txt")), 14430), QByteArray("M1"));
  EXPECT_EQ(MeasureTableChanged, 0);
  EXPECT_EQ(MeasureFileLoaded, 1);
  EXPECT_EQ(p.sLabel10->text(), QStringLiteral("tailles_per.txt"));
  EXPECT_EQ(form->controls().get<QLabel>("Label125")->text(), QStringLiteral("tailles_per.txt"));
  EXPECT_EQ(p.Mesure_enregistrer->topLevelItemCount(), 2);
}

// ---- The measurement-access dialog ------------------------------------------------------

class MeasureAccessWindowTest : public MeasureWindowTest {
 protected:
  // A table file "acces_per.txt" with the value `v38` at size 38 in row 0
  // and, when `farRow`, a second named row at row 30.
  void writeTable(const QString& name, const QString& v38, bool farRow = false) {
    TMeasurementFile table{};
    plat::putField(table.MeasureName[0], QStringLiteral("Tour de taille"));
    // Sizes start at 34 and rise by 2, so index 2 is 34 + 2 * 2 = 38, the size the dialog tests
    // work with.
    plat::putField(table.SizeValue[2][0], v38);
    // Rows 1 to 29 stay empty in between.
    if (farRow) plat::putField(table.MeasureName[30], QStringLiteral("Loin"));
    // The tests may write before anything else has made the folder.
    QDir().mkpath(history());
    testsupport::writeAll(historyFile(name), QByteArray(reinterpret_cast<const char*>(&table), sizeof table));
  }
};

TEST_F(MeasureAccessWindowTest, APickedValueFeedsTheCalculator) {
  start();
  writeTable(QStringLiteral("acces_per.txt"), QStringLiteral("42,5"), true);
  // The dialog reads the table and the size while it is being built, so both globals are set
  // before it.
  plat::putField(MeasurementFileName, QStringLiteral("acces_per.txt"));
  CurrentSize = 38;
  TForm3 dialog(form.get());
  EXPECT_EQ(dialog.Label1->text(), QStringLiteral("Taille du projet : 38"));
  EXPECT_EQ(dialog.size(), QSize(TForm3::DesignWidth, TForm3::DesignHeight));
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Accès aux mesures"));
  ASSERT_EQ(dialog.Mesure_enregistrer_rappel->topLevelItemCount(), 1);  // row 30 is not listed
  // With a named table the measures are in front. Without one the dialog starts on the file list,
  // as a later test shows.
  EXPECT_EQ(dialog.sPageControl3->currentWidget(), dialog.sTabSheet6);
  EXPECT_FALSE(dialog.sSpeedButton2->isEnabled());
  EXPECT_FALSE(dialog.sSpeedButton3->isEnabled());

  selectItem(dialog.Mesure_enregistrer_rappel, 0);
  dialog.Mesure_enregistrer_rappelClick();
  // The click copies the value of the current size into the calculator and enables the buttons.
  EXPECT_EQ(dialog.valeur->text(), QStringLiteral("42,5"));
  EXPECT_EQ(dialog.sLabel5->text(), QStringLiteral("Dim : 42,5"));
  EXPECT_TRUE(dialog.sSpeedButton2->isEnabled());
  EXPECT_EQ(plat::getField(PendingMeasureName), QStringLiteral("Tour de taille"));

  // The result follows the text as it is typed. A division by zero leaves the first operand, 42,5,
  // and a whole result such as 85 has no decimals.
  const std::pair<const char*, const char*> cases[] = {{"42,5+3", "45,5"}, {"42,5/0", "42,5"}, {"42,5*2", "85"}};
  for (const auto& [expression, result] : cases) {
    dialog.valeur->setText(QString::fromLatin1(expression));
    EXPECT_EQ(dialog.sLabel3->text(), QString::fromLatin1(result)) << expression;
  }
  dialog.sSpeedButton3->click();
  // Accepting hands over the result of the last expression, not its text: 42,5*2 gives 85.
  EXPECT_EQ(plat::getField(MeasureValueText), QStringLiteral("85"));
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(MeasureAccessWindowTest, UnsavedRowsSurviveAnOpeningAndTheFlagStays) {
  MeasureTablePanel& p = start();
  // The file holds "Tour de taille" and the working table another row. Either source would list
  // one row, so the name tells which was used.
  writeTable(QStringLiteral("acces_per.txt"), QStringLiteral("40"));
  plat::putField(MeasurementFileName, QStringLiteral("acces_per.txt"));
  typeRow(p, "", QStringLiteral("Non enregistrée"));
  p.sSpeedButton35->click();
  ASSERT_EQ(MeasureFileModified, 1);
  TForm3 dialog(form.get());
  EXPECT_EQ(dialog.Mesure_enregistrer_rappel->topLevelItemCount(), 1);
  EXPECT_EQ(dialog.Mesure_enregistrer_rappel->topLevelItem(0)->text(2), QStringLiteral("Non enregistrée"));
  // The dialog shows the unsaved rows from memory and must not mark them as saved.
  EXPECT_EQ(MeasureFileModified, 1);
  EXPECT_EQ(p.Mesure_enregistrer->topLevelItemCount(), 1);
}

TEST_F(MeasureAccessWindowTest, AFileChosenInTheDialogIsReadIntoTheDialogOnly) {
  start();
  writeTable(QStringLiteral("autre_per.txt"), QStringLiteral("38,5"));
  // The row M0 has no file behind it. It is there to show that the dialog leaves the working table
  // alone.
  fillTable(1);
  // Without a file name the dialog lists no rows and opens on the files.
  plat::putField(MeasurementFileName, QString());
  CurrentSize = 38;
  TForm3 dialog(form.get());
  EXPECT_EQ(dialog.Mesure_enregistrer_rappel->topLevelItemCount(), 0);
  EXPECT_EQ(dialog.sPageControl3->currentWidget(), dialog.sTabSheet7);
  ASSERT_EQ(dialog.ListView1->topLevelItemCount(), 1);
  selectItem(dialog.ListView1, 0);
  dialog.ListView1DblClick();
  ASSERT_EQ(dialog.Mesure_enregistrer_rappel->topLevelItemCount(), 1);
  EXPECT_EQ(dialog.sPageControl3->currentWidget(), dialog.sTabSheet6);
  selectItem(dialog.Mesure_enregistrer_rappel, 0);
  // A double click takes the value straight into MeasureValueText, without a press on a button.
  dialog.Mesure_enregistrer_rappelDblClick();
  EXPECT_EQ(plat::getField(MeasureValueText), QStringLiteral("38,5"));
  // Reading a file inside the dialog changes neither the working name nor the working table.
  EXPECT_EQ(plat::getField(MeasurementFileName), QString());
  EXPECT_EQ(plat::getField(MeasurementTable.MeasureName[0]), QStringLiteral("M0"));
}

// The dialog's lists have their columns' widths, the 20 pixels of "NR"
// included, narrower than the style's least section width (the last column
// of the file list stretches over the room left).
TEST_F(MeasureAccessWindowTest, TheListsHaveTheirColumnWidths) {
  start();
  TForm3 dialog(form.get());
  // The widths are checked once the dialog is shown and its events are processed, since the layout
  // happens then.
  dialog.show();
  QApplication::processEvents();
  EXPECT_EQ(dialog.Mesure_enregistrer_rappel->columnWidth(0), 20);
  EXPECT_EQ(dialog.Mesure_enregistrer_rappel->columnWidth(2), 120);
  dialog.sPageControl3->setCurrentWidget(dialog.sTabSheet7);
  QApplication::processEvents();
  EXPECT_EQ(dialog.ListView1->columnWidth(0), 20);
  EXPECT_EQ(dialog.ListView1->columnWidth(1), 100);
  // A lower bound, as the stretched last column may be wider than its design width.
  EXPECT_GE(dialog.ListView1->columnWidth(2), 170);
}

TEST_F(MeasureAccessWindowTest, TheDialogRunsModallyAndStaysFrenchInEnglish) {
  start();
  LanguageIndex = 1;
  writeTable(QStringLiteral("acces_per.txt"), QStringLiteral("40"));
  plat::putField(MeasurementFileName, QStringLiteral("acces_per.txt"));
  CurrentSize = 38;
  QString title, cancelText;
  // The handler runs in place of the modal loop and plays the user. The cast holds because the
  // dialog run here is a TForm3.
  messages.setModalHandler([&](QDialog& d) {
    auto& dialog = static_cast<TForm3&>(d);
    // The texts are copied now: the dialog belongs to RunMeasureAccessDialog, so it is not looked
    // at after that call.
    title = dialog.windowTitle();
    cancelText = dialog.sSpeedButton1->text();
    selectItem(dialog.Mesure_enregistrer_rappel, 0);
    // Selecting from code does not run the click handler that would enable this button, and
    // click() on a disabled one does nothing.
    dialog.sSpeedButton2->setEnabled(true);
    dialog.sSpeedButton2->click();
    return dialog.result();
  });
  RunMeasureAccessDialog(form.get());
  ASSERT_EQ(messages.modalsRun().size(), 1u);
  EXPECT_EQ(title, QStringLiteral("Accès aux mesures"));
  EXPECT_EQ(cancelText, QStringLiteral("Annuler"));
  EXPECT_EQ(plat::getField(MeasureValueText), QStringLiteral("40"));
}


TEST_F(MeasureAccessWindowTest, CancelKeepsTheValueOfTheLastClick) {
  start();
  writeTable(QStringLiteral("acces_per.txt"), QStringLiteral("40"));
  plat::putField(MeasurementFileName, QStringLiteral("acces_per.txt"));
  // A value from before, to show that cancelling without a click on a row leaves it alone.
  plat::putField(MeasureValueText, QStringLiteral("12"));
  CurrentSize = 38;
  TForm3 dialog(form.get());
  dialog.sSpeedButton1->click();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(plat::getField(MeasureValueText), QStringLiteral("12"));

  TForm3 again(form.get());
  selectItem(again.Mesure_enregistrer_rappel, 0);
  // This click already stores 40 in MeasureValueText, before the dialog is accepted or cancelled.
  again.Mesure_enregistrer_rappelClick();
  again.valeur->setText(QStringLiteral("40-2+1"));
  EXPECT_EQ(again.sLabel3->text(), QStringLiteral("42"));  // "+" first, second operand "2+1" reads 2
  again.sSpeedButton1->click();
  // Cancelling drops the calculator's result but does not bring back the 12 from before the click.
  EXPECT_EQ(plat::getField(MeasureValueText), QStringLiteral("40"));
}

// Every list of the window runs its click handler when a key moves its
// current item, as for a click on an item; choosing the item from code runs
// nothing. Each list holds two items at least, the first current; the down
// arrow moves to the second.
TEST_F(MeasureAccessWindowTest, EveryListRunsItsClickForAKeyThatMovesItsItem) {
  // One case for a list: its name for the trace, a function that fills it, and one that tells
  // whether the handler left its mark.
  struct Row {
    const char* list;
    std::function<QAbstractItemView*()> prepare;  // fills the list, first item current
    std::function<bool()> ran;                    // the click handler's mark is there
  };
  start();
  // Declared before the cases, which refer to it. It is null until the last case's prepare builds
  // the dialog, and it is destroyed before the main window, its parent.
  std::unique_ptr<TForm3> dialog;
  const auto twoRows = [](QTreeWidget* list) {
    list->clear();
    for (const char* text : {"a_per.txt", "b_per.txt"}) {
      auto* item = new QTreeWidgetItem(list);
      // All columns get the file name, so the handler finds a text in whichever column it reads.
      for (int c = 0; c < list->columnCount(); ++c) item->setText(c, QString::fromLatin1(text));
    }
    // With the first item current, one press of the down arrow ends on row 1.
    list->setCurrentItem(list->topLevelItem(0));
    return list;
  };
  const auto twoItems = [](QListWidget* list) {
    list->clear();
    list->addItems({QStringLiteral("38"), QStringLiteral("40")});
    list->setCurrentRow(0);
    return list;
  };
  // The two lists of the measurement page arm "Supprimer".
  MeasureTablePanel& table = form->measureTable();
  const auto armsDelete = [&table, twoRows](const char* name, QTreeWidget* list) {
    return Row{name,
               [&table, twoRows, list]() -> QAbstractItemView* {
                 // The mark is removed before the list is filled. A handler run by choosing the
                 // first item would put it back and fail the check made before the key.
                 table.sSpeedButton38->setEnabled(false);
                 return twoRows(list);
               },
               [&table] { return table.sSpeedButton38->isEnabled(); }};
  };
  const Row rows[] = {
      {"sListBox1",
       [&] {
         // This list is already filled by the window, so it only needs its mark cleared and its
         // first row chosen.
         form->sizes().Label92->clear();
         form->sizes().sListBox1->setCurrentRow(0);
         return form->sizes().sListBox1;
       },
       [&] { return !form->sizes().Label92->text().isEmpty(); }},
      {"CheckListBox6",
       [&] {
         form->sizes().sLabel31->clear();
         return twoItems(form->sizes().CheckListBox6);
       },
       [&] { return form->sizes().sLabel31->text() == QStringLiteral("2"); }},
      armsDelete("ListView1", table.ListView1),
      armsDelete("Mesure_enregistrer", table.Mesure_enregistrer),
      {"ListBox11",
       [&] {
         // The label must end with "40", the text of the second item; "38" would mean the handler
         // took the first one.
         form->elements().Label225->clear();
         return twoItems(form->elements().ListBox11);
       },
       [&] { return form->elements().Label225->text() == QStringLiteral("40"); }},
      {"Mesure_enregistrer_rappel",
       [&] {
         // This record hides the panel of the same name outside the lambda.
         TMeasurementFile table{};
         plat::putField(table.MeasureName[0], QStringLiteral("Tour de taille"));
         plat::putField(table.SizeValue[2][0], QStringLiteral("70"));
         plat::putField(table.MeasureName[1], QStringLiteral("Hanches"));
         // The two rows differ at size 38, 70 against 96, so finding 96 proves that the handler
         // used the row the key moved to.
         plat::putField(table.SizeValue[2][1], QStringLiteral("96"));
         QDir().mkpath(history());
         testsupport::writeAll(historyFile(QStringLiteral("acces_per.txt")),
                               QByteArray(reinterpret_cast<const char*>(&table), sizeof table));
         plat::putField(MeasurementFileName, QStringLiteral("acces_per.txt"));
         CurrentSize = 38;
         // Built here and not with the cases, because the constructor reads the file and the
         // globals set just above.
         dialog = std::make_unique<TForm3>(form.get());
         dialog->Mesure_enregistrer_rappel->setCurrentItem(dialog->Mesure_enregistrer_rappel->topLevelItem(0));
         return dialog->Mesure_enregistrer_rappel;
       },
       [&] { return dialog->valeur->text() == QStringLiteral("96"); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.list);
    QAbstractItemView* list = row.prepare();
    // With fewer than two rows the arrow would have nowhere to go.
    ASSERT_GE(list->model()->rowCount(), 2);
    EXPECT_FALSE(row.ran()) << "choosing from code runs nothing";
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    // The event is delivered directly and at once, so the list needs neither focus nor a visible
    // window.
    QApplication::sendEvent(list, &down);
    ASSERT_EQ(list->currentIndex().row(), 1);
    EXPECT_TRUE(row.ran());
  }
}


// An opener that empties the row list and reads no file (the project's
// table is missing, or its name is too short to be a file) leaves no row of
// the table open before: a row added next is the list's only row, and the
// next save writes that row alone.
TEST_F(MeasureWindowTest, AnOpenerThatReadsNoFileLeavesNoRowOfThePreviousTable) {
  // Two ways to reach an opener that reads nothing: the loader with a missing file, and the size
  // panel's button with a name of four characters.
  const struct {
    const char* what;
    const char* projectTable;
    bool sizePanelButton;  // "Sélection d'un fichier de mesures", else the project's table loader
  } cases[] = {
      {"project table missing", "disparu_per.txt", false},
      {"project table name too short", "a.tx", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ResetAllState(StateReset::Start);
    MeasureTablePanel& p = start();
    fillTable(3);
    // The old table has a name as well, so it looks like one opened from a file.
    plat::putField(MeasurementFileName, QStringLiteral("ancien_per.txt"));
    p.FillMeasurementList();
    ASSERT_EQ(p.Mesure_enregistrer->topLevelItemCount(), 3);
    // Cleared so that the opener has nothing to save or ask about and goes straight to emptying
    // the table.
    MeasureFileModified = 0;
    plat::putField(ProjectMeasureTablePath, QString::fromUtf8(c.projectTable));
    messages.clear();
    if (c.sizePanelButton) {
      auto* button = form->controls().get<QToolButton>("sSpeedButton652");
      ASSERT_NE(button, nullptr);
      button->click();
    } else {
      form->LoadMeasurementTable();
    }
    EXPECT_EQ(p.Mesure_enregistrer->topLevelItemCount(), 0);
    // The record itself is checked besides the list. Rows hidden but left in it would push the new
    // row to slot 3 and be saved along with it.
    EXPECT_EQ(plat::getField(MeasurementTable.MeasureName[0]), QString());

    typeRow(p, QStringLiteral("calc"), QStringLiteral("Nouvelle"), QStringLiteral("12"));
    p.sSpeedButton35->click();
    EXPECT_EQ(p.Mesure_enregistrer->topLevelItemCount(), 1);
    // The count above does not stop the test when it fails, and topLevelItem(0) of an empty list
    // is null.
    if (p.Mesure_enregistrer->topLevelItemCount() > 0) {
      EXPECT_EQ(p.Mesure_enregistrer->topLevelItem(0)->text(2), QStringLiteral("Nouvelle"));
    }
    // M1 of the old table stood in this slot, so an empty name shows that the whole table was
    // cleared and not just row 0.
    EXPECT_EQ(plat::getField(MeasurementTable.MeasureName[1]), QString());
  }
}

}  // namespace
}  // namespace talven
