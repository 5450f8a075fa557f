#pragma once

#include "platform/files/PageSetup.h"

class QPrinter;

// The page as the printer lays it out, for a writer that prints what the printer would.
PageSetup PageSetupOf(const QPrinter& printer);
