/*
 * Judges chosen files by their names, copies them into the picture library and clears library
 * folders. The name tests share containsAny, and sourceFilter gets its text from dialogFilter.
 * copyIntoLibraryFile writes through a QSaveFile whether it copies bytes or encodes again, and
 * emptyLibraryFolder checks a folder before it hands the deletion to deleteFilesButProv. Nothing
 * is kept between calls: results go back as return values.
 */
#include "libs/rendal/import_logic.h"

#include "libs/zip/zipnames.h"

#include <QDir>
#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

#include "libs/rendal/import_texts.h"
#include "libs/rendal/state.h"
#include "platform/cp1252.h"

namespace rendal {
namespace {

// Only the name is lower-cased, so the parts passed in must be lower case already. A part counts
// wherever it stands in the name, not just at its end.
bool containsAny(const QString& name, std::initializer_list<const char*> parts) {
  const QString lower = name.toLower();
  for (const char* p : parts)
    if (lower.contains(QLatin1String(p))) return true;
  return false;
}

// The filter as "description|patterns" pairs turned into the file dialog's
// "description (patterns)" entries.
QString dialogFilter(const QStringList& pairs) {
  QStringList entries;
  // Steps over whole pairs; a description left without its patterns is dropped.
  for (int i = 0; i + 1 < pairs.size(); i += 2) {
    QString patterns = pairs[i + 1];
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    const QString tail = QStringLiteral("(") + patterns + QStringLiteral(")");
    // "Archive (ZIP)" with "*.zip" becomes "Archive (ZIP) (*.zip)", while "Tous (*.*)" already
    // ends with its patterns and is taken as it is.
    entries.append(pairs[i].endsWith(tail) ? pairs[i] : pairs[i] + QLatin1Char(' ') + tail);
  }
  return entries.join(QStringLiteral(";;"));
}

}  // namespace

QString sourceFilter(SourceKind kind) {
  switch (kind) {
    case SourceKind::Archive:
      return dialogFilter(QString::fromUtf8("Archive (ZIP)|*.zip").split(QLatin1Char('|')));
    case SourceKind::Image:
      return dialogFilter(
          QString::fromUtf8("Fichier (JPG)|*.jpg|Fichier (BMP)|*.bmp|Fichier (RAW)|*.raw").split(QLatin1Char('|')));
    case SourceKind::Video:
      return dialogFilter(QString::fromUtf8("Vidéo (AVI / MPEG / MPG / WMV / MOV)|*.avi;*.mpg;*.wmv;*.mov")
                              .split(QLatin1Char('|')));
    case SourceKind::AllFiles:
      return dialogFilter(QString::fromUtf8("Tous (*.*)|*.*").split(QLatin1Char('|')));
  }
  return {};
}

std::vector<ReceivedKind> imageOperations(const QString& path) {
  const QString tail = path.right(3);
  std::vector<ReceivedKind> ops;
  if (tail.contains(QLatin1Char('B'))) ops.push_back(ReceivedKind::Bitmap);
  if (tail.contains(QLatin1Char('b'))) ops.push_back(ReceivedKind::Bitmap);
  if (tail.contains(QLatin1Char('j'))) ops.push_back(ReceivedKind::Jpeg);
  if (tail.contains(QLatin1Char('J'))) ops.push_back(ReceivedKind::Jpeg);
  if (tail.contains(QLatin1Char('r'))) ops.push_back(ReceivedKind::Raw);
  return ops;
}


bool isVideoName(const QString& name) { return containsAny(name, {"avi", "mpg", "wmv", "mov"}); }
bool isPictureName(const QString& name) { return containsAny(name, {"jpg", "bmp"}); }
bool isRefusedLibraryFormat(const QString& name) {
  return containsAny(name, {"zip", "mov", "raw", "tif", "png", "gif"});
}
bool isLibraryVideo(const QString& name) { return containsAny(name, {"avi", "mpg", "wmv"}); }

QString libraryName(const QString& sourceName) {
  QString name = sourceName;
  name.replace(QLatin1Char(' '), QLatin1Char('_'));
  return name;
}

CopyOutcome copyIntoLibraryFile(const QString& source, const QString& target, int quality) {
  const QFileInfo from(source);
  if (!from.isFile()) return CopyOutcome::SourceMissing;
  const QFileInfo to(target);
  // canonicalFilePath resolves links, so one file reached by two paths is recognised. It is empty
  // for a missing file, hence the exists() test first.
  if (to.exists() && from.canonicalFilePath() == to.canonicalFilePath()) return CopyOutcome::SameFile;

  QByteArray content;
  // Any quality outside 1 to 100, such as the default 0, falls through to the byte-for-byte copy
  // below.
  if (quality >= 1 && quality <= 100) {
    QImage picture;
    if (!picture.load(source, "JPG")) return CopyOutcome::Unreadable;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) return CopyOutcome::Failed;
    if (!picture.convertToFormat(QImage::Format_RGB32).save(&out, "JPG", quality)) {
      out.cancelWriting();
      return CopyOutcome::Failed;
    }
    return out.commit() ? CopyOutcome::Copied : CopyOutcome::Failed;
  }

  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) return CopyOutcome::Unreadable;
  QSaveFile out(target);
  if (!out.open(QIODevice::WriteOnly)) return CopyOutcome::Failed;
  char buffer[1 << 16];
  for (;;) {
    const qint64 n = in.read(buffer, sizeof buffer);
    if (n < 0) {
      out.cancelWriting();
      return CopyOutcome::Unreadable;
    }
    // Zero bytes is the end of the file; a read error is negative and was handled above.
    if (n == 0) break;
    if (out.write(buffer, n) != n) {
      out.cancelWriting();
      return CopyOutcome::Failed;
    }
  }
  return out.commit() ? CopyOutcome::Copied : CopyOutcome::Failed;
}

bool emptyLibraryFolder(const QString& folder) {
  const QFileInfo info(folder);
  // isDir() follows links, so a link to a folder needs its own test.
  if (!info.isDir() || info.isSymLink()) return false;
  deleteFilesButProv(folder);
  return true;
}

void deleteFilesButProv(const QString& folder) {
  const QDir dir(folder);
  // Without Hidden and System, such files would be left behind. The kept name is compared case for
  // case.
  for (const QString& file : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
    if (file != QLatin1String("prov.bmp")) QFile::remove(dir.filePath(file));
}

}  // namespace rendal
