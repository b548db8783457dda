// The trace-measure panel sPanel41 opened directly: the twin waist edits and
// "Reset".
#include <gtest/gtest.h>

#include <QLineEdit>

#include "bust/base_measures_panel.h"
#include "platform/messages.h"
#include "texts/texts_state.h"

namespace talven {
namespace {

TEST(BaseMeasuresPanel, TheWaistEditsFollowEachOther) {
  BaseMeasuresPanel panel;
  panel.tour_taille11->setText("64");
  EXPECT_EQ(panel.tour_taille1111->text(), "64");
  panel.tour_taille1111->setText("66,5");
  EXPECT_EQ(panel.tour_taille11->text(), "66,5");
}

TEST(BaseMeasuresPanel, ResetWritesAWidthOfZeroAsAHundredBeforeApplying) {
  plat::ScriptedMessageService messages;
  LanguageIndex = 0;
  BaseMeasuresPanel panel;
  QString widthWhenApplied;
  int ease = -1;
  panel.setFrame({[&] { widthWhenApplied = panel.largeur_epaule_epaule11->text(); }, [&](int i) { ease = i; }});
  panel.largeur_epaule_epaule11->setText("0");
  panel.hauteur_dos11->setText("42,7");
  panel.longueur_emmenchure11->setText("18,2");
  panel.SpeedButton21_restoreClick();
  EXPECT_EQ(widthWhenApplied, "100");
  EXPECT_EQ(ease, 5);
  EXPECT_EQ(panel.ligne_emmenchure1111->text(), "24");

  // A text that is not a number is reported and nothing changes.
  ease = -1;
  widthWhenApplied.clear();
  panel.largeur_epaule_epaule11->setText("0");
  panel.hauteur_dos11->setText("4x");
  panel.SpeedButton21_restoreClick();
  EXPECT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(panel.largeur_epaule_epaule11->text(), "0");
  EXPECT_EQ(ease, -1);
  EXPECT_TRUE(widthWhenApplied.isEmpty());
}

}  // namespace
}  // namespace talven
