// What the window's handlers of the measure and ease panel (sPanel41)
// share: the number reader of Apply, Ok and the openings, the edit and
// message-line writers, the panel's place and the trousers edits. For the
// base-measures handler files of the window only.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>
#include <array>

#include "bust/base_measures_panel.h"
#include "platform/colors.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "platform/widgets.h"
#include "texts/texts_state.h"

namespace talven::base_measures_parts {

constexpr double kPanelLeft = 1016, kPanelTop = 10, kPanelWidth = 457, kPanelHeight = 945;

// Reads the edits Apply, Ok and the openings use as numbers. The first text
// that is not one is reported once; every later read gives 0.
class Reader {
 public:
  double operator()(const QLineEdit* edit) { return read(edit ? edit->text() : QString()); }
  double read(const QString& text) {
    if (!ok_) return 0.0;
    const auto v = plat::strToFloat(text);
    if (v) return *v;
    ok_ = false;
    plat::reportNotANumber(text, LanguageIndex);
    return 0.0;
  }
  bool ok() const { return ok_; }

 private:
  bool ok_ = true;
};

inline void setText(QLineEdit* edit, const QString& text) {
  if (edit && edit->text() != text) edit->setText(text);
}

// The message line of the panel: `colour`, and the text in the interface's
// language (English where it has none).
inline void report(QLabel* line, plat::TColor colour, const plat::LocalText& text) {
  plat::setFontColor(line, colour);
  line->setText(plat::localText(text, LanguageIndex));
  line->repaint();
}

inline void place(QWidget* panel) {
  panel->setGeometry(static_cast<int>(kPanelLeft), static_cast<int>(kPanelTop), static_cast<int>(kPanelWidth),
                     static_cast<int>(kPanelHeight));
  panel->show();
  panel->raise();
}

inline QLineEdit* const* TrousersEdits(BaseMeasuresPanel& m, std::array<QLineEdit*, 9>& out) {
  out = {m.tour_taille_pantalon,           m.tour_hanche_pantalon,           m.sEdit14_contour_cuisse_pantalon,
         m.sEdit19_contour_genous_pantalon, m.sEdit22_contour_cheville_pantalon, m.sEdit16_taille_hanche_pantalon,
         m.sEdit14_montant_pantalon,       m.sEdit18_hauteur_genoux_pantalon, m.sEdit17_taille_chevile_pantalon};
  return out.data();
}

}  // namespace talven::base_measures_parts
