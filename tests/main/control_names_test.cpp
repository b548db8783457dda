// Every control name the main program's code refers to is a control of the
// built main window, or stands in the list of controls still to be built,
// under the part of the program that will build it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <map>
#include <utility>
#include <vector>
#include <memory>

#include "main/form1.h"
#include "platform/messages.h"
#include "testsupport/testsupport.h"

using namespace talven;

namespace {

// Names of controls, menu items and timers of the design that do not start
// with a control-kind prefix; the code's literals matching the prefixes are
// found by ControlNamePattern.
const char* const kUnprefixedNames[] = {
    "Accslaideenligne1", "Affichage1", "Aide1", "Anglais1", "DernireTacheffectue1", "Edition1",
    "Effacerladerniermodification1", "Fichier1", "Franais1", "Francais1", "Italien1", "Langue1", "MainMenu1",
    "ModeMenu1", "ModeMenuImages1", "Nouveau1", "Nouvellearchive1", "Ouvrir1", "Paramtre1", "Rappel1",
    "Rappeldunearchive1", "Rappeldunearchive2", "Recuper_tracer", "Renommerlacollection10",
    "RestitutiondelEffacement1", "Sauver1", "SauverSous1", "SitedeVardelis1", "Sortie1", "SortiedeTAlven",
    "Supprimerlacollection1", "SupprimeruneArchiveZIP1", "Mesure_enregistrer", "c_point", "ctrl_C", "ctrl_v", "message_info",
    "contour_bas11", "contour_sous_bas11", "hauteur_dos11", "hauteur_jupe11", "hauteur_jupe111", "largeur_epaule11",
    "largeur_epaule_epaule11", "longueur_bras1", "longueur_bras111", "longueur_emmenchure1",
    "longueur_emmenchure11", "tour_bras1", "tour_bras111", "tour_bras11111", "tour_de_cou11", "tour_hanche11",
    "tour_hanche_pantalon", "tour_taille11", "tour_taille1111", "tour_taille_pantalon",
    // The menus.
    "A1", "A2", "Accslaide1", "Actions1", "Allemand1", "AproposdeTv81", "B2", "B3", "Banques", "Chinois1",
    "Configuration1", "DemandedinfromationEmail1", "Dmovido1", "EffacementdetoutelImage1", "EmailVARDELIS1",
    "Espagnol1", "Impression1", "InfosSystme1", "L1", "ModeVision1", "N2ffacertoutelimage1", "Nettoyer1",
    "Outils1", "Parametre_imp", "PopupMenu2", "Projet_en_cours", "R1", "Slectionduneannedetravail1",
    "Slectionduneimprimante1", "Sortiedelimagesurimprimante1", "Telecherge",
};

const QRegularExpression& ControlNamePattern() {
  static const QRegularExpression re(QStringLiteral(
      "^((s?SpeedButton|s?Panel|s?Label|s?ComboBox|s?CheckBox|s?RadioButton|RadioGroup|s?TabSheet|"
      "s?PageControl|s?ListBox|CheckListBox|ListView|Timer|s?ScrollBox|s?ScrollBar|s?UpDown|s?TrackBar|s?StatusBar|"
      "s?ColorBox|s?GroupBox|ProgressBar|CGauge|BitBtn|s?Memo|s?Button)[A-Za-z0-9_]*|(s?Edit|s?Image)[0-9_][A-Za-z0-9_]*)$"));
  return re;
}

// The code of the main window: every source of the program but the
// platform layer, the dialog libraries and the other windows (auxiliary
// windows and dialogs, which name their own controls). The text tables name
// the controls of every panel, built or not; what they reach in the window
// is checked by their own tests.
bool IsMainWindowSource(const QString& rel) {
  if (rel.startsWith(QLatin1String("platform/")) || rel.startsWith(QLatin1String("libs/"))) return false;
  static const QRegularExpression other(QStringLiteral("_(windows?|dialogs?)\\.(h|cpp)$|^main/dialog_shells\\.cpp$|^texts/text_tables_"));
  return !other.match(rel).hasMatch();
}

// Name -> the source files that name it.
std::map<QString, QStringList> ReferencedControlNames() {
  QSet<QString> unprefixed;
  for (const char* n : kUnprefixedNames) unprefixed.insert(QString::fromLatin1(n));
  std::map<QString, QStringList> names;
  const QString root = QStringLiteral(TALVEN_SOURCE_DIR);
  static const QRegularExpression literal(QStringLiteral("\"([A-Za-z_][A-Za-z0-9_]*)\""));
  QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    const QString rel = path.mid(root.size() + 1);
    if (!IsMainWindowSource(rel)) continue;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) continue;
    const QString text = QString::fromUtf8(f.readAll());
    for (auto m = literal.globalMatch(text); m.hasNext();) {
      const QString name = m.next().captured(1);
      if (!unprefixed.contains(name) && !ControlNamePattern().match(name).hasMatch()) continue;
      QStringList& files = names[name];
      if (!files.contains(rel)) files << rel;
    }
  }
  return names;
}

