// The dressing bust in the real main window: the bust panel sPanel38 with
// its sides, arms and thumbnail, a project started on a bust, "Retirer le
// buste", the base-pattern panel of the sleeve and back views with its
// retouch memos, the point-cut tool's warning and the bust views drawn on
// Image2 through the window's controls.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QGroupBox>
#include <QFile>
#include <QAction>
#include <QLabel>
#include <QCoreApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QToolButton>
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "blocks/blocks_panel.h"
#include "blocks/garment_picker_panel.h"
#include "bust/bust_commands.h"
#include "bust/bust_creation_panel.h"
#include "recording_commands.h"
#include "bust/bust_measures.h"
#include "bust/bust_project.h"
#include "bust/bust_selection_panel.h"
#include "bust/bust_state.h"
#include "bust/bust_views.h"
#include "bust/mould_projection_panel.h"
#include "canvas/figure_model.h"
#include "canvas/mouse_state.h"
#include "canvas/trace_state.h"
#include "editing/retouch_memos_state.h"
#include "main/form1.h"
#include "measures/measures_state.h"
#include "plans/plans_state.h"
#include "platform/clock.h"
#include "platform/colors.h"
#include "platform/messages.h"
#include "platform/widgets.h"
#include "program/state_reset.h"
#include "projects/projects_state.h"
#include "testsupport/testsupport.h"
#include "texts/texts_state.h"

namespace talven {
namespace {

bool AllWhite(const plat::Canvas& c) {
  const QImage image = c.toImage();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) return false;
  return true;
}

class BustViewWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::setFixedNow(QDateTime(QDate(2024, 5, 3), QTime(10, 0)));
    setBustProjectCommands(&commands);
    form = std::make_unique<TForm1>();
    std::memset(MemoTop, 0, sizeof MemoTop);
  }
  void TearDown() override {
    if (form) form->close();
    form.reset();
    setBustProjectCommands(nullptr);
    ResetAllState(StateReset::Start);
    LanguageIndex = 0;
    plat::setFixedNow(QDateTime());
  }
  BustSelectionPanel& panel() { return form->bustSelection(); }
  BaseBlocksPanel& bases() { return form->basePatterns(); }
  QToolButton* button(const char* name) { return form->controls().get<QToolButton>(name); }
  QString info() { return form->message_info->text(); }
  QColor infoColour() { return form->message_info->palette().color(QPalette::WindowText); }

  testsupport::TempHome home;
  plat::ScriptedMessageService messages;
  RecordingCommands commands;
  std::unique_ptr<TForm1> form;
};

TEST_F(BustViewWindowTest, TheBustButtonOpensThePanelAtItsPlace) {
  QWidget* p = form->controls().get<QWidget>("sPanel38");
  ASSERT_EQ(p, &panel());
  EXPECT_TRUE(p->isHidden());
  EXPECT_EQ(form->Image_ceapbooking, panel().Image_ceapbooking);
  EXPECT_EQ(panel().Image_ceapbooking->canvas().width(), 145);
  EXPECT_EQ(panel().Image_ceapbooking->canvas().height(), 217);
  EXPECT_EQ(panel().Image_ceapbooking->size(), QSize(149, 229));
  EXPECT_TRUE(panel().sRadioButton23->isChecked());
  EXPECT_TRUE(panel().sRadioButton25->isChecked());
  EXPECT_TRUE(panel().sCheckBox_visuel->isChecked());
  EXPECT_FALSE(panel().sSpeedButton_annule->isEnabled());

  button("sSpeedButtonBust")->click();
  EXPECT_FALSE(p->isHidden());
  EXPECT_EQ(p->geometry(), QRect(1056, 48, 425, 457));
  EXPECT_EQ(info(), QString::fromUtf8("Pour créer un projet avec buste et avec ou sans tracé de base, vous devez "
                                      "sélectionner un buste et ses paramètres, puis cliquer sur le bouton Créer ou "
                                      "rappeler."));
  EXPECT_EQ(panel().sLabel21->text(), "Buste de base : Taille " + QString::number(ProjectSizeText.toInt()));
  EXPECT_FALSE(panel().sSpeedButton_annule->isEnabled()) << "no side is chosen";
  EXPECT_FALSE(form->controls().get<QWidget>("sPanel3")->isHidden());

  // Closed by "Fermer"; in English the size caption moves to 144.
  panel().sSpeedButton85->click();
  EXPECT_TRUE(p->isHidden());
  LanguageIndex = 1;
  form->sSpeedButtonBustClick();
  EXPECT_EQ(panel().sLabel21->text(), "Base Bust: Waist " + QString::number(ProjectSizeText.toInt()));
  EXPECT_EQ(panel().sLabel21->x(), 144);
  // Italian has no text: English.
  LanguageIndex = 2;
  form->sSpeedButtonBustClick();
  EXPECT_TRUE(info().startsWith("To create a project with bust"));
}

