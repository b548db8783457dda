#include "editing/retouch_panel.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include "canvas/trace_state.h"
#include "editing/line_retouch.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "platform/widgets.h"
#include "projects/projects_state.h"
#include "texts/texts_state.h"

namespace talven {

namespace {

template <typename W>
W* Make(QWidget* parent, const char* name, int x, int y, int w, int h, const char* text = nullptr) {
  auto* widget = new W(parent);
  if (name) widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(x, y, w, h);
  if constexpr (requires { widget->setText(QString()); })
    if (text) widget->setText(QString::fromUtf8(text));
  return widget;
}

constexpr plat::LocalText kRetouchKept{
    "Toutes les retouches sur une vue validées après moulage sont conservées, pour retourner sur le tracé de "
    "base cliquer sur le bouton retour tracé avant moulage!",
    "All the retouching on a view validated after molding are kept, to return to the base layout click on the "
    "back layout before molding button!"};

}  // namespace

RetouchPanel::RetouchPanel(QWidget* parent, Frame frame) : QWidget(parent), frame_(std::move(frame)) {
  setObjectName(QStringLiteral("sPanel58"));
  setGeometry(DesignLeft, DesignTop, DesignWidth, DesignHeight);
  setAutoFillBackground(true);

  sRadioButton30_H = Make<QRadioButton>(this, "sRadioButton30_H", 12, 36, 160, 21, "HORIZONTALE");
  sRadioButton32_V = Make<QRadioButton>(this, "sRadioButton32_V", 190, 36, 160, 21, "VERTICALE");
  sRadioButton30_H->setChecked(true);
  sPageControl5 = Make<QTabWidget>(this, "sPageControl5", 12, 66, 350, 92);
  // The page "Horizontal": left and right are not offered, both sides move.
  auto* horizontal = new QWidget;
  Make<QRadioButton>(horizontal, nullptr, 6, 8, 100, 21, " <----- G")->setEnabled(false);
  Make<QRadioButton>(horizontal, nullptr, 230, 8, 100, 21, " D ----->")->setEnabled(false);
  Make<QRadioButton>(horizontal, nullptr, 110, 8, 120, 21, " <----S----->")->setChecked(true);
  sPageControl5->addTab(horizontal, QStringLiteral("Horizontal"));
  auto* vertical = new QWidget;
  sRadioButton31 = Make<QRadioButton>(vertical, "sRadioButton31", 6, 8, 100, 21, "Haut");
  sRadioButton40 = Make<QRadioButton>(vertical, "sRadioButton40", 120, 8, 100, 21, "Bas");
  sRadioButton31->setChecked(true);
  sPageControl5->addTab(vertical, QStringLiteral("Vertical"));
  sCheckBox19 = Make<QCheckBox>(this, "sCheckBox19", 12, 166, 80, 21, "Sym");
  sCheckBox19->setToolTip(QString::fromUtf8("Appliquer la modification de façon symétreique"));
  sUpDown8 = Make<plat::UpDown>(this, "sUpDown8", 300, 166, 40, 24);
  sUpDown8->setRange(0, 120);
  sUpDown8->setToolTip(QStringLiteral("parcourir les droites"));
  sEdit9 = Make<QLineEdit>(this, "sEdit9", 150, 200, 90, 21);
  sEdit9->setReadOnly(true);
  sEdit9->setToolTip(QString::fromUtf8("Longueur développée de la section  sélectionnée"));
  Label220 = Make<QLabel>(this, "Label220", 250, 200, 90, 21);
  sEdit11 = Make<QLineEdit>(this, "sEdit11", 150, 230, 90, 21);
  sEdit13 = Make<QLineEdit>(this, "sEdit13", 150, 260, 90, 21);
  Label224 = Make<QLabel>(this, "Label224", 250, 260, 90, 21);
  sSpeedButton54_modif1 = Make<QToolButton>(this, "sSpeedButton54_modif1", 12, 300, 110, 28, "Modifier");
  sSpeedButton54_modif1->setToolTip(QString::fromUtf8("Modifier les paramètres de la droite ou courbe sélectionnée"));
  sSpeedButton54_modif1->setEnabled(false);
  sSpeedButton43_restor = Make<QToolButton>(this, "sSpeedButton43_restor", 130, 300, 110, 28, "Restaurer");
  sSpeedButton43_restor->setToolTip(QString::fromUtf8("Restaurer les paramètres précédents"));
  sSpeedButton43_restor->setEnabled(false);
  hide();

  QObject::connect(sUpDown8, &plat::UpDown::clicked, this, [this] { plat::guard([this] { sUpDown8Click(); }); });
  plat::onRadioClick(sRadioButton32_V, [this] { sRadioButton32_VClick(); });
  plat::onRadioClick(sRadioButton30_H, [this] { sRadioButton30_HClick(); });
  plat::onClick(sSpeedButton54_modif1, [this] { sSpeedButton54_modif1Click(); });
  plat::onClick(sSpeedButton43_restor, [this] { sSpeedButton43_restorClick(); });
  // A typed change makes "Modifier" usable.
  QObject::connect(sEdit13, &QLineEdit::textEdited, this,
                   [this](const QString& t) { sSpeedButton54_modif1->setEnabled(!t.isEmpty()); });
}

void RetouchPanel::clearEntries() {
  sEdit9->clear();
  sEdit13->clear();
  sEdit11->clear();
  Label224->clear();
}

void RetouchPanel::sUpDown8Click() {
  sSpeedButton54_modif1->setEnabled(false);
  clearEntries();
  frame_.redrawPointsAndCurves();
  const LineBrowse b = BrowseLine(sUpDown8->position(), sRadioButton32_V->isChecked(), frame_.image1(), frame_.zoom());
  frame_.setReadout(b.label16);
  if (!b.edit9.isEmpty()) sEdit9->setText(b.edit9);
  if (!b.label220.isEmpty()) Label220->setText(b.label220);
  sUpDown8->setPosition(b.position);
}

void RetouchPanel::sRadioButton32_VClick() {
  sPageControl5->setCurrentIndex(1);
  frame_.redrawPointsAndCurves();
  sEdit11->clear();
  sEdit13->clear();
  Label224->clear();
  SelectVerticalLines(sRadioButton32_V->isChecked());
  clearEntries();
  sSpeedButton54_modif1->setEnabled(false);
  frame_.redrawPointsAndCurves();
  sUpDown8Click();
}

void RetouchPanel::sSpeedButton54_modif1Click() {
  // The change is read first: a text that is not a number stops here, with
  // the figure as it was.
  const std::optional<double> cm = plat::strToFloat(sEdit13->text());
  if (!cm) {
    plat::reportNotANumber(sEdit13->text(), LanguageIndex);
    return;
  }
  ProjectModified = 1;
  KeepFigureBeforeLineEdit();
  frame_.setInfo(plat::localText(kRetouchKept, LanguageIndex), plat::clFuchsia);
  const int p = sUpDown8->position();
  if (sRadioButton32_V->isChecked())
    ApplyRetouchVertically(*cm, p, sRadioButton31->isChecked(), sCheckBox19->isChecked());
  else
    ApplyRetouchHorizontally(*cm, p, frame_.pageCentre());
  frame_.redrawPointsAndCurves();
  sSpeedButton43_restor->setEnabled(true);
  frame_.zoomChange();
  if (sRadioButton30_H->isChecked())
    sRadioButton30_HClick();
  else
    sRadioButton32_VClick();
  sUpDown8Click();
  SpeedButton27_reconstruitClick();
}

void RetouchPanel::sSpeedButton43_restorClick() {
  RestoreFigureBeforeLineEdit();
  if (sRadioButton32_V->isChecked())
    sRadioButton32_VClick();
  else
    sRadioButton30_HClick();
  frame_.redrawPointsAndCurves();
  frame_.zoomChange();
  sSpeedButton54_modif1->setEnabled(true);
  sSpeedButton43_restor->setEnabled(false);
  sEdit13->clear();
  sEdit11->setText(sEdit9->text());
}

void RetouchPanel::sRadioButton30_HClick() {}

void RetouchPanel::SpeedButton27_reconstruitClick() {}

}  // namespace talven
