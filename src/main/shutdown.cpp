// The shutdown of the main window and its status timer.
#include "main/shutdown.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QLocale>
#include <QScrollArea>
#include <QTimer>

#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "elements/elements_state.h"
#include "main/form1.h"
#include "main/main_state.h"
#include "main/preferences.h"
#include "measures/measures_state.h"
#include "plans/plans_state.h"
#include "platform/clock.h"
#include "platform/cp1252.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/shell.h"
#include "projects/project_record.h"

namespace talven {

QString GreetingPanelText(int language, const QString& userName) {
  static const char* const greetings[] = {"Bonjour ", "Hello ", "Buongiorno ", "Guten Tag ", "Dígame "};
  if (language < 0 || language > 4) return QString();
  return QString::fromUtf8(greetings[language]) + userName;
}

QString ClockPanelText(const QDateTime& when) {
  return QStringLiteral("Hour : ") + QLocale::system().toString(when.time(), QStringLiteral("HH:mm:ss"));
}

int SidePanelWidth(int current, int mouseX, int mouseY, int visibleWidth, int drawingWidth, bool autoOn) {
  if (!autoOn) return current;
  const bool open = mouseX > visibleWidth - 120 && mouseY > 50;
  const bool shut = mouseX < visibleWidth - 50 && visibleWidth < drawingWidth;
  if (open && shut) return current;
  if (open) return SidePanelOpenWidth;
  if (shut) return SidePanelClosedWidth;
  return current;
}

namespace {

QString greetingName;  // the last user name the system gave

QWidget* namedWidget(const TForm1* form, const char* name) { return form->findChild<QWidget*>(QLatin1String(name)); }

void setEnabledNamed(const TForm1* form, const char* name, bool on) {
  if (QWidget* w = namedWidget(form, name)) w->setEnabled(on);
}

bool enabledNamed(const TForm1* form, const char* name) {
  const QWidget* w = namedWidget(form, name);
  return w && w->isEnabled();
}

bool visibleNamed(const TForm1* form, const char* name) {
  const QWidget* w = namedWidget(form, name);
  return w && w->isVisible();
}

int countNamed(const TForm1* form, const char* name) {
  QObject* o = form->findChild<QObject*>(QLatin1String(name));
  if (auto* c = qobject_cast<QComboBox*>(o)) return c->count();
  if (auto* l = qobject_cast<QListWidget*>(o)) return l->count();
  return 0;
}

int garmentTypeIndex(const TForm1* form) {
  auto* list = form->findChild<QComboBox*>(QStringLiteral("sComboBox13_selection_type"));
  return list ? list->currentIndex() : -1;
}

}  // namespace

// ---- Shutdown -------------------------------------------------------------------

bool TForm1::FormClose() {
  // Each step runs on its own: a failing step is reported and the later
  // saves still run.
  auto step = [](const std::function<void()>& fn) { plat::guard(fn); };

  step([this] {
    if (BustFrontView != 0 || BustProfileView != 0 || BustBackView != 0) sSpeedButton84_cre_bust_faceClick();
  });

  // Cancel in the save question (or a project that could not be written)
  // keeps the window open with nothing written; the next close asks again.
  if (ProjectModified == 1) {
    bool saved = false;
    try {
      saveProjectIfModifiedAndRecord();
      saved = true;
    } catch (const plat::SilentAbort&) {
    } catch (const std::exception& e) {
      plat::inform(QStringLiteral("Erreur"), QString::fromLocal8Bit(e.what()), plat::Icon::Error);
    }
    if (!saved) return false;
  }

  step([this] {
    if (CutPlanArchivePending == 1) SpeedButton12Click();
  });
  step([this] {
    if (MeasureFileModified == 1) sSpeedButton36Click();
  });
  step([this] {
    if (CutPlanPointCount != 0 && (ProjectRecord.CutPlanPointCount != CutPlanPointCount || CutPlanChanged == 1))
      SpeedButton12Click();
  });
  c_point->stop();
  Timer6->stop();
  step([this] {
    if (SizeTableChanged == 1) {
      SpeedButton12Click();
      SizeTableChanged = 0;
    }
  });

  HomePath = plat::homePath();
  WorkspaceFolder = plat::documentsPath() + QStringLiteral("/") + QLatin1String(WorkspaceName);
  step([this] {
    if (MeasureTableChanged == 1) sSpeedButton46001Click();
  });

  // The records are written only into their own folders: a folder that
  // cannot be entered fails its records instead of writing elsewhere.
  bool recordsOk = true;
  const bool inWorkspace = plat::makeFolder(WorkspaceFolder) && plat::setCurrentFolder(WorkspaceFolder);
  recordsOk = inWorkspace && WriteProgramInfo();
  recordsOk = inWorkspace && SaveFormatSettings() && recordsOk;

  const QString bankFolder = WorkspaceFolder + QStringLiteral("/Buste_personnel");
  if (plat::makeFolder(bankFolder) && plat::setCurrentFolder(bankFolder)) {
    step([] { SavePersonalBank(); });
    step([] { SavePersonalBankCopy(); });
    step([] { SavePersonalBankBackup(); });
  }

  plat::setCurrentFolder(plat::documentsPath());
  recordsOk = SavePreferences() && recordsOk;
  plat::setCurrentFolder(WorkspaceFolder);

  exitRecordsWritten_ = true;
  Timer1->stop();
  if (!recordsOk) {
    static const plat::LocalText failed{"Les préférences du programme n'ont pas pu être enregistrées.",
                                        "The program preferences could not be saved."};
    static const plat::LocalText title{"Message de Talven", "Message from Talven"};
    plat::inform(plat::localText(title, LanguageIndex), plat::localText(failed, LanguageIndex), plat::Icon::Warning);
  }
  return true;
}

// ---- Status timer -----------------------------------------------------------------

void TForm1::Timer1Timer() {
  if (enabledNamed(this, "sSpeedButton93_retour_tracer")) {
    setEnabledNamed(this, "sSpeedButton91", false);
    setEnabledNamed(this, "sSpeedButton83_correction_point", false);
  }
  const int garmentType = garmentTypeIndex(this);
  if (visibleNamed(this, "sPanel40") && garmentType != 4 && garmentType != 7) {
    for (int e : {4, 5}) {
      FigureX[e] = 0.0f;
      FigureY[e] = 0.0f;
      FigureLineFlag[e] = 1.0f;
      FigureCurveFlag[e] = 0.0f;
    }
  }
  if (garmentType == 4) setEnabledNamed(this, "sSpeedButton85_cre_bras_profil", false);
  if (BustBackView == 1) {
    setEnabledNamed(this, "sSpeedButton91", false);
    setEnabledNamed(this, "sSpeedButton83_correction_point", false);
  }
  setEnabledNamed(this, "sUpDown13", AddedElementCount > 0);
  setEnabledNamed(this, "sSpeedButton31_annuler", AddedElementCount > 0);
  if (visibleNamed(this, "sPanel20")) setEnabledNamed(this, "sSpeedButton31_restituer", false);
  setEnabledNamed(this, "SpeedButton27_all", countNamed(this, "sComboBox14") >= 2);
  const bool measureFile = plat::getField(MeasurementFileName).size() >= 4;
  setEnabledNamed(this, "sSpeedButton580001", measureFile);
  setEnabledNamed(this, "sComboBox15_ecart", measureFile);
  if (ProjectModified == 1 &&
      (BustFrontView == 1 || BustProfileView == 1 || BustBackView == 1 || ModelTraceActive == 1))
    setEnabledNamed(this, "sSpeedButtonBust", false);
  setEnabledNamed(this, "SpeedButton2", countNamed(this, "CheckListBox6") >= 2);
  if (auto* copy = findChild<QAction*>(QStringLiteral("ctrl_C"))) copy->setEnabled(FigureTop > 1);

  const QString name = plat::userName();
  if (!name.isEmpty()) greetingName = name;
  const QString greeting = GreetingPanelText(LanguageIndex, greetingName);
  if (!greeting.isEmpty() && sStatusBar1->panelText(0) != greeting) sStatusBar1->setPanelText(0, greeting);
  const QString clock = ClockPanelText(plat::now());
  if (sStatusBar1->panelText(1) != clock) sStatusBar1->setPanelText(1, clock);

  setEnabledNamed(this, "sSpeedButton58005", ModelTraceActive == 1);

  auto* autoBox = findChild<QCheckBox*>(QStringLiteral("sCheckBox1"));
  // The panel's width is the fixed width last given to it.
  const int width = SidePanelWidth(sPanel14->minimumWidth(), MouseX, MouseY, ScrollBox5->width(), Image1->width(),
                                   autoBox && autoBox->isChecked());
  if (width != sPanel14->minimumWidth()) sPanel14->setFixedWidth(width);
}

}  // namespace talven
