#include "blocks/garment_picker_panel.h"

#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>

#include "canvas/line_stepping.h"
#include "platform/events.h"
#include "platform/widgets.h"

namespace talven {

namespace {

const char* const kTypeButtons[GarmentPickerPanel::GarmentTypes] = {
    "SpeedButton21_chemisier",        "sSpeedButton94_robe_courte",      "sSpeedButton56_jupe_courte",
    "sSpeedButton102_manteau_court",  "sSpeedButton109_pantalon_long",   "sSpeedButton113_Tshirt_cintree",
    "sSpeedButton114_chemisier_droite", "sSpeedButton115_pantalon_court", "sSpeedButton116_manteau_long",
    "sSpeedButton117_Tshirt_droit",   "sSpeedButton118_robe_longue",     "sSpeedButton119_robe_cintree"};

const char* const kTypeNames[GarmentPickerPanel::GarmentTypes] = {
    "Chemisier cintré", "Robe courte",     "Jupe courte",   "Manteau court", "Pantalon long", "T-shirts cintré",
    "Chemisier droit",  "Pantalon court", "Manteau long", "T-shirts droit", "Robe longue",   "Robe cintré"};

}  // namespace

GarmentPickerPanel::GarmentPickerPanel(QWidget* parent, Frame frame) : QWidget(parent), frame_(std::move(frame)) {
  setObjectName(QStringLiteral("garmentPicker"));
  setGeometry(0, 0, 210, 420);
  sComboBox13_selection_type = new QComboBox(this);
  sComboBox13_selection_type->setObjectName(QStringLiteral("sComboBox13_selection_type"));
  sComboBox13_selection_type->setGeometry(4, 4, 160, 22);
  // The items come with the window's text table.
  sUpDown4 = new plat::UpDown(this);
  sUpDown4->setObjectName(QStringLiteral("sUpDown4"));
  sUpDown4->setGeometry(168, 4, 36, 22);
  // One past each end, so that the stepper wraps.
  sUpDown4->setRange(0, GarmentTypes + 1);
  sUpDown4->setPosition(1);
  sScrollBox3 = new QScrollArea(this);
  sScrollBox3->setObjectName(QStringLiteral("sScrollBox3"));
  sScrollBox3->setGeometry(4, 32, 200, 180);
  auto* grid = new QWidget;
  grid->resize(180, 60 * (GarmentTypes / 2));
  for (int t = 0; t < GarmentTypes; ++t) {
    auto* b = new QToolButton(grid);
    b->setObjectName(QString::fromLatin1(kTypeButtons[t]));
    b->setToolTip(QString::fromUtf8(kTypeNames[t]));
    b->setText(QString::fromUtf8(kTypeNames[t]));
    b->setGeometry(t % 2 == 0 ? 0 : 90, 60 * (t / 2), 88, 58);
    typeButtons[t] = b;
    plat::onClick(b, [this, t] {
      sUpDown4->setPosition(t + 1);
      sUpDown4Click();
    });
  }
  sScrollBox3->setWidget(grid);
  QObject::connect(sUpDown4, &plat::UpDown::clicked, this, [this] { plat::guard([this] { sUpDown4Click(); }); });
}

void GarmentPickerPanel::sUpDown4Click() {
  // The twelve garment types (a text table may add an "other" item after
  // them, which the stepper does not walk to).
  const int n = std::min(sComboBox13_selection_type->count(), static_cast<int>(GarmentTypes));
  const GarmentStep step = StepGarment(sUpDown4->position(), n);
  sUpDown4->setPosition(step.position);
  sComboBox13_selection_type->setCurrentIndex(step.itemIndex);
  if (frame_.applyType) frame_.applyType();
  typeButtons[GarmentTypes - 1]->setEnabled(false);
  if (step.itemIndex == GarmentTypes - 1) {
    sComboBox13_selection_type->setCurrentIndex(0);
    if (frame_.applyType) frame_.applyType();
    sComboBox13_selection_type->setCurrentIndex(GarmentTypes - 1);
    if (frame_.applyType) frame_.applyType();
  }
  for (int t = 0; t < GarmentTypes; ++t) {
    const bool current = sComboBox13_selection_type->currentIndex() == t;
    typeButtons[t]->setEnabled(current);
    if (current) sScrollBox3->verticalScrollBar()->setValue(GarmentPickerScroll(t));
  }
  if (frame_.refreshCanvas) frame_.refreshCanvas();
}

}  // namespace talven
