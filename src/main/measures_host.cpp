// The main window's side of the measurement page: the controls of other
// panels that follow the open measurement table.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QTabWidget>

#include "main/form1.h"
#include "editing/line_panel.h"
#include "measures/measure_file.h"
#include "measures/measure_table_panel.h"
#include "measures/measures_panel.h"
#include "measures/measures_service.h"
#include "measures/size_difference_panel.h"
#include "plans/plan_lines_panel.h"
#include "platform/widgets.h"

namespace talven {

namespace {

constexpr int MeasurePageWidth = 720;

class FormMeasureTableHost final : public QObject, public MeasureTableHost {
 public:
  explicit FormMeasureTableHost(TForm1& form) : QObject(&form), form_(form) {}

  int checkedFamily() const override {
    static const char* kTypeButtons[] = {"sRadioButton12", "sRadioButton13", "sRadioButton15", "sRadioButton16",
                                         "sRadioButton18"};
    for (int family = 1; family <= 5; ++family)
      if (form_.controls().isChecked(kTypeButtons[family - 1])) return family;
    return 5;
  }
  void showFileLabels(const QString& text) override {
    for (const char* name : {"Label61", "Label109", "Label115", "Label125"}) form_.controls().setCaption(name, text);
    // The line panel's label names a table now, no longer in the red of "Aucun !"
    // (a line panel built later starts without it).
    if (auto* label = form_.controls().peek<QLabel>(QStringLiteral("Label115"))) label->setStyleSheet(QString());
  }
  // The table-wide deviation needs a table file name of 4 characters or more.
  void fileNameChanged() override {
    const bool named = HasMeasurementFile(4);
    for (const char* name : {"sSpeedButton580001", "sComboBox15_ecart"}) form_.controls().setEnabled(name, named);
  }
  void showLabel125(const QString& text) override { form_.controls().setCaption("Label125", text); }
  void fillNameChoosers(const QStringList& names, bool withDrawingChooser) override {
    // The naming panel of the plans, the size deviation editor and the line
    // panel of the drawing.
    for (QComboBox* box : {form_.planLines().sComboBox3, form_.sizeDifferences().sComboBox5,
                           withDrawingChooser ? form_.linePanel().sComboBox8 : nullptr}) {
      if (!box) continue;
      box->clear();
      box->addItems(names);
      box->setCurrentIndex(-1);  // filled, no name chosen (an empty box would take its first)
    }
  }
  // The line browser of the deviation editor shows the first line of the
  // plan with its measure from the new table.
  void tableShown() override {
    // The size deviation editor's backups belong to the table replaced.
    form_.sizeDifferences().closeWithItsTable();
    form_.controls().setEnabled("sUpDown2", true);
    if (form_.planLines().sComboBox1->count() == 0) return;
    form_.sizeDifferences().sUpDown2->setPosition(1);
    form_.sizeDifferences().sUpDown2Click();
  }
  void deviationReset() override {
    form_.controls().setEnabled("sCheckBox12", true);
    if (auto* box = form_.controls().get<QCheckBox>(QStringLiteral("sCheckBox12"))) box->setChecked(false);
    for (const char* name : {"sComboBox9", "sComboBox11", "sSpeedButton68"}) form_.controls().setEnabled(name, false);
  }
  // The naming panel names the new table and refreshes the measure names
  // of the plan's lines from it.
  void fileOpenedFromList(const QString& name) override {
    PlanLinesPanel& lines = form_.planLines();
    lines.Label61->setText(name);
    plat::setFontColor(lines.Label61, plat::clNone);
    lines.Label98->setText(QStringLiteral("(") + QString::number(lines.sComboBox3->count()) + QStringLiteral(")"));
    lines.SpeedButton1802Click();
  }
  // Without a text for the language only the colour changes.
  void info(const QString& text, plat::TColor colour) override { form_.setInfo(text, colour); }
  void showMeasurePage() override { form_.sPageControl2->setCurrentWidget(&form_.measures()); }
  void showCreationPanel() override {
    if (auto* panel = form_.controls().get<QWidget>(QStringLiteral("sPanel37"))) {
      panel->setGeometry(240, 88, 337, 249);
      panel->show();
      panel->raise();
    }
  }
  void writeBackDone() override { form_.controls().setEnabled("sSpeedButton46001", false); }

 private:
  TForm1& form_;
};

}  // namespace

MeasureTablePanel& TForm1::measureTable() const { return *measures_->table; }

void TForm1::installMeasureTableHost() {
  measures_->table.whenBuilt([this](MeasureTablePanel& tables) { tables.setHost(new FormMeasureTableHost(*this)); });
  // The measurement page shows the table's wide lists: the page control
  // widens while it is shown.
  const int narrow = sPageControl2->minimumWidth();
  QObject::connect(sPageControl2, &QTabWidget::currentChanged, this, [this, narrow] {
    sPageControl2->setFixedWidth(sPageControl2->currentWidget() == measures_ ? MeasurePageWidth : narrow);
  });
  // The drawing page names the open measurement table too.
  if (QLayout* page = sTabSheet4->layout()) {
    auto* label = named(new QLabel(QStringLiteral("..."), sTabSheet4), "Label125");
    label->setToolTip(QStringLiteral("Fichier de mesure en cours"));
    page->addWidget(label);
  }
}

}  // namespace talven
