// Lines by numbers in the real window: the distance-and-angle tool with its
// line dialog, the point tools with the move-point dialog, one line back and
// forward, the garment stepper, the retouch panel, the axis snap and the
// rectangle and bisector starters.
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <QRadioButton>

#include "blocks/garment_picker_panel.h"
#include "bust/bust_state.h"
#include "canvas/mouse_state.h"
#include "canvas/tool_starters.h"
#include "editing/editing_dialogs.h"
#include "editing/line_retouch_state.h"
#include "editing/retouch_panel.h"
#include "measures/measures_state.h"
#include "platform/cp1252.h"
#include "measures/measures_panel.h"
#include "plans/plans_state.h"
#include "platform/widgets.h"
#include "testsupport/shown_plan.h"
#include "tools_fixture.h"

using namespace tools;

namespace {

// Drives the real window, its line and move-point dialogs and the retouch panel, then checks the
// globals they leave behind. A canvas test first installs a handler, then clicks the canvas; the
// click opens the dialog, the handler fills it and presses its buttons, and the figure arrays show
// what came out. Figure entries are points, two to a line, so FigureTop grows by 2 for each line
// added. At the zoom of 10 one centimetre is 78 units, which gives the expected coordinates. The
// dialogs and tools share global state, so tests that loop over cases reset it before each one.
class LineNumbersWindowTest : public ToolsTest {
 protected:
  // Runs `fill` on each line (TForm2) or move-point (TForm5) dialog the
  // window opens.
  template <class Dialog>
  void onDialog(std::function<void(Dialog&)> fill) {
    // The handler returns the result the buttons pressed in `fill` have left, so a dialog that
    // `fill` does not accept is not reported as accepted. A dialog of another type fails the test
    // by its object name and is left unfilled, which avoids a null form.
    script().setModalHandler([fill](QDialog& d) {
      auto* form = qobject_cast<Dialog*>(&d);
      EXPECT_NE(form, nullptr) << d.objectName().toStdString();
      if (form) fill(*form);
      return d.result();
    });
  }
  void onLineDialog(std::function<void(TForm2&)> fill) { onDialog<TForm2>(std::move(fill)); }
  void onPointDialog(std::function<void(TForm5&)> fill) { onDialog<TForm5>(std::move(fill)); }
  // Sends one key press per character, so the text passes through the entry's key handling.
  // setText does not go that way, which is why the tests that only need a value use it instead.
  static void type(QLineEdit* edit, const QString& text) {
    for (QChar c : text) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(edit, &press);
    }
  }
  void startAtZoom10() {
    start();
    setZoom(10);
    form->sCheckBox9->setChecked(false);
  }
};

