// Ca(OH)2 + HCl -> CaCl2 + H2O: hydrogen, in more than one compound, is
// left until last and balances itself.
#include "tutorials/balancing/model/worked_example.h"

// A step names only the blocks it uses; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace betut {

// Two typed digits balance the equation. Step 5 puts 2 before H2O, which gives 2 oxygen on each
// side but 4 hydrogen on the right against 2 + 1 = 3 on the left. Step 7 puts 2 before HCl, which
// evens out chlorine at 2 and brings hydrogen to 2 + 2 = 4 as well, so hydrogen needs no entry of
// its own. The other two coefficients stay at 1.
const WorkedExample& workedExample20()
{
    // Built once, on the first call. The balanced list repeats what the entries produce, so a
    // changed digit has to be changed in both. In step 1 only hydrogen has no clue, which is what
    // makes rightAnswer pick index 2.
    static const WorkedExample example{
        .equation = equations::makeEquation({"Ca(OH)2", "HCl"}, {"CaCl2", "H2O"}),
        .balanced = {1, 2, 1, 2},
        .places = {1470, 2670, 3510},
        .steps = {
            /* 0 */ {.draw = true},
            /* 1 */ {.fits = {{0, "Which element appears in more"}, {3, "than one compound on one side?"}},
                     .question = Question{{
                         {"calcium", HelpText{true, {"Calcium is only in", "one compound per side.", "", "Reactants    Products",
                                                     "Ca(OH)2        CaCl2", "", "", ""}}},
                         {"oxygen", HelpText{true, {"Oxygen is only in", "one compound per side.", "", "Reactants    Products",
                                                    "", "Ca(OH)2        H2O", "", ""}}},
                         {"hydrogen", {}}}}},
            /* 2 */ {.hideAnswers = true, .table = true, .hide = {0, 3},
                     .lines = {{1}, {2}, {3}, {4, "As ", "hydrogen ", "appears in more than"},
                               {5, "one compound on the left hand side,"},
                               {6, "we will leave it to be balanced ", "last", "."}},
                     .show = {9, 17}},
            /* 3 */ {.balanceLast = true},
            /* 4 */ {.hide = {9, 17},
                     .lines = {{4, "Next, we could balance either"}, {5, "oxygen or chlorine."},
                               {6, "Let's balance ", "oxygen", "."}},
                     .show = {9, 14}},
            /* 5 */ {.show = {15, 17}, .entry = Entry{Side::Product, 2, '2', 1, 0}},
            /* 6 */ {.hide = {9, 17}},
            /* 7 */ {.lines = {{5, "Now let's balance ", "chlorine", "."}}, .show = {12, 14},
                     .entry = Entry{Side::Reactant, 2, '2', 2, 1}},
            /* 8 */ {.hide = {9, 17}},
            /* 9 */ {.lines = {{4, "Usually, elements which are in more"}, {5, "than one compound will balance"},
                               {6, "themselves when everything else is balanced."}},
                     .show = {9, 17}},
            /* 10 */ {.next = true},
        },
    };
    // The reference stays valid until the program's statics are destroyed, and every call returns
    // the same object.
    return example;
}

} // namespace betut
