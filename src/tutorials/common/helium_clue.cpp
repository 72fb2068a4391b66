/*
 * Passes eight texts to a help box over the given shape, with an empty string for each one left
 * blank.
 */
#include "tutorials/common/helium_clue.h"

#include "shell/help_box.h"

namespace common {

void showHeliumParticlesClue(const forms::Shape& over)
{
    ShowHelpBoxOver(QStringLiteral("There are 2 protons"), QStringLiteral("and 2 neutrons."), QString(),
                    QStringLiteral("How many "), QStringLiteral("altogether?"), QString(), QString(), QString(), over,
                    30);
}

} // namespace common
