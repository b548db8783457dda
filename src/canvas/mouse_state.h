// State the canvas mouse handlers share with the rulers and guides and with
// the line dialog: the guide list with its drag state, the pending snap
// point, and the values the line dialog hands back after its modal run.
#pragma once

#include <QRect>

namespace talven {

// ---- Guides ------------------------------------------------------------------
// 25 guides, two entries each: guide g runs from (GuideX[2g], GuideY[2g]) to
// (GuideX[2g + 1], GuideY[2g + 1]), in pixels at zoom 1.
constexpr int GuideEntries = 50;
inline int GuideX[GuideEntries] = {};
inline int GuideY[GuideEntries] = {};
inline int GuideCount = 0;      // entries in use (even)
inline int GuideEnd = 0;        // entries drawn by the move handler
inline int PrevGuideCount = 0;  // GuideCount before a guide was picked up
inline int GuideHover = 0;      // 1 while the mouse is over an existing guide
inline int HoveredGuide = 0;    // first entry of that guide
inline int GuideDragging = 0;   // 1 while a guide follows the mouse
// On the first entry of each guide: 1 for a vertical guide (dragged from the
// vertical ruler), 0 for a horizontal one.
inline int GuideFlag[GuideEntries] = {};
// 1 from the press that picked up an existing guide to its release.
inline int GuidePickedUp = 0;

// Every guide gone: the counts, the hover and drag state, the three guide
// arrays and a pending snap.
void ClearGuides();

// Y of the third point of the bisector tool (ThirdPoint holds its X).
inline int ThirdPointY = 0;

// ---- Snapping ----------------------------------------------------------------
inline int RulersShown = 0;
inline int MagnetMode = 0;         // 1 while the magnet is on
inline int SnapPoint[2] = {0, 0};  // Image1 pixels
inline int SnapPending = 0;

// ---- Line dialog exchange (read after its modal run) ----------------------------
inline int LineDialogFromClick = 0;
inline int LineDialogFromCanvas = 0;
inline int LineDialogContinue = 0;
inline int DialogCancelled = 0;
inline double DialogLength = 0.0;  // cm, with its decimals
inline double LineAngle = 0.0;     // degrees
inline int LineDialogTestMode = 0;
inline int LineContinuity = 0;
inline int CumulativeAngles = 0;
// The move-point dialog: the distance typed (cm; 0 places nothing) and the
// longest shift it accepts (the line's length in whole cm, plus one).
inline double DialogDistance = 0.0;
inline float MaxPointShift = 0.0f;

// Area of Image1 covered by the mouse-move previews since it was last put
// back, and the area put back since the current move began.
inline QRect PreviewDamage;
inline QRect RestoredThisMove;

// 1 while the grid overlay is drawn on the bust image.
inline int GridShown = 0;

}  // namespace talven
