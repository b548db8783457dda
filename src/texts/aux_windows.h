// The small windows of the program: the splash window shown while the
// program starts, the about window, the pattern browser and an empty
// auxiliary window. The help window is in help_windows.h.
#pragma once

#include <QDialog>
#include <QIcon>
#include <QPointer>
#include <QString>

#include "platform/widgets.h"

class QFrame;
class QLabel;
class QScrollArea;
class QToolButton;

namespace plat {
class DirectoryListBox;
class FileListBox;
}  // namespace plat

namespace talven {

// The program's icon, drawn as the splash picture is.
QIcon ProgramIcon();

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

// The about window: the three drawing methods and the version, in the
// language of LanguageIndex when it is made.
class TForm7 : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kDesignWidth = 530;
  static constexpr int kDesignHeight = 671;
  explicit TForm7(QWidget* parent = nullptr);

  plat::ImageView* Image1 = nullptr;  // 113 x 200, our own picture
  QLabel* Label1 = nullptr;           // "TALVEN v3.3"
  QLabel* Label5 = nullptr;           // the version line
  QLabel* Label2 = nullptr;           // "INTRODUCTION :"
  QLabel* Label3 = nullptr;           // the paragraphs, word-wrapped
  QLabel* Label8 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Label6 = nullptr;
  QToolButton* SpeedButton1 = nullptr;  // "Close"

  void SpeedButton1Click();
};

// The pattern browser: a folder list bound to the list of the project files
// of the chosen folder. Making it makes Documents/Vardelis/Talven of the
// home folder the current folder, and the lists start there.
class TForm10 : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kDesignWidth = 603;
  static constexpr int kDesignHeight = 589;
  explicit TForm10(QWidget* parent = nullptr);

  plat::DirectoryListBox* DirectoryListBox1 = nullptr;
  plat::FileListBox* FileListBox1 = nullptr;  // mask "*.kvr"
  QScrollArea* ScrollBox1 = nullptr;
  plat::ImageView* Image1 = nullptr;
  plat::UpDown* UpDown1 = nullptr;
  QLabel* Label1 = nullptr;  // "Classeur :"
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;  // "Projet : "
  QLabel* sLabel1 = nullptr;
  QLabel* Label4 = nullptr;  // "Qt :"
  QLabel* Label5 = nullptr;
  QToolButton* SpeedButton2 = nullptr;  // "Fermer"
  QFrame* Bevel1 = nullptr;             // frames the bottom row

  void SpeedButton2Click();
};

// The folder the pattern browser opens on: Documents/Vardelis/Talven of the
// home folder.
QString PatternBrowserFolder();
// What making the pattern browser sets: the year folders' root is the
// current folder (a failure is ignored).
void EnterPatternBrowserFolder();

// The empty auxiliary window.
class TForm11 : public QDialog {
  Q_OBJECT
 public:
  explicit TForm11(QWidget* parent = nullptr);
};

// The about window and the pattern browser most recently made (null once
// destroyed).
inline QPointer<TForm7> Form7;
inline QPointer<TForm10> Form10;

// Each opening makes a new window, shows it modally and destroys it when the
// display returns.
void ShowAboutWindow();
void ShowPatternBrowser();

}  // namespace talven
