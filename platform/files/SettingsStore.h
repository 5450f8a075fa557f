#pragma once

#include "platform/files/ProgramName.h"

#include <QHash>
#include <QString>

// The program's settings file, kept between runs, as text values by key. Nothing else reads or
// writes it.
struct StoredSettings {
    enum class State {
        Read,       // Values are the file's: none when there is no file yet
        Damaged,    // the file is not a settings file: no values
        Unreadable, // the file is there but cannot be read, or is not a regular file: no values
    };
    State Reading = State::Read;
    QHash<QString, QString> Values;
    QString FileName; // the file read, or the one that cannot be
};

// Where the user's settings file is.
QString SettingsFileName();
StoredSettings ReadSettings();
// Writes the values over those of the same keys, and keeps the file's other keys; false when the
// file cannot be written, or a file the settings are read from is not a regular file.
bool WriteSettings(const QHash<QString, QString>& values);
