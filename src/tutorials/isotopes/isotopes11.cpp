/*
 * Three panels are filled with particles and names, and then the reader picks the name that fits a
 * symbol. The constructor places the controls; ShowStep and the two answer handlers reveal them. A
 * right number in cmdSubmit_Click puts a proton in each panel, steps 4 to 6 add names and neutrons
 * panel by panel, and steps 8 to 10 ask through askIsotope. CmdAnswer_Click works out the right
 * button from StepCount, so its steps and those of ShowStep must match.
 */
#include "tutorials/isotopes/isotopes11.h"

#include "chemtext/nuclides.h"
#include "forms/pages.h"
#include "shell/answer_boxes.h"
#include "shell/help_box.h"
#include "shell/page_design.h"
#include "tutorials/isotopes/isotopes_chain.h"

using namespace forms;
using namespace palette;

REGISTER_PAGE(frmIsotopes11);

namespace {
constexpr int kProtonQuestion = 2;
// Named after the mass number asked about; the questions come in the order 2, 1, 3.
constexpr int kMass2 = 8, kMass1 = 9, kMass3 = 10;
// One index picks an isotope's panel, proton, name label and answer button alike, so these lists
// must keep the same order.
enum Isotope { kHydrogen = 0, kDeuterium = 1, kTritium = 2 };
// Left edges lie 4200 apart, which with panels 3600 wide leaves gaps of 600. The answer buttons
// repeat these numbers to stand below their panels.
constexpr double kPanelLeft[3] = {1635, 5835, 10035};
constexpr double kPanelTop = 3450, kPanelWidth = 3600, kPanelHeight = 2400;
} // namespace

frmIsotopes11::frmIsotopes11()
    : SteppedPage(isotopesChain(), "frmIsotopes11")
{
    design::text(Label1, {"Hydrogen has 3 isotopes . . .", 240});
    design::text(Label2.add(0), {"Normal hydrogen has one proton.", 975});
    design::text(Label3, {"How many protons will the other isotopes have?", 1710});
    design::numberBox(txtNumberGuess, {5835, 2445, 1215, 840, 36});
    design::submitButton(cmdSubmit, {7200, 2445, 1575, 840, QStringLiteral(" Click me to submit answer or press Enter"), 9.75});
    cmdSubmit.Click = [this] { cmdSubmit_Click(); };
    design::praise(lblPraise, {9180, 2400});

    const char* names[3] = {"hydrogen", "deuterium", "tritium"};
    for (int i = 0; i < 3; ++i) {
        Shape& panel = design::box(Shape1.add(i), {kPanelLeft[i], kPanelTop, kPanelWidth, kPanelHeight, PanelGrey,
                                                   LightGrey, ShapeKind::Rectangle, true});
        panel.setBackColor(LightGrey);
        design::text(Label4.add(i), {QString::fromUtf8(names[i]), kPanelTop + kPanelHeight + 60, kPanelLeft[i],
                                     kPanelWidth, {}, Alignment::Center, Yellow});
    }
    // A proton in every panel, then the neutrons beside it.
    const double size = 900, top = kPanelTop + (kPanelHeight - size) / 2;
    for (int i = 0; i < 3; ++i) {
        // A lone proton is centred: 1635 + 1350 = 2985. One with neutrons beside it moves left by
        // half its width: 5835 + 1350 - 450 = 6735, so its right edge, 7635, meets the panel's
        // middle and the neutron starts 30 beyond.
        const double left = kPanelLeft[i] + (kPanelWidth - size) / 2 - (i == 0 ? 0 : 450);
        design::picture(Image1.add(i), {"atoms/proton.svg", left, top, size, size});
    }
    design::picture(Image1.add(3), {"atoms/neutron.svg", kPanelLeft[1] + kPanelWidth / 2 + 30, top, size, size});
    // Tritium's two neutrons stand 480 above and 480 below the proton's level; being 960 apart and
    // 900 high, they leave 60 between them.
    design::picture(Image1.add(4), {"atoms/neutron.svg", kPanelLeft[2] + kPanelWidth / 2 + 30, top - 480, size, size});
    design::picture(Image1.add(5), {"atoms/neutron.svg", kPanelLeft[2] + kPanelWidth / 2 + 30, top + 480, size, size});

    design::text(Label6.add(0), {QString(), 6720, 2400, 1000, 1425});
    design::text(Label5, {"is the symbol for", 7065, 4200, 4800, {}, Alignment::Left});
    design::buttons(CmdAnswer, {{"hydrogen", 1635, 8280, 3600, 855, Yellow, 27.75},
                                {"deuterium", 5835, 8280, 3600, 855, Yellow, 27.75},
                                {"tritium", 10035, 8280, 3600, 855, Yellow, 27.75}});
    CmdAnswer.Click = [this](int i) { CmdAnswer_Click(i); };
}

