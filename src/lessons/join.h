// Tables built from the tables of a lesson family: a lesson that is its family's base plus rows of
// its own lists the pieces, and Join lays them end to end into one table the sheet engine reads;
// Shifted moves a block of form rows or result cells a few sheet rows down.
#pragma once

#include <array>
#include <cstddef>
#include <type_traits>

namespace lessons {

namespace join_detail {
template <typename T> struct Rows;
template <typename T, std::size_t N> struct Rows<T[N]> {
    using Row = T;
    static constexpr std::size_t size = N;
};
template <typename T, std::size_t N> struct Rows<std::array<T, N>> {
    using Row = T;
    static constexpr std::size_t size = N;
};
template <typename T> using RowOf = typename Rows<std::remove_cvref_t<T>>::Row;
template <typename T> constexpr std::size_t kSizeOf = Rows<std::remove_cvref_t<T>>::size;
} // namespace join_detail

// The tables (arrays or std::arrays of one row type) one after the other.
template <typename First, typename... Rest>
constexpr auto Join(const First& first, const Rest&... rest) {
    using Row = std::remove_cv_t<join_detail::RowOf<First>>;
    std::array<Row, (join_detail::kSizeOf<First> + ... + join_detail::kSizeOf<Rest>)> joined{};
    std::size_t at = 0;
    for (const Row& row : first) {
        joined[at++] = row;
    }
    (
        [&] {
            for (const Row& row : rest) {
                joined[at++] = row;
            }
        }(),
        ...);
    return joined;
}

// A table of rows (each with a `row`) moved `by` sheet rows down.
template <typename Row, std::size_t N>
constexpr std::array<Row, N> Shifted(const Row (&rows)[N], int by) {
    std::array<Row, N> shifted{};
    for (std::size_t k = 0; k < N; ++k) {
        shifted[k] = rows[k];
        shifted[k].row += by;
    }
    return shifted;
}

} // namespace lessons
