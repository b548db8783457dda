// The settings tab in the real window: the default settings, the pixels per
// centimetre with its empty item, the colours and pen widths as the drawing
// uses them, the information line across the page tabs and the floating
// panels opened on mouse-over.
#include <QCheckBox>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QMouseEvent>
#include <QScrollArea>
#include <QEnterEvent>
#include <QPushButton>
#include <QTabWidget>

#include "main/settings_panel.h"
#include "measures/measures_panel.h"
#include "tools_fixture.h"

using namespace tools;

namespace {

// Drives the settings tab as a user would, on top of the window that start() opens. The helpers
// exist because setting a widget's value from code does not send the signals and events that a
// real choice or mouse movement sends.
class SettingsWindowTest : public ToolsTest {
 protected:
  // setCurrentIndex alone does not emit activated, which Qt keeps for choices made by the user, so
  // the signal is sent by hand. The index is set first so that a slot reading the box sees the new
  // item.
  static void choose(QComboBox* box, int index) {
    box->setCurrentIndex(index);
    emit box->activated(index);
  }
  // The colour decides the index here, so the index is read back after the selection and sent with
  // the signal.
  static void chooseColour(plat::ColorCombo* box, plat::TColor c) {
    box->setSelectedColor(c);
    emit box->activated(box->currentIndex());
  }
  // The event goes straight to the widget and is handled before the call returns, so neither the
  // real pointer nor an event loop is needed.
  void hover(QWidget* w) {
    QEnterEvent e(QPointF(2, 2), QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(w, &e);
  }
};

TEST_F(SettingsWindowTest, StartColoursAndTheDefaultSettings) {
  start();
  SettingsPanel& s = form->settings();
  EXPECT_EQ(s.objectName(), "sPanel31");
  EXPECT_EQ(s.sColorBox_couleur_base->selectedColor(), plat::clMenuHighlight);
  EXPECT_EQ(s.sColorBox_couleur_element->selectedColor(), plat::clMenuHighlight);
  EXPECT_EQ(s.sColorBox_couleur_grille->selectedColor(), plat::clHighlight);
  EXPECT_EQ(s.sColorBox4_bras->selectedColor(), plat::clInactiveCaption);
  EXPECT_EQ(s.sColorBox2_corp_aut->selectedColor(), plat::clGradientActiveCaption);
  EXPECT_EQ(s.sColorBox3_corp_bas->selectedColor(), plat::clSkyBlue);
  EXPECT_EQ(s.sColorBox_couleur_taille->selectedColor(), plat::clSkyBlue);
  EXPECT_EQ(s.sColorBox_couleur_marge->selectedColor(), plat::clScrollBar);
  EXPECT_TRUE(s.sCheckBox25->isChecked());
  EXPECT_EQ(s.parametre->text(), "Paramètre par défaut");

  // These values are moved away from the defaults first, so the checks after the click show what
  // the button sets and what it leaves alone.
  s.sComboBox_taille->setCurrentIndex(5);
  s.sComboBox4->setCurrentIndex(1);
  s.sComboBox_pixel_cm->setCurrentIndex(2);
  s.sColorBox_couleur_base->setSelectedColor(plat::clRed);
  s.sColorBox2_corp_aut->setSelectedColor(plat::clLime);
  click("parametre");
  EXPECT_EQ(s.sComboBox_taille->currentText(), "36");
  EXPECT_EQ(s.sComboBox4->currentText(), "Feuille A4");
  EXPECT_EQ(s.sComboBox_pixel_cm->currentText(), "78");
  EXPECT_EQ(s.sColorBox_couleur_grille->selectedColor(), plat::clMaroon);
  EXPECT_EQ(s.sColorBox_couleur_base->selectedColor(), plat::clRed);  // left as it is
  EXPECT_EQ(s.sColorBox4_bras->selectedColor(), plat::clGradientActiveCaption);
  EXPECT_EQ(s.sColorBox2_corp_aut->selectedColor(), plat::clActiveCaption);
  EXPECT_EQ(s.sColorBox2_buste->selectedColor(), plat::cl3DDkShadow);

  // The grid takes the grid colour box.
  setZoom(1);
  click("sSpeedButton4600");
  // Maroon is the grid colour that the default settings button put into the box above, so this
  // pixel shows that the drawing uses the value set by the button.
  EXPECT_EQ(form->Image2->canvas().pixel(330, 300), plat::clMaroon);
}

TEST_F(SettingsWindowTest, EmptyPixelsPerCentimetreItemIsReportedAndKeepsTheValue) {
  start();
  choose(form->settings().sComboBox_pixel_cm, 4);
  ASSERT_EQ(PixelsPerCm, 68);
  // Drops any earlier messages so that the count below covers the empty item alone.
  script().clear();
  // Item 16 has no text, so it cannot be read as a number. The message quotes the empty text and
  // the 68 chosen before stays in force.
  choose(form->settings().sComboBox_pixel_cm, 16);
  EXPECT_EQ(PixelsPerCm, 68);
  ASSERT_EQ(script().shown().size(), 1u);
  EXPECT_EQ(script().shown()[0].text, "«  » n'est pas une valeur numérique correcte.");
  EXPECT_EQ(script().shown()[0].icon, plat::Icon::Error);
}

TEST_F(SettingsWindowTest, ColoursAndPenWidthsRedrawTheFigure) {
  start();
  setZoom(1);
  // At zoom 1 the figure is drawn at a tenth of its coordinates: the line runs from x 100 to 120
  // at y 100, and pixel (110, 100) is its middle.
  AppendFigureLine(1000, 1000, 1200, 1000);
  SettingsPanel& s = form->settings();
  chooseColour(s.sColorBox_couleur_base, plat::clRed);
  EXPECT_EQ(form->Image1->canvas().pixel(110, 100), plat::clRed);
  // A second colour shows that each choice redraws the line already on the canvas, not just the
  // first.
  chooseColour(s.sColorBox_couleur_base, plat::clGreen);
  EXPECT_EQ(form->Image1->canvas().pixel(110, 100), plat::clGreen);

  choose(s.sComboBox20, 2);
  EXPECT_EQ(PenWidth, 3);
  EXPECT_EQ(form->Image3->canvas().pen().width, 3);
  choose(s.sComboBox20, 3);  // the empty item
  // Unlike the pixels per centimetre, an empty pen width is accepted and counts as 0.
  EXPECT_EQ(PenWidth, 0);

  choose(s.sComboBox18, 1);
  EXPECT_TRUE(info().startsWith("Si le zoom d'écart de taille est changé"));
  EXPECT_EQ(infoColour(), plat::toQColor(plat::clFuchsia));
}

// "Correction liaison" joins the close points of the base trace when it
// becomes checked (the joining works at zoom 2 and leaves zoom 1).
TEST_F(SettingsWindowTest, PointJoiningRunsWhenCorrectionIsChecked) {
  start();
  QCheckBox* box = form->settings().sCheckBox25;
  setZoom(5);
  // The box is checked from the start, so this first click unchecks it. The zoom of 5 must
  // survive, which shows that unchecking does not run the joining.
  box->click();
  ASSERT_FALSE(box->isChecked());
  EXPECT_EQ(form->sTrackBar1->value(), 5);
  box->click();
  ASSERT_TRUE(box->isChecked());
  EXPECT_EQ(form->sTrackBar1->value(), 1);
}

TEST_F(SettingsWindowTest, MeasurementTabKeepsTheInformationLineForTheDrawingTab) {
  start();
  QTabWidget* tabs = form->sPageControl2;
  form->message_info->setText(QStringLiteral("Dessiner le devant"));
  tabs->setCurrentWidget(&form->measures());
  EXPECT_EQ(info(), "Action possible : Rappeler ou Créer un nouveau fichier de mesure");
  EXPECT_EQ(infoColour(), plat::toQColor(plat::clMaroon));
  // Leaving the drawing tab stores its line here, and coming back shows it again; the measurement
  // tab puts its own text in between.
  EXPECT_EQ(SavedGuidanceCaption, "Dessiner le devant");
  tabs->setCurrentWidget(form->sTabSheet4);
  EXPECT_EQ(info(), "Dessiner le devant");

  // A second visit keeps the first text; a long one is kept to 255.
  form->message_info->setText(QStringLiteral("autre"));
  tabs->setCurrentWidget(&form->measures());
  tabs->setCurrentWidget(form->sTabSheet4);
  EXPECT_EQ(info(), "Dessiner le devant");
  // A stored text is not replaced by a later one, so it is emptied here to let the long line be
  // taken: 400 characters go in and 255 are kept.
  SavedGuidanceCaption.clear();
  form->message_info->setText(QString(400, QLatin1Char('x')));
  tabs->setCurrentWidget(&form->measures());
  EXPECT_EQ(SavedGuidanceCaption.size(), 255);
}

TEST_F(SettingsWindowTest, FloatingPanelsOpenOnMouseOver) {
  start();
  // A child counts as visible only while its window is shown, so without this the isVisible checks
  // could not succeed.
  form->show();
  hover(button("SpeedButton27_coef"));
  EXPECT_TRUE(form->sPanel61->isVisible());
  EXPECT_EQ(form->sPanel61->pos(), QPoint(40, 166));
  hover(form->sPanel3);
  EXPECT_FALSE(form->sPanel61->isVisible());

  // A press in the garment picker gives it the focus, so that the wheel
  // scrolls it.
  if (auto* picker = child<QAbstractScrollArea>("ScrollBox3")) {
    // The focus is put elsewhere first, so the check below proves that the press moved it.
    form->ScrollBox5->setFocus();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), picker->viewport()->mapToGlobal(QPointF(3, 3)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // A scroll area gets its mouse events through its viewport, so the press is sent there, while
    // the focus is expected on the area itself.
    QApplication::sendEvent(picker->viewport(), &press);
    // Asks the form for its focus child, which Qt keeps even when the window is not the active one
    // on the desktop.
    EXPECT_EQ(form->focusWidget(), picker);
  } else {
    // Records the failure without leaving the test, so the panel check that follows still runs.
    ADD_FAILURE() << "ScrollBox3";
  }

  hover(button("SpeedButton140"));
  QWidget* grid = child("sPanel19");
  EXPECT_TRUE(grid->isVisible());
  EXPECT_EQ(grid->geometry(), QRect(120, 498, 137, 125));
}

}  // namespace
