// The three base-block builders in the real main window: the caption of the
// view and the step numbers, the confirmation of the back view, the default
// type of a front without one, and the stored counts written by "Sauver".
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <cstring>
#include <memory>

#include "block_window_fixture.h"
#include "blocks/base_builders.h"
#include "blocks/blocks_panel.h"
#include "blocks/blocks_state.h"
#include "blocks/garment_picker_panel.h"
#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "main/form1.h"
#include "platform/messages.h"
#include "platform/widgets.h"
#include "program/state_reset.h"
#include "projects/project_record.h"
#include "projects/projects_state.h"
#include "testsupport/testsupport.h"
#include "texts/texts_state.h"

namespace talven {
namespace {

// Runs the builders behind the real window's buttons and labels, where a type change or a press
// runs its own handlers too. SetUp gives the controls the state the builders expect; the name
// lookups are checked for null before use.
class BaseBuildersWindowTest : public BlockWindowTest {
 protected:
  void SetUp() override {
    BlockWindowTest::SetUp();
    if (auto* r = form->controls().get<QRadioButton>("sRadioButton30_avec_tracer_base")) r->setChecked(true);
    if (auto* r = form->controls().get<QRadioButton>("sRadioButton25")) r->setChecked(true);
    form->controls().get<QWidget>("sPanel40")->setVisible(true);
    if (auto* p = form->controls().get<QWidget>("sPanel41")) p->setVisible(false);
  }
  QComboBox& types() { return *form->garmentPicker().sComboBox13_selection_type; }
  // A missing label gives a text of its own, so that a failed comparison can be told from a label
  // that is there but empty.
  QString caption(const char* name) {
    auto* label = form->controls().get<QLabel>(name);
    return label ? label->text() : QStringLiteral("<none>");
  }
};

// Goes front, back, sleeve and back again on a validated trace, so no question may appear. The
// steps follow from the counts: (28 - 26) / 2 = 1, (20 - 26) / 2 = -3 and (30 - 26) / 2 = 2.
TEST_F(BaseBuildersWindowTest, TheViewsCaptionAndTheStoredCountsStepNumberFollowEachBuilder) {
  BaseTraceValidated = 1;
  types().setCurrentIndex(gtFittedBlouse);
  ViewFigures[pvFront].Current.Count = 28;
  ViewFigures[pvBack].Current.Count = 20;
  ViewFigures[pvProfile].Current.Count = 30;
  form->sSpeedButton84_cre_bust_faceClick();
  EXPECT_EQ(caption("Label196"), QStringLiteral("FACE"));
  EXPECT_EQ(caption("sLabel135"), QStringLiteral("1"));
  EXPECT_EQ(caption("sLabel133"), QStringLiteral("1"));
  // Qt ignores click() on a disabled button, so it is enabled first. This step goes through the
  // button and so also checks that it is connected to the builder; the others call the handler
  // directly.
  form->basePatterns().sSpeedButton85_cre_vur_derriere->setEnabled(true);
  form->basePatterns().sSpeedButton85_cre_vur_derriere->click();
  EXPECT_EQ(BustBackView, 1);
  EXPECT_EQ(caption("Label196"), QStringLiteral("DERRIERE"));
  EXPECT_EQ(caption("sLabel135"), QStringLiteral("-3"));
  EXPECT_EQ(caption("sLabel133"), QStringLiteral("-3"));
  form->sSpeedButton85_cre_bras_profilClick();
  EXPECT_EQ(BustProfileView, 1);
  EXPECT_EQ(caption("Label196"), QStringLiteral("PROFILE"));
  EXPECT_EQ(caption("sLabel135"), QStringLiteral("2"));
  // Changed between two builds: the caption is chosen while building, so the next back view is
  // already in English.
  LanguageIndex = 1;
  form->sSpeedButton85_cre_vur_derriereClick();
  EXPECT_EQ(caption("Label196"), QStringLiteral("BEHIND"));
  EXPECT_TRUE(messages.shown().empty());
}

// The refusal and the Yes run on a block that was really generated, so its height is read from the
// state and not fixed in the test.
TEST_F(BaseBuildersWindowTest, TheBackViewOfABlouseNotValidatedIsConfirmedFirst) {
  types().setCurrentIndex(gtFittedBlouse);
  types().setEnabled(true);
  form->sSpeedButton84_cre_bust_faceClick();
  ASSERT_EQ(caption("Label196"), QStringLiteral("FACE"));
  const int frontTop = FigureTop;
  ASSERT_GE(frontTop, BaseBlockMinEntries) << "the blouse's block";
  // The back asks only while the type selector is enabled, and the front build above may have left
  // it disabled.
  types().setEnabled(true);
  // Drops whatever the front build reported, so that the first message below is the back's
  // question.
  messages.clear();
  form->sSpeedButton85_cre_vur_derriereClick();
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Tracer de base: Type chemisier"));
  EXPECT_EQ(messages.shown()[0].text.left(30), QStringLiteral("Si vous accédez à la vue de de"));
  EXPECT_EQ(caption("Label196"), QStringLiteral("FACE"));
  EXPECT_EQ(BustFrontView, 1);
  EXPECT_EQ(BustBackView, 0);
  EXPECT_EQ(BaseTraceValidated, 0);
  EXPECT_EQ(FigureTop, frontTop);

  messages.queueAnswer(plat::Answer::Yes);
  form->sSpeedButton85_cre_vur_derriereClick();
  EXPECT_EQ(BaseTraceValidated, 1);
  EXPECT_EQ(ProjectModified, 1);
  EXPECT_EQ(caption("Label196"), QStringLiteral("DERRIERE"));
  EXPECT_TRUE(form->message_info->text().endsWith(
      QStringLiteral("avec ou sans synchronisation sur la vue de Derrière.")));
  EXPECT_EQ(form->message_info->palette().color(QPalette::WindowText), plat::toQColor(plat::clMaroon));
}

// The real type change and the renewal of the trace write messages as well, so the text left at
// the end differs from the one seen with the recording window.
TEST_F(BaseBuildersWindowTest, AFrontWithoutATypeTakesTheBlouseAndSaysSo) {
  types().setCurrentIndex(-1);
  // At 0 the new-project guide is not written over the message checked below.
  MeasureRebuildAllowed = 0;
  form->sSpeedButton84_cre_bust_faceClick();
  EXPECT_EQ(types().currentIndex(), gtFittedBlouse);
  // The hint is written in fuchsia, the blouse's type change writes its own
  // message over it, and the renewal of the trace before moulding ends with
  // the return's normal-mode message in maroon.
  EXPECT_EQ(form->message_info->text(), QStringLiteral("Mode normal du tracé en cours. "));
  EXPECT_EQ(form->message_info->palette().color(QPalette::WindowText), plat::toQColor(plat::clMaroon));
  EXPECT_EQ(caption("Label310"), QStringLiteral("Chemisier cintré"));
  EXPECT_TRUE(form->garmentPicker().typeButtons[0]->isEnabled());
}

// Builds the three views, saves and reads the counts back from the file itself, so both the
// storing of the views and their places in the record are checked.
TEST_F(BaseBuildersWindowTest, SavedAfterTheThreeViewsTheProjectHoldsTheirCountsAndTheType) {
  types().setCurrentIndex(gtFittedBlouse);
  messages.setDefaultAnswer(plat::Answer::Yes);
  form->sSpeedButton84_cre_bust_faceClick();
  form->sSpeedButton85_cre_vur_derriereClick();
  form->sSpeedButton85_cre_bras_profilClick();
  // A view is stored when it is left, so going back to the front is what puts the sleeve into its
  // stored view before the project is written.
  form->sSpeedButton84_cre_bust_faceClick();
  EXPECT_EQ(BustFrontView, 1);
  ProjectFileName = home.file(QStringLiteral("trois.kvr"));
  ASSERT_TRUE(WriteProject());
  const QByteArray bytes = testsupport::readAll(ProjectFileName);
  // The last value read starts at 122512 and is 4 bytes long, so the file must hold at least
  // 122516 bytes for the reads below to stay inside it.
  ASSERT_GE(bytes.size(), 122516);
  // Copies the four bytes out instead of casting the pointer, which would not be allowed at any
  // address. The value is read in the machine's own byte order.
  auto at = [&](int offset) {
    std::int32_t v = 0;
    std::memcpy(&v, bytes.constData() + offset, 4);
    return v;
  };
  // The three counts, front, back and sleeve, lie 8644 bytes apart. The first two must reach a
  // full block of 28, and the sleeve the 16 entries of the bust outline.
  EXPECT_GE(at(105220), 28);
  EXPECT_GE(at(113864), 28);
  EXPECT_GE(at(122508), 16);
  EXPECT_EQ(at(122512), gtFittedBlouse);
}

TEST_F(BaseBuildersWindowTest, APressOnABaseTraceNotValidatedBuildsItsMissingViewsAndComesBack) {
  types().setCurrentIndex(gtFittedBlouse);
  // The sweep opens the back view, which asks for confirmation; the standing Yes lets it go
  // through.
  messages.setDefaultAnswer(plat::Answer::Yes);
  form->sSpeedButton84_cre_bust_faceClick();
  ASSERT_EQ(BaseTraceValidated, 0);
  // The back must be empty here, or its count after the press would not prove that the press built
  // it.
  ASSERT_EQ(ViewFigures[pvBack].Current.Count, 0);
  form->Image1MouseDown(Qt::LeftButton, 50, 50);
  EXPECT_EQ(BaseTraceValidated, 1);
  EXPECT_GE(ViewFigures[pvFront].Current.Count, BaseBlockMinEntries);
  EXPECT_GE(ViewFigures[pvBack].Current.Count, BaseBlockMinEntries);
  EXPECT_EQ(ViewFigures[pvProfile].Current.Count, 16) << "with the arm, the sleeve view from the bust base";
  EXPECT_EQ(BustFrontView, 1) << "the front is shown again";
  EXPECT_EQ(caption("Label196"), QStringLiteral("FACE"));
  // Validated, a press builds nothing more.
  messages.clear();
  // Remembered so that a second press that rebuilt or emptied the back would show.
  const int backCount = ViewFigures[pvBack].Current.Count;
  form->Image1MouseDown(Qt::LeftButton, 50, 50);
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_EQ(ViewFigures[pvBack].Current.Count, backCount);
}

}  // namespace
}  // namespace talven
