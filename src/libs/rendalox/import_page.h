// The "Importation" page (TabSheet2): the received list and the exit
// button. Receiving collections is built in the next step; until then the
// page holds the controls the rest of the window uses.
#pragma once

#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

namespace exchange {
struct State;
}  // namespace exchange

namespace rendalox {

using exchange::State;
class TForm1;

class ImportPage : public QWidget {
  Q_OBJECT
 public:
  ImportPage(TForm1& form, State& s);

  QListWidget* CheckListBox2 = nullptr;  // received items
  QLabel* Label1 = nullptr;
  QLabel* Label12 = nullptr;
  QLabel* Label16 = nullptr;
  QPushButton* SpeedButton2 = nullptr;   // "Importer", never enabled by the timer
  QPushButton* SpeedButton45 = nullptr;  // exit button

  // Clears the page after the start-up.
  void ResetImportPage();

 private:
  TForm1& form_;
  State& st;
};

}  // namespace rendalox
