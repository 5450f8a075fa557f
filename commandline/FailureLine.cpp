#include "commandline/FailureLine.h"

#include <QCoreApplication>

#include <cstdio>
#include <string_view>

namespace {
// The text with each control character written as C writes it in a string: a line feed as
// "\n", an escape as "\x1b", a C1 control or a line separator as "\u009b". A name in a message
// then cannot end the line or send the terminal a command; any other character, "é" or "日本" as
// much as "A", stays as it is.
QString Escaped(const QString& text) {
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        const bool control = c.category() == QChar::Other_Control ||
                             c.category() == QChar::Separator_Line ||
                             c.category() == QChar::Separator_Paragraph;
        if (!control) {
            escaped += c;
            continue;
        }
        // \a to \r, one after the other.
        constexpr std::u16string_view named = u"abtnvfr";
        if (code >= u'\a' && code <= u'\r')
            escaped += QLatin1Char('\\') + QChar(named[code - u'\a']);
        else if (code < 0x80)
            escaped += QStringLiteral("\\x%1").arg(uint(code), 2, 16, QLatin1Char('0'));
        else
            escaped += QStringLiteral("\\u%1").arg(uint(code), 4, 16, QLatin1Char('0'));
    }
    return escaped;
}
} // namespace

void PrintFailure(const QString& text) {
    std::fputs((QStringLiteral("quorvalith: ") + Escaped(text) + QLatin1Char('\n'))
                   .toLocal8Bit()
                   .constData(),
               stderr);
}

void PrintRefusal(const QString& reason) {
    PrintFailure(reason);
    std::fputs((QCoreApplication::translate("CommandLine",
                                            "Try 'quorvalith --help' for more information.") +
                QLatin1Char('\n'))
                   .toLocal8Bit()
                   .constData(),
               stderr);
}

void HearOnlyFatalMessages() {
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg)
            PrintFailure(message);
    });
}
