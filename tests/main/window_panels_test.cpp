// Panels of the real main window read as the user meets them: the top bar
// with its bust and bank commands, the headings of the drawing tools, the
// tutorial links and the getting-started text of the settings tab, the
// saves and naming of the cutting plans, and the captions whose left
// position the languages set.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSet>
#include <QSlider>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <memory>
#include <vector>

#include "blocks/blocks_panel.h"
#include "bust/bust_creation_panel.h"
#include "bust/bust_selection_panel.h"
#include "main/form1.h"
#include "main/information_page.h"
#include "measures/size_panel.h"
#include "plans/cutting_plan_panel.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/shell.h"
#include "program/state_reset.h"
#include "testsupport/stored_language.h"
#include "testsupport/testsupport.h"
#include "texts/text_tables.h"
#include "texts/texts_state.h"

namespace talven {
namespace {

class WindowPanels : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState(StateReset::Start);
    plat::setFixedNow(QDateTime(QDate(2024, 5, 3), QTime(10, 0)));
    plat::setShellRecorder(&calls);
  }
  void TearDown() override {
    if (form) form->close();
    form.reset();
    plat::setShellRecorder(nullptr);
    plat::setFixedNow(QDateTime());
    ResetAllState(StateReset::Start);
    LanguageIndex = 0;
  }
  void start(int language = 0) {
    testsupport::StoreWindowLanguage(home, language);
    form = std::make_unique<TForm1>();
  }
  void show() {
    form->resize(1920, 1040);
    form->show();
    settle();
  }
  static void settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
  template <class T = QWidget>
  T* child(const char* name) {
    return form->controls().get<T>(name);
  }
  static void leftClick(QWidget* w) {
    const QPointF at(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
  }

  testsupport::TempHome home;
  plat::ScriptedMessageService messages;
  std::vector<plat::ShellCall> calls;
  std::unique_ptr<TForm1> form;
};

TEST_F(WindowPanels, TheTopBarCarriesTheViewZoomBustAndBankCommands) {
  start();
  show();
  QWidget* bar = child("sPanel4");
  ASSERT_NE(bar, nullptr);
  // Across the window, above the side bar and the drawing.
  EXPECT_EQ(bar->width(), form->centralWidget()->width());
  EXPECT_LT(bar->mapTo(form.get(), QPoint(0, bar->height())).y(), form->sPanel11->mapTo(form.get(), QPoint()).y() + 1);
  for (const char* name : {"sSpeedButton16", "sSpeedButton460", "sSpeedButton69", "sSpeedButton45", "sSpeedButton44",
                           "sTrackBar1", "sSpeedButton21", "sSpeedButtonBust", "sSpeedButtonefface_buste",
                           "sSpeedButton84_modif_bust", "sSpeedButton93", "sSpeedButton43_element",
                           "sSpeedButton83_imprimer", "sPanel34"}) {
    QWidget* w = child(name);
    ASSERT_NE(w, nullptr) << name;
    EXPECT_TRUE(bar->isAncestorOf(w)) << name;
    EXPECT_FALSE(form->sPanel3->isAncestorOf(w)) << name << " is still in the tool grid";
    EXPECT_TRUE(w->isVisible()) << name;
    EXPECT_TRUE(bar->rect().contains(QRect(w->mapTo(bar, QPoint()), w->size()))) << name << " leaves the bar";
    if (auto* b = qobject_cast<QToolButton*>(w)) {
      EXPECT_FALSE(b->text().isEmpty() && b->icon().isNull()) << name << " shows nothing";
      EXPECT_FALSE(b->toolTip().isEmpty()) << name;
    }
  }
  // The bank choice: its caption, then the browser's personal/model switch.
  QWidget* bank = child("sPanel34");
  for (const char* name : {"sLabel11", "sRadioButton10", "sRadioButton11"})
    EXPECT_TRUE(bank->isAncestorOf(child(name))) << name;
  EXPECT_EQ(child<QLabel>("sLabel11")->text(), "Banque :");
  EXPECT_LT(child("sLabel11")->x(), child("sRadioButton10")->x());
  // The project commands sit above the side bar.
  for (const char* name : {"SpeedButton101", "SpeedButton103", "SpeedButton21_AS", "SpeedButton111", "SpeedButton1371"})
    EXPECT_TRUE(child("Panel1")->isAncestorOf(child(name))) << name;
}

TEST_F(WindowPanels, TheTopBarCommandsDoWhatTheyDid) {
  start();
  // The zoom track bar still drives the zoom; the fit button toggles it.
  child<QSlider>("sTrackBar1")->setValue(4);
  EXPECT_EQ(form->Label107->text(), "4");
  // "Accès aux outils" and "Sélectionner une année" slide their pages in.
  child<QToolButton>("sSpeedButton460")->click();
  EXPECT_FALSE(child("sPanel25")->isHidden());
  child<QToolButton>("sSpeedButton16")->click();
  EXPECT_FALSE(child("sPanel3")->isHidden());
  EXPECT_TRUE(child("sPanel25")->isHidden());
  // The bank choice is the browser's switch: "Modèle" ticks the new-project
  // tab's model kind.
  child<QRadioButton>("sRadioButton11")->click();
  EXPECT_TRUE(child<QRadioButton>("RadioButton4")->isChecked());
  child<QRadioButton>("sRadioButton10")->click();
  EXPECT_TRUE(child<QRadioButton>("RadioButton3")->isChecked());
  // The help of the project commands opens the online help index.
  calls.clear();
  child<QToolButton>("SpeedButton1371")->click();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].program, "openUrl");
}

