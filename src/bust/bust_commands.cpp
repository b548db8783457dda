/*
 * Carries out the bust project's commands by passing each one to the base blocks service or, for
 * the cutting plan, to the plans service, and hands callers whichever implementation the slot
 * holds.
 */
#include "bust/bust_commands.h"

#include "blocks/blocks_service.h"
#include "plans/plans_service.h"
#include "platform/service_slot.h"

namespace talven {

namespace {

class OwnCommands final : public BustProjectCommands {
 public:
  void BuildFrontBaseBlock() override { blocksService().BuildFrontBaseBlock(); }
  void BuildSleeveBaseBlock() override { blocksService().BuildSleeveBaseBlock(); }
  void BuildBackBaseBlock() override { blocksService().BuildBackBaseBlock(); }
  void LoadFigureFromBustBase() override { blocksService().LoadFigureFromBustBase(); }
  void GenerateBaseFigurePoints() override { blocksService().GenerateBaseFigurePoints(); }
  void ApplyBaseMeasures() override { blocksService().ApplyBaseMeasures(); }
  void ComputeMouldedDevelopment() override { blocksService().ComputeMouldedDevelopment(); }
  // Goes to DevelopMouldingAgain, not to the call behind ComputeMouldedDevelopment: the two
  // commands must stay apart, since this one starts from the trace as it was before moulding.
  void DevelopMoulding() override { blocksService().DevelopMouldingAgain(); }
  void BuildTrousersBlock() override { blocksService().BuildTrousersBlock(); }
  void ResetTrousersBlock() override { blocksService().ResetTrousersChanges(); }
  void ConfirmReturnToUnmouldedFigure() override { blocksService().ConfirmReturnToUnmouldedFigure(); }
  void StoreCuttingPlan() override { plansService().StoreCuttingPlan(); }
};

// Declared before g_slot, whose constructor receives it: the globals of one file are constructed
// in the order they are written.
OwnCommands g_own;
plat::ServiceSlot<BustProjectCommands> g_slot(g_own);

}  // namespace

BustProjectCommands& bustProjectCommands() { return g_slot.get(); }

void setBustProjectCommands(BustProjectCommands* commands) { g_slot.install(commands); }

}  // namespace talven
