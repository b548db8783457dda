// The window in French, English and Italian: the three text sets, the
// Langue menu, the window caption and the controls the sets name.
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <map>
#include <set>
#include <string>

#include "fixture.h"
#include "libs/rendal/window_texts.h"
#include "platform/object_names.h"
#include "platform/text_rows.h"

namespace {

using plat::TextKind;
using rendal_test::WorkFolder;

using Key = std::pair<std::string, TextKind>;

// Controls of the sets the window does not have (none: every key lands).
const std::set<std::string> kNotYetBuilt = {};

// QTabWidget keeps its pages in an inner stack, so the tab widget is the page's grandparent. The
// page needs a parent, which rightKind checks before a test reads the text here.
QString tabText(QWidget* page) {
  auto* tabs = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget());
  return tabs ? tabs->tabText(tabs->indexOf(page)) : QStringLiteral("<no tab>");
}

// What the window shows for a key.
QString shown(const plat::NameIndex& index, const Key& key) {
  // The bracketed words stand for failures, so that a comparison prints what went wrong instead of
  // crashing on a null pointer.
  QObject* object = index.get<QObject>(QString::fromStdString(key.first));
  if (!object) return QStringLiteral("<missing>");
  switch (key.second) {
    case TextKind::MenuCaption:
      // A submenu carries its caption on its menuAction, whereas a plain entry is a QAction
      // itself. The sets name both in the same way.
      if (auto* menu = qobject_cast<QMenu*>(object)) return menu->menuAction()->text();
      return qobject_cast<QAction*>(object)->text();
    case TextKind::Caption:
      if (auto* w = qobject_cast<QLabel*>(object)) return w->text();
      // Covers push buttons, check boxes and radio buttons at once. What is neither label, button
      // nor group box is taken for a tab page.
      if (auto* w = qobject_cast<QAbstractButton*>(object)) return w->text();
      if (auto* w = qobject_cast<QGroupBox*>(object)) return w->title();
      return tabText(qobject_cast<QWidget*>(object));
    case TextKind::Hint: return qobject_cast<QWidget*>(object)->toolTip();
    // Gives the title of the whole window, whichever page the key names, so the answer fits a key
    // only while its page is the current one.
    case TextKind::WindowCaption: return qobject_cast<QWidget*>(object)->window()->windowTitle();
    default: return QStringLiteral("<kind>");
  }
}

// True when `object` is a control a key of `kind` can name.
bool rightKind(QObject* object, TextKind kind) {
  // Accepts the same types that `shown` casts to, so a key that passes here can be read there
  // without a null pointer. A kind added to one needs its case in the other.
  switch (kind) {
    case TextKind::MenuCaption: return qobject_cast<QAction*>(object) || qobject_cast<QMenu*>(object);
    case TextKind::Caption:
      if (qobject_cast<QLabel*>(object) || qobject_cast<QAbstractButton*>(object) || qobject_cast<QGroupBox*>(object))
        return true;
      // A caption that belongs to none of these types has to be that of a tab page, which is the
      // test made for a window caption.
      [[fallthrough]];
    case TextKind::WindowCaption: {
      auto* page = qobject_cast<QWidget*>(object);
      return page && page->parentWidget() && qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget());
    }
    case TextKind::Hint: return qobject_cast<QWidget*>(object) != nullptr;
    default: return false;
  }
}

// The text that stands last for each key of a set.
std::map<Key, QString> standing(const std::vector<plat::TextRow>& rows) {
  std::map<Key, QString> out;
  // Assigning through operator[] replaces an earlier text of the same key, where insert would keep
  // the first. That matches the window, where rows applied in order leave the last one showing.
  for (const auto& row : rows) out[{row.control, row.kind}] = plat::rowText(row);
  return out;
}

