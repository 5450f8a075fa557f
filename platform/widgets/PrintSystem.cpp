#include "platform/widgets/PrintSystem.h"

#include "platform/widgets/CupsLibrary.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QPageLayout>
#include <QPrintEngine>
#include <QPrinter>
#include <QStringList>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace {
// Where Qt's CUPS engine keeps the options the printer dialog set ("name", "value", ...).
constexpr auto CupsOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// Runs `ask` on a thread of its own and waits for its answer with the caller's events going on;
// nothing when the deadline comes first. The thread owns all it uses, so a late answer harms no
// one; it ends by itself, as its own connection has the same deadline.
template <typename T>
std::optional<T> AskInBackground(std::function<T()> ask, std::chrono::milliseconds deadline) {
    struct Answer {
        std::mutex Lock;
        std::optional<T> Value;
    };
    const auto answer = std::make_shared<Answer>();
    std::thread([answer, ask = std::move(ask)] {
        T value = ask();
        const std::lock_guard lock(answer->Lock);
        answer->Value = std::move(value);
    }).detach();
    const QDeadlineTimer until(deadline);
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        const std::lock_guard lock(answer->Lock);
        if (answer->Value || until.hasExpired())
            loop.quit();
    });
    look.start(std::chrono::milliseconds(10));
    loop.exec();
    const std::lock_guard lock(answer->Lock);
    return answer->Value;
}

// A connection to the print system that gives up when it is silent for `deadline`; `Silent`
// then tells so.
struct Connection {
    explicit Connection(std::chrono::milliseconds deadline) {
        const int ms = static_cast<int>(deadline.count());
        // Without the library the print system is as good as not there.
        if (!Cups().Failure.isEmpty())
            return;
        Http = Cups().httpConnect2(Cups().cupsServer(), Cups().ippPort(), nullptr, AF_UNSPEC,
                                   Cups().cupsEncryption(), 1, ms, nullptr);
        if (Http)
            Cups().httpSetTimeout(
                Http, ms / 1000.0,
                [](http_t*, void* flag) {
                    *static_cast<bool*>(flag) = true;
                    return 0;
                },
                &Silent);
    }
    ~Connection() {
        if (Http)
            Cups().httpClose(Http);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    http_t* Http = nullptr;
    bool Silent = false;
};

PrintJobRefusal RefusalOf(ipp_status_t status, const Connection& connection) {
    if (connection.Silent)
        return PrintJobRefusal::NoAnswer;
    switch (status) {
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
        return PrintJobRefusal::NotAccepting;
    case IPP_STATUS_ERROR_NOT_FOUND:
        return PrintJobRefusal::NoPrinter;
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
        return PrintJobRefusal::NotRunning;
    default:
        return PrintJobRefusal::Other;
    }
}

PrintJobAnswer Refused(const Connection& connection, const char* queue) {
    PrintJobAnswer answer{0, RefusalOf(Cups().cupsLastError(), connection),
                          QString::fromUtf8(Cups().cupsLastErrorString())};
    // A job for a queue that is gone fails as the connection's error: the print system is
    // asked whether the queue is there.
    if (answer.Refusal == PrintJobRefusal::Other) {
        cups_dest_t* dest = Cups().cupsGetNamedDest(connection.Http, queue, nullptr);
        if (dest)
            Cups().cupsFreeDests(1, dest);
        else if (!connection.Silent)
            answer = {0, PrintJobRefusal::NoPrinter,
                      QString::fromUtf8(Cups().cupsLastErrorString())};
    }
    return answer;
}

PrintJobAnswer Submit(const PrintJob& job, std::chrono::milliseconds deadline) {
    Connection connection(deadline);
    if (!connection.Http)
        return {0, PrintJobRefusal::NotRunning,
                Cups().Failure.isEmpty() ? QString::fromLocal8Bit(strerror(errno))
                                         : Cups().Failure};
    // The queue without the instance, whose options the dialog has already given.
    const QByteArray queue = job.Printer.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    const QByteArray title = job.Title.toUtf8();
    cups_option_t* options = nullptr;
    int optionCount = 0;
    for (const auto& [name, value] : job.Options)
        optionCount =
            Cups().cupsAddOption(name.constData(), value.constData(), optionCount, &options);
    const int id = Cups().cupsCreateJob(connection.Http, queue.constData(), title.constData(),
                                        optionCount, options);
    Cups().cupsFreeOptions(optionCount, options);
    if (id == 0)
        return Refused(connection, queue.constData());
    if (Cups().cupsStartDocument(connection.Http, queue.constData(), id, title.constData(),
                                 CUPS_FORMAT_PDF, 1) != HTTP_STATUS_CONTINUE ||
        Cups().cupsWriteRequestData(connection.Http, job.Pdf.constData(),
                                    static_cast<std::size_t>(job.Pdf.size())) !=
            HTTP_STATUS_CONTINUE ||
        Cups().cupsFinishDocument(connection.Http, queue.constData()) != IPP_STATUS_OK) {
        const PrintJobAnswer refused = Refused(connection, queue.constData());
        // A job without its document would wait in the queue for ever.
        Cups().cupsCancelJob2(connection.Http, queue.constData(), id, 0);
        return refused;
    }
    return {id, PrintJobRefusal::None, QString()};
}

void SetOption(PrintJobOptions& options, const QByteArray& name, const QByteArray& value) {
    options.removeIf([&](const auto& option) { return option.first == name; });
    options.append({name, value});
}
} // namespace

