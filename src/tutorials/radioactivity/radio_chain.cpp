/*
 * Keeps the tutorial's page order in one place, as pairs of form name and title that the pages
 * here pass to their SteppedPage base.
 */
#include "tutorials/radioactivity/radio_chain.h"

const Chain& radioChain()
{
    // Built on the first call and then shared, so the returned reference stays valid and callers
    // need not care about initialisation order between files.
    static const Chain chain{
        {"frmRadio1", "Radioactivity 1"},
        {"frmRadio2", "Radioactivity 2"},
        {"frmRadio3", "Radioactivity 3"},
        {"frmRadio4", "Radioactivity 4"},
        {"frmRadio5", "Radioactivity 5"},
        {"frmRadio6", "Radioactivity 6"},
        {"frmRadio7", "Radioactivity 7"},
        {"frmRadio8", "Radioactivity 8"},
        {"frmRadio9", "Radioactivity 9"},
        {"frmRadio10", "Radioactivity 10"},
        {"frmRadio11", "Radioactivity 11"},
        {"frmRadio12", "Radioactivity 12"},
        {"frmRadio13", "Radioactivity 13"},
        {"frmRadio14", "Radioactivity 14"},
        {"frmRadio15", "Radioactivity 15"},
        {"frmRadio16", "Radioactivity 16"},
        {"frmRadio17", "Radioactivity 17"},
        {"frmRadio18", "Radioactivity 18"},
        {"frmRadio19", "Radioactivity 19 - Summary"},
    };
    return chain;
}
