// Operations of the import destinations, archive history and window texts.
// They change nothing yet.
#include "libs/rendal/form1.h"

namespace rendal {

void TForm1::SaveRecalledArchive() {}
void TForm1::RecallReceivedArchive(int) {}
void TForm1::TranslateToFrench() {}
void TForm1::TranslateToEnglish() {}
void TForm1::TranslateToItalian() {}

}  // namespace rendal
