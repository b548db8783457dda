// The project-history panel sPanel60: the dated backups of the open project
// (ListBox2), the date of the chosen one ("Sauvegarde du " Label226) and
// "Restaurer du projet". It floats over the window and is dragged by the
// mouse; a click on it without moving ends the current drawing tool.
#pragma once

#include <QFrame>
#include <QStringList>

class QLabel;
class QListWidget;
class QToolButton;

namespace talven {

class ProjectHistoryPanel : public QFrame {
 public:
  explicit ProjectHistoryPanel(QWidget* parent = nullptr);

  QListWidget* ListBox2 = nullptr;
  QLabel* Label226 = nullptr;
  QToolButton* sSpeedButton56_restauration = nullptr;
  QToolButton* fermer_pinceau = nullptr;   // "X"

  // Lists `backups` and disables the restore until one is chosen.
  void showBackups(const QStringList& backups);
  // A backup chosen: its date in Label226, the restore enabled.
  void ListBox2Click();
  // Restores the chosen backup; the panel closes after a restore.
  void sSpeedButton56_restaurationClick();

};

}  // namespace talven