bool PrintSystemAnswers(std::chrono::milliseconds deadline) {
    return AskInBackground<bool>(
               [deadline] {
                   Connection connection(deadline);
                   if (connection.Http) {
                       cups_dest_t* dests = nullptr;
                       Cups().cupsFreeDests(Cups().cupsGetDests2(connection.Http, &dests), dests);
                   }
                   return !connection.Silent;
               },
               deadline)
        .value_or(false);
}

PrintJobAnswer SubmitPrintJob(const PrintJob& job, std::chrono::milliseconds deadline) {
    return AskInBackground<PrintJobAnswer>([job, deadline] { return Submit(job, deadline); },
                                           deadline)
        .value_or(PrintJobAnswer{0, PrintJobRefusal::NoAnswer, QString()});
}

PrintJobOptions JobOptionsOf(const QPrinter& printer) {
    PrintJobOptions options;
    const QStringList dialogs = printer.printEngine()->property(CupsOptionsKey).toStringList();
    for (qsizetype i = 0; i + 1 < dialogs.size(); i += 2)
        options.append({dialogs[i].toUtf8(), dialogs[i + 1].toUtf8()});
    const int copies = printer.copyCount();
    if (copies > 1) {
        SetOption(options, "copies", QByteArray::number(copies));
        if (printer.collateCopies())
            SetOption(options, "Collate", "True");
    }
    const bool portrait = printer.pageLayout().orientation() == QPageLayout::Portrait;
    switch (printer.duplex()) {
    case QPrinter::DuplexNone:
        SetOption(options, "sides", "one-sided");
        break;
    case QPrinter::DuplexAuto:
        SetOption(options, "sides", portrait ? "two-sided-long-edge" : "two-sided-short-edge");
        break;
    case QPrinter::DuplexLongSide:
        SetOption(options, "sides", "two-sided-long-edge");
        break;
    case QPrinter::DuplexShortSide:
        SetOption(options, "sides", "two-sided-short-edge");
        break;
    }
    if (!portrait)
        SetOption(options, "landscape", "");
    // A queue's default paper (PageSize) wins over a job's `media` alone, and the dialog's
    // options may carry that default: the chosen paper goes in both forms.
    const QByteArray paper = printer.pageLayout().pageSize().key().toUtf8();
    options.removeIf([](const auto& option) { return option.first == "PageRegion"; });
    SetOption(options, "media", paper);
    SetOption(options, "PageSize", paper);
    return options;
}