TEST_F(BustViewWindowTest, TheProjectOptionIsAGroupOfTheBustPanel) {
  auto* group = form->controls().get<QGroupBox>("sGroupBox17");
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->parentWidget(), &panel());
  EXPECT_EQ(group->title(), QStringLiteral("Option"));
  EXPECT_TRUE(panel().rect().contains(group->geometry()));
  for (QRadioButton* r : {form->sRadioButton30_avec_tracer_base, form->sRadioButton31_sans_tracer}) {
    EXPECT_EQ(r->parentWidget(), group) << r->objectName().toStdString();
    EXPECT_TRUE(group->rect().contains(r->geometry())) << r->objectName().toStdString();
  }
  // The free trace unticks the base access, here and in the settings.
  form->sRadioButton30_avec_tracer_base->setChecked(true);
  form->RadioButton1->setChecked(true);
  form->sRadioButton31_sans_tracer->click();
  EXPECT_FALSE(form->sRadioButton30_avec_tracer_base->isChecked());
  EXPECT_FALSE(form->RadioButton1->isChecked());
  EXPECT_TRUE(panel().choices().freeTrace);
  // The base access gives the back and profile busts and ticks the
  // settings' access again.
  panel().sRadioButton20->setEnabled(false);
  panel().sRadioButton21->setEnabled(false);
  form->sRadioButton30_avec_tracer_base->click();
  EXPECT_TRUE(form->sRadioButton30_avec_tracer_base->isChecked());
  EXPECT_TRUE(form->RadioButton1->isChecked());
  EXPECT_FALSE(form->RadioButton2->isChecked());
  EXPECT_TRUE(panel().sRadioButton20->isEnabled());
  EXPECT_TRUE(panel().sRadioButton21->isEnabled());
}

// A mouse event of the left button on the panel at `at`.
void SendMouse(QWidget& w, QEvent::Type type, QPoint at) {
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, QPointF(at), w.mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
  QCoreApplication::sendEvent(&w, &event);
}

TEST_F(BustViewWindowTest, ThePanelIsDraggedAndAClickWithoutMoveEndsTheTool) {
  form->sSpeedButtonBustClick();
  ToolMode = ToolDeletePoint;
  SendMouse(panel(), QEvent::MouseButtonPress, QPoint(300, 420));
  SendMouse(panel(), QEvent::MouseButtonRelease, QPoint(300, 420));
  EXPECT_EQ(ToolMode, ToolNone);
  ToolMode = ToolDeletePoint;
  SendMouse(panel(), QEvent::MouseButtonPress, QPoint(300, 420));
  SendMouse(panel(), QEvent::MouseMove, QPoint(290, 440));
  SendMouse(panel(), QEvent::MouseButtonRelease, QPoint(290, 440));
  EXPECT_EQ(panel().pos(), QPoint(1046, 68));
  EXPECT_EQ(ToolMode, ToolDeletePoint);
}

// The bust panel sPanel38 and the moulding window sPanel45 are dragged in
// the drag state every floating panel shares: the press keeps where it was
// taken, a move with the button held carries the window by the distance
// from there, and a release that moved nothing ends the tool in use
// (sSpeedButton90 has no release of its own). A press on the projection
// picture takes the start of a drag too.
TEST_F(BustViewWindowTest, TheBustWindowsAreDraggedInTheSharedDragState) {
  MouldProjectionPanel& mould = form->mouldProjection();
  struct Row {
    const char* what;
    QWidget* handle;
    QWidget* window;
    QPoint press, to;
    bool clickEndsTool;
  };
  const Row rows[] = {
      {"sPanel38", &panel(), &panel(), {300, 420}, {290, 440}, true},
      {"sPanel52", mould.sPanel52, &mould, {5, 5}, {25, 15}, true},
      {"sSpeedButton90", mould.sSpeedButton90, &mould, {3, 4}, {13, 24}, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    r.window->setGeometry(100, 100, r.window->width(), r.window->height());
    r.window->show();
    PanelDragStartX = PanelDragStartY = PanelDragged = -1;
    ToolMode = ToolDeletePoint;
    SendMouse(*r.handle, QEvent::MouseButtonPress, r.press);
    EXPECT_EQ(QPoint(PanelDragStartX, PanelDragStartY), r.press);
    EXPECT_EQ(PanelDragged, 0);
    SendMouse(*r.handle, QEvent::MouseButtonRelease, r.press);
    EXPECT_EQ(ToolMode, r.clickEndsTool ? ToolNone : ToolDeletePoint);
    EXPECT_EQ(r.window->pos(), QPoint(100, 100));

    ToolMode = ToolDeletePoint;
    SendMouse(*r.handle, QEvent::MouseButtonPress, r.press);
    SendMouse(*r.handle, QEvent::MouseMove, r.to);
    SendMouse(*r.handle, QEvent::MouseButtonRelease, r.to);
    const QPoint delta = r.to - r.press;
    EXPECT_EQ(r.window->pos(), QPoint(100, 100) + delta);
    EXPECT_EQ(QPoint(PanelDragDeltaX, PanelDragDeltaY), delta);
    EXPECT_EQ(PanelDragged, 1);
    EXPECT_EQ(ToolMode, ToolDeletePoint);
  }
  PanelDragged = 1;
  SendMouse(*mould.sImage_copy_tracer, QEvent::MouseButtonPress, {7, 9});
  EXPECT_EQ(QPoint(PanelDragStartX, PanelDragStartY), QPoint(7, 9));
  EXPECT_EQ(PanelDragged, 0);
}

// The moulding window's scroll box has the mouse-down of the drawing's: a
// press there gives the focus to the drawing's scroll box.
TEST_F(BustViewWindowTest, APressInTheMouldingScrollBoxGivesTheFocusToTheDrawing) {
  MouldProjectionPanel& mould = form->mouldProjection();
  form->show();
  mould.show();
  mould.sComboBox13_selection_buste->setFocus();
  ASSERT_EQ(form->focusWidget(), mould.sComboBox13_selection_buste);
  SendMouse(*mould.ScrollBox6->viewport(), QEvent::MouseButtonPress, {700, 5});
  EXPECT_EQ(form->focusWidget(), form->ScrollBox5);
}

TEST_F(BustViewWindowTest, SidesAndArmsChooseThePicture) {
  for (QRadioButton* r : {panel().sRadioButton20, panel().sRadioButton21}) r->setEnabled(true);
  // Started from another folder: the names are the same and the pictures
  // come from beside the program.
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(QDir::tempPath()));
  panel().sRadioButton26->setChecked(true);
  panel().sRadioButton21->setChecked(true);
  EXPECT_EQ(BustPictureName, "buste_profil_1.jpg");
  EXPECT_TRUE(panel().sRadioButton25->isChecked()) << "the profile bust always has its arms";
  EXPECT_TRUE(panel().sSpeedButton_annule->isEnabled());
  EXPECT_TRUE(panel().sSpeedButton_rappel->isEnabled());
  EXPECT_FALSE(panel().isHidden());

  panel().sRadioButton19->setChecked(true);
  panel().sRadioButton26->setChecked(true);
  EXPECT_EQ(BustPictureName, "buste_1.jpg");
  EXPECT_FALSE(bases().sSpeedButton85_cre_bras_profil->isEnabled());

  panel().sRadioButton20->setChecked(true);
  panel().sRadioButton25->setChecked(true);
  EXPECT_EQ(BustPictureName, "buste_2_1.jpg");
  QDir::setCurrent(before);

  // The thumbnail shows the picture when it is installed, else nothing.
  const bool installed = QFileInfo::exists(QDir(BustPictureFolder()).filePath("buste_2_1.jpg"));
  EXPECT_EQ(AllWhite(panel().Image_ceapbooking->canvas()), !installed);
  // A name that is not a bare picture name reads nothing.
  BustPictureName = "../buste_2_1.jpg";
  panel().ShowBustThumbnail();
  EXPECT_TRUE(AllWhite(panel().Image_ceapbooking->canvas()));
}

