/*
 * Builds the ordered list of twelve form names and page titles on the first call and hands out a
 * reference to that one static object, so callers share it and never own it.
 */
#include "tutorials/isotopes/isotopes_chain.h"

const Chain& isotopesChain()
{
    static const Chain chain{
        {"frmIsotopes1", "About Isotopes 1"},   {"frmIsotopes2", "About Isotopes 2"},
        {"frmIsotopes3", "About Isotopes 3"},   {"frmIsotopes4", "About Isotopes 4"},
        {"frmIsotopes5", "About Isotopes 5"},   {"frmIsotopes6", "About Isotopes 6"},
        {"frmIsotopes7", "About Isotopes 7"},   {"frmIsotopes8", "About Isotopes 8"},
        {"frmIsotopes9", "About Isotopes 9"},   {"frmIsotopes10", "About Isotopes 10"},
        {"frmIsotopes11", "About Isotopes 11"}, {"frmIsotopes12", "About Isotopes 12 - Summary"},
    };
    return chain;
}