TEST_F(WindowPanels, TheZoomKeepsItsScaleAndTheLineBrowserHasItsCaption) {
  for (const int language : {0, 1}) {
    SCOPED_TRACE(language);
    start(language);
    show();
    // "1 /10" beside the zoom in every language: the label next to the
    // zoom's number on the bar.
    EXPECT_EQ(form->Label107->text(), "1");
    QLabel* scale = nullptr;
    for (QLabel* l : child("sPanel4")->findChildren<QLabel*>())
      if (l->x() > form->Label107->x() && (!scale || l->x() < scale->x())) scale = l;
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(scale->text(), "/10");
    // The line browser of the size-deviation panel is captioned.
    auto* line = child<QLabel>("Label108");
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(child("sPanel27")->isAncestorOf(line));
    EXPECT_EQ(line->text(), language == 0 ? "Droite :" : "Line:");
    form->close();
    form.reset();
    ResetAllState(StateReset::Start);
  }
}

TEST_F(WindowPanels, TheBustMeasuresCommandOfTheTopBarOpensTheMeasuresPanel) {
  start();
  // A project on the back of the bust with its base pattern offers it.
  form->sRadioButton30_avec_tracer_base->setChecked(true);
  form->bustSelection().sRadioButton20->setEnabled(true);
  form->sSpeedButtonBustClick();
  form->bustSelection().sRadioButton20->setChecked(true);
  form->sSpeedButton_rappelClick();
  ASSERT_TRUE(child("sSpeedButton84_modif_bust")->isEnabled());
  ASSERT_TRUE(form->bustMeasures().isHidden());
  child<QToolButton>("sSpeedButton84_modif_bust")->click();
  EXPECT_FALSE(form->bustMeasures().isHidden());
  EXPECT_EQ(form->bustMeasures().geometry(), QRect(993, 5, 585, 897));
}

