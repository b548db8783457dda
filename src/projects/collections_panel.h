// The years-and-collections page of the side bar, sPanel25: the year lists,
// the collection list with its hidden twin, the rename and delete buttons
// and the captions of the chosen collection. The main window owns it and
// shows it in its side bar; the collection click (TForm1::ListBox3Click)
// is the window's, because it empties the figure and the browser around
// the list.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QPainter;
class QRect;
class QLabel;
class QLineEdit;
class QListWidget;
class QToolButton;

namespace talven {

// Years offered by the year lists: 2005 to the current year.
QStringList WorkYearItems();

class CollectionsPanel : public QWidget {
 public:
  explicit CollectionsPanel(QWidget* parent = nullptr);

  // The chosen collection in the captions: Label54 (right-aligned beyond
  // 30 characters) and the hint of Label74.
  void showChosenCollection(const QString& name);
  // Rename and delete are offered for every collection but the first.
  void enableCollectionCommands();

  // The collection list draws its own items: each as high as a picture of
  // the window's image list plus 2, the folder picture before every
  // collection but the first ("Utilisateur"), the text after the picture's
  // width and 8 pixels, centred in height.
  int ListBox3MeasureItem() const;
  void ListBox3DrawItem(QPainter& painter, int index, const QRect& rect, bool selected) const;

  QLabel* Label82 = nullptr;        // "Année"
  QLabel* Label3 = nullptr;         // the year
  QToolButton* SpeedButton1 = nullptr;  // refreshes the year
  QComboBox* ComboBox7 = nullptr;   // the year list
  QComboBox* ComboBox6 = nullptr;   // its hidden twin
  QLineEdit* Edit14 = nullptr;      // the year as text (hidden)
  QListWidget* ListBox3 = nullptr;  // the collections of the year
  QComboBox* ComboBox10 = nullptr;  // their hidden twin
  QLineEdit* Edit1 = nullptr;       // the chosen collection's folder (hidden)
  QToolButton* SpeedButton9 = nullptr;   // rename
  QToolButton* SpeedButton10 = nullptr;  // delete
  QLabel* Label30 = nullptr;  // "Classeurs", over the list
  QLabel* Label73 = nullptr;  // "Classeur ->", before Label54
  QLabel* Label54 = nullptr;
  QLabel* Label74 = nullptr;
  QLabel* Label76 = nullptr;

  // A new collection: its name (at most 30 characters) and "Créer".
  QLabel* Label43 = nullptr;
  QLineEdit* Edit2 = nullptr;
  QToolButton* SpeedButton11 = nullptr;
  // The deeper search (the pattern-file browser window).
  QToolButton* SpeedButton35 = nullptr;

  // The rename panel, hidden until SpeedButton9 opens it.
  QWidget* Panel5 = nullptr;
  QLabel* Label59 = nullptr;   // "Classeur->"
  QLabel* Label85 = nullptr;   // the collection renamed
  QLabel* Label58 = nullptr;   // "Nouveau nom "
  QLineEdit* Edit15 = nullptr; // the new name (at most 30 characters)
  QToolButton* SpeedButton36 = nullptr;  // "Renommer"
  QToolButton* SpeedButton37 = nullptr;  // "Annuler"
  // Places the rename panel and shows it for `collection`.
  void openRenamePanel(const QString& collection);
};

}  // namespace talven
