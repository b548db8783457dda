// The bust panel's choices, the project started on a bust, the base-pattern
// panel of the sleeve and back views and the point-cut tool's warning.
#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <cstring>

#include "texts/texts_state.h"
#include "bust/bust_project.h"
#include "bust_fixture.h"
#include "canvas/trace_state.h"
#include "canvas/zoom.h"
#include "editing/retouch_memos_state.h"
#include "measures/measures_state.h"

namespace talven {
namespace {

// Checks the bust panel's routines as plain functions: they take the panel's choices and return an
// outcome with an ordered list of steps and optional values for controls. The tests compare those
// outcomes and the globals the routines change, such as BustLoaded and GridShown. No window is
// built, so a drawing step is only looked for in the list. The fixture adds to the base reset the
// flags, tool mode and memo table these routines use, so that one test's leftovers do not reach
// the next.
class BustProjectTest : public BustTest {
 protected:
  // This override hides the base SetUp, so it has to call it: without that call panel stays null
  // and no bust panel is installed.
  void SetUp() override {
    BustTest::SetUp();
    // A zero entry counts as no memo, so a test fills just the entries it wants listed.
    std::memset(MemoTop, 0, sizeof MemoTop);
    BustLoaded = DressingBustShown = MouldedMode = GridShown = 0;
    ModelTraceActive = 0;
    MeasureFileLoaded = 0;
    ToolMode = ToolNone;
  }
  // Tells whether a step occurs at all, wherever it stands; order is checked separately by
  // position.
  static bool has(const std::vector<BustStep>& steps, BustStep s) {
    return std::find(steps.begin(), steps.end(), s) != steps.end();
  }
};

TEST_F(BustProjectTest, ThumbnailsPerSideAndArms) {
  BustPanelChoices choices;
  // Arms are off on purpose: choosing the profile has to turn them on again, which shows both in
  // the picture name and in withArms.
  choices.withArms = false;
  const BustPanelOutcome profile = ChooseBustSide(BustSide::Profile, choices);
  EXPECT_EQ(profile.pictureName.value_or(""), "buste_profil_1.jpg");
  EXPECT_EQ(profile.withArms, std::optional<bool>(true));
  EXPECT_EQ(profile.showPanel, std::optional<bool>(true));

  // The first number is the view, 1 for front and 2 for back, and a closing _1 means with arms:
  // the front without arms is buste_1.jpg, the back with arms buste_2_1.jpg.
  choices.side = BustSide::Front;
  EXPECT_EQ(ChooseBustArms(false, choices).pictureName.value_or(""), "buste_1.jpg");
  choices.side = BustSide::Back;
  EXPECT_EQ(ChooseBustArms(true, choices).pictureName.value_or(""), "buste_2_1.jpg");
  EXPECT_EQ(BustPictureFileName(BustSide::None, true), "");

  // The pictures come from beside the program, whatever the current folder.
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(QDir::tempPath()));
  EXPECT_EQ(BustPictureFolder(), QDir(QCoreApplication::applicationDirPath()).filePath("Buste"));
  // The current folder belongs to the whole process, so it is put back before later tests can
  // inherit it.
  QDir::setCurrent(before);
  // A missing picture leaves the thumbnail empty.
  if (!QFileInfo::exists(QDir(BustPictureFolder()).filePath("buste_2_1.jpg"))) {
    EXPECT_TRUE(LoadBustPicture(BustSide::Back, true).isNull());
  }
}

TEST_F(BustProjectTest, ThumbnailsAreDrawnFromTheViews) {
  for (BustSide side : {BustSide::Front, BustSide::Back, BustSide::Profile}) {
    const QImage picture = RenderBustPicture(side, true);
    // The size the thumbnail widget Image_ceapbooking has in the window, not that of its smaller
    // canvas.
    ASSERT_EQ(picture.size(), QSize(149, 229));
    int grey = 0, dark = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) {
        const int g = qGray(picture.pixel(x, y));
        // Each comparison adds 0 or 1. A grey of 200 counts as grey, 100 as dark, and 145 or the
        // white of the paper as neither.
        grey += g > 150 && g < 230;
        dark += g < 140;
      }
    // Loose minimums out of 149 x 229 = 34121 pixels: they show that both a grey body and dark
    // lines were drawn without fixing the exact picture.
    EXPECT_GT(grey, 100);
    EXPECT_GT(dark, 50);
  }
  EXPECT_TRUE(RenderBustPicture(BustSide::None, true).isNull());
  // The installed panel is given back.
  EXPECT_EQ(&bustPanel(), panel.get());
}

