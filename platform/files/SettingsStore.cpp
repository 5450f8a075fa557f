#include "platform/files/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

#include <sys/stat.h>

namespace {
// The settings file of every process of the program, whatever the process calls itself.
class ProgramSettings : public QSettings {
public:
    ProgramSettings() : QSettings(NativeFormat, UserScope, ProgramOrganisation, ProgramTitle) {}
};

// QSettings reads its files as soon as it is made, and opening a FIFO waits for a writer, so the
// folder it keeps them in (as QSettings::setPath or XDG_CONFIG_HOME chose it) is asked of
// settings of a name no file has.
QString SettingsFolder(QSettings::Scope scope) {
    const QSettings nameless(QSettings::NativeFormat, scope, QStringLiteral(".quorvalith-folder"));
    return QFileInfo(nameless.fileName()).path();
}

// Every file QSettings reads the program's settings from, its own first: the organisation's and
// the system's give the values it lacks.
QStringList SettingsFiles() {
    QStringList files;
    for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
        const QDir folder(SettingsFolder(scope));
        files << folder.filePath(ProgramOrganisation + QLatin1Char('/') + ProgramTitle +
                                 QStringLiteral(".conf"))
              << folder.filePath(ProgramOrganisation + QStringLiteral(".conf"));
    }
    return files;
}

// The first of the files that is there and is not a regular file, which QSettings would wait on
// (a FIFO) or read as it reads no file; none when there is none.
QString NotRegularFile(const QStringList& files) {
    for (const QString& file : files) {
        struct stat status {};
        if (stat(QFile::encodeName(file).constData(), &status) == 0 && !S_ISREG(status.st_mode))
            return file;
    }
    return {};
}
} // namespace

QString SettingsFileName() {
    return SettingsFiles().front();
}

StoredSettings ReadSettings() {
    const QString unusable = NotRegularFile(SettingsFiles());
    if (!unusable.isEmpty())
        return {StoredSettings::State::Unreadable, {}, unusable};
    const ProgramSettings settings;
    // The lines of a section are read when it is first asked for: a damaged one is known only
    // once every value has been read.
    StoredSettings stored{StoredSettings::State::Read, {}, settings.fileName()};
    for (const QString& key : settings.allKeys())
        stored.Values.insert(key, settings.value(key).toString());
    switch (settings.status()) {
    case QSettings::FormatError:
        return {StoredSettings::State::Damaged, {}, stored.FileName};
    case QSettings::AccessError:
        return {StoredSettings::State::Unreadable, {}, stored.FileName};
    case QSettings::NoError:
        break;
    }
    return stored;
}

bool WriteSettings(const QHash<QString, QString>& values) {
    // Writing reads the files first, and waits on a lock file that is there.
    QStringList files = SettingsFiles();
    files << files.front() + QStringLiteral(".lock");
    if (!NotRegularFile(files).isEmpty())
        return false;
    ProgramSettings settings;
    for (auto value = values.begin(); value != values.end(); ++value)
        settings.setValue(value.key(), value.value());
    settings.sync();
    // A damaged file is written over whole; one that cannot be read is left alone.
    return settings.status() != QSettings::AccessError;
}
