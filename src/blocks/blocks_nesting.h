// The block commands call one another (the type change runs the front
// builder, which may apply the type again; Apply runs itself once more). A
// state that no path expects could make them call one another without end:
// each holds a NestingScope, and past the limit the command is reported and
// the outermost command stops (silent abort). Every expected path stays far
// below the limit.
#pragma once

namespace talven {

constexpr int BlocksNestingLimit = 24;

class BlocksNestingScope {
 public:
  // Past the limit: reports once and throws plat::SilentAbort.
  BlocksNestingScope();
  ~BlocksNestingScope();
  BlocksNestingScope(const BlocksNestingScope&) = delete;
  BlocksNestingScope& operator=(const BlocksNestingScope&) = delete;

  // The commands now running inside one another (for tests).
  static int depth();
};

}  // namespace talven