TEST_F(BustViewWindowTest, FreeTraceStartsTheFrontCreatorAndLeavesTheBaseButtonsDisabled) {
  form->sRadioButton31_sans_tracer->setChecked(true);
  form->sSpeedButtonBustClick();
  panel().sRadioButton19->setChecked(true);
  form->sSpeedButton_rappelClick();
  EXPECT_EQ(commands.calls, std::vector<std::string>{"front"});
  for (const char* name : {"sSpeedButton82_cpoie_buste", "sSpeedButton84_copie_bust_derriere", "sSpeedButton84_profil"})
    EXPECT_FALSE(button(name)->isEnabled()) << name;
  EXPECT_EQ(info(), QString::fromUtf8("Départ d'un nouveau projet en tracé libre, avec l'utilisation d'un buste "
                                      "(sans tracé de base)."));
  EXPECT_EQ(infoColour(), plat::toQColor(plat::clMaroon));
  EXPECT_TRUE(panel().isHidden());
  EXPECT_EQ(BustLoaded, 1);
  EXPECT_EQ(DressingBustShown, 1);
  EXPECT_TRUE(form->Image1->transparent());
}

// A project started on each side, with access to the base traces or as a
// free trace, through the real builders: a line drawn at zoom 5 stays on
// Image1 once the side is chosen (whitened first, then drawn again at zoom
// 1); the base-pattern buttons of the side end enabled, none for a free
// trace, and the top bar's "Mesures" follows only the back side's base
// pattern; a free trace ends on the front builder's request to choose a
// base trace.
TEST_F(BustViewWindowTest, EachSideAndOptionEnablesItsBaseButtonsAndKeepsTheFigure) {
  struct Case {
    BustSide side;
    bool freeTrace;
    bool measuresBefore;  // sSpeedButton84_modif_bust before "Créer ou rappeler"
    bool front, back, profile, measures;
  };
  const Case cases[] = {
      {BustSide::Front, false, false, true, false, false, false},
      {BustSide::Back, false, false, false, true, false, true},
      {BustSide::Profile, false, false, false, false, true, false},
      {BustSide::Front, true, true, false, false, false, true},
      {BustSide::Back, true, true, false, false, false, true},
      {BustSide::Profile, true, true, false, false, false, true},
  };
  setBustProjectCommands(nullptr);
  for (const Case& c : cases) {
    const std::string where = std::to_string(int(c.side)) + (c.freeTrace ? " free trace" : " base trace");
    form.reset();
    ResetAllState(StateReset::Start);
    form = std::make_unique<TForm1>();
    messages.setDefaultAnswer(plat::Answer::Yes);
    // A new project: no garment type yet.
    form->garmentPicker().sComboBox13_selection_type->setCurrentIndex(-1);
    ASSERT_TRUE(AppendFigureLine(500.0f, 500.0f, 3000.0f, 2500.0f));
    form->sTrackBar1->setValue(5);
    ASSERT_FALSE(AllWhite(form->Image1->canvas())) << where;
    (c.freeTrace ? form->sRadioButton31_sans_tracer : form->sRadioButton30_avec_tracer_base)->setChecked(true);
    for (QRadioButton* r : {panel().sRadioButton20, panel().sRadioButton21}) r->setEnabled(true);
    form->sSpeedButtonBustClick();
    QRadioButton* side = c.side == BustSide::Front  ? panel().sRadioButton19
                         : c.side == BustSide::Back ? panel().sRadioButton20
                                                    : panel().sRadioButton21;
    side->setChecked(true);
    EXPECT_EQ(form->sTrackBar1->value(), 1) << where;
    EXPECT_FALSE(AllWhite(form->Image1->canvas())) << where << ": the figure is drawn again after the whitening";
    button("sSpeedButton84_modif_bust")->setEnabled(c.measuresBefore);
    form->sSpeedButton_rappelClick();
    EXPECT_EQ(button("sSpeedButton82_cpoie_buste")->isEnabled(), c.front) << where;
    EXPECT_EQ(button("sSpeedButton84_copie_bust_derriere")->isEnabled(), c.back) << where;
    EXPECT_EQ(button("sSpeedButton84_profil")->isEnabled(), c.profile) << where;
    EXPECT_EQ(button("sSpeedButton84_modif_bust")->isEnabled(), c.measures) << where;
    if (c.freeTrace) {
      EXPECT_EQ(info(), QString::fromUtf8("Veuillez sélectionner un tracé de base pour démarrer ce projet.")) << where;
      EXPECT_EQ(infoColour(), plat::toQColor(plat::clFuchsia)) << where;
    } else {
      EXPECT_TRUE(info().startsWith(QString::fromUtf8("Départ d'un nouveau projet avec buste"))) << where;
    }
  }
}

