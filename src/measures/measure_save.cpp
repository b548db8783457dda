/*
 * Gives the working measurement table a file name when it has none and writes it to disk. A save
 * first packs the rows and stores the memo, asks for a name only while MeasurementFileName is
 * empty, and writes last. The name travels through the shared fields MeasurementFileName,
 * ProjectMeasureTablePath and LastChosenMeasureSavePath, so a chosen name has to be adopted before
 * the file is written.
 */
#include "texts/texts_state.h"
#include "measures/measure_save.h"

#include <QFileInfo>

#include "canvas/figure_model.h"
#include "measures/measure_file.h"
#include "measures/measure_rows.h"
#include "measures/measures_state.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/paths.h"

namespace talven {

namespace {

bool exists(const QString& path) { return QFileInfo::exists(path); }

// "Keep the existing file?": true when the user wants to choose again.
bool keepExisting() {
  const plat::Answer a = plat::ask(
      plat::localText({"Message de Vardelis", "Message of Vardelis", " Messaggio di Vardelis"}, LanguageIndex),
      plat::localText({"Ce fichier éxiste déjà Voulez vous le conserve !",
                       "This file exist already   Want to you it preserves !",
                       "Questo schedario esiste già Vi volete la conserva!"},
                      LanguageIndex),
      plat::Buttons::YesNo);
  return a == plat::Answer::Yes;
}

// A name the fixed name fields hold whole.
bool fitsNameFields(const QString& path) {
  return plat::isCp1252(path) && int(plat::cp1252Length(path)) <= MeasurePathMaxChars;
}

}  // namespace

std::optional<QString> ChooseNewMeasurementFileName(int family) {
  // Each pass opens the dialog afresh; only a cancel or a name left without objection ends the
  // loop.
  for (;;) {
    plat::FileRequest request;
    request.kind = plat::FileRequest::Save;
    request.title = plat::localText({"Enregistrer le fichier de mesure", "Save the measurement file"}, LanguageIndex);
    request.folder = HistoryFolderPath() + QLatin1Char('/');
    request.filter = QStringLiteral("Fichier projet TXT (*.txt)");
    request.defaultSuffix = QStringLiteral("txt");
    request.confirmOverwrite = false;  // the keep question below asks instead
    const std::optional<QString> answer = plat::messages().chooseFile(request);
    if (!answer || answer->isEmpty()) {
      // The dialog opened without a name and gave none back: a later
      // write-back has no name left to take.
      LastChosenMeasureSavePath.clear();
      return std::nullopt;
    }
    QString chosen = *answer;
    if (QFileInfo(chosen).suffix().isEmpty()) chosen += QStringLiteral(".txt");
    // Yes means keep the file and choose again, No accepts replacing it. For the answer "robe",
    // "robe.txt" is tested here and its family-suffixed form below.
    if (exists(chosen) && keepExisting()) continue;
    const QString named = SuffixedMeasureFileName(chosen, family);
    // Comparing with `chosen` avoids asking twice about the same file when the suffix changes
    // nothing.
    if (named != chosen && exists(named) && keepExisting()) continue;
    return named;
  }
}

bool AdoptChosenMeasureFileName(const QString& chosen) {
  // Tested before any assignment, so a refused name leaves all three name fields as they were.
  if (!fitsNameFields(chosen)) {
    ReportMeasureSaveFailure(chosen);
    return false;
  }
  RememberChosenSavePath(chosen);
  LastChosenMeasureSavePath = chosen;
  plat::putField(MeasurementFileName, chosen);
  plat::putField(ProjectMeasureTablePath, chosen);
  return true;
}

MeasureSaveOutcome SaveWorkingMeasurementTable(const QString& memo, int family) {
  MeasureSaveOutcome out;
  PackMeasurementTable();
  plat::putField(MeasurementTable.ComplementaryCalculation, memo);
  // The folder has to exist before it can become the current one.
  plat::makeFolder(HistoryFolderPath());
  plat::setCurrentFolder(HistoryFolderPath());

  if (MeasurementFileName[0] == '\0') {
    const std::optional<QString> chosen = ChooseNewMeasurementFileName(family);
    if (!chosen) {
      out.kind = MeasureSaveOutcome::Cancelled;
      return out;
    }
    // A refused name returns the initial kind, Failed, with an empty label and an empty list.
    if (!AdoptChosenMeasureFileName(*chosen)) return out;
  }
  const QString name = plat::getField(MeasurementFileName);
  plat::putField(ProjectMeasureTablePath, name);
  out.fileLabel = MeasureFilePart(name);
  const bool written = SaveMeasurementFile();
  // Listed after the write, so that a file just created is included.
  out.fileList = ListMeasurementFileEntries();
  out.kind = written ? MeasureSaveOutcome::Saved : MeasureSaveOutcome::Failed;
  return out;
}

}  // namespace talven