TEST_F(LineNumbersWindowTest, LineDialogCreatesTheTypedLine) {
  startAtZoom10();
  click("sSpeedButton19");
  ASSERT_EQ(ToolMode, ToolLineLengthAngle);
  // The checks inside the handler run only if the dialog opens. Without this flag a click that
  // opened nothing would skip them unnoticed.
  bool seen = false;
  onLineDialog([&](TForm2& d) {
    seen = true;
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Tracé de ligne"));
    EXPECT_EQ(d.size(), QSize(TForm2::DesignWidth, TForm2::DesignHeight));
    EXPECT_EQ(d.sLabel1->text(), "Longueur");
    EXPECT_EQ(d.sSpeedButton1->toolTip(), "Créer la droite puis sortie");
    // Enabled as the canvas asked: no start distance, "Tester" and "Tout
    // annuler" offered.
    EXPECT_FALSE(d.sEdit3->isEnabled());
    EXPECT_TRUE(d.sSpeedButton3->isEnabled());
    EXPECT_TRUE(d.sSpeedButton4->isEnabled());
    // Neither Esc nor the window manager's close ends it.
    d.reject();
    EXPECT_FALSE(d.close());
    d.sEdit1->setText("12,5");
    d.sEdit2->setText("30");
    d.sComboBox1->setCurrentIndex(1);
    // "Tester" draws the trial into the working copy and keeps the dialog.
    const int before = SecondFigureCount;
    // The trial goes to SecondFigure while the real figure waits for the create button. With 12,5
    // and 30 its end lies at x = 200 + 975 * 0.866, about 1044.5.
    d.sSpeedButton3->click();
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_EQ(LineDialogTestMode, 1);
    EXPECT_EQ(SecondFigureCount, before + 1);
    EXPECT_NEAR(SecondFigure.X[before + 2], 200 + 975 * std::cos(-30 * 3.14 / 180), 2);
    d.sSpeedButton1->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(DialogLength, 12.5);
    // The typed 30, with the second item of the list chosen, ends as -30. Since y grows downwards
    // on the canvas, the line rises from 700 to about 213.
    EXPECT_EQ(LineAngle, -30);
  });
  clickAt(200, 700);
  EXPECT_TRUE(seen);
  EXPECT_EQ(script().modalsRun(), std::vector<QString>{"Form2"});
  EXPECT_TRUE(script().shown().empty());
  ASSERT_EQ(FigureTop, 2);
  EXPECT_EQ(FigureX[0], 200.0f);
  EXPECT_EQ(FigureY[0], 700.0f);
  // 12.5 cm at -30 degrees (3.14 / 180 per degree): 975 units.
  EXPECT_NEAR(FigureX[1], 200 + 975 * std::cos(-30 * 3.14 / 180), 2);
  EXPECT_NEAR(FigureY[1], 700 + 975 * std::sin(-30 * 3.14 / 180), 2);
  EXPECT_FLOAT_EQ(FigureLineLength[1], 12.5f);
  // This pixel lies on the drawn line: at x = 600 it has risen 400 * tan(30 degrees), about 231,
  // from y = 700 to 469. It proves that the line was painted as well as stored.
  EXPECT_NE(form->Image1->canvas().pixel(600, 469), plat::clWhite);

  // The tool stays: a second line, 10 cm at 0 degrees (read as 360).
  onLineDialog([](TForm2& d) {
    d.sEdit1->setText("10");
    d.sEdit2->setText("0");
    d.sSpeedButton1->click();
  });
  clickAt(200, 900);
  ASSERT_EQ(FigureTop, 4);
  EXPECT_EQ(FigureX[2], 200.0f);
  EXPECT_EQ(FigureY[2], 900.0f);
  // 10 cm at 78 units each is 780, so the end is at 200 + 780 = 980.
  EXPECT_NEAR(FigureX[3], 980, 2);
  EXPECT_EQ(FigureY[3], 900.0f);
}

TEST_F(LineNumbersWindowTest, ATestedLineTakesThePickedNameInTheNamesPlan) {
  startAtZoom10();
  testsupport::ChooseProfileSecondPlan(*form);
  const PlanRef plan = testsupport::ProfileSecondPlan;
  click("sSpeedButton19");
  // "Tester", a measure picked in the dialog, then "Créer".
  const auto testedLine = [](const char* measure) {
    return [measure](TForm2& d) {
      d.sEdit1->setText("12,5");
      d.sEdit2->setText("30");
      d.sSpeedButton3->click();
      // Stands for the pick of a measure. It comes after the trial and before the create button,
      // so the test shows that a name picked between the two still reaches the line.
      plat::putField(PendingMeasureName, QString::fromLatin1(measure));
      d.sSpeedButton1->click();
    };
  };
  onLineDialog(testedLine("Carrure"));
  clickAt(200, 700);
  ASSERT_EQ(FigureTop, 2);
  // The name is stored at the entry of the line's end point: 1 for the first line, whose points
  // are entries 0 and 1, and 3 for the second.
  EXPECT_EQ(plat::getField(PlanLineNames[plan.view][plan.plan][1]), "Carrure");
  EXPECT_EQ(plat::getField(PlanLineNames[2][1][1]), QString::fromUtf8("Non identifié!"));

  // With no plan selected the next line's name goes to plan 0 of the
  // selected view, and only there.
  form->measures().sComboBox14->setCurrentIndex(-1);
  onLineDialog(testedLine("Dos"));
  clickAt(200, 900);
  ASSERT_EQ(FigureTop, 4);
  EXPECT_EQ(plat::getField(PlanLineNames[plan.view][0][3]), "Dos");
  for (int v = 0; v < PlanViews; ++v)
    for (int p = 0; p < PlansPerView; ++p) {
      if (v == plan.view && p == 0) continue;
      // Entry 4 is looked at beside entry 3 so that a name written one place too far is found too.
      for (int entry : {3, 4}) EXPECT_NE(plat::getField(PlanLineNames[v][p][entry]), "Dos") << v << " " << p;
    }
}

