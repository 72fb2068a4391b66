/*
 * Holds the ordered list of page names and titles in a function-local static, built on the first
 * call and shared by later callers.
 */
#include "tutorials/formulae/wcft_chain.h"

const Chain& wcftChain()
{
    // The first string of an entry is the name that the page's constructor passes to its base,
    // such as "frmWCFT2", so renaming a page means changing both places.
    static const Chain chain{
        {"frmWCFT1", "Writing Chemical Formulae 1"},   {"frmWCFT2", "Writing Chemical Formulae 2"},
        {"frmWCFT3", "Writing Chemical Formulae 3"},   {"frmWCFT4", "Writing Chemical Formulae 4"},
        {"frmWCFT5", "Writing Chemical Formulae 5"},   {"frmWCFT6", "Writing Chemical Formulae 6"},
        {"frmWCFT7", "Writing Chemical Formulae 7"},   {"frmWCFT8", "Writing Chemical Formulae 8"},
        {"frmWCFT9", "Writing Chemical Formulae 9"},   {"frmWCFT10", "Writing Chemical Formulae 10"},
        {"frmWCFT11", "Writing Chemical Formulae 11"}, {"frmWCFT12", "Writing Chemical Formulae 12"},
        {"frmWCFT13", "Writing Chemical Formulae 13"}, {"frmWCFT14", "Writing Chemical Formulae 14"},
        {"frmWCFT15", "Writing Chemical Formulae 15"}, {"frmWCFT16", "Writing Chemical Formulae 16 - Summary"},
    };
    return chain;
}