TEST_F(BustProjectTest, SideChoiceRedrawsOnlyWhenShown) {
  BustPanelChoices choices;
  choices.showSelected = true;
  BustPanelOutcome o = ChooseBustSide(BustSide::Back, choices);
  // Image1 is whitened before the zoom at 1 draws the figure again.
  const auto at = [&](BustStep s) { return std::find(o.steps.begin(), o.steps.end(), s) - o.steps.begin(); };
  // A step that is absent gets the list's size as its position, so it would pass as the later one
  // of a pair; the presence check on DrawBackView below closes that case.
  EXPECT_LT(at(BustStep::ClearImage1), at(BustStep::ZoomOne));
  EXPECT_LT(at(BustStep::ZoomOne), at(BustStep::DrawBackView));
  EXPECT_TRUE(has(o.steps, BustStep::ReloadMeasures));
  EXPECT_TRUE(has(o.steps, BustStep::DrawBackView));
  EXPECT_EQ(BustLoaded, 1);
  EXPECT_TRUE(o.modelButtonsDisabled);

  // Cleared again so that the 0 read at the end shows that choosing a side with the bust hidden
  // does not load it.
  BustLoaded = 0;
  choices.showSelected = false;
  o = ChooseBustSide(BustSide::Front, choices);
  EXPECT_FALSE(has(o.steps, BustStep::DrawFrontView));
  EXPECT_TRUE(has(o.steps, BustStep::ClearImage1));
  EXPECT_EQ(o.steps.front(), BustStep::ScrollToTop);
  EXPECT_EQ(BustLoaded, 0);

  // Without arms the sleeve button ends disabled and the panel shows.
  choices.side = BustSide::Front;
  o = ChooseBustArms(false, choices);
  EXPECT_EQ(o.sleeveCreateEnabled, std::optional<bool>(false));
  EXPECT_EQ(o.showPanel, std::optional<bool>(true));

  // Unchecking the visualisation whitens the bust image and ends the bust.
  BustLoaded = 1;
  o = ShowSelectedBustSwitched(false, choices);
  // Comparing the whole list also shows that Image1, which holds the figure, is left alone.
  EXPECT_EQ(o.steps, std::vector<BustStep>{BustStep::ClearImage2});
  EXPECT_EQ(BustLoaded, 0);
  o = ShowSelectedBustSwitched(true, choices);
  EXPECT_EQ(o.showPanel, std::optional<bool>(true));
  EXPECT_EQ(BustLoaded, 1);
}

TEST_F(BustProjectTest, CreateOrRecall) {
  struct Case {
    bool freeTrace;
    BustSide side;
    // The steps expected straight after the opening ZoomOne.
    std::vector<BustStep> drawn;
  };
  // With a base trace the front view is drawn first for each side and the chosen view over it,
  // which is why the front case lists the same step twice.
  const Case cases[] = {
      {true, BustSide::Front, {}},
      {false, BustSide::Front, {BustStep::DrawFrontView, BustStep::DrawFrontView}},
      {false, BustSide::Back, {BustStep::DrawFrontView, BustStep::DrawBackView}},
      {false, BustSide::Profile, {BustStep::DrawFrontView, BustStep::DrawProfileView}},
  };
  for (const Case& c : cases) {
    // Both flags are raised for each case, because the previous run has cleared them.
    GridShown = 1;
    MouldedMode = 1;
    BustPanelChoices choices;
    choices.side = c.side;
    choices.freeTrace = c.freeTrace;
    const BustPanelOutcome o = StartProjectOnBust(choices);
    EXPECT_EQ(GridShown, 0);
    EXPECT_EQ(MouldedMode, 0);
    EXPECT_EQ(DressingBustShown, 1);
    EXPECT_EQ(BustLoaded, 1);
    // Fatal on failure, since front(), back() and begin() + 1 below need at least one step.
    ASSERT_FALSE(o.steps.empty());
    EXPECT_EQ(o.steps.front(), BustStep::ZoomOne);
    EXPECT_EQ(o.showPanel, std::optional<bool>(false));
    EXPECT_EQ(o.infoColor, plat::clMaroon);
    // Skips ZoomOne and takes as many steps as the case expects: for the back these are positions
    // 1 and 2.
    EXPECT_EQ(std::vector<BustStep>(o.steps.begin() + 1, o.steps.begin() + 1 + c.drawn.size()), c.drawn);
    // The kind of project is told before the free trace's front builder runs.
    const auto info = std::find(o.steps.begin(), o.steps.end(), BustStep::ShowInfo);
    EXPECT_LT(info, std::find(o.steps.begin(), o.steps.end(), BustStep::ClearImage1));
    EXPECT_EQ(has(o.steps, BustStep::BuildFrontBlock), c.freeTrace);
    EXPECT_EQ(o.steps.back(), BustStep::RedrawFigure);
    if (c.freeTrace) {
      EXPECT_EQ(o.info.value_or(""),
                "Départ d'un nouveau projet en tracé libre, avec l'utilisation d'un buste (sans tracé de base).");
      EXPECT_EQ(o.frontBaseEnabled, std::optional<bool>(false));
      EXPECT_EQ(o.backBaseEnabled, std::optional<bool>(false));
      EXPECT_EQ(o.profileBaseEnabled, std::optional<bool>(false));
    } else {
      // The profile button must be set either way, false included, while for the back and front an
      // unset value passes just as false does.
      EXPECT_EQ(o.profileBaseEnabled, std::optional<bool>(c.side == BustSide::Profile));
      EXPECT_EQ(o.backBaseEnabled.value_or(false), c.side == BustSide::Back);
      EXPECT_EQ(o.frontBaseEnabled.value_or(false), c.side == BustSide::Front);
    }
  }
  // Italian has no text: English.
  LanguageIndex = 2;
  BustPanelChoices choices;
  choices.freeTrace = true;
  EXPECT_EQ(StartProjectOnBust(choices).info.value_or(""),
            "Start of a new free-path project with the use of a bust (without base line)");
}