TEST_F(LineNumbersWindowTest, LineDialogRefusesTwiceAndReturnsWithoutALine) {
  startAtZoom10();
  click("sSpeedButton19");
  onLineDialog([&](TForm2& d) {
    d.sEdit2->setText("30");
    // The length is still empty, so a single press shows two messages and leaves the dialog open.
    // An ASSERT that fails here leaves only the handler; the rest of the test goes on.
    d.sSpeedButton1->click();
    EXPECT_NE(d.result(), QDialog::Accepted);
    ASSERT_EQ(script().shown().size(), 2u);
    EXPECT_EQ(script().shown()[1].text,
              "Vous devez renseigner la longueur de la droite! au format (00,00) !");
    // Leaving by this button clears the length and the angle and raises DialogCancelled. The
    // canvas click that opened the dialog then adds no line and puts the flag back to 0, as
    // checked after it.
    d.sSpeedButton2->click();
    EXPECT_EQ(LineAngle, 0);
    EXPECT_EQ(DialogLength, 0);
    EXPECT_EQ(DialogCancelled, 1);
  });
  clickAt(200, 700);
  EXPECT_EQ(FigureTop, 0);
  EXPECT_EQ(DialogCancelled, 0);
}

TEST_F(LineNumbersWindowTest, LineDialogInEnglishKeepsItsDesignTexts) {
  startAtZoom10();
  // The language and the three flags are set before the dialog is built, because its texts and
  // enabled buttons are checked right after construction.
  LanguageIndex = 1;
  LineDialogFromCanvas = 1;
  LineDialogFromClick = 0;
  LineDialogContinue = 0;
  TForm2 d;
  EXPECT_EQ(d.sLabel1->text(), "Longueur :");
  EXPECT_TRUE(d.sSpeedButton1->toolTip().isEmpty());
  EXPECT_TRUE(d.sEdit3->isEnabled());
  EXPECT_FALSE(d.sSpeedButton3->isEnabled());
  EXPECT_FALSE(d.sSpeedButton4->isEnabled());
  d.sSpeedButton3->click();  // disabled: nothing
  EXPECT_TRUE(script().shown().empty());
  d.sSpeedButton1->click();
  ASSERT_EQ(script().shown().size(), 2u);
  EXPECT_EQ(script().shown()[0].title, "Message de Vardelis");
  EXPECT_EQ(script().shown()[0].text, "You must enter the length of the line! In the format (00,00) !");
}

TEST_F(LineNumbersWindowTest, TypingHoldsFourCharactersAPickedMeasureIsWhole) {
  startAtZoom10();
  TForm2 d;
  type(d.sEdit1, "12345");
  EXPECT_EQ(d.sEdit1->text(), "1234");
  // The runner takes the place of the measure dialog and leaves its value in MeasureValueText,
  // from where the button fills the entry. It is set once and serves both dialog types.
  SetMeasurePickRunner([](QWidget*) { plat::putField(MeasureValueText, QStringLiteral("123,456")); });
  d.sSpeedButton34->click();
  // Seven characters arrive whole, although typing stops at four: 12345 was cut to 1234 above.
  EXPECT_EQ(d.sEdit1->text(), "123,456");
  TForm5 p;
  p.sSpeedButton34->click();
  EXPECT_EQ(p.sEdit1->text(), "123,456");
  // The runner is not tied to a dialog object, so it has to be taken out here or it would still
  // answer the next pick.
  SetMeasurePickRunner(nullptr);
  // Without a runner the measurement-access dialog is shown.
  script().clear();
  d.sSpeedButton34->click();
  ASSERT_EQ(script().modalsRun().size(), 1u);
  EXPECT_EQ(script().modalsRun()[0], "Form3");
}

