/*
 * Answers lookups by object name from a map that one walk over a root's descendants fills. A
 * lookup walks again when the root has changed or the stored object is gone.
 */
#include "platform/named_controls.h"

#include <QWidget>

namespace plat {

void NamedControls::walk(QObject* root) {
  root_ = root;
  byName_.clear();
  if (!root) return;
  for (QObject* o : root->findChildren<QObject*>()) {
    const QString name = o->objectName();
    if (name.isEmpty()) continue;
    // A widget replaces a stored object that is no widget, but not an earlier widget.
    auto it = byName_.find(name);
    if (it == byName_.end()) byName_.insert(name, o);
    else if (o->isWidgetType() && !(*it && (*it)->isWidgetType())) *it = o;
  }
}

QObject* NamedControls::find(QObject* root, const QString& name) {
  if (!root) return nullptr;
  if (root_ != root) walk(root);
  auto it = byName_.constFind(name);
  if (it == byName_.constEnd()) return nullptr;
  if (!*it) {  // deleted since the walk: the window has changed
    walk(root);
    it = byName_.constFind(name);
    if (it == byName_.constEnd()) return nullptr;
  }
  return it->data();
}

}  // namespace plat