// Controls the code names that the window does not build yet, by the part
// of the program that will build them. Each part removes its names when it
// builds its panel.
const std::vector<std::pair<const char*, std::vector<const char*>>> kExpectedMissing = {
};

}  // namespace

TEST(ControlNames, EveryNameTheCodeUsesIsBuiltOrExpected) {
  testsupport::TempHome home;
  plat::ScriptedMessageService messages;
  auto form = std::make_unique<TForm1>();
  const plat::NameIndex& controls = form->controls();

  std::map<QString, QString> expected;  // name -> part
  for (const auto& [part, names] : kExpectedMissing)
    for (const char* n : names) {
      EXPECT_FALSE(expected.count(QString::fromLatin1(n))) << n << " is listed twice";
      expected[QString::fromLatin1(n)] = QString::fromLatin1(part);
    }

  const auto referenced = ReferencedControlNames();
  ASSERT_GT(referenced.size(), 100u) << "the sources were not found under " << TALVEN_SOURCE_DIR;
  QStringList report;
  for (const auto& [name, files] : referenced) {
    const bool built = controls.contains(name);
    if (!built && !expected.count(name)) {
      ADD_FAILURE() << name.toStdString() << " (named in " << files.join(", ").toStdString()
                    << ") is neither a control of the window nor expected missing";
      report << name + QStringLiteral(" ") + files.join(QLatin1Char(','));
    }
    if (built && expected.count(name))
      ADD_FAILURE() << name.toStdString() << " is built now: take it off the list of "
                    << expected[name].toStdString();
  }
  for (const auto& [name, part] : expected)
    EXPECT_TRUE(referenced.count(name)) << name.toStdString() << " (" << part.toStdString()
                                        << ") is named nowhere in the code any more";
  if (!report.isEmpty() && qEnvironmentVariableIsSet("TALVEN_NAMES_REPORT"))
    std::printf("%s\n", qPrintable(report.join(QLatin1Char('\n'))));
  form->close();
}

// Every object of the built window, floating panels and windows made with
// it included, has a name no other object has: a lookup by name finds the
// one control the code means. Qt's own children aside: unnamed ones, "qt_"
// names and the scroll buttons Qt puts in every tab bar.
TEST(ControlNames, NoTwoControlsOfTheWindowShareAName) {
  testsupport::TempHome home;
  plat::ScriptedMessageService messages;
  const QWidgetList before = QApplication::topLevelWidgets();
  auto form = std::make_unique<TForm1>();
  QList<QObject*> objects = form->findChildren<QObject*>();
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != form.get() && !before.contains(w) && !objects.contains(w)) {
      objects << w;
      objects << w->findChildren<QObject*>();
    }
  std::map<QString, QStringList> byName;
  for (QObject* o : objects) {
    const QString name = o->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) continue;
    if (qobject_cast<QTabBar*>(o->parent()) &&
        (name == QLatin1String("ScrollLeftButton") || name == QLatin1String("ScrollRightButton")))
      continue;
    byName[name] << QString::fromLatin1(o->metaObject()->className());
  }
  for (const auto& [name, classes] : byName)
    EXPECT_EQ(classes.size(), 1) << name.toStdString() << " names " << classes.join(", ").toStdString();
  form->close();
}

TEST(ControlNames, TheWindowIsSearchedOnceNotAtEveryTick) {
  testsupport::TempHome home;
  plat::ScriptedMessageService messages;
  auto form = std::make_unique<TForm1>();
  form->c_pointTimer();
  form->Timer1Timer();
  const int builds = form->controls().builds();
  for (int i = 0; i < 5; ++i) {
    form->c_pointTimer();
    form->Timer1Timer();
  }
  EXPECT_EQ(form->controls().builds(), builds) << "the timers look names up in the index, missing ones too";
  form->close();
}
