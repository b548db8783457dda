// The named controls of one window, found in one walk over its objects and
// kept: for timers that read and set the same controls several times a
// second, where a search by name on every tick would cost more than the
// tick's own work.
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

namespace plat {

class NamedControls {
 public:
  // The object of that name under `root`: the first widget of the name, else
  // the first other object (a menu item); null when there is none. The walk
  // is made again for another root, or when a control found before has been
  // deleted; a control created later under the same root is not seen until
  // refresh().
  QObject* find(QObject* root, const QString& name);
  template <class T>
  T* get(QObject* root, const char* name) {
    return qobject_cast<T*>(find(root, QLatin1String(name)));
  }
  void refresh() { root_ = nullptr; }

 private:
  void walk(QObject* root);
  QPointer<QObject> root_;
  QHash<QString, QPointer<QObject>> byName_;
};

}  // namespace plat
