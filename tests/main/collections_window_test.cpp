// Years, collections and the project browser driven through the real main
// window, offscreen: the year list, the collection click and its browser,
// thumbnails, recall by double click, and the folder commands.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QProgressBar>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "lifecycle_fixture.h"
#include "blocks/blocks_service.h"
#include "bust/bust_measures.h"
#include "bust/bust_state.h"
#include "measures/measure_table_panel.h"
#include "measures/measures_state.h"
#include "projects/new_project_panel.h"
#include "testsupport/qstring_print.h"
#include "texts/texts_state.h"
#include "editing/retouch_memos_state.h"
#include "elements/elements_state.h"
#include "plans/plans_state.h"
#include "projects/browser_panel.h"
#include "projects/collections_panel.h"
#include "projects/project_browser.h"
#include "projects/project_record_state.h"
#include "projects/version_recall_state.h"
#include "measures/measures_panel.h"
#include "measures/size_grading_state.h"
#include "measures/size_panel.h"
#include "program/state_reset.h"
#include "platform/colors.h"
#include "platform/cp1252.h"
#include "testsupport/project_figure_file.h"

using namespace lifecycle;

namespace {

// A full-size project file (sparse beyond the figure part) holding one
// line at height `y`, with the base size of its name.
void WriteProject(const QString& path, float y = 300.0f) {
  // The size index parsed from the name counts in steps of two from 34, so a name with 44 gives
  // index 5 and a base size of 34 + 2 * 5 = 44. A name without a known size gives 0. The line runs
  // from x 200 to x 3000. A failed assertion here returns from this helper and marks the test
  // failed, but the caller runs on.
  const talven::RecallNameInfo info = talven::ParseRecallName(path);
  ASSERT_TRUE(testsupport::WriteFullSizeProject(
      path, testsupport::FigurePartBytes({{200.0f, y, 3000.0f, y}}, info.sizeIndex >= 0 ? 34 + 2 * info.sizeIndex : 0)));
}

// Writes `value` over the int32 at `offset` of the file at `path`.
void PatchInt(const QString& path, qint64 offset, std::int32_t value) {
  QFile f(path);
  // Opening for reading and writing keeps the bytes around the patch, where opening for writing
  // alone would first cut the file to nothing. The four bytes are written in the machine's own
  // byte order.
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.seek(offset));
  ASSERT_EQ(f.write(reinterpret_cast<const char*>(&value), 4), 4);
}

// Writes `text` (with its terminator) at `offset` of the file at `path`.
void PatchText(const QString& path, qint64 offset, const QByteArray& text) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.seek(offset));
  // The added zero ends the text inside its fixed field, so whatever the field held beyond it is
  // not read as part of the string. The expected count includes that byte.
  ASSERT_EQ(f.write(text + '\0'), text.size() + 1);
}

// Fixture on top of LifecycleTest that works the collection list and the project browser of the
// real main window. Its tests lay out folders and project files first, start the window, act
// through the widgets or the form's handlers, and then compare widgets, global state and disk.
class CollectionsWindowTest : public LifecycleTest {
 protected:
  CollectionsPanel& panel() { return form->collections(); }
  BrowserPanel& browser() { return form->browser(); }
  QString collectionFolder() const { return yearFolder() + "/Robes2024"; }
  // A collection of the year with three women's, one men's and one
  // children's project, then the window.
  void startWithCollection() {
    // The folder and its files are made before start(), because the window lists the year's
    // collections as it starts.
    QDir().mkpath(collectionFolder());
    // The last letter of each name decides the browser page: F for women, H for men, E for
    // children. The sizes 44, 40, 38, 46 and 36 all differ, so a recall that takes the wrong file
    // shows in the size.
    for (const char* name : {"robe-3_3_-44-120-120-F.kvr", "jupe-4_4_-40-120-120-F.kvr", "top--1_00_-38-120-120-F.kvr",
                             "veste-3_3_-46-120-120-H.kvr", "short-3_3_-36-120-120-E.kvr"})
      WriteProject(collectionFolder() + "/" + name);
    script();
    start();
  }
  void clickCollection(const QString& name) {
    // Exactly one row must bear the name. The row is made current first and the form's click
    // handler is then called directly, since the handler works on the current row.
    const auto items = panel().ListBox3->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << name.toStdString();
    panel().ListBox3->setCurrentItem(items.front());
    form->ListBox3Click();
  }
  // Double-clicks the thumbnail of the women's page whose project name
  // starts with `start`.
  void recallWomensProject(const QString& start) {
    // Finds the thumbnail by its projectFile property and not by position, so tests keep working
    // when the order of the list changes. The match is on the start of the name, so the first
    // thumbnail that fits is taken.
    const auto thumbs = browser().thumbnails(WomenPage);
    const auto it = std::find_if(thumbs.begin(), thumbs.end(), [&](plat::ImageView* thumb) {
      return thumb->property("projectFile").toString().startsWith(start);
    });
    // Must be fatal: the next statement dereferences the iterator. The signal is then emitted
    // directly, without a mouse event passing through the widget.
    ASSERT_NE(it, thumbs.end()) << start.toStdString();
    emit(*it)->doubleClick();
  }
  QString tabText(int page) {
    // Goes through the page's sheet to find its tab, so the page constants need not equal the tab
    // positions.
    return form->PageControl15->tabText(form->PageControl15->indexOf(browser().pages[page].sheet));
  }
  // Returns the first box with this title, or null when there is none. The pointer leads into the
  // script's own list, so it should be used before script().clear() or a further box changes that
  // list.
  const plat::MessageRequest* shownTitled(const QString& title) {
    for (const plat::MessageRequest& r : script().shown())
      if (r.title == title) return &r;
    return nullptr;
  }
};

TEST_F(CollectionsWindowTest, MissingYearIsCreatedOnRequest) {
  script();
  start();
  // The answer is queued before the year is chosen, because the question is asked and answered
  // inside the handler called two lines below.
  script().queueAnswer(plat::Answer::Yes);
  panel().ComboBox7->setCurrentIndex(panel().ComboBox7->findText("2019"));
  form->ComboBox7Change();
  // Fatal, as the checks below read the first two boxes. The first is the question and the second
  // the confirmation, in that order.
  ASSERT_GE(script().shown().size(), 2u);
  EXPECT_EQ(script().shown()[0].title, "Message de Vardelis");
  EXPECT_EQ(script().shown()[0].text, QString::fromUtf8("Année sélectionnée non trouvée !\nVoulez vous la créer ?"));
  EXPECT_EQ(script().shown()[1].title, "2019");
  EXPECT_EQ(script().shown()[1].text, QString::fromUtf8("Année créée"));
  EXPECT_TRUE(QFileInfo(vardelis("Talven/2019")).isDir());
  EXPECT_EQ(panel().Label3->text(), "2019");
  EXPECT_EQ(panel().ListBox3->item(0)->text(), "Utilisateur");

  // Refused: the folder is not made and the start-up year comes back.
  script().clear();
  script().queueAnswer(plat::Answer::No);
  panel().ComboBox7->setCurrentIndex(panel().ComboBox7->findText("2010"));
  form->ComboBox7Change();
  EXPECT_FALSE(QFileInfo::exists(vardelis("Talven/2010")));
  // The box had already moved to 2010 when the question came, so this checks that a refusal also
  // sets the selection back.
  EXPECT_EQ(panel().ComboBox7->currentText(), "2024");

  // A year after today's is refused and the start-up year comes back.
  script().clear();
  panel().ComboBox7->addItem("2025");
  // 2025 was added by hand at the end of the list, so its index is count() - 1.
  panel().ComboBox7->setCurrentIndex(panel().ComboBox7->count() - 1);
  form->ComboBox7Change();
  // A single box means that the year is refused outright, without the question whether to create
  // it.
  ASSERT_EQ(script().shown().size(), 1u);
  EXPECT_EQ(script().shown()[0].title, "Information de Vardelis");
  EXPECT_EQ(panel().ComboBox7->currentText(), "2024");
  EXPECT_FALSE(QFileInfo::exists(vardelis("Talven/2025")));
}

