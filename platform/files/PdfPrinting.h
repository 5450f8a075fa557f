#pragma once

#include <functional>

class PrinterSurface;
class QIODevice;
class QPageSize;
class QString;
struct PageSetup;

// Prints a PDF to `device`, its pages laid out as `page` says (paper, margins, resolution,
// document name): what a printer would write to a file, but through a device of the caller's,
// which can check every write. `draw` draws the pages and ends the document, true when the
// pages went out.
bool PrintPdf(const PageSetup& page, QIODevice& device,
              const std::function<bool(PrinterSurface&)>& draw);

// A PDF printer's page on `paper`: its margins and resolution, for when no printer can be asked;
// `title` is the document's.
PageSetup PdfPageSetup(const QPageSize& paper, const QString& title);
