// The help menu, the bank downloads, the help buttons, the about window and
// the pattern browser of the main window.
#include <QAction>
#include <QBoxLayout>
#include <QToolButton>
#include <utility>

#include "editing/height_width_panel.h"
#include "main/form1.h"
#include "platform/events.h"
#include "platform/object_names.h"
#include "platform/shell.h"
#include "projects/collections_panel.h"
#include "texts/aux_windows.h"
#include "texts/help_links.h"
#include "texts/help_windows.h"

namespace talven {

// The four handlers from here to TelechergeClick open the same help topic, so a change of topic
// for one menu item means changing its handler alone.
void TForm1::A2Click() { OpenHelpWindow(HelpTopicExamples); }
void TForm1::B2Click() { OpenHelpWindow(HelpTopicExamples); }
void TForm1::B3Click() { OpenHelpWindow(HelpTopicExamples); }
void TForm1::TelechergeClick() { OpenHelpWindow(HelpTopicExamples); }
void TForm1::SpeedButton21_redimentionneClick() { OpenHelpWindow(HelpTopicMeasureTool); }

// The desktop opens these in the user's browser or mail program; nothing is
// reported when it cannot.
void TForm1::EmailVARDELIS1Click() { plat::openUrl(MakerHomeAddress()); }
void TForm1::Accslaide1Click() { plat::openUrl(HelpIndexAddress()); }
void TForm1::Dmovido1Click() { plat::openUrl(DemoVideosAddress()); }
// The "#isolation" fragment makes the browser open the drawing-tool help at that section instead
// of at the top of the page.
void TForm1::SpeedButton21_helpClick() { plat::openUrl(DrawingToolHelpAddress(QStringLiteral("#isolation"))); }
void TForm1::DemandedinfromationEmail1Click() { plat::openUrl(InformationRequestAddress()); }

void TForm1::AproposdeTv81Click() { ShowAboutWindow(); }
void TForm1::SpeedButton35Click() { ShowPatternBrowser(); }

// Also runs from the history panel's own close button. The panel is hidden and not deleted, so
// Recuper_tracerClick can fill and show the same one again.
void TForm1::fermer_pinceauClick() {
  if (auto* panel = controls().get<QWidget>("sPanel60")) panel->hide();
}

// sPanel16 must exist before this runs, since its layout is read without a null check.
void TForm1::bindHelpHandlers() {
  const std::pair<const char*, void (TForm1::*)()> items[] = {
      {"A2", &TForm1::A2Click},
      {"B2", &TForm1::B2Click},
      {"B3", &TForm1::B3Click},
      {"Telecherge", &TForm1::TelechergeClick},
      {"AproposdeTv81", &TForm1::AproposdeTv81Click},
      {"Accslaide1", &TForm1::Accslaide1Click},
      {"EmailVARDELIS1", &TForm1::EmailVARDELIS1Click},
      {"DemandedinfromationEmail1", &TForm1::DemandedinfromationEmail1Click},
      {"Dmovido1", &TForm1::Dmovido1Click},
  };
  // A name with no matching action is skipped. The handler is copied into h because items is local
  // and is gone by the time the user picks a menu entry.
  for (const auto& [name, handler] : items)
    if (QAction* item = controls().get<QAction>(name)) plat::onTriggered(item, [this, h = handler] { (this->*h)(); });

  // The help button at the top of the cutting-plan panel.
  SpeedButton21_help = plat::namedButton(sPanel16, "SpeedButton21_help", "Accès à l'Aide", true);
  SpeedButton21_help->setText(QStringLiteral("?"));
  // Index 0 puts the button above what the column already holds, and AlignRight keeps it from
  // stretching across. Without a box layout the cast gives null and the button is not placed.
  if (auto* column = qobject_cast<QBoxLayout*>(sPanel16->layout())) column->insertWidget(0, SpeedButton21_help, 0, Qt::AlignRight);
  plat::onClick(SpeedButton21_help, [this] { SpeedButton21_helpClick(); });
  plat::onClick(collections().SpeedButton35, [this] { SpeedButton35Click(); });
}

}  // namespace talven
