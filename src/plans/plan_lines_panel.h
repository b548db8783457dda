// The cutting-plan line panel, sPanel18 ("Modification Nom / Mesure"). Not
// made by the window until the cutting plans are built.
#pragma once

#include <QWidget>

namespace talven {

class PlanLinesPanel : public QWidget {
 public:
  explicit PlanLinesPanel(QWidget* parent = nullptr);
};

}  // namespace talven