// The keyboard's Enter and Escape in an entry or list of the two dialogs
// press no button: the dialogs act on their buttons' clicks only, and stay
// open.
TEST_F(LineNumbersWindowTest, EnterAndEscapePressNoButtonOfTheDialogs) {
  startAtZoom10();
  LineDialogFromCanvas = LineDialogFromClick = LineDialogContinue = 1;
  struct Case {
    const char* dialog;
    int key;
  };
  const Case cases[] = {{"Form2", Qt::Key_Return}, {"Form2", Qt::Key_Enter}, {"Form2", Qt::Key_Escape},
                        {"Form5", Qt::Key_Return}, {"Form5", Qt::Key_Escape}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.dialog) + " " + std::to_string(c.key));
    script().clear();
    // The dialogs' buttons write these globals. Starting from 0 means that a value found after the
    // key presses can only come from a button that was pressed by them.
    DialogCancelled = 0;
    LineDialogTestMode = 0;
    DialogDistance = 0;
    std::unique_ptr<QDialog> d;
    QLineEdit* entry = nullptr;
    if (std::strcmp(c.dialog, "Form2") == 0) {
      auto* line = new TForm2;
      entry = line->sEdit1;
      d.reset(line);
    } else {
      auto* point = new TForm5(nullptr, 10);
      entry = point->sEdit1;
      d.reset(point);
    }
    d->show();
    // With a number in the entry, a button pressed by mistake would have something to work on and
    // would not stop at the message for an empty entry.
    entry->setText(QStringLiteral("5"));
    // Every entry the user types or chooses in.
    for (QWidget* w : d->findChildren<QWidget*>()) {
      // Buttons are left out because the rule concerns the entries and lists; disabled widgets and
      // those that take no focus could not receive the key from a user.
      if (!w->isEnabled() || w->focusPolicy() == Qt::NoFocus || qobject_cast<QAbstractButton*>(w)) continue;
      QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
      QApplication::sendEvent(w, &press);
    }
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(DialogCancelled, 0);
    EXPECT_EQ(LineDialogTestMode, 0);
    EXPECT_EQ(DialogDistance, 0.0f);
    EXPECT_TRUE(script().shown().empty());
    EXPECT_TRUE(script().modalsRun().empty());
  }
}

// The dialog is given the line's length, 10, and shows it as the maximum. The limit itself is out
// of range: 10 is refused with a message and the dialog stays open, while 9,9 is accepted.
TEST_F(LineNumbersWindowTest, MovePointDialogOnATenCentimetreLine) {
  startAtZoom10();
  FirstPointX = 100;
  FirstPointY = 100;
  SecondPointX = 879;
  SecondPointY = 100;
  TForm5 d(nullptr, 10);
  EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Point déplacé"));
  EXPECT_EQ(d.sEdit3->text(), "10");
  EXPECT_EQ(d.sSpeedButton2->text(), "annuler");
  d.sEdit1->setText("10");
  d.sSpeedButton1->click();
  ASSERT_EQ(script().shown().size(), 1u);
  EXPECT_EQ(script().shown()[0].text,
            QString::fromUtf8("La longueur saisie est hors limite ! Veuillez saisir un nombre < à la longueur maxi!"));
  EXPECT_NE(d.result(), QDialog::Accepted);
  d.sEdit1->setText("9,9");
  d.sSpeedButton1->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(DialogDistance, 9.0);
}

