// The new-project tab as a user meets it: the project kind radios and the
// browser's switch, the drag and the plain click on the page, the settings
// and example-download menu items, the information tab's wheel and link,
// and the open's progress bar and scroll bars. Real window, offscreen.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <string>
#include <vector>

#include "canvas/trace_state.h"
#include "lifecycle_fixture.h"
#include "platform/deferred.h"
#include "testsupport/qstring_print.h"
#include "main/information_page.h"
#include "measures/measure_table_panel.h"
#include "platform/help_view.h"
#include "projects/new_project_panel.h"
#include "projects/project_save.h"
#include "texts/aux_windows.h"
#include "texts/help_links.h"
#include "texts/texts_state.h"

using namespace lifecycle;

namespace {

// Drives the real window by button clicks, menu actions and hand-built mouse and wheel events,
// then reads back widget states and the globals that the handlers set. Apart from the test that
// builds a panel on its own, the tests call start() first, because controls are looked up by
// object name in the window's form. Those that run commands also call script(), whose object takes
// the handler that answers modal dialogs. Expected values are forced the other way round
// beforehand where a command has to set them, so a command that does nothing fails the check. The
// larger tests walk a table of cases, with SCOPED_TRACE naming the one that failed.
class NewProjectTabTest : public LifecycleTest {
 protected:
  QTabWidget* tab() { return child<QTabWidget>("PageControl3"); }
  QWidget* page() { return child<QWidget>("TabSheet2"); }
  // Goes through the button instead of showing the tab directly, so that the click's handler runs
  // too. The base-trace test depends on this: the opening itself unticks a radio there.
  void openTab() { child<QPushButton>("SpeedButton101")->click(); }
  // Real mouse events on the tab's page, (x, y) in its pixels.
  void mouse(QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    QWidget* w = page();
    // The global position is worked out from where the page stands at the moment of the call, so
    // the same page point maps elsewhere once a drag has moved the tab. As in Qt's own events, a
    // move names no button of its own and tells of the held one only through `held`.
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)),
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
    // sendEvent() delivers at once and returns after the handlers have run, so a test may check
    // the result on its next line, and the event can live on the stack.
    QApplication::sendEvent(w, &e);
  }
};

TEST_F(NewProjectTabTest, TheTabHoldsItsChoicesWithTheirDesignStates) {
  start();
  ASSERT_NE(page(), nullptr);
  ASSERT_EQ(tab()->indexOf(page()), 0);
  // isHidden() reads the tab's own hidden flag. isVisible() would also be false whenever a parent
  // is not shown, and would prove less.
  EXPECT_TRUE(tab()->isHidden());
  for (const char* name : {"RadioButton3", "RadioButton4", "ComboBox3", "sComboBox2", "GroupBox1", "RadioButton7",
                           "sLabel40", "sLabel41", "ComboBox8", "CheckBox17", "sCheckBox20", "SpeedButton23",
                           "SpeedButton1370", "SpeedButton13", "Label25", "Label4", "Label5"}) {
    auto* w = child<QWidget>(name);
    ASSERT_NE(w, nullptr) << name;
    // Being found by name only shows that the control exists somewhere in the window; the ancestor
    // check fails if it is moved to another page.
    EXPECT_TRUE(page()->isAncestorOf(w)) << name;
  }
  EXPECT_EQ(child<QRadioButton>("RadioButton4")->text(), "Nouveau modèle de talven");
  EXPECT_TRUE(child<QRadioButton>("RadioButton3")->isChecked());
  EXPECT_EQ(child<QComboBox>("ComboBox3")->currentText(), "Femme");
  auto* dpi = child<QComboBox>("ComboBox8");
  EXPECT_EQ(dpi->count(), 5);
  // The last of the five entries has an empty text but still counts as one, so removing it as a
  // blank would change count().
  EXPECT_EQ(dpi->itemText(4), "");
  EXPECT_EQ(dpi->currentText(), "200 DPI");
  EXPECT_FALSE(dpi->isEnabled());
  EXPECT_TRUE(child<QRadioButton>("RadioButton7")->isChecked());
  // Ticked and enabled are separate states: the format radio shows the choice in force although
  // the user cannot change it.
  EXPECT_FALSE(child<QRadioButton>("RadioButton7")->isEnabled());
  EXPECT_EQ(child<QGroupBox>("GroupBox1")->title(), "Format (X=84cm) / Y=1,20m) px");
}

