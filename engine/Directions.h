#pragma once

// Row and column steps of the direction codes 1..8; rows grow downwards, columns to the right.
// Index 0 takes no step and stands for any code outside 1..8.
namespace Directions {

inline constexpr int RowStep[] = {0, 1, -1, 0, 0, 1, 1, -1, -1};
inline constexpr int ColumnStep[] = {0, 0, 0, 1, -1, 1, -1, 1, -1};

constexpr int StepIndex(int direction) {
    return direction >= 1 && direction <= 8 ? direction : 0;
}

} // namespace Directions
