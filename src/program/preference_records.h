// The three preference records of the program, each the raw image of its
// file: the window preferences (language, recent projects), the default
// settings of the work folder and the exchange record written at exit.
#pragma once

#include <cstddef>
#include <cstdint>

namespace talven {

constexpr int RecentProjectSlots = 15;
constexpr int PathFieldSize = 260;
constexpr int BustTableCopyCount = 400;

#pragma pack(push, 1)

// "para_windows_1.bin" in Documents.
struct TPreferences {
  std::int32_t LanguageIndex;
  char Reserved1[420];
  std::int32_t RecentCounter;
  std::int32_t RecentSlot;
  char RecentProjectPaths[RecentProjectSlots][PathFieldSize];
  char Reserved2[16392];
  std::int32_t CarriedValue;
  char Reserved3[7800];
  std::int32_t PrintDeltaXChoice;
  std::int32_t PrintDeltaYChoice;
  float BustTableCopy[BustTableCopyCount];
};

// "stat7.fig" in the work folder.
struct TFormatSettings {
  char Reserved1[168];
  std::uint8_t MenuModeFlag;
  std::uint8_t Reserved2;
  std::uint8_t MenuImagesModeFlag;
  std::uint8_t Reserved3;
  std::int32_t CollectionIndex;
  std::int32_t WorkYear;
  char Reserved4[4];
  char CollectionName[PathFieldSize];
  std::uint8_t UseStoredFormat;
  char Reserved5[3];
  std::int32_t PageFormatChoice;
  std::int32_t CanvasWidthPx;
  std::int32_t CanvasHeightPx;
  std::int32_t SizeIndex;
  std::int32_t PixelsPerCmChoice;
  std::int32_t StraightenFlag;
  std::int32_t DpiChoice;
  std::int32_t SheetChoice;
  std::int32_t BaseTracingFlag;
};

// "prog.inf" in the work folder, for outside programs.
struct TProgramInfo {
  char Reserved1[2340];
  char ProgramPath1[PathFieldSize];
  char ProgramPath2[PathFieldSize];
  char Reserved2[12];
};

#pragma pack(pop)

static_assert(sizeof(TPreferences) == 30136);
static_assert(offsetof(TPreferences, RecentCounter) == 424);
static_assert(offsetof(TPreferences, RecentSlot) == 428);
static_assert(offsetof(TPreferences, RecentProjectPaths) == 432);
static_assert(offsetof(TPreferences, Reserved2) == 4332);
static_assert(offsetof(TPreferences, CarriedValue) == 20724);
static_assert(offsetof(TPreferences, PrintDeltaXChoice) == 28528);
static_assert(offsetof(TPreferences, PrintDeltaYChoice) == 28532);
static_assert(offsetof(TPreferences, BustTableCopy) == 28536);

static_assert(sizeof(TFormatSettings) == 484);
static_assert(offsetof(TFormatSettings, MenuModeFlag) == 168);
static_assert(offsetof(TFormatSettings, MenuImagesModeFlag) == 170);
static_assert(offsetof(TFormatSettings, CollectionIndex) == 172);
static_assert(offsetof(TFormatSettings, WorkYear) == 176);
static_assert(offsetof(TFormatSettings, CollectionName) == 184);
static_assert(offsetof(TFormatSettings, UseStoredFormat) == 444);
static_assert(offsetof(TFormatSettings, PageFormatChoice) == 448);
static_assert(offsetof(TFormatSettings, CanvasWidthPx) == 452);
static_assert(offsetof(TFormatSettings, CanvasHeightPx) == 456);
static_assert(offsetof(TFormatSettings, SizeIndex) == 460);
static_assert(offsetof(TFormatSettings, PixelsPerCmChoice) == 464);
static_assert(offsetof(TFormatSettings, StraightenFlag) == 468);
static_assert(offsetof(TFormatSettings, DpiChoice) == 472);
static_assert(offsetof(TFormatSettings, SheetChoice) == 476);
static_assert(offsetof(TFormatSettings, BaseTracingFlag) == 480);

static_assert(sizeof(TProgramInfo) == 2872);
static_assert(offsetof(TProgramInfo, ProgramPath1) == 2340);
static_assert(offsetof(TProgramInfo, ProgramPath2) == 2600);

// The splash window reads only the head of the settings record.
constexpr std::size_t SplashSettingsBytes = 460;

}  // namespace talven