TEST_F(LineNumbersWindowTest, PointToolsPlaceAtTheTypedDistance) {
  struct Case {
    const char* button;
    int sx, sy;
    int top;
  };
  // Two centimetres are 156 units, so the point lands at 100 + 156 = 256 along the line. The lines
  // lean by 2 or 3 units, yet the other coordinate must stay exactly 100: they count as upright or
  // level. The second button stores the point twice, hence 4 entries where the first gives 3.
  const Case cases[] = {{"sSpeedButton40", 103, 400, 3}, {"sSpeedButton40", 400, 102, 3}, {"sSpeedButton17", 103, 400, 4}};
  startAtZoom10();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.sx));
    ResetAllState(StateReset::Start);
    AppendFigureLine(100, 100, static_cast<float>(c.sx), static_cast<float>(c.sy));
    click(c.button);
    onPointDialog([](TForm5& d) {
      d.sEdit1->setText("2");
      d.sSpeedButton1->click();
    });
    // The two clicks pick the line by its ends. The typed distance runs from the end clicked
    // first, so swapping them would move the expected point.
    clickAt(100, 100);
    clickAt(c.sx, c.sy);
    ASSERT_EQ(FigureTop, c.top);
    const float x = c.sx == 400 ? 256.0f : 100.0f, y = c.sx == 400 ? 100.0f : 256.0f;
    EXPECT_EQ(FigureX[2], x);
    EXPECT_EQ(FigureY[2], y);
    if (c.top == 4) {
      EXPECT_EQ(FigureX[3], x);
      EXPECT_EQ(FigureY[3], y);
    }
  }
  // Cancel: nothing placed and the tool ends.
  ResetAllState(StateReset::Start);
  AppendFigureLine(100, 100, 103, 400);
  click("sSpeedButton40");
  onPointDialog([](TForm5& d) { d.sSpeedButton2->click(); });
  clickAt(100, 100);
  clickAt(103, 400);
  EXPECT_EQ(FigureTop, 2);
  EXPECT_EQ(ToolMode, ToolNone);
}

TEST_F(LineNumbersWindowTest, PointOnAxisRefusedWhenItsTwoEntriesDoNotFit) {
  startAtZoom10();
  fillFigure(117);
  AppendFigureLine(100, 100, 103, 400);  // entries 117 and 118
  ASSERT_EQ(FigureTop, 119);
  // The tool is set directly, so the refusal below comes from the canvas clicks and not from a
  // starter button.
  ToolMode = ToolPointOnAxis;
  onPointDialog([](TForm5& d) {
    d.sEdit1->setText("2");
    d.sSpeedButton1->click();
  });
  clickAt(100, 100);
  clickAt(103, 400);
  EXPECT_EQ(FigureTop, 119);
  // The room is checked before the distance is asked for: two more entries would make 121, and the
  // user gets the message without having filled in a dialog.
  EXPECT_TRUE(script().modalsRun().empty());
  ASSERT_EQ(script().shown().size(), 1u);
  EXPECT_TRUE(script().shown()[0].text.startsWith("Le tracé en cours a atteints"));
}

TEST_F(LineNumbersWindowTest, StepBackAndForwardThroughTheButtons) {
  start();
  for (int k = 0; k < 3; ++k) AppendFigureLine(100.0f + 50 * k, 100, 100.0f + 50 * k, 300);
  // The lines were added without going through the window, so the button is enabled by hand before
  // it is clicked.
  button("sSpeedButton24")->setEnabled(true);
  click("sSpeedButton24");
  EXPECT_EQ(FigureTop, 4);
  // UndoTop keeps the height before the step back, 6, which is how far the forward button can go.
  // The figure goes from 6 to 4 and back to 6; one more click changes nothing and the button is
  // off after it.
  EXPECT_EQ(UndoTop, 6);
  EXPECT_TRUE(enabled("sSpeedButton25"));
  click("sSpeedButton25");
  EXPECT_EQ(FigureTop, 6);
  click("sSpeedButton25");
  EXPECT_EQ(FigureTop, 6);
  EXPECT_FALSE(enabled("sSpeedButton25"));
}

// The step-forward button after a step back: on at once, unless the back
// view of a bust is current.
TEST_F(LineNumbersWindowTest, StepBackEnablesStepForwardAsTheTimerDoes) {
  struct Case {
    int backView;
    bool forward;
  };
  const Case cases[] = {{0, true}, {1, false}};
  start();
  for (const Case& c : cases) {
    FigureTop = 0;
    // The step back of the previous case leaves its own counts behind, so they are cleared with
    // the figure before the three lines are drawn again.
    LineCount = RedoLimit = 0;
    for (int k = 0; k < 3; ++k) AppendFigureLine(100.0f + 50 * k, 100, 100.0f + 50 * k, 300);
    BustBackView = c.backView;
    button("sSpeedButton24")->setEnabled(true);
    // Switched off first, so that finding it enabled afterwards is the work of the step back.
    button("sSpeedButton25")->setEnabled(false);
    click("sSpeedButton24");
    EXPECT_EQ(FigureTop, 4) << c.backView;
    EXPECT_EQ(enabled("sSpeedButton25"), c.forward) << c.backView;
    BustBackView = 0;
  }
}

