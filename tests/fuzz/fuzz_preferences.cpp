// "para_windows_1.bin" read at start (LoadPreferences), then the recent
// projects it lists used as the File menu does.
#include <QDir>
#include <QFile>
#include <cstdlib>

#include "harness_support.h"
#include "canvas/figure_model.h"
#include "program/program_state.h"
#include "projects/workspace_state.h"
#include "texts/texts_state.h"
#include "main/preferences.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "projects/project_open.h"

// Each input becomes the preferences file, and LoadPreferences both fills the globals and rewrites
// that file. The rewritten bytes are compared first, then the recent-project list is checked as
// loaded, and only then is a project recorded, since that changes the list.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace talven;
  // Runs once per process, before PreferencesPath is first asked, so every input overwrites the
  // file of the same fresh home.
  static const QString home = [] {
    const QString h = fuzz::freshFolder("home");
    qputenv("HOMEPATH", h.toLocal8Bit());
    qputenv("HOME", h.toLocal8Bit());
    return h;
  }();
  (void)home;
  const QString path = PreferencesPath();
  fuzz::writeInput(path, data, size);

  fuzz::check(LoadPreferences(), "the preferences are rewritten");
  // The rewrite is the one record, its bytes those read (the rest zero).
  QFile file(path);
  fuzz::check(file.open(QIODevice::ReadOnly), "the preferences can be read back");
  const QByteArray back = file.readAll();
  fuzz::check(back.size() == qsizetype(sizeof(TPreferences)), "the rewrite is exactly one record");
  // Input past one record is ignored, and a shorter one is padded: with 10 bytes, offsets 0 to 9
  // must match the input and offset 10 onwards must be zero.
  const std::size_t kept = std::min(size, sizeof(TPreferences));
  fuzz::check(std::memcmp(back.constData(), data, kept) == 0, "the rewrite keeps the bytes read");
  for (std::size_t i = kept; i < sizeof(TPreferences); ++i)
    fuzz::check(back.at(qsizetype(i)) == 0, "the rewrite is zero where the file was short", qint64(i));

  fuzz::checkTexts(&RecentProjectMenu[0][0], RecentProjectSlots, PathFieldSize, "recent project path terminated");
  // The strict bound leaves room for the terminator within PathFieldSize.
  for (int slot = 0; slot < RecentProjectSlots; ++slot) {
    const QString recent = RecentProjectPath(slot);
    fuzz::check(recent.size() < PathFieldSize, "recent project path inside its field", slot);
  }
  (void)plat::localText({"Message de Talven", "Message from Talven"}, LanguageIndex);

  const int slot = RecordRecentProject(QStringLiteral("/home/user/robe-3_3_-40-120-120-F.kvr"), false);
  fuzz::check(slot >= 0 && slot < RecentProjectSlots, "recorded project slot inside the menu", slot);
  fuzz::check(Preferences.RecentCounter >= 0 && Preferences.RecentCounter < RecentProjectSlots,
              "recent counter inside the menu", Preferences.RecentCounter);
  // The input may already list this very path, so recording and finding must agree on one slot
  // even then.
  fuzz::check(FindRecentProject(QStringLiteral("/home/user/robe-3_3_-40-120-120-F.kvr")) == slot,
              "the recorded project is found in its slot");
  return 0;
}
