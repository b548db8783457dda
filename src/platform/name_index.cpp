#include "platform/name_index.h"

namespace plat {

NameIndex::NameIndex(QObject* root) {
  if (!root) return;
  add(root);
  // The one place that walks a window's whole object tree.
  const QList<QObject*> all = root->findChildren<QObject*>();
  objects_.reserve(all.size());
  for (QObject* object : all) add(object);
}

void NameIndex::add(QObject* object) {
  const QString name = object->objectName();
  // Qt names the inner parts of its own widgets "qt_..."; they are no
  // control of ours.
  if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) return;
  auto it = objects_.find(name);
  if (it == objects_.end()) {
    objects_.insert(name, object);
  } else if (it.value() != object) {
    duplicates_.append(name);
  }
}

QObject* NameIndex::find(QStringView name) const {
  const auto it = objects_.constFind(name.toString());
  return it == objects_.constEnd() ? nullptr : it.value().data();
}

}  // namespace plat