TEST(RendalTextSets, KeysKindsAndTheRowsEachSetLacks) {
  std::map<Key, int> assigned;
  // Counts the rows of each key: a new key starts at 0, so a count above 1 means that the key is
  // assigned more than once.
  for (const auto& row : rendal::windowTextRows()) ++assigned[{row.control, row.kind}];
  int captions = 0, hints = 0, windowCaptions = 0;
  std::set<Key> twice;
  for (const auto& [key, count] : assigned) {
    if (key.second == TextKind::Caption || key.second == TextKind::MenuCaption) ++captions;
    if (key.second == TextKind::Hint) ++hints;
    if (key.second == TextKind::WindowCaption) ++windowCaptions;
    if (count > 1) twice.insert(key);
  }
  // The kinds add up to the whole: 87 + 79 + 2 = 168, so no key has a kind other than those
  // counted.
  EXPECT_EQ(assigned.size(), 168u);
  EXPECT_EQ(captions, 87);
  EXPECT_EQ(hints, 79);
  EXPECT_EQ(windowCaptions, 2);
  const std::set<Key> expectedTwice = {{"Rappeldunearchive1", TextKind::MenuCaption},
                                       {"SpeedButton25", TextKind::Hint},
                                       {"SpeedButton41", TextKind::Hint},
                                       {"SpeedButton43", TextKind::Hint}};
  EXPECT_EQ(twice, expectedTwice);

  // Each set's own rows: French has every key, English lacks the hint of
  // RadioButton23, Italian the caption of SpeedButton8 and the hint of ListBox1.
  const std::map<int, std::set<Key>> lacks = {
      {0, {}},
      {1, {{"RadioButton23", TextKind::Hint}}},
      {2, {{"SpeedButton8", TextKind::Caption}, {"ListBox1", TextKind::Hint}}}};
  for (const auto& [language, missing] : lacks) {
    SCOPED_TRACE(language);
    // textSetOf gives what the language itself has, gaps included, while appliedTextSet is what
    // the window gets, with the gaps filled. English lacks one key and Italian two, yet both
    // applied sets count 168.
    const auto own = standing(rendal::textSetOf(language));
    std::set<Key> absent;
    for (const auto& [key, count] : assigned)
      if (!own.count(key)) absent.insert(key);
    EXPECT_EQ(absent, missing);
    EXPECT_EQ(standing(rendal::appliedTextSet(language)).size(), 168u);
  }
  // 3 and -1 lie just outside the valid range 0 to 2. Such a number yields no rows at all rather
  // than those of some default language.
  EXPECT_TRUE(rendal::textSetOf(3).empty());
  EXPECT_TRUE(rendal::appliedTextSet(-1).empty());
}

class RendalLanguages : public WorkFolder {};

TEST_F(RendalLanguages, EveryKeyOfEachSetNamesAControlOfTheRightKindAndReadsBack) {
  writeRequest(2);
  auto w = open();
  // One index serves all languages, since a change of language alters the texts and not the
  // controls or their object names.
  const plat::NameIndex index(*w);
  for (const auto& row : rendal::windowTextRows())
    EXPECT_FALSE(index.duplicates().contains(row.control)) << row.control << " named twice";
  // French comes again at the end, so that a text left over from Italian would be noticed.
  for (int language : {0, 1, 2, 0}) {
    SCOPED_TRACE(language);
    // Kept for the whole turn because a miss reported by applyTextSet carries a row number, which
    // is looked up in this list further down.
    const auto rows = rendal::appliedTextSet(language);
    for (const auto& [key, text] : standing(rows)) {
      QObject* object = index.get<QObject>(QString::fromStdString(key.first));
      if (kNotYetBuilt.count(key.first)) {
        EXPECT_EQ(object, nullptr) << key.first << " is built now: take it off the not-yet list";
        continue;
      }
      ASSERT_NE(object, nullptr) << key.first;
      EXPECT_TRUE(rightKind(object, key.second)) << key.first << " is a " << object->metaObject()->className();
    }
    // Collects control names and not rows, so a control missed for both its caption and its hint
    // counts once.
    std::set<std::string> missed;
    for (const auto& miss : w->applyTextSet(language)) missed.insert(rows[miss.row].control);
    EXPECT_EQ(missed, kNotYetBuilt);
    // Reads back the last text of each key; an earlier text of a doubled key has been overwritten
    // by then and can't be seen.
    for (const auto& [key, text] : standing(rows)) {
      if (kNotYetBuilt.count(key.first)) continue;
      // The window has one title for the captions of both pages. Request 2 opened it on TabSheet1,
      // so that is the caption which can be compared.
      if (key.second == TextKind::WindowCaption && key.first != "TabSheet1") continue;  // not the active page
      EXPECT_EQ(shown(index, key), text) << key.first;
    }
  }
}

