// Operations of the archive history.
#include "libs/rendal/form1.h"

#include "libs/rendal/export_page.h"
#include "libs/rendal/import_page.h"

namespace rendal {

void TForm1::SaveRecalledArchive() { TabSheet1->SpeedButton23Click(); }
void TForm1::RecallReceivedArchive(int slot) { TabSheet2->RecallReceivedArchive(slot); }

}  // namespace rendal
