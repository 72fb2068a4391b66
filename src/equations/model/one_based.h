// A fixed array indexed from 1, so record fields such as Reactants(1) or
// Rows(5) are written in code exactly as the equation records number them.
#pragma once

#include <array>
#include <cstddef>

namespace equations {

template <class T, int N>
class OneBased {
public:
    // Throws std::out_of_range for an index outside 1..N: a wrong index
    // fails loudly instead of reading a neighbour.
    T& operator()(int i) { return items_.at(static_cast<std::size_t>(i - 1)); }
    const T& operator()(int i) const { return items_.at(static_cast<std::size_t>(i - 1)); }

    static constexpr int size() { return N; }

    bool operator==(const OneBased&) const = default;

private:
    std::array<T, N> items_{};
};

} // namespace equations
