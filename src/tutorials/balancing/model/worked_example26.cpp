// Fe + O2 -> Fe2O3: oxygen is balanced by cross-multiplying, then iron.
#include "tutorials/balancing/model/worked_example.h"

// A step names only the blocks it uses; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace betut {

const WorkedExample& workedExample26()
{
    static const WorkedExample example{
        .equation = equations::makeEquation({"Fe", "O2"}, {"Fe2O3"}),
        .balanced = {4, 3, 2},
        // Lines 1 and 2 lie over the two table rows and stay empty.
        .places = {1470, 2910, 3150},
        .steps = {
            /* 0 */ {.draw = true, .autoRedrawOff = true},
            /* 1 */ {.table = true},
            /* 2 */ {.lines = {{1}, {2}, {3, "In this equation,"}, {4, "we can balance ", "oxygen ", "by"},
                               {5, "", "cross-multiplying", "."}, {6}},
                     .show = {0, 14}},
            /* 3 */ {.arrow = 2, .entry = Entry{Side::Reactant, 2, '3', 4, 3}},
            /* 4 */ {.arrow = 3, .entry = Entry{Side::Product, 1, '2', 1, 0}},
            /* 5 */ {.hide = {0, 17}},
            /* 6 */ {.lines = {{1}, {2}, {3}, {4, "Now it is easy to"}, {5, "balance the ", "iron ", "atoms."}, {6}},
                     .show = {0, 17}, .entry = Entry{Side::Reactant, 1, '4', 3, 2}},
            /* 7 */ {.hide = {0, 17},
                     .lines = {{3}, {4, "You have balanced the ", "", " equation"}, {5, "by ", "cross-multiplying", "!!"},
                               {6, "**   Well Done   **"}},
                     .show = {9, 14}, .finale = 15},
            /* 8 */ {.next = true},
        },
    };
    return example;
}

} // namespace betut
