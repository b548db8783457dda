// The recall of the cutting-plan snapshot: the bust's edits it writes back.
#include <gtest/gtest.h>

#include <map>

#include "bust/bust_state.h"
#include "program/state_reset.h"
#include "projects/snapshot_recall.h"

namespace talven {
namespace {

TEST(CutPlanSnapshotRecall, TheBustEditsShowTheSavedMeasuresWithTheHipSixTimesItsSixth) {
  ResetAllState(StateReset::Start);
  const float saved[] = {36.0f, 0, 0, 0, 20.0f, 41.0f, 12.5f, 15.5f, 13.0f};
  for (int slot = 0; slot < int(std::size(saved)); ++slot) SavedBustMeasures[slot] = saved[slot];
  SavedBustMeasures[15] = 55.6f;
  SavedBustMeasures[16] = 96.0f;
  SavedBustMeasures[17] = 21.0f;

  const CutPlanRecallResult r = RecallCutPlanSnapshot(1, {});
  // The last text written to an edit is the one it shows.
  std::map<QString, QString> shown;
  for (const auto& [edit, text] : r.editTexts) shown[edit] = text;
  EXPECT_EQ(shown["tour_de_cou11"], "36");
  EXPECT_EQ(shown["largeur_epaule11"], "13");
  EXPECT_EQ(shown["longueur_emmenchure11"], "20");
  EXPECT_EQ(shown["tour_hanche1"], "93");
  EXPECT_EQ(shown["hauteur_dos11"], "41");
  EXPECT_EQ(shown["hauteur_jupe11"], "55");
  EXPECT_EQ(shown["hauteur_sous_bras11"], "21");
  EXPECT_EQ(shown["contour_bas11"], "96") << "slot 16 written last, after six times the waist sixth";
  EXPECT_EQ(SkirtHeight, 55);
  ResetAllState(StateReset::Start);
}

// A skirt height typed far out of range and kept in the snapshot: the
// recall holds it within the skirt's limit (the key points add it to a
// position) instead of an undefined conversion.
TEST(CutPlanSnapshotRecall, ASkirtHeightFarOutOfRangeIsHeldWithinTheLimit) {
  ResetAllState(StateReset::Start);
  SavedBustMeasures[15] = 7.8e12f;
  RecallCutPlanSnapshot(1, {});
  EXPECT_EQ(SkirtHeight, SkirtHeightLimit);
  SavedBustMeasures[15] = -7.8e12f;
  RecallCutPlanSnapshot(1, {});
  EXPECT_EQ(SkirtHeight, -SkirtHeightLimit);
  ResetAllState(StateReset::Start);
}

}  // namespace
}  // namespace talven
