/*
 * Manages the pictures of the bank folder, judging kind and type from file names alone. Listings
 * feed filterByType, which sorts names by the number parseTypeNumber finds. For an import,
 * makeImportName proposes a free name and importPicture stores the file, going through writeBitmap
 * when the source has to be converted. Nothing is cached: each listing reads the folder again.
 */
#include "libs/quibert/bank.h"

#include <QBuffer>
#include <QFile>
#include <QSet>

#include "libs/kit/listing.h"
#include "platform/paths.h"
#include "platform/records.h"

namespace quibert {
namespace {

bool isHidden(const QString& name) { return name.startsWith(QLatin1Char('.')); }

}  // namespace

std::optional<MannequinType> mannequinType(int entry) {
  switch (entry) {
    case 1: return MannequinType{"Homme", 101, 199};
    case 2: return MannequinType{"Femme", 201, 299};
    case 3: return MannequinType{"Enfant", 301, 399};
    default: return std::nullopt;
  }
}

QString bankFolder(const QString& workFolder) { return workFolder + QStringLiteral("/Mannequins"); }

// The test for "jpg" comes first and looks at the whole name, so "jpg_1.bmp" counts as a JPEG.
PictureKind pictureKind(const QString& fileName) {
  const QString lower = fileName.toLower();
  if (lower.contains(QLatin1String("jpg"))) return PictureKind::Jpeg;
  if (lower.contains(QLatin1String("bmp"))) return PictureKind::Bitmap;
  return PictureKind::None;
}

// "prov.bmp" is not excluded here, unlike in the import listing.
QStringList listPersonalPictures(const QString& workFolder) {
  return dialogkit::listFileNames(bankFolder(workFolder), QStringLiteral("*"), {}, kMaxNames, [](const QString& n) {
    return !isHidden(n) && pictureKind(n) != PictureKind::None &&
           n.compare(QLatin1String("man.bmp"), Qt::CaseInsensitive) != 0;
  });
}

QStringList listImportPictures(const QString& workFolder) {
  return dialogkit::listFileNames(bankFolder(workFolder), QStringLiteral("*"), {QStringLiteral("prov.bmp")},
                                  kMaxNames,
                                  [](const QString& n) { return !isHidden(n) && pictureKind(n) != PictureKind::None; });
}

// This is the size of a listing, so it stops at kMaxNames.
int countPersonalBitmaps(const QString& workFolder) {
  return int(dialogkit::listFileNames(bankFolder(workFolder), QStringLiteral("*.bmp"), {QStringLiteral("prov.bmp")},
                                      kMaxNames,
                                      [](const QString& n) {
                                        return !isHidden(n) &&
                                               n.compare(QLatin1String("man.bmp"), Qt::CaseInsensitive) != 0;
                                      })
                 .size());
}

// The digits need not follow the underscore directly: "Femme_204.BMP" gives 204 and
// "Homme_a12.bmp" gives 12.
int parseTypeNumber(const QString& name) {
  const qsizetype underscore = name.indexOf(QLatin1Char('_'));
  if (underscore < 0) return 0;
  qsizetype i = underscore + 1;
  auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
  while (i < name.size() && !isDigit(name[i])) ++i;
  long long value = 0;
  // The cap of 1000000000 keeps a long run of digits within int.
  for (; i < name.size() && isDigit(name[i]); ++i) value = std::min(value * 10 + (name[i].unicode() - '0'), 1000000000LL);
  return int(value);
}

QStringList filterByType(const QStringList& names, int entry) {
  // Entry 0 also keeps names that carry no number.
  if (entry == 0) return names;
  if (!mannequinType(entry)) return {};
  // The hundreds of the type: 100 to 199 for men, 200 to 299 for women,
  // 300 to 399 for children.
  const int low = entry * 100;
  QStringList out;
  for (const QString& name : names) {
    const int n = parseTypeNumber(name);
    if (n >= low && n <= low + 99) out.append(name);
  }
  return out;
}

// Counts from the end of the name and ignores the underscore, so "Femme_1204.BMP" gives 204 here
// but 1204 in parseTypeNumber.
std::optional<int> chosenNumber(const QString& name) {
  if (name.size() < 7) return std::nullopt;
  const QString digits = name.mid(name.size() - 7, 3);
  int value = 0;
  for (QChar c : digits) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    value = value * 10 + (c.unicode() - '0');
  }
  return value;
}

// Only proposes a name and creates no file, so a second call before the file is stored gives the
// same name again.
std::optional<QString> makeImportName(const QString& workFolder, int entry, int* number) {
  const std::optional<MannequinType> type = mannequinType(entry);
  if (!type) return std::nullopt;
  const QString word = QLatin1String(type->word);
  int held = 0;
  for (const QString& name : listImportPictures(workFolder))
    if (name.contains(word, Qt::CaseSensitive)) ++held;
  QSet<QString> taken;
  // The import listing is filtered and limited, so clashes are checked against the folder's own
  // listing, lower-cased so that "homme_101.bmp" blocks "Homme_101.BMP".
  for (const QString& name : plat::listFiles(bankFolder(workFolder), QStringLiteral("*"))) taken.insert(name.toLower());

  const int span = type->last - type->first + 1;
  // The span is 99. With 3 "Femme" names held the search starts at 204, goes on to 299, then wraps
  // to 201. With 99 or more held it starts at the first number.
  const int start = std::min(held, span) % span;
  for (int i = 0; i < span; ++i) {
    const int n = type->first + (start + i) % span;
    const QString name = word + QLatin1Char('_') + QString::number(n) + QStringLiteral(".BMP");
    if (taken.contains(name.toLower())) continue;
    if (number) *number = n;
    return name;
  }
  return std::nullopt;
}

// The source is read whole before the destination is touched, so a failed read or decode leaves
// the old destination in place.
bool importPicture(const QString& source, const QString& destination, QString* error) {
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) {
    if (error) *error = in.errorString();
    return false;
  }
  const QByteArray bytes = in.readAll();
  // readAll returns what it got even after an error, so the error has to be asked for separately.
  if (in.error() != QFileDevice::NoError) {
    if (error) *error = in.errorString();
    return false;
  }
  // The content decides here, not the name: "BM" opens a Windows bitmap, which is copied without
  // decoding.
  if (bytes.startsWith("BM")) return plat::writeWhole(destination, bytes.constData(), std::size_t(bytes.size()), error);
  const QImage picture = QImage::fromData(bytes);
  if (picture.isNull()) {
    if (error) *error = QStringLiteral("not a picture");
    return false;
  }
  return writeBitmap(picture, destination, error);
}

// `picture` must not be null; it is set only on success, so a failed load leaves the caller's
// image alone.
bool loadBankPicture(const QString& workFolder, const QString& fileName, QImage* picture) {
  const PictureKind kind = pictureKind(fileName);
  if (kind == PictureKind::None) return false;
  QImage img;
  if (!img.load(bankFolder(workFolder) + QLatin1Char('/') + fileName, kind == PictureKind::Jpeg ? "JPG" : "BMP"))
    return false;
  *picture = img.convertToFormat(QImage::Format_RGB32);
  return true;
}

bool writeBitmap(const QImage& picture, const QString& path, QString* error) {
  if (picture.isNull()) {
    if (error) *error = QStringLiteral("no picture");
    return false;
  }
  // Encoding goes to memory first, so a failure there never reaches the file on disk.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!picture.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP")) {
    if (error) *error = QStringLiteral("the picture cannot be encoded");
    return false;
  }
  return plat::writeWhole(path, bytes.constData(), std::size_t(bytes.size()), error);
}

}  // namespace quibert
