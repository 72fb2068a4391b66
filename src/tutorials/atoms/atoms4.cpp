/*
 * Teaches chemical symbols by reusing one set of labels for several texts. ShowStep alternates
 * between a three-line rule in Label2 and an example made of Label4 and Label5, changing captions
 * and colours instead of creating new labels. The rule's labels are joined again after each change
 * of wording, because the pieces of a line differ in length from text to text. Steps build on what
 * earlier ones left visible, so their order matters.
 */
#include "tutorials/atoms/atoms4.h"

#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "shell/page_design.h"
#include "tutorials/atoms/atoms_chain.h"
#include "shell/help_box.h"

using namespace forms;
using namespace palette;

REGISTER_PAGE(frmAtoms4);

frmAtoms4::frmAtoms4()
    : SteppedPage(atomsChain(), "frmAtoms4")
{
    design::text(Label1, {"Each element has its own symbol.", 360});

    // Each line starts out spread evenly over the width of the page; the
    // join centres it on that span. The rule's key words are yellow.
    rule.add(Label2, {1320, {"Often the symbol is the ", "first letter", ""}, {Cyan, Yellow, Cyan}});
    // The empty captions hold places: the three lines always own labels 0 to 2, 3 to 5 and 6 to
    // 10, and later wordings fill them by index.
    rule.add(Label2, {2055, {"of the element.", "", ""}, {Cyan, Yellow, Cyan}});
    rule.add(Label2, {2790, {"", "", "", "", ""}, {Cyan, Yellow, Cyan, Yellow, Cyan}});

    design::text(Label3, {"For example . . .", 3840, 1200, 6000, {}, Alignment::Left});

    // "The symbol for <name> is" followed by the symbol in large type.
    design::text(Label4.add(0), {"The symbol for", 5550, 3375, 3900, {}, Alignment::Right});
    // The three parts share edges: 3375 + 3900 = 7275, where the name begins, and 7275 + 2250 =
    // 9525, where "is" begins.
    design::text(Label4.add(1), {QString(), 5550, 7275, 2250});
    design::text(Label4.add(2), {"is", 5550, 9525, 600, {}, Alignment::Left});
    design::text(Label5, {QString(), 4320, 10320, 3000, 2220, Alignment::Left, Cyan, 99.75});

    // Written to end beside the symbol, which stands in the same place.
    design::text(Label6, {"The Latin name for sodium is natrium, so the symbol for sodium is", 4763, 120, 10080, 1350, Alignment::Right});
}

void frmAtoms4::afterFirstStep() { setAutoRedraw(true); }

// Needs a list of 11 entries, one per label and empty where a label is unused; a shorter list
// would be read past its end. The colours stay with the labels, so a key word must land on 1, 4, 7
// or 9 to be yellow.
void frmAtoms4::setCaptions(const QStringList& captions)
{
    for (int i = 0; i < 11; ++i)
        Label2[i].setCaption(captions[i]);
}

void frmAtoms4::joinAndShowLines()
{
    rule.joinAndShow(*this);
}

// Clears the rule as well as the example, so a caller that wants the rule back has to join and
// show it again.
void frmAtoms4::hideExample()
{
    Label3.setVisible(false);
    for (Label& l : Label4)
        l.setVisible(false);
    Label5.setVisible(false);
    rule.setVisible(false);
}

// Changes wording and colour but not visibility. Steps 4 and 7 can therefore swap in a new element
// while the example stands, whereas steps 3 and 6 must also show the labels.
void frmAtoms4::showElement(const QString& name, const QString& symbol, Colour colour)
{
    Label4[1].setCaption(name);
    Label4[1].setForeColor(colour);
    Label5.setCaption(symbol);
    Label5.setForeColor(colour);
}

void frmAtoms4::ShowStep()
{
    switch (StepCount) {
    case 0:
        Label1.setVisible(true);
        break;
    case 1:
        for (int i : {2, 4, 5, 6, 7, 8, 9, 10})
            Label2[i].setCaption(QString());
        joinAndShowLines();
        break;
    case 2:
        Label3.setVisible(true);
        break;
    case 3:
        showElement(QStringLiteral("oxygen"), QStringLiteral("O"), Red);
        for (Label& l : Label4)
            l.setVisible(true);
        Label5.setVisible(true);
        break;
    case 4:
        showElement(QStringLiteral("carbon"), QStringLiteral("C"), White);
        break;
    case 5:
        hideExample();
        // The spaces at the ends of the pieces keep the words apart once joined. The second line,
        // for example, is "the " + "same " + "letter, the symbol is often", with "same " in
        // yellow.
        setCaptions({QStringLiteral("If 2 or more elements "), QStringLiteral("start "), QStringLiteral("with "),
                     QStringLiteral("the "), QStringLiteral("same "), QStringLiteral("letter, the symbol is often"),
                     QStringLiteral("the "), QStringLiteral("first letter "), QStringLiteral("of the element "),
                     QStringLiteral("and another "), QStringLiteral("letter.")});
        joinAndShowLines();
        break;
    case 6:
        Label3.setVisible(true);
        showElement(QStringLiteral("chlorine"), QStringLiteral("Cl"), Green);
        for (Label& l : Label4)
            l.setVisible(true);
        Label5.setVisible(true);
        break;
    case 7:
        showElement(QStringLiteral("calcium"), QStringLiteral("Ca"), BrightBlue);
        break;
    case 8:
        ShowHelpBox(QStringLiteral("The FIRST letter"), QStringLiteral("of the symbol"), QStringLiteral("is always a"),
                    QStringLiteral("CAPITAL letter."));
        break;
    case 9:
        // One help box is closed before the next opens; step 10 closes the second.
        CloseHelpBox();
        ShowHelpBox(QStringLiteral("The SECOND letter"), QStringLiteral("of the symbol"),
                    QStringLiteral("is always a"), QStringLiteral("Lower Case letter."));
        break;
    case 10:
        CloseHelpBox();
        hideExample();
        setCaptions({QStringLiteral("Sometimes the symbol of the element is taken"), QString(), QString(),
                     QStringLiteral("from the "), QStringLiteral("Latin or Greek "), QStringLiteral("name."),
                     QString(), QString(), QString(), QString(), QString()});
        joinAndShowLines();
        break;
    case 11:
        // Label6 replaces the three parts of Label4, which stay hidden since step 10. It ends at
        // 120 + 10080 = 10200, just short of the symbol's left edge at 10320.
        Label6.setVisible(true);
        Label3.setVisible(true);
        Label5.setCaption(QStringLiteral("Na"));
        Label5.setForeColor(Yellow);
        Label5.setVisible(true);
        break;
    case 12:
        cmdGoFast_Click();
        break;
    }
}
