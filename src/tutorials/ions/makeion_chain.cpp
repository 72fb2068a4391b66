/*
 * Holds the ordered list of page names and titles that the stepped pages of this tutorial pass to
 * their base class.
 */
#include "tutorials/ions/makeion_chain.h"

const Chain& makeIonChain()
{
    // Built once, on the first call, so it is ready however early a page asks for it. The titles
    // count positions and do not follow the names: frmMakeIon7a is "Making Ions 8". Inserting a
    // page therefore means renumbering the titles after it.
    static const Chain chain{
        {"frmMakeIon1", "Making Ions 1"},    {"frmMakeIon2", "Making Ions 2"},
        {"frmMakeIon3", "Making Ions 3"},    {"frmMakeIon4", "Making Ions 4"},
        {"frmMakeIon5", "Making Ions 5"},    {"frmMakeIon6", "Making Ions 6"},
        {"frmMakeIon7", "Making Ions 7"},    {"frmMakeIon7a", "Making Ions 8"},
        {"frmMakeIon8", "Making Ions 9"},    {"frmMakeIon9", "Making Ions 10"},
        {"frmMakeIon9a", "Making Ions 11"},  {"frmMakeIon10", "Making Ions 12"},
        {"frmMakeIon10a", "Making Ions 13"}, {"frmMakeIon11", "Making Ions 14"},
        {"frmMakeIon11a", "Making Ions 15"}, {"frmMakeIon12", "Making Ions 16"},
        {"frmMakeIon12a", "Making Ions 17"}, {"frmMakeIon13", "Making Ions 18"},
        {"frmMakeIon13a", "Making Ions 19"}, {"frmMakeIon14", "Making Ions 20"},
        {"frmMakeIon15", "Making Ions 21"},  {"frmMakeIon15a", "Making Ions 22"},
        {"frmMakeIon16", "Making Ions 23"},  {"frmMakeIon16a", "Making Ions 24"},
        {"frmMakeIon17", "Making Ions 25"},  {"frmMakeIon17a", "Making Ions 26"},
        {"frmMakeIon18", "Making Ions 27"},  {"frmMakeIon19", "Making Ions 28"},
    };
    // The reference stays valid after the return because the list is static.
    return chain;
}
