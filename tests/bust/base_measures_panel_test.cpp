// The trace-measure panel sPanel41 opened directly: the twin waist edits and
// "Reset".
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QToolButton>

#include "blocks/blocks_state.h"
#include "canvas/trace_state.h"

#include "bust/base_measure_texts.h"
#include "bust/base_measures_panel.h"
#include "bust/bust_state.h"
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

// The base-block texts written before the panel is built change as the
// panel's own edits: each write, with what its change handler does, gives
// the texts and the neck heights the panel gives. A panel built after shows
// them without running a handler again, and once built every change of its
// edits is theirs. The start gives the design texts back; a new project
// keeps the texts written.
TEST(BaseMeasureTexts, WrittenBeforeThePanelTheyChangeAsItsEditsAndThePanelShowsThem) {
  struct Write {
    const char* edit;  // null: a base-block write of `block`
    BaseBlockEdit block;
    const char* text;
  };
  const Write writes[] = {
      {"tour_taille11", {}, "64"},                     // the other waist edit follows
      {"tour_taille1111", {}, "66,5"},                 // and back
      {"sEdit12_hauteur_colle", {}, "31,254"},         // five characters; the front neck height
      {"tour_hanche11", {}, "92"},                     // the neck height again from its edit
      {"ligne_emmenchure1111", {}, "20"},              // the armhole length from the under-arm line
      {"largeur_epaule_epaule11", {}, "101,25"},       // five characters
      {"tour_de_cou11", {}, "36"},                     // typing only: no handler for code
      {"contour_bas11", {}, "85"},
      {nullptr, BaseBlockEdit::Arm, "28"},             // the profile panel's edit
      {nullptr, BaseBlockEdit::NecklineHeight, "33"},
      {nullptr, BaseBlockEdit::Waist, "70"},
  };
  struct Outcome {
    QHash<QString, QString> texts;
    float front = 0, back = 0;
    bool operator==(const Outcome&) const = default;
  };
  const auto reset = [] {
    FrontNeckHeight = 1;
    BackNeckHeight = 2;
  };
  // Every edit of the panel and of the profile panel inside it, by name.
  const auto shown = [](const BaseMeasuresPanel& panel) {
    QHash<QString, QString> texts;
    for (const QLineEdit* e : panel.findChildren<QLineEdit*>()) texts.insert(e->objectName(), e->text());
    return texts;
  };
  const auto kept = [](const QHash<QString, QString>& names) {
    QHash<QString, QString> texts;
    for (auto it = names.cbegin(); it != names.cend(); ++it) texts.insert(it.key(), BaseMeasureText(it.key()));
    return texts;
  };
  // What a panel built at start shows: the design texts.
  const QHash<QString, QString> design = shown(BaseMeasuresPanel());
  ASSERT_EQ(design.size(), 43);
  for (auto it = design.cbegin(); it != design.cend(); ++it)
    EXPECT_NE(BaseMeasureTextNamed(it.key()), nullptr) << it.key().toStdString();
  EXPECT_EQ(kept(design), design);

  // The panel's edits written directly; the texts follow them.
  Outcome panel;
  {
    BaseMeasuresPanel direct;
    reset();
    for (const Write& w : writes) {
      if (w.edit) direct.editNamed(QLatin1String(w.edit))->setText(QLatin1String(w.text));
      else direct.setEditText(QLatin1String(BaseBlockEditName(w.block)), QLatin1String(w.text));
    }
    panel = {shown(direct), FrontNeckHeight, BackNeckHeight};
    EXPECT_EQ(kept(design), panel.texts);
  }
  ResetBustState(StateReset::Start);
  EXPECT_EQ(kept(design), design) << "the start gives the design texts back";

  // The same writes before any panel is built.
  reset();
  for (const Write& w : writes) {
    if (w.edit) WriteBaseMeasureText(QLatin1String(w.edit), QLatin1String(w.text));
    else BaseBlockTextWriter().setBaseBlockText(w.block, QLatin1String(w.text));
  }
  const Outcome ahead{kept(design), FrontNeckHeight, BackNeckHeight};
  EXPECT_EQ(panel.texts.value("tour_taille1111"), QStringLiteral("70")) << "the waist written last";
  EXPECT_EQ(panel.texts.value("sEdit12_hauteur_colle"), QStringLiteral("33"));
  EXPECT_EQ(panel.texts.value("largeur_epaule_epaule11"), QStringLiteral("101,2"));
  EXPECT_FLOAT_EQ(panel.front, 33.0f);
  EXPECT_NE(panel.texts.value("longueur_emmenchure11"), design.value("longueur_emmenchure11"));
  EXPECT_EQ(panel.texts.value("tour_bras11"), QStringLiteral("28"));
  EXPECT_TRUE(ahead == panel);
  for (auto it = panel.texts.cbegin(); it != panel.texts.cend(); ++it)
    EXPECT_EQ(ahead.texts.value(it.key()), it.value()) << it.key().toStdString();
  ResetBustState(StateReset::NewProject);
  EXPECT_EQ(kept(design), ahead.texts) << "a new project keeps them";

  // A panel built now shows them; no handler runs again.
  reset();
  BaseMeasuresPanel late;
  EXPECT_FLOAT_EQ(FrontNeckHeight, 1.0f);
  EXPECT_EQ(shown(late), ahead.texts);
  // Built, a write goes through its edit and every change of an edit is
  // the texts'.
  WriteBaseMeasureText(QStringLiteral("tour_taille11"), QStringLiteral("61"));
  EXPECT_EQ(late.tour_taille1111->text(), "61");
  EXPECT_EQ(BaseMeasureText(QStringLiteral("tour_taille1111")), "61");
  late.contour_bas11->setText(QStringLiteral("90"));
  late.sPanel44->longueur_bras11->setText(QStringLiteral("61"));
  EXPECT_EQ(BaseMeasureText(QStringLiteral("contour_bas11")), "90");
  EXPECT_EQ(BaseMeasureText(QStringLiteral("longueur_bras11")), "61");
}

