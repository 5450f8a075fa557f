#pragma once

#include <QPageSize>
#include <QString>

#include <optional>

class QPrinter;

// What the user printed on last in this run, which the next Print offers again, as other
// programs do; and whether a Print is still waiting for the print system.
struct PrintChoice {
    QString PrinterName;
    // Set when the puzzle was printed to a file.
    QString OutputFileName;
    std::optional<QPageSize> Paper;
    bool Waiting = false;
};

// Offers the last choice on `printer`: its printer while the print system still has it, or
// its file, and its paper.
void OfferLastChoice(QPrinter& printer, const PrintChoice& last);
// Keeps what the user chose on `printer`.
void RememberChoice(PrintChoice& last, const QPrinter& printer);
