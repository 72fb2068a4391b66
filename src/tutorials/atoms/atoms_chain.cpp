/*
 * Supplies the ordered list of pages that the tutorial's pages pass to SteppedPage. The first
 * string of an entry has to match the name its page gives there, such as "frmAtoms5".
 */
#include "tutorials/atoms/atoms_chain.h"

const Chain& atomsChain()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for the pages holding it.
    static const Chain chain{
        {"frmAtoms1", "Atoms, Elements and Compounds 1"},   {"frmAtoms2", "Atoms, Elements and Compounds 2"},
        {"frmAtoms3", "Atoms, Elements and Compounds 3"},   {"frmAtoms4", "Atoms, Elements and Compounds 4"},
        {"frmAtoms5", "Atoms, Elements and Compounds 5"},   {"frmAtoms6", "Atoms, Elements and Compounds 6"},
        {"frmAtoms7", "Atoms, Elements and Compounds 7"},   {"frmAtoms8", "Atoms, Elements and Compounds 8"},
        {"frmAtoms9", "Atoms, Elements and Compounds 9"},   {"frmAtoms10", "Atoms, Elements and Compounds 10"},
        {"frmAtoms11", "Atoms, Elements and Compounds 11"}, {"frmAtoms12", "Atoms, Elements and Compounds 12"},
        {"frmAtoms13", "Atoms, Elements and Compounds 13"}, {"frmAtoms14", "Atoms, Elements and Compounds 14"},
        {"frmAtoms15", "Atoms, Elements and Compounds 15 - Summary"},
    };
    return chain;
}
