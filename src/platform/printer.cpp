#include "platform/printer.h"

#include <QFile>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/messages.h"
#include "platform/records.h"

namespace plat {

struct Printer::Impl {
  QPrinter printer{QPrinter::HighResolution};
  QPainter painter;
  bool open = false;
  int pages = 0;  // pages begun in the open job
};

Printer::Printer() : d_(new Impl) {}

Printer::~Printer() {
  abort();
  delete d_;
}

QPrinter& Printer::device() { return d_->printer; }

void Printer::setPdfOutput(const QString& fileName, int dotsPerInch) {
  d_->printer.setOutputFormat(QPrinter::PdfFormat);
  d_->printer.setOutputFileName(fileName);
  if (dotsPerInch > 0) d_->printer.setResolution(dotsPerInch);
}

bool Printer::beginDoc() {
  if (d_->open) return false;
  QPrinter& p = d_->printer;
  if (p.outputFormat() == QPrinter::PdfFormat ? p.outputFileName().isEmpty()
                                              : (p.printerName().isEmpty() && p.outputFileName().isEmpty()))
    return false;
  if (!p.isValid()) return false;
  if (!d_->painter.begin(&p)) return false;
  d_->open = true;
  d_->pages = 1;
  return true;
}

bool Printer::newPage() {
  if (!d_->open) return false;
  const QString file = d_->printer.outputFileName();
  if (!file.isEmpty() && !writeFaultAllows(file, std::size_t(d_->pages))) return false;
  if (!d_->printer.newPage()) return false;
  ++d_->pages;
  return true;
}

bool Printer::endDoc() {
  if (!d_->open) return false;
  d_->open = false;
  return d_->painter.end();
}

void Printer::abort() {
  if (!d_->open) return;
  d_->printer.abort();
  d_->painter.end();
  d_->open = false;
  // A file engine that cannot abort has closed its file: what it holds is
  // not a print.
  const QString file = d_->printer.outputFileName();
  if (!file.isEmpty()) QFile::remove(file);
}

bool Printer::printing() const { return d_->open; }

int Printer::pageWidth() const { return d_->printer.width(); }
int Printer::pageHeight() const { return d_->printer.height(); }

void Printer::drawPage(const QImage& picture) {
  if (!d_->open || picture.isNull()) return;
  d_->painter.drawImage(QRect(0, 0, pageWidth(), pageHeight()), picture);
}

QPainter* Printer::painter() { return d_->open ? &d_->painter : nullptr; }

int Printer::runSetupDialog(QWidget* parent) {
  QPrintDialog dialog(&d_->printer, parent);
  dialog.setObjectName(QStringLiteral("PrinterSetupDialog1"));
  return messages().runModal(dialog);
}

Printer& printer() {
  // Made once and kept to the end of the process: a QPrinter must not
  // outlive the application's teardown order in a static destructor.
  static Printer* instance = new Printer;
  return *instance;
}

}  // namespace plat
