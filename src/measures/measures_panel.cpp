/*
 * Lays out the measurement page while putting off its costliest part, the tables, until something
 * needs them. The constructor gives the deferred table a maker and registers a forwarder for the
 * measurement commands; the first access through the table member, from a command or from the page
 * being measured, runs the maker. The combo boxes, counters and buttons are created at once, and
 * the buttons start disabled.
 */
#include "measures/measures_panel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "measures/measure_table_panel.h"
#include "measures/measures_service.h"
#include "measures/measures_state.h"
#include "platform/object_names.h"
#include "platform/widgets.h"

namespace talven {

// Stands in for the tables' own service until they exist. Each command goes through page_.table,
// whose access builds the tables if needed, then runs on their service. Registration follows the
// object's lifetime, and the page owns the object, so the reference to the page stays valid.
class MeasuresPanel::Commands final : public MeasuresService {
 public:
  explicit Commands(MeasuresPanel& page) : page_(page) { setMeasuresPage(this); }
  ~Commands() override { releaseMeasuresPage(this); }
  void LoadProjectMeasurementTable() override { page_.table->service().LoadProjectMeasurementTable(); }
  void SaveMeasurementTable() override { page_.table->service().SaveMeasurementTable(); }
  void RunMeasureAccess(QWidget* caller) override { page_.table->service().RunMeasureAccess(caller); }

 private:
  MeasuresPanel& page_;
};

// Defaulted here, not in the header, because destroying the unique_ptr needs the complete Commands
// type. Members go in reverse order, so commands_ is released before the table it forwards to.
MeasuresPanel::~MeasuresPanel() = default;

MeasuresPanel::MeasuresPanel(QWidget* parent, plat::DeferredParts* parts) : plat::LazyPage(parent) {
  setObjectName(QStringLiteral("sTabSheet5"));
  auto* col = new QVBoxLayout(this);
  col->setContentsMargins(2, 2, 2, 2);

  // The tables go first in the page, above the choices.
  auto makeTable = [this, col] {
    auto* tables = new MeasureTablePanel(this);
    // Index 0 is needed because the tables may be built after the rows below have been added;
    // appending would put them at the bottom. The stretch of 1 gives them the spare height.
    col->insertWidget(0, tables, 1);
    // Built as the page shows: shown with it, before its first paint.
    if (isVisible()) tables->show();
    return tables;
  };
  if (parts && !isMeasured()) table.setMaker(*parts, QStringLiteral("MeasureTablePage"), makeTable);
  else table.setMaker(makeTable);
  // Order matters: a forwarded command needs the maker set above, and the tables, once built, take
  // the commands over, so the forwarder must be registered before beforeMeasured can build them.
  commands_ = std::make_unique<Commands>(*this);
  // The page's size counts the tables: a page measured from the start has
  // them from the start.
  beforeMeasured([this] { table.get(); });

  auto* grid = new QGridLayout;
  int row = 0;
  grid->addWidget(new QLabel(QStringLiteral("Vue")), row, 0);
  sComboBox15 = named(new QComboBox(this), "sComboBox15");
  sComboBox15->addItems({QStringLiteral("Face"), QStringLiteral("Derrière"), QStringLiteral("Profile")});
  grid->addWidget(sComboBox15, row++, 1);
  grid->addWidget(new QLabel(QStringLiteral("Plan")), row, 0);
  sComboBox14 = named(new QComboBox(this), "sComboBox14");
  grid->addWidget(sComboBox14, row++, 1);
  // Attaching the grid also gives its two caption labels this page as parent; until then they have
  // none.
  col->addLayout(grid);

  auto* counts = new QHBoxLayout;
  Label228 = named(new QLabel(QStringLiteral("0"), this), "Label228");
  Label231 = named(new QLabel(QStringLiteral("0"), this), "Label231");
  Label232 = named(new QLabel(QStringLiteral("0"), this), "Label232");
  Label93 = named(new QLabel(QStringLiteral("0"), this), "Label93");
  Label87 = named(new QLabel(QStringLiteral("(0)"), this), "Label87");
  for (QLabel* l : {Label228, Label231, Label232, Label93, Label87}) counts->addWidget(l);
  sUpDown6_isolation = named(new plat::UpDown(this), "sUpDown6_isolation");
  // 0 is a valid position too, so the control has PlansPerView + 1 positions.
  sUpDown6_isolation->setRange(0, PlansPerView);
  sUpDown6_isolation->setToolTip(QStringLiteral("Parcourir les plans de coupe"));
  counts->addWidget(sUpDown6_isolation);
  col->addLayout(counts);

  auto* tools = new QHBoxLayout;
  // The members are assigned while the braced list is evaluated, left to right, so the order of
  // the list is also the order of the buttons in the row.
  for (QToolButton* b :
       {sSpeedButton52 = plat::namedButton(this, "sSpeedButton52",
                                             "Sélection du contour pas à past de l'élément du talven en cours", false),
        sSpeedButton50 = plat::namedButton(this, "sSpeedButton50", "Sélection précédente (N-1)", false),
        sSpeedButton57 = plat::namedButton(this, "sSpeedButton57", "Isoler la pièce de talven de l'ensemble du tracer", false),
        sSpeedButton53 = plat::namedButton(this, "sSpeedButton53", "Reprise du contour avant isolation", false),
        sSpeedButton10 = plat::namedButton(this, "sSpeedButton10", "Rappel la dernière isolation effectuée", false),
        sSpeedButton463 =
            plat::namedButton(this, "sSpeedButton463", "Modification d'une mesure avec correction proportionnelles sur toutes les autres mesures du tracé", false),
        SpeedButton14 =
            plat::namedButton(this, "SpeedButton14", "Rappel du plan de coupe existant sur ce projet", false),
        SpeedButton12 = plat::namedButton(this, "SpeedButton12", "Archivage du plan de coupe", false),
        SpeedButton15 = plat::namedButton(this, "SpeedButton15", "Archivage du plan de coupe", false),
        sSpeedButton66 = plat::namedButton(this, "sSpeedButton66", "Accès aux tailles et à leur historiques", false),
        sSpeedButton046 = plat::namedButton(this, "sSpeedButton046", "Rappel",
                                            "Rappel de la dernière sauvegarde du tracé en cours", false),
        sSpeedButton31 = plat::namedButton(this, "sSpeedButton31", "Rappel",
                                           "Rappel de la dernière sauvegarde du tracé en cours", false)})
    tools->addWidget(b);
  // Takes the spare width, which keeps the buttons packed at the start of the row.
  tools->addStretch(1);
  col->addLayout(tools);
}

}  // namespace talven
