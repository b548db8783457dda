#include "projects/project_open.h"

#include <cstring>

#include "canvas/figure_model.h"
#include "main/main_state.h"
#include "platform/cp1252.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "projects/projects_state.h"

namespace talven {

QString RecentProjectPath(int slot) {
  if (slot < 0 || slot >= RecentProjectSlots) return QString();
  return plat::fromCp1252(RecentProjectMenu[slot], PathFieldSize);
}

int FindRecentProject(const QString& path) {
  if (path.isEmpty()) return -1;
  for (int slot = 0; slot < RecentProjectSlots; ++slot)
    if (RecentProjectPath(slot) == path) return slot;
  return -1;
}

bool FitsRecentSlot(const QString& path) {
  if (path.isEmpty()) return false;
  return plat::isCp1252(path) && plat::cp1252Length(path) <= std::size_t(PathFieldSize - 1) &&
         !path.contains(QChar(0));
}

int RecordRecentProject(const QString& path, bool skipWhenListed) {
  if (!FitsRecentSlot(path)) return -1;
  if (skipWhenListed && FindRecentProject(path) >= 0) return -1;
  int counter = Preferences.RecentCounter;
  if (counter < 0 || counter >= RecentProjectSlots - 1) counter = 0;
  else counter += 1;
  Preferences.RecentCounter = counter;
  Preferences.RecentSlot = counter;
  plat::putField(RecentProjectMenu[counter], path);
  return counter;
}

bool AskToSaveUnnamedProject() {
  if (!ProjectFileName.isEmpty() || ProjectModified != 1) return true;
  const plat::Answer answer =
      plat::ask(plat::localText({"Message de Talven", "Message from Talven"}, LanguageIndex),
                plat::localText({"Voulez vous enregistrer la modification du projet ?",
                                 "Want to record you the modification of the project ?"},
                                LanguageIndex),
                plat::Buttons::YesNoCancel);
  if (answer == plat::Answer::Cancel) plat::abortSilently();
  if (answer == plat::Answer::Yes) return true;
  ProjectModified = 0;
  return false;
}

QString BrowserProjectFolder(bool modelFolder, const QString& collection) {
  if (modelFolder) return WorkspaceFolder + QStringLiteral("/Modele_talven/");
  QString folder = WorkspaceFolder + QStringLiteral("/Talven/") + plat::getField(YearFolder) + QLatin1Char('/');
  if (!collection.isEmpty() && plat::isSafeName(collection)) folder += collection + QLatin1Char('/');
  return folder;
}

}  // namespace talven
