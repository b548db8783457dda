// The settings tab in the window: the settings panel placed on the settings
// and information tab and given what its choices change, the pixels per
// centimetre, the information line kept in step with the page tabs, and the
// small floating panels that open on mouse-over (the line-catch zone
// sPanel61 and the grid panel sPanel19).
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QListWidget>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <tuple>

#include "canvas/figure_model.h"
#include "canvas/line_lengths.h"
#include "canvas/mouse_move.h"
#include "canvas/mouse_state.h"
#include "canvas/trace_state.h"
#include "main/form1.h"
#include "main/form1_tools.h"
#include "main/tool_grid.h"
#include "main/information_page.h"
#include "main/settings_panel.h"
#include "measures/measures_panel.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "platform/object_names.h"
#include "program/program_state.h"
#include "texts/texts_state.h"

namespace talven {

namespace {

constexpr plat::LocalText kMeasurePageAction{"Action possible : Rappeler ou Créer un nouveau fichier de mesure",
                                             "Possible action: Recall or Create a new measurement file"};

// The mouse events the settings handlers answer: the hover of the two
// floating-panel buttons and of the tool panel, a press in ScrollBox3.
class SettingsEvents : public QObject {
 public:
  explicit SettingsEvents(TForm1* form) : QObject(form), f_(form) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type t = event->type();
    const QString name = watched->objectName();
    if (t == QEvent::Enter && name == QLatin1String("SpeedButton27_coef")) {
      plat::guard([this] { f_->SpeedButton27_coefMouseMove(); });
    } else if (t == QEvent::Enter && name == QLatin1String("SpeedButton140")) {
      plat::guard([this] { f_->SpeedButton140MouseMove(); });
    } else if ((t == QEvent::MouseMove || t == QEvent::Enter) && watched == f_->sPanel3) {
      plat::guard([this] { f_->sPanel3MouseMove(); });
    } else if (t == QEvent::MouseButtonPress && watched->parent() &&
               watched->parent()->objectName() == QLatin1String("ScrollBox3")) {
      // A press lands on the box's viewport; the box takes the focus.
      if (auto* box = qobject_cast<QWidget*>(watched->parent())) box->setFocus();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  TForm1* f_;
};

}  // namespace

SettingsPanel& TForm1::settings() const { return *settings_; }

void TForm1::buildSettingsTab() {
  SettingsPanel::Calls calls;
  calls.applyZoom = [this] { sTrackBar1Change(); };
  calls.refreshBustImage = [this] { Image2->update(); };
  calls.redrawBustFill = [this] { Image1MouseMove(MouseX, MouseY); };
  calls.setPenWidth = [this](int width) {
    Image1->canvas().pen().width = width;
    Image3->canvas().pen().width = width;
    PenWidth = width;
  };
  calls.drawBustFrontView = [this] { DrawBustFrontView(); };
  calls.setInfo = [this](const QString& text, plat::TColor colour) { setInfo(text, colour); };
  calls.joinBasePoints = [this] { sSpeedButton4_correction3Click(); };
  calls.redrawFigure = [this] { RepaintFigure(); };
  settings_->setCalls(std::move(calls));

  // The floating panels that open on mouse-over: the line-catch zone and
  // the grid steps, with their two buttons on the tool panel.
  QWidget* central = centralWidget();
  sPanel61.setMaker(parts_, QStringLiteral("sPanel61"), [this, central] {
    auto* panel = named(new QWidget(central), "sPanel61");
    panel->setAutoFillBackground(true);
    auto* catchLay = new QVBoxLayout(panel);
    catchLay->setContentsMargins(2, 2, 2, 2);
    sListBox2 = named(new QListWidget(panel), "sListBox2");
    sListBox2->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    sListBox2->setFixedSize(40, 80);
    catchLay->addWidget(sListBox2);
    panel->adjustSize();
    panel->hide();
    // The start and each new project choose the first zone; only the user,
    // on the list shown, chooses another.
    sListBox2->setCurrentRow(0);
    return panel;
  });

  auto* events = new SettingsEvents(this);
  if (auto* grid = qobject_cast<QGridLayout*>(toolPanelHost->layout())) {
    constexpr int columns = 4;
    int i = NextFreeToolCell(*grid, columns);
    for (const auto& [name, caption, hint] :
         {std::tuple{"SpeedButton27_coef", "Zone", "Elargir ou rétrécir la zone de détection des droites ou courbes"},
          std::tuple{"SpeedButton140", "Lignes", "Accès aux lignes"}}) {
      auto* b = named(new QToolButton(toolPanelHost), name);
      b->setText(QString::fromUtf8(caption));
      b->setToolTip(QString::fromUtf8(hint));
      b->setFixedSize(48, 24);
      b->installEventFilter(events);
      grid->addWidget(b, i / columns, i % columns);
      ++i;
    }
  }
  sPanel3->setMouseTracking(true);
  sPanel3->installEventFilter(events);
  if (auto* box = controls().get<QAbstractScrollArea>("ScrollBox3")) {
    box->setFocusPolicy(Qt::StrongFocus);
    box->viewport()->installEventFilter(events);
  }

  QObject::connect(sPageControl2, &QTabWidget::currentChanged, this, [this] {
    plat::guard([this] {
      QWidget* page = sPageControl2->currentWidget();
      if (page == sTabSheet4) sTabSheet4Show();
      else if (page == measures_) sTabSheet5Show();
    });
  });
}

void TForm1::sComboBox_pixel_cmChange() {
  // The empty last item is not a number: reported, and the value stays.
  const int choice = sComboBox_pixel_cm->currentIndex();
  if (choice < 0 || choice > (MaxPixelsPerCm - MinPixelsPerCm) / 2) {
    plat::reportNotANumber(sComboBox_pixel_cm->currentText(), LanguageIndex);
    return;
  }
  PixelsPerCm = UsablePixelsPerCm(PixelsPerCmForChoice(choice));
}

void TForm1::sTabSheet4Show() {
  if (SavedGuidanceCaption.size() > 2) message_info->setText(SavedGuidanceCaption);
}

void TForm1::sTabSheet5Show() {
  if (SavedGuidanceCaption.size() < 2) SavedGuidanceCaption = message_info->text().left(SavedGuidanceCaptionSize);
  setInfo(plat::localText(kMeasurePageAction, LanguageIndex), plat::clMaroon);
}

void TForm1::SpeedButton27_coefMouseMove() {
  sPanel61->move(40, 166);
  sPanel61->show();
  sPanel61->raise();
}

void TForm1::SpeedButton140MouseMove() {
  if (auto* panel = controls().get<QWidget>("sPanel19")) {
    panel->setGeometry(120, 498, 137, 125);
    panel->show();
    panel->raise();
  }
}

void TForm1::sPanel3MouseMove() {
  for (const char* name : {"sPanel59", "sPanel61"}) controls().hide(name);
}

}  // namespace talven
