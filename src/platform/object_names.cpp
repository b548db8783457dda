/*
 * Finds a window's controls by name in a hash of lists and, through DeferredParts, has parts built
 * when a lookup needs them. get() tries peek() first and goes on to lookFurther() only for a name
 * the index lacks; the setters use peek() alone, so they build no part. States and captions meant
 * for a pending part are kept until applyKeptTo() is given its root. Lookups are const but may
 * index the window again.
 */
#include "platform/object_names.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QToolButton>
#include <QWidget>
#include <utility>

#include "platform/deferred.h"

namespace plat {

QToolButton* namedButton(QWidget* parent, const char* name, const char* hint, bool enabled) {
  auto* button = named(new QToolButton(parent), name);
  button->setToolTip(QString::fromUtf8(hint));
  button->setEnabled(enabled);
  return button;
}

QToolButton* namedButton(QWidget* parent, const char* name, const char* caption, const char* hint, bool enabled) {
  QToolButton* button = namedButton(parent, name, hint, enabled);
  button->setText(QString::fromUtf8(caption));
  return button;
}

void NameIndex::build(QObject& root) {
  // Built while the index still searches the window, the parts find the
  // window's controls by name.
  if (searching_ && parts_ && DeferredParts::buildsAtStart()) parts_->buildAll();
  objects_.clear();
  root_ = &root;
  stale_ = false;
  searching_ = false;
  ++builds_;
  addTree(root);
}

void NameIndex::add(QObject* object) {
  if (!object || object->objectName().isEmpty()) return;
  objects_[object->objectName()].append(object);
}

// All children are added before any is descended into, which gives each name's list its search
// order. Merging the two loops would put a grandchild ahead of a later child.
void NameIndex::addTree(QObject& parent) {
  const QObjectList& children = parent.children();
  for (QObject* child : children) add(child);
  for (QObject* child : children) addTree(*child);
}

// Goes through get(), so asking can build a part or report the name as unknown.
bool NameIndex::contains(const QString& name) const { return get<QObject>(name) != nullptr; }

namespace {
// One report shared by all indexes, created on first use.
std::function<void(const QString&)>& unknownNameReport() {
  static std::function<void(const QString&)> report;
  return report;
}
}  // namespace

std::function<void(const QString&)> NameIndex::onUnknownName(std::function<void(const QString&)> report) {
  return std::exchange(unknownNameReport(), std::move(report));
}

// A name already indexed under any type is not pending, so setting the caption of something that
// is no label keeps nothing.
bool NameIndex::mayBePending(const QString& name) const {
  if (!parts_ || searching_ || objects_.contains(name)) return false;
  const QString root = parts_->holderOf(name);
  return !root.isEmpty() && parts_->isPending(root);
}

void NameIndex::setEnabled(const char* name, bool on) const {
  const QString key = QString::fromLatin1(name);
  if (auto* w = peek<QWidget>(key)) w->setEnabled(on);
  else if (auto* a = peek<QAction>(key)) a->setEnabled(on);
  else if (mayBePending(key)) keptEnabled_.insert(key, on);
}

void NameIndex::hide(const char* name) const {
  if (auto* w = peek<QWidget>(QString::fromLatin1(name))) w->hide();
}

bool NameIndex::isShown(const char* name) const {
  const QString key = QString::fromLatin1(name);
  // Only the name of a part's root is answered here; asking about a control inside a pending part
  // builds that part through get().
  if (parts_ && parts_->isPending(key) && !peek<QWidget>(key)) return false;
  const auto* w = get<QWidget>(key);
  // isHidden() reads the widget's own state: a control inside a parent that is not on screen still
  // counts as shown.
  return w && !w->isHidden();
}

bool NameIndex::isChecked(const char* name) const {
  const auto* b = get<QAbstractButton>(name);
  return b && b->isChecked();
}

void NameIndex::setCaption(const char* name, const QString& text) const {
  const QString key = QString::fromLatin1(name);
  if (auto* l = peek<QLabel>(key)) l->setText(text);
  else if (mayBePending(key)) keptCaptions_.insert(key, text);
}

void NameIndex::applyKeptTo(QObject& root) const {
  if (keptEnabled_.isEmpty() && keptCaptions_.isEmpty()) return;
  // A temporary index of this part alone, without deferred parts, so the lookups below build
  // nothing. Indexing leaves out the root itself, hence the separate add().
  NameIndex part(root);
  part.add(&root);
  for (auto it = keptEnabled_.begin(); it != keptEnabled_.end();) {
    if (auto* w = part.peek<QWidget>(it.key())) w->setEnabled(it.value());
    else if (auto* a = part.peek<QAction>(it.key())) a->setEnabled(it.value());
    else {
      // No match under this root: the entry stays kept for a part built later.
      ++it;
      continue;
    }
    it = keptEnabled_.erase(it);
  }
  for (auto it = keptCaptions_.begin(); it != keptCaptions_.end();) {
    if (auto* l = part.peek<QLabel>(it.key())) {
      l->setText(it.value());
      it = keptCaptions_.erase(it);
    } else {
      ++it;
    }
  }
}

bool NameIndex::lookFurther(const QString& name) const {
  if (!parts_ || !root_) return false;
  const QString holder = parts_->holderOf(name);
  auto* self = const_cast<NameIndex*>(this);
  if (!holder.isEmpty()) {
    if (!parts_->build(holder)) return false;
    // The new controls are not indexed yet; the flag makes the second peek() in get() index the
    // window again.
    self->markStale();
    return true;
  }
  // Not a control of a part: one made under the window since it was
  // indexed, or none.
  self->build(*root_);
  // Reported only after the new indexing, so a control made since the last one is not taken for an
  // unknown name.
  if (!objects_.contains(name) && unknownNameReport()) unknownNameReport()(name);
  return true;
}

void NameIndex::indexWholeWindow() const {
  // Noted before buildAll(), because the parts it adds call for a new index even when nothing was
  // marked stale.
  const bool partsPending = parts_ && parts_->pendingCount() > 0;
  if (partsPending) parts_->buildAll();
  // While searchUnder() is in force no index is made, so names() and duplicates() see only what
  // add() put in.
  if ((partsPending || stale_) && root_ && !searching_) const_cast<NameIndex*>(this)->build(*root_);
}

QStringList NameIndex::names() const {
  indexWholeWindow();
  return objects_.keys();
}

QStringList NameIndex::duplicates() const {
  indexWholeWindow();
  QStringList out;
  for (auto it = objects_.constBegin(); it != objects_.constEnd(); ++it)
    if (it.value().size() > 1 && !it.key().startsWith(QLatin1String("qt_"))) out << it.key();
  // The hash has no fixed order; sorting keeps the list the same from run to run.
  out.sort();
  return out;
}

}  // namespace plat
