#include "libs/rendalox/import_page.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "libs/exchange/controls.h"
#include "libs/kit/modal_window.h"
#include "libs/rendalox/form1.h"
#include "platform/events.h"

namespace rendalox {

ImportPage::ImportPage(TForm1& form, State& s) : form_(form), st(s) {
  using dialogkit::place;
  setObjectName(QStringLiteral("TabSheet2"));
  using exchange::named;
  CheckListBox2 = place(named(new QListWidget, "CheckListBox2"), this, {5, 60, 300, 400});
  CheckListBox2->setProperty("scrollExtent", 560);
  Label1 = place(named(new QLabel(QStringLiteral("...")), "Label1"), this, {5, 35, 300, 20});
  Label12 = place(named(new QLabel(QStringLiteral("...")), "Label12"), this, {315, 35, 200, 20});
  Label16 = place(named(new QLabel(QStringLiteral("0")), "Label16"), this, {315, 60, 60, 20});
  SpeedButton2 = place(named(new QPushButton(QStringLiteral("Importer")), "SpeedButton2"), this, {315, 90, 140, 28});
  SpeedButton2->setEnabled(false);
  SpeedButton45 = place(named(new QPushButton(QStringLiteral("Sortie")), "SpeedButton45"), this, {800, 610, 100, 30});
  plat::onClick(SpeedButton45, [this] { form_.SpeedButton111Click(); });
}

void ImportPage::ResetImportPage() {
  // Minimal body: the received list starts empty.
  CheckListBox2->clear();
}

}  // namespace rendalox
