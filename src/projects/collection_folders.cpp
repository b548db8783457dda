/*
 * Decides whether a year or collection name may be used, and carries out the folder renames and
 * deletions on disk. The two Check functions only look and return a refusal to show;
 * RenameCollectionFolder, TrashCollectionFolder and DeleteProjectFiles repeat the basic name tests
 * themselves before they touch anything. A collection goes to the trash and can come back, while a
 * project is deleted for good through RemoveFolderTree. No state is kept between calls: folder,
 * name, language and the folders to spare all come in as arguments.
 */
#include "projects/collection_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <utility>
#include <vector>

#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/trash.h"
#include "projects/projects_state.h"

namespace talven {

namespace {

// Adds no check of its own, so a name that comes from the user must first pass SafeCollectionName
// or plat::isSafeName. Otherwise a separator or ".." in it could lead out of the folder.
QString join(const QString& folder, const QString& name) { return folder + QLatin1Char('/') + name; }

// One path part, and not a hidden name either.
bool SafeCollectionName(const QString& name) { return plat::isSafeName(name) && !name.startsWith(QLatin1Char('.')); }

// QFileInfo follows links, so a symbolic link to a folder counts as a folder here. Code that must
// tell them apart also asks isSymLink.
bool FolderExists(const QString& path) { return QFileInfo(path).isDir(); }

// Counted in QString characters, separators included: under a folder path of 1,000 characters, a
// name of 22 gives 1,023 and is handled, one of 23 is skipped.
constexpr int kMaxTreePath = 1023;

}  // namespace

// ---- Years -----------------------------------------------------------------

bool YearIsInFuture(const QString& yearText, int currentYear) {
  // Text whose first four characters are not a number gives false, so it is not taken for a future
  // year. With 2020 as the current year, "2021 b" is cut to 2021 and gives true, "2020" gives
  // false.
  bool ok = false;
  const int year = yearText.left(4).toInt(&ok);
  return ok && year > currentYear;
}

QString MatchingYearFolder(const QStringList& yearFolders, const QString& yearText) {
  // Both sides are cut to four characters, so "2020" finds a folder named "2020 winter". With
  // several matches the order of the list decides.
  const QString key = yearText.left(4);
  for (const QString& folder : yearFolders)
    if (folder.left(4) == key) return folder;
  return QString();
}

bool MakeYearFolder(const QString& talvenFolder, const QString& yearText) {
  if (!SafeCollectionName(yearText)) return false;
  return plat::makeFolder(join(talvenFolder, yearText));
}

// ---- Collection names ------------------------------------------------------------

NameRefusal CheckNewCollectionName(const QString& name, const QString& yearFolder, int language) {
  // The checks run from top to bottom and the first failure is the one shown: "a-b" is refused for
  // its length, not for its dash. Changing the order changes which message the user sees.
  const auto refuse = [language](const plat::LocalText& title, const plat::LocalText& text) {
    return NameRefusal{plat::localText(title, language), plat::localText(text, language)};
  };
  static const plat::LocalText infoTitle{"Information de Vardelis", "Information of Vardelis", " Notizia di Vardelis",
                                         " Informationen von Vardelis", " Información de Vardelis"};
  static const plat::LocalText charTitle{"Message de ORMISCA", "Message of VARDELIS", " Messaggio di VARDELIS",
                                         "Message of VARDELIS", "Message of VARDELIS"};
  if (name.isEmpty())
    return refuse(infoTitle, {"Veuillez saisir un Nom valide pour cette Collection.\n",
                              "Please seize a valid Name for this Collection. \n ",
                              "Volete afferrare un Nome valido per questo collezione. \n ",
                              "Packen Sie bitte einen gültigen Namen für diese Sammlung. \n ",
                              "Por favor asga un Nombre válido para esta Colección. \n "});
  if (name == QLatin1String(DefaultCollectionName))
    return refuse({"Information de Vardelis", "Information of Vardelis", "Information di Vardelis",
                   " Informationen von Vardelis", " Información de Vardelis"},
                  {"Nom réservé par Vardelis (collection par défaut).\n",
                   "Name reserved by Vardelis (collection by default).\n",
                   "Nome riservato da Vardelis (collezione per difetto).\n",
                   "Name, der von Vardelis reserviert wird, (Sammlung durch Versäumnis). \n ",
                   "Nombre reservado por la Vardelis (la colección por defecto). \n "});
  // Counts characters after the reserved name was dealt with, so that name gets its own message
  // whatever its length. Seven characters are refused, eight pass.
  if (name.size() < 8)
    return refuse(infoTitle, {"Veuillez saisir 8 caractères minimum pour un Nom de collection.\n",
                              "Please seize 8 characters minimum for a Name of collection. \n ",
                              "Volete afferrare 8 caratteri minimo per un Nome di collezione. \n ",
                              "Packen Sie 8 Charaktere-Minimum bitte für einen Namen von Sammlung. \n ",
                              "Por favor asga 8 mínimo de los carácteres para un Nombre de colección. \n "});
  static const plat::LocalText dashText{
      "Les caractères '-' ,  '_' et '.' sont interdit\ndans un Nom de Vardelis !\n",
      "The characters '-' ,  '_' et '.' are forbidden\n in a Name of Vardelis!\n",
      "I caratteri '-' ,  '_' et '.' sono vietati\n in un Nome di Vardelis! \n ",
      "Die Charaktere '-', ' _', '. ' wird verboten\n  in einem Namen von Vardelis!\n",
      "Los carácteres ' - ', ' el et de _' '. ' se prohibe \n  en un Nombre de Vardelis!\n"};
  if (name.contains(QLatin1Char('-'))) return refuse(charTitle, dashText);
  // Borrows the German and Spanish texts of dashText, which must therefore stay declared above it.
  static const plat::LocalText dotText{
      "Les caractères '-' ,  '_' et '.' sont interdit\ndans un Nom de Collection !\n",
      "The characters '-' ,  '_' et '.' are forbidden\n in a Name of Collection!\n",
      "I caratteri '-' ,  '_' et '.' sono vietati\n in un Nome di Collezione! \n ", dashText.de, dashText.es};
  if (name.contains(QLatin1Char('.')) || name.contains(QLatin1Char('_'))) return refuse(charTitle, dotText);
  // Catches what the character tests above let through but plat::isSafeName does not accept. It
  // must come before the folder test, which builds a path from the name.
  if (!SafeCollectionName(name))
    return refuse(charTitle, {"Nom de collection invalide.\n", "Invalid collection name.\n"});
  // The only check that reads the disk. It looks in the given year folder alone, so the same name
  // may exist under another year.
  if (FolderExists(join(yearFolder, name)))
    return NameRefusal{QStringLiteral("Collection-> ") + name,
                       plat::localText({"Il existe déjà une collection du même nom,\nveuillez saisir un nouveau Nom.\n",
                                        "A collection of the same name already exists, \n please seize a new Name.\n",
                                        "Esiste già una collezione dello stesso nome, \n volete afferrare un nuovo "
                                        "Nome.\n",
                                        "Eine Sammlung des gleichen Namens existiert schon, \n packen Sie bitte einen "
                                        "neuen Namen.\n",
                                        "Una colección del mismo nombre ya existe, \n por favor asga un nuevo "
                                        "Nombre.\n"},
                                       language)};
  // Both strings empty, which refused() reads as an accepted name.
  return {};
}

// Same scheme as CheckNewCollectionName, where the first failing check gives the message, but with
// its own texts and its own forbidden characters.
NameRefusal CheckRenamedCollectionName(const QString& name, const QString& yearFolder, int language) {
  const auto refuse = [language](const plat::LocalText& title, const plat::LocalText& text) {
    return NameRefusal{plat::localText(title, language), plat::localText(text, language)};
  };
  static const plat::LocalText infoTitle{"Information de TALVEN", "Information of TALVEN"};
  static const plat::LocalText messageTitle{"Message de TALVEN", "Message of TALVEN"};
  if (name.isEmpty())
    return refuse(infoTitle, {"Veuillez saisir un Nom valide pour ce classeur.\n",
                              "Please seize a valid Name for this folder. \n "});
  if (name == QLatin1String(DefaultCollectionName))
    return refuse(infoTitle, {"Nom réservé par TALVEN (classeur par défaut).\n",
                              "Name reserved by TALVEN (Collection by default).\n"});
  if (name.size() < 8)
    return refuse(infoTitle, {"Veuillez saisir 8 caractères minimum pour un Nom de Collection.\n",
                              "Please seize 8 characters minimum for a Name of folder. \n "});
  // The set differs from the one for a new collection: a space is refused here, while '_' and an
  // inner '.' pass. "Coat_2020" is accepted for a rename but not for a creation.
  if (name.contains(QLatin1Char('-')) || name.contains(QLatin1Char(' ')))
    return refuse(messageTitle,
                  {"Les caractères '-' et  ' ' sont interdit\ndans un Nom de Collection !\nL'espace est interdit dans "
                   "un nom de fichier!\n",
                   "The characters ' - ' and ' ' are forbidden\n in a Name of folder!\n"});
  if (!SafeCollectionName(name))
    return refuse({"Message de ORMISCA", "Message of VARDELIS"},
                  {"Nom de collection invalide.\n", "Invalid collection name.\n"});
  // The current name of the collection also ends here, since its own folder already exists.
  if (FolderExists(join(yearFolder, name)))
    return NameRefusal{QStringLiteral("Collection-> ") + name,
                       plat::localText({"Il existe déjà un Classeur du même nom,\nveuillez saisir un nouveau Nom.\n",
                                        "A folder of the same name already exists, \n please seize a new Name.\n"},
                                       language)};
  return {};
}

bool RenameCollectionFolder(const QString& yearFolder, const QString& from, const QString& to) {
  // Length and forbidden characters are not tested again, so the window has to call
  // CheckRenamedCollectionName first to get those rules and their messages.
  if (!SafeCollectionName(from) || !SafeCollectionName(to) || from == QLatin1String(DefaultCollectionName)) return false;
  const QString source = join(yearFolder, from);
  const QFileInfo info(source);
  // isDir alone would accept a link to a folder, hence the second test.
  if (!info.isDir() || info.isSymLink()) return false;
  // Any existing entry blocks the rename, a plain file as well as a folder.
  if (QFileInfo::exists(join(yearFolder, to))) return false;
  return QDir(yearFolder).rename(from, to);
}

// ---- Deleting --------------------------------------------------------------------

int RemoveFolderTree(const QString& path, const QStringList& keep) {
  // Both sides of the comparison are cleaned, so "a//b/" and "a/b" count as the same folder. The
  // comparison is on text only and does not resolve links.
  const QString clean = QDir::cleanPath(path);
  if (path.size() > kMaxTreePath) return 0;
  for (const QString& k : keep)
    if (QDir::cleanPath(k) == clean) return 0;
  const QFileInfo top(path);
  if (top.isSymLink() || !top.isDir()) {
    std::fprintf(stderr, "cannot open directory %s\n", path.toLocal8Bit().constData());
    return 0;
  }
  QDir dir(path);
  // Hidden and system entries are listed too, because one left behind would make the final rmdir
  // fail. Without NoDotAndDotDot the recursion would enter the folder itself and its parent.
  const QStringList entries =
      dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  for (const QString& name : entries) {
    const QString entry = path + QLatin1Char('/') + name;
    if (entry.size() > kMaxTreePath) continue;  // a cut path would name another entry
    const QFileInfo info(entry);
    // Tested before isDir, which follows links: in the other order a link to a folder would be
    // entered and the contents of its target deleted.
    if (info.isSymLink()) {
      QFile::remove(entry);  // the link goes, never what it points to
    } else if (info.isDir()) {
      // The result is not used. A kept sub-folder returns 0 and stays, and the folders above it
      // then stay as well because they are not empty.
      RemoveFolderTree(entry, keep);
    } else if (info.isFile()) {
      QFile::remove(entry);
    }
  }
  // rmdir removes only an empty folder. The 1 returned next tells that the folder was gone
  // through, not that it has disappeared.
  QDir().rmdir(path);
  return 1;
}

CollectionTrashResult TrashCollectionFolder(const QString& yearFolder, const QString& name) {
  CollectionTrashResult result;
  // The untouched result, with folderRemoved false and both lists empty, means that nothing was
  // attempted.
  if (!SafeCollectionName(name) || name == QLatin1String(DefaultCollectionName)) return result;
  const QString folder = join(yearFolder, name);
  const QFileInfo info(folder);
  if (!info.isDir() || info.isSymLink()) return result;
  const QStringList entries =
      QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  // All or nothing: the first entry the trash refuses brings every one
  // already trashed back, and the collection stays whole.
  std::vector<std::pair<QString, plat::TrashedEntry>> trashed;
  for (const QString& entry : entries) {
    plat::TrashedEntry where;
    if (!plat::moveToTrash(join(folder, entry), &where)) {
      result.kept << entry;
      // Stopping at the first refusal means that kept holds one name at most.
      break;
    }
    trashed.emplace_back(entry, where);
  }
  if (result.kept.isEmpty()) {
    // Fails if something is still in the folder, for instance a file written there during the
    // loop. Control then falls through to the restore below, with kept still empty.
    result.folderRemoved = QDir(yearFolder).rmdir(name);
    if (result.folderRemoved) return result;
  }
  // Undone in reverse, the last entry trashed coming back first. An entry that cannot be restored
  // is noted and the loop goes on with the others.
  for (auto it = trashed.rbegin(); it != trashed.rend(); ++it)
    if (!plat::restoreFromTrash(it->second)) result.leftInTrash << it->first;
  return result;
}

bool DeleteProjectFiles(const QString& folder, const QString& file, const QStringList& keep) {
  // Five characters are the least that leave a stem once the four of the extension are cut:
  // "a.xyz" gives "a".
  if (!plat::isSafeName(file) || file.size() < 5) return false;
  const QString stem = file.left(file.size() - 4);
  // The cut makes a new name, which needs its own test: "...xyz" would leave "..", the parent
  // folder.
  if (!plat::isSafeName(stem)) return false;
  QStringList names{file,
                    stem + QStringLiteral(".dec"),
                    stem + QStringLiteral(".old"),
                    stem + QStringLiteral(".sem"),
                    stem + QStringLiteral("old.old"),
                    stem + QStringLiteral("old.dec")};
  // For "coat123.xyz" the stem is "coat123", and cutting seven characters gives "coatold.old". The
  // length test keeps at least one character before "old.old".
  if (file.size() > 7) names << file.left(file.size() - 7) + QStringLiteral("old.old");
  for (const QString& n : names) {
    const QString p = join(folder, n);
    const QFileInfo info(p);
    // isFile follows links, so isSymLink is needed to catch a link whose target is a folder or is
    // gone. QFile::remove deletes the link itself.
    if (info.isFile() || info.isSymLink()) QFile::remove(p);
  }
  const QString projectFolder = join(folder, stem);
  // A collection can bear the same name as the project's stem. Its folder is then left alone,
  // although the files above have already been deleted.
  for (const QString& k : keep)
    if (QDir::cleanPath(k) == QDir::cleanPath(projectFolder)) return !QFileInfo::exists(join(folder, file));
  const QFileInfo info(projectFolder);
  if (info.isSymLink()) {
    QFile::remove(projectFolder);
  } else if (info.isDir()) {
    RemoveFolderTree(projectFolder, keep);
    if (QFileInfo(projectFolder).isDir()) QDir(folder).rmdir(stem);
  }
  // Success is judged on the project file alone: a companion that could not be deleted does not
  // change the result, and a file that was absent from the start counts as deleted.
  return !QFileInfo::exists(join(folder, file));
}

// The paths are built with join, as in DeleteProjectFiles, so that the text comparison with its
// keep list can match. Both must be given the year folder in the same form.
QStringList YearCollectionFolders(const QString& yearFolder) {
  QStringList folders;
  for (const QString& collection : plat::listFolders(yearFolder)) folders << join(yearFolder, collection);
  return folders;
}

}  // namespace talven
