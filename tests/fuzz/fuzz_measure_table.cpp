// A measurement table of Historique read as opening it does
// (LoadMeasurementFile), then used as the table page uses it: the row list,
// every row's texts and values, the packing of the rows, and the save, which
// must write back exactly what was read.
#include <QDir>
#include <QFile>

#include "harness_support.h"
#include "measures/measure_file.h"
#include "measures/measure_rows.h"
#include "measures/measure_values.h"
#include "measures/measures_state.h"
#include "platform/cp1252.h"
#include "projects/workspace_state.h"

namespace {

using talven::TMeasurementFile;

// A field is terminated and zero behind its terminator.
void checkField(const char* field, std::size_t size, const char* what) {
  const char* end = static_cast<const char*>(std::memchr(field, 0, size));
  fuzz::check(end != nullptr, what);
  for (const char* p = end; p < field + size; ++p) fuzz::check(*p == 0, what, p - field);
}

void checkTable(const TMeasurementFile& t) {
  for (int r = 0; r < talven::MeasureRows; ++r) {
    checkField(t.BaseCalculation[r], sizeof t.BaseCalculation[r], "calculation field");
    checkField(t.MeasureName[r], sizeof t.MeasureName[r], "name field");
    for (int k = 0; k < talven::MeasureSizes; ++k)
      checkField(t.SizeValue[k][r], sizeof t.SizeValue[k][r], "value field");
  }
  checkField(t.ComplementaryCalculation, sizeof t.ComplementaryCalculation, "memo field");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace talven;
  static const QString work = [] {
    const QString w = fuzz::freshFolder("work");
    QDir().mkpath(w + "/Historique");
    return w;
  }();
  WorkspaceFolder = work;
  plat::putField(MeasurementFileName, QStringLiteral("robe_fem.txt"));
  fuzz::writeInput(work + "/Historique/robe_fem.txt", data, size);

  fuzz::check(LoadMeasurementFile(), "an existing table is read");
  checkTable(MeasurementTable);

  const std::vector<MeasureRowTextArray> rows = MeasurementListRows();
  fuzz::check(MeasurementRowCount >= 0 && MeasurementRowCount <= MeasureRows, "row count inside the table",
              MeasurementRowCount);
  fuzz::check(rows.size() == std::size_t(MeasurementRowCount), "one list entry per named row");
  for (int item = 0; item < MeasurementRowCount; ++item) {
    const int row = MeasureRowOfItem(MeasurementTable, item);
    fuzz::check(row >= 0 && row < MeasureRows, "list item names a row", item);
    for (const QString& text : MeasureRowTextsOf(MeasurementTable, row)) {
      const double v = ReadValueText(text);
      fuzz::check(std::isfinite(v), "a value text reads as a finite number", item);
      (void)WriteValueText(v);
    }
  }
  fuzz::check(MeasureRowOfItem(MeasurementTable, MeasurementRowCount) == -1, "no item past the list");

  // The save writes the table as read: fields up to their terminators.
  TMeasurementFile read = MeasurementTable;
  fuzz::check(SaveMeasurementFile(), "the table is saved");
  QFile back(work + "/Historique/robe_fem.txt");
  fuzz::check(back.open(QIODevice::ReadOnly), "the saved table can be read back");
  const QByteArray bytes = back.readAll();
  fuzz::check(bytes.size() == qsizetype(sizeof read), "the save writes exactly one table");
  fuzz::check(std::memcmp(bytes.constData(), &read, sizeof read) == 0, "the save writes what was read");

  const int packed = PackMeasurementTable();
  fuzz::check(packed == MeasurementRowCount, "packing keeps every named row", packed);
  checkTable(MeasurementTable);
  return 0;
}