TEST_F(RendalLanguages, EnglishOnTheImportPageAndTheLangueMenu) {
  // Request 1 opens the window on the import page; the tests that need the export page write 2.
  writeRequest(1);
  auto w = open();
  w->show();
  ASSERT_EQ(w->PageControl1->currentWidget(), w->TabSheet2);
  w->Anglais1->trigger();
  EXPECT_EQ(s.languageIndex, 1);
  EXPECT_EQ(w->windowTitle(),
            "Shutter Import: Receipt of an Archive (ZIP), file (JPEG, BMP, MOV, AVI, MPEG, MPG, WMV, RAW,)");
  EXPECT_EQ(w->Franais1->text(), QString::fromUtf8("Fançais"));
  EXPECT_EQ(w->Anglais1->text(), "English");
  EXPECT_EQ(w->Italien1->text(), "Italian");
  // All three entries are looked at, since a choice has to clear the old mark as well as set its
  // own.
  EXPECT_FALSE(w->Franais1->isChecked());
  EXPECT_TRUE(w->Anglais1->isChecked());
  EXPECT_FALSE(w->Italien1->isChecked());
  // Changing page later gives that page's caption in the chosen language.
  w->PageControl1->setCurrentWidget(w->TabSheet1);
  EXPECT_EQ(w->windowTitle(), "Shutter Export: Creation of an Archive (ZIP)");
  // The export page is current by now, so each further choice must bring up that page's caption
  // and not the one of the import page where the test began.
  w->Italien1->trigger();
  EXPECT_EQ(w->windowTitle(), "Finestra Esportazione: Creazione di un Archivio (ZIP)");
  EXPECT_TRUE(w->Italien1->isChecked());
  EXPECT_FALSE(w->Anglais1->isChecked());
  w->Franais1->trigger();
  EXPECT_EQ(s.languageIndex, 0);
  EXPECT_TRUE(w->Franais1->isChecked());
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Volet Exportation : Création d'une Archive (ZIP)"));
}

TEST_F(RendalLanguages, FrenchSetKeepsItsOwnWordsAndTheLaterOfTwoTexts) {
  // Starts in English, so the French texts below must come from the menu choice and can't be left
  // over from the opening.
  writeLanguage(1);
  auto w = open();
  w->Franais1->trigger();
  EXPECT_EQ(w->Rappeldunearchive1->text(), "Rappel d'un fichier ZIP ou BMP");
  EXPECT_EQ(w->Importation->menuAction()->text(), "Importation");
  EXPECT_EQ(w->Sortie1->text(), "Sorite de Rendal");
  EXPECT_EQ(w->PageControl1->tabText(w->PageControl1->indexOf(w->TabSheet1)), "Volet Exportation  ");
  EXPECT_EQ(w->Paramtre1->text(), QString::fromUtf8("Paramètres"));
  // SpeedButton25, SpeedButton41 and Rappeldunearchive1 are among the keys with more than one row;
  // the text expected for each is the later one.
  EXPECT_EQ(w->TabSheet1->SpeedButton25->toolTip(), "Aide sur l'exportation");
  EXPECT_EQ(w->TabSheet1->SpeedButton41->toolTip(), "Agrandir l'image source");
  EXPECT_EQ(w->TabSheet2->RadioButton18->text(), "Garde-Robe");
  EXPECT_EQ(w->TabSheet1->RadioButton17->text(), "Garde-Robe");
  EXPECT_EQ(w->TabSheet2->SpeedButton30->text(), "Botte");
  EXPECT_EQ(w->TabSheet2->SpeedButton36->text(), "Colliers");
  EXPECT_EQ(w->TabSheet2->CheckBox5->text(), "Redimensionner L470/H650");
  // Texts no set changes keep the design's.
  EXPECT_EQ(w->TabSheet1->CheckBox2->text(), "Tout");
  EXPECT_EQ(w->TabSheet1->SpeedButton28->toolTip(), "Sortie sans sélection ");
  EXPECT_EQ(w->TabSheet2->SpeedButton44->text(), "Fermer");
  // Switching to English changes SpeedButton30, while CheckBox2 keeps its French word: a control
  // outside the sets must not be blanked or translated.
  w->Anglais1->trigger();
  EXPECT_EQ(w->TabSheet2->SpeedButton30->text(), " oot ");
  EXPECT_EQ(w->TabSheet1->CheckBox2->text(), "Tout");
  EXPECT_EQ(w->TabSheet1->Label26->text(), "...");
}

