#pragma once

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <QtGlobal>

// One message of a .ts file: its source text and its translation, or the forms of a plural's.
struct TsMessage {
    QString Context;
    QString Source;
    QString Type; // "unfinished", "vanished", "obsolete", or empty for a finished one
    QStringList Translations;

    QString Name() const { return Context + QStringLiteral(": \"") + Source + QLatin1Char('"'); }
};

inline QList<TsMessage> ReadTs(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("%s cannot be read", qPrintable(fileName));
    QList<TsMessage> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (!xml.readNext() || !xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        if (xml.name() != QLatin1String("message"))
            continue;
        const bool plural =
            xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        TsMessage message{context, {}, {}, {}};
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("source")) {
                message.Source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                message.Type = xml.attributes().value(QLatin1String("type")).toString();
                if (!plural)
                    message.Translations << xml.readElementText();
                while (plural && xml.readNextStartElement())
                    message.Translations << xml.readElementText();
            } else {
                xml.skipCurrentElement();
            }
        }
        messages << message;
    }
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(fileName), qPrintable(xml.errorString()));
    return messages;
}

// The finished translation of `source` in `context` in a .ts file's messages; empty where there
// is none.
inline QString FinishedTranslation(const QList<TsMessage>& messages, const QString& context,
                                   const QString& source) {
    for (const TsMessage& message : messages)
        if (message.Context == context && message.Source == source && message.Type.isEmpty() &&
            !message.Translations.isEmpty())
            return message.Translations.front();
    return {};
}
