#include "engine/EngineOptions.h"

#include <array>

namespace {
// Down 1, up 2, right 3, left 4, down-right 5, down-left 6, up-right 7, up-left 8.
constexpr std::array<int, 8> EveryCode = {1, 2, 3, 4, 5, 6, 7, 8};
constexpr std::array<int, 4> ForwardCodes = {1, 3, 5, 7};
constexpr std::array<int, 2> AcrossDownCodes = {1, 3};
} // namespace

std::span<const int> AllowedCodes(DirectionChoice choice) {
    switch (choice) {
    case DirectionChoice::Forward:
        return ForwardCodes;
    case DirectionChoice::AcrossDown:
        return AcrossDownCodes;
    case DirectionChoice::All:
        break;
    }
    return EveryCode;
}