// A key the chosen set lacks shows English, else French, whatever was shown before.
TEST_F(RendalLanguages, AKeyTheSetLacksFollowsTheChosenLanguageNotThePreviousOne) {
  const QString frHint = QString::fromUtf8("Déplacement avec suppression du document source");
  struct Case {
    const char* name;
    // Chosen one after the other in the same window. Just the last may decide the texts; the ones
    // before it are there to leave something behind.
    std::vector<int> languages;
    QString speedButton8, listBox1Hint, radioButton23Hint;
  };
  // Take French then Italian: "Fichier" stands on SpeedButton8, Italian has no caption for it, and
  // English steps in with "File ". Were the gap skipped, "Fichier" would remain. The hint of
  // RadioButton23 is missing in English itself, so there the French text steps in.
  const Case cases[] = {
      {"English then Italian", {1, 2}, "File ", "List of the files imported",
       "Spostamento con soppressione della documento sorgente "},
      {"French then Italian", {0, 2}, "File ", "List of the files imported",
       "Spostamento con soppressione della documento sorgente "},
      {"French then English", {0, 1}, "File ", "List of the files imported", frHint},
      {"Italian then English", {2, 1}, "File ", "List of the files imported", frHint},
      {"Italian then French", {2, 0}, "Fichier", QString::fromUtf8("Liste des fichiers importés"), frHint},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The state belongs to the fixture and outlives the window, so each case gets a fresh one
    // before opening; otherwise the language of the case before would still be in it.
    s = rendal::State();
    auto w = open();
    for (int language : c.languages) {
      QAction* item = language == 0 ? w->Franais1 : language == 1 ? w->Anglais1 : w->Italien1;
      item->trigger();
    }
    EXPECT_EQ(w->TabSheet2->SpeedButton8->text(), c.speedButton8);
    EXPECT_EQ(w->TabSheet2->ListBox1->toolTip(), c.listBox1Hint);
    EXPECT_EQ(w->TabSheet2->RadioButton23->toolTip(), c.radioButton23Hint);
  }
}

