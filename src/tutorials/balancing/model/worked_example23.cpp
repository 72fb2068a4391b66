// Na + H2O -> NaOH + H2: half a hydrogen molecule would balance it, but a
// coefficient of 0.5 is not allowed, so every coefficient is doubled.
#include "tutorials/balancing/model/worked_example.h"

// A step names only the blocks it uses; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace betut {

// Builds the example on the first call and hands out the same object from then on. It lives until
// the program ends, which the page relies on: it keeps a reference to the example and pointers to
// its entries and questions.
const WorkedExample& workedExample23()
{
    static const WorkedExample example{
        .equation = equations::makeEquation({"Na", "H2O"}, {"NaOH", "H2"}),
        .balanced = {2, 2, 2, 1},
        .places = {1470, 2670, 3487},
        .loweredHomes = {{18, 3}},
        .steps = {
            /* 0 */ {.draw = true, .pageOwn = true},
            /* 1 */ {.autoRedrawOff = true, .table = true},
            /* 2 */ {.lines = {{1}, {2}, {3, "We must balance the ", "hydrogen ", "atoms,"}, {4, "as the other elements"},
                               {5, "are already balanced."}, {6}},
                     .show = {0, 17}},
            /* 3 */ {.hide = {0, 17},
                     .lines = {{1}, {2}, {3}, {4, "There is ", "one ", "too many hydrogen atoms"},
                               {5, "on the ", "right ", "hand side."}, {6}},
                     .show = {0, 17}},
            // The yellow 0.5 before H2 blinks while the page says why.
            /* 4 */ {.hide = {0, 17},
                     .lines = {{1}, {2}, {3}, {4, "IF there was only ", "half  ", "a molecule"},
                               {5, "of ", "hydrogen ", "on the right hand side."}, {6, "the equation would be balanced."}},
                     .show = {0, 14}, .pageOwn = true},
            /* 5 */ {.show = {0, 17}, .pageOwn = true},
            /* 6 */ {.hide = {0, 17},
                     .lines = {{1}, {2}, {3, "Are we allowed to write 0.5 H", "2", " ?", 18, Part::Middle}, {4}, {5}, {6}},
                     .show = {0, 18},
                     .question = Question{{
                         {"yes", HelpText{false, {"", "It is impossible", "to have", "HALF a molecule", "of hydrogen !", "", "", ""}}},
                         {"no", {}}}}},
            /* 7 */ {.hideAnswers = true, .hide = {0, 18},
                     .lines = {{1}, {2}, {3, "So now we will ", "double ", "the number"},
                               {4, "in front of the symbol of ", "each ", "chemical,"}, {5, "to make them all"},
                               {6, "into whole numbers."}},
                     .show = {0, 17}},
            /* 8 */ {.entry = Entry{Side::Reactant, 1, '2', 3, 3}},
            /* 9 */ {.entry = Entry{Side::Reactant, 2, '2', 4, 2}},
            /* 10 */ {.entry = Entry{Side::Product, 1, '2', 1, 0}},
            /* 11 */ {.entry = Entry{Side::Product, 2, '1', 2, 1, "0.5"}},
            /* 12 */ {.help = HelpText{true, {"Remember,         ", "we do not need", "to write the 1", "in front of", "H2.",
                                              "", "", ""}}},
            /* 13 */ {.hide = {0, 17},
                      .lines = {{3, "** Fantastic **"}, {4, "Another equation"}, {5, "successfully balanced !!"}, {6}},
                      .show = {9, 12}, .pageOwn = true, .finale = 6},
            /* 14 */ {.next = true},
        },
    };
    return example;
}

} // namespace betut
