#include "platform/qt_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <iterator>
#include <memory>

namespace plat {
namespace {

// Qt's own translations for the language; null when they are not installed.
std::unique_ptr<QTranslator> loadQtTranslator(const QString& languageName) {
  auto translator = std::make_unique<QTranslator>();
  const QLocale locale(languageName);
  // "qt_xx" gathers the Qt modules' catalogues; "qtbase_xx" alone holds the
  // widgets' texts where the gathering file is absent.
  for (const char* catalogue : {"qt", "qtbase"}) {
    if (translator->load(locale, QString::fromLatin1(catalogue), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      return translator;
  }
  return nullptr;
}

// What setQtLanguage installed (owned by the application object), and for
// which language.
QPointer<QTranslator> programTranslator;
int programLanguage = -1;

}  // namespace

QString qtLanguageName(int languageIndex) {
  static const char* const names[] = {"fr", "en", "it", "de", "es"};
  if (languageIndex < 0 || languageIndex >= int(std::size(names))) languageIndex = 0;
  return QString::fromLatin1(names[languageIndex]);
}

bool setQtLanguage(int languageIndex) {
  auto* app = QCoreApplication::instance();
  if (!app) return false;
  if (programTranslator && programLanguage == languageIndex) return true;
  if (programTranslator) {
    QCoreApplication::removeTranslator(programTranslator);
    delete programTranslator.data();
  }
  std::unique_ptr<QTranslator> translator = loadQtTranslator(qtLanguageName(languageIndex));
  if (!translator) return false;
  translator->setParent(app);
  programTranslator = translator.release();
  programLanguage = languageIndex;
  QCoreApplication::installTranslator(programTranslator);
  return true;
}

ScopedQtLanguage::ScopedQtLanguage(const QString& languageName) {
  if (!QCoreApplication::instance()) return;
  std::unique_ptr<QTranslator> translator = loadQtTranslator(languageName);
  if (!translator) return;
  translator_ = translator.release();
  // The last installed translator is searched first.
  QCoreApplication::installTranslator(translator_);
}

ScopedQtLanguage::~ScopedQtLanguage() {
  if (!translator_) return;
  QCoreApplication::removeTranslator(translator_);
  delete translator_;
}

}  // namespace plat
