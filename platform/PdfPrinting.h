#pragma once

#include <functional>

class PrinterSurface;
class QIODevice;
class QPrinter;

// Prints a PDF to `device`, its pages laid out as `printer` lays out its own (paper, margins,
// resolution, document name): what the printer would write to a file, but through a device of
// the caller's, which can check every write. `draw` draws the pages and ends the document,
// true when the pages went out.
bool PrintPdf(const QPrinter& printer, QIODevice& device,
              const std::function<bool(PrinterSurface&)>& draw);