TEST_F(NewProjectTabTest, AModelKindGivesTheModelLabelOnCreate) {
  start();
  script();
  openTab();
  child<QRadioButton>("RadioButton4")->click();
  // The first save of a model goes to the model folder.
  EXPECT_TRUE(projectSaveControls().modelFolderChecked());
  child<QPushButton>("SpeedButton23")->click();
  EXPECT_EQ(child<QLabel>("Label25")->text(), "Modèle de talven");
  // "Créer" closes the tab, so it is opened again for the second project. Going back to the first
  // kind in the same window shows that neither the label nor the model folder choice sticks from
  // the project before.
  openTab();
  child<QRadioButton>("RadioButton3")->click();
  child<QPushButton>("SpeedButton23")->click();
  EXPECT_EQ(child<QLabel>("Label25")->text(), "Talven");
  EXPECT_FALSE(projectSaveControls().modelFolderChecked());
}

TEST_F(NewProjectTabTest, ClickingTheTickedKindKeepsIt) {
  start();
  script();
  openTab();
  auto* project = child<QRadioButton>("RadioButton3");
  auto* model = child<QRadioButton>("RadioButton4");
  // This radio is ticked by design, so the very first click already lands on a ticked one.
  project->click();
  EXPECT_TRUE(project->isChecked());
  EXPECT_FALSE(model->isChecked());
  model->click();
  // The second click is the case under test: it must neither untick the model kind nor hand the
  // tick back to the project kind.
  model->click();
  EXPECT_TRUE(model->isChecked());
  EXPECT_FALSE(project->isChecked());
  EXPECT_TRUE(child<QRadioButton>("RadioButton7")->isChecked()) << "the page format is no part of the kind";
  // Creating the project shows that the kind really used agrees with the tick after the repeated
  // clicks, not just the radio's look.
  child<QPushButton>("SpeedButton23")->click();
  EXPECT_EQ(child<QLabel>("Label25")->text(), "Modèle de talven");
}

// Qt makes an auto-exclusive radio outside a button group exclusive with
// every such radio anywhere below its parent: a choice whose parent also
// holds a group box of other radios is released by them, and a click on its
// ticked radio unticks it. Each choice of the window stands on its own.
TEST_F(NewProjectTabTest, NoRadioChoiceOfTheWindowIsMixedWithTheRadiosBelowIt) {
  start();
  QStringList mixed;
  for (QRadioButton* radio : form->findChildren<QRadioButton*>()) {
    QWidget* parent = radio->parentWidget();
    // Radios in a button group are left out because the group alone decides which of them exclude
    // each other. Those without auto-exclusion release nothing.
    if (!radio->autoExclusive() || radio->group() || !parent) continue;
    // findChildren() searches the whole tree below the parent, which is how the radios of a nested
    // group box are reached. Buttons with the same direct parent are the radio's proper partners
    // and are not reported.
    for (QAbstractButton* other : parent->findChildren<QAbstractButton*>())
      if (other->autoExclusive() && !other->group() && other->parentWidget() != parent)
        mixed << radio->objectName() + " / " + other->objectName();
  }
  // The pairs are collected first, so one failure lists all the mixed radios as "radio / other"
  // instead of stopping at the first.
  EXPECT_TRUE(mixed.isEmpty()) << mixed.join(", ").toStdString();
}

