// A clean bust state, a plain panel installed and scripted messages.
#pragma once

#include <gtest/gtest.h>

#include <QDateTime>
#include <cstring>
#include <memory>

#include "blocks/blocks_state.h"
#include "bust/bust_measures.h"
#include "bust/personal_bank.h"
#include "canvas/figure_model.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/records.h"
#include "projects/projects_state.h"
#include "testsupport/testsupport.h"

namespace talven {

class BustTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::memset(StandardBustTable, 0, sizeof StandardBustTable);
    BustMeasures = InitialBustMeasures(78);
    std::memset(PersonalBustName, 0, sizeof PersonalBustName);
    std::memset(PersonalBustValue, 0, sizeof PersonalBustValue);
    std::memset(PersonalBankFileName, 0, sizeof PersonalBankFileName);
    std::memset(&PersonalBankRecord, 0, sizeof PersonalBankRecord);
    PersonalBustCount = 0;
    NewBustPending = 0;
    ArmSwitchRedrawEnabled = 1;
    NeckCircumferenceInput = 0;
    LanguageIndex = 0;
    PixelsPerCm = 78;
    BustFrontView = BustBackView = BustProfileView = 0;
    ProjectSizeText = QStringLiteral("36");
    FillDefaultBustMeasurements();
    panel = std::make_unique<PlainBustPanel>();
    setBustPanel(panel.get());
  }
  void TearDown() override {
    setBustPanel(nullptr);
    plat::setWriteFaultHook(nullptr);
    plat::setFixedNow(QDateTime());
    LanguageIndex = 0;
  }

  // The panel on a size, as a user choice of sComboBox12 leaves it.
  void chooseSize(int index) {
    panel->size = index;
    ChooseBustSize();
  }
  // Types a text as a user does (the change handler runs when it changes).
  void type(BustEdit edit, const QString& text) { panel->setText(edit, text); }
  QString text(BustEdit edit) const { return panel->text(edit); }

  std::unique_ptr<PlainBustPanel> panel;
  plat::ScriptedMessageService messages;
};

}  // namespace talven
