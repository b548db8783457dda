// Qt's own texts in the program's language.
#include "platform/qt_language.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>

namespace {

// The box is built and never shown. Its button takes its text when it is made, so each call needs
// a new box to see the language of that moment.
QString yesText() {
  QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("q"),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  return box.button(QMessageBox::Yes)->text();
}

// The lookup uses Qt's own context and source text. With no translation for it, translate returns
// the source text itself.
QString fileDialogText() { return QCoreApplication::translate("QFileDialog", "Look in:"); }

// The destructor also runs when an ASSERT leaves the test early, so English, language 1, is back
// for the next test.
struct EnglishAfter {
  ~EnglishAfter() { plat::setQtLanguage(1); }
};

TEST(QtLanguage, StandardButtonsAndFileDialogsFollowTheLanguage) {
  EnglishAfter restore;
  struct Case {
    int language;
    const char* yes;
  };
  // The second 0 shows that a language can be chosen again after others, and 9, outside 0 to 4,
  // gives French.
  const Case cases[] = {{0, "&Oui"}, {1, "&Yes"}, {2, "&Sì"}, {3, "&Ja"}, {4, "&Sí"}, {0, "&Oui"}, {9, "&Oui"}};
  for (const Case& c : cases) {
    ASSERT_TRUE(plat::setQtLanguage(c.language)) << "Qt's translations are not installed (qt6-translations-l10n)";
    EXPECT_EQ(yesText(), QString::fromUtf8(c.yes)) << c.language;
  }
  plat::setQtLanguage(0);
  EXPECT_NE(fileDialogText(), QStringLiteral("Look in:"));
  plat::setQtLanguage(1);
  EXPECT_EQ(fileDialogText(), QStringLiteral("Look in:"));
}

TEST(QtLanguage, ScopedLanguageGivesBackTheProgramsOwn) {
  EnglishAfter restore;
  plat::setQtLanguage(1);
  {
    plat::ScopedQtLanguage french(0);
    EXPECT_TRUE(french.loaded());
    EXPECT_EQ(yesText(), QStringLiteral("&Oui"));
  }
  EXPECT_EQ(yesText(), QStringLiteral("&Yes"));
  {
    // A language can be given by its short name as well as by its number.
    plat::ScopedQtLanguage spanish(QStringLiteral("es"));
    EXPECT_EQ(yesText(), QString::fromUtf8("&Sí"));
  }
  EXPECT_EQ(yesText(), QStringLiteral("&Yes"));
  plat::ScopedQtLanguage unknown(QStringLiteral("xx"));
  EXPECT_FALSE(unknown.loaded());  // no catalogue: Qt's English stays
  EXPECT_EQ(yesText(), QStringLiteral("&Yes"));
}

TEST(QtLanguage, LanguageNames) {
  const char* names[] = {"fr", "en", "it", "de", "es"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(plat::qtLanguageName(i), QString::fromLatin1(names[i]));
  EXPECT_EQ(plat::qtLanguageName(-1), "fr");
  EXPECT_EQ(plat::qtLanguageName(5), "fr");
}

}  // namespace
