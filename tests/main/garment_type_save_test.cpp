// The garment type and the trousers ease it sets, saved with the project.
#include <QComboBox>
#include <QFile>
#include <cstring>

#include "blocks/blocks_state.h"
#include "blocks/garment_picker_panel.h"
#include "bust/base_measures_panel.h"
#include "bust/bust_state.h"
#include "lifecycle_fixture.h"

namespace lifecycle {
namespace {

std::int32_t int32At(const QString& path, qint64 offset) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly) || !f.seek(offset)) return -999;
  std::int32_t v = 0;
  if (f.read(reinterpret_cast<char*>(&v), sizeof v) != sizeof v) return -999;
  return v;
}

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
  BustFrontView = 0;
}

}  // namespace
}  // namespace lifecycle