TEST_F(WindowPanels, EachGroupOfTheDrawingToolsHasItsHeadingAboveIt) {
  start();
  show();
  form->sSpeedButton16Click();
  settle();
  const struct {
    const char* heading;
    const char* firstButton;
    const char* french;
  } groups[] = {{"sLabel1", "sSpeedButton15", "Dessin"},
                {"sLabel2", "sSpeedButton40", "Points"},
                {"sLabel121", "sSpeedButton110", "Droites et courbes"},
                {"sLabel120", "sSpeedButton34", "Affichage"},
                {"sLabel137", "sSpeedButton24", "Sauvegarde"},
                {"sLabel3", "sSpeedButton82_cpoie_buste", "Talven de base"}};
  int lastBottom = -1;
  for (const auto& g : groups) {
    SCOPED_TRACE(g.heading);
    auto* heading = child<QLabel>(g.heading);
    QWidget* first = child(g.firstButton);
    ASSERT_NE(heading, nullptr);
    EXPECT_TRUE(form->sPanel3->isAncestorOf(heading));
    EXPECT_TRUE(heading->isVisible());
    EXPECT_EQ(heading->text(), QString::fromUtf8(g.french));
    const int top = heading->mapTo(form->sPanel3, QPoint()).y();
    const int bottom = top + heading->height();
    // Over its first button, after the group before it.
    EXPECT_LE(bottom, first->mapTo(form->sPanel3, QPoint()).y());
    EXPECT_GT(top, lastBottom);
    lastBottom = first->mapTo(form->sPanel3, QPoint()).y();
  }
}

TEST_F(WindowPanels, TheTutorialLinksOpenTheirPagesOnTheHelpHost) {
  start();
  InformationPage& info = form->information();
  const char* const names[] = {"sWebLabel15", "sWebLabel16", "sWebLabel32", "sWebLabel20", "sWebLabel26",
                               "sWebLabel27", "sWebLabel36", "sWebLabel33", "sWebLabel31", "sWebLabel29",
                               "sWebLabel30", "sWebLabel28", "sWebLabel34", "sWebLabel37", "sWebLabel38",
                               "sWebLabel39", "sWebLabel41", "sWebLabel42", "sWebLabel1"};
  QSet<QString> addresses;
  for (const char* name : names) {
    SCOPED_TRACE(name);
    auto* link = child<QLabel>(name);
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(info.content->sPanel68->isAncestorOf(link));
    EXPECT_FALSE(link->text().isEmpty());
    calls.clear();
    leftClick(link);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].program, "openUrl");
    ASSERT_EQ(calls[0].arguments.size(), 1);
    const QString address = calls[0].arguments[0];
    if (QLatin1String(name) == QLatin1String("sWebLabel1"))
      EXPECT_TRUE(address.startsWith("https://www.vardelis.example/")) << address.toStdString();
    else
      EXPECT_TRUE(address.startsWith("https://aide.vardelis.example/talven/tutoriels/")) << address.toStdString();
    addresses.insert(address);
  }
  EXPECT_EQ(addresses.size(), static_cast<qsizetype>(std::size(names))) << "two links open the same page";
  // The base rules open in the page itself; the headings open nothing.
  calls.clear();
  leftClick(info.content->sWebLabel35);
  EXPECT_FALSE(info.content->sPanel9->isHidden());
  for (const char* heading : {"sLabel58", "sLabel59"}) leftClick(child(heading));
  EXPECT_TRUE(calls.empty());
}

TEST_F(WindowPanels, TheGettingStartedTextIsShownAndCannotBeChanged) {
  start();
  auto* text = child<QTextEdit>("sRichEdit1");
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(form->information().content->sPanel69->isAncestorOf(text));
  EXPECT_TRUE(text->isReadOnly());
  const auto tableText = [](std::span<const TextRow> table) {
    QString value;
    for (const TextRow& row : table)
      if (QLatin1String(row.control) == QLatin1String("sRichEdit1")) value = RowText(row);
    return value;
  };
  EXPECT_EQ(text->toPlainText(), tableText(FrenchTextTable()));
  text->setFocus();
  QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
  QApplication::sendEvent(text, &key);
  EXPECT_EQ(text->toPlainText(), tableText(FrenchTextTable()));
  child<QAction>("Anglais1")->trigger();
  EXPECT_EQ(text->toPlainText(), tableText(EnglishTextTable()));
  EXPECT_TRUE(text->isReadOnly());
}

