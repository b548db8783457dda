/*
 * Finds, shows and deletes the picture files of a bank folder, and words the messages for steps
 * that fail. The functions keep no state between calls: folder, name and language come in as
 * arguments. Loading, checking and deleting report a failure through reportError() themselves and
 * then return a null picture or false, so a caller only has to stop and need not add a message.
 */
#include "libs/fenlow/bank.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "libs/kit/picture_box.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/paths.h"

namespace fenlow {
namespace {

const plat::LocalText kErrorTitle{"Erreur", "Error", "Errore"};

void reportError(const plat::LocalText& text, const QString& argument, int language) {
  plat::inform(plat::localText(kErrorTitle, language), plat::localText(text, language).arg(argument),
               plat::Icon::Warning);
}

}  // namespace

BankListing listBank(const QString& folder, const QString& mask) {
  BankListing listing;
  for (const QString& name : plat::listFiles(folder, mask)) {
    // Only the normal files of the bank: hidden ones (a leading dot) are
    // neither offered nor counted.
    if (name == QLatin1String("prov.bmp") || name.startsWith(QLatin1Char('.'))) continue;
    // Counted before the cap is applied: 620 matching files give a count of 620 but 500 names,
    // which lets the window say that some are not listed.
    ++listing.count;
    if (listing.names.size() < kMaxBankNames) listing.names.append(name);
  }
  return listing;
}

void reportUnreadablePicture(const QString& path, int language) {
  reportError({"L'image %1 ne peut pas être lue.", "The picture %1 cannot be read.",
               "L'immagine %1 non può essere letta."},
              QFileInfo(path).fileName(), language);
}

QImage loadPicture(const QString& path, int language) {
  QImageReader reader(path);
  QImage picture = reader.read();
  if (picture.isNull()) reportUnreadablePicture(path, language);
  return picture;
}

bool showPicture(dialogkit::PictureBox* box, const QString& path, int language) {
  const QImage picture = loadPicture(path, language);
  if (picture.isNull()) return false;
  box->setPicture(picture.convertToFormat(QImage::Format_RGB32));
  return true;
}

bool checkReturnable(const QString& name, std::size_t fieldSize, int language) {
  // The length must stay strictly below the field size to leave a byte for the terminator: a
  // 20-byte field takes at most 19 bytes of name.
  if (plat::isSafeName(name) && plat::isCp1252(name) && plat::cp1252Length(name) < fieldSize) return true;
  reportError({"Le nom %1 ne peut pas être transmis (trop long ou caractères refusés) : renommez le fichier.",
               "The name %1 cannot be returned (too long or refused characters): rename the file.",
               "Il nome %1 non può essere trasmesso (troppo lungo o caratteri rifiutati): rinominate il file."},
              name, language);
  return false;
}

bool removeBankFile(const QString& folder, const QString& name, int language) {
  const QString path = folder + QLatin1Char('/') + name;
  // The tests run left to right: remove() is reached only for an accepted name in an existing
  // folder, and a refusal at any of the three ends in the same message.
  if (plat::isSafeName(name) && QFileInfo(folder).isDir() && QFile::remove(path)) return true;
  reportError({"Le fichier %1 n'a pas pu être supprimé.", "The file %1 could not be deleted.",
               "Il file %1 non ha potuto essere soppresso."},
              name, language);
  return false;
}

void reportWriteFailure(const QString& path, const QString& error, int language) {
  // The path is made absolute so that the user can tell which folder was meant; the cause follows
  // in parentheses when there is one.
  const QString where = QFileInfo(path).absoluteFilePath() + (error.isEmpty() ? QString() : " (" + error + ")");
  reportError({"Le choix n'a pas pu être enregistré dans %1.", "The choice could not be written to %1.",
               "La scelta non ha potuto essere registrata in %1."},
              where, language);
}

QString questionText(const Question& q, int language) {
  switch (language) {
    case 0: return QString::fromUtf8(q.fr);
    case 2: return QString::fromUtf8(q.it);
    default: return QString::fromUtf8(q.en);
  }
}

}  // namespace fenlow
