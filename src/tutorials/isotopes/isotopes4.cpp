/*
 * Explains the atomic number with oxygen, calcium and helium, adding to the page step by step and
 * asking for a typed number twice. ShowStep sets up each stage, reusing Label3 and Label6 for the
 * calcium and helium lines and one text box for both questions. Steps 5 and 7 are the questions,
 * and cmdSubmit_Click uses StepCount to tell which of them is being answered. The steps build on
 * one another, since later ones hide or reword what earlier ones showed.
 */
#include "tutorials/isotopes/isotopes4.h"

#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "shell/answer_boxes.h"
#include "shell/help_box.h"
#include "tutorials/isotopes/isotopes_chain.h"

using namespace forms;
using namespace palette;

REGISTER_PAGE(frmIsotopes4);

namespace {
constexpr int kCalciumQuestion = 5;
constexpr int kHeliumQuestion = 7;
constexpr Colour kCalciumGrey = 0xE0E0E0;
} // namespace

frmIsotopes4::frmIsotopes4()
    : SteppedPage(isotopesChain(), "frmIsotopes4")
{
    definition.add(Label1, {600, {"The number of ", "protons ", "is called the"}, {Cyan, Red, Cyan}});
    definition.add(Label1, {1335, {"Atomic Number", ","}, {Yellow, Cyan}});
    design::texts(Label2, {{"because it tells us", 2220}, {"what sort of atom it is.", 2955}});
    design::text(Label3, {"For example . . .", 3900, 1200, 6000, {}, Alignment::Left});
    // Both rows belong to oxygen, so step 4 can hide the example and its conclusion with one call,
    // though they appear in separate steps.
    oxygen.add(Label5, {4635, {"All ", "oxygen ", "atoms have ", "8 ", "protons."}, {Cyan, Red, Cyan, Red, Cyan}});
    oxygen.add(Label7, {6840, {"The Atomic Number of oxygen is ", "8", "."}, {Cyan, Red, Cyan}});
    // Set to the right of Label3, so that the line they make with it is
    // centred on the page: the span ends as far from the right edge as
    // Label3 starts from the left.
    for (int i = 0; i < 4; ++i)
        design::text(Label6.add(i), {QString(), 3900, 6600 + i * 1867.5, 1867.5, {}, Alignment::Left});

    // Eight protons for oxygen, twenty for calcium, each row centred.
    for (int i = 0; i < 8; ++i)
        design::picture(Image1.add(i), {"atoms/proton.svg", 5235 + i * 600.0, 5700, 555, 555});
    // The last picture starts at 1635 + 19 * 600 = 13035 and ends at 13590, which puts the row's
    // middle at 7612.5. Oxygen's row runs from 5235 to 9990 and has the same middle.
    for (int i = 0; i < 20; ++i)
        design::picture(Image2.add(i), {"atoms/proton.svg", 1635 + i * 600.0, 4860, 555, 555});

    design::text(Label4, {"What is the  Atomic Number of calcium?", 5880});
    design::numberBox(txtNumberGuess, {5460, 6840});
    design::submitButton(cmdSubmit, {7920, 7080, 2055});
    cmdSubmit.Click = [this] { cmdSubmit_Click(); };
    design::praise(lblPraise, {9780, 7260});
}

void frmIsotopes4::Form_Load()
{
    // Set ahead of the base's Form_Load, so the two-line caption is in place when the page is laid
    // out.
    cmdSubmit.setCaption(QStringLiteral("Submit answer\r\n(or press enter)"));
    SteppedPage::Form_Load();
}

void frmIsotopes4::joinExampleLine(const QStringList& captions)
{
    // Needs five captions: the first goes to Label3 and captions 1 to 4 to Label6[0] to Label6[3].
    // A shorter list would be read past its end.
    Label3.setCaption(captions[0]);
    for (int i = 0; i < 4; ++i)
        Label6[i].setCaption(captions[i + 1]);
    JoinLabels5(*this, Label3, Label6[0], Label6[1], Label6[2], Label6[3], 2);
    Label3.setVisible(true);
    for (Label& l : Label6)
        l.setVisible(true);
}

void frmIsotopes4::ShowStep()
{
    switch (StepCount) {
    case 0:
        definition.joinAndShow(*this);
        break;
    case 1:
        for (Label& l : Label2)
            l.setVisible(true);
        break;
    case 2:
        Label3.setVisible(true);
        oxygen.rows()[0].front()->setVisible(true);
        JoinLabels5(*this, Label5[0], Label5[1], Label5[2], Label5[3], Label5[4], 2);
        for (Label& l : Label5)
            l.setVisible(true);
        for (Image& i : Image1)
            i.setVisible(true);
        break;
    case 3:
        JoinLabels3(*this, Label7[0], Label7[1], Label7[2], 2);
        for (Label& l : Label7)
            l.setVisible(true);
        break;
    case 4:
        // The oxygen text and its protons make way, as the calcium protons are drawn across the
        // same part of the page.
        oxygen.setVisible(false);
        for (Image& i : Image1)
            i.setVisible(false);
        // With the captions shifted by one, Label6[0] holds "calcium " and Label6[2] holds "20 ",
        // the two words to stand out. Step 6 recolours the same two for "helium " and "2".
        for (int i : {0, 2})
            Label6[i].setForeColor(kCalciumGrey);
        joinExampleLine({QStringLiteral("All "), QStringLiteral("calcium "), QStringLiteral("atoms have "),
                         QStringLiteral("20 "), QStringLiteral("protons.")});
        for (Image& i : Image2)
            i.setVisible(true);
        break;
    case kCalciumQuestion:
        Label4.setVisible(true);
        AskNumber(*this);
        break;
    case 6:
        lblPraise.setVisible(false);
        for (Image& i : Image2)
            i.setVisible(false);
        // Clears the first question away completely: the old answer must not be in the box when
        // step 7 asks again, and the hidden button gives up its role as the default for the enter
        // key.
        txtNumberGuess.setText(QString());
        txtNumberGuess.setVisible(false);
        cmdSubmit.setVisible(false);
        cmdSubmit.setDefault(false);
        for (int i : {0, 2})
            Label6[i].setForeColor(Yellow);
        joinExampleLine({QStringLiteral("The atomic number of "), QStringLiteral("helium "), QStringLiteral("is "),
                         QStringLiteral("2"), QStringLiteral(".")});
        Label4.setVisible(false);
        break;
    case kHeliumQuestion:
        // Label4 still holds the calcium question until here, so it is reworded before it is
        // shown.
        Label4.setCaption(QStringLiteral("How many protons do helium atoms have?"));
        Label4.setVisible(true);
        AskNextNumber(*this);
        break;
    case 8:
        cmdGoFast_Click();
        break;
    }
}

void frmIsotopes4::cmdSubmit_Click()
{
    const bool calcium = StepCount == kCalciumQuestion;
    // A right answer, "20" for calcium or "2" for helium, ends the method here; otherwise the hint
    // for the current question follows.
    if (CheckNumberAnswer(*this, calcium ? QStringLiteral("20") : QStringLiteral("2")))
        return;
    if (calcium)
        ShowHelpBox(QStringLiteral("The atomic number"), QStringLiteral("is the same as"), QStringLiteral("the number"),
                    QStringLiteral("of protons."));
    else
        ShowHelpBox(QString(), QStringLiteral("The number of protons"), QStringLiteral("is the same as"),
                    QStringLiteral("the atomic number."));
}