TEST_F(WindowPanels, BothPlanSaveButtonsTakeTheCompleteSaveAndNamingWaitsForAPlan) {
  start();
  for (const char* name : {"sSpeedButton058", "sSpeedButton27"}) {
    SCOPED_TRACE(name);
    form->controls().setEnabled("sSpeedButton046", false);
    auto* save = child<QToolButton>(name);
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(save->isEnabled());
    save->click();
    // The recall of the last save is offered.
    EXPECT_TRUE(child("sSpeedButton046")->isEnabled());
  }
  EXPECT_TRUE(form->cuttingPlan().isAncestorOf(child("sSpeedButton058")));
  EXPECT_TRUE(form->sizes().isAncestorOf(child("sSpeedButton27")));
  EXPECT_TRUE(form->cuttingPlan().isAncestorOf(child("sSpeedButton460010")));
  EXPECT_FALSE(child("sSpeedButton460010")->isEnabled());
}

TEST_F(WindowPanels, CaptionsKeepTheLeftTheirLanguageGives) {
  const struct {
    int language;
    int collections, history;  // Label30, sLabel128
  } cases[] = {{0, 50, 28}, {1, 50, 52}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    start(c.language);
    show();
    form->sSpeedButton460Click();
    form->sPageControl2->setCurrentWidget(&form->cuttingPlan());
    settle();
    EXPECT_EQ(child("Label30")->x(), c.collections);
    EXPECT_EQ(child("sLabel128")->x(), c.history);
    EXPECT_TRUE(child("Label30")->isVisible());
    EXPECT_TRUE(child("sLabel128")->isVisible());
    form->close();
    form.reset();
    ResetAllState(StateReset::Start);
  }
}

// The design's own texts of the drawing page, as a language without a text
// table shows them: the length readout beside the mouse between its captions,
// and the measurement page's tab.
TEST_F(WindowPanels, TheDrawingPageKeepsTheCaptionsOfItsDesign) {
  start(2);
  auto* readout = child<QWidget>("sPanel7");
  ASSERT_NE(readout, nullptr);
  std::vector<QString> texts;
  for (QLabel* label : readout->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
    texts.push_back(label->objectName() == QLatin1String("sLabel16") || label->objectName() == QLatin1String("sLabel17")
                        ? QStringLiteral("#")
                        : label->text());
  EXPECT_EQ(texts, (std::vector<QString>{"Long :", "#", "cm", "#"}));
  auto* pages = child<QTabWidget>("sPageControl2");
  ASSERT_NE(pages, nullptr);
  QStringList tabs;
  for (int i = 0; i < pages->count(); ++i) tabs << pages->tabText(i);
  EXPECT_TRUE(tabs.contains(QStringLiteral("Tableau de mesure  "))) << tabs.join(QLatin1Char('|')).toStdString();
}

// The design's hints of the tool panel's shaping buttons, which all open the
// shaping side panel, and of the refresh of every cutting plan's lengths, as
// a language without a text table shows them.
TEST_F(WindowPanels, ToolButtonsCarryTheHintsOfTheirDesign) {
  start(2);
  const QString shaping = QStringLiteral("Modifier les mesures et proportions de la pisèce de talven en cours");
  const struct {
    const char* name;
    QString hint;
  } cases[] = {
      {"sSpeedButton100", shaping},
      {"sSpeedButton103", shaping},
      {"sSpeedButton55", shaping},
      {"sSpeedButton7800", shaping},
      {"SpeedButton27_all", QStringLiteral("Raffraichir la longueur de chaque droite et courbe de tous les plans de coupe")},
  };
  for (const auto& c : cases) {
    auto* button = child<QAbstractButton>(c.name);
    ASSERT_NE(button, nullptr) << c.name;
    EXPECT_EQ(button->toolTip().toStdString(), c.hint.toStdString()) << c.name;
  }
}

}  // namespace
}  // namespace talven
