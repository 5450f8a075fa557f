#include "platform/widgets/CupsLibrary.h"

#include <dlfcn.h>

namespace {
// The library's name as the dynamic linker knows it, the one the program was built against.
constexpr const char* CupsSoname = "libcups.so.2";

template <typename Function>
bool Resolve(void* library, const char* name, Function& function, QString& failure) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function && failure.isEmpty())
        failure = QString::fromLocal8Bit(dlerror());
    return function != nullptr;
}

CupsLibrary Load() {
    CupsLibrary cups;
    void* library = dlopen(CupsSoname, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        cups.Failure = QString::fromLocal8Bit(dlerror());
        return cups;
    }
    QString& failure = cups.Failure;
    const bool whole =
        Resolve(library, "cupsServer", cups.cupsServer, failure) &
        Resolve(library, "ippPort", cups.ippPort, failure) &
        Resolve(library, "cupsEncryption", cups.cupsEncryption, failure) &
        Resolve(library, "httpConnect2", cups.httpConnect2, failure) &
        Resolve(library, "httpSetTimeout", cups.httpSetTimeout, failure) &
        Resolve(library, "httpClose", cups.httpClose, failure) &
        Resolve(library, "cupsLastError", cups.cupsLastError, failure) &
        Resolve(library, "cupsLastErrorString", cups.cupsLastErrorString, failure) &
        Resolve(library, "cupsGetNamedDest", cups.cupsGetNamedDest, failure) &
        Resolve(library, "cupsGetDests2", cups.cupsGetDests2, failure) &
        Resolve(library, "cupsFreeDests", cups.cupsFreeDests, failure) &
        Resolve(library, "cupsAddOption", cups.cupsAddOption, failure) &
        Resolve(library, "cupsFreeOptions", cups.cupsFreeOptions, failure) &
        Resolve(library, "cupsCreateJob", cups.cupsCreateJob, failure) &
        Resolve(library, "cupsStartDocument", cups.cupsStartDocument, failure) &
        Resolve(library, "cupsWriteRequestData", cups.cupsWriteRequestData, failure) &
        Resolve(library, "cupsFinishDocument", cups.cupsFinishDocument, failure) &
        Resolve(library, "cupsCancelJob2", cups.cupsCancelJob2, failure);
    // A library without one of them is no use: none is called.
    if (!whole) {
        const QString why = failure;
        cups = {};
        cups.Failure = why;
    }
    return cups;
}
} // namespace

const CupsLibrary& Cups() {
    static const CupsLibrary cups = Load();
    return cups;
}
