// The settings and information tab of the main page control, sTabSheet9:
// a scroll box (sScrollBox2) holding the settings panel, then the tutorial
// links (sPanel68), the base rules (sPanel9, shown from its link) and the
// installation and getting-started panel (sPanel69). The wheel over the box
// moves it by exactly the wheel's delta. The links, the base rules and the
// getting-started panel are made when the page is first shown,
// or when one of their controls is first reached by name.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "platform/deferred.h"

class QLabel;
class QScrollArea;
class QTextEdit;
class QVBoxLayout;
class QWheelEvent;

namespace talven {

// The links, the base rules and the getting-started panel of the page, in
// one column (InformationContent). `linkFilter` receives the links' mouse
// events.
class InformationContent : public QWidget {
 public:
  InformationContent(QObject* linkFilter, QWidget* parent);

  QWidget* sPanel68 = nullptr;  // the tutorial links
  QLabel* sLabel58 = nullptr;   // "Tutoriels"
  QLabel* sLabel59 = nullptr;   // "Tutoriel (Youtube)"
  QLabel* sWebLabel35 = nullptr;
  std::vector<QLabel*> links;   // every web label, sWebLabel35 included, in panel order
  QWidget* sPanel9 = nullptr;   // the base rules, hidden until asked for
  // Installation and getting started.
  QWidget* sPanel69 = nullptr;
  QLabel* sLabel60 = nullptr;   // "Installation"
  QLabel* sLabel61 = nullptr;
  QLabel* sLabel62 = nullptr;
  QLabel* sLabel63 = nullptr;
  QLabel* Label123 = nullptr;   // the heading of the getting-started text
  QTextEdit* sRichEdit1 = nullptr;  // the getting-started text, read-only
};

class InformationPage : public plat::LazyPage {
 public:
  // With `parts`, the page's content is one of the window's parts built on
  // first use (see plat::DeferredParts); without, it is made with the page.
  explicit InformationPage(QWidget* parent = nullptr, plat::DeferredParts* parts = nullptr);

  // The settings panel goes first in the box, before the links.
  void setSettingsPanel(QWidget* settings);

  // The wheel over sScrollBox2: its vertical position moves by minus the
  // wheel's delta.
  void sScrollBox2MouseWheel(int wheelDelta);
  // "Règle de base pour bien démarrer…": shows the panel of the base rules.
  void sWebLabel35Click();
  // A tutorial link: hands its page to the user's browser.
  void openLink(const QLabel* link);

  // The page a link opens; empty for a label that is not a link of the page.
  QString linkAddress(const QLabel* link) const;

  QScrollArea* sScrollBox2 = nullptr;
  plat::Deferred<InformationContent> content;  // the links and the getting-started panel

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* settings_ = nullptr;
  plat::Deferred<QVBoxLayout> contentLayout_;
};

}  // namespace talven
