#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <chrono>

class QPrinter;

// The print system (CUPS), asked from a thread of its own: the caller's events go on while it
// waits, and every wait ends by its deadline, however long the print system keeps silent.

// How long the print system may take to list its printers before the user is told it does not
// answer, and to take a job.
inline constexpr std::chrono::milliseconds PrintSystemAnswerTime{4000};
inline constexpr std::chrono::milliseconds PrintSystemJobTime{20000};

// True when the print system answers within `deadline`, or is plainly not there (then the
// printer dialog finds no printer at once); false when it keeps silent.
bool PrintSystemAnswers(std::chrono::milliseconds deadline = PrintSystemAnswerTime);

using PrintJobOptions = QList<QPair<QByteArray, QByteArray>>;

struct PrintJob {
    // The queue, as the printer dialog names it ("PDF", or "PDF/instance").
    QString Printer;
    // The job's name in the queue, and the document's.
    QString Title;
    QByteArray Pdf;
    PrintJobOptions Options;
};

enum class PrintJobRefusal { None, NotAccepting, NoPrinter, NotRunning, NoAnswer, Other };

struct PrintJobAnswer {
    // The print system's number for the job, 0 when it did not take it.
    int JobId = 0;
    PrintJobRefusal Refusal = PrintJobRefusal::None;
    // What the print system said, in its own words.
    QString Reason;
};

// Sends `job` and learns whether the print system took it.
PrintJobAnswer SubmitPrintJob(const PrintJob& job,
                              std::chrono::milliseconds deadline = PrintSystemJobTime);

// The options the print system reads for what the user chose in the printer dialog: copies,
// collation, sides, orientation, the dialog's own print-system options, and the paper in both
// forms (`media` and `PageSize`), so that a queue's default paper never takes its place.
PrintJobOptions JobOptionsOf(const QPrinter& printer);
