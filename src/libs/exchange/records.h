// The window's own record files: "clients.inf" (read only) and the archive
// histories "rendal.inf" (export) and "rendal1.inf" (import).
#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>

#include "libs/kit/records.h"

namespace exchange {

using dialogkit::TArchiveRequestRecord;
using dialogkit::TLanguageRecord;

constexpr int kMaxClients = 100;
constexpr int kHistorySlots = 15;

#pragma pack(push, 1)

// "clients.inf" (4,376 bytes), written by the host only.
struct TClientsRecord {
  char ClientNames[kMaxClients][30];
  std::int32_t ClientCount;
  char Unused1[580];
  char QuickTimePlayerPath[260];
  char VlcPlayerPath[260];
  char Unused2[260];
  std::int32_t PlayerChoice;           // 1 built-in viewer, 2 QuickTime, 3 VLC
  std::int32_t AttachmentVolumeIndex;  // 0..9 for 1..10 MB
  std::int32_t Unused3;
};

// "rendal.inf" / "rendal1.inf" (4,196 bytes each).
struct TArchiveHistory {
  std::int32_t LanguageIndex;  // window language at the last save
  char Unused1[280];
  std::int32_t HistoryCounter; // slot of the latest addition
  std::int32_t HistorySlot;    // slot last written or chosen
  char ArchivePaths[kHistorySlots][260];
  std::int32_t Unused2;
};

#pragma pack(pop)

static_assert(sizeof(TClientsRecord) == 4376);
static_assert(offsetof(TClientsRecord, ClientCount) == 3000);
static_assert(offsetof(TClientsRecord, Unused1) == 3004);
static_assert(offsetof(TClientsRecord, QuickTimePlayerPath) == 3584);
static_assert(offsetof(TClientsRecord, VlcPlayerPath) == 3844);
static_assert(offsetof(TClientsRecord, Unused2) == 4104);
static_assert(offsetof(TClientsRecord, PlayerChoice) == 4364);
static_assert(offsetof(TClientsRecord, AttachmentVolumeIndex) == 4368);
static_assert(offsetof(TClientsRecord, Unused3) == 4372);

static_assert(sizeof(TArchiveHistory) == 4196);
static_assert(offsetof(TArchiveHistory, LanguageIndex) == 0);
static_assert(offsetof(TArchiveHistory, Unused1) == 4);
static_assert(offsetof(TArchiveHistory, HistoryCounter) == 284);
static_assert(offsetof(TArchiveHistory, HistorySlot) == 288);
static_assert(offsetof(TArchiveHistory, ArchivePaths) == 292);
static_assert(offsetof(TArchiveHistory, Unused2) == 4192);

// Rendal reads the first 28 bytes of "pstat7.000".
constexpr std::size_t kLanguageBytes = 28;

struct State;

// The record routines. Each works on the record files of `s.workFolder`
// and on the process-wide buffers of `s`. Readers never create or change a
// file; a missing or short file leaves the rest of its buffer as it was.
void readExchangeRecord(State& s);
bool writeExchangeRecord(State& s);
// False when "clients.inf" could not be read (settings kept).
bool readClientsFile(State& s);
void loadExportHistory(State& s);
void loadImportHistory(State& s);
bool saveExportHistory(State& s);
bool saveImportHistory(State& s);
// Takes the language of "pstat7.000" as the window language.
void readLanguageFile(State& s);

// Enters `path` into the history unless one of the slots 0 to the counter
// already holds it: the counter moves on (back to 0 after 14), the slot
// takes the path. The slot written, or -1 when nothing changed.
int enterIntoArchiveHistory(TArchiveHistory& history, std::array<QString, kHistorySlots>& paths,
                            const QString& path);

}  // namespace exchange
