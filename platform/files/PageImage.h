#pragma once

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

// Writes one page, laid out on the paper and within the margins `page` gives, as a picture to
// `device`. `draw` draws the page and ends it, true when it could. False when the page could
// not be drawn or made into a picture; a write the device refuses, as a full disk's, is left to
// the device to report (the safe writer does when it is committed).
bool WritePageImage(PageImageFormat format, const PageSetup& page, QIODevice& device,
                    const std::function<bool(PrinterSurface&)>& draw);
