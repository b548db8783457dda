// The archive in work of the "Exportation" page, without the window: its
// name, its staging folder, its creation as a ZIP file, its size text, the
// JPEG compression choices and the outside programs it is handed to.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "libs/exchange/shared_texts.h"
#include "libs/zip/zipwriter.h"
#include "platform/messages.h"

namespace exchange {

struct State;

// <work>/Archives_E/<current year>.
QString exportYearFolder(const State& s);
// The staging folder of the accepted archive name; empty while none is.
QString stagingFolder(const State& s);
// <work>/Archives_E/<current year>/<accepted name>.zip; empty while no name
// is accepted.
QString exportArchivePath(const State& s);
// A name counts as accepted only when one is kept in the state.
bool nameIsAccepted(const State& s);

// The name a new archive gets: day, month, year, hour and minute without
// leading zeros, joined by "_".
QString newArchiveName(const QDateTime& when);

// Checks of a typed archive name, in the order they are made.
enum class ArchiveNameCheck { Accepted, Empty, Reserved, TooShort, Dash, Unsafe, InUse };
// The typed name with every blank turned into "_".
QString withoutBlanks(const QString& typed);
// The rules of an archive name alone (never InUse).
ArchiveNameCheck checkArchiveNameRules(const QString& name);
// Checks `name` (blanks already replaced) as a new archive of `yearFolder`.
ArchiveNameCheck checkArchiveName(const QString& name, const QString& yearFolder);

// The texts of a refused archive name that differ between the two windows;
// the reserved name, the short name and the name in use are shared, and so
// are the short name's and the dash's titles.
struct NameRefusalTexts {
  plat::LocalText emptyTitle;  // an empty or unsafe name
  plat::LocalText empty;
  plat::LocalText dash;
  plat::LocalText shortTitle = texts::kOrmiscaInformationTitle;
  plat::LocalText dashTitle = texts::kOrmiscaMessageTitle;
};
// The message that refuses `name` for `check` (none for Accepted).
plat::MessageRequest nameRefusal(ArchiveNameCheck check, const QString& name, int language,
                                 const NameRefusalTexts& own);

// JPEG compression: item i's quality (95 - 10 i).
constexpr int kCompressionChoices = 8;
int jpegQualityOfItem(int item);

// Size of an archive in units of 1,000 bytes, and the "Archive" label.
int sizeInKB(qint64 bytes);
QString archiveSizeText(const QString& fileName, int sizeKB);

// Staging copies: the file at `sourcePath` copied into the staging folder
// under its file name, never over an existing file; removed again by name.
bool stageCopy(const State& s, const QString& sourcePath);
bool removeStagedCopy(const State& s, const QString& name);

// One line of the archive item list.
struct ArchiveListItem {
  QString text;
  bool checked = true;
};
// The entries of the archive: one per checked item, in order, named by the
// item's file-name part and read from its staging copy; JPEG pictures are
// re-encoded at `jpegQuality` when it is 0..100.
std::vector<zipio::WriteItem> archiveEntries(const QString& staging, const std::vector<ArchiveListItem>& items,
                                             int jpegQuality);
// Writes the accepted archive from `items`; the previous file stays as it
// was unless the new one is complete.
zipio::WriteResult writeExportArchive(const State& s, const std::vector<ArchiveListItem>& items, int jpegQuality,
                                      const std::function<void(int, int)>& progress = {});
// Why a creation failed, in the system's words.
QString failureReason(const zipio::WriteResult& result);

// Outside programs are looked up in the work folder, then in the folder of
// this library, then on PATH, and get their file as an argument ("./name"
// when it starts with "-").
QStringList programSearchFolders(const State& s);
// The sending program, started in the work folder with the archive's file name.
bool startSendingProgram(const State& s, const QString& archiveFileName);
// The viewer, started in `folder` with a file name of that folder.
bool startViewer(const State& s, const QString& fileName, const QString& folder);

// Puts the archive's file name into the request and writes "donnees.inf".
bool writeSentArchive(State& s, const QString& archiveFileName);

// The texts of a sending, in the window's own words.
struct SendTexts {
  const plat::LocalText& largeAttachmentTitle;
  const plat::LocalText& largeAttachment;
  const plat::LocalText& messageTitle;
  const plat::LocalText& requestNotWritten;  // "%1" is the request file
};
// "Envoyer": sends the archive in work (nothing without one). Over 5,000 KB
// the user is asked first; the request is written into the work folder, then
// the sending program is started with the archive; a request that cannot be
// written is reported and nothing is started.
void sendArchive(State& s, const SendTexts& texts);

}  // namespace exchange
