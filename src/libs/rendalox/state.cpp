/*
 * Builds the collection profile and defines the one shared exchange::state(), which is created on
 * its first call with that profile already set and handed out by reference afterwards.
 */
#include "libs/rendalox/state.h"

namespace rendalox {

Profile collectionProfile() {
  Profile p;
  p.maxCollectionFolders = kMaxCollectionFolders;
  p.folderFileSkips = {QStringLiteral("prov.bmp"), QStringLiteral("pstat7.000"), QStringLiteral("clients.inf")};
  p.scratchKeeps = {QStringLiteral("prov.bmp"), QStringLiteral("pstat7.000")};
  return p;
}

}  // namespace rendalox

namespace exchange {

State& state() {
  static State instance = [] {
    State s;
    s.profile = rendalox::collectionProfile();
    return s;
  }();
  return instance;
}

}  // namespace exchange