TEST_F(BustViewWindowTest, BaseTraceDrawsTheBustAndArmsTheSideButton) {
  form->sRadioButton30_avec_tracer_base->setChecked(true);
  panel().sRadioButton20->setEnabled(true);
  button("sSpeedButtonBust")->click();
  panel().sRadioButton20->setChecked(true);
  form->sSpeedButton_rappelClick();
  EXPECT_TRUE(commands.calls.empty());
  EXPECT_TRUE(button("sSpeedButton84_copie_bust_derriere")->isEnabled());
  EXPECT_FALSE(button("sSpeedButton84_profil")->isEnabled());
  EXPECT_FALSE(button("sSpeedButton82_cpoie_buste")->isEnabled());
  EXPECT_TRUE(info().startsWith(QString::fromUtf8("Départ d'un nouveau projet avec buste")));

  // Image2 holds the back bust over the front one, as the views draw it on
  // a white picture: nothing is left of the side click's drawings.
  const plat::Canvas& shown = form->Image2->canvas();
  plat::Canvas fresh(shown.width(), shown.height());
  fresh.clear(plat::clWhite);
  const BustViewInputs in = form->bustViewInputs();
  EXPECT_EQ(in.zoom, 1);
  EXPECT_EQ(in.imageWidth, shown.width());
  BustDrawnArea = QRect();
  ASSERT_TRUE(DrawBustFrontView(fresh, in).drawn);
  ASSERT_TRUE(DrawBustBackView(fresh, in).drawn);
  EXPECT_FALSE(AllWhite(shown));
  EXPECT_TRUE(shown.toImage() == fresh.toImage());

  // "Retirer le buste" only whitens Image2.
  panel().sSpeedButton_annule->click();
  EXPECT_TRUE(AllWhite(form->Image2->canvas()));
  EXPECT_EQ(BustLoaded, 1);
  EXPECT_TRUE(button("sSpeedButton84_copie_bust_derriere")->isEnabled());
}

TEST_F(BustViewWindowTest, AProjectSavedOnTheFrontBustHoldsItsKeyPoints) {
  PlainBustPanel measures;
  FillDefaultBustMeasurements();
  setBustPanel(&measures);
  // A project of size 38: the bust button selects its size.
  BaseSize = 38;
  form->sRadioButton30_avec_tracer_base->setChecked(true);
  form->sSpeedButtonBustClick();
  EXPECT_EQ(measures.size, BustSizeEntry(38));
  panel().sRadioButton19->setChecked(true);
  form->sSpeedButton_rappelClick();
  EXPECT_EQ(BustKeyPoints.X[1], 3740.0f);
  EXPECT_EQ(BustKeyPoints.Y[1], 1560.0f);
  EXPECT_EQ(BustKeyPoints.X[0], 3740.0f);
  EXPECT_EQ(BustOrigin[0], 3740);
  EXPECT_EQ(BustOrigin[1], 1560);

  const QString path = home.file("Documents/Vardelis/Talven/2024/buste.kvr");
  messages.queueFile(path);
  form->controls().get<QAction>("Sauver1")->trigger();
  QFile file(ProjectFileName);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << ProjectFileName.toStdString();
  const QByteArray bytes = file.readAll();
  ASSERT_GT(bytes.size(), 2389588);
  float x = 0, y = 0;
  std::memcpy(&x, bytes.constData() + 2389104, 4);
  std::memcpy(&y, bytes.constData() + 2389584, 4);
  EXPECT_EQ(x, 3740.0f);
  EXPECT_EQ(y, 1560.0f);
  setBustPanel(nullptr);
}

TEST_F(BustViewWindowTest, VisualisationOffStopsDrawingAndEndsTheBust) {
  form->sRadioButton30_avec_tracer_base->setChecked(true);
  form->sSpeedButtonBustClick();
  panel().sCheckBox_visuel->setChecked(false);
  EXPECT_EQ(BustLoaded, 0);
  EXPECT_TRUE(AllWhite(form->Image2->canvas()));
  panel().sRadioButton19->setChecked(true);
  EXPECT_TRUE(AllWhite(form->Image2->canvas())) << "a side change draws nothing while the bust is not shown";
  EXPECT_EQ(BustPictureName, "buste_1_1.jpg");
  panel().sCheckBox_visuel->setChecked(true);
  EXPECT_EQ(BustLoaded, 1);
  EXPECT_FALSE(AllWhite(form->Image2->canvas()));
  EXPECT_FALSE(panel().isHidden());
}

