/*
 * Teaches through a question with no right answer. The constructor lays out the labels, pictures
 * and buttons, and ShowStep uncovers them as StepCount grows: the sentence, carbon, silicon, the
 * question, the conclusion. CmdAnswer_Click notes each attempt in one of two flags, and calls
 * MarkAnswerButtons when both are set. The sentence labels serve twice: step 4 gives them new
 * captions and runs joinLines again.
 */
#include "tutorials/ions/makeion16.h"

#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "shell/answer_boxes.h"
#include "shell/help_box.h"
#include "shell/layout.h"
#include "shell/page_design.h"
#include "shell/palette.h"
#include "tutorials/ions/ion_atom_page.h"
#include "tutorials/ions/makeion_chain.h"

using namespace forms;
using namespace makeions;

REGISTER_PAGE(frmMakeIon16);

namespace {
// Each atom's centre, x then y. Its title, nucleus, shell and electrons are all placed from it, so
// changing it moves the whole atom.
constexpr Place kCarbon{3600, 7150};
constexpr Place kSilicon{11200, 7150};
constexpr double kSmallElectron = 210;
} // namespace

frmMakeIon16::frmMakeIon16()
    : SteppedPage(makeIonChain(), "frmMakeIon16")
{
    design::text(Label1, {QStringLiteral("Special Case 2"), 240, {}, {}, {}, Alignment::Center, palette::Yellow,
                          palette::SentencePoints, true});
    design::Lines lines;
    lines.add(Label3, {975,
                       {QStringLiteral("Carbon  "), QStringLiteral("and "), QStringLiteral("silicon "),
                        QStringLiteral("atoms have")},
                       {palette::Yellow, palette::Cyan, palette::Yellow, palette::Cyan},
                       {}, {}, {}});
    lines.add(Label3, {1710, {QStringLiteral("4 "), QStringLiteral("electrons in their outer shells.")},
                       {palette::Yellow, palette::Cyan}, {}, {}, {}});
    // Half the 3000 width is taken from the centre: 3600 - 1500 = 2100 puts the title's middle
    // over carbon. Silicon's title stands higher, 2950 against 2400, as its atom has a third
    // shell.
    design::text(Label2.add(0), {QStringLiteral("carbon"), kCarbon.y - 2400, kCarbon.x - 1500, 3000, 735,
                                 Alignment::Center, palette::LightBlue});
    design::text(Label2.add(1), {QStringLiteral("silicon"), kSilicon.y - 2950, kSilicon.x - 1500, 3000, 735,
                                 Alignment::Center, palette::LightBlue});
    design::text(Label4, {QStringLiteral("Will they"), 2560, 600, 5775, 735, Alignment::Left, kQuestionGreen});
    // Shares its top, 2560, with the question in Label4, so step 4 must hide that before step 5
    // shows this.
    design::text(Label5, {QStringLiteral("Instead, they combine with other elements by a different method called "
                                         "'COVALENT BONDING'"),
                          2560, {}, {}, 1470});
    design::buttons(CmdAnswer, {{QStringLiteral("receive 4 electrons"), 600, 3330, 5775, 735, palette::Yellow, 24},
                                {QStringLiteral("give away 4 electrons"), 6675, 3330, 5775, 735, palette::Yellow, 24}});
    design::praise(lblPraise, {5107, 4100});

    // Carbon on the left (2, 4), silicon on the right (2, 8, 4).
    placeNucleus(imgNucleus.add(0), kCarbon, "6p6n.svg", 800);
    placeShell(imgShell2, kCarbon, 2);
    // The number after the array is the first index filled. Carbon takes imgElectron1 (2, 3) and
    // imgElectron2 (8 to 11), leaving 0 to 1 and 0 to 7 for silicon. ShowStep relies on these
    // ranges to show one atom without the other.
    placeRing(imgElectron1, 2, kCarbon, 1, 2, 90, kSmallElectron);
    placeRing(imgElectron2, 8, kCarbon, 2, 4, 45, kSmallElectron);
    placeNucleus(imgNucleus.add(1), kSilicon, "14p14n.svg");
    placeShell(imgShell3.add(1), kSilicon, 3);
    placeRing(imgElectron1, 0, kSilicon, 1, 2, 90, kSmallElectron);
    placeRing(imgElectron2, 0, kSilicon, 2, 8, 22.5, kSmallElectron);
    placeRing(imgElectron3, 0, kSilicon, 3, 4, 45, kSmallElectron);

    CmdAnswer.Click = [this](int i) { CmdAnswer_Click(i); };
    setScaleMode(ScaleMode::Pixels);
}

// Clears both flags before the base class loads the page, so attempts from an earlier visit don't
// count.
void frmMakeIon16::Form_Load()
{
    TriedReceive = false;
    TriedGiveAway = false;
    SteppedPage::Form_Load();
}

void frmMakeIon16::joinLines()
{
    JoinLabels4(*this, Label3[0], Label3[1], Label3[2], Label3[3], 2);
    JoinLabels2(*this, Label3[4], Label3[5], 2);
}

// Index 0 is the receive button, as listed in the constructor. Clicks outside the question step
// are ignored. Trying the same answer twice sets the same flag again, so it never counts as both.
// The help box follows every accepted click, the second answer included.
void frmMakeIon16::CmdAnswer_Click(int index)
{
    if (StepCount != kAskStep)
        return;
    (index == 0 ? TriedReceive : TriedGiveAway) = true;
    // Neither answer is right: once both have been tried, both are locked
    // and the page goes on.
    if (TriedReceive && TriedGiveAway)
        MarkAnswerButtons(*this, 2);
    ShowHelpBox(QString(), QStringLiteral("It is too"), QStringLiteral("difficult to"),
                index == 0 ? QStringLiteral("receive as many") : QStringLiteral("give away as many"),
                QStringLiteral("as 4 electrons."));
}

void frmMakeIon16::ShowStep()
{
    switch (StepCount) {
    case 0:
        Label1.setVisible(true);
        joinLines();
        for (Label& l : Label3)
            l.setVisible(true);
        break;
    case 1:
        Label2[0].setVisible(true);
        imgNucleus[0].setVisible(true);
        imgShell2.setVisible(true);
        for (int i : {2, 3})
            imgElectron1[i].setVisible(true);
        for (int i = 8; i <= 11; ++i)
            imgElectron2[i].setVisible(true);
        break;
    case 2:
        Label2[1].setVisible(true);
        imgNucleus[1].setVisible(true);
        imgShell3[1].setVisible(true);
        for (int i : {0, 1})
            imgElectron1[i].setVisible(true);
        for (int i = 0; i <= 7; ++i)
            imgElectron2[i].setVisible(true);
        // This array holds silicon's outer ring alone, so it needs no index range.
        for (Image& e : imgElectron3)
            e.setVisible(true);
        break;
    case kAskStep:
        Label4.setVisible(true);
        OfferAnswerButtons(*this);
        break;
    // The sentence now reads "Carbon and silicon do not / form ions at all." Label 4 is emptied
    // because the second line needs one label only, and the lines are joined again because the
    // captions have changed length.
    case 4:
        Label3[3].setCaption(QStringLiteral("do not"));
        Label3[4].setCaption(QString());
        Label3[5].setCaption(QStringLiteral("form ions at all."));
        joinLines();
        Label4.setVisible(false);
        HideAnswerButtons(*this);
        break;
    case 5:
        Label5.setVisible(true);
        break;
    case 6:
        cmdGoFast_Click();
        break;
    }
}
