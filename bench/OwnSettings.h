#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

// The program is measured with its default options: its settings live in an empty folder of
// the harness's own for the whole run, never in the user's. Called before any application
// object, and before any program is started, which inherits it; the folder goes at the exit.
inline void UseOwnSettings() {
    static std::string folder;
    if (!folder.empty())
        return;
    const char* temp = std::getenv("TMPDIR");
    folder = std::string(temp && *temp ? temp : "/tmp") + "/quorvalith-bench-XXXXXX";
    if (!mkdtemp(folder.data())) {
        std::perror("bench: a settings folder");
        std::exit(1);
    }
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    std::atexit([] { rmdir(folder.c_str()); });
}
