/*
 * Builds new measurement tables and handles the picture a pattern is traced from. The family
 * defaults are constant name and value arrays, combined once into FamilyTable objects;
 * FamilyRowTexts turns their rows into texts, and CreateMeasurementTable stores these in the
 * global MeasurementTable and saves it. The tracing path is split into steps for the caller: read
 * the picture, adopt it, ask about a table if one is offered, append the common rows, save, then
 * finish. Both paths report through global flags such as ProjectModified and MeasureFileLoaded, so
 * the order of the steps matters.
 */
#include "measures/measure_families.h"

#include <QImageReader>
#include <cstring>

#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "program/program_state.h"
#include "projects/workspace_state.h"
#include "texts/texts_state.h"
#include "measures/measure_file.h"
#include "measures/measure_messages.h"
#include "measures/measure_rows.h"
#include "measures/measure_values.h"
#include "outlines/outlines_state.h"
#include "plans/plans_state.h"
#include "platform/cp1252.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "projects/projects_service.h"
#include "projects/projects_state.h"

namespace talven {

namespace {

using Row = std::array<float, MeasureSizes>;
// Fills the rows whose name has no default measure; they show as zeros until the user enters
// values.
constexpr Row kZeros{};

// The woman's measured rows 0 to 11; the man's table takes rows 1 to 11.
constexpr std::array<Row, 12> kWomanValues{{
    {80, 84, 88, 92, 96, 100, 104, 110, 116, 122},
    {58, 62, 66, 70, 74, 78, 82, 86, 94, 102},
    {84, 88, 92, 96, 100, 104, 108, 112, 118, 124},
    {31, 32, 32, 33, 33, 34, 34, 35, 36, 37},
    {35, 35, 36, 36, 36.5f, 37, 37, 37.5f, 38, 38},
    {42, 43, 43, 44, 44, 45, 45, 46, 46, 47},
    {39, 39, 39, 40, 40, 40, 40, 41, 41, 41},
    {13, 13, 13, 13, 13, 14, 14, 14, 14, 14},
    {34, 35, 36, 37, 38, 39, 40, 41, 42, 43},
    {57, 57, 57, 57, 58, 58, 58, 58, 58, 58},
    {24, 25, 27, 28, 29, 30, 31, 33, 33, 34},
    {96, 97, 98, 99, 99, 99, 100, 100, 101, 101},
}};

// Names and values are matched by index alone: the first 12 names belong to the 12 rows of
// kWomanValues, and the last 8 get zeros. Moving a name means moving its values too. The girl and
// boy tables use this list as well.
constexpr std::array<const char*, FamilyTableRows> kWomanNames{
    "Tour de poitrine", "Tour de taille", "Tour de bassin", "Carrure devant", "Carrure dos",
    "Longueur taille devant", "Longueur taille dos", "Largeur d'épaule", "Profondeur d'encolure",
    "Longueur de bras", "Tour de bras", "Hauteur taille latérale", "tour de hanches",
    "Longueur d'encolure", "Ligne d'emmenchure", "Ligne de carrure", "Point de carrure",
    "Courbe d'emmenchure", "Hauteur de poitrine", "Autre 1"};

constexpr std::array<const char*, FamilyTableRows> kManNames{
    "Tour de bassin", "Carrure devant", "Carrure dos", "Longueur taille devant", "Longueur taille dos",
    "Largeur d'épaule", "Profondeur d'encolure", "Longueur de bras", "Tour de bras",
    "Hauteur taille latérale", "tour de hanches", "Longueur d'encolure", "Ligne d'emmenchure",
    "Ligne de carrure", "Point de carrure", "Courbe d'emmenchure", "Tour de taille", "Autre 1",
    "Autre 1", "Autre 2"};

// These names come without values; buildEmpty() leaves the ten sizes of each row at zero.
constexpr std::array<const char*, FamilyTableRows> kEmptyNames{
    "Tour de poitrine", "Tour de taille", "Tour de bassin", "Carrure devant", "Carrure dos",
    "Longueur taille devant", "Longueur taille dos", "Largeur d'épaule", "Profondeur d'encolure",
    "Longueur de bras", "Tour de bras", "Hauteur taille latérale", "Ligne de taille",
    "Longueur d'encolure", "Ligne d'emmenchure", "Ligne de carrure", "Point de carrure",
    "Courbe d'emmenchure", "Hauteur de poitrine", "Courbe d'emmenchure"};

// AppendCommonMeasureRows stores the rows in this order. CommonMeasureNames() exposes the array
// with its length in the type, so a change of the count also touches the header.
constexpr std::array<const char*, 15> kCommonNames{
    "Longeur dos", "Tour de poitrine", "Tour d'encolure", "Longueur d'épaule", "Carrure devant",
    "Carrure dos", "Longueur d'encolure", "Profondeur d'encolure", "Ligne d'emmenchure",
    "Ligne de carrure", "Longueur devant", "Point de carrure", "Courbe d'emmenchure",
    "Ligne de taille", "Autre.."};

FamilyTable buildWoman() {
  FamilyTable t{kWomanNames, {}};
  // The bound is taken from kWomanValues itself, so a row added there is picked up without a
  // change here.
  for (int r = 0; r < FamilyTableRows; ++r) t.values[r] = r < int(kWomanValues.size()) ? kWomanValues[r] : kZeros;
  return t;
}

FamilyTable buildMan() {
  FamilyTable t{kManNames, {}};
  // The test on r + 1 keeps the index inside the value array: r = 10 reads its last row, 11, and
  // from r = 11 on the rows are zeros.
  for (int r = 0; r < FamilyTableRows; ++r)
    t.values[r] = r + 1 < int(kWomanValues.size()) ? kWomanValues[r + 1] : kZeros;
  return t;
}

// Girl and boy: the woman's names, her first four columns as the four ages.
FamilyTable buildChild() {
  FamilyTable t = buildWoman();
  // Works on a copy, so the woman's table is untouched. Row 0 keeps 80, 84, 88, 92 and then has
  // six zeros.
  for (Row& row : t.values)
    for (int c = 4; c < MeasureSizes; ++c) row[c] = 0;
  return t;
}

FamilyTable buildEmpty() { return FamilyTable{kEmptyNames, {}}; }

bool isChild(int family) { return family == FamilyGirl || family == FamilyBoy; }

}  // namespace

// The tables are built on the first call and live until the program ends, so the returned
// reference stays valid. Girl and boy share one object.
const FamilyTable& FamilyDefaultTable(int family) {
  static const FamilyTable woman = buildWoman();
  static const FamilyTable man = buildMan();
  static const FamilyTable child = buildChild();
  static const FamilyTable empty = buildEmpty();
  switch (family) {
    case FamilyWoman: return woman;
    case FamilyMan: return man;
    case FamilyGirl:
    case FamilyBoy: return child;
    default: return empty;
  }
}

MeasureColumnHeadings FamilyColumnHeadings(int family) {
  MeasureColumnHeadings out;
  static const char* const kAges[4] = {"10 ans (138)", "12 ans (120)", "14 ans (156)", "16 ans (162)"};
  for (int c = 0; c < MeasureSizes; ++c) {
    if (isChild(family)) {
      // The heading must blank the same columns that buildChild() sets to zero, from index 4 on.
      // For the other families the heading is the size, so c = 3 gives "40".
      out.headings[c] = c < 4 ? QString::fromUtf8(kAges[c]) : QString();
      out.widths[c] = c < 4 ? 110 : 50;
    } else {
      out.headings[c] = QString::number(34 + 2 * c);
      out.widths[c] = 50;
    }
  }
  return out;
}

std::optional<MeasureRowTextArray> FamilyRowTexts(int family, int row) {
  // Tested before names[row] is read, as the arrays have no check of their own.
  if (row < 0 || row >= FamilyTableRows) return std::nullopt;
  const FamilyTable& t = FamilyDefaultTable(family);
  MeasureRowTextArray texts;
  texts[0] = QStringLiteral("...");
  texts[1] = QString::fromUtf8(t.names[row]);
  // The defaults are written as they stand, not rounded.
  for (int c = 0; c < MeasureSizes; ++c) texts[2 + c] = plat::floatToStr(double(t.values[row][c]));
  // The values start at index 2, behind the calculation and the name: the 36.5 in row 4, column 4
  // of the woman's table lands in texts[6].
  return texts;
}

MeasureCreationOutcome CreateMeasurementTable(int family) {
  MeasureCreationOutcome out;
  // A project without a name is offered its save-as. Cancelling that dialog
  // (or a save-as whose write failed, which told the user) leaves the
  // project unnamed and modified, so nothing of it is lost, and the table is
  // still built. A Cancel of the save question of a named project, or a
  // failed write of it, stops the command.
  const bool unnamed = ProjectFileName.isEmpty();
  try {
    projectsService().SaveProjectIfModified();
  } catch (const plat::SilentAbort&) {
    if (!unnamed || !ProjectFileName.isEmpty()) throw;
    ProjectModified = 1;
  }
  // With a name of five characters or fewer there is no question, and MeasureTableAttached and
  // MeasureFileLoaded keep their values.
  if (ProjectFileName.size() > 5) {
    const plat::Answer answer = plat::ask(
        VardelisTitle(),
        plat::localText(
            {"Voulez vous attribuer ce nouveau tableau de mesure\nau projet en cours ? \nSi non, d'abord fermer le "
             "projet en cours par un (Nouveau projet).\nafin que le projet ouvert conserve son fichier mesure "
             "associé. ",
             "Do you want to assign this new measurement table \n to the current project? \nIf no, first close the "
             "current project with a (New project). \nso that the open project retains its associated metric "
             "file. \n"},
            LanguageIndex),
        plat::Buttons::YesNo);
    // A No leaves the table and its file name alone, but the project save above has already taken
    // place.
    if (answer != plat::Answer::Yes) return out;
    MeasureTableAttached = 1;
    MeasureFileModified = 1;
    ProjectModified = 1;
    MeasureFileLoaded = 1;
  }
  // Set again outside the branch, so that a project that skipped the question is marked too.
  MeasureFileModified = 1;
  ProjectModified = 1;
  // Both names are cleared before the save below, so the new table cannot be written over the file
  // of the old one. The sizeof covers the whole buffer, leaving no rest of a longer name.
  std::memset(MeasurementFileName, 0, sizeof MeasurementFileName);
  std::memset(ProjectMeasureTablePath, 0, sizeof ProjectMeasureTablePath);

  // The new table replaces every row and the memo: no row of the old table
  // stays in the editor for "Modifier".
  MeasurementTable = TMeasurementFile{};
  EditedMeasureRow = -1;
  // The optional can be dereferenced unchecked because r stays below FamilyTableRows, the range
  // for which FamilyRowTexts gives a value.
  for (int r = 0; r < FamilyTableRows; ++r) StoreMeasureRow(MeasurementTable, r, *FamilyRowTexts(family, r));

  // Created holds even if the save below is cancelled or fails: the table in memory is already
  // replaced, and `save` carries the result of the write.
  out.kind = MeasureCreationOutcome::Created;
  out.columns = FamilyColumnHeadings(family);
  out.editor[0] = QString();
  out.editor[1] = QStringLiteral("Name...");
  for (int c = 0; c < MeasureSizes; ++c) out.editor[2 + c] = QStringLiteral("0");
  out.save = SaveWorkingMeasurementTable(QString(), family);
  out.rows = MeasurementListRows();
  return out;
}

const std::array<const char*, 15>& CommonMeasureNames() { return kCommonNames; }

QString CommonMeasureCalculation() { return QStringLiteral("Auncune précision sur cette mesure"); }

int AppendCommonMeasureRows(const std::array<QString, MeasureSizes>& values) {
  // Packing comes first, and its result is used as the first free row, so the new rows follow the
  // used ones without a gap.
  int row = PackMeasurementTable();
  int added = 0;
  for (const char* name : kCommonNames) {
    // A nearly full table takes only the first names: with 110 of 120 rows in use, 10 are added
    // and the result is 10 instead of 15.
    if (row >= MeasureRows) break;
    MeasureRowTextArray texts;
    texts[0] = CommonMeasureCalculation();
    texts[1] = QString::fromUtf8(name);
    // Every appended row gets the same ten values; only the name differs.
    for (int c = 0; c < MeasureSizes; ++c) texts[2 + c] = values[c];
    StoreMeasureRow(MeasurementTable, row++, texts);
    ++added;
  }
  return added;
}

QString TracingPictureFolder() { return WorkspaceFolder + QStringLiteral("/Dessin_Talven"); }

QString TracingPictureFilter() {
  return QStringLiteral("Tous (*.jpg *.jpeg *.bmp);;JPEG (*.jpg);;Bitmaps (*.bmp)");
}

std::optional<QImage> ReadTracingPicture(const QString& path) {
  QImageReader reader(path);
  // With this set, Qt looks at the data instead of the file extension, so a JPEG renamed to .bmp
  // still loads.
  reader.setDecideFormatFromContent(true);
  QImage image = reader.read();
  // A null image is how QImageReader reports a failed read. The user is told here, so the caller
  // need not show a message of its own.
  if (image.isNull()) {
    plat::inform(VardelisTitle(), plat::localText({"Ce fichier image ne peut pas être lu.",
                                                   "This picture file cannot be read."},
                                                  LanguageIndex));
    return std::nullopt;
  }
  return image;
}

// Call this only after ReadTracingPicture() gave an image: the path is taken over without a test,
// and the drawing state changes at once.
TracingOutcome AdoptTracingPicture(const QString& path) {
  TracingOutcome out;
  BustPictureName = path;
  ModelTraceActive = 1;
  IsolationMode = 0;
  MarginActive = 0;
  out.infoText = plat::localText(
      {"Après avoir répliqué (droite apès droite) le contour du tracé au format A4, il reste encore à luis donner "
       "ses dimensions réelles. Cliquer sur le bouton (Modifier les mesures et proportions) puis sélectionner le "
       "mode.",
       "After having replicated (right after right) the outline of the plot in A4 format, it still remains to give "
       "it its actual dimensions. Click on the button (Modify measures and proportions) then select the mode."},
      LanguageIndex);
  // With a table already loaded, the text is still returned but offerTable stays false, so the
  // caller does not ask for a second table.
  if (MeasureFileLoaded == 1) {
    ProjectModified = 1;
    return out;
  }
  out.offerTable = true;
  return out;
}

bool AskForCommonMeasureTable() {
  const plat::Answer answer = plat::ask(
      plat::localText({"Message de Talven", "Message from Talven"}, LanguageIndex),
      plat::localText(
          {"Vouler vous créer un nouveau tableau de mesure vide\n pour ce nouveau projet, ou en rappeler un déjà "
           "créé ?\nSi oui, un nouveau fichier de mesure sera créé pour ce projet.\nSi non, rappeler un fichier de "
           "mesure à associer à ce projet.\n",
           "Want to create a new empty measurement board \n for this new project, or recall one already created ? "
           "\nIf yes, a new measurement file will be created for this project. \nIf no, recall a measurement file "
           "to associate with this project.. \n"},
          LanguageIndex),
      plat::Buttons::YesNo);
  if (answer == plat::Answer::Yes) return true;
  // On Yes the flag is left to FinishCommonMeasureTable(), which sets it once the table exists.
  ProjectModified = 1;
  return false;
}

QStringList FinishCommonMeasureTable() {
  plat::inform(
      plat::localText({"Message de Talven", "Message from Talven"}, LanguageIndex),
      plat::localText(
          {"Le tableau de mesures a été créé avec succès. \nSeul le nom de mesures courantes y sont ajoutés,\nmais "
           "vous pouvez en ajouter d'autres ci-besoin.\nIl ne vous reste qu'à parcourrire les droites\net leur "
           "attribuer un des noms disponibles dans la liste,\nleur longueur y sera ajoutée automatiquement.\n",
           "The table of measures has been successfully created. \nOnly the name of common measures are added to "
           "it,\nbut you can add others as needed.\nAll you have to do is traverse the rights\nand assign them one "
           "of the available names in the list, \ntheir length will be added automatically."},
          LanguageIndex));
  MeasureFileLoaded = 1;
  // Reads the base values and names from the working table, so the common rows must already be in
  // it; called earlier, the returned list would lack their names.
  QStringList names = StoreBaseSizeCopies();
  ProjectModified = 1;
  return names;
}

}  // namespace talven
