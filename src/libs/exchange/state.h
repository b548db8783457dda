// The exchange window's process-wide state, shared by the exchange
// libraries: zero when a library is loaded, kept from one window to the
// next while it stays loaded. Each library owns its instance and sets in
// its Profile the few values in which it differs.
#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "libs/exchange/records.h"

namespace exchange {

// Limits of the name tables.
constexpr int kMaxFolderNames = 500;
constexpr int kMaxFileNames = 3999;  // of 4,000 entries, one stays empty

// The first year of the year lists.
constexpr int kFirstYear = 2005;

// The values in which the exchange libraries differ.
struct Profile {
  // Collection folders listed at most.
  int maxCollectionFolders = kMaxFolderNames;
  // Names the library-folder listing leaves out.
  QStringList folderFileSkips{QStringLiteral("prov.bmp"), QStringLiteral("pstat7.000"), QStringLiteral("prog.inf")};
  // Files a scratch-folder clearing keeps.
  QStringList scratchKeeps{QStringLiteral("prov.bmp")};
};

struct State {
  Profile profile;

  // Record buffers.
  TArchiveRequestRecord request{};
  TClientsRecord clients{};
  TArchiveHistory exportHistory{};
  TArchiveHistory importHistory{};
  TLanguageRecord language{};
  std::array<QString, kHistorySlots> exportHistorySlots;
  std::array<QString, kHistorySlots> importHistorySlots;

  // Settings taken from "clients.inf".
  QStringList clientNames;
  int clientCount = 0;
  QString viewerCommand = QStringLiteral("drumvelt.exe ");  // the built-in viewer
  QString quickTimePlayerPath;
  QString vlcPlayerPath;
  int playerChoice = 1;
  int attachmentVolumeIndex = 0;
  // The topic of the next help window: 1 the menu, 2 the "Importation"
  // page, 3 the "Exportation" page.
  std::int32_t helpTopic = 1;

  // Window state.
  QString workFolder;
  int languageIndex = 0;
  int currentYearIndex = -1;
  QString exportYear;
  QString importYear;
  QString currentArchivePath;
  QString recallPath;
  QString itemDisplayName;
  QImage currentPicture;

  // Listings.
  QStringList collectionTable;
  QStringList yearFolderTable;
  QStringList folderFileTable;
  QStringList importSourceTable;
  QStringList bitmapListTable;
  QString listedFolderPrefix;
  QString listedFolderPath;
  QString exportSourceFolder;  // the folder the export page listed last
  QString importSourceFolder;
  QString importDestinationFolder;

  // Flags.
  std::int32_t nameAccepted = 0;
  std::int32_t stagingDisabled = 1;
  std::uint8_t archiveModified = 0;
  std::int32_t recalledArchiveOpen = 0;
  std::int32_t archiveReady = 0;
  std::int32_t archiveCreated = 0;  // Rendalox: the new collection's archive is written

  // Export page
  std::int32_t exportSourceCount = 0;
  QString archiveName;      // the accepted name: staging and creation use it
  QString archiveFileName;  // archiveName + ".zip" of the last creation
  QString givenFilePath;    // start mode 4: the host's file, staged once a name is accepted
  std::int32_t archiveSizeKB = 0;

  // Import page
  bool sourcePreviewEnabled = true;  // clear while a source opens or an import runs
  std::int32_t checkedSourceCount = 0;
  QString lastItemPath;               // the source item clicked last
};

// The state of this loaded library: defined by each library, which sets
// its profile.
State& state();

// The year lists: "2005" up to the current year.
QStringList yearItems(int currentYear);
// Index of `currentYear` in yearItems(), -1 when it is before the first.
int yearIndex(int currentYear);

// The name of the archive started from a given file (start mode 4): year,
// month, day, hour and minute without leading zeros, joined by "_".
QString archiveNameFromClock(const QDateTime& when);

// The file-name part of a path written with '/' or '\' separators.
QString fileNamePart(const QString& path);

// The archive-name rule: a safe name, not "Utilisateur", longer than 7
// characters, without blank or "-".
bool isValidArchiveName(const QString& name);

}  // namespace exchange
