// What one test may change of the process and the next test must not see:
// the current folder, the environment, the application's font and names,
// the clock, the message service, and (in the programs that link it) the
// program's state. Every test program keeps them: the state a test found
// is given back after it, fixture and all, has ended, so each test program
// passes whole and in any order as it does one test at a time.
#pragma once

#include <functional>
#include <memory>

namespace testing {
class TestEventListener;
}

namespace testsupport {

// Runs `restore` after every test of this program, once the state the
// keeper holds itself is back. Returns true, to be kept in a constant at
// namespace scope of the file that registers.
bool restoreAfterEachTest(std::function<void()> restore);

// Installs the keeper in the test program's event listeners; called by the
// test programs' entry once Google Test is initialised.
void keepProcessStateAroundEachTest();

// The keeper itself: takes what the process holds when a test starts and
// gives it back when the test ends.
std::unique_ptr<::testing::TestEventListener> makeProcessStateKeeper();

}  // namespace testsupport
