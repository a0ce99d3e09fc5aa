// Tables built from the tables of a lesson family: a lesson that is its family's base plus rows of
// its own lists the pieces, and Join lays them end to end into one table the sheet engine reads.
#pragma once

#include <array>
#include <cstddef>

namespace lessons {

template <typename T, std::size_t... N>
constexpr std::array<T, (N + ...)> Join(const T (&... parts)[N]) {
    std::array<T, (N + ...)> joined{};
    std::size_t at = 0;
    (
        [&] {
            for (const T& row : parts) {
                joined[at++] = row;
            }
        }(),
        ...);
    return joined;
}

} // namespace lessons
