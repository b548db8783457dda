#include "projects/browser_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/events.h"
#include "platform/object_names.h"
#include "platform/widgets.h"
#include "projects/project_browser.h"

namespace talven {

namespace {

struct SheetNames {
  const char* sheet;
  const char* box;
  const char* caption;
  const char* count;
  const char* name;
  const char* remove;
  const char* refresh;
};

// By BrowserPage; the tabs show the women's page first.
const SheetNames kSheets[4] = {
    {"TabSheet18", "ScrollBox1", "Talven (H)", "Label36", "Label38", "sSpeedButton80000", "SpeedButton1308"},
    {"TabSheet19", "ScrollBox3", "Talven (F)", "Label7", "Label34", "sSpeedButton58000", "SpeedButton1307"},
    {"TabSheet20", "ScrollBox2", "Talven (E)", "Label40", "Label42", "sSpeedButton79000", "SpeedButton1305"},
    {"TabSheet21", "ScrollBox4", "Les Bases", "Label45", nullptr, nullptr, nullptr},
};
constexpr int kTabOrder[4] = {WomenPage, MenPage, ChildPage, BasePage};

}  // namespace

BrowserPanel::BrowserPanel(QTabWidget* tabs, QWidget* parent) : QWidget(parent), PageControl15(tabs) {
  setObjectName(QStringLiteral("browserBar"));
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  // The thin bar that folds or opens the panel; the window puts it along
  // the panel's left edge.
  sSpeedButton14 = named(new QToolButton(this), "sSpeedButton14");
  sSpeedButton14->setFixedWidth(8);
  // The switch between the user's projects and the models; the window
  // shows it as the bank choice of its top bar.
  sRadioButton10 = named(new QRadioButton(QStringLiteral("Talven  personnel"), this), "sRadioButton10");
  sRadioButton11 = named(new QRadioButton(QStringLiteral("Modèle"), this), "sRadioButton11");
  sRadioButton10->setChecked(true);
  CheckBox4 = named(new QCheckBox(QStringLiteral("Mannequin"), this), "CheckBox4");
  CheckBox4->setToolTip(QStringLiteral("Rappel du projet avec son mannequin"));
  grid->addWidget(CheckBox4, 0, 1, 1, 3);
  SpeedButton400 = named(new QToolButton(this), "SpeedButton400");
  SpeedButton300 = named(new QToolButton(this), "SpeedButton300");
  SpeedButton200 = named(new QToolButton(this), "SpeedButton200");
  SpeedButton400->setText(QStringLiteral("H"));
  SpeedButton300->setText(QStringLiteral("F"));
  SpeedButton200->setText(QStringLiteral("E"));
  // The page buttons and the radios keep their size in a narrow panel.
  for (QToolButton* b : {SpeedButton400, SpeedButton300, SpeedButton200}) b->setFixedSize(24, 22);
  for (QRadioButton* r : {sRadioButton10, sRadioButton11}) r->setMinimumWidth(r->sizeHint().width());
  auto* pageRow = new QHBoxLayout;
  sLabel147 = named(new QLabel(QStringLiteral("Aperçu"), this), "sLabel147");
  pageRow->addWidget(sLabel147);
  pageRow->addWidget(SpeedButton400);
  pageRow->addWidget(SpeedButton300);
  pageRow->addWidget(SpeedButton200);
  pageRow->addStretch(1);
  grid->addLayout(pageRow, 1, 1, 1, 3);
  ProgressBar4 = named(new QProgressBar(this), "ProgressBar4");
  ProgressBar4->setValue(0);
  ProgressBar4->hide();
  Label133 = named(new QLabel(QStringLiteral("Wait..."), this), "Label133");
  Label133->hide();
  grid->addWidget(ProgressBar4, 2, 1);
  grid->addWidget(Label133, 2, 2, 1, 2);

  for (int page : kTabOrder) {
    const SheetNames& n = kSheets[page];
    Page& p = pages[page];
    p.sheet = named(new QWidget, n.sheet);
    auto* lay = new QVBoxLayout(p.sheet);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* head = new QHBoxLayout;
    p.count = named(new QLabel(QStringLiteral("0"), p.sheet), n.count);
    head->addWidget(p.count);
    if (n.name) {
      p.name = named(new QLabel(QStringLiteral("..."), p.sheet), n.name);
      head->addWidget(p.name, 1);
      p.remove = named(new QToolButton(p.sheet), n.remove);
      p.remove->setToolTip(QStringLiteral("Supprimer la mesure en cours"));
      p.remove->setEnabled(false);
      head->addWidget(p.remove);
      p.refresh = named(new QToolButton(p.sheet), n.refresh);
      head->addWidget(p.refresh);
    } else {
      head->addStretch(1);
    }
    lay->addLayout(head);
    p.box = named(new QScrollArea(p.sheet), n.box);
    p.box->setFocusPolicy(Qt::StrongFocus);
    p.box->setWidgetResizable(false);
    p.content = new QWidget;
    p.content->resize(ThumbnailLeft + ThumbnailWidth + ThumbnailGap, ThumbnailGap);
    p.box->setWidget(p.content);
    lay->addWidget(p.box, 1);
    tabs->addTab(p.sheet, QLatin1String(n.caption));
  }
  // The women's thumbnails scroll by the wheel's own delta, a notch 120
  // pixels, as the other picture boxes of the window do.
  plat::onWheel(pages[WomenPage].box->viewport(), [this](int delta) { ScrollBox3MouseWheel(delta); });
}

void BrowserPanel::ScrollBox3MouseWheel(int delta) {
  if (activePage() != WomenPage) return;
  QScrollBar* bar = pages[WomenPage].box->verticalScrollBar();
  bar->setValue(bar->value() - delta);  // the bar keeps it within its range
}

int BrowserPanel::activePage() const {
  const QWidget* current = PageControl15->currentWidget();
  for (int i = 0; i < 4; ++i)
    if (pages[i].sheet == current) return i;
  return -1;
}

void BrowserPanel::setActivePage(int page) {
  if (page >= 0 && page < 4) PageControl15->setCurrentWidget(pages[page].sheet);
}

plat::ImageView* BrowserPanel::addThumbnail(int page, int left, int top) {
  if (page < 0 || page > 3) return nullptr;
  Page& p = pages[page];
  auto* view = new plat::ImageView(p.content);
  view->move(left, top);
  view->setImageSize(ThumbnailWidth, ThumbnailHeight);
  view->setCursor(Qt::PointingHandCursor);
  view->show();
  p.thumbs.push_back(view);
  const int bottom = top + ThumbnailHeight + ThumbnailGap;
  p.content->resize(p.content->width(), std::max(p.content->height(), bottom));
  return view;
}

void BrowserPanel::clearThumbnails() {
  // The list is rebuilt from inside a thumbnail's own handlers (recalling a
  // model lists the collection again): each thumbnail leaves the page and
  // falls silent at once, and is freed once control is back in the event
  // loop, never while its own event is being handled.
  for (int page = 0; page < 4; ++page) {
    for (plat::ImageView* v : pages[page].thumbs) {
      v->blockSignals(true);
      v->hide();
      v->deleteLater();
    }
    pages[page].thumbs.clear();
    pages[page].content->resize(pages[page].content->width(), ThumbnailGap);
  }
}

std::vector<plat::ImageView*> BrowserPanel::thumbnails(int page) const {
  if (page < 0 || page > 3) return {};
  return pages[page].thumbs;
}

void BrowserPanel::setDeleteEnabled(bool enabled) {
  for (int page : {MenPage, WomenPage, ChildPage})
    if (pages[page].remove) pages[page].remove->setEnabled(enabled);
}

}  // namespace talven
