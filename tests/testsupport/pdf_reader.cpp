/*
 * Runs the poppler command-line tools as child processes and turns their output into Qt values.
 * The page count and page size are picked out of pdfinfo's text, and a page image is read from the
 * file pdftoppm writes. Each reader returns its own failure value when the tool fails.
 */
#include "testsupport/pdf_reader.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace testsupport {

namespace {
// Returns whatever was printed even after a failure, so callers must check ok before using it.
QString run(const QString& program, const QStringList& args, bool* ok) {
  QProcess p;
  p.start(program, args);
  *ok = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  return QString::fromUtf8(p.readAllStandardOutput());
}
}  // namespace

bool havePdfTools() {
  return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() &&
         !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}

int pdfPageCount(const QString& pdf) {
  bool ok = false;
  const QString out = run(QStringLiteral("pdfinfo"), {pdf}, &ok);
  const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(out);
  return ok && m.hasMatch() ? m.captured(1).toInt() : -1;
}

QSizeF pdfPageSize(const QString& pdf) {
  bool ok = false;
  const QString out = run(QStringLiteral("pdfinfo"), {pdf}, &ok);
  // A line such as "Page size: 595 x 842 pts" gives a size of 595 by 842.
  const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(out);
  return ok && m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

QImage rasterisePdfPage(const QString& pdf, int page, int dpi) {
  QTemporaryDir dir;
  bool ok = false;
  const QString n = QString::number(page);
  run(QStringLiteral("pdftoppm"),
      {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), n,
       QStringLiteral("-l"), n, QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("page"))},
      &ok);
  if (!ok) return {};
  // With -gray and -singlefile the output is named page.pgm, without a page number. The image is
  // loaded before the temporary folder is removed on return.
  return QImage(dir.filePath(QStringLiteral("page.pgm")));
}

}  // namespace testsupport
