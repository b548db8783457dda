// The settings dialog "Paramétrage": the attachment limit (shown only) and
// the video player of the "Importation" page with each player's program.
// The choices stay in the library's state; no file is written.
#pragma once

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;

namespace exchange {
struct State;
}  // namespace exchange

namespace rendal {

using exchange::State;

class TForm2 : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kDesignWidth = 520;
  static constexpr int kDesignHeight = 398;

  // Shows the settings of `s` in the texts of `s.languageIndex`.
  explicit TForm2(State& s, QWidget* parent = nullptr);

  QLabel* Label6 = nullptr;   // title line
  QLabel* Label2 = nullptr;   // heading of the attachment section
  QLabel* Label1 = nullptr;   // "Volume "
  QComboBox* ComboBox1 = nullptr;  // "1" to "10", disabled
  QLabel* Label3 = nullptr;   // "MB"
  QLabel* Label11 = nullptr;  // large-attachment warning
  QLabel* Label4 = nullptr;   // "PLAYER "
  QLabel* Label5 = nullptr;   // "Visionneuse"
  QGroupBox* RadioGroup1 = nullptr;
  QRadioButton* RadioButton1 = nullptr;  // default viewer
  QRadioButton* RadioButton2 = nullptr;  // QuickTime
  QRadioButton* RadioButton3 = nullptr;  // VLC media player
  QLabel* Label9 = nullptr;   // "FORMAT VIDEO"
  QLabel* Label8 = nullptr;   // formats of each player
  QLabel* Label10 = nullptr;
  QLabel* Label12 = nullptr;
  QPushButton* SpeedButton1 = nullptr;  // QuickTime download page
  QPushButton* SpeedButton4 = nullptr;  // QuickTime program
  QPushButton* SpeedButton2 = nullptr;  // VLC download page
  QPushButton* SpeedButton5 = nullptr;  // VLC program
  QPushButton* SpeedButton3 = nullptr;  // "Fermer"
  QTimer* Timer1 = nullptr;             // 1,000 ms

  void RadioButton1Click();
  void RadioButton2Click();
  void RadioButton3Click();
  void SpeedButton1Click();
  void SpeedButton2Click();
  void SpeedButton4Click();
  void SpeedButton5Click();
  void SpeedButton3Click();
  void Timer1Timer();

 private:
  void buildDesign();
  void applyTexts(int language);
  // Lets the user choose a program file for `path`; changes it when one is chosen.
  void pickProgram(QString& path);

  State& st;
};

}  // namespace rendal
