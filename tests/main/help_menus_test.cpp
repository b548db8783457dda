// The help menu, the bank downloads, the help buttons, the about window, the
// pattern browser and the project-history close button of the real main
// window; the help window the program makes at start-up.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QToolButton>
#include <QUrl>
#include <QUrlQuery>
#include <memory>
#include <vector>

#include "main/form1.h"
#include "main/program.h"
#include "platform/folder_lists.h"
#include "platform/help_view.h"
#include "platform/messages.h"
#include "platform/shell.h"
#include "projects/collections_panel.h"
#include "testsupport/testsupport.h"
#include "texts/aux_windows.h"
#include "texts/help_links.h"
#include "texts/help_windows.h"
#include "texts/texts_state.h"

namespace talven {
namespace {

// Runs the real main window with its two ways out intercepted: what would go to the desktop is
// collected in calls, and modal dialogs are answered by the handler a test gives to messages. A
// test triggers an item, then reads what was collected.
class HelpMenus : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before the form is built, so that a call made during its construction would be recorded
    // too.
    plat::setShellRecorder(&calls);
    form = std::make_unique<TForm1>();
  }
  // The form goes first and the recorder is detached last, so a call made while closing still
  // lands in calls. Detaching matters because the recorder points into this fixture, which is
  // destroyed after each test.
  void TearDown() override {
    form->close();
    form.reset();
    plat::setShellRecorder(nullptr);
  }
  QAction* item(const char* name) { return form->controls().get<QAction>(name); }
  // The help windows shown, by the address of their page; each is closed
  // with its Close1.
  void recordHelpWindows() {
    // The handler runs in place of the user while the dialog is up. The address is copied at that
    // moment because the window is destroyed after its display; the pointers in helpWindows must
    // not be followed later. A dialog of another kind is rejected and leaves no entry.
    messages.setModalHandler([this](QDialog& dialog) {
      auto* help = dynamic_cast<TForm12*>(&dialog);
      if (!help) return int(QDialog::Rejected);
      helpWindows.push_back(help);
      helpPages.push_back(help->CppWebBrowser1->address());
      help->Close1->trigger();
      return help->result();
    });
  }

  // Declared first, the temporary home exists before SetUp builds the form and is removed after
  // the other members are gone.
  testsupport::TempHome home;
  plat::ScriptedMessageService messages;
  std::vector<plat::ShellCall> calls;
  std::unique_ptr<TForm1> form;
  std::vector<TForm12*> helpWindows;
  std::vector<QString> helpPages;
};

TEST_F(HelpMenus, BankDownloadsAndExamplesOpenANewHelpWindowOnTheExamplesPage) {
  recordHelpWindows();
  for (const char* name : {"A2", "B2", "B3", "Telecherge"}) item(name)->trigger();
  // Twice the same item: two windows, one after the other.
  item("A2")->trigger();
  ASSERT_EQ(helpPages.size(), 5u);
  for (const QString& page : helpPages) EXPECT_EQ(page, HelpTopicAddress(HelpTopicExamples));
  // HelpTopic is shared state that keeps the last topic asked for: 12 after the examples page, 16
  // after the measure help further down.
  EXPECT_EQ(HelpTopic, 12);
  EXPECT_TRUE(Form12.isNull()) << "each window is destroyed after its display";
  EXPECT_EQ(messages.modalsRun(), std::vector<QString>(5, "Form12"));

  // The resize panel's help button has the measure help of the drawing tool.
  form->SpeedButton21_redimentionneClick();
  // The list runs on from above: five pages from the menu items, and the button adds the sixth.
  ASSERT_EQ(helpPages.size(), 6u);
  EXPECT_EQ(helpPages.back(), DrawingToolHelpAddress("#mesureP"));
  EXPECT_EQ(HelpTopic, 16);
  EXPECT_TRUE(calls.empty()) << "a help window opens nothing by itself";
}

