// C2H6 + O2 -> CO2 + H2O: oxygen, in more than one compound, is left until
// last; the half molecule it would need is doubled away.
#include "tutorials/balancing/model/worked_example.h"

// A step names only the blocks it uses; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace betut {

// The equation is balanced in two rounds. Steps 6 and 8 put 2 before CO2 and 3 before H2O, which
// settles carbon at 2 and hydrogen at 6 but leaves 2 * 2 + 3 = 7 oxygen on the right against 2 on
// the left. That would take 3.5 O2, so steps 16 to 19 type doubled numbers for all four formulas:
// 2, 7, 4 and 6. Carbon is then 4, hydrogen 12 and oxygen 14 on both sides. These digits replace
// the earlier ones and do not multiply them.
const WorkedExample& workedExample22()
{
    // The clues for the two wrong choices of step 2. They stand before the example because its
    // steps are filled from them as it is built. Oxygen has no clue there, so it is the right
    // answer, index 2.
    static const HelpText onlyIn[2] = {
        {true, {"Carbon is only in", "one compound per side.", "", "Reactants    Products", "C2H6          CO2", "", "", ""}},
        {true, {"Hydrogen is only in", "one compound per side.", "", "Reactants    Products", "C2H6          H2O", "", "", ""}},
    };
    static const WorkedExample example{
        .equation = equations::makeEquation({"C2H6", "O2"}, {"CO2", "H2O"}),
        .balanced = {2, 7, 4, 6},
        .places = {1470, 2670, 3510},
        .loweredHomes = {{18, 4}, {19, 6}},
        .quietReactantKeys = true,
        .steps = {
            /* 0 */ {.draw = true},
            /* 1 */ {.lines = {{1, "Handy Hint 3 tells us"}, {2, "that an element which appears in "},
                               {3, "", "more ", "than one compound on one side"},
                               {4, "can be left until ", "last ", "to balance."}, {5}, {6}},
                     .show = {0, 17}},
            /* 2 */ {.hide = {0, 17},
                     .fits = {{0, "Which element appears in more"}, {3, "than one compound on one side?"}},
                     .question = Question{{{"carbon", onlyIn[0]}, {"hydrogen", onlyIn[1]}, {"oxygen", {}}}}},
            /* 3 */ {.hideAnswers = true, .table = true, .hide = {0, 3},
                     .lines = {{1}, {2}, {3}, {4, "As ", "oxygen ", "appears in more than"},
                               {5, "one compound on the right hand side,"},
                               {6, "we will leave it to be balanced ", "last", "."}},
                     .show = {9, 14}},
            /* 4 */ {.show = {15, 17}, .balanceLast = true},
            /* 5 */ {.hide = {9, 17},
                     .lines = {{4, "Next, we could balance either"}, {5, "carbon or hydrogen."},
                               {6, "Let's balance ", "carbon", "."}},
                     .show = {9, 14}},
            /* 6 */ {.show = {15, 17}, .entry = Entry{Side::Product, 1, '2', 1, 0}},
            /* 7 */ {.hide = {9, 17}},
            /* 8 */ {.lines = {{5, "Now let's balance ", "hydrogen", "."}}, .show = {12, 14},
                     .entry = Entry{Side::Product, 2, '3', 2, 1}},
            /* 9 */ {.hide = {9, 17}},
            /* 10 */ {.lines = {{4, "Now we have ", "2 ", "oxygen atoms on the"},
                                {5, "left hand side and ", "7 ", "on the right"}, {6}},
                      .show = {9, 17}},
            // The half molecule: what goes before O2 to make 7 oxygen atoms?
            /* 11 */ {.hide = {9, 18},
                      .lines = {{1}, {2}, {3, "What number do we need"},
                                {4, "to place in front of O", "", "2", 18, Part::Last},
                                {5, "to make ", "7 ", "oxygen atoms"}, {6, "on the left side?"}},
                      .besideAnswers = true, .show = {0, 18}, .pageOwn = true,
                      .question = Question{{{"3", HelpText{false, {"", "3 oxygen molecules", "contain 6", "oxygen atoms,", "not 7", "", "", ""}}},
                                            {"3.5", {}},
                                            {"7", HelpText{false, {"", "7 oxygen molecules", "contain 14", "oxygen atoms,", "not 7", "", "", ""}}}}}},
            /* 12 */ {.hideAnswers = true, .hide = {0, 19},
                      .lines = {{3, "But, of course, it is ", "impossible ", "to"},
                                {4, "have ", "half ", "an oxygen molecule,"},
                                {5, "so it is incorrect to write "}, {6, "3.5 O", "", "2", 19, Part::Last}},
                      .show = {0, 11}, .pageOwn = true},
            /* 13 */ {.show = {0, 19}},
            /* 14 */ {.hide = {0, 19},
                      .lines = {{3, "To overcome this ", "", " problem"}, {4, "we will ", "double ", "the number in front"},
                                {5, "of the symbol for ", "every ", "chemical."}, {6}},
                      .show = {0, 17}},
            /* 15 */ {.help = HelpText{false, {"", "Remember,                   ", "if there is no number",
                                               "in front of a symbol,", "it is assumed", "that there is a", "' 1 '.", ""}}},
            // Each right digit opens the next entry at once.
            /* 16 */ {.entry = Entry{Side::Reactant, 1, '2', 3, 3}},
            /* 17 */ {.entry = Entry{Side::Reactant, 2, '7', 4, 2}},
            /* 18 */ {.entry = Entry{Side::Product, 1, '4', 1, 0}},
            /* 19 */ {.entry = Entry{Side::Product, 2, '6', 2, 1}},
            /* 20 */ {.hide = {0, 17},
                      .lines = {{3, "Well Done !!"}, {4, "Another equation"}, {5, "successfully balanced !!"}, {6}},
                      .show = {9, 12}, .finale = 6},
            /* 21 */ {.next = true},
        },
    };
    // Shared by all callers and const, so a page that types digits has to work on its own copy of
    // the equation, as afterEntries does.
    return example;
}

} // namespace betut
