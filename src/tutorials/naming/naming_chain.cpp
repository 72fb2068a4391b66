/*
 * Holds the twenty tutorial pages in order, each as a form name and a title. The form names must
 * match those the pages pass to SteppedPage.
 */
#include "tutorials/naming/naming_chain.h"

const Chain& namingChain()
{
    // A local static is built on the first call, and later calls return a reference to the same
    // chain.
    static const Chain chain{
        {"frmNCTut1", "Naming Compounds 1"},   {"frmNCTut2", "Naming Compounds 2"},
        {"frmNCTut3", "Naming Compounds 3"},   {"frmNCTut4", "Naming Compounds 4"},
        {"frmNCTut5", "Naming Compounds 5"},   {"frmNCTut6", "Naming Compounds 6"},
        {"frmNCTut7", "Naming Compounds 7"},   {"frmNCTut8", "Naming Compounds 8"},
        {"frmNCTut9", "Naming Compounds 9"},   {"frmNCTut10", "Naming Compounds 10"},
        {"frmNCTut11", "Naming Compounds 11"}, {"frmNCTut12", "Naming Compounds 12"},
        {"frmNCTut13", "Naming Compounds 13"}, {"frmNCTut14", "Naming Compounds 14"},
        {"frmNCTut15", "Naming Compounds 15"}, {"frmNCTut16", "Naming Compounds 16"},
        {"frmNCTut17", "Naming Compounds 17"}, {"frmNCTut18", "Naming Compounds 18"},
        {"frmNCTut19", "Naming Compounds 19"}, {"frmNCTut20", "Naming Compounds 20 - Summary"},
    };
    return chain;
}
