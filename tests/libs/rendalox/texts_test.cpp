// The collection window's languages and help: the text sets, the captions
// the setters give, the "Langue" menu and the help window's addresses.
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QRadioButton>
#include <QTabWidget>
#include <set>
#include <string>

#include "fixture.h"
#include "libs/rendalox/help_window.h"
#include "libs/rendalox/window_texts.h"
#include "platform/help_view.h"

namespace {

using rendalox_test::CollectionWindow;

// Separators are left out, so the result compares directly with the captions in menu order.
QStringList menuTexts(const QMenu* m) {
  QStringList out;
  for (QAction* a : m->actions())
    if (!a->isSeparator()) out.append(a->text());
  return out;
}

// Checks the text tables without a window. The key pairs a control with the kind of text, so one
// control may have both a caption and a hint. If the set is smaller than the list, a pair occurs
// twice and one text would replace the other.
TEST(CollectionTexts, EachLanguageHasItsEightyThreeRowsOncePerControlAndProperty) {
  for (int language = 0; language < 3; ++language) {
    SCOPED_TRACE(language);
    const std::vector<plat::TextRow> rows = rendalox::collectionTextSet(language);
    EXPECT_EQ(rows.size(), 83u);
    std::set<std::pair<std::string, int>> keys;
    for (const plat::TextRow& row : rows) {
      EXPECT_TRUE(row.text && *row.text) << row.control;
      keys.insert({row.control, int(row.kind)});
    }
    EXPECT_EQ(keys.size(), rows.size());
  }
  // A language past the last one gives an empty set. A help topic outside 1 to 3 gives an empty
  // address.
  EXPECT_TRUE(rendalox::collectionTextSet(3).empty());
  EXPECT_TRUE(rendalox::collectionHelpAddress(4, 0).isEmpty());
  EXPECT_TRUE(rendalox::collectionHelpAddress(0, 1).isEmpty());
}

class CollectionLanguages : public CollectionWindow {};

TEST_F(CollectionLanguages, TheLangueMenuSetsCaptionsHintsAndTheWindowCaption) {
  tree({"Images/2024/a.jpg"});
  auto w = openWindow();
  // French at the first window: the setter ends on the window's name.
  w->TranslateToFrench();
  EXPECT_EQ(w->windowTitle(), "Importation / Exportation des collections (V1.1)");
  EXPECT_EQ(menuTexts(w->Langue1), QStringList({"Fançais", "Anglais", "Italien"}));
  EXPECT_EQ(w->TabSheet1->SpeedButton19->text(), "Nouveau");
  EXPECT_EQ(w->TabSheet2->SpeedButton2->text(), "Importer");

  // The window caption depends on the page in front as well as on the language, so the import page
  // is brought forward before the language is chosen.
  w->PageControl1->setCurrentWidget(w->TabSheet2);
  w->Anglais1->trigger();
  EXPECT_EQ(cs.languageIndex, 1);
  EXPECT_EQ(w->windowTitle(), "Shutter Import: Receipt of an Archive (ZIP)");
  EXPECT_EQ(w->Importation->title(), "Import ");
  EXPECT_EQ(menuTexts(w->Langue1), QStringList({"Fançais", "English", "Italian"}));
  // The check marks must move together: ticking one language unticks the one before.
  EXPECT_TRUE(w->Anglais1->isChecked());
  EXPECT_FALSE(w->Franais1->isChecked());
  EXPECT_EQ(w->PageControl1->tabText(0), " Shutter Import of a collection ");
  EXPECT_EQ(w->TabSheet2->SpeedButton8->toolTip(), "Research of a Collection to import (ZIP)");
  EXPECT_EQ(w->TabSheet2->Label26->text(), "Collection :");
  EXPECT_EQ(w->TabSheet2->PageControl3->tabText(0), "Visuel de l'image") << "no setter assigns it";

  w->Italien1->trigger();
  EXPECT_EQ(w->windowTitle(), "Finestra Importazione: Ricevimento di un Archivio (ZIP)");
  EXPECT_EQ(w->TabSheet2->Label26->text(), "collezioni :");
  EXPECT_EQ(w->Rappel1->title(), "Esportazione ");
  w->PageControl1->setCurrentWidget(w->TabSheet1);
  // Italian is already in use. Choosing it again with the other page in front must give that
  // page's caption, so the setter may not stop early because the language is unchanged.
  w->Italien1->trigger();
  EXPECT_EQ(w->windowTitle(), "Finestra Esportazione: Creazione di un Archivio (ZIP)");

  // The language carries over to the next window.
  w->Anglais1->trigger();
  // The window is destroyed, but the language index lives in the shared state, from which the next
  // window sets its captions and check mark.
  w.reset();
  auto again = openWindow();
  EXPECT_TRUE(again->Anglais1->isChecked());
  EXPECT_EQ(again->TabSheet2->SpeedButton2->text(), "Import ");
}

TEST_F(CollectionLanguages, HelpOpensAtTheSectionOfThePageInUse) {
  tree({"Images/2024/a.jpg"});
  auto w = openWindow();
  QString address;
  // The handler stands in for the dialog's own event loop: it receives the help window while the
  // opening click is still being handled. It must be set before the first opening, and it hands
  // the address out through the captured variable.
  messages.setModalHandler([&](QDialog& d) {
    auto* help = dynamic_cast<rendalox::TForm12*>(&d);
    EXPECT_NE(help, nullptr);
    // The lambda returns an int, so GoogleTest's fatal ASSERT macros, which return nothing, cannot
    // be used here. The plain return protects the lines below from a null pointer.
    if (!help) return int(QDialog::Rejected);
    EXPECT_EQ(help->windowTitle(), "Aide");
    EXPECT_EQ(help->size(), QSize(447, 406));
    EXPECT_EQ(help->CppWebBrowser1->geometry(), QRect(0, 0, 430, 329));
    EXPECT_EQ(help->SpeedButton1->text(), "Close");
    EXPECT_FALSE(help->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(help->Edit1->isHidden());
    address = help->CppWebBrowser1->address();
    // The call through the base class is virtual, so it reaches the help window's own version, as
    // Escape does in Qt. The result must not become Accepted until the button is clicked.
    static_cast<QDialog*>(help)->reject();  // Escape does not close it
    EXPECT_NE(help->result(), QDialog::Accepted);
    help->SpeedButton1->click();
    EXPECT_EQ(help->result(), QDialog::Accepted);
    return help->result();
  });
  struct Case {
    int language;
    std::function<void()> open;
    int topic;
    QString ending;
  };
  // Topic 1 is the general help and has no section, topic 2 the import section and topic 3 the
  // export section. Languages 1 and 2 share the first help page; language 0 has the second.
  const Case cases[] = {
      {1, [&] { w->TabSheet2->SpeedButton49->click(); }, 2, "/help/help_1.htm#import_collection"},
      {2, [&] { w->Accslaideenligne1->trigger(); }, 1, "/help/help_1.htm"},
      {0, [&] { w->TabSheet1->SpeedButton25->click(); }, 3, "/help/help_2.htm#export_collection"},
      {0, [&] { w->Accslaideenligne1->trigger(); }, 1, "/help/help_2.htm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ending.toStdString());
    // Setting the index without the menu leaves the captions alone and shows that the address is
    // worked out from the shared index at the moment of opening.
    cs.languageIndex = c.language;
    address.clear();
    c.open();
    EXPECT_EQ(cs.helpTopic, c.topic);
    EXPECT_TRUE(address.startsWith("https://")) << address.toStdString();
    EXPECT_TRUE(address.endsWith(c.ending)) << address.toStdString();
  }
  EXPECT_TRUE(calls.empty()) << "nothing is opened before a link is clicked";
  // Unlike the help items, this one leaves the program at once, so it shows up as a recorded call.
  w->SitedeVardelis1->trigger();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].program, "openUrl");
  EXPECT_TRUE(calls[0].arguments.value(0).startsWith("https://"));
}

// The export page's headings: shown where the page puts them, over nothing
// else, with the text of each language.
TEST_F(CollectionLanguages, TheExportHeadingsAreShownInEachLanguage) {
  tree({"Images/2024/a.jpg"});
  auto w = openWindow();
  rendalox::ExportPage& e = *w->TabSheet1;
  enum class Place { Above, RightOf };
  struct Case {
    const char* control;
    QWidget* neighbour;
    Place place;
    QString texts[3];
  };
  // Two of the headings carry the same words, so they are looked up by object name and told apart
  // by the control they belong to.
  const Case cases[] = {
      {"Label8", e.SpeedButton4, Place::Above, {"Source des fichiers", "Source of the files ", "Sorgente degli schedari "}},
      {"Label32", e.Edit1, Place::Above, {"Collection en cours", "Collection in progress ", "Collezione in corso "}},
      {"Label72", e.UpDown3, Place::RightOf, {"Collection en cours", "Collection in progress ", "Collezione in corso "}},
  };
  w->show();
  // Positions and visibility are settled only when the pending show and layout events have run, so
  // these are processed before the first measurement.
  QCoreApplication::processEvents();
  QAction* languages[] = {w->Franais1, w->Anglais1, w->Italien1};
  for (int language = 0; language < 3; ++language) {
    languages[language]->trigger();
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.control) + ", language " + std::to_string(language));
      // The search stays with the page's direct children, because the geometry of a deeper widget
      // would be relative to another parent and could not be compared.
      auto* label = e.findChild<QLabel*>(c.control, Qt::FindDirectChildrenOnly);
      ASSERT_NE(label, nullptr);
      EXPECT_TRUE(label->isVisibleTo(&e));
      EXPECT_EQ(label->text(), c.texts[language]);
      const QRect at = label->geometry();
      const QRect by = c.neighbour->geometry();
      // Above means ending no lower than the neighbour's top, starting at most 30 pixels over it,
      // and sharing part of its width. A heading that is merely higher up on the page does not
      // pass.
      if (c.place == Place::Above) {
        EXPECT_LE(at.bottom(), by.top());
        EXPECT_GE(at.top(), by.top() - 30);
        EXPECT_TRUE(at.left() < by.right() && by.left() < at.right()) << "over it, not beside it";
      } else {
        EXPECT_GT(at.left(), by.right());
        EXPECT_TRUE(at.top() < by.bottom() && by.top() < at.bottom()) << "on its row";
      }
      EXPECT_TRUE(e.rect().contains(at));
      // The check is repeated after each language change, since a longer translation may widen a
      // label into its neighbours. PageControl2 is left out of the comparison.
      for (QWidget* other : e.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (other == label || !other->isVisibleTo(&e) || other->objectName() == "PageControl2") continue;
        EXPECT_FALSE(other->geometry().intersects(at)) << other->objectName().toStdString();
      }
    }
  }
}