TEST_F(BustProjectTest, RemoveAndCancel) {
  BustLoaded = 1;
  BustBackView = 1;
  // Removing the bust only whitens its image: the flags raised above keep their values, so the
  // project still counts as having a bust.
  EXPECT_EQ(RemoveBust().steps, std::vector<BustStep>{BustStep::ClearImage2});
  EXPECT_EQ(BustLoaded, 1);
  EXPECT_EQ(BustBackView, 1);
}

TEST_F(BustProjectTest, BackBasePatternListsTheMemosOfItsSlot) {
  // The row is the slot and the column the entry. Memos are numbered by their order among the
  // filled entries, so columns 1 and 3 give N° 1 and N° 2. The sleeve entry must stay out of the
  // back's list.
  MemoTop[BackMemoSlot][1] = 12;
  MemoTop[BackMemoSlot][3] = 20;
  MemoTop[SleeveMemoSlot][0] = 4;
  // The first argument says whether the sleeve base is offered, the second whether a contour
  // selection is pending, which puts StoreCuttingPlan ahead of the other steps.
  const BasePatternOutcome o = OpenBackBasePattern(false, true);
  EXPECT_EQ(o.memos, QStringList({"Mémo retouche N° 1", "Mémo retouche N° 2"}));
  EXPECT_EQ(o.lastMemoNumber.value_or(""), "2");
  // The selection counts rows from 0 and the label memos from 1, so both point at the second memo.
  EXPECT_EQ(o.memoSelection, 1);
  EXPECT_TRUE(o.backCreateArmed);
  EXPECT_FALSE(o.sleeveCreateArmed);
  EXPECT_FALSE(o.sleeveCreateEnabled);
  // With the sleeve base offered the sleeve's button is enabled, not pressed.
  const BasePatternOutcome offered = OpenBackBasePattern(true, false);
  EXPECT_TRUE(offered.sleeveCreateEnabled);
  EXPECT_FALSE(offered.sleeveCreateArmed);
  EXPECT_TRUE(offered.backCreateArmed);
  // This is the first outcome again: the back pattern leaves the bust button alone, whereas the
  // sleeve and front patterns disable it.
  EXPECT_FALSE(o.bustButtonDisabled);
  EXPECT_EQ(o.steps, (std::vector<BustStep>{BustStep::StoreCuttingPlan, BustStep::SlideBasePatternPanel,
                                            BustStep::RedrawFigure}));
  // SetUp cleared MeasureFileLoaded, hence the red label and the warning; the steps above show
  // that the panel opens all the same.
  EXPECT_EQ(o.measureFileLabel.value_or(""), "Aucun !");
  EXPECT_EQ(o.measureFileLabelColor, plat::clRed);
  EXPECT_TRUE(o.info.value_or("").startsWith("Aucun fichier de mesure sélectionné !"));

  MeasureFileLoaded = 1;
  LanguageIndex = 1;
  const BasePatternOutcome sleeve = OpenSleeveBasePattern();
  EXPECT_EQ(sleeve.memos, QStringList({"Retouching memo N° 1"}));
  EXPECT_TRUE(sleeve.sleeveCreateArmed);
  EXPECT_TRUE(sleeve.bustButtonDisabled);
  EXPECT_EQ(ToolMode, ToolNone);

  // An empty slot keeps Label233; a slot outside the table lists nothing.
  EXPECT_FALSE(OpenBasePatternPanel(4).lastMemoNumber.has_value());
  // One slot past the table and one below it: the range has to be checked at both ends before
  // MemoTop is indexed.
  EXPECT_TRUE(OpenBasePatternPanel(7).memos.isEmpty());
  EXPECT_TRUE(OpenBasePatternPanel(-1).memos.isEmpty());
}

