// A base-builder window that records what the builders, the trousers block
// and the moulding ask of it. Every control exists and is enabled, shown and
// unchecked until the test says otherwise; the drawing is a canvas of its own.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "blocks/base_builders.h"
#include "platform/canvas.h"

namespace talven {

// What the test sets up and what the code under test writes share the same maps and fields, so a
// setter's effect shows in the matching getter at once: after setEnabled(name, false),
// isEnabled(name) is false. The maps are keyed by std::string, so names match by content and not
// by pointer.
class FakeBuilderWindow : public BaseBuilderWindow {
 public:
  void setEnabled(const char* name, bool on) override { enabled[name] = on; }
  bool isEnabled(const char* name) const override { return value(enabled, name, true); }
  bool isChecked(const char* name) const override { return value(checked, name, false); }
  bool isShown(const char* name) const override { return value(shown, name, true); }
  void setShown(const char* name, bool on) override { shown[name] = on; }
  void check(const char* name) override { checked[name] = true; }
  // A name with no stored text reads "0", which still converts to a number, where an empty text
  // would not.
  QString text(const char* name) const override {
    const auto it = texts.find(name);
    return it == texts.end() ? QStringLiteral("0") : it->second;
  }
  void setText(const char* name, const QString& t) override { texts[name] = t; }
  void setCaption(const char* name, const QString& t, plat::TColor colour) override {
    captions[name] = t;
    captionColours[name] = colour;
  }
  void setInfo(const QString& t, plat::TColor colour, bool) override {
    info = t;
    infoColour = colour;
  }
  int garmentType() const override { return type; }
  // Names exist for types 0 to 5 alone; another index, -1 included, gives a null string instead of
  // reading past the table.
  QString garmentTypeText() const override {
    static const char* const names[] = {"Chemisier cintré", "Robe courte", "Jupe courte", "Manteau court",
                                        "Pantalon long", "T-shirts cintré"};
    return type >= 0 && type < 6 ? QString::fromUtf8(names[type]) : QString();
  }
  void selectGarmentType(int t) override { type = t; }
  void selectItem(const char* name, int item) override { items[name] = item; }
  void setTypePicturesEnabled(bool on) override { pictures.assign(12, on); }
  // resize() keeps the flags already stored and fills missing ones with false. The index is not
  // checked, so t must lie in 0 to 11.
  void setTypePictureEnabled(int t, bool on) override {
    pictures.resize(12, false);
    pictures[t] = on;
  }
  void scrollTypePictures(int y) override { pictureScroll = y; }
  void setMemoList(const QStringList& list) override { memos = list; }
  int zoom() const override { return zoomValue; }
  void setZoom(int z) override { zoomValue = z; }
  int scrollY() const override { return scroll; }
  void setScrollY(int y) override { scroll = y; }
  PlanRef lineNamesPlan() const override { return plan; }
  // The call is recorded before its hook runs, so a hook that calls back into the window leaves
  // the outer command first in calls. Hooks run synchronously, which lets a test stand in for what
  // the real command would change.
  void call(BuilderCall what) override {
    calls.push_back(what);
    if (const auto it = hooks.find(what); it != hooks.end()) it->second();
  }

  void setFontColour(const char* name, plat::TColor colour) override { fontColours[name] = colour; }
  void setLeft(const char* name, int left) override { lefts[name] = left; }
  // With withImages false both canvases are nullptr, the case of a window without images.
  // Otherwise the pointer is to a member and lives as long as this object.
  plat::Canvas* drawingCanvas() override { return withImages ? &image1 : nullptr; }
  plat::Canvas* planCanvas() override { return withImages ? &image3 : nullptr; }
  QSize bustImageSize() const override { return bustSize; }
  void setDrawingOpaque() override { opaque = true; }
  int memoCount() const override { return memoItems; }

  int count(BuilderCall what) const { return static_cast<int>(std::count(calls.begin(), calls.end(), what)); }

  std::map<std::string, bool> enabled, checked, shown;
  std::map<std::string, QString> texts, captions;
  std::map<std::string, plat::TColor> captionColours;
  std::map<std::string, int> items;
  QString info;
  plat::TColor infoColour = plat::clNone;
  int type = 0;
  std::vector<bool> pictures;
  // -1 means not scrolled yet, because 0 is a real position.
  int pictureScroll = -1;
  QStringList memos;
  // Neither value is 1 or 0, so a builder that resets the zoom or the scroll leaves a visible
  // change.
  int zoomValue = 4, scroll = 300;
  PlanRef plan;  // lineNamesPlan(): the window's with nothing selected by default
  std::vector<BuilderCall> calls;
  std::map<BuilderCall, std::function<void()>> hooks;
  std::map<std::string, plat::TColor> fontColours;
  std::map<std::string, int> lefts;
  bool withImages = true;
  plat::Canvas image1{661, 900}, image3{661, 900};
  QSize bustSize{661, 900};
  bool opaque = false;
  int memoItems = 1;

 private:
  // find() is used because operator[] would insert an entry and could not be called on a const
  // map.
  static bool value(const std::map<std::string, bool>& m, const char* name, bool otherwise) {
    const auto it = m.find(name);
    return it == m.end() ? otherwise : it->second;
  }
};

}  // namespace talven
