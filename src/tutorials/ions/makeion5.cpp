/*
 * Supplies neon's wording, numbers and nucleus picture to NobleGasPage and adds no steps of its
 * own; neon's 10 electrons fill 2 shells as 2 + 8.
 */
#include "tutorials/ions/makeion5.h"

#include "forms/pages.h"
#include "shell/palette.h"

REGISTER_PAGE(frmMakeIon5);

frmMakeIon5::frmMakeIon5()
    : NobleGasPage({"frmMakeIon5", QStringLiteral("Now let's look at another atom . . ."), QStringLiteral("Neon"),
                    QStringLiteral("A neon nucleus has "), QStringLiteral("This makes the neon atom very happy."), 10,
                    2, palette::Cyan, 0, 0, "10p10n.svg",
                    QStringLiteral("Notice how the outermost shell is full of electrons.")})
{
}
