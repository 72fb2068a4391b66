#include "tutorials/atoms/atoms4.h"

#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "tutorials/atoms/atoms_chain.h"
#include "shell/help_box.h"
#include "tutorials/atoms/atoms_common.h"

using namespace forms;
using namespace atoms;

REGISTER_PAGE(frmAtoms4);

frmAtoms4::frmAtoms4()
    : SteppedPage(atomsChain(), "frmAtoms4")
{
    styleSentence(Label1, QStringLiteral("Each element has its own symbol."), 600, 360, 14070, 735);

    // Each line starts out spread evenly over the width of the page; the
    // join centres it on that span.
    struct Line_ { int first, count; double top; };
    const Line_ lines[3] = {{0, 3, 1320}, {3, 3, 2055}, {6, 5, 2790}};
    for (const Line_& line : lines) {
        const double width = 14070.0 / line.count;
        for (int k = 0; k < line.count; ++k) {
            const int i = line.first + k;
            const bool yellow = i == 1 || i == 4 || i == 7 || i == 9;
            styleSentence(Label2.add(i), QString(), 600 + k * width, line.top, width, 735, Alignment::Left,
                          yellow ? Yellow : Cyan);
        }
    }
    Label2[0].setCaption(QStringLiteral("Often the symbol is the "));
    Label2[1].setCaption(QStringLiteral("first letter"));
    Label2[3].setCaption(QStringLiteral("of the element."));

    styleSentence(Label3, QStringLiteral("For example . . ."), 1200, 3840, 6000, 735, Alignment::Left);

    // "The symbol for <name> is" followed by the symbol in large type.
    styleSentence(Label4.add(0), QStringLiteral("The symbol for"), 3375, 5550, 3900, 735, Alignment::Right);
    styleSentence(Label4.add(1), QString(), 7275, 5550, 2250, 735, Alignment::Center);
    styleSentence(Label4.add(2), QStringLiteral("is"), 9525, 5550, 600, 735, Alignment::Left);
    styleSentence(Label5, QString(), 10320, 4320, 3000, 2220, Alignment::Left, Cyan, 99.75);

    // Written to end beside the symbol, which stands in the same place.
    styleSentence(Label6, QStringLiteral("The Latin name for sodium is natrium, so the symbol for sodium is"), 120,
                  4763, 10080, 1350, Alignment::Right);
}

void frmAtoms4::afterFirstStep() { setAutoRedraw(true); }

void frmAtoms4::setCaptions(const QStringList& captions)
{
    for (int i = 0; i < 11; ++i)
        Label2[i].setCaption(captions[i]);
}

void frmAtoms4::joinAndShowLines()
{
    JoinLabels3(*this, Label2[0], Label2[1], Label2[2], 2);
    JoinLabels3(*this, Label2[3], Label2[4], Label2[5], 2);
    JoinLabels5(*this, Label2[6], Label2[7], Label2[8], Label2[9], Label2[10], 2);
    for (Label& l : Label2)
        l.setVisible(true);
}

void frmAtoms4::hideExample()
{
    Label3.setVisible(false);
    for (Label& l : Label4)
        l.setVisible(false);
    Label5.setVisible(false);
    for (Label& l : Label2)
        l.setVisible(false);
}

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
        showElement(QStringLiteral("calcium"), QStringLiteral("Ca"), Blue);
        break;
    case 8:
        ShowHelpBox(QStringLiteral("The FIRST letter"), QStringLiteral("of the symbol"), QStringLiteral("is always a"),
                    QStringLiteral("CAPITAL letter."));
        break;
    case 9:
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

void frmAtoms4::cmdGoFast_Click()
{
    CloseHelpBox();
    SteppedPage::cmdGoFast_Click();
}

void frmAtoms4::cmdGoBack_Click()
{
    CloseHelpBox();
    SteppedPage::cmdGoBack_Click();
}

void frmAtoms4::cmdQuit_Click()
{
    CloseHelpBox();
    SteppedPage::cmdQuit_Click();
}
