// The moulding command (Synchronise_avec_moulage, the button
// sSpeedButton82_moulage): the garment type confirmed, the trace before
// moulding kept, then the block of the active view developed on the bust
// (bodice, skirt, trousers or sleeve) and the buttons of the moulded mode
// set. Moulding again always starts from the trace before the first
// moulding.
#pragma once

namespace talven {

class BaseBuilderWindow;

// The bodice development with its redraw (ComputeMouldedDevelopment).
void ComputeMouldedDevelopment(BaseBuilderWindow& w);

void Synchronise_avec_moulage(BaseBuilderWindow& w);

}  // namespace talven
