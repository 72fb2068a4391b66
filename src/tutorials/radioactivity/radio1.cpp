/*
 * Leaves gaps in the subtitle text and puts the Greek letters there as images, letter i in gap i,
 * after the subtitle's font size has been set.
 */
#include "tutorials/radioactivity/radio1.h"

#include "forms/pages.h"
#include "tutorials/radioactivity/radio_chain.h"
#include "tutorials/radioactivity/radio_common.h"

using namespace radio;

REGISTER_PAGE(frmRadio1);

frmRadio1::frmRadio1()
    : TitlePage(radioChain(), "frmRadio1", QStringLiteral("Radioactivity"),
                QStringLiteral("(    -particles,     -particles,     -rays)"))
{
    Label2.setFontSize(24);
    const Greek letters[3] = {Greek::Alpha, Greek::Beta, Greek::Gamma};
    for (int i = 0; i < 3; ++i)
        letterInGap(Image1.add(i), letters[i], Label2, i).setVisible(true);
}
