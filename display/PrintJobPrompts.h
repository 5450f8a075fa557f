#pragma once

#include "platform/widgets/PrintSystem.h"

#include <QString>

// What the user is told when the print system did not take the puzzle's job: why, in the
// program's words, and then in the print system's own, when it gave any.
QString NotPrintedPrompt(const QString& printer, const PrintJobAnswer& answer);
// What the user is asked when the print system does not answer before the printer dialog.
QString SilentPrintSystemPrompt();
