#include "main/information_page.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "platform/events.h"
#include "platform/help_view.h"
#include "platform/object_names.h"
#include "platform/shell.h"
#include "texts/help_links.h"
#include "texts/text_tables.h"

namespace talven {

namespace {

// The French face of a control, which the window shows until a language
// table is applied.
QString FrenchCaption(const char* control) {
  QString text;
  for (const TextRow& row : FrenchTextTable())
    if (row.kind == TextKind::Caption && qstrcmp(row.control, control) == 0) text = RowText(row);
  return text;
}

// The links of sPanel68 in panel order, each with the tutorial page it
// opens; a heading (no page) starts a group. sWebLabel35 shows the base
// rules; sWebLabel1 opens the maker's site.
struct LinkRow {
  const char* name;
  const char* page;
};
const LinkRow kLinks[] = {
    {"sLabel58", nullptr},
    {"sWebLabel15", "outils_dessin"},
    {"sWebLabel16", "nouveau_projet"},
    {"sWebLabel32", "tableau_mesure"},
    {"sWebLabel20", "creation_tailles"},
    {"sLabel59", nullptr},
    {"sWebLabel26", "presentation"},
    {"sWebLabel27", "trace_a_plat"},
    {"sWebLabel35", ""},
    {"sWebLabel36", "moulage"},
    {"sWebLabel33", "traces_de_base"},
    {"sWebLabel31", "plan_de_coupe"},
    {"sWebLabel29", "isolation"},
    {"sWebLabel30", "marges"},
    {"sWebLabel28", "impression"},
    {"sWebLabel34", "elements"},
    {"sWebLabel37", "classeurs"},
    {"sWebLabel38", "modifier_mesures"},
    {"sWebLabel39", "rappel_dessin_1"},
    {"sWebLabel41", "rappel_dessin_2"},
    {"sWebLabel42", "pantalon"},
    {"sWebLabel1", ""},
};

QLabel* Heading(QWidget* parent, const char* name) {
  auto* label = named(new QLabel(FrenchCaption(name), parent), name);
  QFont f = label->font();
  f.setBold(true);
  label->setFont(f);
  label->setWordWrap(true);
  return label;
}

}  // namespace

InformationContent::InformationContent(QObject* linkFilter, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("InformationContent"));
  // One column, spaced as the box's own column that holds it.
  auto* col = new QVBoxLayout(this);
  col->setContentsMargins(0, 0, 0, 0);

  sPanel68 = named(new QWidget(this), "sPanel68");
  auto* linkColumn = new QVBoxLayout(sPanel68);
  linkColumn->setSpacing(2);
  for (const LinkRow& row : kLinks) {
    if (!row.page) {
      QLabel* heading = Heading(sPanel68, row.name);
      (qstrcmp(row.name, "sLabel58") == 0 ? sLabel58 : sLabel59) = heading;
      linkColumn->addWidget(heading);
      continue;
    }
    auto* link = named(new QLabel(FrenchCaption(row.name), sPanel68), row.name);
    link->setCursor(Qt::PointingHandCursor);
    QFont f = link->font();
    f.setUnderline(true);
    link->setFont(f);
    QPalette pal = link->palette();
    pal.setColor(QPalette::WindowText, pal.color(QPalette::Link));
    link->setPalette(pal);
    link->setWordWrap(true);
    link->installEventFilter(linkFilter);
    linkColumn->addWidget(link);
    links.push_back(link);
    if (qstrcmp(row.name, "sWebLabel35") == 0) sWebLabel35 = link;
  }
  sPanel9 = named(new QWidget(this), "sPanel9");
  sPanel9->hide();

