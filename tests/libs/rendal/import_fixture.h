// Helpers of the import-page tests: sources opened through the scripted
// file dialog, player settings in "clients.inf", and a picture of the whole
// work folder to compare before and after.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "export_fixture.h"
#include "libs/rendal/import_logic.h"
#include "libs/rendal/records.h"
#include "libs/zip/rawzip.h"

namespace rendal_test {

inline QStringList treeOf(const QString& root) { return rawzip::tree(root); }

inline QStringList checkedItems(const QListWidget* l) {
  QStringList out;
  for (int i = 0; i < l->count(); ++i)
    if (l->item(i)->checkState() == Qt::Checked) out.append(l->item(i)->text());
  return out;
}

class ImportPage : public WorkFolder {
 protected:
  // Opens `file` as a source of `kind` through "Fichier".
  void openSource(rendal::TForm1& w, rendal::SourceKind kind, const QString& file) {
    QRadioButton* radio = kind == rendal::SourceKind::Archive    ? w.TabSheet2->RadioButton4
                          : kind == rendal::SourceKind::Video    ? w.TabSheet2->RadioButton20
                          : kind == rendal::SourceKind::AllFiles ? w.TabSheet2->RadioButton21
                                                                 : w.TabSheet2->RadioButton19;
    radio->setChecked(true);
    messages.queueFile(file);
    w.TabSheet2->SpeedButton8->click();
  }
  // "clients.inf" with a player choice and the QuickTime and VLC paths.
  void writeClients(int choice, const QString& quickTime = QString(), const QString& vlc = QString()) {
    rendal::TClientsRecord c{};
    c.PlayerChoice = choice;
    plat::putField(c.QuickTimePlayerPath, quickTime);
    plat::putField(c.VlcPlayerPath, vlc);
    testsupport::writeAll(path("clients.inf"), QByteArray(reinterpret_cast<const char*>(&c), sizeof c));
  }
  static void chooseDestination(rendal::TForm1& w, const QString& collection) {
    w.TabSheet2->ComboBox5->setCurrentIndex(w.TabSheet2->ComboBox5->findText(collection));
    w.TabSheet2->ComboBox5Change();
  }
  // Selects row `row` of a list and runs its click handler, as a user click does.
  static void clickRow(QListWidget* l, int row) {
    l->setCurrentRow(row);
    emit l->itemClicked(l->item(row));
  }
};

}  // namespace rendal_test
