#include "main/information_page.h"

#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "platform/events.h"
#include "platform/object_names.h"

namespace talven {

InformationPage::InformationPage(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("sTabSheet9"));
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  sScrollBox2 = named(new QScrollArea(this), "sScrollBox2");
  sScrollBox2->setWidgetResizable(true);
  lay->addWidget(sScrollBox2);

  auto* content = new QWidget;
  auto* col = new QVBoxLayout(content);
  sPanel68 = named(new QWidget(content), "sPanel68");
  auto* links = new QVBoxLayout(sPanel68);
  sWebLabel35 =
      named(new QLabel(QStringLiteral("Règle de base pour bien démarrer dans Talven v3"), sPanel68), "sWebLabel35");
  sWebLabel35->setCursor(Qt::PointingHandCursor);
  QFont f = sWebLabel35->font();
  f.setUnderline(true);
  sWebLabel35->setFont(f);
  sWebLabel35->setWordWrap(true);
  sWebLabel35->installEventFilter(this);
  links->addWidget(sWebLabel35);
  col->addWidget(sPanel68);
  sPanel9 = named(new QWidget(content), "sPanel9");
  sPanel9->hide();
  col->addWidget(sPanel9);
  col->addStretch(1);
  sScrollBox2->setWidget(content);
  sScrollBox2->viewport()->installEventFilter(this);
}

void InformationPage::sScrollBox2MouseWheel(int wheelDelta) {
  QScrollBar* bar = sScrollBox2->verticalScrollBar();
  bar->setValue(bar->value() - wheelDelta);
}

void InformationPage::sWebLabel35Click() { sPanel9->show(); }

bool InformationPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == sScrollBox2->viewport() && event->type() == QEvent::Wheel) {
    const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
    plat::guard([&] { sScrollBox2MouseWheel(delta); });
    return true;
  }
  if (watched == sWebLabel35 && event->type() == QEvent::MouseButtonRelease) {
    if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) plat::guard([this] { sWebLabel35Click(); });
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace talven