TEST_F(LineNumbersWindowTest, GarmentStepperWrapsToTheFirstType) {
  start();
  GarmentPickerPanel& picker = form->garmentPicker();
  // Positions run from 1 to 12 while the list and the type buttons count from 0, so position 12 is
  // index 11. One step up from there gives position 1, index 0, and just that type's button stays
  // enabled.
  picker.sUpDown4->setPosition(12);
  picker.sUpDown4->click(true);
  EXPECT_EQ(picker.sUpDown4->position(), 1);
  EXPECT_EQ(picker.sComboBox13_selection_type->currentText(), QString::fromUtf8("Chemisier cintré"));
  for (int t = 0; t < GarmentPickerPanel::GarmentTypes; ++t)
    EXPECT_EQ(picker.typeButtons[t]->isEnabled(), t == 0) << t;
  EXPECT_EQ(picker.typeButtons[0]->objectName(), "SpeedButton21_chemisier");
  // Down from the first type wraps to the last, "Robe cintré".
  picker.sUpDown4->click(false);
  EXPECT_EQ(picker.sUpDown4->position(), 12);
  EXPECT_EQ(picker.sComboBox13_selection_type->currentIndex(), 11);
  EXPECT_TRUE(picker.typeButtons[11]->isEnabled());
}

TEST_F(LineNumbersWindowTest, RetouchLengthensTheBrowsedLineAndRestores) {
  start();
  setZoom(10);
  RetouchPanel& panel = form->retouch();
  // The line is laid out around the middle of the canvas. It reaches 800 units to the left and 200
  // to the right, and the short second line crosses it at c + 10.
  const float c = static_cast<float>(form->Image2->canvas().width() / 2);
  AppendFigureLine(c - 800, 1000, c + 200, 1000);
  AppendFigureLine(c + 10, 900, c + 10, 1100);
  // The pair as the horizontal selection sets it.
  RetouchPointX[0] = c - 800;
  RetouchPointY[0] = 1000;
  RetouchMatchX[0] = c + 200;
  RetouchMatchY[0] = 1000;
  panel.show();
  panel.sUpDown8->setPosition(0);
  panel.sUpDown8->click(false);
  // The browsed line is 1000 units long, and 1000 / 78 gives 12,82 cm.
  EXPECT_EQ(panel.sEdit9->text(), "12,82");
  EXPECT_EQ(LineBrowseActive, 1);
  panel.sEdit13->setText("2");
  panel.sSpeedButton54_modif1->setEnabled(true);
  panel.sSpeedButton54_modif1->click();
  // The 2 cm added are 156 units, shared equally by the two ends: 78 to the left gives c - 878 and
  // 78 to the right c + 278. The crossing line does not move.
  EXPECT_EQ(FigureX[0], c - 878);
  EXPECT_EQ(FigureX[1], c + 278);
  EXPECT_EQ(FigureX[2], c + 10);
  EXPECT_TRUE(panel.sSpeedButton43_restor->isEnabled());
  panel.sSpeedButton43_restor->click();
  EXPECT_EQ(FigureX[0], c - 800);
  EXPECT_EQ(FigureX[1], c + 200);
  EXPECT_FALSE(panel.sSpeedButton43_restor->isEnabled());
  EXPECT_TRUE(script().shown().empty());
}

