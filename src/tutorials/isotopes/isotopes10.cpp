/*
 * Carbon-12 and carbon-13 are compared in steps chosen by StepCount, with the constructor placing
 * the controls and ShowStep revealing, refilling or hiding them. Steps 0 to 2 build the
 * definition, 3 to 6 swap it for the two isotope boxes and clear those again, 7 and 8 ask the
 * questions, and 9 to 12 show and remove a closing note. Label3 and the middle of the page are
 * used more than once, so later steps rely on the clearing done by earlier ones. CmdAnswer_Click
 * reads StepCount to know which question is being answered.
 */
#include "tutorials/isotopes/isotopes10.h"

#include "chemtext/nuclides.h"
#include "forms/pages.h"
#include "shell/answer_boxes.h"
#include "shell/help_box.h"
#include "shell/page_design.h"
#include "shell/palette.h"
#include "tutorials/isotopes/isotopes_chain.h"

using namespace forms;
using namespace palette;

REGISTER_PAGE(frmIsotopes10);

namespace {
// These are StepCount values shared by ShowStep and CmdAnswer_Click; moving a question means
// changing its constant and the plain case numbers around it.
constexpr int kMassQuestion = 7;
constexpr int kAtomicQuestion = 8;
// Positions of the two captions in the CmdAnswer list, so reordering the buttons would change
// which answer counts as right.
constexpr int kSame = 0;
constexpr int kDifferent = 1;
} // namespace

frmIsotopes10::frmIsotopes10()
    : SteppedPage(isotopesChain(), "frmIsotopes10")
{
    // Rows added with an empty caption are only placed here; ShowStep supplies their text.
    design::text(lblSymbol1.add(0), {QString(), 360, 5700, 900, 1230});
    design::text(lblSymbol2.add(0), {QString(), 360, 9300, 900, 1230});
    design::texts(Label1, {{"and", 600, 6900, 1500}, {"are called", 1680}});
    design::text(Label2.add(0), {QString(), 2415});
    design::text(Label3.add(0), {QString(), 3480});
    design::text(Label4.add(0), {QString(), 4215});
    design::text(Label5.add(0), {QString(), 4950});

    // The two isotopes side by side, each in a blue box with its nucleus.
    design::box(ShapeClue.add(1), {1200, 3360, 6000, 4800, Blue, White});
    design::box(ShapeClue.add(2), {8070, 3360, 6000, 4800, Blue, White});
    // The wide note shares its area with the two isotope boxes, so step 6 hides those before step
    // 10 shows this one.
    design::box(ShapeClue.add(0), {1800, 3360, 11670, 3600, palette::PaleBlue, DarkBlue});
    const char* names[2] = {"This isotope is called \"carbon-12\"", "This isotope is called \"carbon-13\""};
    const char* nuclei[2] = {"nuclei/6p6n.svg", "nuclei/6p7n.svg"};
    for (int side = 0; side < 2; ++side) {
        const double left = side == 0 ? 1200 : 8070;
        // Caption and picture are centred in the 6000-wide box: 300 + 5400 + 300 for the caption,
        // 1800 + 2400 + 1800 for the picture.
        design::text(LabelClue.add(side + 2), {QString::fromUtf8(names[side]), 3480, left + 300, 5400, 1230,
                                               Alignment::Center, White, 24});
        PictureBox& p = Picture1.add(side);
        p.Move(left + 1800, 4800, 2400, 2400);
        p.setBorderStyle(0);
        p.setBackColor(Blue);
        p.setPicture(Picture::load(QStringLiteral(":/assets/") + QString::fromUtf8(nuclei[side])));
        p.setVisible(false);
    }
    design::text(LabelClue.add(0), {"Different isotopes of an element have the same chemical properties.", 3600,
                                    2100, 11070, 1230, Alignment::Center, DarkBlue, 24});
    design::text(LabelClue.add(1), {"They form the same compounds, and undergo the same chemical reactions.", 5160,
                                    2100, 11070, 1230, Alignment::Center, DarkBlue, 24});

    design::buttons(CmdAnswer, {{"the same", 3435, 5400, 3900, 855}, {"different", 7935, 5400, 3900, 855}});
    CmdAnswer.Click = [this](int i) { CmdAnswer_Click(i); };
    design::praise(lblPraise, {5107, 6600});
    design::placeholder(ShapeClueBox1, 7035, 6360, 5700, 2985);
}