void frmIsotopes11::askIsotope(const QString& massNumber, Colour colour)
{
    // The praise for the answer before must go first, be it the typed number or the previous
    // symbol. Label5 stays visible from the first symbol on, so showing it again changes nothing.
    lblPraise.setVisible(false);
    ShowNuclideSymbol(Label6, QStringLiteral("H"), QStringLiteral("1"), massNumber, 70, colour);
    Label5.setVisible(true);
    OfferAnswerButtons(*this);
}

void frmIsotopes11::ShowStep()
{
    switch (StepCount) {
    case 0:
        Label1.setVisible(true);
        break;
    case 1:
        Label2[0].setVisible(true);
        break;
    case kProtonQuestion:
        Label3.setVisible(true);
        AskNextNumber(*this);
        break;
    case 3:
        // The number question is cleared, and hiding Label2[0] makes room for the coloured phrases
        // that steps 4 to 6 write in the same row. The protons stay in their panels.
        HideNumberAnswer(*this);
        cmdSubmit.setVisible(false);
        Label3.setVisible(false);
        Label2[0].setVisible(false);
        break;
    case 4:
        // No neutron picture goes with this step: the first panel keeps just its proton and gains
        // its name.
        ShowColouredPhrase(Label2, QStringLiteral("Normal hydrogen has "), QStringLiteral("no neutrons"),
                           QStringLiteral("."), Yellow);
        Label4[0].setVisible(true);
        break;
    case 5:
        ShowColouredPhrase(Label2, QStringLiteral("Deuterium has "), QStringLiteral("1 neutron"), QStringLiteral("."),
                           Yellow);
        Image1[3].setVisible(true);
        Label4[1].setVisible(true);
        break;
    case 6:
        ShowColouredPhrase(Label2, QStringLiteral("Tritium has "), QStringLiteral("2 neutrons"), QStringLiteral("."),
                           Yellow);
        Image1[4].setVisible(true);
        Image1[5].setVisible(true);
        Label4[2].setVisible(true);
        break;
    case 7:
        // The whole row is hidden, not just element 0, since the last phrase was written to the
        // array.
        for (Label& l : Label2)
            l.setVisible(false);
        break;
    case kMass2:
        // The praise moves from beside the number box to the left edge of the text next to the
        // symbol; steps 9 and 10 keep that position.
        lblPraise.setLeft(Label5.Left());
        askIsotope(QStringLiteral("2"), Yellow);
        break;
    case kMass1:
        askIsotope(QStringLiteral("1"), Green);
        break;
    case kMass3:
        askIsotope(QStringLiteral("3"), Yellow);
        break;
    case 11:
        cmdGoFast_Click();
        break;
    }
}

void frmIsotopes11::cmdSubmit_Click()
{
    if (CheckNumberAnswer(*this, QStringLiteral("1"))) {
        // Only the protons appear now; the neutrons at 3 to 5 wait for steps 5 and 6.
        for (int i = 0; i < 3; ++i)
            Image1[i].setVisible(true);
        return;
    }
    ShowHelpBox(QStringLiteral("ALL hydrogen atoms"), QStringLiteral("have 1 proton"), QString(),
                QStringLiteral("(otherwise they"), QStringLiteral("wouldn't be"), QStringLiteral("hydrogen atoms)."));
}

void frmIsotopes11::CmdAnswer_Click(int index)
{
    // Step 8 gives button 1, step 9 button 0, and any other step button 2.
    const int right = StepCount == kMass2 ? kDeuterium : StepCount == kMass1 ? kHydrogen : kTritium;
    if (index == right) {
        lblPraise.setCaption(RandomPraise());
        lblPraise.setVisible(true);
        MarkAnswerButtons(*this, index);
        return;
    }
    // Button 1 has already returned as right, so a wrong index here is 0 or 2 and the clue can
    // name the isotope that was picked.
    if (StepCount == kMass2)
        ShowHelpBox(QString(), index == kHydrogen ? QStringLiteral("Normal hydrogen") : QStringLiteral("Tritium"),
                    QStringLiteral("does not have"), QStringLiteral("a mass number"), QStringLiteral("of 2!!"));
    else if (StepCount == kMass1)
        ShowHelpBox(QString(), QStringLiteral("Which isotope"), QStringLiteral("has only one"),
                    QStringLiteral("particle"), QStringLiteral("in the nucleus?"));
    else
        ShowHelpBox(QString(), QStringLiteral("Which isotope"), QStringLiteral("has a mass number"),
                    QStringLiteral("of 3?"));
}
