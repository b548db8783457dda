// The mannequin bank on disk: the folder "Mannequins" of the work folder,
// its listings, the type of a picture read from its name, the names made
// for imported pictures, and the pictures themselves. No window involved.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>

namespace quibert {

// Names the listings hold at most (the first ones in name order).
constexpr int kMaxNames = 500;

// The entries of the type box: 0 every type, 1 "Homme", 2 "Femme",
// 3 "Enfant".
struct MannequinType {
  const char* word;  // as it appears in the file names
  int first;         // numbers of the type: first .. last
  int last;
};
// The type of entry 1..3; nothing for any other entry.
std::optional<MannequinType> mannequinType(int entry);

QString bankFolder(const QString& workFolder);

// A picture file by its name: the lower-cased name contains "jpg" (a JPEG
// picture) or else "bmp" (a bitmap).
enum class PictureKind { None, Jpeg, Bitmap };
PictureKind pictureKind(const QString& fileName);

// The bank listing: pictures of the bank except "man.bmp" (any case).
QStringList listPersonalPictures(const QString& workFolder);
// The import listing: pictures of the bank except "prov.bmp".
QStringList listImportPictures(const QString& workFolder);
// Bitmaps ("*.bmp", any case) of the bank except "prov.bmp" and "man.bmp"
// (any case).
int countPersonalBitmaps(const QString& workFolder);

// The type number of a name: the first run of digits after its first "_";
// 0 without "_" or without a digit after it.
int parseTypeNumber(const QString& name);

// The names that the type entry shows, in their order: entry 0 all of
// them, 1..3 those whose type number lies in 100..199, 200..299 or
// 300..399, any other entry none.
QStringList filterByType(const QStringList& names, int entry);

// The number of a chosen picture: the three characters before the last
// four ("Femme_204.BMP" gives 204); nothing when they are not three digits.
std::optional<int> chosenNumber(const QString& name);

// The name for the next picture imported as type `entry` (1..3): the type
// word, "_", the number 101/201/301 plus the count of import names holding
// the word, ".BMP". When that name is taken in the bank (any case), the
// next free number of the type's range, wrapping round; nothing when the
// range is full or the entry has no type. `number` receives the number.
std::optional<QString> makeImportName(const QString& workFolder, int entry, int* number = nullptr);

// Stores the picture file `source` as the bitmap `destination` (replaced
// through a temporary file): a bitmap file byte for byte, any other picture
// (a JPEG) decoded and written as a bitmap. False with `error` set when the
// source cannot be read or decoded or the destination cannot be written.
bool importPicture(const QString& source, const QString& destination, QString* error);

// Loads the picture `fileName` of the bank by the kind its name gives;
// false when the name names no picture or the file cannot be decoded.
bool loadBankPicture(const QString& workFolder, const QString& fileName, QImage* picture);

// Writes `picture` as a Windows bitmap to `path` (replaced through a
// temporary file); false with `error` set when it cannot.
bool writeBitmap(const QImage& picture, const QString& path, QString* error);

}  // namespace quibert
