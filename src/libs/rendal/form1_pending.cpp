// Operations of the export page, archive creation, import destinations,
// archive history and window texts. They change nothing yet.
#include "libs/rendal/form1.h"

namespace rendal {

void TForm1::Timer1Timer() {}
void TForm1::CheckListBox3Click() {}
void TForm1::ListExportImageSource() {}
void TForm1::PreloadGivenFile() {}
void TForm1::SpeedButton6Click() {}
void TForm1::SaveRecalledArchive() {}
void TForm1::RecallReceivedArchive(int) {}
void TForm1::ChooseImageDestination() {}
void TForm1::TranslateToFrench() {}
void TForm1::TranslateToEnglish() {}
void TForm1::TranslateToItalian() {}

}  // namespace rendal
