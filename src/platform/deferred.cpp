#include "platform/deferred.h"

#include <QEvent>
#include <QLayout>
#include <QTimer>
#include <utility>

#include "platform/events.h"
#include "platform/screen_fit.h"

namespace plat {

namespace {

// Takes part in the Tab order on its own (a compound control's inner
// control does through it).
bool takesTab(const QWidget* w) { return w->focusPolicy() != Qt::NoFocus && !w->focusProxy(); }

}  // namespace

int DeferredParts::add(const QString& rootName, std::function<QWidget*()> build, std::function<void()> finish) {
  // Widgets join their window's focus chain in the order they are made: the
  // last control made so far that takes focus is where the part's belong.
  QWidget* last = window_ ? window_->previousInFocusChain() : nullptr;
  while (last && last != window_ && !takesTab(last)) last = last->previousInFocusChain();
  parts_.push_back({rootName, std::move(build), std::move(finish), false, last != window_ ? last : nullptr, {}});
  return static_cast<int>(parts_.size()) - 1;
}

void DeferredParts::joinTabOrder(std::size_t at, QWidget& root) {
  Part& part = parts_[at];
  if (!window_ || !part.after || root.window() != window_) return;
  // The part's controls that take focus, in the order they were made (at
  // the end of the chain, before the window).
  std::vector<QWidget*> controls;
  for (QWidget* w = &root; w && w != window_; w = w->nextInFocusChain())
    if ((w == &root || root.isAncestorOf(w)) && takesTab(w)) controls.push_back(w);
  if (controls.empty()) return;
  // After the control made before the part, and after the parts added
  // before it at the same place and built already.
  QWidget* previous = part.after;
  for (std::size_t j = 0; j < at; ++j)
    if (parts_[j].after == part.after && parts_[j].lastControl) previous = parts_[j].lastControl;
  for (QWidget* w : controls) {
    QWidget::setTabOrder(previous, w);
    previous = w;
  }
  part.lastControl = controls.back();
}

void DeferredParts::setNames(const QHash<QString, QStringList>& namesByRoot) {
  holders_.clear();
  for (auto it = namesByRoot.cbegin(); it != namesByRoot.cend(); ++it)
    for (const QString& name : it.value()) holders_.insert(name, it.key());
}

QString DeferredParts::holderOf(const QString& name) const {
  for (const Part& p : parts_)
    if (p.rootName == name) return name;
  const QString root = holders_.value(name);
  for (const Part& p : parts_)
    if (p.rootName == root) return root;
  return {};
}

bool DeferredParts::isPending(const QString& rootName) const {
  for (const Part& p : parts_)
    if (!p.built && p.rootName == rootName) return true;
  return false;
}

bool DeferredParts::buildPart(std::size_t at) {
  if (parts_[at].built) return false;
  parts_[at].built = true;
  ++built_;
  // Building may add parts: the list is read again by number afterwards.
  const std::function<QWidget*()> build = parts_[at].build;
  QWidget* root = build ? build() : nullptr;
  if (root) joinTabOrder(at, *root);
  const std::function<void()> finish = parts_[at].finish;
  if (finish) finish();
  if (root && onBuilt_) onBuilt_(*root);
  return true;
}

bool DeferredParts::build(const QString& rootName) {
  // Index-based: building a part may add parts.
  for (std::size_t i = 0; i < parts_.size(); ++i)
    if (!parts_[i].built && parts_[i].rootName == rootName) return buildPart(i);
  return false;
}

void DeferredParts::buildAt(int part) {
  if (part >= 0 && static_cast<std::size_t>(part) < parts_.size()) buildPart(std::size_t(part));
}

bool DeferredParts::buildNext() {
  for (std::size_t i = 0; i < parts_.size(); ++i)
    if (!parts_[i].built) return buildPart(i);
  return false;
}

int DeferredParts::pendingCount() const {
  int n = 0;
  for (const Part& p : parts_) n += !p.built;
  return n;
}

QStringList DeferredParts::pendingNames() const {
  QStringList out;
  for (const Part& p : parts_)
    if (!p.built) out << p.rootName;
  return out;
}

QStringList DeferredParts::rootNames() const {
  QStringList out;
  for (const Part& p : parts_) out << p.rootName;
  return out;
}

namespace {
bool partsBuiltAtStart = false;
}  // namespace

void DeferredParts::buildAtStart(bool on) { partsBuiltAtStart = on; }
bool DeferredParts::buildsAtStart() { return partsBuiltAtStart; }

namespace {
bool lazyPagesAllowed = false;
}  // namespace

LazyPage::LazyPage(QWidget* parent) : QWidget(parent), measured_(!lazyPagesAllowed) {}

void LazyPage::allow(bool allowed) { lazyPagesAllowed = allowed; }

bool LazyPage::event(QEvent* event) {
  if (!measured_ && event->type() == QEvent::Show) {
    QWidget* top = window();
    const bool fitted = top == this || fitsScreen(top);
    setMeasured(true);
    if (fitted && !fitsScreen(top)) {
      // The page makes its window too large for the screen: the window
      // takes its scroll area before the page counts (not while the page is
      // being shown).
      setMeasured(false);
      QTimer::singleShot(0, this, [this] {
        setMeasured(true);
        fitToScreen(window());
      });
    }
  }
  return QWidget::event(event);
}

void LazyPage::beforeMeasured(std::function<void()> fn) {
  if (!fn) return;
  if (measured_) fn();
  else beforeMeasured_.push_back(std::move(fn));
}

// The page's size changes: every layout above it asks again.
void LazyPage::setMeasured(bool measured) {
  // What is queued runs once, in order, and what it queues after it; taken
  // out of the list first, so that a page measured again meanwhile runs
  // none of it twice.
  while (measured && !measured_ && !beforeMeasured_.empty()) {
    const std::vector<std::function<void()>> queued = std::exchange(beforeMeasured_, {});
    for (const auto& fn : queued) fn();
  }
  measured_ = measured;
  for (QWidget* w = this; w && !w->isWindow(); w = w->parentWidget()) w->updateGeometry();
}

namespace {
// Holds a layout until its widget is first shown; the layout goes with the
// holder when it was never given.
class PendingLayout : public QObject {
 public:
  PendingLayout(QWidget* widget, QLayout* layout) : QObject(widget), widget_(widget), layout_(layout) {}
  ~PendingLayout() override { delete layout_; }
  void give() {
    if (QLayout* layout = std::exchange(layout_, nullptr)) widget_->setLayout(layout);
  }

 private:
  QWidget* widget_;
  QLayout* layout_;
};
}  // namespace

void setLayoutWhenShown(QWidget* widget, QLayout* layout) {
  if (!widget || !layout) return;
  if (!lazyPagesAllowed) {
    widget->setLayout(layout);
    return;
  }
  auto* pending = new PendingLayout(widget, layout);
  onFirstShow(widget, [pending] {
    pending->give();
    pending->deleteLater();
  });
}

}  // namespace plat
