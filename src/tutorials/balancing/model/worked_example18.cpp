// Na3PO4 + CaCl2 -> Ca3(PO4)2 + NaCl: the ions with the largest charge are
// balanced first, the singly charged ones last.
#include "tutorials/balancing/model/worked_example.h"

// A step names only the blocks it uses; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace betut {

const WorkedExample& workedExample18()
{
    static const WorkedExample example{
        .equation = equations::makeEquation({"Na3PO4", "CaCl2"}, {"Ca3(PO4)2", "NaCl"}),
        .balanced = {2, 3, 1, 6},
        // Five table rows leave only lines 5 and 6 free.
        .places = {1530, 2610, 3450},
        .steps = {
            /* 0 */ {.draw = true, .autoRedrawOff = true},
            /* 1 */ {.table = true},
            /* 2 */ {.lines = {{5, "We will balance"}, {6, "phosphorus and oxygen first."}}, .show = {12, 17}},
            /* 3 */ {.help = HelpText{true, {"", "This is because ", "phosphate has the", "largest charge.", "PO43-", "", "", ""}}},
            /* 4 */ {.entry = Entry{Side::Reactant, 1, '2', 3, 2}},
            /* 5 */ {.hide = {12, 17}},
            /* 6 */ {.lines = {{5, "Next we will balance"}, {6, "calcium."}}, .show = {12, 17}},
            /* 7 */ {.help = HelpText{true, {"", "This is because ", "calcium has the next", "largest charge.", "", "Ca2+", "", ""}}},
            /* 8 */ {.entry = Entry{Side::Reactant, 2, '3', 4, 3}},
            /* 9 */ {.hide = {12, 17}},
            /* 10 */ {.lines = {{5, "Now the ions with a single charge"}, {6, "are easy to balance."}}, .show = {12, 17}},
            /* 11 */ {.entry = Entry{Side::Product, 2, '6', 2, 0}},
            /* 12 */ {.hide = {12, 17}, .lines = {{5, "Well done"}, {6, "You have balanced the equation !!"}},
                      .show = {15, 15}, .finale = 12},
            /* 13 */ {.next = true},
        },
    };
    return example;
}

} // namespace betut
