/*
 * Gives access by edit name to the base-block measure texts and carries a change of one text over
 * to those that depend on it. A write takes one of two paths: through the bound edits, whose own
 * handlers then react, or straight into BaseMeasureTexts, after which FollowBaseMeasureText runs
 * here. The follow rules reach texts only through the two functions passed in, so the same rules
 * serve both paths.
 */
#include "bust/base_measure_texts.h"

#include "blocks/blocks_state.h"
#include "bust/bust_state.h"
#include "platform/numbers.h"

namespace talven {

namespace {

struct Field {
  const char* edit;
  QString TBaseMeasureTexts::*text;
};

using T = TBaseMeasureTexts;
const Field kFields[] = {
    {"tour_de_cou11", &T::tour_de_cou11},
    {"tour_de_cou111", &T::tour_de_cou111},
    {"largeur_epaule11", &T::largeur_epaule11},
    {"largeur_epaule111", &T::largeur_epaule111},
    {"largeur_epaule_epaule11", &T::largeur_epaule_epaule11},
    {"largeur_epaule_epaule111", &T::largeur_epaule_epaule111},
    {"longueur_emmenchure11", &T::longueur_emmenchure11},
    {"longueur_emmenchure111", &T::longueur_emmenchure111},
    {"contour_sous_bas11", &T::contour_sous_bas11},
    {"contour_sous_bas111", &T::contour_sous_bas111},
    {"ligne_emmenchure1111", &T::ligne_emmenchure1111},
    {"sEdit8", &T::sEdit8},
    {"hauteur_sous_bras11", &T::hauteur_sous_bras11},
    {"sEdit12_hauteur_colle", &T::sEdit12_hauteur_colle},
    {"tour_hanche11", &T::tour_hanche11},
    {"tour_hanche111", &T::tour_hanche111},
    {"hauteur_dos11", &T::hauteur_dos11},
    {"hauteur_dos111", &T::hauteur_dos111},
    {"tour_taille11", &T::tour_taille11},
    {"tour_taille111", &T::tour_taille111},
    {"tour_taille1111", &T::tour_taille1111},
    {"tour_taille11111", &T::tour_taille11111},
    {"hauteur_jupe11", &T::hauteur_jupe11},
    {"hauteur_jupe111", &T::hauteur_jupe111},
    {"contour_bas11", &T::contour_bas11},
    {"contour_bas111", &T::contour_bas111},
    {"tour_bras111", &T::tour_bras111},
    {"tour_bras1111", &T::tour_bras1111},
    {"longueur_bras111", &T::longueur_bras111},
    {"longueur_bras1111", &T::longueur_bras1111},
    {"tour_bras11111", &T::tour_bras11111},
    {"tour_bras111111", &T::tour_bras111111},
    {"tour_taille_pantalon", &T::tour_taille_pantalon},
    {"tour_hanche_pantalon", &T::tour_hanche_pantalon},
    {"sEdit14_contour_cuisse_pantalon", &T::sEdit14_contour_cuisse_pantalon},
    {"sEdit19_contour_genous_pantalon", &T::sEdit19_contour_genous_pantalon},
    {"sEdit22_contour_cheville_pantalon", &T::sEdit22_contour_cheville_pantalon},
    {"sEdit16_taille_hanche_pantalon", &T::sEdit16_taille_hanche_pantalon},
    {"sEdit14_montant_pantalon", &T::sEdit14_montant_pantalon},
    {"sEdit18_hauteur_genoux_pantalon", &T::sEdit18_hauteur_genoux_pantalon},
    {"sEdit17_taille_chevile_pantalon", &T::sEdit17_taille_chevile_pantalon},
    {"tour_bras11", &T::tour_bras11},
    {"longueur_bras11", &T::longueur_bras11},
};
// Compares sizes, so a text added to the struct without a row fails to compile. A row entered
// twice in place of another would still pass.
static_assert(sizeof(kFields) / sizeof(kFields[0]) * sizeof(QString) == sizeof(TBaseMeasureTexts),
              "every text of TBaseMeasureTexts has its edit's name");

// Not owned: the binder has to release it before it is destroyed, or later writes would go to a
// dead object.
BaseMeasureEdits* boundEdits = nullptr;

class Writer final : public BaseBlockTexts {
 public:
  void setBaseBlockText(BaseBlockEdit edit, const QString& text) override {
    WriteBaseMeasureText(QLatin1String(BaseBlockEditName(edit)), text);
  }
};

}  // namespace

// Matches the exact name, case included, and returns the stored text itself, so writing through
// the pointer changes it without running any rule.
QString* BaseMeasureTextNamed(const QString& edit) {
  for (const Field& f : kFields)
    if (edit == QLatin1String(f.edit)) return &(BaseMeasureTexts.*f.text);
  return nullptr;
}

QString BaseMeasureText(const QString& edit) {
  const QString* text = BaseMeasureTextNamed(edit);
  return text ? *text : QString();
}

void FollowBaseMeasureText(const QString& edit, const std::function<QString(const QString&)>& text,
                           const std::function<void(const QString&, const QString&)>& setText, bool frontNeck) {
  const auto is = [&edit](const char* name) { return edit == QLatin1String(name); };
  if (is("tour_taille11") || is("tour_taille1111")) {
    const QString other = QLatin1String(is("tour_taille11") ? "tour_taille1111" : "tour_taille11");
    // Writing only on a difference ends the mutual update: the other edit's change comes back
    // here, finds equal texts and stops.
    if (text(other) != text(edit)) setText(other, text(edit));
  } else if (is("tour_hanche11") || is("sEdit12_hauteur_colle")) {
    // A change of the hip also reads the neckline text, not its own. Text that is no number leaves
    // the height as it was.
    if (const auto height = plat::strToFloat(text(QStringLiteral("sEdit12_hauteur_colle"))))
      (frontNeck ? FrontNeckHeight : BackNeckHeight) = static_cast<float>(*height);
  } else if (is("ligne_emmenchure1111")) {
    const auto underArm = plat::strToFloat(text(QStringLiteral("hauteur_sous_bras11")));
    const auto line = plat::strToFloat(text(QStringLiteral("ligne_emmenchure1111")));
    if (underArm && line)
      setText(QStringLiteral("longueur_emmenchure11"), plat::floatToStr(ArmholeFromUnderArmLine(*underArm, *line)));
  }
}

void BindBaseMeasureEdits(BaseMeasureEdits* edits) { boundEdits = edits; }

// The test matters when a newer panel was bound before the old one goes: the newer binding
// survives.
void ReleaseBaseMeasureEdits(const BaseMeasureEdits* edits) {
  if (boundEdits == edits) boundEdits = nullptr;
}

void WriteBaseMeasureText(const QString& edit, const QString& text) {
  if (boundEdits) {
    // No cut to five characters on this path; the edit applies its own limit.
    boundEdits->setEditText(edit, text);
    return;
  }
  QString* kept = BaseMeasureTextNamed(edit);
  if (!kept) return;
  // Cut before the comparison, so writing "123456" twice to a five-character edit finds "12345"
  // already kept the second time and runs no rule.
  QString written = text;
  for (const char* five : BaseMeasureFiveCharacterEdits)
    if (edit == QLatin1String(five)) written.truncate(5);
  // An edit given its own text again runs no change handler.
  if (*kept == written) return;
  *kept = written;
  // The rules write back through this function. The recursion ends because equal texts return
  // early and the armhole length has no rule of its own.
  FollowBaseMeasureText(edit, BaseMeasureText, WriteBaseMeasureText, true);
}

BaseBlockTexts& BaseBlockTextWriter() {
  static Writer writer;
  return writer;
}

}  // namespace talven
