/*
 * Holds the tutorial's page names and titles in one ordered list and gives each caller a reference
 * to that same list. Pages pass it to SteppedPage together with their own name, so a name here
 * must match the one in the page's constructor, as "frmBETut8" does.
 */
#include "tutorials/balancing/betut_chain.h"

const Chain& beTutChain()
{
    // Built on the first call, so it is ready even when a caller runs during the start-up of
    // another source file.
    static const Chain chain{
        {"frmBETut1", "Balancing Equations 1"},   {"frmBETut2", "Balancing Equations 2"},
        {"frmBETut3", "Balancing Equations 3"},   {"frmBETut4", "Balancing Equations 4"},
        {"frmBETut5", "Balancing Equations 5"},   {"frmBETut6", "Balancing Equations 6"},
        {"frmBETut7", "Balancing Equations 7"},   {"frmBETut8", "Balancing Equations 8"},
        {"frmBETut9", "Balancing Equations 9"},   {"frmBETut10", "Balancing Equations 10"},
        {"frmBETut11", "Balancing Equations 11"},   {"frmBETut12", "Balancing Equations 12"},
        {"frmBETut13", "Balancing Equations 13"},   {"frmBETut14", "Balancing Equations 14"},
        {"frmBETut15", "Balancing Equations 15"},   {"frmBETut16", "Balancing Equations 16"},
        {"frmBETut17", "Balancing Equations 17"},   {"frmBETut18", "Balancing Equations 18"},
        {"frmBETut19", "Balancing Equations 19"},   {"frmBETut20", "Balancing Equations 20"},
        {"frmBETut21", "Balancing Equations 21"},   {"frmBETut22", "Balancing Equations 22"},
        {"frmBETut23", "Balancing Equations 23"},   {"frmBETut24", "Balancing Equations 24"},
        {"frmBETut25", "Balancing Equations 25"},   {"frmBETut26", "Balancing Equations 26"},
        {"frmBETut27", "Balancing Equations 27"},
    };
    return chain;
}
