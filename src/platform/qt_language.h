// Qt's own texts (standard buttons, file dialogs, context menus of edits) in
// the language of the program or library: 0 French, 1 English, 2 Italian,
// 3 German, 4 Spanish.
#pragma once

#include <QString>

class QTranslator;

namespace plat {

// The Qt locale name of a language index ("fr", "en", "it", "de", "es");
// French for an index out of range.
QString qtLanguageName(int languageIndex);

// Loads Qt's own translations for the language into the application,
// replacing the ones this call loaded before. English is Qt's own language.
// Fails soft: when the translation files are not installed (Debian package
// qt6-translations-l10n) Qt's English texts stay and false is returned.
// Does nothing without an application object.
bool setQtLanguage(int languageIndex);

// For a dialog library inside a host program: Qt's texts follow the
// library's language while the object lives, then the host's translations
// are as they were. A library whose language record numbers its languages
// otherwise passes the Qt name ("fr", "en", "it", "de", "es").
class ScopedQtLanguage {
 public:
  explicit ScopedQtLanguage(int languageIndex) : ScopedQtLanguage(qtLanguageName(languageIndex)) {}
  explicit ScopedQtLanguage(const QString& languageName);
  ~ScopedQtLanguage();
  ScopedQtLanguage(const ScopedQtLanguage&) = delete;
  ScopedQtLanguage& operator=(const ScopedQtLanguage&) = delete;
  bool loaded() const { return translator_ != nullptr; }
 private:
  QTranslator* translator_ = nullptr;
};

}  // namespace plat
