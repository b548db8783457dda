// The picker's exchange record "donnees.inf" and its process-wide state.
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>

#include "libs/kit/records.h"

namespace lunesca {

#pragma pack(push, 1)

// "donnees.inf" of the picker (84 bytes).
struct TGradientChoiceRecord {
  std::int32_t GradientCode;   // in: current code; out: the code chosen (0..15)
  std::int32_t LanguageIndex;  // 0 French, 1 English; written back unchanged
  char Unused[76];             // written back as read
};

#pragma pack(pop)

static_assert(sizeof(TGradientChoiceRecord) == 84);
static_assert(offsetof(TGradientChoiceRecord, GradientCode) == 0);
static_assert(offsetof(TGradientChoiceRecord, LanguageIndex) == 4);
static_assert(offsetof(TGradientChoiceRecord, Unused) == 8);

// Process-wide: zero when the library is loaded, kept from one call to the
// next while it stays loaded.
struct State {
  TGradientChoiceRecord record{};
  std::int32_t currentGradientCode = 0;  // the code of the gradient on screen
};

State& state();

// Reads "donnees.inf" of `folder` over the record: bytes the file does not
// hold keep their value. Never creates or changes the file.
void readExchangeRecord(State& s, const QString& folder);
// Replaces "donnees.inf" of `folder` with the whole record; false (and
// `error` set) when it could not be written, the previous file then kept.
bool writeExchangeRecord(const State& s, const QString& folder, QString* error = nullptr);

}  // namespace lunesca