TEST_F(NewProjectTabTest, KindRadiosAndTheBrowserSwitchTickEachOther) {
  // The pair on its own, with the browser's switch as the browser gives it.
  NewProjectPanel panel;
  QWidget browser;
  // Both radios share the parent `browser`, which makes them exclude each other as auto-exclusive
  // siblings and also owns them.
  auto* personal = new QRadioButton(&browser);
  auto* model = new QRadioButton(&browser);
  // Ticked before the link is made, so this setup step cannot reach the panel or its actions.
  personal->setChecked(true);
  int left = 0, refreshed = 0, models = 0;
  std::vector<std::string> order;
  NewProjectPanel::Actions actions;
  // The counters tell how often an action ran and `order` tells in which sequence; the rule that
  // the moulded state is left first can only be checked with the latter.
  actions.leaveMouldedState = [&] { ++left, order.push_back("leave"); };
  actions.refreshBrowser = [&] { ++refreshed, order.push_back("refresh"); };
  actions.showModels = [&] { ++models, order.push_back("models"); };
  panel.setActions(actions);
  panel.linkBrowserRadios(personal, model);

  // A kind taken by the user: the moulded state left first, then the
  // browser switched and listed once.
  panel.RadioButton4->click();
  EXPECT_TRUE(model->isChecked());
  EXPECT_EQ(left, 1);
  EXPECT_EQ(models, 1);
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(order, (std::vector<std::string>{"leave", "models", "refresh"}));
  order.clear();
  panel.RadioButton3->click();
  EXPECT_TRUE(personal->isChecked());
  // The project kind leaves and refreshes but has no "models" step: showModels belongs to the
  // model kind alone.
  EXPECT_EQ(order, (std::vector<std::string>{"leave", "refresh"}));
  panel.RadioButton4->click();
  // The two clicks since the first check have raised the count to 3. It is put back to 1 so that
  // the checks below show whether anything adds to it.
  left = 1;

  refreshed = 0;
  personal->click();
  EXPECT_TRUE(panel.RadioButton3->isChecked());
  // Only a lower bound: the listing must be refreshed after a click on the browser's own switch,
  // but it may run more than once.
  EXPECT_GE(refreshed, 1);
  EXPECT_EQ(left, 1) << "a kind set by the browser leaves no moulded state";

  // A kind set by code (an open) follows on the switch without a question.
  panel.RadioButton4->setChecked(true);
  EXPECT_TRUE(model->isChecked());
  // setChecked() emits toggled() but not clicked(). If leaving the moulded state hung on the
  // change of tick instead of the user's click, the count would be 2 here.
  EXPECT_EQ(left, 1);
}

