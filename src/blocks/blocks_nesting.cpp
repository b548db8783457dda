#include "blocks/blocks_nesting.h"

#include "platform/events.h"
#include "platform/messages.h"
#include "texts/texts_state.h"

namespace talven {

namespace {

int g_depth = 0;
// Set once reported, so that the commands unwinding past the limit do not
// report again; cleared when the outermost one ends.
bool g_reported = false;

}  // namespace

BlocksNestingScope::BlocksNestingScope() {
  if (g_depth >= BlocksNestingLimit) {
    if (!g_reported) {
      g_reported = true;
      const bool french = LanguageIndex == 0;
      plat::inform(QStringLiteral("Talven2022"),
                   french ? QString::fromUtf8("Opération interrompue : les commandes du tracé de base s'appellent "
                                              "l'une l'autre sans fin.")
                          : QStringLiteral("Operation stopped: the base pattern commands call one another "
                                           "without end."),
                   plat::Icon::Warning);
    }
    plat::abortSilently();
  }
  ++g_depth;
}

BlocksNestingScope::~BlocksNestingScope() {
  if (--g_depth == 0) g_reported = false;
}

int BlocksNestingScope::depth() { return g_depth; }

}  // namespace talven
