// Emptying the main window for another project: no file, no figure, no
// cutting plan, no created size, no modification, full-size zoom.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include "canvas/figure_model.h"
#include "main/form1.h"
#include "measures/measures_panel.h"
#include "measures/size_panel.h"
#include "measures/measures_state.h"
#include "platform/widgets.h"
#include "program/state_reset.h"
#include "projects/projects_state.h"

namespace talven {

void TForm1::ResetProject() {
  // A modified measurement table is saved before the project is dropped.
  if (MeasureFileModified == 1) sSpeedButton36Click();
  ResetAllState(StateReset::ProjectClosed);
  // The size deviation editor closes with the project's sizes.
  closeSizeDifferenceEditor();

  Image3->canvas().release();
  Image3->update();

  clearCreatedSizes();
  sSpeedButton700Click();

  controls().setEnabled("sSpeedButton58005", false);
  controls().setEnabled("sSpeedButtonefface_buste", false);
  for (QLabel* l : {measures_->Label228, measures_->Label231, measures_->Label232}) l->setText(QStringLiteral("0"));
  controls().setEnabled("sSpeedButton66", false);

  Image1->setTransparent(false);
  Image1->setCursor(Qt::PointingHandCursor);

  controls().setEnabled("sSpeedButton26", true);
  for (const char* name : {"sSpeedButton52", "sSpeedButton50", "sSpeedButton57", "sSpeedButton53", "sSpeedButton10",
                           "sSpeedButton463", "SpeedButton14", "SpeedButton12", "SpeedButton15"})
    controls().setEnabled(name, false);
  Image1->canvas().release();
  Image1->update();

  sSpeedButton700Click();

  sPanel7->hide();

  ProjectSizeText = sComboBox2->currentText();
  CurrentSize = ProjectSizeText.toInt();
  BaseSize = CurrentSize;

  sStatusBar1->setPanelText(4, SizeStatusText(ProjectSizeText));
  sTrackBar1->setValue(10);
  sTrackBar2->setValue(10);
}

// The names of the loaded measurement table (sComboBox3) stay: the table is
// a file of its own and is not dropped with the project.
void TForm1::showNoPlansOrBustViews() {
  measures_->sComboBox14->clear();
  measures_->Label93->setText(QStringLiteral("(0)"));
  for (QLabel* l : {measures_->Label228, measures_->Label231, measures_->Label232}) l->setText(QStringLiteral("0"));
  if (auto* sizes = controls().get<QLabel>(QStringLiteral("Label87"))) sizes->setText(QStringLiteral("(0)"));
  clearCreatedSizes();
  Image3->canvas().release();
  Image3->update();
  for (const char* side : {"sRadioButton19", "sRadioButton20", "sRadioButton21"})
    plat::uncheckRadio(controls().get<QRadioButton>(side));
  Image1->setTransparent(false);
}

}  // namespace talven
