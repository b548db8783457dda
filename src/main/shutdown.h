// Plain parts of the shutdown and of the status timer: the greeting, the
// clock text and the sliding side panel.
#pragma once

#include <vector>

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace talven {

// The greeting of status panel 0 for `language` followed by the user name;
// empty for a language without a greeting (the panel then keeps its text).
QString GreetingPanelText(int language, const QString& userName);
// Status panel 1: "Hour : " and the time in the short time format of
// `locale` with the seconds.
QString ClockPanelText(const QDateTime& when, const QLocale& locale = QLocale::system());

// Widths of the side panel sPanel14.
constexpr int SidePanelOpenWidth = 310;
constexpr int SidePanelClosedWidth = 20;

// The width the side panel takes at a tick of the status timer. It opens
// when the mouse is within 120 pixels of the right edge of the visible
// drawing (and below 50), and shuts when the mouse is more than 50 pixels
// from that edge while the drawing is wider than the visible area; only
// with "Auto" checked. In the band where both rules hold the panel stays as
// it is, so it never opens and shuts on every tick.
int SidePanelWidth(int current, int mouseX, int mouseY, int visibleWidth, int drawingWidth, bool autoOn);
// The widths the side panel passes through on its way to `target`, all
// within one tick of the status timer: opening 0, 40, ..., 280 then 310;
// shutting 310, 270, ..., 30 then 20. Empty for any other target.
std::vector<int> SidePanelSlideWidths(int target);

}  // namespace talven