// The base-trace access radio of the bust panel is unticked on its own by
// the opening of the tab, and takes the settings' choice on "Créer": its
// partner "Tracé libre (une vue)" is never ticked in its place.
TEST_F(NewProjectTabTest, TheBaseTraceAccessIsUntickedAloneByTheTabAndFollowsTheSettingsOnCreate) {
  const struct {
    const char* what;
    const char* setting;  // the settings' radio ticked first
    bool create;          // "Créer" after the tab is opened
    bool access;          // sRadioButton30_avec_tracer_base afterwards
  } cases[] = {{"the tab opened", "RadioButton1", false, false},
               {"Créer, the settings with access", "RadioButton1", true, true},
               {"Créer, the settings without access", "RadioButton2", true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    start();
    script();
    const plat::NameIndex& n = form->controls();
    auto* access = n.get<QRadioButton>("sRadioButton30_avec_tracer_base");
    auto* free = n.get<QRadioButton>("sRadioButton31_sans_tracer");
    auto* setting = n.get<QRadioButton>(c.setting);
    ASSERT_TRUE(access && free && setting);
    // In the first case the settings ask for access and the radio still ends unticked, since
    // opening the tab does not consult them; only "Créer" applies the choice.
    setting->setChecked(true);
    // Ticked in each case, so an unticked radio at the end is the work of the opening. In the
    // second case it is unticked by the opening and ticked again by "Créer".
    access->setChecked(true);
    ASSERT_FALSE(free->isChecked());
    openTab();
    if (c.create) child<QPushButton>("SpeedButton23")->click();
    EXPECT_EQ(access->isChecked(), c.access);
    EXPECT_FALSE(free->isChecked());
    // The commands read the setting and must not change it: RadioButton1 stays ticked in the first
    // two cases and unticked in the third.
    EXPECT_EQ(n.get<QRadioButton>("RadioButton1")->isChecked(), QLatin1String(c.setting) == "RadioButton1");
  }
}

TEST_F(NewProjectTabTest, InTheWindowTheModelSwitchShowsEveryGarmentType) {
  start();
  script();
  auto* model = child<QRadioButton>("sRadioButton11");
  if (!model) GTEST_SKIP() << "no project browser switch in this window";
  model->click();
  EXPECT_TRUE(child<QRadioButton>("RadioButton4")->isChecked());
  EXPECT_EQ(child<QComboBox>("sComboBox17_filtre")->currentIndex(), 13);
}

// The tab is hidden at start: in the program's window its page is laid out
// when the tab is first shown, and its controls then sit where a page laid
// out at once puts them.
TEST_F(NewProjectTabTest, ThePageLaidOutWhenFirstShownPlacesItsControlsAsOneLaidOutAtOnce) {
  const auto run = [&](bool lazy) {
    // The switch matters while start() builds the window. It is put back to false right after, so
    // that windows built later do not inherit it.
    plat::LazyPage::allow(lazy);
    start();
    plat::LazyPage::allow(false);
    EXPECT_EQ(page()->layout() == nullptr, lazy) << "no layout until the tab is shown";
    script();
    // The window itself has to be shown, because isVisible() below is true only if all the parents
    // are shown too.
    form->show();
    openTab();
    // Lets the pending layout and show events run, so that the positions are read after the page
    // is laid out.
    QApplication::processEvents();
    std::vector<QRect> places;
    for (const char* name : {"RadioButton3", "RadioButton4", "ComboBox3", "sComboBox2", "GroupBox1", "ComboBox8",
                             "CheckBox17", "SpeedButton23", "SpeedButton13", "Label25", "Label5"}) {
      auto* w = child<QWidget>(name);
      EXPECT_TRUE(w && w->isVisible()) << name;
      // Positions are taken relative to the page, so where the tab stands in the window has no
      // part in the comparison.
      if (w) places.push_back(QRect(w->mapTo(page(), QPoint()), w->size()));
    }
    form->close();
    // The window is destroyed and the project state reset before the second run, so the two
    // layouts start from the same conditions.
    form.reset();
    ResetProjectsState(StateReset::ProjectClosed);
    return places;
  };
  const std::vector<QRect> early = run(false);
  const std::vector<QRect> late = run(true);
  // A control that is not found is left out of the list. Without this count, two runs lacking the
  // same control would still compare equal.
  ASSERT_EQ(early.size(), 11u);
  // The indexes follow the name list above: 0 is RadioButton3 and 2 is ComboBox3. Changing the
  // order of the names means changing them here.
  EXPECT_LT(early[0].bottom(), early[2].top()) << "the kind radios above the mannequin";
  EXPECT_EQ(early, late);
}

TEST_F(NewProjectTabTest, APlainClickOnThePageClosesTheTabAndADragMovesIt) {
  start();
  script();
  openTab();
  ASSERT_FALSE(tab()->isHidden());
  const QPoint before = tab()->pos();
  mouse(QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton);
  mouse(QEvent::MouseMove, {30, 25}, Qt::LeftButton);
  mouse(QEvent::MouseButtonRelease, {30, 25}, Qt::NoButton);
  EXPECT_FALSE(tab()->isHidden()) << "a drag keeps the tab";
  // The tab follows the pointer's path from the press: (30, 25) less (10, 10) gives (20, 15).
  EXPECT_EQ(tab()->pos(), before + QPoint(20, 15));

  // A tool is put on first, so that ToolNone at the end shows that closing the tab ended it.
  ToolMode = ToolPointByPoint;
  mouse(QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton);
  // Released at the point of the press with no move between, which is what makes it a plain click.
  mouse(QEvent::MouseButtonRelease, {10, 10}, Qt::NoButton);
  EXPECT_TRUE(tab()->isHidden());
  EXPECT_EQ(ToolMode, ToolNone);
}

TEST_F(NewProjectTabTest, ConfigurationShowsTheSettingsTabAndTheDownloadItemTheExamplesPage) {
  start();
  auto& messages = script();
  auto* pages = child<QTabWidget>("sPageControl2");
  trigger("Configuration1");
  ASSERT_NE(pages->currentWidget(), nullptr);
  EXPECT_EQ(pages->currentWidget()->objectName(), "sTabSheet9");

  QString shown;
  // The handler stands in for the user while the dialog runs. The address is read here because the
  // view is found through the dialog handed to it.
  messages.setModalHandler([&](QDialog& d) {
    if (auto* view = d.findChild<plat::HelpView*>("CppWebBrowser1")) shown = view->address();
    return int(QDialog::Rejected);
  });
  trigger("Telecherge");
  // An assertion, not an expectation, since the next line takes element 0.
  ASSERT_EQ(messages.modalsRun().size(), 1u);
  EXPECT_EQ(messages.modalsRun()[0], "Form12");
  EXPECT_EQ(HelpTopic, 12);
  EXPECT_EQ(shown, HelpTopicAddress(12));
  EXPECT_TRUE(plat::isWebAddress(QUrl(shown)));
}

TEST_F(NewProjectTabTest, TheWheelMovesTheInformationBoxByItsDeltaAndTheRuleLinkShowsItsPanel) {
  start();
  InformationPage& info = form->information();
  // Makes the content far taller than the box, so that the bar has room to move; the range is
  // checked below before the wheel is used.
  info.sScrollBox2->widget()->setMinimumHeight(3000);
  form->sPageControl2->setCurrentWidget(&info);
  form->show();
  QCoreApplication::sendPostedEvents();
  QApplication::processEvents();
  QScrollBar* bar = info.sScrollBox2->verticalScrollBar();
  ASSERT_GE(bar->maximum(), 240);
  bar->setValue(0);
  QWidget* viewport = info.sScrollBox2->viewport();
  // The pixel delta is empty and the angle delta is -120, so the box moves one pixel for each
  // delta unit: 0 + 120 = 120. The upward turn of 40 then gives 120 - 40 = 80.
  QWheelEvent down(QPointF(10, 10), viewport->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120),
                   Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(viewport, &down);
  EXPECT_EQ(bar->value(), 120);
  QWheelEvent up(QPointF(10, 10), viewport->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 40), Qt::NoButton,
                 Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(viewport, &up);
  EXPECT_EQ(bar->value(), 80);

  EXPECT_TRUE(info.content->sPanel9->isHidden());
  // Only a release inside the label is sent, with no press before it: the link acts on the release
  // alone.
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), info.content->sWebLabel35->mapToGlobal(QPointF(2, 2)),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(info.content->sWebLabel35, &release);
  EXPECT_FALSE(info.content->sPanel9->isHidden());
}