TEST_F(BustProjectTest, FrontBasePatternListsTheFrontMemosAndStoresAPendingIsolationFirst) {
  MemoTop[FrontMemoSlot][1] = 28;
  MemoTop[FrontMemoSlot][3] = 30;
  MemoTop[BackMemoSlot][0] = 4;
  BasePatternOutcome o = OpenFrontBasePattern(true);
  EXPECT_EQ(o.memos, QStringList({"Mémo retouche N° 1", "Mémo retouche N° 2"}));
  EXPECT_EQ(o.memoSelection, 1);
  EXPECT_TRUE(o.bustButtonDisabled);
  EXPECT_FALSE(o.backCreateArmed);
  EXPECT_EQ(o.steps, (std::vector<BustStep>{BustStep::StoreCuttingPlan, BustStep::SlideBasePatternPanel,
                                            BustStep::RedrawFigure}));
  EXPECT_EQ(o.measureFileLabel.value_or(""), "Aucun !");
  MeasureFileLoaded = 1;
  o = OpenFrontBasePattern(false);
  // With nothing pending the storing step drops out, and with a measurement file loaded the label
  // and message stay unset.
  EXPECT_EQ(o.steps, (std::vector<BustStep>{BustStep::SlideBasePatternPanel, BustStep::RedrawFigure}));
  EXPECT_FALSE(o.measureFileLabel.has_value());
  EXPECT_EQ(o.measureFileLabelColor, plat::clNone);
  EXPECT_FALSE(o.info.has_value());
}

TEST_F(BustProjectTest, BackBustOfTheMeasuresPanel) {
  BustBackView = 1;
  BackBustChoice choice;
  choice.autoCorrection = true;
  BackBustOutcome o = ChooseBackBustInMeasuresPanel(choice);
  // The order is part of the check: the front is drawn before the figure's points are generated,
  // and the back bust comes last.
  EXPECT_EQ(o.steps, (std::vector<BustStep>{BustStep::ClearImage1, BustStep::DrawFrontView,
                                            BustStep::GenerateBaseFigurePoints, BustStep::DrawBackView}));
  choice.autoCorrection = false;
  o = ChooseBackBustInMeasuresPanel(choice);
  EXPECT_EQ(o.steps, std::vector<BustStep>{BustStep::DrawBackView});
  EXPECT_TRUE(o.hideBustPanel);
}

TEST_F(BustProjectTest, PointCutToolWarnsOnBaseTracesOnly) {
  // A small figure with one marked coordinate: finding 6 and 123 in the undo store shows that
  // starting the tool saves the figure.
  FigureTop = 6;
  FigureX[2] = 123;
  BustPanelOutcome o = StartPointCutTool();
  EXPECT_EQ(ToolMode, ToolDeletePoint);
  EXPECT_EQ(UndoTop, 6);
  EXPECT_EQ(UndoFigureX[2], 123);
  EXPECT_FALSE(o.info.has_value());

  BustProfileView = 1;
  o = StartPointCutTool();
  EXPECT_EQ(o.infoColor, plat::clRed);
  EXPECT_TRUE(o.info.value_or("").startsWith("Supprimer une droite ou une courbe d'un tracé de base"));
  // The view flag is cleared before the trace flag is raised, so each condition is shown to bring
  // the warning by itself.
  BustProfileView = 0;
  ModelTraceActive = 1;
  EXPECT_TRUE(StartPointCutTool().info.has_value());
  ModelTraceActive = 0;

  MouldedMode = 1;
  EXPECT_TRUE(PointCutNeedsConfirm());
  MouldedMode = 0;
  EXPECT_FALSE(PointCutNeedsConfirm());
  // The fixture does not reset FigureTop, so the test empties the figure itself.
  FigureTop = 0;
}

}  // namespace
}  // namespace talven
