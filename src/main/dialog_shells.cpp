/*
 * Builds the margins dialog, which has only a name and title.
 */
#include "main/dialog_shells.h"

namespace talven {

TForm6::TForm6(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Form6"));
  setWindowTitle(QStringLiteral("Marges"));
}

}  // namespace talven