TEST_F(NewProjectTabTest, CreateAndModifyPutTheScrollBarsBackAtZero) {
  start();
  script();
  for (const char* button : {"SpeedButton23", "SpeedButton1370"}) {
    SCOPED_TRACE(button);
    for (QScrollBar* bar : {form->ScrollBar1, form->ScrollBar2}) {
      ASSERT_NE(bar, nullptr);
      // The range comes first because setValue() clamps to it. The value 40 then makes the zero
      // below the command's own doing.
      bar->setRange(0, 100);
      bar->setValue(40);
    }
    openTab();
    child<QPushButton>(button)->click();
    EXPECT_EQ(form->ScrollBar1->value(), 0);
    EXPECT_EQ(form->ScrollBar2->value(), 0);
    // Clears the modified mark, so that the second button also starts from an unmodified project.
    ProjectModified = 0;
  }
}

TEST_F(NewProjectTabTest, AnOpenShowsItsProgressAndHidesTheScrollBars) {
  start();
  script();
  openTab();
  child<QPushButton>("SpeedButton23")->click();
  drawTwoLines();
  const QString path = saveNewProjectAs("robe.kvr");
  ASSERT_FALSE(path.isEmpty());

  // The pass number selects the way openProjectBy() opens the file, and both ways must show the
  // same progress. The bars are shown again in each pass, so that hiding them is the work of that
  // open.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    form->ScrollBar1->show();
    form->ScrollBar2->show();
    form->ScrollBar1->setRange(0, 100);
    form->ScrollBar1->setValue(30);
    // The measurement question of the open comes while its progress shows.
    bool shownMidway = false;
    // Starts at -1, below any step of the bar, so a bar that never showed can be told from one
    // that stayed at 0.
    int valueMidway = -1;
    script().setModalHandler([&](QDialog&) { return int(QDialog::Rejected); });
    QObject::connect(form->ProgressBar2, &QProgressBar::valueChanged, form.get(), [&](int v) {
      // isVisibleTo() asks whether the bar would be seen if the window were shown, so the check
      // does not depend on the window being on screen.
      if (form->ProgressBar2->isVisibleTo(form.get())) {
        shownMidway = true;
        valueMidway = std::max(valueMidway, v);
      }
    });
    openProjectBy(pass, path);
    ASSERT_EQ(ProjectFileName, path);
    EXPECT_TRUE(shownMidway);
    EXPECT_EQ(form->ProgressBar2->maximum(), 4);
    // The highest value reported while the bar shows is 2, although its maximum is 4.
    EXPECT_EQ(valueMidway, 2);
    EXPECT_TRUE(form->ProgressBar2->isHidden()) << "the end of the open hides it";
    EXPECT_TRUE(form->ScrollBar1->isHidden());
    EXPECT_TRUE(form->ScrollBar2->isHidden());
    EXPECT_EQ(form->ScrollBar1->value(), 0);
    // The lambda holds references to variables of this pass, so it must be disconnected before
    // they go out of scope. Otherwise the next open would write through dead references.
    QObject::disconnect(form->ProgressBar2, nullptr, form.get(), nullptr);
  }
}

