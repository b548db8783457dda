// Archives of the export history without the window: the name a recalled
// file stands for, unpacking it into its staging folder, rebuilding it from
// that folder, deleting an archive file, and the routes of a recalled
// import path.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "libs/exchange/export_archive.h"
#include "libs/zip/zipreader.h"
#include "libs/zip/zipwriter.h"

namespace exchange {

struct State;

// The archive name of a chosen file: the path without its last four
// characters (the ".zip"), from the character after the last separator.
QString recalledArchiveName(const QString& path);
// True when `name` passes the archive-name rules (a staging folder of that
// name may already exist).
bool isRecallableName(const QString& name);

// <work>/Archives_E/<current year>/<name> and the same with ".zip".
QString recallStagingFolder(const State& s, const QString& name);
QString recalledArchivePath(const State& s, const QString& name);

// The files of a staging folder, as the import listing names them, without
// touching the import page's table.
QStringList stagedFiles(const QString& folder);

// Unpacks the archive `name` of the year folder into its staging folder
// (made when missing, emptied first) with the safe extraction of received
// archives. `stagingReady` is false (nothing deleted, nothing unpacked)
// when the staging folder cannot be made or is not a plain folder.
struct RecallUnpack {
  bool stagingReady = false;
  zipio::ExtractResult extract;
};
RecallUnpack unpackIntoStaging(const State& s, const QString& name,
                               const std::function<void(int, int)>& progress = {});

// Writes the archive `name` of the year folder again from every file of its
// staging folder, each under its own name. The old archive is replaced only
// by a complete new one.
zipio::WriteResult rebuildFromStaging(const State& s, const QString& name,
                                      const std::function<void(int, int)>& progress = {});

// Deletes the file at `path` when it exists; true when no file is there
// afterwards.
bool deleteArchiveFile(const QString& path);

// What the recall of an import-history path runs, judged on its last three
// characters in this order: "z" unpacks an archive, "B" and then "b" each
// add a bitmap, "j" adds a JPEG picture.
enum class RecallRoute { Archive, Bitmap, Jpeg };
std::vector<RecallRoute> recallRoutes(const QString& path);

}  // namespace exchange
