// Reading printed PDF files in tests, with poppler-utils (pdfinfo, pdftoppm).
#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>

namespace testsupport {

// True when pdfinfo and pdftoppm can be run.
bool havePdfTools();
// Number of pages of a PDF file (-1 when it cannot be read).
int pdfPageCount(const QString& pdf);
// Size of the first page in points (empty when it cannot be read).
QSizeF pdfPageSize(const QString& pdf);
// Page `page` (from 1) rasterised in grey at `dpi` (null when it fails).
QImage rasterisePdfPage(const QString& pdf, int page, int dpi);

}  // namespace testsupport