TEST_F(RendalLanguages, TheLanguageFileChoosesTheSetAtCreation) {
  struct Case {
    int language;
    const char* exportTab;
    const char* checked;
    QString title;
  };
  // 7 names no set: the design's own texts stay, as the tab "Exportation" and the title "Rendal"
  // show, and the French entry is the one marked.
  const Case cases[] = {
      {0, "Volet Exportation  ", "Franais1", QString::fromUtf8("Volet Exportation : Création d'une Archive (ZIP)")},
      {1, "Shutter Export  ", "Anglais1", "Shutter Export: Creation of an Archive (ZIP)"},
      {2, " Finestra Esportazione  ", "Italien1", "Finestra Esportazione: Creazione di un Archivio (ZIP)"},
      {7, "Exportation", "Franais1", "Rendal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    s = rendal::State();
    writeLanguage(c.language);
    // Opens on the export page, whose caption is the title each case expects.
    writeRequest(2);
    auto w = open();
    w->show();
    // The number is kept as read, 7 included; it isn't brought back into the range of the sets.
    EXPECT_EQ(s.languageIndex, c.language);
    EXPECT_EQ(w->PageControl1->tabText(w->PageControl1->indexOf(w->TabSheet1)), c.exportTab);
    EXPECT_EQ(w->windowTitle(), c.title);
    // Compares each entry with the one name expected, so exactly one of the three may be marked.
    for (QAction* item : {w->Franais1, w->Anglais1, w->Italien1})
      EXPECT_EQ(item->isChecked(), item->objectName() == c.checked) << item->objectName().toStdString();
    if (c.language == 7) {
      EXPECT_EQ(w->Sortie1->text(), "Sortie") << "design texts stay";
    }
  }
}

// The design's fixed texts, from the window's opening, in each language (7
// applies no set): those no set changes, and the view-size hints the sets
// give.
TEST_F(RendalLanguages, TheDesignsFixedTextsShowFromTheOpeningInEveryLanguage) {
  const QString haute = QStringLiteral("(Haute)");
  const QString viewSize = QString::fromUtf8("Taille réelle ou réduite du dessin");
  const QString annee = QString::fromUtf8("Année ->");
  struct Case {
    const char* control;
    TextKind kind;
    // The position in this array is the position in `languages` below. A language added there
    // needs a text here in every case and a higher loop limit.
    QString texts[4];  // French, English, Italian, another language
  };
  const Case cases[] = {
      {"Label39", TextKind::Caption, {haute, haute, haute, haute}},
      {"Label41", TextKind::Caption, {haute, haute, haute, haute}},
      {"TabSheet4", TextKind::Caption, {"Visuel de l'image", "Visuel de l'image", "Visuel de l'image", "Visuel de l'image"}},
      {"TabSheet3", TextKind::Caption, {"Visuel de l'image", "Visual of the picture ", " Visuale dell'immagine ",
                                        "Visuel de l'image"}},
      {"Label15", TextKind::Caption, {"QT :", "QT :", "QT :", "QT :"}},
      {"Label17", TextKind::Caption, {"QT :", "QT :", "QT :", "QT :"}},
      {"GroupBox2", TextKind::Caption, {"Dossier source", "Dossier source", "Dossier source", "Dossier source"}},
      {"Label32", TextKind::Caption, {annee, annee, annee, annee}},
      {"Label33", TextKind::Caption, {annee, annee, annee, annee}},
      // The year check boxes beside them carry no caption of their own.
      {"CheckBox7", TextKind::Caption, {"", "", "", ""}},
      {"CheckBox6", TextKind::Caption, {"", "", "", ""}},
      {"SpeedButton47", TextKind::Hint,
       {viewSize, "Real or reduced size of the drawing", "Taglia reale o ridotta del disegno", viewSize}},
      {"SpeedButton48", TextKind::Hint,
       {viewSize, "Real or reduced size of the drawing", "Taglia reale o ridotta del disegno", viewSize}},
      {"SpeedButton50", TextKind::Hint,
       {viewSize, "Real or reduced size of the drawing", "Taglia reale o ridotta del disegno", viewSize}},
  };
  const int languages[] = {0, 1, 2, 7};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(languages[k]);
    // State and language file are both set before the window opens, because the texts are to be
    // right from creation, with no menu choice made.
    s = rendal::State();
    writeLanguage(languages[k]);
    auto w = open();
    const plat::NameIndex index(*w);
    for (const Case& c : cases)
      EXPECT_EQ(shown(index, {c.control, c.kind}).toStdString(), c.texts[k].toStdString()) << c.control;
  }

  // Each "QT :" just before its count, on its row; the source choice inside
  // its group.
  auto w = open();
  const rendal::ImportPage& i = *w->TabSheet2;
  for (const auto& [name, count] : {std::pair{"Label15", i.Label16}, std::pair{"Label17", i.Label18}}) {
    SCOPED_TRACE(name);
    const auto* qt = i.findChild<QLabel*>(name);
    ASSERT_NE(qt, nullptr);
    // Positions are relative to the parent, so comparing them means something only once both
    // labels are known to share one.
    EXPECT_EQ(qt->parentWidget(), count->parentWidget());
    EXPECT_EQ(qt->y(), count->y());
    // right() is the last column inside the label. For a count starting at x = 100 the label must
    // end between 92 and 100: close to it, with at most one column shared.
    EXPECT_LE(qt->geometry().right(), count->x());
    EXPECT_GE(qt->geometry().right(), count->x() - 8);
  }
  const rendal::ExportPage& e = *w->TabSheet1;
  // "Année ->", then its check box, then the year list, side by side on
  // one row of their page.
  struct YearRow {
    const char* label;
    const QWidget* box;
    const QWidget* years;
  };
  // The two pages use different numbers for the same trio: CheckBox7 with ComboBox2 on the export
  // page, CheckBox6 with ComboBox3 on the import page.
  for (const YearRow& row : {YearRow{"Label32", e.CheckBox7, e.ComboBox2}, YearRow{"Label33", i.CheckBox6, i.ComboBox3}}) {
    SCOPED_TRACE(row.label);
    const QWidget* page = row.box->parentWidget();
    const auto* year = page->findChild<QLabel*>(row.label);
    ASSERT_NE(year, nullptr);
    EXPECT_EQ(year->parentWidget(), page);
    EXPECT_EQ(row.years->parentWidget(), page);
    // Measures the text in the label's own font, since a QLabel that is too narrow cuts its text
    // without any sign.
    EXPECT_LE(year->fontMetrics().horizontalAdvance(year->text()), year->width()) << "the caption is cut";
    // Strictly from left to right with no shared column: label, box, list. If the label ends at
    // 100, the box starts at 101 or later and the list at 140 at the latest, so the box has to fit
    // in between.
    EXPECT_LT(year->geometry().right(), row.box->x());
    EXPECT_LT(row.box->geometry().right(), row.years->x());
    EXPECT_LE(row.years->x() - year->geometry().right(), 40) << "beside each other";
    for (const QWidget* control : {static_cast<const QWidget*>(year), row.box}) {
      // The row is a band as high as the year list and as wide as the page. Touching it is enough,
      // as label and box may differ in height from the list.
      EXPECT_TRUE(control->geometry().intersects(QRect(0, row.years->y(), page->width(), row.years->height())))
          << "on the year list's row";
      // Just the direct children of the page are compared, as they share its coordinates. Hidden
      // ones may lie underneath; isHidden() looks at the control's own flag and so works even
      // while the window isn't shown.
      for (const QWidget* other : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other == control || other->isHidden()) continue;
        EXPECT_FALSE(other->geometry().intersects(control->geometry()))
            << control->objectName().toStdString() << " under " << other->objectName().toStdString();
      }
    }
  }
  const auto* group = e.findChild<QGroupBox*>("GroupBox2");
  ASSERT_NE(group, nullptr);
  // The list type is spelled out because the members are pointers to different classes, from which
  // the loop couldn't deduce a common one.
  for (QWidget* choice : std::initializer_list<QWidget*>{e.RadioButton9, e.RadioButton3, e.SpeedButton46})
    EXPECT_EQ(choice->parentWidget(), group) << choice->objectName().toStdString();
}

