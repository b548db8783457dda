// The collection window's own rows keep their texts exactly as the window
// has always shown them, blanks and spelling included.
#include "libs/rendalox/window_texts.h"

#include <set>
#include <string_view>
#include <utility>

#include "libs/exchange/window_texts.h"
#include "platform/help_view.h"

namespace rendalox {
namespace {

// One control may carry texts of several kinds, as SpeedButton19 does with a caption and a hint,
// so the tables below identify a row by control and kind together. These short names keep those
// rows readable.
constexpr auto M = plat::TextKind::MenuCaption;
constexpr auto C = plat::TextKind::Caption;
constexpr auto H = plat::TextKind::Hint;

using Key = std::pair<std::string_view, plat::TextKind>;

// The rows that take the exchange window's texts.
const Key kShared[] = {
    {"Fichier1", M},         {"Sortie1", M},          {"Rappeldunearchive2", M}, {"Nouvellearchive1", M},
    {"SupprimeruneArchiveZIP1", M}, {"Langue1", M},   {"Franais1", M},           {"Anglais1", M},
    {"Italien1", M},         {"Aide1", M},            {"Accslaideenligne1", M},  {"SitedeVardelis1", M},
    {"RadioGroup2", C},      {"Label23", C},          {"Label6", C},             {"SpeedButton43", H},
    {"UpDown1", H},          {"TabSheet3", C},        {"Edit1", H},              {"Label5", C},
    {"SpeedButton19", C},    {"SpeedButton19", H},    {"SpeedButton29", C},      {"SpeedButton29", H},
    {"SpeedButton24", C},    {"SpeedButton24", H},    {"SpeedButton25", H},      {"CheckListBox1", H},
    {"SpeedButton22", H},    {"RadioGroup1", C},      {"RadioButton15", C},      {"RadioButton16", C},
    {"RadioButton9", C},     {"RadioButton9", H},     {"SpeedButton41", H},      {"Label27", C},
    {"CheckListBox3", H},    {"SpeedButton4", H},     {"SpeedButton5", H},       {"SpeedButton21", H},
    {"SpeedButton7", H},     {"SpeedButton111", H},   {"SpeedButton45", H},      {"SpeedButton47", H},
    {"SpeedButton48", H},    {"SpeedButton49", H},    {"ComboBox9", H},          {"Label41", H},
};

// The texts are indexed by language number: 0 French, 1 English, 2 Italian. A row needs all three,
// since a string left out would become a null pointer without a compile error.
struct OwnRow {
  const char* control;
  plat::TextKind kind;
  const char* text[3];
};

// No control and kind pair here also stands in kShared. Keep it so: collectionTextSet appends
// these rows without looking for duplicates, and a pair present in both tables would come out
// twice.
const OwnRow kOwn[] = {
    {"Importation", M, {"Importation", "Import ", "Importazione "}},
    {"Rappeldunearchive1", M, {"Rappel d'une Archive(ZIP)", "Recall of an Archive(ZIP)", "Richiamo di un Archive(ZIP)"}},
    {"Rappel1", M, {"Exportation", "Export ", "Esportazione "}},
    {"TabSheet1", C, {"Volet Exportation d'une collection", " Shutter Export of a collection ",
                      " Esportazione di una collezione "}},
    {"TabSheet2", C, {"Volet Importation d'une collection)", " Shutter Import of a collection ",
                      " Importazione di una collezione "}},
    {"Label9", C, {"Collection à importer", "Collection to import ", "Collezione ad importare "}},
    {"CheckBox1", C, {"Archive (ZIP)", "Archive (ZIP)", "Archivio (ZIP)"}},
    {"SpeedButton8", C, {"Collection", "Collection ", "Collezione "}},
    {"SpeedButton8", H, {"Recherche d'une Collection à importer (ZIP)", "Research of a Collection to import (ZIP)",
                         "Ricerca di una Collezione ad importare (ZIP)"}},
    {"SpeedButton28", H, {"Effacer la liste", "to Erase the list", " Cancellare l'elenco"}},
    {"SpeedButton2", C, {"Importer", "Import ", "Importare "}},
    {"SpeedButton2", H, {"Importer la collection dans la liste des collections",
                         "Import the collection in the list of the collections ",
                         "Importare la collezione nell'elenco delle collezioni"}},
    {"CheckListBox2", H, {"Liste des fichiers contenus dans l'archive à importer",
                          "List of the files contained in the archive to import",
                          "Elenco degli schedari contenuti nell'archivio ad importare "}},
    {"Label11", C, {"Liste des collections", "List of the collections ", "Elenco delle collezioni"}},
    {"Label13", C, {"Nom :", "Name :", "Nome :"}},
    {"Label17", C, {"Nombre :", "Number :", "Numero :"}},
    {"Label26", C, {"Collection :", "Collection :", "collezioni :"}},
    {"DirectoryListBox1", H, {"Double cliquer pour accéder à la collection", "Double to click to reach the collection ",
                              "Doppio cliccare per accedere alla collezione "}},
    {"SpeedButton100", C, {"Archiver", "Archive ", "Archiviare "}},
    {"SpeedButton100", H, {"Archiver la collection sélectionnée", "Archive the selected collection",
                           "Archiviare la collezione selezionata "}},
    {"SpeedButton31", C, {"Supprimer", "Suppress ", "Sopprimere "}},
    {"SpeedButton31", H, {"Supprimer l'archive en cours", "Suppress the archive in progress ",
                          "Sopprimere l'archivio in corso "}},
    {"Label75", C, {"Nom de la collection", "Name of the collection ", "Nome della collezione "}},
    {"SpeedButton1810", C, {"Créer", "Create ", "Creare "}},
    {"SpeedButton1810", H, {"Créer la nouvelle collection", "Create the new collection ", "Creare la nuova collezione "}},
    {"SpeedButton1811", C, {"Annuler", "Annul ", "Annullare "}},
    {"SpeedButton1811", H, {"Annuler la création", "Annul the creation ", "Annullare la creazione "}},
    {"Label8", C, {"Source des fichiers", "Source of the files ", "Sorgente degli schedari "}},
    {"Label7", C, {"Collection :", "Collection :", "Collezione :"}},
    {"Label72", C, {"Collection en cours", "Collection in progress ", "Collezione in corso "}},
    {"Label32", C, {"Collection en cours", "Collection in progress ", "Collezione in corso "}},
    {"SpeedButton1", H, {"Effacer le nom de l'archive", "to Erase the name of the archive ",
                         "Cancellare il nome dell'archivio"}},
    {"SpeedButton6", C, {"Créer l'archive", " Create the archive ", "Creare l'archivio"}},
    {"SpeedButton6", H, {"Créer l'archive de la collection en cours",
                         " Create the archive of the collection in progress ",
                         "Creare l'archivio della collezione in corso "}},
    {"CheckBox7", H, {"Accès à la compression des fichiers JPG à importer",
                      "Access to the compression of the JPGS files to import",
                      "Accesso alla compressione degli schedari JPG ad importare "}},
};

}  // namespace

// Joins the shared rows, in the order of the exchange window's set, with the window's own rows
// after them. The language is checked first because it indexes OwnRow::text directly; a number
// outside 0 to 2 gives an empty list.
std::vector<plat::TextRow> collectionTextSet(int language) {
  if (language < 0 || language > 2) return {};
  // Both halves of the key must match: Edit1 is listed as a hint, so a caption row for Edit1 would
  // not be taken over.
  const std::set<Key> shared(std::begin(kShared), std::end(kShared));
  // The exchange window's applied set, the last row of a key standing.
  std::vector<plat::TextRow> rows;
  // Its keys view the control names without copying them, so they are good only as long as the
  // rows they were read from.
  std::set<Key> taken;
  // Kept in a named variable so that both ends of the loop belong to the same vector and the names
  // viewed by the keys stay alive.
  const std::vector<plat::TextRow> exchangeRows = exchange::appliedTextSet(language);
  // Going backwards meets the last row of a key first, and that is the one to keep. With shared
  // keys A and B and rows A1, B1, A2, the loop takes A2, then B1, and refuses A1.
  for (auto it = exchangeRows.rbegin(); it != exchangeRows.rend(); ++it) {
    const Key key{it->control, it->kind};
    // insert(...).second is false for a key already taken, which drops the earlier duplicates.
    // Putting each row at the front undoes the backward walk, so the example gives B1, A2. A
    // kShared key that the exchange set lacks simply yields no row.
    if (shared.count(key) && taken.insert(key).second) rows.insert(rows.begin(), *it);
  }
  // Every own row is added for any valid language, whatever the exchange set contains.
  for (const OwnRow& row : kOwn) rows.push_back({row.control, row.kind, row.text[language], 0});
  return rows;
}

QString setterCaption(bool importPageActive, int language) {
  // French has one title for both pages, so importPageActive makes a difference only for English
  // and Italian.
  if (language == 0) return QStringLiteral("Importation / Exportation des collections (V1.1)");
  static const char* const kImport[] = {"Volet Importation: Réception d'une Archive (ZIP)",
                                        "Shutter Import: Receipt of an Archive (ZIP)",
                                        "Finestra Importazione: Ricevimento di un Archivio (ZIP)"};
  static const char* const kExport[] = {"Volet Exportation : Création d'une Archive (ZIP)",
                                        "Shutter Export: Creation of an Archive (ZIP)",
                                        "Finestra Esportazione: Creazione di un Archivio (ZIP)"};
  // Guards the table lookup below: a language such as 3 or -1 gives an empty title instead of
  // reading past the array.
  if (language < 0 || language > 2) return {};
  // The captions contain accented letters in plain char strings, so they are decoded explicitly as
  // UTF-8.
  return QString::fromUtf8(importPageActive ? kImport[language] : kExport[language]);
}

// Topics count from 1: 1 is the top of the page, 2 the import section, 3 the export section. Topic
// 2 in French gives help/help_2.htm#import_collection, passed through helpSiteAddress. Any other
// topic gives an empty string, which callers should expect.
QString collectionHelpAddress(int topic, int language) {
  // The order is tied to the topic numbers, topic 1 reading position 0. A new section needs its
  // anchor at the end and a higher limit in the check below.
  static const char* const kAnchors[] = {"", "#import_collection", "#export_collection"};
  if (topic < 1 || topic > 3) return {};
  // There are two pages for three languages: every number but 0 gets help_1.htm, so Italian shares
  // it with English. The language needs no range check here because it indexes nothing.
  const QString page = language == 0 ? QStringLiteral("help/help_2.htm") : QStringLiteral("help/help_1.htm");
  // The anchor is joined on before the address is built, and the empty one of topic 1 leaves the
  // page name unchanged.
  return plat::helpSiteAddress(page + QLatin1String(kAnchors[topic - 1]));
}

}  // namespace rendalox
