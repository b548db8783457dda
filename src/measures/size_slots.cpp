/*
 * Grades a cutting plan to other sizes by storing, for each created size, a caption and per-line
 * differences in one of the plan's slots. Selecting a plan sets its point count and refills the
 * created-size list from those slots, so it has to come before the piece's lines are listed or a
 * size is built. A build puts the target size in shared state, turns table values into differences
 * in a working array, then copies that array to a slot. Showing a size copies the slot back to the
 * working array. List items carry their slot number, because item and slot positions drift apart
 * once a slot in the middle is freed.
 */
#include "measures/size_slots.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "canvas/figure_model.h"
#include "measures/measure_messages.h"
#include "measures/measure_rows.h"
#include "measures/measure_values.h"
#include "outlines/outlines_state.h"
#include "plans/plan_selection_state.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "projects/project_record_state.h"
#include "projects/projects_state.h"

namespace talven {

namespace {

// The whole caption, prefix included, is what tells whether a size exists. Slots captioned with
// another prefix would no longer match, and the same size would be created a second time.
const char kCreatedPrefix[] = "Taille créée : ";
const char kBasePrefix[] = "Base : ";

// The text of a size item (0 = "34" ... 9 = "52"); empty outside the list.
QString sizeItemText(int sizeItem) {
  // The empty result doubles as the test for an invalid item in the callers. Item 2 gives 34 + 2 *
  // 2 = "38".
  if (sizeItem < 0 || sizeItem >= MeasureSizes) return {};
  return QString::number(34 + 2 * sizeItem);
}

bool validItem(int item) { return item >= 0 && item < int(CreatedSizeList.size()); }

QString talvenTitle() { return plat::localText({"Message de Talven", "Message from Talven"}, LanguageIndex); }

// The value text of row `row`, size column `column`.
QString valueText(int column, int row) { return plat::getField(MeasurementTable.SizeValue[column][row]); }

// A value text that reads as a number, and nothing else (blanks around).
bool isNumberText(const QString& text) {
  // The decimal point is turned into a comma before parsing, so "92.5" and "92,5" are both
  // accepted.
  QString t = text.trimmed();
  t.replace(QLatin1Char('.'), QLatin1Char(','));
  return plat::strToFloat(t).has_value();
}

// The last column is tested on its whole part: 0,7 is a missing value for size 52 but a present
// one for the other sizes.
bool missingValue(const QString& text, int column) {
  if (text.isEmpty() || !isNumberText(text)) return true;
  const double v = ReadValueText(text);
  if (column == MeasureSizes - 1) return std::trunc(v) == 0.0;
  return v == 0.0;
}

// The caller must have checked `slot`, as there is no range test here. Only the caption and the
// differences are written; the slot's link and inversion flags keep their values.
void writeSlot(const PlanRef& plan, int slot, bool withCaption) {
  if (withCaption) plat::putField(SizeSlotNames[plan.view][plan.plan][slot], CreatedSizeText);
  std::copy(std::begin(DisplayedSizeDifference), std::end(DisplayedSizeDifference),
            SizeSlotDifferences[plan.view][plan.plan][slot]);
}

// The lines of the piece: names taken from entry L, rows 0 .. rowLimit - 1.
SizeBuildOutcome buildSize(const PlanRef& plan, int sizeItem, int rowLimit, bool rebuild) {
  SizeBuildOutcome out;
  const QString size = sizeItemText(sizeItem);
  // Leaving here keeps the outcome Invalid, before any shared state has been touched.
  if (size.isEmpty()) return out;
  // Listing the lines also renews the plan backup, so every build replaces what was kept before.
  const PieceLineList lines = ListPieceLineNames(plan);
  out.lineCount = int(lines.items.size());
  // Lines that match no measurement keep their pair in the fill below. Without this reset they
  // would carry the differences of the size worked on before into the new slot.
  std::fill(std::begin(DisplayedSizeDifference), std::end(DisplayedSizeDifference), 0.0f);
  // Must be set before the fill, because ComputeSizeDeviations reads the size from here and not
  // from a parameter.
  TargetSize = 34 + 2 * sizeItem;
  FillLineDeviationPairs(plan, out.lineCount, rowLimit);
  CreatedSizeText = QString::fromUtf8(kCreatedPrefix) + size;
  // The search compares with CreatedSizeText, set just above. An empty list gives -1, which counts
  // as a new size like 1 does.
  if (FindCreatedSizeCaption() != 0) {
    const int slot = FirstFreeSizeSlot(plan);
    if (slot < 0) {
      out.kind = SizeBuildOutcome::NoFreeSlot;
      return out;
    }
    // The item is added only once a slot is found, so a full plan leaves the list and the slots as
    // they were, though the working differences and TargetSize have already changed.
    CreatedSizeList.push_back({CreatedSizeText, slot, false});
    writeSlot(plan, slot, true);
    out.kind = SizeBuildOutcome::Built;
    out.slot = slot;
    out.itemAdded = true;
    return out;
  }
  // The size exists: its own item's slot is rewritten (the selected item
  // may be another size, whose slot must be kept).
  int item = -1;
  for (int i = 0; i < int(CreatedSizeList.size()); ++i)
    if (CreatedSizeList[i].caption == CreatedSizeText) {
      item = i;
      break;
    }
  // The slot number indexes fixed arrays in writeSlot, so an item without a usable slot stops
  // here.
  if (item < 0 || CreatedSizeList[item].slot < 0 || CreatedSizeList[item].slot >= SizeSlots) {
    out.kind = SizeBuildOutcome::NoSlot;
    return out;
  }
  out.slot = CreatedSizeList[item].slot;
  writeSlot(plan, out.slot, !rebuild);
  out.kind = SizeBuildOutcome::Built;
  return out;
}

}  // namespace

QString SizeSlotCaption(const PlanRef& plan, int slot) {
  if (slot < 0 || slot >= SizeSlots) return {};
  return plat::getField(SizeSlotNames[plan.view][plan.plan][slot]);
}

bool SizeSlotInUse(const PlanRef& plan, int slot) {
  if (slot < 0 || slot >= SizeSlots) return false;
  const char* caption = SizeSlotNames[plan.view][plan.plan][slot];
  // The length is bounded by the field size, so a caption that fills the field without a closing
  // zero is not read past its end. "Base : 38" has 9 characters and marks the slot as used; 5 or
  // fewer leave it free.
  return strnlen(caption, sizeof SizeSlotNames[0][0][0]) > std::size_t(FreeSlotCaptionChars);
}

int FirstFreeSizeSlot(const PlanRef& plan) {
  for (int s = 0; s < SizeSlots; ++s)
    if (!SizeSlotInUse(plan, s)) return s;
  return -1;
}

int SizeOfCaption(const QString& caption) {
  const QString t = caption.trimmed();
  // Walks back over the digits at the end: "Taille créée : 38" leaves "38". A caption without
  // final digits converts to 0, and "138" falls outside the range and gives 0 too.
  qsizetype i = t.size();
  while (i > 0 && t.at(i - 1).isDigit()) --i;
  const int size = t.mid(i).left(4).toInt();
  return size >= 34 && size <= 52 ? size : 0;
}

void ClearCreatedSizeList() {
  // Only the list goes; the plan's slots are untouched, so FillCreatedSizeList can bring the items
  // back.
  CreatedSizeList.clear();
  CreatedSizeSelection = -1;
}

int FillCreatedSizeList(const PlanRef& plan) {
  ClearCreatedSizeList();
  // With slots 0 and 2 in use, item 1 stands for slot 2, so code must go through the item's `slot`
  // and never use the item number as a slot. Items filled here are checked, whereas a newly built
  // size is added unchecked.
  for (int s = 0; s < SizeSlots; ++s)
    if (SizeSlotInUse(plan, s)) CreatedSizeList.push_back({SizeSlotCaption(plan, s), s, true});
  return int(CreatedSizeList.size());
}

int SelectCuttingPlan(const PlanRef& plan) {
  // The clamp keeps later loops over the points inside the plan's arrays whatever count is stored.
  CutPlanPointCount = std::clamp(int(PlanLineCount[plan.view][plan.plan]), 0, PlanLines);
  return FillCreatedSizeList(plan);
}

PieceLineList ListPieceLineNames(const PlanRef& plan) {
  BackupCutPlan(plan);
  PieceLineList out;
  // A piece of 6 points has 5 lines, hence the `points - 1` below.
  const int points = std::clamp(CutPlanPointCount, 0, PlanLines);
  // One item per line (item j for line j + 1), whether or not a contour was
  // selected in this run: every reader of the list takes it so.
  out.items = PlanLineListItems(points - 1);
  if (!out.items.isEmpty()) {
    const PlanLineView first = ViewPlanLine(plan, 1);
    out.firstLength = first.length;
    out.firstAngle = first.angle;
  }
  return out;
}

SizeChoiceOutcome ChooseSize(int sizeItem, int projectSizeItem) {
  SizeChoiceOutcome out;
  const QString size = sizeItemText(sizeItem);
  if (size.isEmpty()) return out;
  out.valid = true;
  out.createEnabled = true;
  out.warning = QStringLiteral("...");
  // The test is on the size text anywhere in the caption, so a "Base : 38" item also makes 38
  // count as created. This return comes before the base-size branch and leaves `sizeText` and
  // `createCaption` empty.
  for (const CreatedSizeItem& item : CreatedSizeList) {
    if (!item.caption.contains(size)) continue;
    out.alreadyCreated = true;
    out.createEnabled = false;
    out.warningRed = true;
    out.warning = plat::localText({"Taille déjà créée !", "Size already created!"}, LanguageIndex);
    return out;
  }
  out.sizeText = size;
  // Choosing the project's own size also resets the closed contour, and asks for a redraw only
  // while the piece is isolated (IsolationMode 1).
  if (sizeItem == projectSizeItem) {
    ClosedContourShown = 0;
    out.redrawBase = IsolationMode == 1;
    out.sizeText += plat::localText({" (base)", " (based)"}, LanguageIndex);
  }
  if (MeasureFileLoaded == 0) {
    out.warning = plat::localText({"Aucune donnée !", "No data !"}, LanguageIndex);
    out.warningRed = true;
  }
  const int rows = std::min(int(NamedMeasureRowsOf(MeasurementTable).size()), MeasureRows);
  int problems = 0;
  for (int r = 0; r < rows; ++r) {
    // Rows without a name are not measurements, so their empty values must not count as missing.
    if (MeasurementTable.MeasureName[r][0] == '\0') continue;
    if (missingValue(valueText(sizeItem, r), sizeItem)) ++out.missingValues;
    // The count is cumulative, so each named row rewrites the text and the last one leaves the
    // full total. "Aucune donnée !" therefore remains only when no row is named.
    out.warning.clear();
    out.warningRed = true;
    if (out.missingValues > 0) {
      out.warning = QString::number(out.missingValues) + QStringLiteral(" Mauvaise mesure!");
      ++problems;
    }
  }
  out.createCaption = plat::localText({"Créer taille ", "Create size "}, LanguageIndex) + size;
  // Asked once after the loop, so the user gets a single box however many values are missing.
  // `problems` also rises on good rows that follow a missing one, so it serves only as a yes or
  // no.
  if (problems > 0)
    plat::inform(talvenTitle(),
                 plat::localText(
                     {"Une ou plusieurs mesures sont manquantes pour la taille sélectionnée \n dans le fichier de "
                      "mesure du projet en cours !\nVeuillez compléter les mesures manquantes pour cette "
                      "taille.\nafin de pouvoir créer la taille désirée pour ce tracé.",
                      "One or more measurements are missing for the selected size \n in the measurement file of the "
                      "current project! \nPlease complete the missing measurements for this size. \nin order to be "
                      "able to create the desired size for this plot."},
                     LanguageIndex));
  return out;
}

void FillLineDeviationPairs(const PlanRef& plan, int lineCount, int rowLimit) {
  const int graded = std::min(lineCount, GradedLineCount);
  const int rows = std::clamp(rowLimit, 0, MeasureRows);
  for (int line = 1; line <= graded; ++line) {
    // DrawCursor, SearchedMeasureName and DeviationRow are shared state, and they stay at their
    // last values after the call.
    DrawCursor = line;
    SearchedMeasureName = plat::toCp1252(PlanLineNameEntry(plan, line));
    for (int r = 0; r < rows; ++r) {
      // There is no break after a match, which is what lets the last matching row win.
      if (!MeasureNameEquals(MeasurementTable, r, SearchedMeasureName)) continue;
      DeviationRow = r;
      DisplayedSizeDifference[2 * line - 1] = ComputeSizeDeviations();
      DisplayedSizeDifference[2 * line] = ComputeSizeDeviations();
    }
  }
}

float ComputeSizeDeviations() {
  // The row and size come from shared state and index the tables below, so values outside the ten
  // even sizes 34 to 52 give no difference.
  if (DeviationRow < 0 || DeviationRow >= MeasureRows || TargetSize < 34 || TargetSize > 52 || TargetSize % 2 != 0)
    return 0.0f;
  // The base value is read from BaseSizeValues, not from a size column of the table. The target
  // column follows from the size: 42 gives (42 - 34) / 2 = 4.
  const QString baseText = plat::getField(BaseSizeValues[DeviationRow]);
  const QString targetText = valueText((TargetSize - 34) / 2, DeviationRow);
  if (baseText.isEmpty() || targetText.isEmpty()) return 0.0f;
  const float base = float(ReadValueText(baseText));
  const float target = float(ReadValueText(targetText));
  const float d = target - base;
  // A base of 92 and a target of 100 give 8 when GradeScaleItem is 0, otherwise 4. A target
  // smaller than the base gives a negative difference.
  return GradeScaleItem == 0 ? d : d * 0.5f;
}

int FindCreatedSizeCaption() {
  CreatedSizeIsNew = -1;
  for (const CreatedSizeItem& item : CreatedSizeList) {
    CreatedSizeIsNew = item.caption == CreatedSizeText ? 0 : 1;
    // Stopping at the match is necessary: the next item would set the result back to 1.
    if (CreatedSizeIsNew == 0) break;
  }
  return CreatedSizeIsNew;
}

SizeBuildOutcome BuildSizeFromBase(const PlanRef& plan, int sizeItem) {
  return buildSize(plan, sizeItem, MeasureRows, false);
}

// Every row is searched, as the creation does: a line named after a row past
// the 30th keeps its difference when another measurement is edited.
SizeBuildOutcome RebuildSizeAfterEdit(const PlanRef& plan, int sizeItem) {
  return buildSize(plan, sizeItem, MeasureRows, true);
}

SizeCreationOutcome CreateSize(const PlanRef& plan, int sizeItem) {
  SizeCreationOutcome out;
  // Both refusals come before any flag is set, so a refused creation does not mark the sizes as
  // changed.
  if (CutPlanPointCount == 0) {
    InformVardelis({"Aucune isolation utilisable pour créer une taille différente\nà partir d'une pièce de "
                    "talven, isolé le plan de coupe. !\n",
                    "No usable isolation to create a different size  n from a Pattern piece, isolated the cut "
                    "plane.!  n"});
    out.kind = SizeCreationOutcome::NoPiece;
    return out;
  }
  if (MeasureFileLoaded == 0) {
    InformVardelis({"Aucune fichier de mesure actif pour la création d'une autre taille!\nVeuillez sélectionner "
                    "un des fichiers déjà créé ou en créer un.\n",
                    "No active measurement file for creating another size!  N Please select one of the already "
                    "created files or create one.  N"});
    out.kind = SizeCreationOutcome::NoTable;
    return out;
  }
  if (sizeItemText(sizeItem).isEmpty()) return out;
  SizeTableChanged = 1;
  out.build = BuildSizeFromBase(plan, sizeItem);
  // A full plan and a missing slot both become Failed; `out.build.kind` still tells them apart.
  out.kind = out.build.kind == SizeBuildOutcome::Built ? SizeCreationOutcome::Created : SizeCreationOutcome::Failed;
  GradedOutlineShown = 1;
  CutPlanArchivePending = 1;
  out.itemCount = int(CreatedSizeList.size());
  out.infoText = plat::localText(
      {"Si un ou plusieurs cotés sont manquants dans une nouvelle taille, modifier ses liaisons ou recréer une "
       "nouvelle isolation en changeant de point de départ, exemple droite horizontale comme point de départ de "
       "l'isolation",
       "If one or more sides are missing in a new size, change its connections or recreate a new insulation by "
       "changing the starting point, example horizontal straight as the starting point of the insulation"},
      LanguageIndex);
  return out;
}

int RefreshEditedSize(const PlanRef& plan, int sizeItem) {
  SizeTableChanged = 1;
  // A size not yet in the list is created by this call, so the count returned may be one higher
  // than before.
  RebuildSizeAfterEdit(plan, sizeItem);
  GradedOutlineShown = 1;
  return int(CreatedSizeList.size());
}

// There is one backup for the whole table, so a second call replaces the first. Both copies use
// the size of SizeValueBackup, so the two arrays must keep the same layout.
void BackupSizeColumns() { std::memcpy(SizeValueBackup, MeasurementTable.SizeValue, sizeof SizeValueBackup); }

void RestoreSizeColumns() { std::memcpy(MeasurementTable.SizeValue, SizeValueBackup, sizeof SizeValueBackup); }

void ReselectCreatedSize() {
  if (CreatedSizeList.empty() || !validItem(CreatedSizeSelection)) return;
  // DisplayedSizeItem is -1 once the size shown has been deleted; the selection then stays where
  // it is.
  if (validItem(DisplayedSizeItem)) CreatedSizeSelection = DisplayedSizeItem;
}

bool ShowCreatedSize(const PlanRef& plan, int item) {
  if (!validItem(item)) return false;
  const int slot = CreatedSizeList[item].slot;
  // Every refusal comes before the first write, so a false result leaves the size shown unchanged.
  if (slot < 0 || slot >= SizeSlots) return false;
  // A caption that ends with no size in range keeps the former DisplayedGradeSize.
  if (const int size = SizeOfCaption(CreatedSizeList[item].caption); size != 0) DisplayedGradeSize = size;
  DisplayedSizeItem = item;
  const QString caption = SizeSlotCaption(plan, slot);
  if (!caption.isEmpty()) DisplayedSizeText = caption.right(2);
  // The reverse of the copy made by a build. The three flag arrays are loaded as well, so that
  // they belong to the same slot as the differences.
  std::copy_n(SizeSlotDifferences[plan.view][plan.plan][slot], PlanLines, DisplayedSizeDifference);
  std::copy_n(SizeSlotLinkFlags[plan.view][plan.plan][slot], PlanLines, LinkFlags);
  std::copy_n(SizeSlotInvertPnNextFlags[plan.view][plan.plan][slot], PlanLines, InvertPnNextFlags);
  std::copy_n(SizeSlotInvertPnFlags[plan.view][plan.plan][slot], PlanLines, InvertPnFlags);
  // The size the legend names: the last two characters of the slot's name.
  if (const QString name = SizeSlotCaption(plan, slot); !name.isEmpty()) DisplayedSizeText = name.right(2);
  GradedOutlineShown = 1;
  return true;
}

int SlotOfCreatedSizeItem(int item) {
  if (!validItem(item)) return -1;
  const int slot = CreatedSizeList[item].slot;
  return slot >= 0 && slot < SizeSlots ? slot : -1;
}

SizeDeletion DeleteCreatedSize(const PlanRef& plan, int item) {
  SizeDeletion out;
  out.itemCount = int(CreatedSizeList.size());
  if (!validItem(item)) return out;
  SizeTableChanged = 1;
  ProjectModified = 1;
  std::fill(std::begin(DisplayedSizeDifference), std::end(DisplayedSizeDifference), 0.0f);
  // The slot is read before the item is erased, because afterwards the same index stands for the
  // next item. An item without a valid slot is still removed from the list.
  if (const int slot = SlotOfCreatedSizeItem(item); slot >= 0) {
    std::fill_n(SizeSlotDifferences[plan.view][plan.plan][slot], PlanLines, 0.0f);
    // An empty caption is what frees the slot: SizeSlotInUse then reports it unused and the next
    // new size can take it.
    std::memset(SizeSlotNames[plan.view][plan.plan][slot], 0, sizeof SizeSlotNames[0][0][0]);
  }
  CreatedSizeList.erase(CreatedSizeList.begin() + item);
  out.deleted = true;
  if (CreatedSizeSelection >= int(CreatedSizeList.size()) || CreatedSizeSelection == item) CreatedSizeSelection = -1;
  else if (CreatedSizeSelection > item) --CreatedSizeSelection;
  // Items after the deleted one move up by one: with item 3 shown, deleting item 1 makes it item
  // 2. Deleting the item shown leaves -1.
  if (DisplayedSizeItem == item) DisplayedSizeItem = -1;
  else if (DisplayedSizeItem > item) --DisplayedSizeItem;
  out.itemCount = int(CreatedSizeList.size());
  return out;
}

bool RecreateBaseSizeItem(const PlanRef& plan) {
  if (!CreatedSizeList.empty() || CutPlanPointCount <= 0) return false;
  const QString caption =
      (LanguageIndex == 0 ? QString::fromUtf8(kBasePrefix) : QStringLiteral("Based : ")) + ProjectSizeText;
  // Slot 0 is taken without a search, since an empty list is taken to mean that the plan has no
  // created size.
  plat::putField(SizeSlotNames[plan.view][plan.plan][0], caption);
  std::fill_n(SizeSlotDifferences[plan.view][plan.plan][0], PlanLines, 0.0f);
  CreatedSizeList.push_back({caption, 0, false});
  CreatedSizeSelection = -1;
  return true;
}

bool ToggleCreatedSizes() {
  if (CreatedSizeList.empty()) {
    plat::inform(plat::localText({"Message de Vardelis", "Message fromVardelis"}, LanguageIndex),
                 plat::localText({"Aucune taille de créée !! \n Veuillez en créer ou moins une pour l'afficher.",
                                  "No size created ! \nPlease create one or less to display it."},
                                 LanguageIndex));
    return false;
  }
  // Item 1 decides because item 0 ends up checked either way and cannot tell the two states apart.
  // With items 0 to 2 and item 1 checked, only item 0 stays checked; a list of one item just gets
  // checked.
  const bool check = !(CreatedSizeList.size() > 1 && CreatedSizeList[1].checked);
  for (CreatedSizeItem& item : CreatedSizeList) item.checked = check;
  CreatedSizeList[0].checked = true;
  return true;
}

// Also true when nothing is selected (-1).
bool SizeCorrectionEnabled() { return CreatedSizeSelection != 0; }

SizePanelOpening OpenSizePanel(const PlanRef& plan) {
  SizePanelOpening out;
  // The panel opens with only the first size checked, whatever was checked before.
  for (CreatedSizeItem& item : CreatedSizeList) item.checked = false;
  if (!CreatedSizeList.empty()) CreatedSizeList[0].checked = true;
  if (MeasureFileLoaded == 0) {
    out.noTable = true;
    out.infoText = plat::localText(
        {"Aucun fichier de mesure sélectionné ! Veuillez sélectionner un des fichiers créé ou en créer un si "
         "inexistant. A défaut, aucun référentiel d'identification taille / Mesure! pour ce plan de coupe. ",
         "No measurement file selected! Please select one of the created files or create one if nonexistent. "
         "Failure, no size / Measure ID repository! for this cutting plane. "},
        LanguageIndex);
  }
  if (CutPlanPointCount > 0) {
    // The copies below move raw bytes, so these checks stop the build if a record field and its
    // live table come to differ in size.
    static_assert(sizeof ProjectRecord.SizeSlotDifferences == sizeof SizeSlotDifferences);
    static_assert(sizeof ProjectRecord.SizeLinkCorrections == sizeof SizeLinkCorrections);
    std::memcpy(&ProjectRecord.SizeLinkCorrections, &SizeLinkCorrections, sizeof SizeLinkCorrections);
    std::memcpy(ProjectRecord.SizeSlotDifferences, SizeSlotDifferences, sizeof SizeSlotDifferences);
    std::memcpy(&ProjectRecord.MarginLinkCorrections, &MarginLinkCorrections, sizeof MarginLinkCorrections);
    // Plans are counted from 0 in the code and from 1 on screen.
    out.planLabel = QString::number(plan.plan + 1);
    if (CreatedSizeList.empty()) {
      const QString caption = QString::fromUtf8(kBasePrefix) + ProjectSizeText;
      const int slot = FirstFreeSizeSlot(plan);
      // Without a free slot the list stays empty, and nothing is selected below.
      if (slot >= 0) {
        CreatedSizeList.push_back({caption, slot, false});
        plat::putField(SizeSlotNames[plan.view][plan.plan][slot], caption);
      }
    }
  }
  if (!CreatedSizeList.empty()) CreatedSizeSelection = 0;
  out.itemCount = int(CreatedSizeList.size());
  const int n = CutPlanPointCount > 2 ? CutPlanPointCount - 1 : CutPlanPointCount;
  const QString unnamed = plat::getField(UnnamedLineText);
  for (int line = 1; line <= std::min(n - 2, PlanLines - 1); ++line) {
    if (PlanLineNameEntry(plan, line) != unnamed) continue;
    plat::inform(VardelisTitle(),
                 plat::localText(
                     {"Une ou plusieurs droites ou courbes du tracé ne sont\npas nommées !\nPour créer une taille, "
                      "il faut pouvoir identifier les\ndroites ou courbes du tracé.\nUtiliser l'outil pour nommer "
                      "les sections l'une après l'autre\nafin d'accéder à la création de tailles supplémentaires.\n",
                      "One or more straight lines or curves of the path are \n not named!\nTo create a size, you "
                      "have to be able to identify the \nstraight lines or curves. \nUse the tool to name the "
                      "sections one after the other \nto access the creation of additional sizes. \n"},
                     LanguageIndex));
    // The first unnamed line ends the check, so the user is told once. IsolationMode is not set,
    // but the base item, the check marks and the selection made above remain.
    out.returnToBase = true;
    return out;
  }
  IsolationMode = 1;
  return out;
}

bool ReturnToBaseSize(const std::optional<PlanRef>& plan) {
  MarginActive = 0;
  // Selecting the plan refills the list with every item checked, so the unchecking must come after
  // it. It also renews the point count tested at the end; without a plan the former count decides.
  if (plan) SelectCuttingPlan(*plan);
  CreatedSizeSelection = -1;
  for (CreatedSizeItem& item : CreatedSizeList) item.checked = false;
  return CutPlanPointCount > 0;
}

}  // namespace talven