void frmIsotopes10::showIsotope(int side, bool visible)
{
    // Side 0 or 1 maps to box side + 1 and caption side + 2, because the lower indexes belong to
    // the closing note: side 1 uses box 2, caption 3 and picture 1.
    ShapeClue[side + 1].setVisible(visible);
    LabelClue[side + 2].setVisible(visible);
    Picture1[side].setVisible(visible);
}

void frmIsotopes10::ShowStep()
{
    switch (StepCount) {
    case 0:
        // Both symbols carry C and 6, so only the mass number differs: 12 - 6 gives 6 neutrons and
        // 13 - 6 gives 7, as in the two nucleus pictures.
        ShowNuclideSymbol(lblSymbol1, QStringLiteral("C"), QStringLiteral("6"), QStringLiteral("12"), 60, Yellow);
        ShowNuclideSymbol(lblSymbol2, QStringLiteral("C"), QStringLiteral("6"), QStringLiteral("13"), 60, Yellow);
        for (Label& l : Label1)
            l.setVisible(true);
        ShowColouredPhrase(Label2, QString(), QStringLiteral("isotopes "), QStringLiteral("of carbon."), Yellow);
        break;
    case 1:
        ShowColouredPhrase(Label3, QString(), QStringLiteral("Isotopes "), QStringLiteral("are atoms with the"), Yellow);
        ShowColouredPhrase(Label4, QString(), QStringLiteral("same "), QStringLiteral("number of protons,"), Red);
        break;
    case 2:
        ShowColouredPhrase(Label5, QStringLiteral("but "), QStringLiteral("different "),
                           QStringLiteral("numbers of neutrons."), Green);
        break;
    case 3:
        // The loops cover whole rows, not just the element 0 made by the constructor. This also
        // clears Label3 for the questions.
        for (auto* row : {&Label3, &Label4, &Label5})
            for (Label& l : *row)
                l.setVisible(false);
        break;
    case 4:
        showIsotope(0, true);
        break;
    case 5:
        showIsotope(1, true);
        break;
    case 6:
        // Both boxes must go before the questions, whose text and buttons lie in the same area.
        showIsotope(0, false);
        showIsotope(1, false);
        break;
    case kMassQuestion:
        Label3[0].setAlignment(Alignment::Center);
        ShowColouredPhrase(Label3, QStringLiteral("The "), QStringLiteral("mass numbers "),
                           QStringLiteral("of isotopes are"), Green);
        OfferAnswerButtons(*this);
        break;
    case kAtomicQuestion:
        // The praise for the mass number answer would otherwise still be showing when the new
        // question appears.
        lblPraise.setVisible(false);
        Label3[0].setAlignment(Alignment::Center);
        ShowColouredPhrase(Label3, QStringLiteral("The "), QStringLiteral("atomic numbers "),
                           QStringLiteral("of isotopes are"), Red);
        OfferAnswerButtons(*this);
        break;
    case 9:
        // The buttons and the question stand where the note box opens in the next step.
        HideAnswerButtons(*this);
        for (Label& l : Label3)
            l.setVisible(false);
        break;
    case 10:
        ShapeClue[0].setVisible(true);
        LabelClue[0].setVisible(true);
        break;
    case 11:
        // The second sentence joins the first in the box opened by step 10, so step 12 has three
        // controls to hide.
        LabelClue[1].setVisible(true);
        break;
    case 12:
        ShapeClue[0].setVisible(false);
        LabelClue[0].setVisible(false);
        LabelClue[1].setVisible(false);
        break;
    case 13:
        cmdGoFast_Click();
        break;
    }
}

void frmIsotopes10::CmdAnswer_Click(int index)
{
    // Steps other than 7 are treated as the atomic number question: index 1 is right at step 7,
    // index 0 at step 8.
    const bool mass = StepCount == kMassQuestion;
    if (index == (mass ? kDifferent : kSame)) {
        lblPraise.setCaption(RandomPraise());
        lblPraise.setVisible(true);
        MarkAnswerButtons(*this, index);
        return;
    }
    // A wrong choice leaves the step and the buttons as they are here and opens a clue over
    // ShapeClueBox1.
    if (mass)
        ShowHelpBoxOver(QStringLiteral("Isotopes have"), QStringLiteral("different numbers"),
                        QStringLiteral("of neutrons,"), QStringLiteral("so their masses"),
                        QStringLiteral("are different."), QString(), QString(), QString(), ShapeClueBox1, 30);
    else
        ShowHelpBoxOver(QStringLiteral("ALL atoms"), QStringLiteral("of the same element"),
                        QStringLiteral("have the same"), QStringLiteral("number of protons"),
                        QStringLiteral("(atomic number)."), QString(), QString(), QString(), ShapeClueBox1, 30);
}