TEST_F(BustViewWindowTest, BackBasePatternListsTheMemosOfItsSlot) {
  MemoTop[BackMemoSlot][1] = 12;
  MemoTop[BackMemoSlot][3] = 20;
  MeasureFileLoaded = 1;
  button("sSpeedButton84_copie_bust_derriere")->setEnabled(true);
  button("sSpeedButton84_copie_bust_derriere")->click();
  ASSERT_EQ(bases().sListBox3->count(), 2);
  EXPECT_EQ(bases().sListBox3->item(0)->text(), QString::fromUtf8("Mémo retouche N° 1"));
  EXPECT_EQ(bases().sListBox3->item(1)->text(), QString::fromUtf8("Mémo retouche N° 2"));
  EXPECT_EQ(bases().sListBox3->currentRow(), 1);
  EXPECT_EQ(bases().Label233->text(), "2");
  EXPECT_EQ(bases().sUpDown12->position(), 1);
  EXPECT_FALSE(bases().isHidden());
  EXPECT_EQ(bases().x(), 0);
  EXPECT_TRUE(form->controls().get<QWidget>("sPanel3")->isHidden());
  EXPECT_TRUE(bases().sSpeedButton85_cre_vur_derriere->isEnabled());
  EXPECT_TRUE(bases().sSpeedButton85_cre_vur_derriere->isChecked());
  EXPECT_FALSE(bases().sSpeedButton85_cre_bras_profil->isEnabled()) << "the sleeve base is not offered";
  EXPECT_TRUE(button("sSpeedButtonBust")->isEnabled()) << "the back button leaves the bust button";
  EXPECT_EQ(ToolMode, ToolNone);

  // The sleeve slot is empty: the list empties and Label233 keeps its text.
  button("sSpeedButton84_profil")->setEnabled(true);
  button("sSpeedButton84_profil")->click();
  EXPECT_EQ(bases().sListBox3->count(), 0);
  EXPECT_EQ(bases().Label233->text(), "2");
  EXPECT_TRUE(bases().sSpeedButton85_cre_bras_profil->isChecked());
  EXPECT_FALSE(button("sSpeedButtonBust")->isEnabled());

  // The creation buttons run the base blocks' creators.
  bases().sSpeedButton85_cre_bras_profil->click();
  bases().sSpeedButton85_cre_vur_derriere->click();
  EXPECT_EQ(commands.calls, (std::vector<std::string>{"sleeve", "back"}));
}

// With the sleeve base offered, the back button enables the sleeve's
// creation button too, but shows only its own pressed.
TEST_F(BustViewWindowTest, TheBackBasePatternEnablesTheSleeveButtonWithoutPressingIt) {
  MeasureFileLoaded = 1;
  for (QToolButton* b : {bases().sSpeedButton85_cre_bras_profil, bases().sSpeedButton85_cre_vur_derriere}) {
    b->setEnabled(false);
    b->setChecked(false);
  }
  button("sSpeedButton84_profil")->setEnabled(true);
  button("sSpeedButton84_copie_bust_derriere")->setEnabled(true);
  button("sSpeedButton84_copie_bust_derriere")->click();
  EXPECT_TRUE(bases().sSpeedButton85_cre_vur_derriere->isEnabled());
  EXPECT_TRUE(bases().sSpeedButton85_cre_vur_derriere->isChecked());
  EXPECT_TRUE(bases().sSpeedButton85_cre_bras_profil->isEnabled());
  EXPECT_FALSE(bases().sSpeedButton85_cre_bras_profil->isChecked());
}

// The front, sleeve and back creation buttons show one pressed at a time:
// the one the last base-pattern button armed, or the one the user clicked,
// even when it was already pressed.
TEST_F(BustViewWindowTest, OneCreationButtonAtATimeShowsPressed) {
  MeasureFileLoaded = 1;
  for (const char* name : {"sSpeedButton82_cpoie_buste", "sSpeedButton84_profil", "sSpeedButton84_copie_bust_derriere"})
    button(name)->setEnabled(true);
  QToolButton* front = bases().sSpeedButton84_cre_bust_face;
  QToolButton* sleeve = bases().sSpeedButton85_cre_bras_profil;
  QToolButton* back = bases().sSpeedButton85_cre_vur_derriere;
  struct Case {
    const char* what;
    QToolButton* clicked;
    QToolButton* pressed;
  };
  const Case cases[] = {
      {"the sleeve base pattern", button("sSpeedButton84_profil"), sleeve},
      {"the back base pattern", button("sSpeedButton84_copie_bust_derriere"), back},
      {"the pressed back button", back, back},
      {"the front base pattern", button("sSpeedButton82_cpoie_buste"), front},
      {"the pressed front button", front, front},
      {"the sleeve button", sleeve, sleeve},
      {"the back base pattern again", button("sSpeedButton84_copie_bust_derriere"), back},
  };
  for (const Case& c : cases) {
    c.clicked->setEnabled(true);
    c.clicked->click();
    for (QToolButton* b : {front, sleeve, back})
      EXPECT_EQ(b->isChecked(), b == c.pressed) << c.what << ": " << b->objectName().toStdString();
  }
}

