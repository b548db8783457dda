#include "platform/colors.h"

#include <QGuiApplication>
#include <QPalette>
#include <array>

namespace plat {

namespace {

struct SystemEntry {
  QPalette::ColorGroup group;
  QPalette::ColorRole role;
  TColor fallback;  // classic desktop value, used when no application runs
};

constexpr QPalette::ColorGroup A = QPalette::Active;
constexpr QPalette::ColorGroup I = QPalette::Inactive;
constexpr QPalette::ColorGroup D = QPalette::Disabled;

// Indexed by the low byte of a system colour.
const std::array<SystemEntry, 31> kSystem = {{
    {A, QPalette::Button, 0xC8C8C8},           // 0 scroll bar
    {A, QPalette::Window, 0x000000},           // 1 desktop background
    {A, QPalette::Highlight, 0xD1B499},        // 2 active caption
    {I, QPalette::Highlight, 0xDBCDBF},        // 3 inactive caption
    {A, QPalette::Window, 0xF0F0F0},           // 4 menu
    {A, QPalette::Base, 0xFFFFFF},             // 5 window
    {A, QPalette::Shadow, 0x646464},           // 6 window frame
    {A, QPalette::WindowText, 0x000000},       // 7 menu text
    {A, QPalette::Text, 0x000000},             // 8 window text
    {A, QPalette::HighlightedText, 0x000000},  // 9 caption text
    {A, QPalette::Mid, 0xB4B4B4},              // 10 active border
    {I, QPalette::Mid, 0xFCF7F4},              // 11 inactive border
    {A, QPalette::Mid, 0xABABAB},              // 12 application work space
    {A, QPalette::Highlight, 0xFF9933},        // 13 highlight
    {A, QPalette::HighlightedText, 0xFFFFFF},  // 14 highlight text
    {A, QPalette::Button, 0xF0F0F0},           // 15 button face
    {A, QPalette::Dark, 0xA0A0A0},             // 16 button shadow
    {D, QPalette::Text, 0x6D6D6D},             // 17 grey text
    {A, QPalette::ButtonText, 0x000000},       // 18 button text
    {I, QPalette::HighlightedText, 0x544E43},  // 19 inactive caption text
    {A, QPalette::Light, 0xFFFFFF},            // 20 button highlight
    {A, QPalette::Shadow, 0x696969},           // 21 3-D dark shadow
    {A, QPalette::Midlight, 0xE3E3E3},         // 22 3-D light
    {A, QPalette::ToolTipText, 0x000000},      // 23 info text
    {A, QPalette::ToolTipBase, 0xE1FFFF},      // 24 info background
    {A, QPalette::Button, 0xC0C0C0},           // 25 (unused index)
    {A, QPalette::Link, 0xCC6600},             // 26 hot light
    {A, QPalette::Highlight, 0xEAD1B9},        // 27 gradient active caption
    {I, QPalette::Highlight, 0xF2E4D7},        // 28 gradient inactive caption
    {A, QPalette::Highlight, 0xFF9933},        // 29 menu highlight
    {A, QPalette::Window, 0xF0F0F0},           // 30 menu bar
}};

}  // namespace

TColor resolveColor(TColor c) {
  if (c == clDefault) c = clWindow;
  if (!isSystemColor(c)) return c;
  const unsigned index = unsigned(c) & 0xFF;
  if (index >= kSystem.size()) return clBlack;
  const SystemEntry& e = kSystem[index];
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return e.fallback;
  return fromQColor(QGuiApplication::palette().color(e.group, e.role));
}

QColor toQColor(TColor c) {
  if (c == clNone) return QColor(Qt::transparent);
  const TColor v = resolveColor(c);
  return QColor(redOf(v), greenOf(v), blueOf(v));
}

TColor fromQColor(const QColor& c) {
  const QColor rgb = c.toRgb();
  return plat::rgb(rgb.red(), rgb.green(), rgb.blue());
}

unsigned toRgb32(TColor c) {
  if (c == clNone) return 0xFFFFFFFFu;
  const TColor v = resolveColor(c);
  return 0xFF000000u | unsigned(redOf(v)) << 16 | unsigned(greenOf(v)) << 8 | unsigned(blueOf(v));
}

}  // namespace plat
