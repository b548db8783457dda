// The margins panel sPanel22 on the real main window, offscreen: opened by
// "Ajouter une Marges sur la taille en cours", the uniform length, the widths
// of a line, "Test marge", "OK", "Annuler", the removal button, the line
// browser; and the drag of the drawing on the plan image.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QIcon>
#include <QMouseEvent>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSlider>
#include <QToolButton>
#include <QTreeWidget>
#include <cstring>
#include <memory>

#include "canvas/figure_model.h"
#include "canvas/mouse_state.h"
#include "canvas/trace_state.h"
#include "editing/editing_state.h"
#include "main/form1.h"
#include "measures/measures_panel.h"
#include "measures/measures_state.h"
#include "measures/size_difference_panel.h"
#include "measures/size_grading_state.h"
#include "measures/size_panel.h"
#include "outlines/margins_panel.h"
#include "outlines/outlines_service.h"
#include "outlines/outlines_state.h"
#include "plans/plan_lines_panel.h"
#include "plans/plans_state.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/widgets.h"
#include "program/state_reset.h"
#include "projects/project_record.h"
#include "testsupport/shown_plan.h"
#include "testsupport/testsupport.h"
#include "texts/texts_state.h"

using namespace talven;

// Lets a failed comparison print the text of a QString. GoogleTest finds PrintTo by the namespace
// of its argument, so it has to stand in the global namespace beside QString, not in the unnamed
// one below.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Records what the margins draw.
struct RecordingOutlines : OutlinesService {
  void DrawSizeOutline() override { calls << QStringLiteral("size"); }
  void DrawSizeLegend() override { calls << QStringLiteral("legend"); }
  void DrawBaseMarginOutline() override { calls << QStringLiteral("base margin"); }
  void DrawSizeMarginOutline() override { calls << QStringLiteral("size margin"); }
  QStringList calls;
};