TEST_F(HelpMenus, TheHeightAndWidthPanelHasItsHelpButton) {
  recordHelpWindows();
  auto* button = form->controls().get<QToolButton>("SpeedButton21_redimentionne");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->objectName(), "SpeedButton21_redimentionne");
  EXPECT_EQ(button->parentWidget(), form->controls().get<QWidget>("sPanel8"));
  EXPECT_EQ(button->toolTip(), QStringLiteral("Accès à l'Aide"));
  EXPECT_FALSE(button->text().isEmpty());
  // A child's geometry is given in its parent's coordinates and rect() starts at (0, 0), so this
  // holds only if the whole button lies within the panel.
  EXPECT_TRUE(button->parentWidget()->rect().contains(button->geometry()));
  button->click();
  ASSERT_EQ(helpPages.size(), 1u);
  EXPECT_EQ(helpPages[0], DrawingToolHelpAddress("#mesureP"));
  EXPECT_EQ(HelpTopic, 16);
}

// These commands leave the program: each hands one address to the shell as "openUrl" and shows
// neither a help window nor a message.
TEST_F(HelpMenus, DesktopItemsHandTheMakersAddressesToTheDesktop) {
  item("EmailVARDELIS1")->trigger();
  item("Accslaide1")->trigger();
  item("Dmovido1")->trigger();
  form->SpeedButton21_help->click();
  // Same order as the triggers above. The first item leads to the maker's home address, although
  // its name speaks of e-mail.
  const std::vector<QString> expected{MakerHomeAddress(), HelpIndexAddress(), DemoVideosAddress(),
                                      DrawingToolHelpAddress("#isolation")};
  // Asserted, not just expected, because the loop indexes calls by the length of expected.
  ASSERT_EQ(calls.size(), expected.size());
  for (std::size_t i = 0; i < calls.size(); ++i) {
    EXPECT_EQ(calls[i].program, "openUrl");
    EXPECT_EQ(calls[i].arguments, QStringList{expected[i]});
  }
  EXPECT_EQ(form->SpeedButton21_help->toolTip(), QStringLiteral("Accès à l'Aide"));
  EXPECT_EQ(form->SpeedButton21_help->parentWidget(), form->sPanel16);
  EXPECT_TRUE(messages.modalsRun().empty());
  EXPECT_TRUE(messages.shown().empty());
}

TEST_F(HelpMenus, TheInformationRequestReadsTheSameInEveryLanguage) {
  for (QAction* language : {item("Francais1"), item("Anglais1")}) {
    language->trigger();
    // Emptied in each round, so calls[0] belongs to the language just chosen.
    calls.clear();
    item("DemandedinfromationEmail1")->trigger();
    ASSERT_EQ(calls.size(), 1u);
    // Strict parsing does not repair the address: a raw space in the subject or body would make
    // the URL invalid and the scheme empty. The queries below are read fully decoded, so they
    // compare as plain text.
    const QUrl mail(calls[0].arguments.value(0), QUrl::StrictMode);
    EXPECT_EQ(mail.scheme(), "mailto");
    EXPECT_EQ(mail.path(), ContactMailAddress());
    const QUrlQuery query(mail);
    EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), "Demande d'information");
    EXPECT_EQ(query.queryItemValue("body", QUrl::FullyDecoded), "Votre demande :");
  }
}

TEST_F(HelpMenus, TheHelpMenuHoldsItsItemsInOrder) {
  QStringList names;
  // actions() returns the entries in menu order and would include separators, so the list also
  // fixes that none stands between the items.
  for (QAction* a : form->controls().get<QMenu>("A1")->actions()) names << a->objectName();
  EXPECT_EQ(names, (QStringList{"AproposdeTv81", "Accslaide1", "EmailVARDELIS1", "DemandedinfromationEmail1",
                                "Dmovido1", "InfosSystme1"}));
  EXPECT_FALSE(item("InfosSystme1")->isEnabled());
}

