#pragma once

#include <QString>

// The program's title, as its windows and message boxes show it.
inline const QString ProgramTitle = QStringLiteral("Quorvalith");

// The organisation the program's settings are filed under, beside its title as the
// application's name.
inline const QString ProgramOrganisation = QStringLiteral("Quorvalith");
