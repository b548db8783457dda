// The settings dialog, the help window and the web links of the exchange
// window, opened through its menus and buttons.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>

#include "fixture.h"
#include "libs/rendal/export_page.h"
#include "libs/rendal/help_window.h"
#include "libs/rendal/import_page.h"
#include "libs/rendal/links.h"
#include "libs/rendal/records.h"
#include "libs/rendal/settings.h"
#include "libs/rendal/settings_dialog.h"
#include "platform/help_view.h"
#include "platform/shell.h"

namespace {

using rendal_test::WorkFolder;

// Adds a recorder to the work folder: while it is set, shell calls land in `calls` and can be
// compared. The helpers prepare a clients file and program files, then open the settings dialog
// through the window's own menu entry.
class RendalSettings : public WorkFolder {
 protected:
  std::vector<plat::ShellCall> calls;
  void SetUp() override {
    WorkFolder::SetUp();
    plat::setShellRecorder(&calls);
  }
  void TearDown() override {
    // The recorder holds a pointer to this fixture's vector, so it is detached before the vector
    // is destroyed.
    plat::setShellRecorder(nullptr);
    WorkFolder::TearDown();
  }

  void writeClients(int choice, int volume, const QString& quickTime = QString(), const QString& vlc = QString()) {
    // Starts from a zeroed record, so the client count is 0 and only the player and volume
    // settings matter to the dialog.
    rendal::TClientsRecord c{};
    c.PlayerChoice = choice;
    c.AttachmentVolumeIndex = volume;
    plat::putField(c.QuickTimePlayerPath, quickTime);
    plat::putField(c.VlcPlayerPath, vlc);
    testsupport::writeAll(path("clients.inf"), QByteArray(reinterpret_cast<const char*>(&c), sizeof c));
  }
  QString program(const QString& name, bool executable = true) {
    const QString p = path(name);
    QDir().mkpath(QFileInfo(p).path());
    testsupport::writeAll(p, "#!/bin/sh\n");
    // Adds the owner's execute bit, or sets the permissions to owner read and write alone. The
    // content is the same script line in both cases, so only the permission tells a program from
    // an ordinary file.
    QFile::setPermissions(p, executable ? QFile::permissions(p) | QFile::ExeOwner : QFile::ReadOwner | QFile::WriteOwner);
    return p;
  }
  // Opens the settings through "Paramètres" and runs `inspect` on the dialog.
  void withSettings(rendal::TForm1& w, const std::function<void(rendal::TForm2&)>& inspect) {
    bool ran = false;
    // The handler runs in place of the modal loop, while `trigger()` has not yet returned.
    // `inspect` therefore sees the live dialog, and `ran` shows that the menu entry really opened
    // one.
    messages.setModalHandler([&](QDialog& d) {
      auto* dialog = dynamic_cast<rendal::TForm2*>(&d);
      EXPECT_NE(dialog, nullptr);
      if (dialog) inspect(*dialog);
      ran = true;
      return int(QDialog::Accepted);
    });
    w.Paramtre1->trigger();
    EXPECT_TRUE(ran);
  }
};

// The list shows index + 1, so stored 5 reads "6" and stored 6 reads "7", the first value with a
// warning. The warning goes by the stored value and not by the selected item: 12 selects nothing
// and still warns, while -1 selects nothing and does not.
TEST_F(RendalSettings, TheDialogShowsTheAttachmentLimitWithTheWarningFromSevenMegabytes) {
  struct Case {
    int volume;
    const char* shown;
    bool warning;
  };
  // A stored value outside the list selects nothing.
  for (const Case& c : {Case{5, "6", false}, Case{6, "7", true}, Case{0, "1", false}, Case{9, "10", true},
                        Case{12, "", true}, Case{-1, "", false}}) {
    SCOPED_TRACE(c.volume);
    // The state outlives a window, so each case begins with a fresh one to keep out the settings
    // of the case before.
    s = rendal::State();
    writeClients(1, c.volume);
    auto w = open();
    withSettings(*w, [&](rendal::TForm2& d) {
      EXPECT_EQ(d.ComboBox1->currentText(), c.shown);
      // For a value outside the list `shown` is empty, toInt() gives 0, and the expected index
      // becomes -1, which is Qt's "no selection".
      EXPECT_EQ(d.ComboBox1->currentIndex(), QString(c.shown).toInt() - 1);
      EXPECT_FALSE(d.ComboBox1->isEnabled());
      EXPECT_TRUE(d.Label11->isHidden());
      EXPECT_TRUE(d.Timer1->isActive());
      EXPECT_EQ(d.Timer1->interval(), 1000);
      // Stands in for the first tick after 1000 ms. The warning label is still hidden until then,
      // which the check above relies on.
      d.Timer1Timer();
      EXPECT_EQ(!d.Label11->isHidden(), c.warning);
      if (c.warning) {
        EXPECT_EQ(d.Label11->text(), QString::fromUtf8("Pièce jointe volumineuse (Risque de blocage)"));
      }
    });
  }
  // Valid items run from 0 to 9; one step past either end gives -1.
  EXPECT_EQ(rendal::attachmentVolumeItem(10), -1);
  EXPECT_EQ(rendal::attachmentVolumeItem(-1), -1);
}

// A choice and its availability are separate: a stored player stays checked even when its program
// is missing and its button disabled. Both buttons start disabled and are enabled by the timer
// handler, each by its own path. In the last case both paths name the same executable and both
// become available, so the file's name plays no part.
TEST_F(RendalSettings, PlayerChoicesAreAvailableOnceTheirProgramIsAnExecutableFile) {
  const QString vlc = program("vlc");
  const QString text = program("notes.txt", false);
  struct Case {
    const char* name;
    int choice;
    QString quickTime, vlc;
    const char* checked;
    bool quickTimeEnabled, vlcEnabled;
  };
  const Case cases[] = {
      {"VLC chosen and present", 3, "", vlc, "RadioButton3", false, true},
      {"VLC chosen, a file that is no program", 3, "", text, "RadioButton3", false, false},
      {"QuickTime chosen, missing", 2, path("nowhere/QuickTimePlayer"), "", "RadioButton2", false, false},
      {"a Windows path", 2, "C:\\Program Files\\QuickTime\\QuickTimePlayer.exe", vlc, "RadioButton2", false, true},
      {"built-in viewer", 1, vlc, vlc, "RadioButton1", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s = rendal::State();
    writeClients(c.choice, 0, c.quickTime, c.vlc);
    auto w = open();
    withSettings(*w, [&](rendal::TForm2& d) {
      EXPECT_FALSE(d.RadioButton2->isEnabled());
      EXPECT_FALSE(d.RadioButton3->isEnabled());
      d.Timer1Timer();
      for (QRadioButton* r : {d.RadioButton1, d.RadioButton2, d.RadioButton3})
        EXPECT_EQ(r->isChecked(), r->objectName() == c.checked) << r->objectName().toStdString();
      EXPECT_EQ(d.RadioButton2->isEnabled(), c.quickTimeEnabled);
      EXPECT_EQ(d.RadioButton3->isEnabled(), c.vlcEnabled);
      EXPECT_EQ(d.RadioButton2->text(), "QuickYime");
      EXPECT_EQ(d.RadioButton3->text(), QString::fromUtf8("VLC MédiaPlayer"));
    });
  }
}

TEST_F(RendalSettings, ChoicesStayInMemoryAndNoFileIsWritten) {
  const QString vlc = program("vlc");
  writeClients(1, 2, "", vlc);
  const QByteArray clients = testsupport::readAll(path("clients.inf"));
  auto w = open();
  withSettings(*w, [&](rendal::TForm2& d) {
    // The handler has to run first: RadioButton3 is disabled until then, and `click()` on a
    // disabled button does nothing.
    d.Timer1Timer();
    d.RadioButton3->click();
    EXPECT_EQ(s.playerChoice, 3);
    d.RadioButton1->click();
    EXPECT_EQ(s.playerChoice, 1);
    d.RadioButton3->click();
    d.SpeedButton3->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
  });
  // The choice survives the dialog in the state, while the clients file keeps its bytes even after
  // the window is left through the menu.
  EXPECT_EQ(s.playerChoice, 3);
  w->Sortie1->trigger();
  EXPECT_EQ(testsupport::readAll(path("clients.inf")), clients);
}

TEST_F(RendalSettings, PickingAProgramTakesExecutableFilesOnlyAndLeavesTheCurrentFolder) {
  const QString qt = program("players/QuickTimePlayer");
  const QString notes = program("players/notes.txt", false);
  writeClients(1, 0, "", path("players/vlc"));
  auto w = open();
  const QString folder = QDir::currentPath();
  withSettings(*w, [&](rendal::TForm2& d) {
    // The three answers are used up in order, one for each click. The cancelled one changes
    // nothing silently, the plain file is refused with a message naming it, and the executable is
    // taken, which is why exactly one message is expected.
    messages.queueFile(std::nullopt);  // cancelled
    messages.queueFile(notes);         // no program
    messages.queueFile(qt);
    for (int i = 0; i < 3; ++i) d.SpeedButton4->click();
    EXPECT_EQ(s.quickTimePlayerPath, qt);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown()[0].text.contains(notes));
    d.Timer1Timer();
    EXPECT_TRUE(d.RadioButton2->isEnabled());
    // VLC's dialog opens where its stored program is.
    d.SpeedButton5->click();
    // No answer is queued for this fourth request, and the stored path must stay.
    EXPECT_EQ(s.vlcPlayerPath, path("players/vlc"));
  });
  EXPECT_EQ(QDir::currentPath(), folder);
  const auto& asked = messages.fileRequests();
  ASSERT_EQ(asked.size(), 4u);
  EXPECT_EQ(asked[0].folder, "/usr/bin");
  // The third request still starts in the default folder, since neither the cancelled nor the
  // refused pick stored a path.
  EXPECT_EQ(asked[2].folder, "/usr/bin");
  // The folder players exists but no file named vlc was created in it, so the folder alone decides
  // where the dialog opens. A Windows path, as in the last check, falls back to /usr/bin.
  EXPECT_EQ(asked[3].folder, path("players"));
  for (const auto& r : asked) EXPECT_TRUE(r.executablesOnly);
  EXPECT_EQ(rendal::programPickFolder("C:\\Program Files\\VideoLAN\\vlc.exe"), "/usr/bin");
}

// Language 5 is unknown: it has a caption of its own but takes the French button texts. Label5
// reads the same in every case.
TEST_F(RendalSettings, TextsByLanguageAndTheDownloadPages) {
  struct Case {
    int language;
    QString caption, close, install2;
  };
  const Case cases[] = {
      {0, QString::fromUtf8("Paramètres de Ormisca"), "Fermer", "Installer"},
      {1, " Parameters of Ormisca ", " Close ", "to Install"},
      {2, " Parametri di Collezione ", " Chiudere ", "Installare"},
      {5, QString::fromUtf8("Paramétrage"), "Fermer", "Installer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    s = rendal::State();
    writeLanguage(c.language);
    auto w = open();
    // The vector is shared by all cases, so it is emptied to leave exactly the two calls of this
    // case's download buttons.
    calls.clear();
    withSettings(*w, [&](rendal::TForm2& d) {
      EXPECT_EQ(d.windowTitle(), c.caption);
      EXPECT_EQ(d.size(), QSize(520, 398));
      EXPECT_EQ(d.SpeedButton3->text(), c.close);
      EXPECT_EQ(d.SpeedButton2->text(), c.install2);
      EXPECT_EQ(d.Label5->text(), "Visionneuse");
      d.SpeedButton1->click();
      d.SpeedButton2->click();
    });
    ASSERT_EQ(calls.size(), 2u);
    for (const auto& call : calls) {
      EXPECT_EQ(call.program, "openUrl");
      EXPECT_TRUE(call.arguments.value(0).startsWith("https://")) << call.arguments.value(0).toStdString();
    }
  }
}

// Reuses the settings fixture for its shell recorder, which lets the help tests prove that showing
// an address does not yet open it.
class RendalHelp : public RendalSettings {
 protected:
  // Opens the help through `open` and returns the address the window shows.
  QString helpShown(const std::function<void()>& openIt) {
    QString address;
    messages.setModalHandler([&](QDialog& d) {
      auto* help = dynamic_cast<rendal::TForm12*>(&d);
      EXPECT_NE(help, nullptr);
      if (!help) return int(QDialog::Rejected);
      EXPECT_EQ(help->windowTitle(), "Aide");
      EXPECT_EQ(help->size(), QSize(656, 393));
      EXPECT_EQ(help->Close1->text(), "Close");
      EXPECT_TRUE(help->Edit1->isHidden());
      // Copied out while the window is still open, since the help window is only reachable inside
      // the handler.
      address = help->CppWebBrowser1->address();
      EXPECT_TRUE(calls.empty()) << "nothing is opened before the link is clicked";
      help->Close1->trigger();
      EXPECT_EQ(help->result(), QDialog::Accepted);
      return help->result();
    });
    openIt();
    return address;
  }
};

// The page depends on the language alone: 0 gives help_2.htm, 1 and 2 give help_1.htm. The place
// the help was opened from changes only `s.helpTopic`, with 1 for the menu, 2 for the import page
// and 3 for the export page.
TEST_F(RendalHelp, EveryHelpOpensThePageOfTheWindowLanguageAndNothingElse) {
  for (int language : {0, 1, 2}) {
    SCOPED_TRACE(language);
    s = rendal::State();
    writeLanguage(language);
    auto w = open();
    const char* page = language == 0 ? "/help/help_2.htm" : "/help/help_1.htm";
    // Built anew for each language because the lambdas refer to the window of the current pass.
    const std::pair<std::function<void()>, int> ways[] = {
        {[&] { w->Accslaideenligne1->trigger(); }, 1},
        {[&] { w->TabSheet2->SpeedButton49->click(); }, 2},
        {[&] { w->TabSheet1->SpeedButton25->click(); }, 3},
    };
    for (const auto& [way, topic] : ways) {
      const QString address = helpShown(way);
      EXPECT_TRUE(address.startsWith("https://")) << address.toStdString();
      EXPECT_TRUE(address.endsWith(page)) << address.toStdString();
      EXPECT_EQ(s.helpTopic, topic);
    }
  }
  EXPECT_TRUE(calls.empty());
}

TEST_F(RendalHelp, TheLinkOpensInTheBrowserOnlyWhenClickedAndTheWindowStateStays) {
  writeLanguage(1);
  auto w = open();
  w->TabSheet1->Edit1->setText("Collection_du_jour");
  messages.setModalHandler([&](QDialog& d) {
    auto& help = dynamic_cast<rendal::TForm12&>(d);
    EXPECT_TRUE(help.CppWebBrowser1->toPlainText().contains("Click on the link"));
    EXPECT_TRUE(calls.empty());
    // Emits the view's own signal in place of a mouse click. The recorder is empty just before, so
    // the single call counted later must come from this signal.
    emit help.CppWebBrowser1->anchorClicked(QUrl(help.CppWebBrowser1->address()));
    return int(QDialog::Rejected);
  });
  w->Accslaideenligne1->trigger();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].program, "openUrl");
  EXPECT_EQ(calls[0].arguments, QStringList{rendal::helpAddress(1, 1)});
  // Text typed into the export page before the help was opened is still there afterwards.
  EXPECT_EQ(w->TabSheet1->Edit1->text(), "Collection_du_jour");
  EXPECT_EQ(s.languageIndex, 1);
}

TEST_F(RendalHelp, TheSiteMenuOpensTheMakersSiteInTheBrowser) {
  auto w = open();
  w->SitedeVardelis1->trigger();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].program, "openUrl");
  EXPECT_EQ(calls[0].arguments, QStringList{rendal::makerSiteAddress()});
  EXPECT_TRUE(rendal::makerSiteAddress().startsWith("https://"));
  // The site goes straight to the browser; no dialog is run in between.
  EXPECT_TRUE(messages.modalsRun().empty());
}

}  // namespace
