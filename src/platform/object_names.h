// Controls are known by name: every control of the windows carries its
// design name as objectName. `named` gives a new control its name; a
// NameIndex finds the named objects under a window once, so the code looks
// them up by name without searching the window each time.
#pragma once

#include <QHash>
#include <QLatin1String>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>

class QToolButton;
class QWidget;

namespace plat {

// Gives `w` its object name and returns it.
template <class T>
T* named(T* w, const char* name) {
  w->setObjectName(QLatin1String(name));
  return w;
}

// A tool button of the design: its name, hint and enabled state.
QToolButton* namedButton(QWidget* parent, const char* name, const char* hint, bool enabled);
// The same with its caption (UTF-8).
QToolButton* namedButton(QWidget* parent, const char* name, const char* caption, const char* hint, bool enabled);

class DeferredParts;

class NameIndex {
 public:
  NameIndex() = default;
  // The index of every named object under `root` (not root itself).
  explicit NameIndex(QObject& root) { build(root); }

  // Forgets what it held and indexes every named object under `root`, in
  // the order QObject::findChild searches (children before grandchildren),
  // so a lookup answers what a search from `root` would.
  void build(QObject& root);
  // Until build() is called, each lookup searches `root` afresh (for a
  // window whose controls are still being made).
  void searchUnder(QObject& root) {
    objects_.clear();
    root_ = &root;
    searching_ = true;
  }
  // Adds an object made after the index was built.
  void add(QObject* object);
  // Objects may have been added under the root since the index was built:
  // the next lookup that finds nothing indexes the root again first.
  void markStale() { stale_ = true; }
  // How many times the index searched its root (for tests).
  int builds() const { return builds_; }

  // The window's parts built on first use (platform/deferred.h): a name the
  // index does not know may be a control of one of them, which a lookup
  // then builds.
  // With DeferredParts::buildAtStart on, the first build() builds them all
  // before it indexes the window.
  void setDeferredParts(DeferredParts* parts) { parts_ = parts; }
  const DeferredParts* deferredParts() const { return parts_; }

  // The first object of that name and type; null when the window has none.
  // A name of a part not built yet builds that part, and no other; a name
  // no part holds builds nothing, and is reported (see onUnknownName).
  template <class T>
  T* get(const QString& name) const {
    if (T* t = peek<T>(name)) return t;
    // A name the window holds (of another type) is not looked for further.
    if (searching_ || objects_.contains(name)) return nullptr;
    return lookFurther(name) ? peek<T>(name) : nullptr;
  }
  template <class T>
  T* get(const char* name) const {
    return get<T>(QString::fromLatin1(name));
  }
  template <class T>
  T* get(QStringView name) const {
    return get<T>(name.toString());
  }
  bool contains(const QString& name) const;

  // Called with each name looked up in a window with parts built on first
  // use that neither the window nor any of its parts holds: a misspelt
  // name, or a control added to a part without its name (the tests fail on
  // it). Null: nothing is called. Returns the report it replaces.
  static std::function<void(const QString&)> onUnknownName(std::function<void(const QString&)> report);

  // The object of that name among the parts built; builds nothing.
  template <class T>
  T* peek(const QString& name) const {
    if (searching_) return root_ ? root_->findChild<T*>(name) : nullptr;
    if (T* t = find<T>(name)) return t;
    if (!stale_ || !root_) return nullptr;
    const_cast<NameIndex*>(this)->build(*root_);
    return find<T>(name);
  }

  // Enables or disables the widget or menu item of that name; a name with
  // no control is skipped. A name the window's parts built so far do not
  // hold, while some are still to be built, is not built for it: the last
  // state given is kept and applied when a part holding the name is built
  // (applyKeptTo).
  void setEnabled(const char* name, bool on) const;
  // Hides the widget of that name. A widget of a part not built yet is
  // hidden already: the part is not built for it.
  void hide(const char* name) const;
  // The widget is not hidden; false when there is none. The root of a part
  // not built yet is hidden: it is not built for the answer.
  bool isShown(const char* name) const;
  // The button is checked; false when there is none.
  bool isChecked(const char* name) const;
  // The label's caption; a name with no label is skipped, or kept as
  // setEnabled keeps its state.
  void setCaption(const char* name, const QString& text) const;
  // Applies to the controls under `root` (and to `root`) the states and
  // captions kept for them, and forgets them.
  void applyKeptTo(QObject& root) const;

  // Every name of the window, its parts not built yet built first.
  QStringList names() const;
  // Names that more than one object carries (Qt's own "qt_..." parts left
  // out); lookups answer the first of them. Every part is built first.
  QStringList duplicates() const;

 private:
  template <class T>
  T* find(const QString& name) const {
    const auto it = objects_.constFind(name);
    if (it == objects_.constEnd()) return nullptr;
    for (const QPointer<QObject>& o : *it)
      if (auto* t = qobject_cast<T*>(o.data())) return t;
    return nullptr;
  }
  void addTree(QObject& parent);
  // A name the index does not hold: builds the part that holds it, or
  // indexes the window again for a control made since (a name still not
  // found is reported). False when there is nowhere further to look.
  bool lookFurther(const QString& name) const;
  // Builds every part still pending, then indexes the root again when
  // anything may have been added under it.
  void indexWholeWindow() const;

  // True when `name` is a control of a part not built yet.
  bool mayBePending(const QString& name) const;

  QHash<QString, QList<QPointer<QObject>>> objects_;
  DeferredParts* parts_ = nullptr;
  mutable QHash<QString, bool> keptEnabled_;
  mutable QHash<QString, QString> keptCaptions_;
  QPointer<QObject> root_;
  bool stale_ = false;
  bool searching_ = false;
  int builds_ = 0;
};

}  // namespace plat

namespace talven {
using plat::named;
}  // namespace talven
