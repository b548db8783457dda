// Rendalox's state is the exchange window's state with the collection
// profile: collection folders listed up to 4,000, the library listing
// skipping "clients.inf", scratch folders keeping "pstat7.000".
#pragma once

#include "libs/exchange/state.h"

namespace rendalox {

using namespace exchange;

// The values in which Rendalox differs from Rendal.
Profile collectionProfile();
constexpr int kMaxCollectionFolders = 4000;

}  // namespace rendalox