TEST_F(CollectionsWindowTest, CollectionListsHaveNoRowLimit) {
  // The number is padded to three digits, so that alphabetical and numerical order agree and
  // Classeur124 is the last row.
  for (int i = 0; i < 125; ++i) QDir().mkpath(yearFolder() + QString("/Classeur%1").arg(i, 3, 10, QLatin1Char('0')));
  script();
  start();
  // 125 folders and the fixed first entry, Utilisateur, make 126 rows, with the last at index 125.
  EXPECT_EQ(panel().ListBox3->count(), 126);
  EXPECT_EQ(panel().ComboBox10->count(), 126);
  EXPECT_EQ(panel().ListBox3->item(125)->text(), "Classeur124");
  clickCollection("Classeur124");
  // The combo box has to follow the click in the list, also for a row this far down.
  EXPECT_EQ(panel().ComboBox10->currentText(), "Classeur124");
}

// Checks what one click on a collection sets up: page counts, thumbnail places and buttons. It
// then works the garment filter and the page buttons on the same list.
TEST_F(CollectionsWindowTest, CollectionClickFillsTheBrowser) {
  startWithCollection();
  clickCollection("Robes2024");
  EXPECT_EQ(tabText(WomenPage), "3 Femme(s)");
  EXPECT_EQ(tabText(MenPage), "1 Homme(s)");
  EXPECT_EQ(tabText(ChildPage), "1 Enfant(s)");
  EXPECT_EQ(tabText(BasePage), "0 (Base)");
  EXPECT_EQ(form->PageControl15->currentWidget(), browser().pages[WomenPage].sheet);
  const auto thumbs = browser().thumbnails(WomenPage);
  // Fatal, because the loop indexes three thumbnails.
  ASSERT_EQ(thumbs.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    // Each thumbnail is 323 high with a gap of 10, so the tops lie 333 apart: 10, 343 and 676.
    EXPECT_EQ(thumbs[size_t(i)]->geometry(), QRect(10, 10 + 333 * i, 250, 323)) << i;
  }
  EXPECT_TRUE(panel().SpeedButton9->isEnabled());
  EXPECT_TRUE(panel().SpeedButton10->isEnabled());
  EXPECT_TRUE(script().shown().empty());

  // The garment filter refreshes the browser.
  form->sComboBox17_filtre->setCurrentIndex(3);
  form->sComboBox17_filtreChange();
  // The veste and short files carry 3_3_ in their names as well but are absent here, since the
  // filter works on the women's page that is on show.
  EXPECT_EQ(form->ProjectThumbNames, (QStringList{"robe-3_3_-44-120-120-F.kvr"}));
  form->sComboBox17_filtre->setCurrentIndex(12);
  form->sComboBox17_filtreChange();
  EXPECT_EQ(form->ProjectThumbNames, (QStringList{"top--1_00_-38-120-120-F.kvr"}));
  form->sComboBox17_filtre->setCurrentIndex(13);
  form->sComboBox17_filtreChange();
  EXPECT_EQ(form->ProjectThumbNames.size(), 3);

  // A click selects; the men's page button shows the men's project.
  const auto again = browser().thumbnails(WomenPage);
  emit again[0]->mouseDown(Qt::LeftButton, Qt::NoModifier, 5, 5);
  // The thumbnails stand in name order, jupe, robe, top, so the first one is the jupe file.
  EXPECT_EQ(browser().pages[WomenPage].name->text(), "jupe-4_4_-40-120-120-F.kvr");
  // Selecting one project enables the delete button of all three pages, not just that of the page
  // clicked.
  for (int page : {MenPage, WomenPage, ChildPage}) EXPECT_TRUE(browser().pages[page].remove->isEnabled());
  browser().SpeedButton400->click();
  EXPECT_EQ(form->ProjectThumbNames, QStringList{"veste-3_3_-46-120-120-H.kvr"});
  EXPECT_EQ(browser().thumbnails(MenPage).size(), 1u);
}

