// Operations of the import destinations and archive history.
// They change nothing yet.
#include "libs/rendal/form1.h"

namespace rendal {

void TForm1::SaveRecalledArchive() {}
void TForm1::RecallReceivedArchive(int) {}

}  // namespace rendal
