// Entry of every test program: the program's application object on the
// offscreen platform, and the process's state given back after each test.
#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/object_names.h"
#include "testsupport/process_state.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  plat::ProgramApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  testsupport::keepProcessStateAroundEachTest();
  // A name looked up in the main window that no control carries is a
  // misspelt name, or a control of a part built on first use left out of
  // its part's names.
  plat::NameIndex::onUnknownName([](const QString& name) {
    ADD_FAILURE() << "no control of the window is named " << name.toStdString();
  });
  return RUN_ALL_TESTS();
}
