#pragma once

#include "platform/widgets/PlatformServices.h"

#include <QDir>
#include <QString>

// A file that could not be read or written: the failure, the file and the reason, each on its
// own line.
inline void ReportFileFailure(PlatformServices& platform, QWidget* owner, const QString& failure,
                              const QString& fileName, const QString& reason) {
    platform.MsgBox(owner,
                    failure + QStringLiteral("\n\n") + QDir::toNativeSeparators(fileName) +
                        QLatin1Char('\n') + reason,
                    MsgBoxButtons::OK, MsgBoxResult::OK, QString());
}