TEST_F(RendalLanguages, TheLanguageGoesIntoBothHistoriesButTheLanguageFileDecidesNextTime) {
  writeLanguage(0);
  auto w = open();
  w->Italien1->trigger();
  w->Sortie1->trigger();
  // The files are read after the window has gone, so whatever it writes on leaving is in them.
  w.reset();
  for (const char* file : {"rendal.inf", "rendal1.inf"}) {
    const QByteArray bytes = testsupport::readAll(path(file));
    // Guards the comparison of the first four bytes, which hold the language number; 2 is the
    // Italian just chosen.
    ASSERT_GE(bytes.size(), 4) << file;
    EXPECT_EQ(bytes.left(4), rendal_test::int32Bytes(2)) << file;
  }
  // The state isn't renewed here and still holds 2 from the menu, so the 0 found next must come
  // from the language file, which was written as 0 at the start.
  auto next = open();
  EXPECT_EQ(s.languageIndex, 0);
  EXPECT_TRUE(next->Franais1->isChecked());
}

TEST_F(RendalLanguages, MessagesFollowTheMenuChoiceAtOnce) {
  writeRequest(2);
  auto w = open();
  QComboBox* years = w->TabSheet1->ComboBox2;
  for (QAction* item : {w->Anglais1, w->Italien1}) {
    item->trigger();
    {
      // Adding and selecting a year would send the list's signals to the window, which could act
      // on the year by itself. The block ends with the inner scope, before the direct call whose
      // message is counted.
      const QSignalBlocker quiet(years);
      years->addItem("2030");
      years->setCurrentIndex(years->count() - 1);
    }
    messages.clear();
    EXPECT_FALSE(w->checkYearChoice(years));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, item == w->Anglais1 ? "Information of VARDELIS" : "Notizia di VARDELIS");
    // Takes the added year out again, so the second language starts from the same list and doesn't
    // get 2030 twice.
    years->removeItem(years->count() - 1);
  }
}