// The received items' count is read after its "QT :", which keeps the
// design's text in every language: on the count's row, just before it, over
// nothing else.
TEST_F(CollectionLanguages, TheReceivedCountFollowsItsQtLabelInEveryLanguage) {
  tree({"Images/2024/a.jpg"});
  auto w = openWindow();
  rendalox::ImportPage& i = *w->TabSheet2;
  w->show();
  // A widget on a tab that is not in front is not visible to Qt, so the import page is brought
  // forward before `isVisible` is asked.
  w->PageControl1->setCurrentWidget(&i);
  QCoreApplication::processEvents();
  QAction* languages[] = {w->Franais1, w->Anglais1, w->Italien1};
  for (int language = 0; language < 3; ++language) {
    SCOPED_TRACE(language);
    languages[language]->trigger();
    auto* qt = i.findChild<QLabel*>("Label15", Qt::FindDirectChildrenOnly);
    ASSERT_NE(qt, nullptr);
    EXPECT_TRUE(qt->isVisible());
    EXPECT_EQ(qt->text(), "QT :");
    EXPECT_LE(qt->fontMetrics().horizontalAdvance(qt->text()), qt->width()) << "the caption is cut";
    const QRect at = qt->geometry();
    const QRect count = i.Label16->geometry();
    EXPECT_EQ(at.y(), count.y());
    EXPECT_LE(at.right(), count.left());
    // The gap has a lower and an upper limit. With the count starting at x = 100, the label's last
    // pixel must lie between 92 and 99: the check above would allow 100, but that pixel would
    // overlap the count, which the loop below refuses.
    EXPECT_GE(at.right(), count.left() - 8);
    EXPECT_TRUE(i.rect().contains(at));
    for (QWidget* other : i.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (other == qt || !other->isVisible()) continue;
      EXPECT_FALSE(other->geometry().intersects(at)) << other->objectName().toStdString();
    }
  }
}