// Delivers a left-button event at once, without the event queue. `at` is local to the widget and
// is mapped to the screen at the moment of sending, so after the widget has moved the same local
// point gives another global one.
void Send(QWidget* w, QEvent::Type type, QPoint at) {
  // On a release the left button is still the one that caused the event, but it no longer counts
  // as held.
  QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton,
                type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// Opens the main window on a square piece with one created size selected, and records the outlines
// drawn. Tests reach the panel through its opener button, as a user would, and then read the
// global margin state.
class MarginsWindowTest : public testsupport::MainWindowTest {
 protected:
  void SetUp() override {
    openWindow(false);
    setOutlinesService(&outlines);
    // A piece of 5 points (4 lines); base 38 with size 40 created.
    testsupport::PutSquarePlan(*form, 5);
    CreatedSizeList = {{QStringLiteral("Base : 38"), 0, true}, {QString::fromUtf8("Taille créée : 40"), 1, true}};
    CreatedSizeSelection = 1;
    // The slot index equals the number in the list entry, 1 here; the size 44 added in a later
    // test uses 2 in both places.
    plat::putField(SizeSlotNames[0][0][1], QString::fromUtf8("Taille créée : 40"));
    form->sizes().showCreatedSizes();
    // click() does nothing on a disabled button, so the opener is enabled by hand.
    form->sizes().sSpeedButton06800->setEnabled(true);
  }
  void TearDown() override {
    // Unhooked before the window closes, so nothing drawn on the way out reaches the recorder.
    setOutlinesService(nullptr);
    LanguageIndex = 0;
    closeWindow();
  }
  MarginsPanel& panel() { return form->margins(); }
  // Opens the panel and forgets what the opening itself reported or drew, so a test sees just the
  // effects of its own steps.
  void open() {
    form->sizes().sSpeedButton06800->click();
    messages->clear();
    outlines.calls.clear();
  }
  // Chooses line item `item` as the user does (its change handler runs).
  void chooseLine(int item) {
    // The handler is called outright, so it runs even when `item` is already the current one.
    panel().sComboBox10->setCurrentIndex(item);
    panel().sComboBox10Change();
  }

  testsupport::TempHome home;
  RecordingOutlines outlines;
};

TEST_F(MarginsWindowTest, TheOpenerPlacesAndFillsThePanelOnTheSelectedSize) {
  MarginWidths[1] = 0.5f;
  // A third has no short decimal form: if opening wrote the shown text back into the table, the
  // exact comparison below would fail.
  MarginWidths[2] = 1.0f / 3;
  DisplayedSizeText = QStringLiteral("40");  // the size shown
  form->sizeDifferences().show();
  form->sizes().sSpeedButton06800->click();
  EXPECT_TRUE(panel().isVisibleTo(form.get()));
  EXPECT_FALSE(form->sizeDifferences().isVisibleTo(form.get()));
  EXPECT_EQ(panel().geometry(), QRect(1168, 240, 324, 313));
  EXPECT_EQ(panel().sLabel38->text(), QStringLiteral("Marge sur Taille: 40"));
  EXPECT_EQ(panel().sLabel38->x(), 103);
  ASSERT_EQ(panel().Mesure_enregistrer_rappel->topLevelItemCount(), 5);
  const QTreeWidgetItem* p1 = panel().Mesure_enregistrer_rappel->topLevelItem(1);
  EXPECT_EQ(p1->text(1), QStringLiteral("P1"));
  EXPECT_EQ(p1->text(2), QStringLiteral("Droite"));
  EXPECT_EQ(p1->text(3), QStringLiteral("700"));
  EXPECT_EQ(p1->text(4), QStringLiteral("300"));
  ASSERT_EQ(panel().sComboBox10->count(), 4);
  EXPECT_EQ(panel().sComboBox10->itemText(3), QStringLiteral("P3->P4"));
  EXPECT_EQ(panel().sComboBox10->currentIndex(), 0);
  // Each stored width is shown as it is, so opening changes none.
  EXPECT_EQ(panel().sEdit20->text(), QStringLiteral("0,5"));
  EXPECT_EQ(MarginWidths[1], 0.5f);
  EXPECT_EQ(MarginWidths[2], 1.0f / 3);
  EXPECT_EQ(MarginPanelLive, 0);
  EXPECT_EQ(MarginEditsLive, 0);
  // From now on "Test marge" draws the size outlines.
  outlines.calls.clear();
  // The size outline comes first and its margin second; the list comparison below holds that
  // order.
  panel().sSpeedButton75->click();
  EXPECT_EQ(outlines.calls, QStringList({"size", "size margin"}));
  EXPECT_EQ(MarginActive, 1);
  EXPECT_TRUE(form->sizes().sSpeedButton46002->isEnabled());
}

TEST_F(MarginsWindowTest, TheOpenerComesBackToTheSizeLastShown) {
  CreatedSizeList.push_back({QString::fromUtf8("Taille créée : 44"), 2, true});
  plat::putField(SizeSlotNames[0][0][2], QString::fromUtf8("Taille créée : 44"));
  DisplayedSizeItem = 2;  // 44 was shown last; the list stands on 40
  // Shows the third entry in the list while the selection stays on row 1. The assertion below
  // fixes that starting point, so the later row 2 must come from the opener.
  form->sizes().showCreatedSizes();
  ASSERT_EQ(form->sizes().CheckListBox6->currentRow(), 1);
  open();
  EXPECT_EQ(form->sizes().CheckListBox6->currentRow(), 2);
  EXPECT_EQ(CreatedSizeSelection, 2);
  EXPECT_EQ(DisplayedSizeText, QStringLiteral("44"));
  EXPECT_EQ(panel().sLabel38->text(), QStringLiteral("Marge sur Taille: 44"));
  // Only the size shown is checked again.
  EXPECT_EQ(form->sizes().CheckListBox6->item(0)->checkState(), Qt::Unchecked);
  EXPECT_EQ(form->sizes().CheckListBox6->item(2)->checkState(), Qt::Checked);
}

// The uniform length is the full margin of a line and each entry takes half of it: 1 gives 0.5.
// The value is followed from the check box through the table and the edits into the saved project.
TEST_F(MarginsWindowTest, TheDefaultMarginsSplitTheUniformLengthOverEveryEntry) {
  open();
  // setChecked signals only on a change, so unticking comes first and ticking second. Refilling
  // the table with 1 and clearing MarginActive makes each pass prove its own effect.
  for (bool check : {false, true}) {
    std::fill(std::begin(MarginWidths), std::end(MarginWidths), 1.0f);
    MarginActive = 0;
    ASSERT_EQ(panel().sEdit10->text(), QStringLiteral("1"));
    panel().sCheckBox2->setChecked(check);
    EXPECT_EQ(panel().sEdit10->isEnabled(), !check);
    for (int e = 0; e < MarginEntries; ++e) ASSERT_EQ(MarginWidths[e], 0.5f) << e;
    EXPECT_EQ(MarginActive, 1);
  }
  panel().sUpDown10->setPosition(2);
  panel().sUpDown10Click();
  EXPECT_EQ(panel().sEdit20->text(), QStringLiteral("0,5"));
  EXPECT_EQ(panel().sEdit30->text(), QStringLiteral("0,5"));
  EXPECT_EQ(panel().sLabel37->text(), QStringLiteral("P1"));
  EXPECT_EQ(panel().sLabel50->text(), QStringLiteral("P2"));
  EXPECT_TRUE(messages->shown().empty());

  const QString path = home.file("margins.kvr");
  ASSERT_TRUE(PackProject());
  ASSERT_TRUE(SaveProjectRecord(path));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  // The first 120 entries are read as 4-byte floats. They take 480 bytes from 91760, which puts
  // the active flag right behind them at 92240.
  for (int i = 0; i < 120; ++i) {
    float w = 0;
    std::memcpy(&w, bytes.constData() + 91760 + 4 * i, 4);
    ASSERT_EQ(w, 0.5f) << i;
  }
  std::int32_t active = 0;
  std::memcpy(&active, bytes.constData() + 92240, 4);
  EXPECT_EQ(active, 1);
}

TEST_F(MarginsWindowTest, AWidthIsStoredAsTypedAfterTheCheck) {
  open();
  // Blocking the signals puts bad text into the end edit without running its handler. The later
  // "1,5" is then accepted beside it, which shows that a comma ends the check early.
  panel().sEdit30->blockSignals(true);
  panel().sEdit30->setText(QStringLiteral("abc"));
  panel().sEdit30->blockSignals(false);
  panel().sEdit20->setText(QStringLiteral("1.5"));
  ASSERT_EQ(messages->shown().size(), 1u);
  EXPECT_EQ(messages->shown()[0].title, QStringLiteral("Message de Vardelis"));
  EXPECT_EQ(messages->shown()[0].text,
            QString::fromUtf8("La longeur contient un ou plusieurs caractère Alphanumérique! Veuillez saisir que des "
                              "chiffres."));
  EXPECT_EQ(MarginWidths[1], 1.0f);
  EXPECT_TRUE(outlines.calls.isEmpty());
  // A comma passes without P1 and the uniform length being looked at.
  messages->clear();
  panel().sEdit20->setText(QStringLiteral("1,5"));
  EXPECT_TRUE(messages->shown().empty());
  EXPECT_EQ(MarginWidths[1], 1.5f);
  EXPECT_EQ(MarginActive, 1);
  // Empty fails; a lone comma passes the check but is no number.
  for (const char* text : {"", ","}) {
    messages->clear();
    MarginActive = 0;
    panel().sEdit20->setText(QString::fromLatin1(text));
    EXPECT_EQ(messages->shown().size(), 1u) << text;
    EXPECT_EQ(MarginWidths[1], 1.5f) << text;
    EXPECT_EQ(MarginActive, 0) << text;
  }
}

TEST_F(MarginsWindowTest, OkKeepsTheWidthsJustTyped) {
  open();
  chooseLine(2);
  panel().sEdit20->setText(QStringLiteral("2"));
  panel().sSpeedButton71->click();
  EXPECT_EQ(MarginWidths[5], 2.0f);
  // Still 1: had "OK" applied the uniform length, this entry would be 0.5.
  EXPECT_EQ(MarginWidths[6], 1.0f);
  EXPECT_EQ(MarginsShown, 1);
  EXPECT_EQ(MarginActive, 1);
  EXPECT_EQ(MeasureFileModified, 1);
  EXPECT_EQ(CutPlanChanged, 1);
  EXPECT_FALSE(panel().isVisibleTo(form.get()));
  EXPECT_TRUE(form->sizes().sSpeedButton46002->isEnabled());
  // Typing may have drawn outlines already, so the last two calls alone are compared.
  EXPECT_EQ(outlines.calls.mid(outlines.calls.size() - 2), QStringList({"size", "size margin"}));
  // Opened again without typing: "OK" applies the uniform length.
  open();
  // With nothing typed since the opening, the 2 stored before gives way to half of 1.
  panel().sSpeedButton71->click();
  EXPECT_EQ(MarginWidths[5], 0.5f);
  EXPECT_EQ(DialogLength, 0.5);
}

TEST_F(MarginsWindowTest, AUniformLengthThatIsNoNumberEndsOkWithTheConversionReport) {
  open();
  // Box and edit are both changed silently. Otherwise their handlers could apply margins or report
  // the bad length before "OK" is pressed, and the single message below would prove nothing about
  // the button.
  panel().sCheckBox2->blockSignals(true);
  panel().sCheckBox2->setChecked(false);
  panel().sCheckBox2->blockSignals(false);
  panel().sEdit10->blockSignals(true);
  // The comma lets this text through the check, so the failure comes later, at the conversion. All
  // that follows must then be skipped: widths, flags, drawing and closing the panel.
  panel().sEdit10->setText(QStringLiteral("1,2,3"));
  panel().sEdit10->blockSignals(false);
  MarginActive = 0;
  panel().sSpeedButton71->click();
  ASSERT_EQ(messages->shown().size(), 1u);  // the conversion report, once
  EXPECT_EQ(MarginWidths[1], 1.0f);
  EXPECT_EQ(MarginActive, 0);
  EXPECT_EQ(MarginsShown, 0);
  EXPECT_TRUE(panel().isVisibleTo(form.get()));
  EXPECT_TRUE(outlines.calls.isEmpty());
}

TEST_F(MarginsWindowTest, AnnulerSwitchesOffAndTestMargeDrawsTheSameWidthsAgain) {
  open();
  panel().sCheckBox2->setChecked(false);
  panel().sEdit10->setText(QStringLiteral("1,5"));
  chooseLine(1);
  panel().sEdit30->setText(QStringLiteral("3"));
  float before[MarginEntries];
  // A copy of the whole table, compared byte by byte after each button: neither "Annuler" nor
  // "Test marge" may touch a width.
  std::memcpy(before, MarginWidths, sizeof before);
  outlines.calls.clear();
  panel().sSpeedButton73->click();
  EXPECT_EQ(MarginActive, 0);
  EXPECT_EQ(MarginsShown, 0);
  EXPECT_EQ(DialogLength, 0.5);  // the whole part of 1,5, halved
  EXPECT_FALSE(panel().isVisibleTo(form.get()));
  EXPECT_FALSE(form->sizes().sSpeedButton46002->isEnabled());
  EXPECT_EQ(outlines.calls, QStringList({"size"}));
  EXPECT_EQ(std::memcmp(before, MarginWidths, sizeof before), 0);
  outlines.calls.clear();
  // The button still works while the panel is hidden. It halves the full 1,5 to 0.75, where
  // "Annuler" had halved just the 1.
  panel().sSpeedButton75->click();
  EXPECT_EQ(MarginActive, 1);
  EXPECT_EQ(DialogLength, 0.75);
  EXPECT_EQ(outlines.calls, QStringList({"size", "size margin"}));
  EXPECT_EQ(std::memcmp(before, MarginWidths, sizeof before), 0);
  EXPECT_EQ(MarginWidths[4], 3.0f);
}

// The removal runs the same check on the typed lengths. A failed check keeps the margins and the
// panel, yet the button goes off in both cases.
TEST_F(MarginsWindowTest, TheRemovalButtonIsOffWhateverTheCheckFinds) {
  open();
  panel().sSpeedButton75->click();
  ASSERT_TRUE(form->sizes().sSpeedButton46002->isEnabled());
  panel().sEdit30->blockSignals(true);
  // Set silently, so the one message counted below comes from the removal button and not from the
  // edit.
  panel().sEdit30->setText(QStringLiteral("x"));
  panel().sEdit30->blockSignals(false);
  form->sizes().sSpeedButton46002->setEnabled(true);
  form->sizes().sSpeedButton46002->click();
  EXPECT_EQ(messages->shown().size(), 1u);
  EXPECT_EQ(MarginActive, 1);  // the check failed: nothing switched off
  EXPECT_TRUE(panel().isVisibleTo(form.get()));
  EXPECT_FALSE(form->sizes().sSpeedButton46002->isEnabled());
  panel().sEdit30->setText(QStringLiteral("1"));
  // The failed attempt left the button disabled, and a disabled button ignores click().
  form->sizes().sSpeedButton46002->setEnabled(true);
  form->sizes().sSpeedButton46002->click();
  EXPECT_EQ(MarginActive, 0);
  EXPECT_FALSE(panel().isVisibleTo(form.get()));
}

TEST_F(MarginsWindowTest, TheLineBrowserWrapsAtBothEnds) {
  open();
  for (const auto& [position, line] : {std::pair{5, 1}, {0, 4}, {3, 3}}) {
    panel().sUpDown10->setPosition(position);
    panel().sUpDown10Click();
    EXPECT_EQ(panel().sUpDown10->position(), line) << position;
    EXPECT_EQ(panel().sComboBox10->currentIndex(), line - 1) << position;
    EXPECT_EQ(DrawCursor, line);
  }
}

TEST_F(MarginsWindowTest, ThePanelIsDraggedByItsTitleBarAndAClickInPlaceEndsTheTool) {
  open();
  const QPoint before = panel().pos();
  ToolMode = ToolRepositionDrawing;
  Send(panel().sPanel24, QEvent::MouseButtonPress, {5, 5});
  Send(panel().sPanel24, QEvent::MouseMove, {25, 15});
  // The panel has already moved, so this local point now lies further along on the screen. The
  // expected offset stays (20, 10): the release adds no movement of its own.
  Send(panel().sPanel24, QEvent::MouseButtonRelease, {25, 15});
  EXPECT_EQ(panel().pos(), before + QPoint(20, 10));
  // A real drag leaves the tool on; the press and release at one point further down end it.
  EXPECT_EQ(ToolMode, ToolRepositionDrawing);
  Send(panel().sTabSheet11, QEvent::MouseButtonPress, {5, 5});
  Send(panel().sTabSheet11, QEvent::MouseButtonRelease, {5, 5});
  EXPECT_EQ(ToolMode, ToolNone);
}

// The mouse travels 7 pixels each time. The figure is kept at the scale of zoom 10, so the release
// moves it by 7 * (10 / zoom) in whole numbers: 7, 70 and, with 10 / 3 = 3, 21.
TEST_F(MarginsWindowTest, TheDrawingIsDraggedOnThePlanImage) {
  for (const auto& [zoom, moved] : {std::pair{10, 7.0f}, {1, 70.0f}, {3, 21.0f}}) {
    form->sTrackBar2->setValue(zoom);
    // The figure is set up anew for each zoom, so the moves do not add up.
    FigureTop = 2;
    FigureX[0] = 100;
    FigureY[0] = 100;
    FigureX[1] = 300;
    FigureY[1] = 100;
    FigureLineFlag[0] = FigureLineFlag[1] = 1.0f;
    // A control point this small marks a line without a curve and has to stay where it is.
    FigureCurveControlX[1] = 5;
    FigureCurveControlY[1] = 5;
    ToolMode = ToolRepositionDrawing;
    emit form->Image3->mouseDown(Qt::LeftButton, {}, 20, 20);
    ASSERT_EQ(DragInProgress, 1);
    emit form->Image3->mouseMove(Qt::LeftButton, {}, 27, 20);
    const int s = 10 / zoom;
    // The preview works in screen pixels: the end point is scaled down first and then moved by the
    // plain 7. The further 4 reach the rim of its red circle; at zoom 3 that is x = 100 + 7 + 4 =
    // 111.
    EXPECT_EQ(form->Image3->canvas().pixel(300 / s + 7 + 4, 100 / s), plat::clRed) << zoom;
    emit form->Image3->mouseUp(Qt::LeftButton, {}, 27, 20);
    EXPECT_EQ(ToolMode, ToolNone);
    EXPECT_EQ(DragInProgress, 0);
    EXPECT_EQ(FigureX[0], 100 + moved) << zoom;
    EXPECT_EQ(FigureX[1], 300 + moved) << zoom;
    EXPECT_EQ(FigureY[1], 100.0f);
    EXPECT_EQ(FigureCurveControlX[1], 5.0f);
  }
  // A release without a drag moves nothing.
  emit form->Image3->mouseUp(Qt::LeftButton, {}, 90, 90);
  // The last pass ran at zoom 3, so 100 + 21 is what must remain.
  EXPECT_EQ(FigureX[0], 121.0f);
}

TEST_F(MarginsWindowTest, SteppingThePlanWhileThePanelIsOpenEntersTheProportionalChange) {
  form->show();  // the step asks which panels are on screen
  // With the panel closed a step changes nothing of the kind.
  ProportionalEditActive = 0;
  // The step is first tried with the panel closed, so the change seen later can be put down to the
  // open panel.
  form->sUpDown6_isolationClick();
  EXPECT_EQ(ProportionalEditActive, 0);
  EXPECT_FALSE(form->planLines().isVisibleTo(form.get()));

  open();
  ASSERT_TRUE(panel().isVisibleTo(form.get()));
  form->sUpDown6_isolationClick();
  EXPECT_EQ(ProportionalEditActive, 1);
  EXPECT_TRUE(form->planLines().isVisibleTo(form.get())) << "the line panel opened for the lengths";
}

TEST_F(MarginsWindowTest, EveryPointRowShowsThePointPictureInItsTypeColumn) {
  form->sizes().sSpeedButton06800->click();
  QTreeWidget* rows = panel().Mesure_enregistrer_rappel;
  ASSERT_EQ(rows->topLevelItemCount(), 5);
  for (int i = 0; i < rows->topLevelItemCount(); ++i) {
    const QIcon icon = rows->topLevelItem(i)->icon(0);
    ASSERT_FALSE(icon.isNull()) << "row " << i;
    // Copies of one QIcon share its cache key, so equal keys mean the picture was not built again
    // for each row.
    EXPECT_EQ(icon.cacheKey(), rows->topLevelItem(0)->icon(0).cacheKey()) << "one picture for every row";
  }
}

TEST_F(MarginsWindowTest, TheHiddenProfileViewImageDragsTheDrawingAsThePlanImageDoes) {
  // Looked up by its control name. The image is hidden and gets no real mouse input, so the test
  // emits its signals directly.
  plat::ImageView* profile = form->controls().get<plat::ImageView>("Image_vue_profil");
  ASSERT_NE(profile, nullptr);
  EXPECT_TRUE(profile->isHidden());
  form->sTrackBar2->setValue(10);
  ClearFigure();
  // On an empty figure the line takes entries 0 and 1, the ones read at the end.
  ASSERT_TRUE(AppendFigureLine(100, 100, 300, 100));
  ToolMode = ToolRepositionDrawing;
  emit profile->mouseDown(Qt::LeftButton, {}, 20, 20);
  ASSERT_EQ(DragInProgress, 1);
  emit profile->mouseMove(Qt::LeftButton, {}, 27, 20);
  EXPECT_EQ(MouseX, 27);
  // The events come from the profile image, but the pixel is read from Image3. At zoom 10 the
  // scale is 1, so preview and release both move by 7.
  EXPECT_EQ(form->Image3->canvas().pixel(300 + 7 + 4, 100), plat::clRed) << "the preview on the plan image";
  emit profile->mouseUp(Qt::LeftButton, {}, 27, 20);
  EXPECT_EQ(ToolMode, ToolNone);
  EXPECT_EQ(DragInProgress, 0);
  EXPECT_EQ(FigureX[0], 107.0f);
  EXPECT_EQ(FigureX[1], 307.0f);
}

}  // namespace
