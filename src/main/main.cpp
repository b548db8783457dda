#include "main/program.h"
#include "platform/application.h"

// The program reads no arguments. With TALVEN_QUIT_WHEN_IDLE=1 in the
// environment it closes its main window (a normal exit, records written) as
// soon as the start-up is over and the event loop is first idle: the
// start-up benchmark and the smoke tests use it.
int main(int argc, char** argv) {
  plat::ProgramApplication app(argc, argv);
  const bool quitWhenIdle = qEnvironmentVariableIntValue("TALVEN_QUIT_WHEN_IDLE") == 1;
  return talven::RunProgram(quitWhenIdle);
}
