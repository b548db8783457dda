// The base pattern commands call one another: the type change runs the
// front builder, which may apply the type again; Apply and the back builder
// call one another. A state that no path expects could make them call one
// another without end. Each command (a builder, the type change) holds a
// BlocksNestingScope. Past the limit the innermost reports the fault once
// and every open command stops: each returns as soon as it sees stopped()
// after a call that may have nested. Nothing is thrown, so nothing unwinds
// through a message pause or a guarded handler run by code (whose guard
// would end that handler only). Every expected path stays far below the
// limit.
#pragma once

namespace talven {

constexpr int BlocksNestingLimit = 24;

class BlocksNestingScope {
 public:
  // Opens one more command, unless the commands are stopping or the limit
  // is reached (then the fault is reported, once).
  BlocksNestingScope();
  ~BlocksNestingScope();
  BlocksNestingScope(const BlocksNestingScope&) = delete;
  BlocksNestingScope& operator=(const BlocksNestingScope&) = delete;

  // False when this command must not run (it returns at once).
  bool opened() const { return opened_; }

  // The limit was reached: every open command returns. Cleared when the
  // outermost one ends, so the next command runs normally.
  static bool stopped();
  // The commands now open inside one another (for tests).
  static int depth();

 private:
  bool opened_ = false;
};

}  // namespace talven
