// Al + Br2 -> AlBr3: the bromine atoms must be a multiple of both 2 and 3,
// so the subscripts are cross-multiplied into coefficients.
#include "tutorials/balancing/model/worked_example.h"

// A step names only the blocks it uses; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace betut {

// Br2 brings bromine in twos and AlBr3 in threes, so each side needs 6, the smallest common
// multiple: 3 x 2 on the left and 2 x 3 on the right. The 2 before AlBr3 also makes 2 aluminiums,
// so Al takes a 2 as the last entry. The balanced list holds the digits in equation order, 2, 3,
// 2, while the entries ask for them in the order 3, 2, 2.
const WorkedExample& workedExample25()
{
    static const WorkedExample example{
        .equation = equations::makeEquation({"Al", "Br2"}, {"AlBr3"}),
        .balanced = {2, 3, 2},
        // Lines 1 and 2 lie over the two table rows and stay empty.
        .places = {1747, 3187, 3427},
        .steps = {
            /* 0 */ {.draw = true, .autoRedrawOff = true},
            /* 1 */ {.lines = {{1}, {2}, {3, "To balance bromine, the ", "TOTAL"}, {4, "number of bromine atoms on each side"},
                               {5, "has to be a multiple of ", "2", ","}, {6, "and also a multiple of ", "3", "."}},
                     .show = {0, 14}},
            /* 2 */ {.help = HelpText{false, {"", "This is because the", "bromine atoms are in", "groups of 2 on",
                                              "the left hand side,", "in Br2", "", ""}}},
            /* 3 */ {.show = {0, 17}},
            /* 4 */ {.help = HelpText{false, {"", "This is because the", "bromine atoms are in", "groups of 3 on",
                                              "the right hand side,", "in AlBr3", "", ""}}},
            /* 5 */ {.table = true, .hide = {0, 17},
                     .lines = {{3, "What is the smallest"}, {4, "number which is a"}, {5, "multiple of both ", "2 and 3", "?"}, {6}},
                     .show = {0, 17},
                     .question = Question{{
                         {"4", HelpText{false, {"", "4", "is a multiple of 2,", "", "but not a", "multiple of 3.", "", ""}}},
                         {"6", {}},
                         {"12", HelpText{false, {"", "12", "is a multiple of both", "2 and 3,", "", "but it is not",
                                                 "the smallest one.", ""}}}}}},
            /* 6 */ {.hideAnswers = true, .hide = {0, 17},
                     .lines = {{3, "So, we need to make"}, {4, "the ", "total ", "number of"},
                               {5, "bromine atoms ", "6 ", "on each side."}, {6}},
                     .show = {0, 14}},
            /* 7 */ {.entry = Entry{Side::Reactant, 2, '3', 4, 3}},
            /* 8 */ {.entry = Entry{Side::Product, 1, '2', 1, 0}},
            /* 9 */ {.hide = {0, 17}},
            /* 10 */ {.lines = {{1}, {2}, {3, "In other words, "}, {4, "we need to ", "cross-multiply", "."}, {5}, {6}},
                      .show = {0, 17}},
            /* 11 */ {.arrow = 2},
            /* 12 */ {.arrow = 3},
            /* 13 */ {.hide = {0, 17},
                      .lines = {{3, "This indicates that"}, {4, "", "3 groups of 2 ", "bromine atoms"},
                                {5, "has the same total number as"}, {6, "", "2 groups of 3 ", "bromine atoms."}},
                      .show = {0, 17}},
            /* 14 */ {.hide = {0, 17},
                      .lines = {{1}, {2}, {3}, {4, "Now all we need to do"}, {5, "is to balance the aluminiums."}, {6}},
                      .show = {0, 17}, .entry = Entry{Side::Reactant, 1, '2', 3, 2}},
            // The cyan label stands in view over its rainbow copy, which is
            // painted on the page beneath it.
            /* 15 */ {.hide = {0, 17}, .lines = {{3}, {4}, {5, "** Excellent **"}, {6}}, .show = {9, 12},
                      .finale = 12},
            /* 16 */ {.next = true},
        },
    };
    return example;
}

} // namespace betut
