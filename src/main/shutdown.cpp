// The shutdown of the main window and its status timer.
#include "bust/personal_bank.h"
#include "main/shutdown.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QLocale>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <climits>

#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "elements/elements_state.h"
#include "main/form1.h"
#include "program/program_state.h"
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
#include "projects/projects_state.h"
#include "projects/workspace_state.h"
#include "texts/texts_state.h"

namespace talven {

QString GreetingPanelText(int language, const QString& userName) {
  static const char* const greetings[] = {"Bonjour ", "Hello ", "Buongiorno ", "Guten Tag ", "Dígame "};
  if (language < 0 || language > 4) return QString();
  return QString::fromUtf8(greetings[language]) + userName;
}

QString ClockPanelText(const QDateTime& when, const QLocale& locale) {
  return QStringLiteral("Hour : ") + plat::timeWithSeconds(when.time(), locale);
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

std::vector<int> SidePanelSlideWidths(int target) {
  std::vector<int> widths;
  if (target == SidePanelOpenWidth) {
    for (int w = 0; w <= 280; w += 40) widths.push_back(w);
  } else if (target == SidePanelClosedWidth) {
    for (int w = 310; w >= 30; w -= 40) widths.push_back(w);
  }
  if (!widths.empty()) widths.push_back(target);
  return widths;
}

namespace {

// The user's name, asked of the system once: it does not change while the
// program runs, and the status timer shows it on every tick.
const QString& greetingName() {
  static const QString name = plat::userName();
  return name;
}

// The controls the status timer reads and sets, found once per window: the
// timer ticks often and the window holds many controls.
enum StatusControl {
  scRetourTracer, scButton91, scCorrectionPoint, scPanel40, scGarmentType, scBrasProfil, scUpDown13,
  scAnnuler31, scPanel20, scRestituer31, scAllPlans, scPlanList, scApplyDeviation, scDeviationList,
  scBustButton, scSizesButton, scSizeList, scCopyItem, scModelPicture, scAutoBox, scStatusControlCount
};
constexpr const char* kStatusControlNames[scStatusControlCount] = {
    "sSpeedButton93_retour_tracer", "sSpeedButton91", "sSpeedButton83_correction_point", "sPanel40",
    "sComboBox13_selection_type", "sSpeedButton85_cre_bras_profil", "sUpDown13", "sSpeedButton31_annuler",
    "sPanel20", "sSpeedButton31_restituer", "SpeedButton27_all", "sComboBox14", "sSpeedButton580001",
    "sComboBox15_ecart", "sSpeedButtonBust", "SpeedButton2", "CheckListBox6", "ctrl_C", "sSpeedButton58005",
    "sCheckBox1"};

struct StatusControls {
  QPointer<const TForm1> form;
  int partsBuilt = -1;
  QPointer<QObject> control[scStatusControlCount];
};

// Found again when a part of the window was built since; a control of a
// part not built yet is not built for the timer.
StatusControls& statusControls(const TForm1* form) {
  static StatusControls cache;
  if (cache.form != form || cache.partsBuilt != form->partsBuilt()) {
    cache.form = form;
    cache.partsBuilt = form->partsBuilt();
    for (int i = 0; i < scStatusControlCount; ++i)
      cache.control[i] = form->controls().peek<QObject>(QLatin1String(kStatusControlNames[i]));
  }
  return cache;
}

// Sets the enabled state of a control; true when the state changed. A
// control not built yet takes the state when it is.
bool setEnabledControl(const StatusControls& c, StatusControl which, bool on) {
  if (!c.control[which] && c.form) {
    c.form->controls().setEnabled(kStatusControlNames[which], on);
    return false;
  }
  if (auto* w = qobject_cast<QWidget*>(c.control[which].data())) {
    // A child of a disabled parent reads as disabled whatever it was told:
    // what changes is the widget's own setting.
    const bool was = !w->testAttribute(Qt::WA_ForceDisabled);
    w->setEnabled(on);
    return was != on;
  }
  if (auto* a = qobject_cast<QAction*>(c.control[which].data())) {
    const bool was = a->isEnabled();
    a->setEnabled(on);
    return was != a->isEnabled();
  }
  return false;
}

bool enabledControl(const StatusControls& c, StatusControl which) {
  const auto* w = qobject_cast<QWidget*>(c.control[which].data());
  return w && w->isEnabled();
}

bool visibleControl(const StatusControls& c, StatusControl which) {
  const auto* w = qobject_cast<QWidget*>(c.control[which].data());
  return w && w->isVisible();
}

int itemCount(const StatusControls& c, StatusControl which) {
  QObject* o = c.control[which].data();
  if (auto* combo = qobject_cast<QComboBox*>(o)) return combo->count();
  if (auto* list = qobject_cast<QListWidget*>(o)) return list->count();
  return 0;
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
  RestingStatusTimers->halt(c_point);
  RestingStatusTimers->halt(Timer6);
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
    // The bank, its dated copy and its backup; one report when any fails.
    step([] { SavePersonalBankFiles(); });
  }

  plat::setCurrentFolder(plat::documentsPath());
  recordsOk = SavePreferences() && recordsOk;
  plat::setCurrentFolder(WorkspaceFolder);

  exitRecordsWritten_ = true;
  RestingStatusTimers->halt(Timer1);
  StatusClock->stop();
  if (!recordsOk) {
    static const plat::LocalText failed{"Les préférences du programme n'ont pas pu être enregistrées.",
                                        "The program preferences could not be saved."};
    static const plat::LocalText title{"Message de Talven", "Message from Talven"};
    plat::inform(plat::localText(title, LanguageIndex), plat::localText(failed, LanguageIndex), plat::Icon::Warning);
  }
  return true;
}

// ---- Status timer -----------------------------------------------------------------

void TForm1::Timer1Timer() { statusRound(); }

bool TForm1::statusRound() {
  const StatusControls& c = statusControls(this);
  bool changed = false;
  const auto set = [&c, &changed](StatusControl which, bool on) { changed |= setEnabledControl(c, which, on); };
  if (enabledControl(c, scRetourTracer)) {
    set(scButton91, false);
    set(scCorrectionPoint, false);
  }
  const auto* typeList = qobject_cast<QComboBox*>(c.control[scGarmentType].data());
  const int garmentType = typeList ? typeList->currentIndex() : -1;
  if (visibleControl(c, scPanel40) && garmentType != 4 && garmentType != 7) {
    for (int e : {4, 5}) {
      FigureX[e] = 0.0f;
      FigureY[e] = 0.0f;
      FigureLineFlag[e] = 1.0f;
      FigureCurveFlag[e] = 0.0f;
    }
  }
  if (garmentType == 4) set(scBrasProfil, false);
  if (BustBackView == 1) {
    set(scButton91, false);
    set(scCorrectionPoint, false);
  }
  set(scUpDown13, AddedElementCount > 0);
  set(scAnnuler31, AddedElementCount > 0);
  if (visibleControl(c, scPanel20)) set(scRestituer31, false);
  set(scAllPlans, itemCount(c, scPlanList) >= 2);
  const bool measureFile = plat::getField(MeasurementFileName).size() >= 4;
  set(scApplyDeviation, measureFile);
  set(scDeviationList, measureFile);
  if (ProjectModified == 1 &&
      (BustFrontView == 1 || BustProfileView == 1 || BustBackView == 1 || ModelTraceActive == 1))
    set(scBustButton, false);
  set(scSizesButton, itemCount(c, scSizeList) >= 2);
  set(scCopyItem, FigureTop > 1);

  // The greeting is made again only when the language changes.
  static int greetingLanguage = INT_MIN;
  static QString greeting;
  if (greetingLanguage != LanguageIndex) {
    greetingLanguage = LanguageIndex;
    greeting = GreetingPanelText(LanguageIndex, greetingName());
  }
  if (!greeting.isEmpty() && sStatusBar1->panelText(0) != greeting) {
    sStatusBar1->setPanelText(0, greeting);
    changed = true;
  }
  // The clock keeps its own pace (showClock); a round shows it too, so the
  // status is whole after every round.
  showClock();

  set(scModelPicture, ModelTraceActive == 1);

  const auto* autoBox = qobject_cast<QCheckBox*>(c.control[scAutoBox].data());
  // The panel slides all the way within the tick, through each of its
  // widths in turn. Its width is the fixed width last given to it.
  const int width = SidePanelWidth(sPanel14->minimumWidth(), MouseX, MouseY, ScrollBox5->width(), Image1->width(),
                                   autoBox && autoBox->isChecked());
  if (width != sPanel14->minimumWidth()) {
    for (int step : SidePanelSlideWidths(width)) sPanel14->setFixedWidth(step);
    changed = true;
  }
  return changed;
}

void TForm1::showClock() {
  // The clock text changes once a second; reading the local time costs more
  // than asking which second it is.
  static QPointer<const TForm1> clockForm;
  static qint64 clockSecond = 0;
  const qint64 second = plat::currentSecond();
  if (clockForm != this || clockSecond != second) {
    clockForm = this;
    clockSecond = second;
    const QString clock = ClockPanelText(plat::now());
    if (sStatusBar1->panelText(1) != clock) sStatusBar1->setPanelText(1, clock);
  }
}

void TForm1::showStatusNow() {
  plat::guard([this] { statusRound(); });
}

void TForm1::StatusClockTimer() {
  showClock();
  // The next tick comes when the shown second changes.
  StatusClock->start(plat::timerInterval(1000 - plat::now().time().msec()));
}


}  // namespace talven
