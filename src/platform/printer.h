// The printer of the process: one QPrinter, chosen and set up by the user in
// the print dialog and used by every print. A print job is begun, given its
// pages and ended (or aborted); each page is a picture stretched over the
// whole printable area.
#pragma once

#include <QImage>
#include <QString>

class QPainter;
class QPrinter;
class QWidget;

namespace plat {

class Printer {
 public:
  Printer();
  ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  // The QPrinter behind it (its settings last for the whole run).
  QPrinter& device();

  // Sends the output to a PDF file instead of a printer (what "Print to
  // File (PDF)" of the print dialog does).
  void setPdfOutput(const QString& fileName, int dotsPerInch = 300);

  // Opens a job on the chosen printer or file. False when none is chosen or
  // the device refuses; nothing is open then.
  bool beginDoc();
  // Starts the next page of the open job; false when no job is open or the
  // device refuses the page. Output to a file asks the write fault hook
  // (records.h) first, with the file and the number of pages begun so far.
  bool newPage();
  // Closes the job, sending it; false when no job was open or sending failed.
  bool endDoc();
  // Drops the open job: nothing is printed (a file being written is
  // removed).
  void abort();
  bool printing() const;

  // Printable area of a page in device pixels.
  int pageWidth() const;
  int pageHeight() const;

  // Stretches `picture` over the whole printable area of the current page.
  void drawPage(const QImage& picture);
  // The painter of the open job (null when none is open).
  QPainter* painter();

  // The print dialog, run modally through the message service; returns its
  // result code (QDialog::Accepted when the user confirmed).
  int runSetupDialog(QWidget* parent = nullptr);

 private:
  struct Impl;
  Impl* d_;
};

// The printer of the process, made on first use.
Printer& printer();

}  // namespace plat
