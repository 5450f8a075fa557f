#pragma once

#include <QImage>
#include <QString>

#include <functional>

class PrinterSurface;
class QIODevice;
struct PageSetup;

// The kinds of picture a printed page can be saved as.
enum class PageImageFormat {
    Png, // grey pixels at 300 dots per inch, on white
    Svg, // a vector drawing, which scales to any size
};

// The format a file's name asks for: SVG for a name ending in ".svg", PNG otherwise.
PageImageFormat PageImageFormatOf(const QString& fileName);

// Writes pages as pictures, one at a time, each laid out on the paper and within the margins
// `page` gives. A run of pages reuses one writer: the pixels of a page are kept for the next of
// its size, since a block of 8 MiB has a mapping of its own, and a new one would be faulted in
// and cleared by the system again, page by page (30 puzzles and keys: 1.75 s to 1.55 s).
class PageImageWriter {
public:
    // Writes one page to `device`. `draw` draws the page and ends it, true when it could. False
    // when the page could not be drawn or made into a picture; a write the device refuses, as a
    // full disk's, is left to the device to report (the safe writer does when it is committed).
    bool Write(PageImageFormat format, const PageSetup& page, QIODevice& device,
               const std::function<bool(PrinterSurface&)>& draw);

private:
    QImage pixels_;
};