TEST_F(LineNumbersWindowTest, RetouchRefusesAChangeThatIsNoNumber) {
  start();
  AppendFigureLine(100, 1000, 900, 1000);
  RetouchPanel& panel = form->retouch();
  panel.sEdit13->setText("2,,5");
  EXPECT_EQ(script().shown().size(), 1u) << "the shift entry reports it as it is typed";
  panel.sSpeedButton54_modif1->setEnabled(true);
  panel.sSpeedButton54_modif1->click();
  // The second message comes from the button, which reads the entry again. It leaves the line as
  // it was and so offers nothing to restore.
  EXPECT_EQ(script().shown().size(), 2u);
  EXPECT_EQ(FigureX[0], 100.0f);
  EXPECT_FALSE(panel.sSpeedButton43_restor->isEnabled());
}

TEST_F(LineNumbersWindowTest, RetouchPanelControlsAsDesigned) {
  start();
  RetouchPanel& panel = form->retouch();
  EXPECT_EQ(panel.objectName(), "sPanel58");
  EXPECT_FALSE(panel.isVisible());
  EXPECT_TRUE(panel.sRadioButton30_H->isChecked());
  EXPECT_TRUE(panel.sRadioButton31->isChecked());
  EXPECT_EQ(panel.sUpDown8->maximum(), 120);
  EXPECT_EQ(panel.sPageControl5->tabText(1), "Vertical");
  EXPECT_FALSE(panel.sSpeedButton54_modif1->isEnabled());
  EXPECT_EQ(panel.sSpeedButton54_modif1->text(), "Modifier");
  // The vertical selection pairs the start points with the lowest level.
  AppendFigureLine(100, 500, 100, 1000);
  // Checking the button is enough to run the selection. The level is the larger y of the line,
  // 1000 and not 500, because y grows downwards, and the panel turns to its vertical page.
  panel.sRadioButton32_V->setChecked(true);
  EXPECT_EQ(DimensionLineY, 1000);
  EXPECT_EQ(panel.sPageControl5->currentIndex(), 1);
  EXPECT_EQ(RetouchMatchY[0], 1000.0f);
}

TEST_F(LineNumbersWindowTest, AxisSnapStraightensAndUndoGivesBack) {
  start();
  AppendFigureLine(100, 100, 120, 300);
  // A third point is written by hand, since AppendFigureLine adds points in pairs. The snap brings
  // the x of the points 120 and 140 to that of the first, 100, and the undo button returns both
  // values without changing the number of entries.
  FigureX[2] = 140;
  FigureY[2] = 500;
  FigureTop = 3;
  click("sSpeedButton56_axe");
  EXPECT_EQ(FigureX[1], 100.0f);
  EXPECT_EQ(FigureX[2], 100.0f);
  EXPECT_TRUE(enabled("sSpeedButton26"));
  click("sSpeedButton26");
  EXPECT_EQ(FigureX[1], 120.0f);
  EXPECT_EQ(FigureX[2], 140.0f);
  EXPECT_EQ(FigureTop, 3);
}

TEST_F(LineNumbersWindowTest, RectangleAndBisectorStarters) {
  start();
  struct Case {
    const char* button;
    int code;
    int entries;
    bool starts;
  };
  // The pairs sit on both sides of the limit: with 94 entries in the figure each tool starts, with
  // 95 it is refused with one message and no tool is left active.
  for (const Case& c : {Case{"sSpeedButton39", ToolRectangle, 94, true}, Case{"sSpeedButton41", ToolBisectorPoint, 94, true},
                        Case{"sSpeedButton39", ToolRectangle, 95, false}, Case{"sSpeedButton41", ToolBisectorPoint, 95, false}}) {
    SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.entries));
    ResetAllState(StateReset::Start);
    script().clear();
    fillFigure(c.entries);
    // A cursor no starter is expected to choose, so that any change by the starter can be seen.
    form->Image1->setCursor(Qt::WaitCursor);
    click(c.button);
    EXPECT_EQ(ToolMode, c.starts ? c.code : ToolNone);
    EXPECT_EQ(TwoPointState, c.starts ? 1 : 0);
    if (c.starts) {
      EXPECT_NE(form->Image1->cursor().shape(), Qt::WaitCursor);
      EXPECT_TRUE(script().shown().empty());
    } else {
      ASSERT_EQ(script().shown().size(), 1u);
      EXPECT_TRUE(script().shown()[0].text.startsWith("Le tracé en cours a atteints"));
    }
  }
}

}  // namespace
