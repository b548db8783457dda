// The three text sets of the exchange window. The telling rows keep their
// texts exactly as the window has always shown them, blanks and spelling
// included.
#include "libs/exchange/window_texts.h"

#include <set>
#include <string_view>
#include <utility>

namespace exchange {
namespace {

// These one-letter kinds keep a table row short enough to read across. The kind is half of a row's
// key, the control name being the other half, so one control may have several rows: SpeedButton8
// has a C row for its caption and an H row for its hint, and neither replaces the other.
constexpr auto M = plat::TextKind::MenuCaption;
constexpr auto C = plat::TextKind::Caption;
constexpr auto H = plat::TextKind::Hint;
// W rows carry the name of a page, TabSheet1 or TabSheet2, though their text is the caption of the
// window. Each of those pages also has a C row, and only the kind keeps the two keys apart, so a W
// row written with C would become a second assignment of the page's own caption.
constexpr auto W = plat::TextKind::WindowCaption;

// Hints shared by the folder choices of both pages.
#define KIND_HINTS(what_fr, what_en, what_it) "Dossier " what_fr, "File of " what_en, "Schienale " what_it
// Expands to three literals separated by commas, which fill the fr, en and it fields of one row in
// that order. The prefix is joined by literal concatenation, so the arguments have to be string
// literals: ("bottes", "boots", "stivali") gives "Accessoire : bottes", "Accessory: boots" and
// "Accessorio: stivali". An argument cannot be nullptr, so a row that lacks a language must be
// written out in full.
#define ACCESSORY_HINT(fr, en, it) "Accessoire : " fr, "Accessory: " en, "Accessorio: " it
// The hint of the three buttons that switch a preview between its real and
// its stretched size.
#define VIEW_SIZE_HINT "Taille réelle ou réduite du dessin", "Real or reduced size of the drawing", \
                       "Taglia reale o ridotta del disegno"

// The order of the rows is part of the data. The hint of SpeedButton25 is first "Aide" and then
// "Aide sur l'exportation", and sorting or merging the rows could leave the wrong one standing. A
// null text means that the language has no row for the key, as with the Italian caption of
// SpeedButton8, while an empty literal would count as a text. The window captions of the two pages
// stay at the end, where windowTextRows promises them to its callers.
const WindowTextRow kRows[] = {
    // Captions.
    {"Fichier1", M, "Fichier", "File", " Schedario "},
    {"Sortie1", M, "Sorite de Rendal", "Sorite of Rendal", " Sorite di Rendal "},
    {"Importation", M, "Importation", "Import ", " Importazione "},
    {"Rappeldunearchive1", M, "Importation", "Import ", " Importazione "},
    {"Rappeldunearchive1", M, "Rappel d'un fichier ZIP ou BMP", "Recall of a ZIP file or BMP",
     " Richiamo di un schedario ZIP o BMP "},
    {"Rappel1", M, "Exportation", "Export", " Esportazione "},
    {"Rappeldunearchive2", M, "Rappel d'une Archive (ZIP)", "Recall of an Archive (ZIP)",
     " Richiamo di un Archivio (ZIP)"},
    {"Nouvellearchive1", M, "Nouvelle archive (ZIP)", "New archive (ZIP)", " Nuovo archivio (ZIP)"},
    {"SupprimeruneArchiveZIP1", M, "Supprimer une archive (ZIP)", "to Suppress an archive (ZIP)",
     " Sopprimere un archivio (ZIP)"},
    {"Langue1", M, "Langue", "Language", " Lingua "},
    {"Franais1", M, "Fançais", "Fançais", " Fançais "},
    {"Anglais1", M, "Anglais", "English", " inglese "},
    {"Italien1", M, "Italien", "Italian", " italiano "},
    {"Aide1", M, "Aide", "Help", " Aiuto "},
    {"Accslaideenligne1", M, "Aide en ligne", "Help in line", "Aiuto in fila "},
    {"SitedeVardelis1", M, "Site de Vardelis", "Site of Vardelis ", " Sito di Vardelis "},
    {"TabSheet1", C, "Volet Exportation  ", "Shutter Export  ", " Finestra Esportazione  "},
    {"TabSheet2", C, "Volet Importation  ", "Shutter Import  ", " Finestra Importazione  "},
    {"Label9", C, "Source des fichiers", "Source of the files ", " Sorgente degli schedari "},
    {"RadioGroup2", C, "Source", "Source ", " Sorgente "},
    {"RadioButton21", C, "Tous (*.*)", "All (*.*)", "Tutti (*.*)"},
    {"RadioButton4", C, "Archive ( ZIP )", "Archive ( ZIP )", "Archivio ( ZIP )"},
    {"RadioButton19", C, "Image ( JPG / BMP / RAW )", "Picture ( JPG / BMP / RAW )", "Immagine ( JPG / BMP / RAW )"},
    {"RadioButton20", C, "Vidéo ( AVI / MPEG / MPG / WMV / MOV.. )", "Video ( AVI / MPEG / MPG / WMV / MOV.. )",
     "Video ( AVI / MPEG / MPG / WMV / MOV.. )"},
    {"Label23", C, "Ouvrir ->", "Open ->", " Aprire ->"},
    {"Label6", C, "Contenu de la source :", "Content of the source :", "Contenuto della sorgente :"},
    {"SpeedButton8", C, "Fichier", "File ", nullptr},
    {"CheckBox1", C, "Tout", "All", "Tutto"},
    {"Label11", C, "Destination des fichiers à importer", "Destination of the files to import",
     " Destinazione degli schedari ad importare "},
    {"GroupBox1", C, "Dossier destination", "File destination", "Schienale destinazione"},
    {"RadioButton5", C, "Image", "Picture", "Immagine"},
    {"RadioButton6", C, "Accessoire", "Accessory", "Accessorio"},
    {"RadioButton1", C, "Canevas", "Canvas", "Canovaccio"},
    {"RadioButton18", C, "Garde-Robe", "Wardrobe", "Guardaroba"},
    {"RadioButton2", C, "Mannequin", "Mannequin", "Manichino"},
    {"RadioButton8", C, "Motif", "Motive", "Motivo"},
    {"RadioButton7", C, "Tissu", "Fabric", "Tessuto"},
    {"CheckBox3", C, "Tous les dossiers", "All the files", "Tutti gli schienali"},
    {"Label13", C, "Fichier : ", "File : ", "Schedario : "},
    {"SpeedButton30", C, "Botte", " oot ", "Stivale"},
    {"SpeedButton31", C, "Boucle", "Buckle", "Fibbia"},
    {"SpeedButton32", C, "Bouton", "Button", "Bottone"},
    {"SpeedButton33", C, "Ceinture", "Belt", "Cintura"},
    {"SpeedButton34", C, "Chapeau", "Hat", "Cappello"},
    {"SpeedButton35", C, "Chaussure", "Shoe", "Scarpa"},
    {"SpeedButton36", C, "Colliers", "Necklaces", "Collane"},
    {"SpeedButton37", C, "Cravatte", "Tie", "Cravatta"},
    {"SpeedButton38", C, "Foulard", "Scarf", "Foulard"},
    {"SpeedButton39", C, "Lunette", "Glasses", "Occhiali"},
    {"SpeedButton40", C, "Noeud", "Bow", "Nodo"},
    {"SpeedButton3", C, "Botte", "Boot", "Stivale"},
    {"SpeedButton9", C, "Boucle", "Buckle", "Fibbia"},
    {"SpeedButton10", C, "Bouton", "Button", "Bottone"},
    {"SpeedButton11", C, "Ceinture", "Belt", "Cintura"},
    {"SpeedButton12", C, "Chapeau", "Hat", "Cappello"},
    {"SpeedButton13", C, "Chaussure", "Shoe", "Scarpa"},
    {"SpeedButton14", C, "Colliers", "Necklaces", "Collane"},
    {"SpeedButton15", C, "Cravatte", "Tie", "Cravatta"},
    {"SpeedButton16", C, "Foulard", "Scarf", "Foulard"},
    {"SpeedButton17", C, "Lunette", "Glasses", "Occhiali"},
    {"SpeedButton18", C, "Noeud", "Bow", "Nodo"},
    {"TabSheet3", C, "Visuel de l'image", "Visual of the picture ", " Visuale dell'immagine "},
    {"Label5", C, "Nom :", "Name :", " Nome :"},
    {"SpeedButton19", C, "Nouveau", "New ", " Nuovo "},
    {"SpeedButton6", C, "Créer l'archive", "to Create the archive ", " Creare l'archivio"},
    {"SpeedButton29", C, "Accéder aux archives", "To Reach the archives ", "Accedere agli archivi"},
    {"SpeedButton24", C, "Expédier l'archive", "To send the archive", "Spedire l'archivio"},
    {"RadioGroup1", C, "Destination", "Destination ", " Destinazione "},
    {"RadioButton15", C, "Archive (ZIP)", "Archive (ZIP)", "Archivio (ZIP)"},
    {"RadioButton16", C, "Archive (RAR)", "Archive (RAR)", "Archivio (RAR)"},
    {"RadioButton9", C, "Image", "Picture", "Immagine"},
    {"RadioButton10", C, "Accessoire", "Accessory", "Accessorio"},
    {"RadioButton11", C, "Canevas", "Canvas", "Canovaccio"},
    {"RadioButton17", C, "Garde-Robe", "Wardrobe", "Guardaroba"},
    {"RadioButton12", C, "Mannequin", "Mannequin", "Manichino"},
    {"RadioButton14", C, "Motif", "Motive", "Motivo"},
    {"RadioButton13", C, "Tissu", "Fabric", "Tessuto"},
    {"Label8", C, "Source des fichiers", "Source of the files ", " Sorgente degli schedari "},
    {"Label27", C, "Autre dossier ->", "Other file ->", "Altro schienale ->"},
    {"RadioButton3", C, "Autre", "Other", "Altro"},
    {"Label7", C, "Archive : ", "Archive : ", "Archivio : "},
    {"Label25", C, "Collection en cours ->", "Colection in progress ->", "Collezione in corso ->"},
    {"Label72", C, "Collection en cours ->", "Colection in progress ->", "Collezione in corso ->"},
    {"CheckBox5", C, "Redimensionner L470/H650", "to size L470/H650", "Ridimensionare L470/H650"},
    {"Paramtre1", M, "Paramètres", "Parameters", "Parametri"},
    {"RadioGroup3", C, "Mode", "Mode ", " Modo "},
    {"RadioButton22", C, "Importer", "to Import", "Importare"},
    {"RadioButton23", C, "Déplacer", "to Move", "Spostare"},

    // Hints.
    {"SpeedButton8", H, "Ouvrir un fichier selon le type sélectionné)", "Open a file according to the selected type)",
     " Aprire un archivio (ZIP) schedario (JPEG) (BMP) (RAW)"},
    {"CheckBox1", H, "Cocher ou décocher tous les fichiers à importer", "to Check or to uncheck all files to import",
     "Spuntare o non spuntare tutti gli schedari ad importare"},
    {"UpDown1", H, "Fichier précédent / suivant", "Previous / following file", "Schedario precedente / seguente"},
    {"SpeedButton2", H, "Importer le fichier sélectionné", "to Import the selected file",
     "Importare lo schedario selezionato"},
    {"SpeedButton1", H, "Importer tous les fichiers cochés", "to Import all checked files",
     "Importare tutti gli schedari spuntati"},
    {"SpeedButton27", H, "Supprimer le fichier sélectionné de la collection",
     "to Suppress the selected file of the collection", "Sopprimere lo schedario selezionato della collezione"},
    {"RadioButton5", H, KIND_HINTS("des images", "the pictures", "delle immagini")},
    {"RadioButton6", H, KIND_HINTS("des accessoires", "the accessories", "degli accessori")},
    {"RadioButton1", H, KIND_HINTS("des canevas", "the canvases", "dei canovacci")},
    {"RadioButton18", H, KIND_HINTS("de la garde-robe", "the wardrobe", "del guardaroba")},
    {"RadioButton2", H, KIND_HINTS("des mannequins", "the mannequins", "dei manichini")},
    {"RadioButton8", H, KIND_HINTS("des motifs", "the motives", "dei motivi")},
    {"RadioButton7", H, KIND_HINTS("des tissus", "the fabrics", "dei tessuti")},
    {"CheckBox3", H, "Afficher tous les dossiers", "to Display all files", "Affiggere tutti gli schienali"},
    {"SpeedButton42", H, "Agrandir l'image de la collection", "to Enlarge the picture of the collection",
     "Ingrandire l'immagine della collezione"},
    {"CheckListBox2", H,
     "Liste des fichiers à importer,\n(cliquer) pour afficher les photos\n(double cliquer) pour lire les Vidéos",
     "List of the files to import,\n(to click) to display the photos\n(double to click) to read the Videos ",
     "Elenco degli schedari ad importare,\n(cliccare) per affiggere i foto\n(doppio cliccare) per leggere i Vidéos"},
    {"ListBox1", H, "Liste des fichiers importés", "List of the files imported", nullptr},
    {"SpeedButton30", H, ACCESSORY_HINT("bottes", "boots", "stivali")},
    {"SpeedButton31", H, ACCESSORY_HINT("boucles", "buckles", "fibbie")},
    {"SpeedButton32", H, ACCESSORY_HINT("boutons", "buttons", "bottoni")},
    {"SpeedButton33", H, ACCESSORY_HINT("ceintures", "belts", "cinture")},
    {"SpeedButton34", H, ACCESSORY_HINT("chapeaux", "hats", "cappelli")},
    {"SpeedButton35", H, ACCESSORY_HINT("chaussures", "shoes", "scarpe")},
    {"SpeedButton36", H, ACCESSORY_HINT("colliers", "necklaces", "collane")},
    {"SpeedButton37", H, ACCESSORY_HINT("cravattes", "ties", "cravatte")},
    {"SpeedButton38", H, ACCESSORY_HINT("foulards", "scarves", "foulard")},
    {"SpeedButton39", H, ACCESSORY_HINT("lunettes", "glasses", "occhiali")},
    {"SpeedButton40", H, ACCESSORY_HINT("noeuds", "bows", "nodi")},
    {"SpeedButton3", H, ACCESSORY_HINT("bottes", "boots", "stivali")},
    {"SpeedButton9", H, ACCESSORY_HINT("boucles", "buckles", "fibbie")},
    {"SpeedButton10", H, ACCESSORY_HINT("boutons", "buttons", "bottoni")},
    {"SpeedButton11", H, ACCESSORY_HINT("ceintures", "belts", "cinture")},
    {"SpeedButton12", H, ACCESSORY_HINT("chapeaux", "hats", "cappelli")},
    {"SpeedButton13", H, ACCESSORY_HINT("chaussures", "shoes", "scarpe")},
    {"SpeedButton14", H, ACCESSORY_HINT("colliers", "necklaces", "collane")},
    {"SpeedButton15", H, ACCESSORY_HINT("cravattes", "ties", "cravatte")},
    {"SpeedButton16", H, ACCESSORY_HINT("foulards", "scarves", "foulard")},
    {"SpeedButton17", H, ACCESSORY_HINT("lunettes", "glasses", "occhiali")},
    {"SpeedButton18", H, ACCESSORY_HINT("noeuds", "bows", "nodi")},
    {"Edit1", H, "Saisie du nom de l'archive", "Seizure of the name of the archive ", "Pignoramento del nome dell'archivio"},
    {"SpeedButton19", H, "Commencer une nouvelle archive", "to Begin a new archive", "Cominciare un nuovo archivio"},
    {"SpeedButton6", H, "Créer l'archive (ZIP) avec les fichiers de la liste",
     "to Create the archive (ZIP) with the files of the list", "Creare l'archivio (ZIP) con gli schedari dell'elenco"},
    {"SpeedButton29", H, "Ouvrir le dossier des archives de l'année", "to Open the file of the archives of the year",
     "Aprire lo schienale degli archivi dell'anno"},
    {"SpeedButton24", H, "Expédier l'archive en cours avec TARVOSK", "to Send the archive in progress with TARVOSK ",
     " Spedire l'archivio in corso con TARVOSK "},
    {"CheckListBox1", H, "Liste des fichiers de l'archive", "List of the files of the archive",
     "Elenco degli schedari dell'archivio"},
    {"SpeedButton22", H, "Visuel de l'image", "Visual of the picture", "Visuale dell'immagine"},
    {"SpeedButton41", H, "Visuel de l'image", "Visual of the picture", "Visuale dell'immagine"},
    {"SpeedButton43", H, "Visuel de l'image", "Visual of the picture", "Visuale dell'immagine"},
    {"SpeedButton25", H, "Aide", "Help", "Aiuto"},
    {"RadioButton9", H, KIND_HINTS("des images", "the pictures", "delle immagini")},
    {"RadioButton10", H, KIND_HINTS("des accessoires", "the accessories", "degli accessori")},
    {"RadioButton11", H, KIND_HINTS("des canevas", "the canvases", "dei canovacci")},
    {"RadioButton17", H, KIND_HINTS("de la garde-robe", "the wardrobe", "del guardaroba")},
    {"RadioButton12", H, KIND_HINTS("des mannequins", "the mannequins", "dei manichini")},
    {"RadioButton14", H, KIND_HINTS("des motifs", "the motives", "dei motivi")},
    {"RadioButton13", H, KIND_HINTS("des tissus", "the fabrics", "dei tessuti")},
    {"CheckListBox3", H, "Liste des fichiers de la source,\n(cliquer) pour afficher les photos",
     "List of the files of the source,\n(to click) to display the photos",
     "Elenco degli schedari della sorgente,\n(cliccare) per affiggere i foto"},
    {"SpeedButton4", H, "Ajouter le fichier sélectionné à l'archive", "to Add the selected file to the archive",
     "Aggiungere lo schedario selezionato all'archivio"},
    {"SpeedButton5", H, "Ajouter tous les fichiers à l'archive", "to Add all files to the archive",
     "Aggiungere tutti gli schedari all'archivio"},
    {"SpeedButton21", H, "Retirer le fichier sélectionné de l'archive", "to Withdraw the selected file of the archive",
     "Ritirare lo schedario selezionato dell'archivio"},
    {"SpeedButton7", H, "Retirer tous les fichiers de l'archive", "to Withdraw all files of the archive",
     "Ritirare tutti gli schedari dell'archivio"},
    {"SpeedButton111", H, "Sortie de Rendal", "Exit of Rendal", "Uscita di Rendal"},
    {"SpeedButton45", H, "Sortie de Rendal", "Exit of Rendal", "Uscita di Rendal"},
    {"RadioButton3", H, "Autre dossier (non disponible)", "Other file (non available)",
     "Altro schienale (non disponibile)"},
    {"SpeedButton46", H, "Choisir un autre dossier", "to Choose another file", "Scegliere un altro schienale"},
    {"SpeedButton47", H, VIEW_SIZE_HINT},
    {"SpeedButton48", H, VIEW_SIZE_HINT},
    {"SpeedButton50", H, VIEW_SIZE_HINT},
    {"SpeedButton41", H, "Agrandir l'image source", "to Enlarge the picture source", "Ingrandire l'immagine sorgente"},
    {"SpeedButton43", H, "Agrandir l'image à importer", "to Enlarge the picture to import",
     "Ingrandire l'immagine ad importare"},
    {"SpeedButton25", H, "Aide sur l'exportation", "Help on the export", "Aiuto sull'esportazione"},
    {"SpeedButton49", H, "Aide sur l'importation", "Help on the import", "Aiuto sull'importazione"},
    {"ComboBox5", H, "Collection de destination", "Collection of destination", "Collezione di destinazione"},
    {"ComboBox1", H, "Collection source", "Collection source", "Collezione sorgente"},
    {"CheckBox5", H, "Redimensionner les photos (non disponible)", "to Size the photos (non available)",
     "Ridimensionare le foto (non disponibile)"},
    {"SpeedButton51", H, "rotation de l'image de 90° vers la gauche", "rotation of the picture of 90° toward the left ",
     " rotazione dell'immagine di 90° verso la sinistra "},
    {"SpeedButton52", H, "rotation de l'image de 90° vers la droite", "rotation of the picture of 90° toward the right ",
     " rotazione dell'immagine di 90° verso la destra "},
    {"CheckBox4", H, "Compression JPG des photos importées", "Compression JPG of the imported photos",
     "Compressione JPG delle foto importate"},
    {"ComboBox9", H, "Taux de compression", "Rate of compression", "Tasso di compressione"},
    {"Label41", H, "Qualité de l'image", "Quality of the picture", "Qualità dell'immagine"},
    {"RadioButton22", H, "Copier les fichiers dans la collection", "to Copy the files in the collection",
     "Copiare gli schedari nella collezione"},
    {"RadioButton23", H, "Déplacement avec suppression du document source", nullptr,
     "Spostamento con soppressione della documento sorgente "},

    // The window caption of the active page.
    {"TabSheet1", W, texts::kRendalExportCaption.fr, texts::kRendalExportCaption.en, texts::kRendalExportCaption.it},
    {"TabSheet2", W, texts::kRendalImportCaption.fr, texts::kRendalImportCaption.en, texts::kRendalImportCaption.it},
};

#undef KIND_HINTS
#undef ACCESSORY_HINT
#undef VIEW_SIZE_HINT

// Picks the column for a language. Null has two meanings for the callers: the row has no text in
// that language, or the language is not one of the three. textSetOf can treat both alike by
// skipping the row, but appliedTextSet has to rule out the second before it looks for a
// substitute. A further language needs a case here, a column in WindowTextRow and a wider range
// check in appliedTextSet.
const char* textIn(const WindowTextRow& row, int language) {
  switch (language) {
    case 0: return row.fr;
    case 1: return row.en;
    case 2: return row.it;
    // Null for an unknown language makes textSetOf skip every row and so return an empty set
    // without a range check of its own: textSetOf(3) and textSetOf(-1) both yield no rows.
    default: return nullptr;
  }
}

}  // namespace

// Hands out a view of the constant table, not a copy. The table has static storage, so the span
// stays valid for the whole run. The rows come unfiltered, and a caller reading fr, en or it
// directly has to expect null.
std::span<const WindowTextRow> windowTextRows() { return kRows; }

// Gives a language's set as it stands, without borrowing from another one. Both rows of a repeated
// key are kept, so whoever applies them in order ends with the later text. In Italian the result
// lacks the caption of SpeedButton8 and the hint of ListBox1, in English the hint of
// RadioButton23, while French has a text in every row.
std::vector<plat::TextRow> textSetOf(int language) {
  std::vector<plat::TextRow> rows;
  // One pass is enough, because whether a row is taken depends on that row alone; appliedTextSet
  // needs two, since it also looks at other rows with the same key.
  for (const WindowTextRow& row : kRows)
    if (const char* text = textIn(row, language)) rows.push_back({row.control, row.kind, text, 0});
  return rows;
}

// Works in two passes: the first collects the keys that have a text in the language, the second
// walks the table again and borrows a text where the key had none. For Italian, the caption of
// SpeedButton8 becomes the English "File " and the hint of ListBox1 "List of the files imported";
// for English, the hint of RadioButton23 takes the French text. Without the borrowed rows a
// control switched from French to Italian would keep its French text, and switched from English
// its English one.
std::vector<plat::TextRow> appliedTextSet(int language) {
  // Must come before the fallback. For a language such as 3, textIn returns null for every row and
  // no key would count as owned, so the second pass would fill the set with borrowed texts instead
  // of returning nothing.
  if (language < 0 || language > 2) return {};
  using Key = std::pair<std::string_view, plat::TextKind>;
  // Keys compare the control name by its characters. A plain const char* would compare addresses,
  // and equal names in different rows are not sure to share one. The views point into the table's
  // literals, which outlive this set, so no name is copied.
  std::set<Key> own;
  // This pass has to finish before any row is emitted, since the row that owns a key may stand
  // after one that lacks it. A repeated key is inserted twice and kept once, which is all the
  // lookup needs.
  for (const WindowTextRow& row : kRows)
    if (textIn(row, language)) own.insert({row.control, row.kind});
  std::vector<plat::TextRow> rows;
  // Walking the table, not the sorted set, keeps the order on which repeated keys rely: for
  // SpeedButton41 the hint about enlarging the source picture is pushed after the general one and
  // so stands.
  for (const WindowTextRow& row : kRows) {
    // A null here is not yet a reason to borrow. Were the later row of a repeated key null in
    // Italian and the earlier one filled, borrowing would place an English text after the Italian
    // one and override it; the lookup in own prevents that. In the present table the keys with a
    // null text have one row each, so they do borrow.
    const char* text = textIn(row, language);
    // A key the set lacks altogether takes English, else French.
    if (!text && !own.count({row.control, row.kind})) text = row.en ? row.en : row.fr;
    // The text is still null when another row of the same key has one, or when the row has neither
    // English nor French; such a row is left out. Since each row of the table has a French text,
    // the second case does not arise with the present rows.
    if (text) rows.push_back({row.control, row.kind, text, 0});
  }
  return rows;
}

}  // namespace exchange
