// The texts of the base-block measure edits by their edits' object names.
// They live in BaseMeasureTexts (bust_state.h) and are read there whether
// the measure panel sPanel41 is built or not. The panel, once built, shows
// them and binds its edits to them: every change of an edit's text is
// written back. A write from code goes through the panel's edit while it is
// bound, so that its change handlers run; before that, the same change rules
// run over the texts here.
#pragma once

#include <QString>
#include <functional>

#include "bust/bust_measures.h"

namespace talven {

// The edits that take five characters at most.
inline constexpr const char* BaseMeasureFiveCharacterEdits[] = {"sEdit12_hauteur_colle", "largeur_epaule_epaule11"};

// The text of the edit named `edit` in BaseMeasureTexts; null for a name
// that is no base-block measure edit.
QString* BaseMeasureTextNamed(const QString& edit);
// The text of that edit; empty for any other name.
QString BaseMeasureText(const QString& edit);

// What the change of the text of `edit` does to the other edits, over
// `text` and `setText` (the panel's edits, or BaseMeasureTexts while the
// panel is not built): the two waist edits show one text, the neckline
// height (and a change of the hip) sets the neck height of the view chosen
// (the front one when `frontNeck`), the under-arm line sets the armhole
// length.
void FollowBaseMeasureText(const QString& edit, const std::function<QString(const QString&)>& text,
                           const std::function<void(const QString&, const QString&)>& setText, bool frontNeck);

// The edits a built panel binds to the texts: a write from code goes
// through its edit of that name.
class BaseMeasureEdits {
 public:
  virtual ~BaseMeasureEdits() = default;
  virtual void setEditText(const QString& edit, const QString& text) = 0;
};
// Binds `edits`; the last bound wins. Releasing edits that are not bound
// changes nothing.
void BindBaseMeasureEdits(BaseMeasureEdits* edits);
void ReleaseBaseMeasureEdits(const BaseMeasureEdits* edits);

// Writes the text of `edit` from code, as setText on the edit does: through
// the bound edit, else into BaseMeasureTexts (cut to five characters where
// the edit takes no more), followed by its change rules with the front
// neck chosen, as the panel is made; the same text again runs no rule. A
// name that is no base-block measure edit is skipped.
void WriteBaseMeasureText(const QString& edit, const QString& text);

// Where the bust measures write the base-block measures they copy.
class BaseBlockTexts {
 public:
  virtual ~BaseBlockTexts() = default;
  virtual void setBaseBlockText(BaseBlockEdit edit, const QString& text) = 0;
};
// The one that writes them with WriteBaseMeasureText.
BaseBlockTexts& BaseBlockTextWriter();

}  // namespace talven