QString qtYesText() {
  // The box is never shown. A new one is built for each call because Qt gives the button its text
  // on creation, through the translators installed at that moment.
  QMessageBox box(QMessageBox::Question, "t", "q", QMessageBox::Yes | QMessageBox::No);
  return box.button(QMessageBox::Yes)->text();
}

TEST_F(RendalLanguages, QtsOwnTextsFollowTheWindowLanguageWhileItLives) {
  // Read before the window exists. The last check compares with it, as closing the window has to
  // give the program its former texts back, whatever language that was.
  const QString hostYes = qtYesText();
  writeLanguage(0);
  auto w = open();
  EXPECT_EQ(qtYesText(), "&Oui");
  w->Italien1->trigger();
  EXPECT_EQ(qtYesText(), QString::fromUtf8("&Sì"));
  w->Anglais1->trigger();
  EXPECT_EQ(qtYesText(), "&Yes");
  w->Franais1->trigger();
  EXPECT_EQ(qtYesText(), "&Oui");
  w.reset();
  EXPECT_EQ(qtYesText(), hostYes);
}

TEST_F(RendalLanguages, TheControlsTheSetsNameSitInsideTheWindowAndTheUnusedOnesStayHidden) {
  auto w = open();
  w->show();
  const QRect window(QPoint(0, 0), QSize(rendal::TForm1::kDesignWidth, rendal::TForm1::kDesignHeight));
  for (QWidget* page : {static_cast<QWidget*>(w->TabSheet1), static_cast<QWidget*>(w->TabSheet2)}) {
    w->PageControl1->setCurrentWidget(page);
    for (QWidget* c : page->findChildren<QWidget*>()) {
      // Leaves out unnamed children and Qt's own helpers, whose names begin with "qt_".
      // isVisibleTo asks whether the control would show if its page did, so hidden ones don't
      // count.
      if (c->objectName().isEmpty() || c->objectName().startsWith("qt_") || !c->isVisibleTo(page)) continue;
      if (c->parentWidget() != page) continue;
      // Converts the control's corner from its own coordinates to those of the window, to compare
      // it with the design size.
      const QRect at(c->mapTo(w.get(), QPoint(0, 0)), c->size());
      EXPECT_TRUE(window.contains(at)) << c->objectName().toStdString();
    }
  }
  const rendal::ExportPage& e = *w->TabSheet1;
  const rendal::ImportPage& i = *w->TabSheet2;
  for (QWidget* never : std::initializer_list<QWidget*>{
           e.RadioButton10, e.RadioButton11, e.RadioButton12, e.RadioButton13, e.RadioButton14, e.RadioButton17,
           e.SpeedButton3, e.SpeedButton9, e.SpeedButton18, i.RadioButton1, i.RadioButton2, i.RadioButton6,
           i.RadioButton7, i.RadioButton8, i.RadioButton18, i.Panel2, i.SpeedButton30, i.SpeedButton40}) {
    EXPECT_TRUE(never->isHidden() || !never->isVisibleTo(never->parentWidget()))
        << never->objectName().toStdString();
    // The panel is merely required to be hidden. The buttons must be disabled as well, so that no
    // shortcut or code path that goes through a click can set them off.
    if (never != i.Panel2) {
      EXPECT_FALSE(never->isEnabled()) << never->objectName().toStdString();
    }
  }
  // These stand outside the list above: two need only be disabled, whether visible or not, and the
  // last two must be visible, which shows that the hiding doesn't go too far.
  EXPECT_FALSE(e.RadioButton3->isEnabled());
  EXPECT_TRUE(e.RadioButton15->isChecked());
  EXPECT_FALSE(e.RadioButton16->isEnabled());
  EXPECT_TRUE(e.SpeedButton25->isVisibleTo(w->TabSheet1));
  EXPECT_TRUE(i.SpeedButton49->isVisibleTo(w->TabSheet2));
}

}  // namespace
