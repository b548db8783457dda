// The small windows: the splash, the about window by language, the pattern
// browser over the home folder, the help window by topic, and the maker's
// addresses.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QToolButton>
#include <QUrl>
#include <QUrlQuery>
#include <memory>
#include <vector>

#include "platform/folder_lists.h"
#include "platform/help_view.h"
#include "platform/messages.h"
#include "platform/shell.h"
#include "program/preference_records.h"
#include "testsupport/testsupport.h"
#include "texts/aux_windows.h"
#include "texts/help_links.h"
#include "texts/help_windows.h"
#include "texts/texts_state.h"

namespace talven {
namespace {

// Collects the shell calls made during its lifetime. The service holds the address of the vector,
// so the destructor takes it back before the vector is destroyed; a copy of this object would
// break that pairing.
struct ShellRecorder {
  std::vector<plat::ShellCall> calls;
  ShellRecorder() { plat::setShellRecorder(&calls); }
  ~ShellRecorder() { plat::setShellRecorder(nullptr); }
};

// Each case runs in its own home, so a record written for one stored name cannot be read by the
// next. The limit lies between "Robes", whose five characters give the placeholder, and "Robes2",
// whose six are shown.
TEST(SplashWindow, NamesTheStoredCollectionFromSixCharacters) {
  struct Case {
    const char* stored;  // null: no settings record
    const char* shown;
  };
  const Case cases[] = {{"Robes2024", "Robes2024"}, {"Robes", "(Aucune collection)"}, {"Robes2", "Robes2"},
                        {"", "(Aucune collection)"}, {nullptr, "(Aucune collection)"}};
  for (const Case& c : cases) {
    testsupport::TempHome home;
    const QString record = home.file("Documents/Vardelis/stat7.fig");
    if (c.stored) {
      QDir(home.path()).mkpath("Documents/Vardelis");
      // A record of the full structure size filled with zeros, so that only the collection name
      // differs from an empty one.
      QByteArray bytes(sizeof(TFormatSettings), '\0');
      // Replaces as many bytes as it inserts, which keeps the record's size. "Robes2024" fills
      // bytes 184 to 192 and the zero at 193 ends it; the empty name changes nothing.
      bytes.replace(184, int(qstrlen(c.stored)), c.stored);
      testsupport::writeAll(record, bytes);
    }
    // Set to 0 so that the 1 expected below can only come from making the splash.
    LanguageIndex = 0;
    TForm8 splash;
    EXPECT_EQ(splash.Label400->text(), QString::fromLatin1(c.shown)) << (c.stored ? c.stored : "(no file)");
    EXPECT_EQ(splash.Label3->text(), "Loading of ");
    EXPECT_EQ(LanguageIndex, 1);
    // The record is only read: a missing one is not created.
    EXPECT_EQ(QFile::exists(record), c.stored != nullptr);
  }
}

// Makes one window per language index and compares its labels. Index 0 changes the introduction
// only, index 1 changes the paragraphs too, and index 2 keeps the design's introduction but still
// gets the 3.3 version label. Indexes 3 and 4 keep the design for both.
TEST(AboutWindow, TextsFollowTheLanguage) {
  const QString frenchDesign = QStringLiteral("Talven v2 est un outil de création de talven sous 3 méthodes différentes.");
  const QString french = QStringLiteral("Talven v3.3 est un outil de création de talven sous 3 méthodes différentes.");
  // The paragraphs of the methods and of the print manager: French in the
  // design, English in English.
  const auto paragraphs = [](const TForm7& w) {
    // The labels are listed in reading order, not by number: methods 1, 2 and 3, then the print
    // manager. The expected lists below use the same order.
    return QStringList{w.Label8->text(), w.Label4->text(), w.Label7->text(), w.Label6->text()};
  };
  const QStringList frenchParagraphs{
      QStringLiteral("Méthode 1 : Par tracé à plat et de son fichier de mesure personnels ou de tout autre source "
                     "exemple tableau Burda, ces mesures sont utilisées selon les besoins pour réaliser le plan de "
                     "coupe du talven."),
      QStringLiteral("Méthode 2 : Par le biais d'un tracé réalisé à une échelle suffisante pour être dessiné sur une "
                     "feuille format A4, ce tracé une fois importé, l'utilisateur doit d'abord tracer son contour "
                     "comme s'il utilisait un calque pour dupliquer un dessin, puis ensuite (droite par droite) leur "
                     "donner la dimension finale souhaitée."),
      QStringLiteral("Méthode 3 : En utilisant un buste personnel sélectionné dans la banque des bustes à la taille du "
                     "projet en cours pour ensuite ou bien utiliser un des 4 tracés de base à personnaliser ou bien de "
                     "tracer directement sur le buste pour obtenir le talven désiré."),
      QStringLiteral("Un gestionnaire d'impression a été intégré dans cette version afin de pouvoir utiliser deux "
                     "format de feuille (A4 et A3) simple d'utilisation il permet d'imprimer que les feuilles sur "
                     "lesquelles le tracé est réalisé au tout autres zones du dessin.")};
  const QStringList englishStarts{"Method 1: By flat drawing", "Method 2: By means of a plot",
                                  "Method 3: Using a personal bust", "A print manager has been integrated"};
  struct Case {
    int language;
    QString label3;
    QString label5;
    bool english;
  };
  const Case cases[] = {{0, french, "Version 3.3  (Compet)", false},
                        {1, "Talven v3.3 is a pattern creation tool using 3 different methods.", "Version 3.3  (Compet)",
                         true},
                        {2, frenchDesign, "Version 3.3  (Compet)", false},
                        {3, frenchDesign, QStringLiteral("Version 1 Complète"), false},
                        {4, frenchDesign, QStringLiteral("Version 1 Complète"), false}};
  for (const Case& c : cases) {
    LanguageIndex = c.language;
    TForm7 about;
    EXPECT_EQ(about.Label3->text(), c.label3) << c.language;
    EXPECT_EQ(about.Label5->text(), c.label5) << c.language;
    const QStringList shown = paragraphs(about);
    if (c.english) {
      // Only the start of each English paragraph is compared, so a change further on in the text
      // is not noticed here.
      for (int k = 0; k < 4; ++k) EXPECT_TRUE(shown[k].startsWith(englishStarts[k])) << shown[k].toStdString();
    } else {
      EXPECT_EQ(shown, frenchParagraphs) << c.language;
    }
    EXPECT_EQ(about.Label1->text(), "TALVEN v3.3");
    EXPECT_EQ(about.Label2->text(), "INTRODUCTION :");
    EXPECT_EQ(about.SpeedButton1->text(), "Close");
    EXPECT_EQ(Form7, &about);
  }
  // A second window in English, for the checks that need no repeat per language: the text endings,
  // the sizes, the picture and the window flags.
  LanguageIndex = 1;
  TForm7 about;
  EXPECT_TRUE(about.Label7->text().endsWith("to obtain the desired boss. "));
  EXPECT_TRUE(about.Label6->wordWrap());
  EXPECT_EQ(about.size(), QSize(530, 671));
  EXPECT_EQ(about.Image1->size(), QSize(113, 200));
  // Reads the canvas back as an image and counts the pixels that differ from the top left corner.
  // An empty canvas of one colour counts 0, while the picture must have more than 200 of its 22600
  // pixels in another colour.
  const QImage picture = about.Image1->canvas().toImage();
  int drawn = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) drawn += picture.pixel(x, y) != picture.pixel(0, 0);
  EXPECT_GT(drawn, 200) << "the picture is drawn";
  EXPECT_FALSE(about.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(about.windowTitle(), "A propos de TALVEN de VARDELIS");
  // The index is a global that outlives the window, so the test ends by putting 0 back.
  LanguageIndex = 0;
}

// The scripted service calls the handler in place of a real modal display, so the handler plays
// the user: it reads the window, clicks the button and hands back the result. Without the handler
// there would be nobody to close the dialog.
TEST(AboutWindow, CloseEndsTheModalDisplayAndEachOpeningIsANewWindow) {
  plat::ScriptedMessageService messages;
  std::vector<QString> shown;
  messages.setModalHandler([&](QDialog& dialog) {
    // A cast to a reference throws when another kind of dialog arrives, which fails the test at
    // once.
    auto& about = dynamic_cast<TForm7&>(dialog);
    shown.push_back(about.Label3->text());
    about.SpeedButton1->click();
    return about.result();
  });
  LanguageIndex = 0;
  ShowAboutWindow();
  LanguageIndex = 1;
  ShowAboutWindow();
  // Two entries are required before indexing. Their different languages show that the second
  // opening did not reuse the texts of the first.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_TRUE(shown[0].startsWith("Talven v3.3 est"));
  EXPECT_TRUE(shown[1].startsWith("Talven v3.3 is"));
  EXPECT_TRUE(Form7.isNull()) << "destroyed after its display";
  LanguageIndex = 0;
}

// Follows a user from the root of the patterns down to a collection, then checks the current
// folder after closing. The text file b.txt is there to be left out by the file mask.
TEST(PatternBrowser, ListsTheProjectFilesAndLeavesTheYearRootCurrent) {
  testsupport::TempHome home;
  const QString talven = home.file("Documents/Vardelis/Talven");
  QDir().mkpath(talven + "/2024/Robes");
  testsupport::writeAll(talven + "/a.kvr", "x");
  testsupport::writeAll(talven + "/b.txt", "x");
  testsupport::writeAll(talven + "/2024/Robes/robe-F.kvr", "x");
  // Start outside the pattern folder, so that finding it current in the handler proves the browser
  // moved there.
  QDir::setCurrent(home.path());
  plat::ScriptedMessageService messages;
  QStringList seen;
  messages.setModalHandler([&](QDialog& dialog) {
    auto& browser = dynamic_cast<TForm10&>(dialog);
    EXPECT_EQ(QDir::current().absolutePath(), QDir(talven).absolutePath());
    EXPECT_EQ(browser.DirectoryListBox1->directory(), QDir(talven).absolutePath());
    // The first reading is taken at the pattern root and the second after two folders have been
    // opened, which gives the order a.kvr, robe-F.kvr expected below.
    seen << browser.FileListBox1->files();
    // Into the collection by its row.
    auto* folders = browser.DirectoryListBox1;
    // Rows are found by the end of their path, not by a fixed number. Opening a row can change the
    // list, so the count is read again at each step and "Robes" is searched for in a second pass,
    // once "2024" is open.
    for (int row = 0; row < folders->count(); ++row)
      if (folders->rowPath(row).endsWith("/2024")) folders->openRow(row);
    for (int row = 0; row < folders->count(); ++row)
      if (folders->rowPath(row).endsWith("/Robes")) folders->openRow(row);
    seen << browser.FileListBox1->files();
    browser.SpeedButton2->click();
    return browser.result();
  });
  ShowPatternBrowser();
  EXPECT_EQ(seen, (QStringList{"a.kvr", "robe-F.kvr"}));
  EXPECT_EQ(messages.modalsRun(), std::vector<QString>{"Form10"});
  EXPECT_EQ(QDir::current().absolutePath(), QDir(talven).absolutePath()) << "still current after it closed";
  EXPECT_TRUE(Form10.isNull());

  // A browser made directly, without the modal display, to check the values of the design.
  TForm10 browser;
  EXPECT_EQ(browser.windowTitle(), "Form10");
  EXPECT_EQ(browser.size(), QSize(603, 589));
  EXPECT_EQ(browser.FileListBox1->mask(), "*.kvr");
  EXPECT_EQ(browser.DirectoryListBox1->toolTip(), "Double cliquer pour accéder au Dossier");
  EXPECT_EQ(browser.UpDown1->toolTip(), "Up / Down");
  EXPECT_EQ(browser.SpeedButton2->text(), "Fermer");
  // Only the first pair is spelled out; it fixes the element type for the braces that follow.
  for (const auto& [l, text] : {std::pair{browser.Label1, "Classeur :"}, {browser.Label2, "..."},
                                {browser.Label3, "Projet : "}, {browser.sLabel1, "..."}, {browser.Label4, "Qt :"},
                                {browser.Label5, "000"}})
    EXPECT_EQ(l->text(), QString::fromUtf8(text));
}

// Checks that a long home path is not cut. Each pass adds 24 characters until there are at least
// 400, and the length is built from short folder names because a single name has its own limit in
// the file system.
TEST(PatternBrowser, AHomeOfAnyLengthGivesItsFolder) {
  testsupport::TempHome base;
  QString deep = base.path();
  while (deep.size() < 400) deep += "/dossier_de_travail_long";
  const QString talven = deep + "/Documents/Vardelis/Talven";
  ASSERT_TRUE(QDir().mkpath(talven));
  testsupport::writeAll(talven + "/long.kvr", "x");
  // Saved by hand because this test changes HOMEPATH after the TempHome was made. It is put back
  // before base ends and restores the value from before the test.
  const QByteArray oldHomePath = qgetenv("HOMEPATH");
  qputenv("HOMEPATH", QFile::encodeName(deep));
  {
    // The inner scope destroys this browser before the home changes for the next one.
    TForm10 browser;
    EXPECT_EQ(QDir::current().absolutePath(), QDir(talven).absolutePath());
    EXPECT_EQ(browser.FileListBox1->files(), QStringList{"long.kvr"});
  }
  // Without the folder the browser shows the folder that stays current.
  qputenv("HOMEPATH", QFile::encodeName(base.file("nobody")));
  // The first browser left the deep folder current, so the test moves away from it. Otherwise the
  // second browser could show the right kind of result for the wrong folder.
  QDir::setCurrent(base.path());
  {
    TForm10 browser;
    EXPECT_EQ(QDir::current().absolutePath(), QDir(base.path()).absolutePath());
    EXPECT_EQ(browser.DirectoryListBox1->directory(), QDir(base.path()).absolutePath());
  }
  qputenv("HOMEPATH", oldHomePath);
}

// Topics 1, 12 and 16 have an address; 15, 0 and 2 stand for those without one. The recorder is
// made first, so that it covers each window made in the test.
TEST(HelpWindow, ShowsThePageOfTheTopicAndFetchesNothing) {
  ShellRecorder shell;
  struct Case {
    int topic;
    QString address;
  };
  const Case cases[] = {{1, HelpIndexAddress()},
                        {12, HelpTopicAddress(HelpTopicExamples)},
                        {16, DrawingToolHelpAddress("#mesureP")},
                        {15, QString()},
                        {0, QString()},
                        {2, QString()}};
  for (const Case& c : cases) {
    // The topic is set before the window is made, since the window takes no argument and reads it
    // from this global.
    HelpTopic = c.topic;
    TForm12 help;
    EXPECT_EQ(help.CppWebBrowser1->address(), c.address) << c.topic;
    // A link must be on the page exactly when the topic has an address: both sides are true for
    // topic 12 and both false for topic 15.
    EXPECT_EQ(help.CppWebBrowser1->toHtml().contains("href="), !c.address.isEmpty()) << c.topic;
    EXPECT_EQ(Form12, &help);
  }
  // The cases above compare the window with the address functions themselves; these literal
  // endings would catch a function that returns the wrong page.
  EXPECT_TRUE(HelpTopicAddress(12).endsWith("exemples.htm"));
  EXPECT_TRUE(HelpTopicAddress(16).endsWith("#mesureP"));
  HelpTopic = 1;
  LanguageIndex = 1;
  TForm12 help;
  EXPECT_EQ(help.windowTitle(), "Help Ormisca");
  EXPECT_EQ(help.size(), QSize(728, 442));
  EXPECT_FALSE(help.windowIcon().isNull());
  // Comparing the whole list also fails if a second item is added to the menu.
  EXPECT_EQ(help.MainMenu1->actions(), QList<QAction*>{help.Close1});
  EXPECT_EQ(help.Close1->text(), "Close");
  EXPECT_TRUE(help.CppWebBrowser1->toPlainText().startsWith("Click on the link"));
  // Covers the windows of the loop as well: showing a topic must not hand its address to the
  // shell.
  EXPECT_TRUE(shell.calls.empty());
  LanguageIndex = 0;
}

TEST(HelpWindow, EachOpeningIsANewWindowThatClose1Ends) {
  plat::ScriptedMessageService messages;
  // The pointers serve only to count the openings. The windows are gone by the time the vector is
  // read, so they must not be followed, and two of them may even share an address.
  std::vector<TForm12*> windows;
  std::vector<QString> addresses;
  messages.setModalHandler([&](QDialog& dialog) {
    auto& help = dynamic_cast<TForm12&>(dialog);
    windows.push_back(&help);
    addresses.push_back(help.CppWebBrowser1->address());
    EXPECT_EQ(Form12, &help);
    help.Close1->trigger();
    return help.result();
  });
  OpenHelpWindow(12);
  EXPECT_TRUE(Form12.isNull()) << "the first is destroyed before the second is made";
  OpenHelpWindow(16);
  ASSERT_EQ(windows.size(), 2u);
  EXPECT_EQ(addresses[0], HelpTopicAddress(12));
  EXPECT_EQ(addresses[1], HelpTopicAddress(16));
  EXPECT_EQ(HelpTopic, 16) << "the last topic set is kept";
  EXPECT_EQ(messages.modalsRun(), (std::vector<QString>{"Form12", "Form12"}));
  // Opening a help window leaves its topic set, so the test puts back 1.
  HelpTopic = 1;
}

// Strict parsing refuses an address with characters that should have been encoded, where the
// tolerant mode would repair them and hide the mistake.
TEST(HelpLinks, WebAddressesAreHttpsAndTheMailRequestDecodesAsWritten) {
  for (const QString& address : {HelpIndexAddress(), HelpTopicAddress(12), HelpTopicAddress(16), MakerHomeAddress(),
                                 DemoVideosAddress(), DrawingToolHelpAddress("#isolation")}) {
    const QUrl url(address, QUrl::StrictMode);
    EXPECT_TRUE(url.isValid()) << address.toStdString();
    EXPECT_EQ(url.scheme(), "https") << address.toStdString();
    EXPECT_TRUE(url.host().endsWith("vardelis.example")) << address.toStdString();
  }
  // The "#" passed in is the separator and not part of the fragment, so it is absent from the
  // result.
  EXPECT_EQ(QUrl(DrawingToolHelpAddress("#isolation")).fragment(), "isolation");

  const QUrl mail(InformationRequestAddress(), QUrl::StrictMode);
  ASSERT_TRUE(mail.isValid());
  EXPECT_EQ(mail.scheme(), "mailto");
  // In a mailto address the path is the recipient, and subject and body follow as query items.
  EXPECT_EQ(mail.path(), ContactMailAddress());
  const QUrlQuery query(mail);
  // Full decoding gives back the blanks and the apostrophe as a reader sees them, so the expected
  // texts are written plainly.
  EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), "Demande d'information");
  EXPECT_EQ(query.queryItemValue("body", QUrl::FullyDecoded), "Votre demande :");
  EXPECT_FALSE(InformationRequestAddress().contains(' ')) << "blanks are encoded";
}

}  // namespace
}  // namespace talven
