// The garment type and the trousers ease it sets, saved with the project.
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <cstring>

#include "blocks/blocks_state.h"
#include "blocks/garment_picker_panel.h"
#include "bust/base_measures_panel.h"
#include "bust/bust_state.h"
#include "lifecycle_fixture.h"
#include "testsupport/qstring_print.h"

namespace lifecycle {
namespace {

// Reads four bytes in the machine's own byte order. A file that cannot be opened or is too short
// gives -999, which cannot be confused with the -1 expected for a project without a garment type.
std::int32_t int32At(const QString& path, qint64 offset) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly) || !f.seek(offset)) return -999;
  std::int32_t v = 0;
  if (f.read(reinterpret_cast<char*>(&v), sizeof v) != sizeof v) return -999;
  return v;
}

// The choice in the list has to reach two separate places in the saved file: the type itself at
// 122'512 and the trousers ease of 5 at 2'699'060.
TEST_F(LifecycleTest, LongPantsSaveTheirTypeAndTrousersEase) {
  start();
  form->baseMeasures().sComboBox17->setCurrentIndex(2);
  BustFrontView = 1;
  form->garmentPicker().sComboBox13_selection_type->setCurrentIndex(gtLongPants);
  form->sComboBox13_selection_typeChange();
  const QString path = saveNewProjectAs("pantalon.kvr");
  ASSERT_FALSE(path.isEmpty());
  EXPECT_EQ(int32At(path, 2'699'060), 5);
  EXPECT_EQ(int32At(path, 122'512), gtLongPants);
  // This is shared state rather than part of the form, so it is put back for whatever runs next.
  BustFrontView = 0;
}

TEST_F(LifecycleTest, ANewProjectHasNoGarmentTypeAndIsNamedAndSavedWithTypeMinusOne) {
  start();
  script();
  QComboBox* type = form->garmentPicker().sComboBox13_selection_type;
  // The open project had a type of its own.
  type->setCurrentIndex(gtShortDress);
  // A type is applied first, so the -1 expected below proves that the new project cleared it and
  // not that none was ever set.
  form->sComboBox13_selection_typeChange();
  form->SpeedButton101Click();
  // The row is looked up by its text, so the test does not depend on where "40" stands in the
  // list.
  child<QComboBox>("sComboBox2")->setCurrentIndex(child<QComboBox>("sComboBox2")->findText("40"));
  form->SpeedButton23Click();
  // With index -1 the combo box has no current entry and shows its placeholder text instead.
  EXPECT_EQ(type->currentIndex(), -1);
  EXPECT_EQ(type->placeholderText(), "Sélection");
  EXPECT_EQ(child<QLabel>("Label310")->text(), "...");

  const QString path = saveNewProjectAs("robe.kvr");
  // The double dash is the separator followed by the minus sign of type -1.
  EXPECT_EQ(QFileInfo(path).fileName(), "robe--1_00_-40-120-120-L-F.kvr");
  EXPECT_EQ(int32At(path, 122'512), -1);
}

}  // namespace
}  // namespace lifecycle
