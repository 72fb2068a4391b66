/*
 * Supplies argon's wording, numbers and nucleus picture to NobleGasPage and adds no steps of its
 * own; argon's 18 electrons fill 3 shells as 2 + 8 + 8.
 */
#include "tutorials/ions/makeion6.h"

#include "forms/pages.h"
#include "shell/palette.h"

REGISTER_PAGE(frmMakeIon6);

frmMakeIon6::frmMakeIon6()
    : NobleGasPage({"frmMakeIon6", QStringLiteral("Now let's look at . . ."), QStringLiteral("Argon"),
                    QStringLiteral("An argon nucleus has "), QStringLiteral("Argon atoms are very happy too."), 18, 3,
                    palette::Yellow, 30, 24, "18p22n.svg",
                    QStringLiteral("Like neon, argon's outer shell is also full of electrons.")})
{
}
