// The help windows' body: it shows and keeps the address, and only a click
// on an http or https link reaches the desktop.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTabWidget>
#include <QUrl>
#include <vector>

#include "platform/help_view.h"
#include "platform/object_names.h"
#include "platform/shell.h"
#include "platform/text_rows.h"

namespace {

// Requests to the desktop are collected in calls, so a test can see what would have been opened.
// The recorder holds a pointer into the fixture and has to be cleared before the fixture goes.
class HelpViewTest : public ::testing::Test {
 protected:
  std::vector<plat::ShellCall> calls;
  void SetUp() override { plat::setShellRecorder(&calls); }
  void TearDown() override { plat::setShellRecorder(nullptr); }
};

TEST_F(HelpViewTest, ShowsTheAddressAsALinkAndOpensNothingUntilItIsClicked) {
  plat::HelpView view;
  const QString address = plat::helpSiteAddress("help/help_1.htm");
  EXPECT_TRUE(address.startsWith("https://"));
  EXPECT_TRUE(address.endsWith("/help/help_1.htm"));
  view.navigate(address, "Open the online help:");
  EXPECT_EQ(view.address(), address);
  EXPECT_TRUE(view.toPlainText().contains("Open the online help:"));
  EXPECT_TRUE(view.toPlainText().contains(address));
  EXPECT_TRUE(view.toHtml().contains("href=\"" + address + "\""));
  EXPECT_TRUE(calls.empty());
  // Emitting the signal takes the place of a mouse click on the link.
  emit view.anchorClicked(QUrl(address));
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].program, "openUrl");
  EXPECT_EQ(calls[0].arguments, QStringList{address});
}

TEST_F(HelpViewTest, OnlyWebAddressesGoToTheDesktop) {
  plat::HelpView view;
  for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "ftp://host/x", "mailto:a@b.c",
                              "help/help_1.htm", "https://", "vnd.ms-help://x"}) {
    EXPECT_FALSE(view.openLink(QUrl(QString::fromLatin1(refused)))) << refused;
  }
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(view.openLink(QUrl("http://example.org/a")));
  // One call in all: the refused addresses before it left nothing behind.
  EXPECT_EQ(calls.size(), 1u);
  // An address that is no web page is shown as text, never as a link.
  view.navigate("file:///etc/passwd", "line");
  EXPECT_FALSE(view.toHtml().contains("href="));
  // An empty address still shows its line of text.
  view.navigate(QString(), "No page");
  EXPECT_TRUE(view.address().isEmpty());
  EXPECT_TRUE(view.toPlainText().contains("No page"));
}

TEST(TextRows, WindowCaptionFollowsTheActivePage) {
  QWidget window;
  // Differs from both page captions, so a title seen later must come from a row.
  window.setWindowTitle("design");
  auto* tabs = new QTabWidget(&window);
  auto* first = new QWidget;
  first->setObjectName("Page1");
  auto* second = new QWidget;
  second->setObjectName("Page2");
  tabs->addTab(first, "1");
  tabs->addTab(second, "2");
  auto* label = new QLabel(&window);
  label->setObjectName("Label1");
  const plat::NameIndex index(window);
  const plat::TextRow rows[] = {{"Page1", plat::TextKind::WindowCaption, "first page", 0},
                                {"Page2", plat::TextKind::WindowCaption, "second page", 0},
                                {"Label1", plat::TextKind::WindowCaption, "not a page", 0}};
  // Row 2 is a miss because Label1 is not a page of the tabs. Row 1 is none, although it leaves
  // the title alone: its page exists and is just not the active one.
  auto misses = plat::applyTextRows(index, rows);
  ASSERT_EQ(misses.size(), 1u);
  EXPECT_EQ(misses[0].row, 2);
  EXPECT_EQ(window.windowTitle(), "first page");
  tabs->setCurrentWidget(second);
  // The same rows are applied again after the switch, and now the row of Page2 sets the title.
  plat::applyTextRows(index, rows);
  EXPECT_EQ(window.windowTitle(), "second page");
}

}  // namespace
