#include "tutorials/ions/makeion17a.h"

#include "chemtext/periodic_table.h"
#include "forms/pages.h"
#include "shell/page_design.h"

using namespace forms;
using namespace makeions;

REGISTER_PAGE(frmMakeIon17a);

frmMakeIon17a::frmMakeIon17a()
    : IonTablePage("frmMakeIon17a")
{
    // Over the transition block, in the gap above it, clear of the group
    // numbers 3 to 12 at the gap's foot.
    design::text(Label4, {QStringLiteral(" Transition Metals"), 2640, 2620, 7140, 735, Alignment::Center,
                          palette::Cyan});
    // The transition metals under the gap are lit when the box opens: it
    // stands above the table instead.
    designClueBoxAboveTable(0);
    designClueLine(0, 0, QStringLiteral("Transition Metals"));
    designClueLine(0, 1, QStringLiteral("* are large atoms which follow more complex rules"));
    designClueLine(0, 2, QStringLiteral("* they may form 1+, 2+ or 3+ ions"));
}

void frmMakeIon17a::ShowStep()
{
    switch (StepCount) {
    case 0:
        prepareTable();
        break;
    case 1: {
        Label4.setVisible(true);
        // Calcium, 20, starts the first run and is lit already.
        const std::pair<int, int> runs[4] = {{20, 30}, {39, 48}, {72, 80}, {104, 112}};
        for (auto [first, last] : runs)
            for (ElementIndex = first; ElementIndex <= last; ++ElementIndex)
                HighlightElement(*this, ElementIndex);
        break;
    }
    case 2:
        openClueBox(0, 0);
        showClue(1);
        break;
    case 3:
        showClue(2);
        break;
    case 4:
        hideClues();
        break;
    case 5:
        cmdGoFast_Click();
        break;
    }
}
