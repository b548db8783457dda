// A received archive unpacked into a folder (extractAll). Whatever the
// archive holds, every file it leaves is inside the target folder: nothing
// appears beside it, nothing through a link that already sits in the
// target, no temporary file stays, no link is made; the result accounts
// for every entry.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "harness_support.h"
#include "libs/zip/zipreader.h"

namespace {

// Every path below `folder`, links not followed.
QStringList everything(const QString& folder) {
  QStringList out;
  QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) out.append(it.next());
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString box = fuzz::freshFolder("unpack");
  const QString archive = box + QStringLiteral("/received.zip");
  const QString target = box + QStringLiteral("/target");
  const QString outside = box + QStringLiteral("/outside");
  fuzz::writeInput(archive, data, size);
  QDir().mkpath(target);
  QDir().mkpath(outside);
  // A link already in the target, as a hostile earlier archive could have
  // left it: nothing may be written through it.
  QFile::link(outside, target + QStringLiteral("/link"));

  zipio::ExtractOptions options;
  // Small limits: the checks are the same, the runs stay fast.
  options.limits.maxTotalBytes = 4u << 20;
  options.limits.maxEntries = 2000;
  options.limits.ratioCheckFrom = 1u << 20;
  int lastProgress = -1;
  bool progressInOrder = true;
  options.progress = [&](int index, int count) {
    progressInOrder = progressInOrder && index > lastProgress && index <= count;
    lastProgress = index;
  };
  const zipio::ExtractResult result = zipio::extractAll(archive, target, options);

  fuzz::check(progressInOrder, "progress runs forward");
  fuzz::check(everything(outside).isEmpty(), "nothing is written through a link in the target");
  const QString inTarget = target + QLatin1Char('/');
  for (const QString& path : everything(box)) {
    if (path == archive || path == target || path == outside || path == target + QStringLiteral("/link")) continue;
    fuzz::check(path.startsWith(inTarget), "every file left is inside the target folder");
    const QFileInfo info(path);
    fuzz::check(!info.isSymLink(), "no link is made");
    fuzz::check(!info.fileName().startsWith(QLatin1String(".unpack-")), "no temporary file stays");
  }

  QSet<QString> seen;
  for (const QString& relative : result.extracted) {
    const QFileInfo info(inTarget + relative);
    fuzz::check(info.isFile() && !info.isSymLink(), "every file reported is a file in the target");
    fuzz::check(QDir::cleanPath(info.absoluteFilePath()).startsWith(inTarget), "every file reported is inside");
    fuzz::check(!seen.contains(relative), "no file is reported twice");
    seen.insert(relative);
  }
  for (const zipio::RefusedEntry& refused : result.refused)
    fuzz::check(refused.index >= 0 && refused.index < result.entryCount, "refused entry inside the archive",
                refused.index);
  if (result.opened && result.stop == zipio::StopReason::None)
    fuzz::check(result.extracted.size() + result.folders.size() + qsizetype(result.refused.size()) ==
                    result.entryCount,
                "every entry is unpacked, made or refused");
  return 0;
}