// The group must lie wholly inside the page and over none of its visible neighbours. The RAR
// choice is disabled, but it still takes its caption when the language changes.
TEST_F(CollectionLanguages, TheDestinationChoiceIsOnTheExportPageAndTakesItsTexts) {
  tree({"Images/2024/a.jpg"});
  auto w = openWindow();
  rendalox::ExportPage& e = *w->TabSheet1;
  ASSERT_NE(e.RadioGroup1, nullptr);
  EXPECT_TRUE(e.RadioButton15->isChecked());
  EXPECT_FALSE(e.RadioButton16->isEnabled());
  w->show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(e.rect().contains(e.RadioGroup1->geometry()))
      << e.rect().height() << " " << e.RadioGroup1->geometry().bottom();
  for (QWidget* other : e.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (other == e.RadioGroup1 || !other->isVisibleTo(&e) || other->objectName() == "PageControl2") continue;
    EXPECT_FALSE(other->geometry().intersects(e.RadioGroup1->geometry())) << other->objectName().toStdString();
  }
  w->Italien1->trigger();
  // The spaces around the title are part of the text and are compared too.
  EXPECT_EQ(e.RadioGroup1->title(), " Destinazione ");
  EXPECT_EQ(e.RadioButton15->text(), "Archivio (ZIP)");
  EXPECT_EQ(e.RadioButton16->text(), "Archivio (RAR)");
}

}  // namespace