TEST_F(BustViewWindowTest, BackBasePatternWithoutMeasurementFileWarns) {
  MeasureFileLoaded = 0;
  form->sSpeedButton84_copie_bust_derriereClick();
  EXPECT_TRUE(info().startsWith(QString::fromUtf8("Aucun fichier de mesure sélectionné !")));
  EXPECT_EQ(infoColour(), plat::toQColor(plat::clMaroon));
  EXPECT_FALSE(bases().isHidden()) << "the panel still opens";
  // Another slot through the shared routine: slot 0 with memo 0.
  MemoTop[0][0] = 3;
  form->OpenBasePatternPanel(0);
  EXPECT_EQ(bases().sListBox3->count(), 1);
  form->OpenBasePatternPanel(7);
  EXPECT_EQ(bases().sListBox3->count(), 0);
}

TEST_F(BustViewWindowTest, PointCutToolWarnsOnABustViewOnly) {
  QToolButton* cut = button("sSpeedButton91_sup_gauche");
  ASSERT_NE(cut, nullptr);
  form->setInfo(QStringLiteral("before"), plat::clNone);
  BustFrontView = BustBackView = BustProfileView = 0;
  ModelTraceActive = 0;
  form->sSpeedButton91_sup_gaucheClick();
  EXPECT_EQ(ToolMode, ToolDeletePoint);
  EXPECT_EQ(info(), "before");
  EXPECT_TRUE(button("sSpeedButton26")->isEnabled());

  BustBackView = 1;
  form->sSpeedButton91_sup_gaucheClick();
  EXPECT_TRUE(info().startsWith(QString::fromUtf8("Supprimer une droite ou une courbe d'un tracé de base")));
  EXPECT_EQ(infoColour(), plat::toQColor(plat::clRed));
  EXPECT_TRUE(commands.calls.empty());

  // On a moulded figure the return to the unmoulded one is asked first.
  MouldedMode = 1;
  form->sSpeedButton91_sup_gaucheClick();
  EXPECT_EQ(commands.calls, std::vector<std::string>{"unmould"});
}

TEST_F(BustViewWindowTest, CancelOfTheMeasuresPanelRebuildsTheViewsBlock) {
  NewBustPending = 1;
  BustFrontView = 1;
  BustBackView = BustProfileView = 0;
  button("sSpeedButton82_cpoie_buste")->setEnabled(true);
  form->sTrackBar1->setEnabled(false);
  form->sSpeedButton80Click();
  EXPECT_EQ(NewBustPending, 0);
  EXPECT_TRUE(form->sTrackBar1->isEnabled());
  ASSERT_FALSE(commands.calls.empty());
  EXPECT_EQ(commands.calls.back(), "front");
  EXPECT_EQ(std::count(commands.calls.begin(), commands.calls.end(), "back"), 0);

  // Without a base-pattern button enabled no block is rebuilt.
  commands.calls.clear();
  button("sSpeedButton82_cpoie_buste")->setEnabled(false);
  form->sSpeedButton80Click();
  EXPECT_TRUE(commands.calls.empty());

  // The panel's own "Annuler" is the same routine: the back view's block,
  // the size of the project back in the size list, the panel hidden.
  commands.calls.clear();
  BustFrontView = 0;
  BustBackView = 1;
  CurrentSize = 40;
  button("sSpeedButton84_copie_bust_derriere")->setEnabled(true);
  form->bustMeasures().show();
  form->bustMeasures().sSpeedButton80->click();
  // (The measures reloaded for the size validate the back bust too.)
  ASSERT_FALSE(commands.calls.empty());
  EXPECT_EQ(commands.calls.back(), "back");
  EXPECT_EQ(std::count(commands.calls.begin(), commands.calls.end(), "front"), 0);
  EXPECT_EQ(form->bustMeasures().sizeIndex(), 3);
  EXPECT_FALSE(form->bustMeasures().isVisible());
}

TEST_F(BustViewWindowTest, BackBustOfTheMeasuresPanelRebuildsTheBackFigureAndDrawsTheBack) {
  PlainBustPanel measures;
  FillDefaultBustMeasurements();
  measures.size = BustSizeEntry(38);
  setBustPanel(&measures);
  ChooseBustSize();
  measures.back = true;
  measures.autoCorrection = true;
  BustBackView = 1;
  form->sSpeedButtonBustClick();
  form->sRadioButton29Click();
  EXPECT_EQ(commands.calls, std::vector<std::string>{"generate"});
  EXPECT_TRUE(measures.printButtons);
  EXPECT_FALSE(measures.frontPicture);
  EXPECT_TRUE(panel().isHidden());
  EXPECT_FALSE(AllWhite(form->Image2->canvas()));

  // Without the automatic correction only the back bust is drawn.
  commands.calls.clear();
  measures.autoCorrection = false;
  form->sRadioButton29Click();
  EXPECT_TRUE(commands.calls.empty());
  setBustPanel(nullptr);
}

