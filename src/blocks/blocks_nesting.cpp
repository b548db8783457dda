/*
 * Counts the commands open inside one another and makes them all stop once the limit is reached.
 * The scopes share one depth and one stop flag, which the end of the outermost scope clears.
 */
#include "blocks/blocks_nesting.h"

#include "platform/messages.h"
#include "texts/texts_state.h"

namespace talven {

namespace {

int g_depth = 0;
bool g_stopped = false;

}  // namespace

BlocksNestingScope::BlocksNestingScope() {
  if (g_stopped) return;
  if (g_depth >= BlocksNestingLimit) {
    // Set before the message, so a command started while it is shown is refused without a second
    // message.
    g_stopped = true;
    plat::inform(plat::localText({"Message de TALVEN", "Message from TALVEN"}, LanguageIndex),
                 plat::localText({"Opération interrompue : les commandes du tracé de base s'appellent "
                                  "l'une l'autre sans fin.",
                                  "Operation stopped: the base pattern commands call one another "
                                  "without end."},
                                 LanguageIndex),
                 plat::Icon::Warning);
    return;
  }
  ++g_depth;
  opened_ = true;
}

BlocksNestingScope::~BlocksNestingScope() {
  // A refused scope never raised the depth, so it must not lower it.
  if (opened_ && --g_depth == 0) g_stopped = false;
}

bool BlocksNestingScope::stopped() { return g_stopped; }

int BlocksNestingScope::depth() { return g_depth; }

}  // namespace talven