// The wheel over the women's thumbnails moves them by the wheel's delta, a
// notch 120 pixels, within the box's range.
TEST_F(CollectionsWindowTest, TheWheelScrollsTheWomensThumbnailsByItsDelta) {
  startWithCollection();
  clickCollection("Robes2024");
  form->show();
  // The window must be shown and its events processed, or the scroll bar would have no range yet.
  QCoreApplication::processEvents();
  QScrollArea* box = browser().pages[WomenPage].box;
  QScrollBar* bar = box->verticalScrollBar();
  // The second notch must land on 360. With a shorter range it would be cut off there and the
  // table below would not hold.
  ASSERT_GT(bar->maximum(), 360) << box->viewport()->height();
  // The notches add up from one row to the next: 0 to 120, to 360, back to 240, then far past both
  // ends, where the position must stop at the maximum and at 0. A negative delta moves down.
  const struct {
    int delta;
    int position;
  } notches[] = {{-120, 120}, {-240, 360}, {120, 240}, {-100000, bar->maximum()}, {100000, 0}};
  for (const auto& n : notches) {
    // Only the angle delta is filled in and the pixel delta is empty, as with a plain mouse wheel.
    QWheelEvent wheel(QPointF(20, 20), QPointF(20, 20), QPoint(), QPoint(0, n.delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(box->viewport(), &wheel);
    EXPECT_EQ(bar->value(), n.position) << n.delta;
  }
}

// Follows a project from recall through two saves to the change of collection, to show that
// browsing other files leaves the open project alone and that leaving the collection empties it.
TEST_F(CollectionsWindowTest, DoubleClickRecallsAtTheNamesSize) {
  startWithCollection();
  clickCollection("Robes2024");
  recallWomensProject("robe");
  EXPECT_EQ(child<QComboBox>("sComboBox2")->currentText(), "44");
  EXPECT_EQ(form->sStatusBar1->panelText(4),
            "Taille : 44   Print format : 120 DPI  |  X: 6616 p  /  Y: 14028 p  |  (L=84cm / H=120cm)");
  QLabel* info = child<QLabel>("message_info");
  EXPECT_TRUE(info->text().startsWith(QString::fromUtf8("Projet rappelé: robe-3_3_-44-120-120-F.kvr"))) << info->text().toStdString();
  EXPECT_EQ(info->palette().color(QPalette::WindowText), plat::toQColor(plat::clMaroon));
  EXPECT_EQ(ProjectFileName, "robe-3_3_-44-120-120-F.kvr");
  // The file's single line leaves FigureTop at 2; an empty figure has 0, as the end of this test
  // shows.
  EXPECT_EQ(FigureTop, 2);
  EXPECT_FALSE(browser().ProgressBar4->isVisibleTo(form.get()));
  EXPECT_TRUE(child<QAction>("Recuper_tracer")->isEnabled());

  // Save, refresh the browser on other projects, save again: the same bytes.
  const QString file = collectionFolder() + "/robe-3_3_-44-120-120-F.kvr";
  // The ten new files hold their line at heights 900 to 909 instead of 300. If drawing their
  // miniatures leaked into the open project, the second save would differ from the first.
  for (int i = 0; i < 10; ++i) WriteProject(collectionFolder() + QString("/autre%1-3_3_-40-120-120-F.kvr").arg(i), 900.0f + i);
  // Set by hand, since nothing in the figure was changed and the save is meant to find a modified
  // project.
  ProjectModified = 1;
  script().queueAnswer(plat::Answer::Yes);
  trigger("Sauver1");
  const QByteArray first = testsupport::readAll(file);
  const int zoom = form->sTrackBar1->value();
  form->RefreshCollectionBrowser();
  // The three women's projects of the collection and the ten added ones.
  EXPECT_EQ(browser().thumbnails(WomenPage).size(), 13u);
  EXPECT_EQ(ProjectFileName, "robe-3_3_-44-120-120-F.kvr");
  EXPECT_EQ(form->sTrackBar1->value(), zoom);
  EXPECT_EQ(FigureTop, 2);
  ProjectModified = 1;
  script().queueAnswer(plat::Answer::Yes);
  trigger("Sauver1");
  EXPECT_EQ(testsupport::readAll(file), first);

  // Another collection: nothing of the project is left in the window.
  AddedElementCount = 3;
  // These counters are filled by hand, so that the zeros after the click show a real reset and not
  // values that were zero before.
  PlanLineCount[0][0] = 5;
  MemoTop[0][0] = 4;
  clickCollection("Utilisateur");
  EXPECT_EQ(FigureTop, 0);
  EXPECT_EQ(AddedElementCount, 0);
  EXPECT_EQ(PlanLineCount[0][0], 0);
  EXPECT_EQ(MemoTop[0][0], 0);
  EXPECT_TRUE(ProjectFileName.isEmpty());
  // The first entry stands for the year folder itself, so the button that starts a rename is
  // disabled there.
  EXPECT_FALSE(panel().SpeedButton9->isEnabled());
}

// A size-44 project recalled while the new-project tab shows 40: the bust
// takes the measures of 44, and the default size of the settings, stored at
// the close, stays as it was.
TEST_F(CollectionsWindowTest, TheRecallTakesTheBustOfTheProjectsSizeAndLeavesTheDefaultSize) {
  startWithCollection();
  auto* baseSize = child<QComboBox>("sComboBox2");
  auto* bustSize = child<QComboBox>("sComboBox12");
  auto* defaultSize = child<QComboBox>("sComboBox_taille");
  // Three separate size boxes are involved: the project's base size, the bust's size and the
  // default of the settings. The first two must follow the recall and the third must not.
  ASSERT_TRUE(baseSize && bustSize && defaultSize);
  baseSize->setCurrentIndex(baseSize->findText("40"));
  const QString defaultBefore = defaultSize->currentText();
  // If the default were already 44, the later check that it stays unchanged would pass even when
  // the recall overwrote it.
  ASSERT_NE(defaultBefore, "44");
  clickCollection("Robes2024");
  recallWomensProject("robe");

  EXPECT_EQ(baseSize->currentText(), "44");
  EXPECT_EQ(BaseSize, 44);
  EXPECT_EQ(CurrentSize, 44);
  EXPECT_EQ(bustSize->currentText(), "44");
  // The standard table starts at size 34 in steps of two, so size 44 is row (44 - 34) / 2 = 5.
  const int row44 = (44 - 34) / 2;
  EXPECT_EQ(BustMeasures.BustCircumference, StandardBustTable[row44][bcBust]);
  EXPECT_EQ(BustMeasures.BackHeight, StandardBustTable[row44][bcBackHeight]);
  EXPECT_EQ(defaultSize->currentText(), defaultBefore);
  // Runs the same saving of the settings as the close does, so a default size changed by the
  // recall would show in the stored index.
  ASSERT_TRUE(form->SaveFormatSettings());
  EXPECT_EQ(FormatSettings.SizeIndex, defaultSize->findText(defaultBefore));
}

// The recall closes the element window first, also when the file it names
// is gone and nothing is opened.
TEST_F(CollectionsWindowTest, TheRecallClosesTheElementWindow) {
  script();
  start();
  auto* elements = child<QWidget>("sPanel20");
  ASSERT_NE(elements, nullptr);
  // The panel has to be visible first, or the check for a hidden one would pass without the recall
  // doing anything.
  elements->show();
  VersionRecallPending = 1;
  // With VersionRecallPending set, the recall takes its file name from here and not from a
  // thumbnail, which is why the index passed is -1. No such file exists in the collection.
  PendingProjectFile = "gone-3_3_-40-120-120-F.kvr";
  form->RecallProject(-1);
  EXPECT_TRUE(elements->isHidden());
}

TEST_F(CollectionsWindowTest, APendingVersionIsUsedOnceEvenWhenItsFileIsMissing) {
  script();
  start();
  VersionRecallPending = 1;
  PendingProjectFile = "gone-3_3_-40-120-120-F.kvr";
  form->RecallProject(-1);
  // The flag has to fall even when nothing could be opened. Left standing, it would send the next
  // recall of a thumbnail to this missing file.
  EXPECT_EQ(VersionRecallPending, 0);
  EXPECT_EQ(FigureTop, 0);
  // A missing file is passed over quietly: the figure stays empty and no box appears.
  EXPECT_TRUE(script().shown().empty());
  // Without a pending version, a thumbnail that does not exist opens nothing.
  form->RecallProject(7);
  EXPECT_EQ(FigureTop, 0);
}

TEST_F(CollectionsWindowTest, AModelOpensUnnamedAndTheBrowserGoesBackToPersonalProjects) {
  QDir().mkpath(vardelis("Modele_talven"));
  // Models lie in a folder of their own outside the year, shared by all collections.
  WriteProject(vardelis("Modele_talven/base-3_3_-40-120-120-F.kvr"));
  startWithCollection();
  clickCollection("Robes2024");
  browser().sRadioButton11->setChecked(true);  // the browser shows the models
  EXPECT_EQ(form->ProjectThumbNames, QStringList{"base-3_3_-40-120-120-F.kvr"});
  const auto thumbs = browser().thumbnails(WomenPage);
  ASSERT_EQ(thumbs.size(), 1u);
  emit thumbs[0]->doubleClick();
  // The figure is loaded but the project has no name, unlike a personal project, whose recall sets
  // ProjectFileName to its file.
  EXPECT_TRUE(ProjectFileName.isEmpty());
  EXPECT_EQ(FigureTop, 2);
  EXPECT_EQ(child<QComboBox>("sComboBox2")->currentText(), "40");
  // Opening the model also moves the switch back to personal projects, and with it the list.
  EXPECT_TRUE(browser().sRadioButton10->isChecked());
  EXPECT_EQ(form->ProjectThumbNames.size(), 3);  // the collection's women's projects again

  // The deeper search shows the pattern-file browser window.
  panel().SpeedButton35->click();
  ASSERT_EQ(script().modalsRun().size(), 1u);
  EXPECT_EQ(script().modalsRun()[0], "Form10");
}

// A real double click on a model's thumbnail: the recall lists the
// collection again, which replaces every thumbnail, the clicked one too.
// That one must live until its own double click is over, take no part in
// the new list, and go once the event loop is back.
TEST_F(CollectionsWindowTest, DoubleClickingAModelThumbnailOpensTheModel) {
  QDir().mkpath(vardelis("Modele_talven"));
  WriteProject(vardelis("Modele_talven/base-3_3_-40-120-120-F.kvr"));
  startWithCollection();
  clickCollection("Robes2024");
  browser().sRadioButton11->setChecked(true);
  const auto thumbs = browser().thumbnails(WomenPage);
  ASSERT_EQ(thumbs.size(), 1u);
  // A QPointer turns null when its object is destroyed, so the test can tell a hidden thumbnail
  // from a freed one without touching freed memory.
  const QPointer<plat::ImageView> clicked = thumbs[0];
  // Remembered so that the end of the test can tell whether the double click changed the selection
  // in the new list.
  const bool removeEnabled = browser().pages[WomenPage].remove->isEnabled();

  const QPointF at(20, 20);
  QMouseEvent dbl(QEvent::MouseButtonDblClick, at, clicked->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
  // Sends a real event through the widget's own handler, where the neighbouring test just emits
  // the signal. The recall, the new list and the return into the clicked widget all happen inside
  // this call.
  QApplication::sendEvent(clicked, &dbl);

  // Has to be checked before the pointer is used in the lines below.
  ASSERT_FALSE(clicked.isNull()) << "a thumbnail was freed inside its own double click";
  EXPECT_TRUE(clicked->isHidden());
  EXPECT_TRUE(ProjectFileName.isEmpty());
  EXPECT_EQ(FigureTop, 2);
  EXPECT_EQ(child<QComboBox>("sComboBox2")->currentText(), "40");
  EXPECT_TRUE(browser().sRadioButton10->isChecked());
  const auto now = browser().thumbnails(WomenPage);
  EXPECT_EQ(now.size(), 3u);
  // The old thumbnail still exists at this point but must not be counted among the three new ones.
  EXPECT_EQ(std::count(now.begin(), now.end(), clicked.data()), 0);
  // The press that follows the double click selects nothing of the new list.
  EXPECT_EQ(browser().pages[WomenPage].remove->isEnabled(), removeEnabled);

  // Deferred deletions are delivered here by asking for that event type explicitly. They wait for
  // the event loop, which does not run between the lines of a test.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(clicked.isNull());
}

TEST_F(CollectionsWindowTest, AnIncompatibleFileIsReportedAndLeftBlank) {
  QDir().mkpath(collectionFolder());
  // One hundred bytes under a well-formed project name: the name passes the browser's parsing
  // while the content is far too short for a project.
  testsupport::writeAll(collectionFolder() + "/bad-3_3_-40-120-120-F.kvr", QByteArray(100, 'x'));
  script();
  start();
  clickCollection("Robes2024");
  const plat::MessageRequest* box = shownTitled("Il y a 1 fichier (s) incompatible (s)");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text, QString::fromUtf8("Un ou plusieurs fichiers sont incompatibles,\nou défectueux pour un affichage "
                                         "miniature!\nPour les visualiser, utiliser l'explorateur Windows."));
  // One box for the whole listing, with the number of bad files in its title.
  EXPECT_EQ(script().shown().size(), 1u);
  const auto thumbs = browser().thumbnails(WomenPage);
  ASSERT_EQ(thumbs.size(), 1u);
  // The file keeps its thumbnail, and a sample point on it shows white.
  EXPECT_EQ(thumbs[0]->canvas().toImage().pixelColor(120, 5), QColor(Qt::white));
}

// Each click on the browser's "Modèle" / "Talven  personnel" switch lists
// the browser once, for "Modèle" after the garment filter shows every type:
// an unreadable project of each folder is reported once per click.
TEST_F(CollectionsWindowTest, TheBrowserSwitchListsTheBrowserOncePerClick) {
  QDir().mkpath(collectionFolder());
  QDir().mkpath(vardelis("Modele_talven"));
  testsupport::writeAll(collectionFolder() + "/bad-0_0_-40-120-120-F.kvr", QByteArray(100, 'x'));
  testsupport::writeAll(vardelis("Modele_talven/abime-0_0_-40-120-120-F.kvr"), QByteArray(100, 'x'));
  script();
  start();
  clickCollection("Robes2024");
  auto* filter = child<QComboBox>("sComboBox17_filtre");
  ASSERT_NE(filter, nullptr);
  // The filter starts away from the entry that shows every type. The click on the models has to
  // change it, and that change must not cause a second listing.
  filter->setCurrentIndex(0);
  const auto reports = [this] {
    int n = 0;
    // The comparison adds 1 for each box with the report's title, so the lambda counts listings
    // through the one unreadable file in each folder.
    for (const plat::MessageRequest& r : script().shown()) n += r.title == "Il y a 1 fichier (s) incompatible (s)";
    return n;
  };
  const struct {
    const char* what;
    QRadioButton* radio;
    QString listed;
  } clicks[] = {{"Modèle", browser().sRadioButton11, "abime-0_0_-40-120-120-F.kvr"},
                {"Talven personnel", browser().sRadioButton10, "bad-0_0_-40-120-120-F.kvr"}};
  for (const auto& c : clicks) {
    SCOPED_TRACE(c.what);
    // Clears the boxes of the listing before, so the count belongs to this click.
    script().clear();
    // One click toggles both radio buttons, one on and one off, so listing on each toggle would
    // report the bad file twice.
    c.radio->click();
    EXPECT_EQ(reports(), 1);
    EXPECT_EQ(form->ProjectThumbNames, QStringList{c.listed});
  }
  // 13 is the entry for every garment type. It stays set after the switch back to the personal
  // projects.
  EXPECT_EQ(filter->currentIndex(), 13);
}

TEST_F(CollectionsWindowTest, CreateAndRenameCollections) {
  script();
  start();
  panel().Edit2->setText("Robes2026");
  panel().SpeedButton11->click();
  EXPECT_TRUE(QFileInfo(yearFolder() + "/Robes2026").isDir());
  // The new collection is put at the end of the list and of the combo box, and both select it.
  EXPECT_EQ(panel().ListBox3->item(panel().ListBox3->count() - 1)->text(), "Robes2026");
  EXPECT_EQ(panel().ComboBox10->itemText(panel().ComboBox10->count() - 1), "Robes2026");
  EXPECT_EQ(panel().ListBox3->currentItem()->text(), "Robes2026");
  EXPECT_EQ(panel().ComboBox10->currentText(), "Robes2026");

  // Each name breaks one rule. Robe-2026 is long enough but has a dash; Robes26 has permitted
  // characters but counts 7, one below the minimum of 8.
  const struct {
    const char* name;
    const char* title;
    const char* text;
  } refused[] = {
      {"Robe-2026", "Message de ORMISCA", "Les caractères '-' ,  '_' et '.' sont interdit\ndans un Nom de Vardelis !\n"},
      {"Robes26", "Information de Vardelis", "Veuillez saisir 8 caractères minimum pour un Nom de collection.\n"},
  };
  for (const auto& r : refused) {
    script().clear();
    panel().Edit2->setText(QString::fromUtf8(r.name));
    panel().SpeedButton11->click();
    ASSERT_EQ(script().shown().size(), 1u) << r.name;
    EXPECT_EQ(script().shown()[0].title, QString::fromUtf8(r.title));
    EXPECT_EQ(script().shown()[0].text, QString::fromUtf8(r.text));
    // The refusal has to come before a folder is made.
    EXPECT_FALSE(QFileInfo::exists(yearFolder() + "/" + QString::fromUtf8(r.name)));
  }

  // Renaming to a name that is not one path part is refused.
  for (const char* bad : {"../x2026ab", "ab/cdefghij"}) {
    script().clear();
    // Opens the rename panel, which the next check expects to be visible. Both names have at least
    // 8 characters, so it is not their length that gets them refused.
    panel().SpeedButton9->click();
    EXPECT_FALSE(panel().Panel5->isHidden());
    panel().Edit15->setText(QString::fromUtf8(bad));
    panel().SpeedButton36->click();
    ASSERT_EQ(script().shown().size(), 1u) << bad;
    EXPECT_TRUE(QFileInfo(yearFolder() + "/Robes2026").isDir());
  }
  // This is where ../x2026ab would lead when joined to the year folder.
  EXPECT_FALSE(QFileInfo::exists(vardelis("Talven/x2026ab")));
  // A sound name renames the folder and lists it again.
  script().clear();
  panel().Edit15->setText("Jupes2026");
  // The refusals left the rename under way, so a sound name goes through without another click on
  // SpeedButton9.
  panel().SpeedButton36->click();
  EXPECT_TRUE(QFileInfo(yearFolder() + "/Jupes2026").isDir());
  EXPECT_FALSE(QFileInfo::exists(yearFolder() + "/Robes2026"));
  EXPECT_FALSE(panel().ListBox3->findItems("Jupes2026", Qt::MatchExactly).isEmpty());
  EXPECT_TRUE(panel().Panel5->isHidden());
}

TEST_F(CollectionsWindowTest, DeletingACollectionTrashesItsFiles) {
  QDir().mkpath(home.file(".local/share"));
  // On Linux the trash lies below XDG_DATA_HOME. Pointing it into the test's home keeps the files
  // out of the user's own trash and lets the test look for them.
  qputenv("XDG_DATA_HOME", QFile::encodeName(home.file(".local/share")));
  startWithCollection();
  clickCollection("Robes2024");
  // No: nothing goes, the buttons end disabled.
  script().queueAnswer(plat::Answer::No);
  panel().SpeedButton10->click();
  EXPECT_TRUE(QFileInfo(collectionFolder()).isDir());
  // Both buttons are disabled even though nothing was deleted, so a new click on the collection is
  // needed to enable them.
  EXPECT_FALSE(panel().SpeedButton10->isEnabled());
  EXPECT_FALSE(panel().SpeedButton9->isEnabled());

  // The pop-up item of the list deletes as the button does.
  script().queueAnswer(plat::Answer::Yes);
  trigger("Supprimerlacollection1");
  qunsetenv("XDG_DATA_HOME");
  EXPECT_FALSE(QFileInfo::exists(collectionFolder()));
  // The project lies directly in the trash's files folder under its own name, not inside a folder
  // named after the collection.
  EXPECT_TRUE(QFileInfo::exists(home.file(".local/share/Trash/files/robe-3_3_-44-120-120-F.kvr")));
  EXPECT_TRUE(panel().ListBox3->findItems("Robes2024", Qt::MatchExactly).isEmpty());
  EXPECT_FALSE(panel().SpeedButton10->isEnabled());
  EXPECT_FALSE(panel().SpeedButton9->isEnabled());

  // The first collection is never deleted.
  script().clear();
  // Row 0 is the year folder itself. The command answers with a single message and without a
  // question, so no answer is queued.
  panel().ListBox3->setCurrentRow(0);
  trigger("Supprimerlacollection1");
  ASSERT_EQ(script().shown().size(), 1u);
  EXPECT_EQ(script().shown()[0].title, "Message de ORMISCA");
  EXPECT_TRUE(QFileInfo(yearFolder()).isDir());
}

// Makes the trash fail in two ways and compares snapshots of the year folder, the data folder and
// the list. A deletion that cannot be completed must leave all three as they were.
TEST_F(CollectionsWindowTest, ACollectionTheTrashCannotTakeStaysWholeAndIsReported) {
  const QString data = home.file(".local/share");
  QDir().mkpath(data);
  const testsupport::DataHome dataHome(data);
  startWithCollection();
  // A folder of dated versions beside the project gives the collection some depth, so a deletion
  // that stops halfway through the tree would show.
  const QString projectFolder = collectionFolder() + "/robe-3_3_-44-120-120-F";
  QDir().mkpath(projectFolder);
  testsupport::writeAll(projectFolder + "/robe-3_3_-44-120-120-F-1-5-2024.dec", "dated");
  const auto items = [](const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
  };
  const struct {
    const char* what;
    std::function<void()> arrange;
  } cases[] = {
      {"the trash is a plain file", [&] { testsupport::writeAll(data + "/Trash", "not a folder"); }},
      {"the data folder takes no writes",
       [&] {
         // Takes away the plain file that the first case left in place of the trash, so the order
         // of the two cases matters.
         QFile::remove(data + "/Trash");
         // The hook refuses paths below the data folder and lets others through. It copies the
         // path, as it outlives the call that installs it.
         plat::setWriteFaultHook([data](const QString& path, std::size_t) { return !path.startsWith(data); });
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.arrange();
    // The year folder first: a click on the collection already shown does
    // nothing.
    panel().ListBox3->setCurrentRow(0);
    form->ListBox3Click();
    clickCollection("Robes2024");
    // The snapshots are taken after the obstacle is in place, so they contain it, and before the
    // delete button is pressed.
    const QStringList year = testsupport::treeSnapshot(yearFolder());
    const QStringList dataBefore = testsupport::treeSnapshot(data);
    const QStringList collections = items(panel().ListBox3);
    script().clear();
    script().queueAnswer(plat::Answer::Yes);
    panel().SpeedButton10->click();
    // Lifted before the checks and before the next case, which writes into the data folder again.
    // In the first case there is no hook and the call changes nothing.
    plat::setWriteFaultHook({});

    EXPECT_EQ(testsupport::treeSnapshot(yearFolder()), year);
    EXPECT_EQ(testsupport::treeSnapshot(data), dataBefore);
    EXPECT_EQ(items(panel().ListBox3), collections);
    // The question comes first and the report of the failure second, at index 1.
    ASSERT_EQ(script().shown().size(), 2u);
    EXPECT_EQ(script().shown()[1].title, "Robes2024");
    EXPECT_TRUE(script().shown()[1].text.startsWith("La collection n'a pas pu être supprimée.\n"))
        << script().shown()[1].text.toStdString();
    EXPECT_FALSE(panel().SpeedButton10->isEnabled());
  }
}

TEST_F(CollectionsWindowTest, DeletingAProjectTakesItsCompanionsButNeverFollowsALink) {
  startWithCollection();
  const QString stem = collectionFolder() + "/robe-3_3_-44-120-120-F";
  for (const char* ext : {".dec", ".old", ".sem"}) testsupport::writeAll(stem + ext, "x");
  // The project also has a folder named like its file without the extension. The link is put one
  // level down, so the deletion meets it while working through the tree.
  QDir().mkpath(stem + "/inner");
  const QString outside = home.file("outside");
  QDir().mkpath(outside);
  testsupport::writeAll(outside + "/keep.txt", "keep");
  ASSERT_TRUE(QFile::link(outside, stem + "/inner/link"));
  clickCollection("Robes2024");
  const auto thumbs = browser().thumbnails(WomenPage);
  for (plat::ImageView* t : thumbs)
    if (t->property("projectFile").toString().startsWith("robe")) emit t->mouseDown(Qt::LeftButton, Qt::NoModifier, 1, 1);
  // Fatal, because the button deletes the browsed project: with another one selected the checks
  // below would look at the wrong files.
  ASSERT_EQ(BrowsedProjectFile, "robe-3_3_-44-120-120-F.kvr");
  script().queueAnswer(plat::Answer::Yes);
  browser().pages[WomenPage].remove->click();
  for (const char* ext : {".kvr", ".dec", ".old", ".sem"}) EXPECT_FALSE(QFileInfo::exists(stem + ext)) << ext;
  EXPECT_FALSE(QFileInfo::exists(stem));
  // The link goes with the folder, but what it points to must survive.
  EXPECT_TRUE(QFileInfo::exists(outside + "/keep.txt"));
  EXPECT_EQ(browser().thumbnails(WomenPage).size(), 2u);
  EXPECT_FALSE(browser().pages[WomenPage].remove->isEnabled());
  // With the project gone nothing is selected, so the name falls back to its placeholder and the
  // button is disabled.
  EXPECT_EQ(browser().pages[WomenPage].name->text(), "...");
}

// A project that is still on disk after its deletion (here its name is taken
// by a folder, which the deletion of files leaves) is reported, not dropped
// silently.
TEST_F(CollectionsWindowTest, AProjectThatCannotBeDeletedIsReported) {
  startWithCollection();
  clickCollection("Robes2024");
  const auto thumbs = browser().thumbnails(WomenPage);
  for (plat::ImageView* t : thumbs)
    if (t->property("projectFile").toString().startsWith("robe")) emit t->mouseDown(Qt::LeftButton, Qt::NoModifier, 1, 1);
  ASSERT_EQ(BrowsedProjectFile, "robe-3_3_-44-120-120-F.kvr");
  const QString file = collectionFolder() + "/robe-3_3_-44-120-120-F.kvr";
  ASSERT_TRUE(QFile::remove(file));
  // The project is swapped for a folder of the same name after it was selected, so the browser
  // still holds the name. The inner folder keeps it from being empty.
  ASSERT_TRUE(QDir().mkpath(file + "/inside"));
  const std::size_t shownBefore = script().shown().size();
  script().queueAnswer(plat::Answer::Yes);
  browser().pages[WomenPage].remove->click();
  EXPECT_TRUE(QFileInfo::exists(file + "/inside"));
  // Two more boxes than before: the question answered with Yes, then the report, which is the last
  // one.
  ASSERT_EQ(script().shown().size(), shownBefore + 2);
  const plat::MessageRequest& report = script().shown().back();
  EXPECT_EQ(report.title, "Fichier-> robe-3_3_-44-120-120-F.kvr");
  EXPECT_EQ(report.text, "Le projet n'a pas pu être supprimé :\nrobe-3_3_-44-120-120-F.kvr");
}

TEST_F(CollectionsWindowTest, TheCollectionListDrawsAFolderBeforeEveryCollectionButTheFirst) {
  startWithCollection();
  QListWidget* list = panel().ListBox3;
  ASSERT_GE(list->count(), 2);
  // A selected row is painted with a highlight, and every pixel of it would count as differing
  // from the ground.
  list->clearSelection();
  list->resize(260, 120);
  // Applies the new size at once, so that the item rectangles and the grabbed picture agree.
  list->doItemsLayout();
  const QImage image = list->viewport()->grab().toImage();
  const QColor ground = list->palette().color(QPalette::Base);
  // Whether a pixel of row `r` between columns x0 and x1 differs from the
  // list's ground.
  auto inked = [&](const QRect& r, int x0, int x1) {
    // Rows run to bottom() inclusive, as QRect counts them, while x1 itself is left out.
    // Neighbouring column ranges therefore do not overlap.
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = x0; x < x1; ++x)
        if (image.pixelColor(x, y) != ground) return true;
    return false;
  };
  for (int row : {0, 1}) {
    const QRect r = list->visualItemRect(list->item(row));
    EXPECT_EQ(r.height(), 18) << row;
    // Columns 0 to 15 hold the folder picture, 16 to 23 the gap and the text starts at 24. Row 0
    // keeps the same indent without a picture.
    EXPECT_EQ(inked(r, 0, 16), row != 0) << "the folder picture, row " << row;
    EXPECT_FALSE(inked(r, 16, 24)) << "the gap before the text, row " << row;
    EXPECT_TRUE(inked(r, 24, 80)) << "the text, row " << row;
  }
}

TEST_F(CollectionsWindowTest, TheCollectionClickDrawsTheOpenProjectsMiniatureAndSettlesItsControls) {
  startWithCollection();
  script().queueFile(collectionFolder() + "/robe-3_3_-44-120-120-F.kvr");
  trigger("Ouvrir1");
  // Compares the end of the name, since a project opened through the file dialog need not be
  // stored under its bare file name.
  ASSERT_TRUE(ProjectFileName.endsWith("robe-3_3_-44-120-120-F.kvr"));
  QCheckBox* withMannequin = browser().CheckBox4;
  // The box and both scroll bars are put into a state that differs from the expected one, so that
  // the click has something to settle.
  withMannequin->setChecked(true);
  form->ScrollBar1->show();
  form->ScrollBar1->setValue(5);
  form->ScrollBar2->show();
  form->ScrollBar2->setValue(7);

  clickCollection("Robes2024");
  EXPECT_FALSE(withMannequin->isEnabled());
  EXPECT_FALSE(withMannequin->isChecked());
  for (QScrollBar* bar : {form->ScrollBar1, form->ScrollBar2}) {
    EXPECT_TRUE(bar->isHidden());
    EXPECT_EQ(bar->value(), 0);
  }
  EXPECT_EQ(browser().thumbnails(WomenPage).size(), 3u);
  // The work image holds the project's miniature: a tenth of the canvas,
  // the line at height 300 drawn at height 30.
  ASSERT_EQ(form->WorkImage.width(), CanvasWidth / 10);
  ASSERT_EQ(form->WorkImage.height(), CanvasHeight / 10);
  const QImage miniature = form->WorkImage.toImage();
  // The line from x 200 to x 3000 becomes one from 20 to 300 at a tenth of the size, so x 150 lies
  // on it. The point at height 60 is clear of it and stays white.
  EXPECT_NE(miniature.pixelColor(150, 30), QColor(Qt::white));
  EXPECT_EQ(miniature.pixelColor(150, 60), QColor(Qt::white));
  EXPECT_TRUE(ProjectFileName.isEmpty()) << "the figure is emptied after the refresh";

  // With no project open the check box is only disabled.
  withMannequin->setChecked(true);
  clickCollection("Utilisateur");
  EXPECT_FALSE(withMannequin->isEnabled());
  // The project was emptied by the click before, and this time the check mark is left as the user
  // set it.
  EXPECT_TRUE(withMannequin->isChecked());
}

// A click on another collection empties the project but not the
// measurement table, a file of its own: the table's unsaved row reaches its
// file at the close. The plan page and the bust choice show the emptied
// project, not the previous one.
TEST_F(CollectionsWindowTest, ACollectionClickKeepsTheTableAndShowsTheEmptiedProject) {
  const struct {
    const char* from;
    const char* to;
  } cases[] = {
      {"Utilisateur", "Robes2024"},  // the collection's browser is built
      {"Robes2024", "Utilisateur"},  // the year folder lists no browser
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    // Each pass starts a new window, since the end of the loop takes the old one down.
    startWithCollection();
    script().setDefaultAnswer(plat::Answer::No);
    clickCollection(c.from);
    // A table with a row added and not saved.
    plat::putField(MeasurementFileName, QStringLiteral("collection_per.txt"));
    MeasureTablePanel& table = form->measureTable();
    table.calcul_mesure->setText(QString());
    table.Name_cours->setText(QStringLiteral("Tour de cou"));
    for (QLineEdit* e : table.dimensions) e->setText(QStringLiteral("36"));
    table.sSpeedButton35->click();
    // Makes sure the row was really added. Without it the file checks at the end would say nothing
    // about unsaved data.
    ASSERT_EQ(MeasureFileModified, 1);
    // The previous project's plan, created size and front bust view on show.
    PlanLineCount[1][0] = 4;
    QComboBox* plans = form->measures().sComboBox14;
    plans->addItem(QStringLiteral("Isolation 1"));
    form->measures().Label93->setText(QStringLiteral("(1)"));
    CreatedSizeList = {{QStringLiteral("42"), 1, true}};
    form->sizes().showCreatedSizes();
    BustFrontView = 1;
    child<QRadioButton>("sRadioButton19")->setChecked(true);
    // A red dot on the bust picture, which has to be white again once the click has cleared it.
    form->Image3->canvas().setPixel(5, 5, plat::clRed);
    child<QWidget>("sSpeedButton26")->setEnabled(false);
    form->measures().Label231->setText(QStringLiteral("3"));
    // The table's names offered for naming lines.
    QComboBox* names = child<QComboBox>("sComboBox3");
    names->clear();
    names->addItems({QStringLiteral("Tour de cou"), QStringLiteral("Tour de poitrine")});

    clickCollection(c.to);
    // The names come from the table and not from the project, so both must still be offered.
    EXPECT_EQ(names->count(), 2);
    for (QLabel* perView : {form->measures().Label228, form->measures().Label231, form->measures().Label232})
      EXPECT_EQ(perView->text(), QStringLiteral("0"));
    EXPECT_EQ(plat::getField(MeasurementFileName), QStringLiteral("collection_per.txt"));
    EXPECT_EQ(MeasureFileModified, 1);
    // Counts the plans that still have lines in the state, so the widgets below are compared with
    // what the state really holds rather than with a fixed number.
    int listedPlans = 0;
    for (const auto& view : PlanLineCount)
      for (int count : view) listedPlans += count > 0 ? 1 : 0;
    EXPECT_EQ(plans->count(), listedPlans);
    EXPECT_EQ(form->measures().Label93->text(), QStringLiteral("(%1)").arg(listedPlans));
    EXPECT_EQ(child<QLabel>("Label87")->text(), QStringLiteral("(%1)").arg(listedPlans));
    EXPECT_EQ(form->sizes().CheckListBox6->count(), int(CreatedSizeList.size()));
    // Compares the radio button with the state, whichever view the emptied project has.
    EXPECT_EQ(child<QRadioButton>("sRadioButton19")->isChecked(), BustFrontView == 1);
    EXPECT_EQ(form->Image3->canvas().pixel(5, 5), plat::clWhite);
    EXPECT_TRUE(child<QWidget>("sSpeedButton26")->isEnabled());

    // Closing writes the table's unsaved row to its file, which is read back next.
    form->close();
    const QByteArray bytes = testsupport::readAll(vardelis("Historique/collection_per.txt"));
    ASSERT_EQ(bytes.size(), 55200);
    // The first row's name lies at byte 14400. Building the array from a plain pointer stops at
    // the first zero byte, so the padding of the field stays out of the comparison.
    EXPECT_EQ(QByteArray(bytes.constData() + 14400), QByteArray("Tour de cou"));
    form.reset();
    QFile::remove(vardelis("Historique/collection_per.txt"));
    // The window goes first, then the file and the global state, so the second pass does not
    // inherit the table or the counters of the first.
    ResetAllState(StateReset::Start);
  }
}

// The window started on a stored collection empties its project as a click
// does, without building the parts the start leaves for later.
TEST_F(CollectionsWindowTest, StartingOnAStoredCollectionBuildsNoPart) {
  startWithCollection();
  clickCollection("Robes2024");
  // The close stores the chosen collection, which is what the second start finds.
  form->close();
  form.reset();
  ResetAllState(StateReset::Start);
  start();
  // Fatal, because the count of built parts means something here only if the start really landed
  // on the collection.
  ASSERT_EQ(panel().ListBox3->currentItem()->text(), QStringLiteral("Robes2024"));
  EXPECT_EQ(form->partsBuilt(), 0);
}

TEST_F(CollectionsWindowTest, TheRecallNamesTheKindOfWhatItOpens) {
  QDir().mkpath(vardelis("Modele_talven"));
  WriteProject(vardelis("Modele_talven/base-3_3_-40-120-120-F.kvr"));
  startWithCollection();
  clickCollection("Robes2024");
  // Rows with an existing file and rows with a missing one expect different texts: the same
  // language 0 gives Talven for the first and talven for the second, so the case of the letter
  // tells which step wrote the label last.
  const struct {
    int language;
    bool model;
    const char* file;
    const char* kind;
  } cases[] = {
      // A file that opens takes the kind the new project gives it.
      {0, false, "robe-3_3_-44-120-120-F.kvr", "Talven"},
      {1, true, "base-3_3_-40-120-120-F.kvr", "Modèle of Pattern"},
      {2, false, "robe-3_3_-44-120-120-F.kvr", "pattern"},
      // A file gone keeps the recall's own text.
      {0, false, "gone-3_3_-44-120-120-F.kvr", "talven"},
      {0, true, "gone-3_3_-40-120-120-F.kvr", "modèle"},
      {1, false, "gone-3_3_-44-120-120-F.kvr", "pattern"},
  };
  QLabel* kind = form->newProject().Label25;
  for (const auto& c : cases) {
    LanguageIndex = c.language;
    browser().sRadioButton11->setChecked(c.model);
    browser().sRadioButton10->setChecked(!c.model);
    // A value that no case expects, so a recall that leaves the label alone is noticed.
    kind->setText("?");
    ProjectModified = 0;
    // Set again for each case, as a recall uses the flag up.
    VersionRecallPending = 1;
    PendingProjectFile = QString::fromUtf8(c.file);
    form->RecallProject(-1);
    EXPECT_EQ(kind->text(), QString::fromUtf8(c.kind)) << c.file << " in language " << c.language;
  }
  // LanguageIndex is global, so the texts of later tests depend on it being put back.
  LanguageIndex = 0;
}

TEST_F(CollectionsWindowTest, TheRecallLineNamesTheProjectsTableAsTheMeasurementPageShowsIt) {
  QDir().mkpath(collectionFolder());
  QDir().mkpath(vardelis("Historique"));
  // Of the tables named below, only this one is put on disk. Its 55200 bytes are the size of a
  // stored table.
  testsupport::writeAll(vardelis("Historique/robe_fem.txt"), QByteArray(55200, '\0'));
  // The third project names a table that is missing from disk, and the line has to show that name
  // all the same.
  const struct {
    const char* file;
    const char* table;  // assigned to the project, "" for none
    const char* shown;
  } cases[] = {
      {"aucun-3_3_-40-120-120-F.kvr", "", "  Aucun."},
      {"table-3_3_-40-120-120-F.kvr", "robe_fem.txt", "robe_fem.txt"},
      {"perdu-3_3_-40-120-120-F.kvr", "perdu_fem.txt", "perdu_fem.txt"},
  };
  for (const auto& c : cases) {
    const QString path = collectionFolder() + "/" + c.file;
    WriteProject(path);
    // A project without a table keeps the field as the file was written; for the others the name
    // is put straight into the record at the member's offset.
    if (*c.table) PatchText(path, offsetof(TProjectRecord, ProjectMeasureTablePath), c.table);
  }
  script();
  start();
  clickCollection("Robes2024");
  for (const auto& c : cases) {
    script().clear();
    // A recall that meets a missing table may ask something, so a default answer is set instead of
    // queueing a fixed number of them.
    script().setDefaultAnswer(plat::Answer::Yes);
    ProjectModified = 0;
    MeasureFileModified = 0;
    VersionRecallPending = 1;
    PendingProjectFile = QString::fromUtf8(c.file);
    form->RecallProject(-1);
    const QString line = child<QLabel>("message_info")->text();
    EXPECT_TRUE(line.contains(QString::fromUtf8("   Fichier mesure : ") + QString::fromUtf8(c.shown) + " : Trac"))
        << c.file << ": " << line.toStdString();
  }
}

TEST_F(CollectionsWindowTest, ARecalledProjectKeptMouldedIsMouldedAgain) {
  // The block commands the recall runs, in order; the views are kept by the
  // program's own service.
  struct Recorder final : BlocksService {
    // Takes the service in use by reference. In own(own) the member is initialised from the
    // parameter of the same name.
    explicit Recorder(BlocksService& own) : own(own) {}
    BlocksService& own;
    std::vector<std::string> calls;
    // This command and the next two are noted and not carried out, so the test sees the order
    // without the blocks being built. The two view commands below are passed on, because the
    // recall needs their results.
    void BuildFrontBaseBlock() override { calls.push_back("front"); }
    void ReturnToTraceBeforeMoulding() override { calls.push_back("back to the trace"); }
    void DevelopMouldingAgain() override { calls.push_back("mould"); }
    void StoreFigureInActiveView() override { own.StoreFigureInActiveView(); }
    void RegenerateBaseViews() override { own.RegenerateBaseViews(); }
  };
  QDir().mkpath(collectionFolder());
  // The last member holds the calls that must end the recall. Garment type 2 adds the return to
  // the trace between the front block and the moulding.
  const struct {
    const char* file;
    int kept;
    int garmentType;
    std::vector<std::string> last;
  } cases[] = {
      {"plain-3_3_-40-120-120-F.kvr", 0, 0, {}},
      {"moule-3_3_-40-120-120-F.kvr", 1, 0, {"front", "mould"}},
      {"jupe-2_2_-40-120-120-F.kvr", 1, 2, {"front", "back to the trace", "mould"}},
  };
  for (const auto& c : cases) {
    const QString path = collectionFolder() + "/" + c.file;
    WriteProject(path);
    PatchInt(path, offsetof(TProjectRecord, MouldedVersionKept), c.kept);
    PatchInt(path, offsetof(TProjectRecord, GarmentType), c.garmentType);
  }
  script().setDefaultAnswer(plat::Answer::No);
  start();
  clickCollection("Robes2024");
  // Built after the window has started, so it wraps the service already in use, and before it is
  // put in that service's place.
  Recorder recorder(blocksService());
  setBlocksService(&recorder);
  for (const auto& c : cases) {
    recorder.calls.clear();
    ProjectModified = 0;
    VersionRecallPending = 1;
    PendingProjectFile = QString::fromUtf8(c.file);
    form->RecallProject(-1);
    // For a project not kept moulded other commands are permitted, and just the moulding must be
    // absent.
    if (c.last.empty()) {
      EXPECT_EQ(std::count(recorder.calls.begin(), recorder.calls.end(), "mould"), 0) << c.file;
      continue;
    }
    // Fatal, since the next statement steps back from the end by the length of the expected list.
    ASSERT_GE(recorder.calls.size(), c.last.size()) << c.file;
    // Compares the tail of the calls, so whatever the recall does before these steps is left open.
    EXPECT_EQ(std::vector<std::string>(recorder.calls.end() - std::ptrdiff_t(c.last.size()), recorder.calls.end()),
              c.last)
        << c.file;
  }
  // The recorder is a local object, so the window must not keep a pointer to it after the test.
  setBlocksService(nullptr);
}

}  // namespace