  // Installation and getting started: the requirements, then the base
  // rules as a text the user reads and cannot change.
  sPanel69 = named(new QWidget(this), "sPanel69");
  auto* install = new QVBoxLayout(sPanel69);
  install->setSpacing(2);
  sLabel60 = Heading(sPanel69, "sLabel60");
  install->addWidget(sLabel60);
  for (auto [member, name] : {std::pair{&sLabel61, "sLabel61"}, std::pair{&sLabel62, "sLabel62"},
                              std::pair{&sLabel63, "sLabel63"}}) {
    *member = named(new QLabel(FrenchCaption(name), sPanel69), name);
    (*member)->setWordWrap(true);
    install->addWidget(*member);
  }
  Label123 = Heading(sPanel69, "Label123");
  install->addWidget(Label123);
  sRichEdit1 = named(new QTextEdit(sPanel69), "sRichEdit1");
  sRichEdit1->setReadOnly(true);
  sRichEdit1->setAcceptRichText(false);
  sRichEdit1->setPlainText(FrenchCaption("sRichEdit1"));
  sRichEdit1->setMinimumHeight(240);
  install->addWidget(sRichEdit1);

  for (QWidget* w : {sPanel68, sPanel9, sPanel69}) col->addWidget(w);
}

InformationPage::InformationPage(QWidget* parent, plat::DeferredParts* parts) : plat::LazyPage(parent) {
  setObjectName(QStringLiteral("sTabSheet9"));
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  sScrollBox2 = named(new QScrollArea(this), "sScrollBox2");
  sScrollBox2->setWidgetResizable(true);
  lay->addWidget(sScrollBox2);

  auto* box = new QWidget;
  sScrollBox2->setWidget(box);
  sScrollBox2->viewport()->installEventFilter(this);
  auto makeContent = [this, box] { return new InformationContent(this, box); };
  // Listed with the window's parts, the content is made when the box is
  // laid out (first shown) or a name of it is reached; a page measured from
  // the start has it from the start.
  if (parts && !isMeasured()) {
    content.setMaker(*parts, QStringLiteral("InformationContent"), makeContent);
  } else {
    content.setMaker(makeContent);
    content.get();
  }
  // The box is laid out when the page is first shown: until then its
  // controls cost no layout.
  contentLayout_.setMaker([this, box] {
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(4, 4, 4, 4);
    if (settings_) col->addWidget(settings_);
    col->addWidget(content.get());
    col->addStretch(1);
    return col;
  });
  contentLayout_.buildWhenShown(this);
}

void InformationPage::setSettingsPanel(QWidget* settings) {
  settings_ = settings;
  settings->setParent(sScrollBox2->widget());
  if (QVBoxLayout* col = contentLayout_.ifBuilt()) col->insertWidget(0, settings);
}

void InformationPage::sScrollBox2MouseWheel(int wheelDelta) {
  QScrollBar* bar = sScrollBox2->verticalScrollBar();
  bar->setValue(bar->value() - wheelDelta);
}

void InformationPage::sWebLabel35Click() { content->sPanel9->show(); }

QString InformationPage::linkAddress(const QLabel* link) const {
  if (!link) return {};
  for (const LinkRow& row : kLinks) {
    if (!row.page || link->objectName() != QLatin1String(row.name)) continue;
    if (qstrcmp(row.name, "sWebLabel1") == 0) return MakerHomeAddress();
    if (!*row.page) return {};
    return TutorialAddress(QLatin1String(row.page));
  }
  return {};
}

void InformationPage::openLink(const QLabel* link) {
  const InformationContent* shown = content.ifBuilt();
  if (shown && link == shown->sWebLabel35) {
    sWebLabel35Click();
    return;
  }
  // Only a web page of the maker is handed over; nothing is reported when
  // the desktop cannot open it.
  const QString address = linkAddress(link);
  if (plat::isWebAddress(QUrl(address, QUrl::StrictMode))) plat::openUrl(address);
}

bool InformationPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == sScrollBox2->viewport() && event->type() == QEvent::Wheel) {
    const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
    plat::guard([&] { sScrollBox2MouseWheel(delta); });
    return true;
  }
  const InformationContent* shown = content.ifBuilt();
  if (shown && event->type() == QEvent::MouseButtonRelease) {
    for (QLabel* link : shown->links) {
      if (watched != link) continue;
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) plat::guard([this, link] { openLink(link); });
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace talven
