// The language menu of the main window. The captions, hints, lists and a few
// positions of the window follow the language through the text tables; the
// choice itself is kept here, and Qt's own texts (standard buttons, file
// dialogs) follow it.
#include <QAction>
#include <QComboBox>
#include <QSignalBlocker>

#include "blocks/garment_picker_panel.h"
#include "canvas/figure_model.h"
#include "main/button_glyphs.h"
#include "main/form1.h"
#include "main/settings_panel.h"
#include "platform/glyphs.h"
#include "platform/qt_language.h"
#include "texts/text_tables.h"
#include "texts/texts_state.h"

namespace talven {

namespace {

// Applies `table`. The lists the table refills show their default item
// again, but the garment-type list keeps the project's type: it is what the
// project file records.
void ApplyKeepingTheGarmentType(const plat::NameIndex& controls, std::span<const TextRow> table) {
  auto* types = controls.get<QComboBox>(QStringLiteral("sComboBox13_selection_type"));
  const int type = types ? types->currentIndex() : -1;
  ApplyTextTable(controls, table);
  if (types && type >= 0 && type < types->count() && types->currentIndex() != type) {
    const QSignalBlocker quiet(types);
    types->setCurrentIndex(type);
  }
}

std::span<const TextRow> LanguageTable(int language) {
  return language == 1 ? EnglishTextTable() : FrenchTextTable();
}

}  // namespace

// Rows naming controls of parts not built yet do not land: a part takes the
// tables applied so far, in their order, when it is built.
void TForm1::ApplyFrenchTexts() {
  noteAppliedLanguage(0);
  ApplyKeepingTheGarmentType(controls(), FrenchTextTable());
}

void TForm1::ApplyEnglishTexts() {
  noteAppliedLanguage(1);
  ApplyKeepingTheGarmentType(controls(), EnglishTextTable());
}

void TForm1::noteAppliedLanguage(int language) {
  // A table applied twice in a row changes nothing the second time.
  if (appliedLanguages_.empty() || appliedLanguages_.back() != language) appliedLanguages_.push_back(language);
}

// A part built on first use gets what the window's start gave the others:
// the pictures of its glyph buttons, the texts of each language applied so
// far, in order, then the states and captions given by name to its
// controls meanwhile.
void TForm1::partBuilt(QWidget& root) {
  controls_.markStale();
  // A panel floating over the drawing column keeps within it, as the ones
  // built at start do.
  keepFloatingPanelInView(&root);
  plat::setGlyphIcons(root, MainWindowGlyphs());
  plat::NameIndex part(root);
  part.add(&root);
  for (int language : appliedLanguages_) ApplyKeepingTheGarmentType(part, LanguageTable(language));
  controls_.applyKeptTo(root);
}

int TForm1::garmentTypeIndex() const { return garmentPicker_->sComboBox13_selection_type->currentIndex(); }

void TForm1::Francais1Click() {
  LanguageIndex = 0;
  plat::setQtLanguage(LanguageIndex);
  ApplyFrenchTexts();
  Francais1->setChecked(true);
  Anglais1->setChecked(false);
}

void TForm1::Anglais1Click() {
  LanguageIndex = 1;
  plat::setQtLanguage(LanguageIndex);
  ApplyEnglishTexts();
  Francais1->setChecked(false);
  Anglais1->setChecked(true);
}

}  // namespace talven
