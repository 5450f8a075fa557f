#include "platform/SettingsStore.h"

#include "platform/PlatformServices.h"

#include <QSettings>

namespace {
// The settings file of every process of the program, whatever the process calls itself.
class ProgramSettings : public QSettings {
public:
    ProgramSettings() : QSettings(NativeFormat, UserScope, ProgramOrganisation, ProgramTitle) {}
};
} // namespace

QString SettingsFileName() {
    return ProgramSettings().fileName();
}

StoredSettings ReadSettings() {
    const ProgramSettings settings;
    // The lines of a section are read when it is first asked for: a damaged one is known only
    // once every value has been read.
    StoredSettings stored;
    for (const QString& key : settings.allKeys())
        stored.Values.insert(key, settings.value(key).toString());
    switch (settings.status()) {
    case QSettings::FormatError:
        return {StoredSettings::State::Damaged, {}};
    case QSettings::AccessError:
        return {StoredSettings::State::Unreadable, {}};
    case QSettings::NoError:
        break;
    }
    return stored;
}

bool WriteSettings(const QHash<QString, QString>& values) {
    ProgramSettings settings;
    for (auto value = values.begin(); value != values.end(); ++value)
        settings.setValue(value.key(), value.value());
    settings.sync();
    // A damaged file is written over whole; one that cannot be read is left alone.
    return settings.status() != QSettings::AccessError;
}
