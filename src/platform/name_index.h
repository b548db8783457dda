// Objects of a window found by their object name. The index is built once
// from a root object (the window: its widgets, menus and actions) and then
// answers lookups by name without walking the object tree again.
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace plat {

class NameIndex {
 public:
  NameIndex() = default;
  // Indexes `root` and every object below it that has a name (other than
  // the "qt_..." names of Qt's inner parts of widgets). Where two
  // objects share a name, the first one met (the root, then depth first in
  // child order) is kept and the name is listed in duplicates().
  explicit NameIndex(QObject* root);

  // The object named `name`, or null when there is none or it was deleted
  // since the index was built.
  QObject* find(QStringView name) const;

  // The object named `name` when it is a T, else null.
  template <class T>
  T* get(QStringView name) const {
    return qobject_cast<T*>(find(name));
  }

  int size() const { return static_cast<int>(objects_.size()); }
  const QStringList& duplicates() const { return duplicates_; }

 private:
  void add(QObject* object);
  QHash<QString, QPointer<QObject>> objects_;
  QStringList duplicates_;
};

}  // namespace plat
