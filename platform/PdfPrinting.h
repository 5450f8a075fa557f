#pragma once

#include <functional>

class PrinterSurface;
class QIODevice;
class QPageSize;
class QPrinter;
class QString;

// Prints a PDF to `device`, its pages laid out as `printer` lays out its own (paper, margins,
// resolution, document name): what the printer would write to a file, but through a device of
// the caller's, which can check every write. `draw` draws the pages and ends the document,
// true when the pages went out.
bool PrintPdf(const QPrinter& printer, QIODevice& device,
              const std::function<bool(PrinterSurface&)>& draw);
// The same on `paper`, with the margins and resolution a PDF printer has, for when no printer
// can be asked; `title` is the document's.
bool PrintPdf(const QPageSize& paper, const QString& title, QIODevice& device,
              const std::function<bool(PrinterSurface&)>& draw);
