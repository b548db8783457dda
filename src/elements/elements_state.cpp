#include "elements/elements_state.h"

namespace talven {

void LoadPersonalBank() {}
void SavePersonalBank() {}
void SavePersonalBankCopy() {}
void SavePersonalBankBackup() {}

}  // namespace talven
