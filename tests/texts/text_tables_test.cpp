// The French and English text tables: their contents, and applying them to a
// window that holds every control they name.
#include <gtest/gtest.h>

#include <QFont>
#include <iterator>
#include <vector>

#include "platform/object_names.h"
#include "synthetic_window.h"
#include "texts/text_tables.h"

namespace talven {
namespace {

using Pair = std::pair<QString, TextKind>;

// The value that stands for each (control, kind) once the table is applied.
QMap<Pair, const TextRow*> Standing(std::span<const TextRow> table) {
  // Holds pointers into the table rather than copies, so a result may be used only while the
  // table's rows exist. The map itself may be a temporary, as the callers below rely on when they
  // keep just the pointer.
  QMap<Pair, const TextRow*> out;
  for (const auto& row : table) out[{QString::fromLatin1(row.control), row.kind}] = &row;
  return out;
}

int CountKind(std::span<const TextRow> table, TextKind kind) {
  int n = 0;
  // Counts the keys of the map and not the rows, so a control given two captions in a table counts
  // once.
  for (const auto& [pair, row] : Standing(table).asKeyValueRange()) n += pair.second == kind ? 1 : 0;
  return n;
}

QString Value(std::span<const TextRow> table, const char* control, TextKind kind) {
  const auto standing = Standing(table);
  const auto* row = standing.value({QString::fromLatin1(control), kind});
  // A key that is not in the map gives a null pointer, which turns into a marker text. A missing
  // row then shows up in the failure message instead of crashing the test.
  return row ? RowText(*row) : QStringLiteral("<no row>");
}

int Left(std::span<const TextRow> table, const char* control) {
  const auto* row = Standing(table).value({QString::fromLatin1(control), TextKind::Left});
  // -1 cannot be mistaken for a position, because another test here requires Left rows to hold a
  // number above zero.
  return row ? row->number : -1;
}

TEST(TextTables, SizesCountedAsDistinctControlAndKind) {
  struct Case {
    const char* table;
    std::span<const TextRow> rows;
    int menus, captions, hints, refills, lefts;
  };
  // The totals differ by three captions, two hints and one left position (347 to 344, 239 to 237,
  // 14 to 13). These are the six rows listed in the next test, so a row added to or taken from one
  // language has to be reflected in both places.
  const Case cases[] = {{"French", FrenchTextTable(), 40, 347, 239, 5, 14},
                        {"English", EnglishTextTable(), 40, 344, 237, 5, 13}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table);
    EXPECT_EQ(CountKind(c.rows, TextKind::MenuCaption), c.menus);
    EXPECT_EQ(CountKind(c.rows, TextKind::Caption), c.captions);
    EXPECT_EQ(CountKind(c.rows, TextKind::Hint), c.hints);
    EXPECT_EQ(CountKind(c.rows, TextKind::Refill), c.refills);
    EXPECT_EQ(CountKind(c.rows, TextKind::Left), c.lefts);
  }
}

TEST(TextTables, EnglishLacksExactlyTheNamedRows) {
  const auto fr = Standing(FrenchTextTable()).keys();
  const auto en = Standing(EnglishTextTable()).keys();
  // The sets are built from the named lists above because begin and end must come from the same
  // container. Calling keys() twice would give iterators of two different lists.
  const QSet<Pair> frSet(fr.begin(), fr.end()), enSet(en.begin(), en.end());
  // Checked in both directions: nothing in English is new, and what French has beyond it is
  // exactly the expected set. Together they fix the English keys as the French ones less six.
  EXPECT_TRUE((enSet - frSet).isEmpty()) << "English rows French has not";
  const QSet<Pair> expected = {{"sWebLabel41", TextKind::Caption}, {"Label30", TextKind::Caption},
                               {"Label30", TextKind::Left},        {"Label82", TextKind::Caption},
                               {"ListBox3", TextKind::Hint},       {"SpeedButton27_all", TextKind::Hint}};
  EXPECT_EQ(frSet - enSet, expected);
}

TEST(TextTables, EveryValueIsTextAndEveryRowWellFormed) {
  for (auto table : {FrenchTextTable(), EnglishTextTable()}) {
    for (const auto& row : table) {
      SCOPED_TRACE(row.control);
      // A Left row carries its value in the number and has no text, so the text checks below do
      // not apply to it.
      if (row.kind == TextKind::Left) {
        EXPECT_EQ(row.text, nullptr);
        EXPECT_GT(row.number, 0);
        continue;
      }
      // Stops the test on a null text, since the lines after it decode the pointer.
      ASSERT_NE(row.text, nullptr);
      const QString text = RowText(row);
      EXPECT_FALSE(text.trimmed().isEmpty());
      // Bytes that are not valid UTF-8 decode to the replacement character, which encodes back to
      // different bytes. The round trip therefore catches a badly encoded string, and also a
      // RowText that alters the text.
      EXPECT_EQ(text.toUtf8(), QByteArray(row.text)) << "not valid UTF-8";
      if (row.kind == TextKind::Refill) {
        EXPECT_GE(row.number, 0);
        // The number of a refill row is the index to select, so it must fall inside the list: with
        // 14 items, 0 to 13 pass and 14 fails.
        EXPECT_LT(row.number, RowItems(row).size());
      } else {
        // For the remaining kinds the number has no use and is kept at zero, so a value typed into
        // the wrong column is noticed.
        EXPECT_EQ(row.number, 0);
      }
    }
  }
}

TEST(TextTables, ValuesGivenForTheWindow) {
  const auto fr = FrenchTextTable();
  const auto en = EnglishTextTable();
  struct Case {
    const char* control;
    TextKind kind;
    const char* fr;
    const char* en;
  };
  // Texts are compared exactly as the tables hold them, with their spelling, capitals and blanks
  // at either end. A change of wording in a table has to be repeated here.
  const Case cases[] = {
      {"Rappel1", TextKind::MenuCaption, "Projet", "Project "},
      {"Langue1", TextKind::MenuCaption, "Pays", "Country "},
      {"Anglais1", TextKind::MenuCaption, "anglais", "English "},
      {"L1", TextKind::MenuCaption, "Racoursi clavier", " Racoursi keyboard "},
      {"Supprimerlacollection1", TextKind::MenuCaption, "Supprimer le classeur", "Delete workbook"},
      {"sTabSheet4", TextKind::Caption, "Tracer un Talven  ", " Draw a Pattern "},
      {"sCheckBox9", TextKind::Caption, "Correction horizontale et verticale à +/- 30 Pixels",
       "Horizontal and vertical correction at +/- 30 pixels"},
      {"sCheckBox9", TextKind::Hint,
       "Trace une horizontale ou une verticale les droites tracées légèrement obliques à + / - 20 pixels",
       "Draws a horizontal or a vertical line drawn slightly oblique to +/- 20 pixels"},
      {"sSpeedButton94_memo", TextKind::Hint, "Mémorisation du moulage en cours avec sont tracé de base",
       "Memorization of the last 10 retouching with their base line"},
      {"sLabel93", TextKind::Caption, "Historique", "History"},
      {"sSpeedButton48", TextKind::Hint, "Affichage de la longueur des droites",
       " Display of the length of the rights "},
      {"sSpeedButton74", TextKind::Hint, "Affichage des longueurs", "Length Display"},
      {"sSpeedButton81", TextKind::Hint,
       "Enregistrer les mesures de base de ce tracé dans le tableau de mesures en cours",
       "Save basic measurements of this plot in the current measurement table"},
      {"Label191", TextKind::Caption, "Contour sous bras", "Contour sous bras"},
      {"sRadioButton32_V", TextKind::Caption, "VERTICALE", "VERTICALE"},
      {"Label322", TextKind::Caption, "Taille (s))", "Size"},
      {"Label97", TextKind::Caption, "Taille 52", " Size 52 "},
      {"Label15", TextKind::Caption, "Taille 36", " Size 36 "},
      // The design hints of the front builders and the contour selection.
      {"sSpeedButton84_cre_bust_face", TextKind::Hint, "Création du talven de base du buste (Face) partie haute",
       "Creation of the base pattern of the bust (front), upper part"},
      {"sSpeedButton82_cpoie_buste", TextKind::Hint, "Création du talven de base du buste Face partie haute",
       "Creation of the base pattern of the upper front bust"},
      {"sSpeedButton52", TextKind::Hint, "Sélection du contour pas à past de l'élément du talven en cours",
       "Step-by-step selection of the outline of the current pattern piece"},
      // The garment families of a new measurement table.
      {"sRadioButton12", TextKind::Caption, "Femme (168)", "Woman (168)"},
      {"sRadioButton13", TextKind::Caption, "Fillette (10 à 16 ans)", "Girl (10 to 16 years old)"},
      {"sRadioButton15", TextKind::Caption, "Homme", "Man"},
      {"sRadioButton16", TextKind::Caption, "Garçon (10 à 16 ans)", "boy (10 to 16 years old)"},
      {"sRadioButton18", TextKind::Caption, "Vide (à renseigner)", "Blank (to be filled in)"},
      // The heading of the enlargement factor on the shaping side panel.
      {"sLabel68", TextKind::Caption, "Proportion du tracé", "Proportion of the plot"},
      // The element panel's counter and the hint of its remove-all button.
      {"sLabel145", TextKind::Caption, "Elément (s) sur projet en cours", "Element(s) on current project"},
      {"sSpeedButton31_annuler", TextKind::Hint, "Annuler la modification", "Cancel the modification"},
      // The table's own wording of the plan-adding hint, not the design's.
      {"sButton5_ajouter", TextKind::Hint,
       "Ajout le plan de coupe en cours à la liste des 10 plans de coupe du projet en cours",
       "Add the current cutting plane to the list of 10 cutting planes of the current project"},
  };
  // The hints of the back and sleeve builders, of the base patterns that
  // arm them, of the two recentrings and of the isolation of a piece, the
  // French ones as the design writes them, blanks and all.
  const char* const hints[][3] = {
      {"sSpeedButton85_cre_vur_derriere", "Création du talven de base du buste (Derrière) partie haute",
       "Creation of the base pattern of the bust (back), upper part"},
      {"sSpeedButton85_cre_bras_profil", "Création du talven de base  de la manche du buste.",
       "Creation of the base pattern of the bust sleeve."},
      {"sSpeedButton84_copie_bust_derriere", "Création du talven de base du buste de Derrière partie haute",
       "Creation of the base pattern of the upper back bust"},
      {"sSpeedButton84_profil", "Création du bras de base du talven du bras sur  buste de profil",
       "Creation of the base arm on the profile bust"},
      {"sSpeedButton49", "Recadrer au contour du  tracer ", "Crop to the outline of the plot"},
      {"sSpeedButton44", "Recadrer au contour du  tracer ", "Crop to the outline of the plot"},
      {"sSpeedButton57", "Isoler la pièce de talven de l'ensemble du tracer",
       "Isolate the pattern piece from the whole trace"},
  };
  // The two lists are joined so that one loop checks them. The second has no column for the kind,
  // as its entries are all hints, and the kind is filled in while copying.
  std::vector<Case> all(std::begin(cases), std::end(cases));
  for (const auto& [control, french, english] : hints) all.push_back({control, TextKind::Hint, french, english});
  for (const auto& c : all) {
    SCOPED_TRACE(c.control);
    // Expected texts are decoded as UTF-8 because many hold accented letters, while control names
    // are plain ASCII and go through Latin-1 in the helpers.
    EXPECT_EQ(Value(fr, c.control, c.kind), QString::fromUtf8(c.fr));
    EXPECT_EQ(Value(en, c.control, c.kind), QString::fromUtf8(c.en));
  }
  // The two erase items carry one caption in each language.
  for (auto table : {fr, en})
    EXPECT_EQ(Value(table, "N2ffacertoutelimage1", TextKind::MenuCaption),
              Value(table, "EffacementdetoutelImage1", TextKind::MenuCaption));
}

TEST(TextTables, LeftPositions) {
  struct Case {
    const char* label;
    int fr, en;  // -1: no row
  };
  // Lists 14 labels, as many as the French table has Left rows. Label30 is the one without an
  // English row, so Left gives -1 for it there.
  const Case cases[] = {{"sLabel28", 44, 44},    {"Label101", 162, 154},  {"Label30", 50, -1},
                        {"sLabel74", 32, 72},    {"sLabel26", 43, 51},    {"Label93", 148, 116},
                        {"sLabel128", 28, 52},   {"sLabel5", 64, 88},     {"sLabel10", 1234, 1218},
                        {"sLabel81", 17, 30},    {"sLabel93", 29, 46},    {"sLabel98", 48, 35},
                        {"sLabel145", 64, 60},   {"sLabel155", 364, 395}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(Left(FrenchTextTable(), c.label), c.fr);
    EXPECT_EQ(Left(EnglishTextTable(), c.label), c.en);
  }
}

TEST(TextTables, RefilledLists) {
  struct Case {
    const char* list;
    int count, index;
    const char *lastFr, *lastEn;
  };
  // For each list: the number of items, the index selected by default, and the last item in each
  // language. A count together with the last item catches an entry dropped or added in the middle.
  const Case cases[] = {{"sComboBox13_selection_type", 13, 0, "Autres", "Others"},
                        {"sComboBox14_type_tracer", 12, 0, "Robe cintré", "Fitted dress"},
                        {"sComboBox17_filtre", 14, 13, "Tous les types de tracé", "All types of plots"},
                        {"sComboBox14_type_element", 5, 0, "Autre", "Other"},
                        {"sComboBox16", 3, 0, "Profile", "Profile"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    int i = 0;
    for (auto table : {FrenchTextTable(), EnglishTextTable()}) {
      const auto* row = Standing(table).value({QString::fromLatin1(c.list), TextKind::Refill});
      // Leaves the test if the row is missing, since the pointer is used right below.
      ASSERT_NE(row, nullptr);
      const QStringList items = RowItems(*row);
      EXPECT_EQ(items.size(), c.count);
      EXPECT_EQ(row->number, c.index);
      // The counter tells the languages apart: it is 0 on the first pass, which is French, and 1
      // on the second, which is English.
      EXPECT_EQ(items.last(), QString::fromUtf8(i++ == 0 ? c.lastFr : c.lastEn));
    }
  }
  // Used without a null check because this list is among the cases above, and a missing row there
  // would already have ended the test.
  const auto* filter = Standing(FrenchTextTable()).value({"sComboBox17_filtre", TextKind::Refill});
  // Positions count from zero, so 7 is the eighth item. These two pin the order inside the list,
  // which the count and last item do not cover.
  EXPECT_EQ(RowItems(*filter).at(7), QStringLiteral("Pantalon court (Short)"));
  EXPECT_EQ(RowItems(*filter).at(11), QStringLiteral("Robe cintrée"));
}

TEST(TextTables, GettingStartedTextClosesWithTheProjectFiles) {
  // A missing row would give the marker text, which splits into a single line and fails the size
  // check below.
  const QStringList fr = Value(FrenchTextTable(), "sRichEdit1", TextKind::Caption).split(u'\n');
  const QStringList en = Value(EnglishTextTable(), "sRichEdit1", TextKind::Caption).split(u'\n');
  EXPECT_EQ(fr.size(), 71);
  EXPECT_EQ(en.size(), 70);
  // Joining restores the whole text, so this is its full length, line breaks included. Qt counts
  // UTF-16 units, so an accented letter stored as one character counts as one here although it
  // takes two bytes in UTF-8.
  EXPECT_EQ(fr.join(u'\n').size(), 3806);
  EXPECT_EQ(en.join(u'\n').size(), 3600);
  // Takes the lines from index 69 to the end, which is two of the 71. The English text is one line
  // shorter, so its last two start at 68.
  EXPECT_EQ(fr.mid(69), QStringList({"Projet xxxx.kvr     (fichier projet) ",
                                     QString::fromUtf8("Projet xxx.dec      (fichier contenant le plan de coupe et "
                                                       "les tailles créées) ")}));
  EXPECT_EQ(en.mid(68), QStringList({"Project xxxx.kvr (project file) ",
                                     "Project xxx.dec (file containing the cut plane and the created sizes)  "}));
}

}  // namespace
}  // namespace talven