TEST(BaseMeasuresPanel, ResetWritesAWidthOfZeroAsAHundredBeforeApplying) {
  plat::ScriptedMessageService messages;
  LanguageIndex = 0;
  BaseMeasuresPanel panel;
  QString widthWhenApplied;
  int ease = -1;
  panel.setFrame({[&] { widthWhenApplied = panel.largeur_epaule_epaule11->text(); }, [&](int i) { ease = i; }, nullptr});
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

TEST(BaseMeasuresPanel, AllWritesTheChosenEaseAndAppliesWhenTicked) {
  BaseMeasuresPanel panel;
  int applied = 0;
  panel.setFrame({[&] { ++applied; }, nullptr, nullptr});
  ASSERT_EQ(panel.sComboBox13->count(), 20);
  EXPECT_EQ(panel.sComboBox13->itemText(1), "1,5");
  EXPECT_EQ(panel.sComboBox13->itemText(18), "10");
  EXPECT_EQ(panel.sComboBox13->itemText(19), "0");
  EXPECT_EQ(panel.sComboBox13->currentIndex(), -1);
  EXPECT_FALSE(panel.sCheckBox17->isEnabled());
  EXPECT_TRUE(panel.sCheckBox16->isChecked());

  // Nothing chosen: no ease written; ticked: applied.
  panel.sCheckBox17->setChecked(true);
  EXPECT_EQ(panel.tour_de_cou111->text(), "0");
  EXPECT_EQ(applied, 1);
  panel.sComboBox13->setCurrentIndex(3);  // "2,5"
  panel.sCheckBox17->setChecked(false);
  for (QLineEdit* e : {panel.tour_de_cou111, panel.largeur_epaule111, panel.longueur_emmenchure111,
                       panel.contour_bas111, panel.tour_hanche111, panel.hauteur_dos111, panel.tour_taille111})
    EXPECT_EQ(e->text(), "2,5") << e->objectName().toStdString();
  EXPECT_EQ(panel.contour_sous_bas111->text(), "0") << "not one of the seven";
  EXPECT_EQ(applied, 1) << "unticked: not applied";

  panel.sCheckBox16->setChecked(false);
  EXPECT_EQ(applied, 2) << "Synchroniser applies";
}

TEST(BaseMeasuresPanel, FrontAndBackShowTheirNecklineHeight) {
  FrontNeckHeight = 30.5f;
  BackNeckHeight = 37.0f;
  for (int language : {0, 1, 2}) {
    LanguageIndex = language;
    BaseMeasuresPanel panel;
    panel.sRadioButton32->setChecked(true);
    EXPECT_EQ(panel.sEdit12_hauteur_colle->text(), "37");
    EXPECT_EQ(panel.sLabel95->text(), "...") << "a hidden panel keeps its design text";
    panel.show();
    panel.sRadioButton30->setChecked(true);
    EXPECT_EQ(panel.sEdit12_hauteur_colle->text(), "30,5");
    EXPECT_TRUE(panel.sLabel95->text().isEmpty());
    panel.sRadioButton32->setChecked(true);
    EXPECT_EQ(panel.sLabel95->text(),
              language == 0 ? QString::fromUtf8("Bref aperçu de 2s de la vue derrière après un clique sur le bouton "
                                                "Appliquer.")
                            : QString("Brief 2s preview of the view behind after clicking the Apply button."));
    EXPECT_EQ(panel.sLabel95->palette().color(QPalette::WindowText), panel.palette().color(QPalette::Highlight));
  }
  LanguageIndex = 0;
  FrontNeckHeight = 30.0f;
  EXPECT_EQ(BaseMeasuresPanel().sEdit12_hauteur_colle->maxLength(), 5);
}

TEST(BaseMeasuresPanel, ResetButtonAndDragging) {
  plat::ScriptedMessageService messages;
  QWidget parent;
  auto* panel = new BaseMeasuresPanel(&parent);
  int applied = 0;
  panel->setFrame({[&] { ++applied; }, nullptr, nullptr});
  panel->SpeedButton21_restore->click();
  EXPECT_EQ(applied, 1);
  EXPECT_EQ(panel->SpeedButton21_restore->toolTip(), "Reset");

  const QPoint start = panel->pos();
  auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent e(type, QPointF(at), panel->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(panel, &e);
  };
  ToolMode = ToolMovePoint;
  send(QEvent::MouseButtonPress, {2, 2}, Qt::LeftButton, Qt::LeftButton);
  send(QEvent::MouseMove, {12, 32}, Qt::NoButton, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, {12, 32}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(panel->pos(), start + QPoint(10, 30));
  EXPECT_EQ(ToolMode, ToolMovePoint) << "a drag keeps the tool";
  send(QEvent::MouseButtonPress, {2, 2}, Qt::LeftButton, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, {2, 2}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(ToolMode, ToolNone);
}

}  // namespace
}  // namespace talven
