// The floating measure panels shown in the real main window at their design
// place, in French, English and a language without a table: every measure
// edit has its caption beside it, on the same row, visible, with its whole
// text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <functional>
#include <map>
#include <memory>

#include "bust/base_measures_panel.h"
#include "bust/bust_creation_panel.h"
#include "bust/bust_selection_panel.h"
#include "main/form1.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "program/state_reset.h"
#include "testsupport/stored_language.h"
#include "testsupport/testsupport.h"
#include "texts/texts_state.h"

namespace talven {
namespace {

class MeasureCaptionsWindow : public ::testing::Test {
 protected:
  void TearDown() override {
    close();
    plat::setFixedNow(QDateTime());
    ResetAllState(StateReset::Start);
    LanguageIndex = 0;
  }
  // The window as the user finds it, opening in `language`.
  void start(int language) {
    close();
    ResetAllState(StateReset::Start);
    plat::setFixedNow(QDateTime(QDate(2024, 5, 3), QTime(10, 0)));
    testsupport::StoreWindowLanguage(home, language);
    form = std::make_unique<TForm1>();
    form->resize(1920, 1040);
    form->show();
    settle();
  }
  void close() {
    if (form) form->close();
    form.reset();
  }
  static void settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }

  // The label beside `edit`: visible, with text, its middle within the
  // edit's height and its right edge at most a column gap left of it.
  static QLabel* CaptionBeside(QWidget& panel, QLineEdit* edit) {
    const QRect at(edit->mapTo(&panel, QPoint(0, 0)), edit->size());
    QLabel* found = nullptr;
    for (QLabel* label : panel.findChildren<QLabel*>()) {
      if (!label->isVisible() || label->text().trimmed().isEmpty()) continue;
      const QRect l(label->mapTo(&panel, QPoint(0, 0)), label->size());
      const int gap = at.left() - (l.right() + 1);
      if (gap >= 0 && gap <= 24 && l.center().y() >= at.top() && l.center().y() <= at.bottom()) found = label;
    }
    return found;
  }

  testsupport::TempHome home;
  plat::ScriptedMessageService messages;
  std::unique_ptr<TForm1> form;
};

// Each measure edit of a panel with the caption the panel gives it.
using Captions = std::map<QString, QString>;

const Captions kBustCaptions = {
    {"tour_de_cou1", "Label126"},          {"largeur_epaule1", "Label131"},
    {"longueur_emmenchure1", "Label134"},  {"ligne_emmenchure1", "Label136"},
    {"hauteur_dos1", "Label138"},          {"tour_poitrine1", "Label150"},
    {"hauteur_poitrine1", "Label152"},     {"hauteur_devant1", "Label140"},
    {"tour_bras1", "Label142"},            {"longueur_bras1", "Label144"},
    {"tour_taille1", "Label146"},          {"tour_hanche1", "Label148"},
    {"sEdit14_contour_cuisse", "Label240"}, {"sEdit19_contour_genous", "Label247"},
    {"sEdit22_contour_cheville", "Label251"}, {"sEdit16_taille_hanche", "Label269_bassin"},
    {"sEdit14_montant", "Label249_montant"}, {"sEdit18_hauteur_genoux", "Label245"},
    {"sEdit17_taille_chevile", "Label243"},
};

// The measure edits of the base-block panel (the ease edits sit in the
// next column, under "Aisance").
const Captions kBaseCaptions = {
    {"tour_de_cou11", "Label156"},           {"largeur_epaule11", "Label158"},
    {"largeur_epaule_epaule11", "Label315"}, {"longueur_emmenchure11", "Label160"},
    {"contour_sous_bas11", "Label191"},      {"ligne_emmenchure1111", "Label162"},
    {"hauteur_sous_bras11", "Label173"},     {"sEdit12_hauteur_colle", "Label191_hauteur_cole_avant"},
    {"tour_hanche11", "Label170"},           {"hauteur_dos11", "Label164"},
    {"tour_taille11", "tour_taille_tracer11"}, {"tour_taille1111", "Label202"},
    {"hauteur_jupe11", "Label154"},          {"contour_bas11", "Label205"},
    {"tour_bras111", "Label182"},            {"longueur_bras111", "Label199"},
    {"tour_bras11111", "Label318"},          {"tour_taille_pantalon", "Label306"},
    {"tour_hanche_pantalon", "Label301"},    {"sEdit14_contour_cuisse_pantalon", "Label298"},
    {"sEdit19_contour_genous_pantalon", "Label299"}, {"sEdit22_contour_cheville_pantalon", "Label300"},
    {"sEdit16_taille_hanche_pantalon", "Label302"}, {"sEdit14_montant_pantalon", "Label303"},
    {"sEdit18_hauteur_genoux_pantalon", "Label304"}, {"sEdit17_taille_chevile_pantalon", "Label305"},
};

TEST_F(MeasureCaptionsWindow, EveryMeasureEditHasItsCaptionBesideIt) {
  struct Panel {
    const char* name;
    const Captions* captions;
    bool everyEdit;  // false: the ease edits, in their own column, are left out
    QRect place;
    // How the user gets the panel on the screen.
    std::function<QWidget*(TForm1&)> open;
  };
  const Panel panels[] = {
      {"sPanel39", &kBustCaptions, true, QRect(993, 5, 585, 897),
       [](TForm1& f) -> QWidget* {
         // A new project on the front bust, then "Modifier les mesures".
         f.sSpeedButtonBustClick();
         f.bustSelection().sRadioButton19->setChecked(true);
         f.sSpeedButton_rappelClick();
         f.controls().get<QToolButton>("sSpeedButton58_mesures")->click();
         return &f.bustMeasures();
       }},
      {"sPanel41", &kBaseCaptions, false, QRect(1016, 10, 457, 945),
       [](TForm1& f) -> QWidget* {
         // Where its opening places it.
         f.baseMeasures().setGeometry(1016, 10, 457, 945);
         f.baseMeasures().show();
         return &f.baseMeasures();
       }},
  };
  for (const int language : {0, 1, 2}) {
    for (const Panel& panel : panels) {
      SCOPED_TRACE(testing::Message() << panel.name << " in language " << language);
      start(language);
      QWidget* p = panel.open(*form);
      settle();
      ASSERT_TRUE(p->isVisible());
      EXPECT_EQ(p->objectName(), panel.name);
      EXPECT_EQ(p->geometry(), panel.place);
      int edits = 0;
      for (QLineEdit* edit : p->findChildren<QLineEdit*>()) {
        const auto expected = panel.captions->find(edit->objectName());
        if (expected == panel.captions->end()) {
          EXPECT_FALSE(panel.everyEdit) << edit->objectName().toStdString() << " is not expected on the panel";
          continue;
        }
        ++edits;
        ASSERT_TRUE(edit->isVisible()) << edit->objectName().toStdString();
        QLabel* caption = CaptionBeside(*p, edit);
        ASSERT_NE(caption, nullptr) << edit->objectName().toStdString() << " has no caption beside it";
        EXPECT_EQ(caption->objectName(), expected->second) << edit->objectName().toStdString();
        EXPECT_LE(caption->fontMetrics().horizontalAdvance(caption->text()), caption->contentsRect().width())
            << caption->objectName().toStdString() << " cut: " << caption->text().toStdString();
      }
      EXPECT_EQ(edits, static_cast<int>(panel.captions->size()));
    }
  }
}

}  // namespace
}  // namespace talven