// "Créer" run on a window that the previous project left in the opposite
// state of each thing the command sets: every panel, counter, button, list
// and page it names ends as a new project has it.
TEST_F(NewProjectTabTest, CreateLeavesNothingOfThePreviousProjectOnScreen) {
  start();
  script();
  // Names the state expected after "Créer". The same value drives both loops: the first puts the
  // control in the opposite state, the second checks it.
  enum class Is { Hidden, Shown, Disabled, Enabled, Text, Unchecked, Checked, Item, Empty };
  struct Row {
    Is is;
    const char* text;  // Text: the caption; Item: the selected item's text
    std::vector<const char*> names;
  };
  const Row rows[] = {
      // The bust and element interface.
      {Is::Text, "30", {"sEdit12_hauteur_colle"}},
      {Is::Text, "0", {"Label326", "sLabel135", "sLabel133", "sLabel144", "sLabel142", "Label233"}},
      {Is::Item, "5", {"sComboBox17"}},
      {Is::Item, "1", {"sListBox2"}},
      {Is::Checked, nullptr, {"sRadioButton30_avec_tracer_base"}},  // as RadioButton1, ticked below
      {Is::Unchecked, nullptr, {"sRadioButton19", "sRadioButton20", "sRadioButton21"}},
      {Is::Hidden, nullptr, {"sPanel20"}},
      // The garment types wait for a bust; the bust, base-pattern, element
      // and cutting-plan commands wait for their project.
      {Is::Disabled,
       nullptr,
       {"sScrollBox3", "SpeedButton21_chemisier", "sSpeedButton94_robe_courte", "sSpeedButton56_jupe_courte",
        "sSpeedButton102_manteau_court", "sSpeedButton109_pantalon_long", "sSpeedButton113_Tshirt_cintree",
        "sSpeedButton114_chemisier_droite", "sSpeedButton115_pantalon_court", "sSpeedButton116_manteau_long",
        "sSpeedButton117_Tshirt_droit", "sSpeedButton118_robe_longue", "sSpeedButton119_robe_cintree",
        "sComboBox13_selection_type", "sUpDown4", "SpeedButton27_reconstruit", "sSpeedButton24", "sSpeedButton25",
        "sSpeedButton31_restituer", "sSpeedButton93_retour_tracer", "sSpeedButton84_cre_bust_face",
        "sSpeedButton43_retouche", "sSpeedButton4_correction3", "sSpeedButton94_memo", "sSpeedButton85_cre_vur_derriere",
        "sSpeedButton85_cre_bras_profil", "sSpeedButton83_correction_point", "sSpeedButton82_moulage",
        "sSpeedButton88_affiche_profille", "sSpeedButton_annule", "sSpeedButton93", "sSpeedButton91", "sSpeedButton95",
        "sSpeedButton82_cpoie_buste", "sSpeedButton84_copie_bust_derriere", "sSpeedButton84_profil",
        "sSpeedButton85_correction_complete", "sSpeedButton31_correction", "sSpeedButton31_enregistrer",
        "sSpeedButton105_supprimer", "sButton5_ajouter", "sButton5_new", "sSpeedButton31_supprimer",
        "sSpeedButton460010", "sSpeedButton463", "sSpeedButton57", "sSpeedButton52", "sSpeedButton50",
        "sSpeedButton53", "sSpeedButton10", "SpeedButton14", "SpeedButton12", "DernireTacheffectue1", "Recuper_tracer",
        "sSpeedButtonefface_buste", "SpeedButton9", "SpeedButton15", "sSpeedButton66", "SpeedButton25"}},
      {Is::Text, "(0)", {"Label93", "Label87"}},
      // The measure and bust panels, the rulers and the tab close.
      {Is::Hidden, nullptr, {"sPanel41", "sPanel44", "sPanel39", "sPanel38", "sPanel55", "sPanel56", "PageControl3"}},
      // The bust views can be chosen again; the drawing tools are there.
      {Is::Enabled,
       nullptr,
       {"sRadioButton20", "sRadioButton21", "sSpeedButton84_modif_bust", "sSpeedButtonBust", "sSpeedButton58005",
        "sSpeedButton69", "sSpeedButton26"}},
      {Is::Empty, nullptr, {"sComboBox3", "sComboBox14", "sComboBox15"}},
      {Is::Text, "...", {"Label310", "Label125"}},
      {Is::Shown, nullptr, {"sPanel3"}},
  };
  const plat::NameIndex& c = form->controls();
  // The previous project's window: each thing the other way round.
  for (const Row& row : rows) {
    // A name may stand in two rows: sRadioButton20 and sRadioButton21 are both ticked and disabled
    // here, and must end unticked and enabled.
    for (const char* name : row.names) {
      SCOPED_TRACE(name);
      // Looked up as plain QObject because the names cover menu actions as well as widgets; `w` is
      // null for an action.
      QObject* o = c.get<QObject>(name);
      ASSERT_NE(o, nullptr);
      // Keeps the control's own handlers from running while its state is forced, as they could
      // change other rows already set up.
      const QSignalBlocker quiet(o);
      auto* w = qobject_cast<QWidget*>(o);
      switch (row.is) {
        case Is::Hidden: w->show(); break;
        case Is::Shown: w->hide(); break;
        // Set through the name index, not through `w`, so that it works for the actions in these
        // rows too.
        case Is::Disabled: c.setEnabled(name, true); break;
        case Is::Enabled: c.setEnabled(name, false); break;
        case Is::Text:
          // "7" differs from all the captions in the table ("30", "0", "(0)" and "..."), so a text
          // that is left alone fails.
          if (auto* l = qobject_cast<QLabel*>(o)) l->setText("7");
          if (auto* e = qobject_cast<QLineEdit*>(o)) e->setText("7");
          break;
        case Is::Unchecked: qobject_cast<QAbstractButton*>(o)->setChecked(true); break;
        // Qt ignores setChecked(false) on the ticked radio of an exclusive set, so the radio is
        // released by ticking its partner.
        case Is::Checked: c.get<QAbstractButton>("sRadioButton31_sans_tracer")->setChecked(true); break;
        case Is::Item:
          if (auto* box = qobject_cast<QComboBox*>(o)) box->setCurrentIndex(0);
          if (auto* list = qobject_cast<QListWidget*>(o)) list->setCurrentRow(list->count() - 1);
          break;
        case Is::Empty: qobject_cast<QComboBox*>(o)->addItem("Isolation 1"); break;
      }
    }
  }
  // Ticked after the loop, with its signals running: "Créer" copies this setting to
  // sRadioButton30_avec_tracer_base, whose row expects a tick.
  c.get<QAbstractButton>("RadioButton1")->setChecked(true);
  MeasureTablePanel& table = form->measureTable();
  table.sPageControl3->setCurrentIndex(0);
  // Confirms that page 0 is not the page expected at the end; otherwise the check after the click
  // would prove nothing.
  ASSERT_NE(table.sPageControl3->currentWidget(), table.sTabSheet7);
  auto* blink = c.get<QTimer>("Timer3");
  ASSERT_NE(blink, nullptr);
  // The timer runs before the command, so finding it inactive afterwards means that "Créer"
  // stopped it.
  blink->start();

  child<QPushButton>("SpeedButton23")->click();

  for (const Row& row : rows) {
    for (const char* name : row.names) {
      SCOPED_TRACE(name);
      QObject* o = c.get<QObject>(name);
      auto* w = qobject_cast<QWidget*>(o);
      auto* a = qobject_cast<QAction*>(o);
      // Works for both sorts of object: a widget answers for itself, and the action pointer is
      // used only when the object is no widget.
      const bool enabled = w ? w->isEnabled() : a->isEnabled();
      const auto* l = qobject_cast<QLabel*>(o);
      const auto* e = qobject_cast<QLineEdit*>(o);
      const auto* box = qobject_cast<QComboBox*>(o);
      const auto* list = qobject_cast<QListWidget*>(o);
      switch (row.is) {
        case Is::Hidden: EXPECT_TRUE(w->isHidden()); break;
        case Is::Shown: EXPECT_FALSE(w->isHidden()); break;
        case Is::Disabled: EXPECT_FALSE(enabled); break;
        case Is::Enabled: EXPECT_TRUE(enabled); break;
        case Is::Text: EXPECT_EQ(l ? l->text() : e->text(), QString::fromUtf8(row.text)); break;
        case Is::Unchecked: EXPECT_FALSE(qobject_cast<QAbstractButton*>(o)->isChecked()); break;
        case Is::Checked: EXPECT_TRUE(qobject_cast<QAbstractButton*>(o)->isChecked()); break;
        case Is::Item:
          // Takes the combo box's text, or else the list's selected item. A list with no selection
          // yields an empty string, so the check fails instead of following a null item.
          EXPECT_EQ(box ? box->currentText() : list->currentItem() ? list->currentItem()->text() : QString(),
                    QString::fromUtf8(row.text));
          break;
        case Is::Empty: EXPECT_EQ(box->count(), 0); break;
      }
    }
  }
  EXPECT_EQ(table.sPageControl3->currentWidget(), table.sTabSheet7);
  EXPECT_FALSE(blink->isActive());
  // The garment type list must be without a selection as well as disabled; its row in the table
  // checks only the latter.
  EXPECT_EQ(c.get<QComboBox>("sComboBox13_selection_type")->currentIndex(), -1);
}

}  // namespace