TEST_F(HelpMenus, AboutFollowsTheCurrentLanguage) {
  std::vector<QString> shown;
  messages.setModalHandler([&](QDialog& dialog) {
    // The cast to a reference throws if another dialog comes up, so a wrong window fails the test
    // at once. The label is read before the button closes the window.
    auto& about = dynamic_cast<TForm7&>(dialog);
    shown.push_back(about.Label3->text());
    about.SpeedButton1->click();
    return about.result();
  });
  // The language is switched before each opening, and the handler adds one text per window:
  // shown[0] is the French one, shown[1] the English one.
  item("Francais1")->trigger();
  item("AproposdeTv81")->trigger();
  item("Anglais1")->trigger();
  item("AproposdeTv81")->trigger();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], QStringLiteral("Talven v3.3 est un outil de création de talven sous 3 méthodes différentes."));
  EXPECT_EQ(shown[1], "Talven v3.3 is a pattern creation tool using 3 different methods.");
}

TEST_F(HelpMenus, InDepthSearchOpensThePatternBrowserOnTheYearRoot) {
  const QString talven = home.file("Documents/Vardelis/Talven");
  testsupport::writeAll(talven + "/a.kvr", "x");
  testsupport::writeAll(talven + "/b.txt", "x");
  // Starting from the home folder makes the last folder check meaningful: it is the search that
  // moves the current folder to the pattern folder.
  QDir::setCurrent(home.path());
  QStringList listed;
  messages.setModalHandler([&](QDialog& dialog) {
    auto& browser = dynamic_cast<TForm10&>(dialog);
    // Copied while the browser is open, since the list belongs to the dialog. Of the two files
    // written above, "b.txt" is filtered out.
    listed = browser.FileListBox1->files();
    browser.SpeedButton2->click();
    return browser.result();
  });
  QToolButton* search = form->collections().SpeedButton35;
  EXPECT_EQ(search->toolTip(), "Recherche approfondie");
  search->click();
  EXPECT_EQ(listed, QStringList{"a.kvr"});
  EXPECT_EQ(QDir::current().absolutePath(), QDir(talven).absolutePath());
  EXPECT_EQ(messages.modalsRun(), std::vector<QString>{"Form10"});
}

TEST_F(HelpMenus, TheHistoryCloseButtonHidesThePanel) {
  auto* history = form->controls().get<QWidget>("sPanel60");
  ASSERT_NE(history, nullptr);
  history->show();
  form->fermer_pinceauClick();
  // isHidden() reports the panel's own state; isVisible() would also be false merely because the
  // main window is not shown.
  EXPECT_TRUE(history->isHidden());
}

// The start opens nothing; the help window and the pattern browser made
// afterwards show the index and the year's folder the start left.
TEST(ProgramStart, OpensNothingAndLeavesTheHelpIndexAndTheYearsFolder) {
  testsupport::TempHome home;
  std::vector<plat::ShellCall> calls;
  plat::setShellRecorder(&calls);
  // Other tests in the same process leave 12 or 16 here, so the start gets a known value.
  HelpTopic = 1;
  auto windows = StartProgram();
  EXPECT_TRUE(calls.empty()) << "nothing is opened and no program started at start";
  // Built after the start and never shown: it takes its page on construction, from the state the
  // start left behind.
  TForm12 help;
  EXPECT_EQ(help.CppWebBrowser1->address(), HelpIndexAddress());
  EXPECT_FALSE(help.isVisible());
  TForm10 browser;
  EXPECT_EQ(browser.DirectoryListBox1->directory(), QDir(home.file("Documents/Vardelis/Talven")).absolutePath());
  // Checked a second time because building the two windows above could have opened something as
  // well.
  EXPECT_TRUE(calls.empty()) << "nothing is opened and no program started";
  // The windows are closed and destroyed while the recorder is still attached; it is detached
  // before the local calls goes out of scope.
  windows->Form1->close();
  windows.reset();
  plat::setShellRecorder(nullptr);
}

}  // namespace
}  // namespace talven
