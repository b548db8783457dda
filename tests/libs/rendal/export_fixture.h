// Helpers of the export-page tests: pictures in the library, outside tools
// run by argument list, and the window opened on a prepared work folder.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "../zip/ziptest_support.h"
#include "fixture.h"
#include "libs/rendal/export_archive.h"
#include "libs/zip/zipreader.h"

namespace rendal_test {

using ziptest::run;
using ziptest::tool;
using ziptest::writePicture;

// The entry names of an archive, in order; "<unreadable>" when it cannot be read.
inline QStringList entryNames(const QString& zip) {
  std::vector<zipio::EntryInfo> entries;
  QStringList names;
  if (!zipio::listArchive(zip, &entries)) return {"<unreadable>"};
  for (const auto& e : entries) names.append(e.name);
  return names;
}

class ExportPage : public WorkFolder {
 protected:
  // The export page on a work folder whose year 2024 holds the collection
  // "Robes" with three JPEG pictures and one bitmap.
  std::unique_ptr<rendal::TForm1> openOnCollection() {
    for (int i = 1; i <= 3; ++i)
      writePicture(path(QStringLiteral("Images/2024/Robes/robe%1.jpg").arg(i)), "jpg", 64, 48, i);
    writePicture(path("Images/2024/Robes/patron.bmp"), "bmp", 40, 30, 7);
    writeRequest(2);
    auto w = open();
    chooseCollection(*w, "Robes");
    return w;
  }
  static void chooseCollection(rendal::TForm1& w, const QString& name) {
    w.TabSheet1->ComboBox1->setCurrentIndex(w.TabSheet1->ComboBox1->findText(name));
    w.TabSheet1->ComboBox1Change();
  }
  // Names the archive and puts every source item into it.
  static void addEverything(rendal::TForm1& w, const QString& name) {
    w.TabSheet1->Edit1->setText(name);
    w.TabSheet1->CheckBox2->setChecked(true);
    w.TabSheet1->SpeedButton5Click();
  }
  static void chooseQuality(rendal::TForm1& w, int item) {
    w.TabSheet1->CheckBox8->setChecked(true);
    w.TabSheet1->ComboBox4->setCurrentIndex(item);
    w.TabSheet1->ComboBox4Change();
  }
  QString archive(const QString& name) const { return path("Archives_E/2024/" + name + ".zip"); }
};

}  // namespace rendal_test
