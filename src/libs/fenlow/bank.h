// What the fabric and the accessory windows share: the bank listings, the
// pictures they show and the messages about files that fail.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <cstddef>

namespace dialogkit {
class PictureBox;
}

namespace fenlow {

// The names a bank list offers.
constexpr int kMaxBankNames = 500;

// A bank folder's listing: every matching plain file but "prov.bmp" (exact
// case), in name order. `names` holds the first kMaxBankNames of them,
// `count` how many there are in all.
struct BankListing {
  QStringList names;
  int count = 0;
};

// Lists the normal files of `folder` matching `mask` (nothing when it does
// not exist): hidden files and "prov.bmp" are left out.
BankListing listBank(const QString& folder, const QString& mask);

// Loads a picture file; an unreadable or missing one is reported ("the
// picture cannot be read") and gives a null picture.
QImage loadPicture(const QString& path, int language);

// Tells the user that the picture `path` cannot be read.
void reportUnreadablePicture(const QString& path, int language);

// Shows `path` in `box`; false (box unchanged) when it cannot be read, after
// the message.
bool showPicture(dialogkit::PictureBox* box, const QString& path, int language);

// True when `name` can be returned whole in a text field of `fieldSize`
// bytes (Windows-1252, with its terminator) and is one plain name (no
// separator or control character) that the host can use as a path part;
// otherwise tells the user that the name cannot be returned, gives false.
bool checkReturnable(const QString& name, std::size_t fieldSize, int language);

// Removes the bank file `name` from `folder`; a name that is not one plain
// name of that folder is refused. A failure is reported; false then.
bool removeBankFile(const QString& folder, const QString& name, int language);

// Reports that the choice could not be written to `path`.
void reportWriteFailure(const QString& path, const QString& error, int language);

// A question asked in `language`, in English when that language has no text.
struct Question {
  const char* fr;
  const char* en;
  const char* it;
};
QString questionText(const Question& q, int language);

}  // namespace fenlow
