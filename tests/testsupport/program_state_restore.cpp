// Linked into the test programs of the main program: after every test the
// program's state is back at its start values, as the first test found it.
#include "program/state_reset.h"
#include "testsupport/process_state.h"

namespace {

const bool kProgramStateKept =
    testsupport::restoreAfterEachTest([] { talven::ResetAllState(talven::StateReset::Start); });

}  // namespace
