// The small windows of the program: the splash window shown while the
// program starts, the about window, the pattern browser, the help window and
// an empty auxiliary window.
#pragma once

#include <QDialog>
#include <QString>

#include "platform/widgets.h"

class QAction;
class QLabel;
class QMenuBar;

namespace plat {
class HelpView;
}

namespace talven {

// The splash window: names the collection that will be loaded.
class TForm8 : public QDialog {
  Q_OBJECT
 public:
  explicit TForm8(QWidget* parent = nullptr);
  QLabel* Label3 = nullptr;
  QLabel* Label400 = nullptr;
  plat::ImageView* Image1 = nullptr;
  // The collection name read from the settings record.
  QString collectionName() const { return collectionName_; }

 private:
  QString collectionName_;
};

// Text shown by the splash for a stored collection name: the name when it
// holds 6 characters or more, else "(Aucune collection)".
QString SplashCollectionText(const QString& storedName);

// The about window.
class TForm7 : public QDialog {
  Q_OBJECT
 public:
  explicit TForm7(QWidget* parent = nullptr);
};

// The pattern browser.
class TForm10 : public QDialog {
  Q_OBJECT
 public:
  explicit TForm10(QWidget* parent = nullptr);
};

// The empty auxiliary window.
class TForm11 : public QDialog {
  Q_OBJECT
 public:
  explicit TForm11(QWidget* parent = nullptr);
};

// The address of a help topic's page; empty for a topic without one.
QString HelpTopicAddress(int topic);

// The help window: the page of the current HelpTopic, shown as a link the
// user's browser opens (nothing is fetched here).
class TForm12 : public QDialog {
  Q_OBJECT
 public:
  explicit TForm12(QWidget* parent = nullptr);
  void Close1Click();

  QMenuBar* MainMenu1 = nullptr;
  QAction* Close1 = nullptr;
  plat::HelpView* CppWebBrowser1 = nullptr;
};

}  // namespace talven
