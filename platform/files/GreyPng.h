#pragma once

class QImage;
class QIODevice;

// Writes a grey image (QImage::Format_Grayscale8) as PNG, with its resolution: rows unfiltered
// and compressed for speed. A printed page is mostly white paper, which compresses well
// without the filters a general writer tries on every row, at a fifth of the time; a white row
// is deflated once for all.
// False when the image is not grey or the device took less than was written.
bool WriteGreyPng(const QImage& image, QIODevice& device);