TEST_F(BustViewWindowTest, TheZoomChangeRedrawsTheProfileBust) {
  panel().sRadioButton21->setEnabled(true);
  panel().sRadioButton21->setChecked(true);
  EXPECT_FALSE(AllWhite(form->Image2->canvas()));
  const int widthAtOne = form->Image2->canvas().width();
  form->sTrackBar1->setValue(3);
  EXPECT_EQ(form->bustViewInputs().zoom, 3);
  // The profile stands on the axis of the larger picture: drawn again
  // beyond where the zoom-1 picture ended.
  const plat::Canvas& shown = form->Image2->canvas();
  ASSERT_GT(shown.width(), 2 * widthAtOne);
  const QImage right = shown.region(QRect(widthAtOne + 10, 0, shown.width() - widthAtOne - 10, shown.height()));
  bool drawn = false;
  for (int y = 0; y < right.height() && !drawn; ++y)
    for (int x = 0; x < right.width() && !drawn; ++x) drawn = (right.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
  EXPECT_TRUE(drawn);
}

TEST_F(BustViewWindowTest, OpeningThePanelDrawsAShownGridAgainOverTheBust) {
  PixelsPerCm = 78;
  form->sTrackBar1->setValue(1);
  form->sSpeedButton4600Click();
  ASSERT_EQ(GridShown, 1);
  const plat::TColor grid = plat::resolveColor(plat::clHighlight);
  const auto pixel = [this](int x, int y) { return form->Image2->canvas().pixel(x, y); };
  // No side is chosen, so the side handler leaves the grid flag alone.
  form->Image2->canvas().clear(plat::clWhite);
  form->sSpeedButtonBustClick();
  EXPECT_EQ(GridShown, 1);
  // Five-centimetre lines from the page middle.
  EXPECT_EQ(pixel(330 - 39 * 8, 300), grid);
  EXPECT_EQ(pixel(100, 39 * 10), grid);
  EXPECT_EQ(pixel(330 - 39 * 8 + 20, 300), plat::clWhite);

  // With the grid off nothing is drawn.
  form->sSpeedButton4600Click();
  ASSERT_EQ(GridShown, 0);
  form->Image2->canvas().clear(plat::clWhite);
  form->sSpeedButtonBustClick();
  EXPECT_EQ(GridShown, 0);
  EXPECT_EQ(pixel(330 - 39 * 8, 300), plat::clWhite);
}

TEST_F(BustViewWindowTest, ShowingTheRulersDrawsTheBustOfTheCurrentView) {
  struct Case {
    const char* view;
    int front, back, profile;
    bool drawn;
  };
  const Case cases[] = {{"front", 1, 0, 0, true}, {"back", 0, 1, 0, true}, {"profile", 0, 0, 1, true},
                        {"none", 0, 0, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    if (!form->sPanel55->isHidden()) form->sSpeedButton31_barreClick();
    form->Image2->canvas().clear(plat::clWhite);
    BustFrontView = c.front;
    BustBackView = c.back;
    BustProfileView = c.profile;
    form->sSpeedButton31_barreClick();
    ASSERT_FALSE(form->sPanel55->isHidden());
    EXPECT_EQ(!AllWhite(form->Image2->canvas()), c.drawn);
  }
  // The front bust as its view draws it on a white picture.
  form->sSpeedButton31_barreClick();
  form->Image2->canvas().clear(plat::clWhite);
  BustFrontView = 1;
  BustBackView = BustProfileView = 0;
  form->sSpeedButton31_barreClick();
  const plat::Canvas& shown = form->Image2->canvas();
  plat::Canvas fresh(shown.width(), shown.height());
  fresh.clear(plat::clWhite);
  ASSERT_TRUE(DrawBustFrontView(fresh, form->bustViewInputs()).drawn);
  EXPECT_TRUE(shown.toImage() == fresh.toImage());
}

TEST_F(BustViewWindowTest, TheBackBasePatternStoresTheContourBeingSelectedFirst) {
  MeasureFileLoaded = 1;
  QToolButton* back = button("sSpeedButton84_copie_bust_derriere");
  back->setEnabled(true);
  StepContourSelection = 1;
  back->click();
  EXPECT_EQ(commands.calls, std::vector<std::string>{"plan"});
  EXPECT_FALSE(bases().isHidden());
  EXPECT_TRUE(bases().sSpeedButton85_cre_vur_derriere->isChecked());

  commands.calls.clear();
  StepContourSelection = 0;
  back->click();
  EXPECT_TRUE(commands.calls.empty()) << "no contour is being selected";
}

TEST_F(BustViewWindowTest, AValidationOnTheBackBustOpensTheBackBasePattern) {
  BustCreationPanel& measures = form->bustMeasures();
  measures.sCheckBox15->setChecked(true);
  measures.sRadioButton29->setChecked(true);
  BustFrontView = BustProfileView = 0;
  BustBackView = 1;
  button("sSpeedButton84_copie_bust_derriere")->setEnabled(true);
  bases().hide();
  bases().sSpeedButton85_cre_vur_derriere->setChecked(false);
  StepContourSelection = 1;
  commands.calls.clear();
  measures.sSpeedButton58->click();
  EXPECT_FALSE(bases().isHidden());
  EXPECT_TRUE(bases().sSpeedButton85_cre_vur_derriere->isChecked());
  ASSERT_FALSE(commands.calls.empty());
  EXPECT_EQ(commands.calls.front(), "plan") << "the contour being selected is stored first";

  // Without the automatic correction the validation leaves the panel alone.
  measures.sCheckBox15->setChecked(false);
  bases().hide();
  commands.calls.clear();
  measures.sSpeedButton58->click();
  EXPECT_TRUE(bases().isHidden());
}

TEST_F(BustViewWindowTest, TheMeasuresPanelIsDraggedAndAClickWithoutMoveEndsTheTool) {
  BustCreationPanel& measures = form->bustMeasures();
  measures.show();
  const QPoint start = measures.pos();
  ToolMode = ToolDeletePoint;
  SendMouse(measures, QEvent::MouseButtonPress, QPoint(300, 880));
  SendMouse(measures, QEvent::MouseButtonRelease, QPoint(300, 880));
  EXPECT_EQ(ToolMode, ToolNone);
  EXPECT_EQ(measures.pos(), start);
  ToolMode = ToolDeletePoint;
  SendMouse(measures, QEvent::MouseButtonPress, QPoint(300, 880));
  SendMouse(measures, QEvent::MouseMove, QPoint(290, 900));
  SendMouse(measures, QEvent::MouseButtonRelease, QPoint(290, 900));
  EXPECT_EQ(measures.pos(), start + QPoint(-10, 20));
  EXPECT_EQ(ToolMode, ToolDeletePoint);
}

// What the views leave is cleared with the key points by a new project; the
// area the last drawing covered stays while the bust image holds it.
TEST(BustViewStores, ClearedByTheBustReset) {
  BustConstructionPoints[3] = 12;
  BustGuidePoints[1] = 4;
  BustPoints.X[7] = 9;
  MouldAnchorC[1] = 2;
  NeckCircleFactor = 6.3f;
  ProfileMouldRedraw = 1;
  BustDrawnArea = QRect(10, 10, 50, 50);
  ResetBustState(StateReset::ProjectClosed);
  EXPECT_EQ(BustConstructionPoints[3], 12);
  ResetBustState(StateReset::NewProject);
  EXPECT_EQ(BustConstructionPoints[3], 0);
  EXPECT_EQ(BustGuidePoints[1], 0);
  EXPECT_EQ(BustPoints.X[7], 0);
  EXPECT_EQ(MouldAnchorC[1], 0);
  EXPECT_EQ(NeckCircleFactor, 0);
  EXPECT_EQ(ProfileMouldRedraw, 0);
  EXPECT_EQ(BustDrawnArea, QRect(10, 10, 50, 50));
  BustCurvePicture().setSize(20, 20);
  ResetBustState(StateReset::Start);
  EXPECT_TRUE(BustDrawnArea.isNull());
  EXPECT_EQ(BustCurvePicture().width(), 0);
}

// The bust the start-up draws at zoom 10 is cleared by its last zoom change
// before it shows: the start-up keeps what the drawing computes (measures,
// key points, drawn area, the pen where the drawing left it) and leaves
// Image2 blank. Drawn for real at zoom 10, the front view gives the same.
TEST_F(BustViewWindowTest, TheStartUpKeepsWhatItsBustDrawingComputesAndShowsNoBust) {
  EXPECT_TRUE(AllWhite(form->Image2->canvas()));
  const TBustMeasures measures = BustMeasures;
  const TKeyPoints keys = BustKeyPoints;
  const TKeyPoints reference = KeyPointReference;
  const QRect area = BustDrawnArea;
  const QPoint penAt = form->Image2->canvas().penPos();
  ASSERT_FALSE(area.isEmpty());

  form->sTrackBar1->setValue(10);
  form->DrawBustFrontView();
  EXPECT_FALSE(AllWhite(form->Image2->canvas()));
  EXPECT_EQ(std::memcmp(&BustMeasures, &measures, sizeof measures), 0);
  EXPECT_EQ(std::memcmp(&BustKeyPoints, &keys, sizeof keys), 0);
  EXPECT_EQ(std::memcmp(&KeyPointReference, &reference, sizeof reference), 0);
  EXPECT_EQ(BustDrawnArea, area);
  EXPECT_EQ(form->Image2->canvas().penPos(), penAt);
}

// A size choice with the automatic correction on, the trace being no view
// of the bust, draws the views only at the end of each of its two runs
// rather than at each measure written, and leaves what one more drawing
// would.
TEST_F(BustViewWindowTest, ASizeChoiceDrawsTheBustOnlyAtTheEndOfEachRunWhenTheTraceIsNoBustView) {
  BustCreationPanel& measuresPanel = form->bustMeasures();
  ASSERT_TRUE(measuresPanel.sCheckBox15->isChecked());
  ASSERT_FALSE(BustViewActive());
  form->sTrackBar1->setValue(10);
  int frontDraws = 0;
  BustCreationPanel::Frame frame = measuresPanel.frame();
  const std::function<void(BustCommand)> run = frame.run;
  frame.run = [&frontDraws, run](BustCommand c) {
    if (c == BustCommand::DrawFrontView) ++frontDraws;
    if (run) run(c);
  };
  measuresPanel.setFrame(frame);
  measuresPanel.sComboBox12->setCurrentIndex(6);
  emit measuresPanel.sComboBox12->activated(6);
  // The choice runs twice; each run ends with one drawing of the views,
  // which draws the front view, then again as the checked view.
  ASSERT_TRUE(measuresPanel.sRadioButton27->isChecked());
  EXPECT_EQ(frontDraws, 2 * 2);
  EXPECT_FALSE(AllWhite(form->Image2->canvas()));

  const QImage picture = form->Image2->canvas().toImage();
  const TBustMeasures measures = BustMeasures;
  const TKeyPoints keys = BustKeyPoints;
  const QRect area = BustDrawnArea;
  form->DrawBustFrontView();
  EXPECT_EQ(form->Image2->canvas().toImage(), picture);
  EXPECT_EQ(std::memcmp(&BustMeasures, &measures, sizeof measures), 0);
  EXPECT_EQ(std::memcmp(&BustKeyPoints, &keys, sizeof keys), 0);
  EXPECT_EQ(BustDrawnArea, area);
}

}  // namespace
}  // namespace talven
