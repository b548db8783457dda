// Entry of every test program: the program's application object on the
// offscreen platform, and the process's state given back after each test.
#include <gtest/gtest.h>

#include "platform/application.h"
#include "testsupport/process_state.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  plat::ProgramApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  testsupport::keepProcessStateAroundEachTest();
  return RUN_ALL_TESTS();
}
