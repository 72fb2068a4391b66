// Drive tests of the isotopes tutorial: where every page leads, the answer
// buttons and typed numbers with their clues, and what each step shows.
#include <QPointer>

#include "forms/pages.h"
#include "shell/help_box.h"
#include "shell/main_menu.h"
#include "shell/palette.h"
#include "tutorials/atoms/atoms_page_test.h"
#include "tutorials/atoms/isotopes1.h"
#include "tutorials/atoms/isotopes3.h"
#include "tutorials/atoms/isotopes4.h"

using namespace forms;
using namespace palette;

namespace {

// Drives the isotopes tutorial from its menu entry through the roads of its pages and through the
// two pages that hold Continue back until a question is answered rightly. Answers go in as button
// clicks or as typed text sent with Enter; the clue to a wrong one is read from the hint box, and
// a right one shows the praise and opens the way on. Since not every page need be registered,
// expected targets pass through orMenu, which falls back to the menu just as the program's own
// moves do.
class IsotopesPages : public AtomsPageTest {
protected:
    // Types into the number box and submits with Enter.
    void answer(forms::TextBox& box, const QString& text)
    {
        // Emptied first, so the typed characters do not join the last answer. With an empty text
        // this also submits a blank box.
        box.setText(QString());
        type(box, text);
        key(box, Qt::Key_Return);
        settle();
    }
    // Gives an empty string when no box stands or the line does not exist, so a missing clue fails
    // the comparison and does not crash the test.
    static QString helpLine(int i) { return HelpBox() ? HelpBox()->printedLines.value(i) : QString(); }
    // Where a move to the page ends while the page is not part of the program.
    static QString orMenu(const QString& name)
    {
        return Pages::isRegistered(name) ? name : QStringLiteral("MainMenu");
    }
};

} // namespace

TEST_F(IsotopesPages, TheMenuEntryOpensTheTitlePage)
{
    MainMenu& menu = open<MainMenu>(QStringLiteral("MainMenu"));
    // Found by its caption and not by its place, so the entry may move within the menu. It stays
    // null if no button bears that caption.
    CommandButton* entry = nullptr;
    for (CommandButton& b : menu.Command1)
        if (b.Caption() == QStringLiteral("5. About Isotopes Tutorial"))
            entry = &b;
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->Enabled());
    click(*entry);
    settle();
    ASSERT_EQ(currentName(), QStringLiteral("frmIsotopes1"));
    auto* title = dynamic_cast<frmIsotopes1*>(current());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Label1[0].Caption(), QStringLiteral("About Isotopes"));
    EXPECT_EQ(title->Label2.Caption(), QStringLiteral("(when the numbers of neutrons are different)"));
    next(*title);
    EXPECT_EQ(currentName(), orMenu(QStringLiteral("frmIsotopes2")));
}

TEST_F(IsotopesPages, EveryPageHasItsCaptionAndLeadsOnBackAndHome)
{
    for (int n = 1; n <= 12; ++n) {
        const QString name = QStringLiteral("frmIsotopes%1").arg(n);
        // Numbers without a registered page are passed over, so the loop tests whichever pages the
        // program has.
        if (!Pages::isRegistered(name))
            continue;
        const QString caption = QStringLiteral("About Isotopes %1").arg(n) + (n == 12 ? " - Summary" : "");
        // Page 1 goes back to the menu and page 12 skips to it; in between the neighbours are
        // used. Page 5, for example, goes back to frmIsotopes4, or to the menu if that is not
        // registered.
        const QString back = n == 1 ? QStringLiteral("MainMenu") : orMenu(QStringLiteral("frmIsotopes%1").arg(n - 1));
        const QString skip = n == 12 ? QStringLiteral("MainMenu") : orMenu(QStringLiteral("frmIsotopes%1").arg(n + 1));
        // Each button takes the test away from the page, so the page is opened anew for every one
        // of them.
        for (int button = 0; button < 3; ++button) {
            auto& page = open<SteppedPage>(name);
            EXPECT_EQ(page.Caption(), caption);
            CommandButton& b = button == 0 ? page.cmdGoBack : button == 1 ? page.cmdGoFast : page.cmdQuit;
            click(b);
            settle();
            EXPECT_EQ(currentName(), button == 0 ? back : button == 1 ? skip : QStringLiteral("MainMenu"))
                << name.toStdString() << " button " << button;
            // The page that was left must be unloaded, not just hidden.
            EXPECT_EQ(Pages::find(name), nullptr);
            Pages::unloadAll();
            settle();
        }
    }
}

TEST_F(IsotopesPages, Page3OpensTheWayOnOnlyForProtons)
{
    auto& p = open<frmIsotopes3>(QStringLiteral("frmIsotopes3"));
    EXPECT_FALSE(p.cmdContinue.Enabled());
    expectJoined({&p.Label1[0], &p.Label1[1]});
    EXPECT_EQ(p.Label1[0].ForeColor(), Yellow);
    EXPECT_TRUE(p.Label1[2].Visible());
    for (Image& i : p.Image1)
        EXPECT_TRUE(i.Visible());

    struct Wrong { int button; const char* first; const char* last; };
    // A wrong choice brings its clue but leaves the button enabled and Continue shut, so the
    // student can try again.
    for (const Wrong w : {Wrong{0, "An atom which", "of the same element."}, Wrong{2, "Atoms of the", "numbers of neutrons."}}) {
        click(p.Command1[w.button]);
        settle();
        EXPECT_EQ(helpLine(0), QString::fromUtf8(w.first));
        EXPECT_TRUE(p.Command1[w.button].Enabled());
        EXPECT_FALSE(p.cmdContinue.Enabled());
        EXPECT_FALSE(p.lblPraise.Visible());
    }
    // Read after the loop, so this line belongs to the clue for the last wrong button, number 2.
    EXPECT_EQ(helpLine(3), QStringLiteral("numbers of neutrons."));

    click(p.Command1[1]);
    settle();
    EXPECT_TRUE(p.lblPraise.Visible());
    // Only asks for some words of praise, without fixing which.
    EXPECT_FALSE(p.lblPraise.Caption().isEmpty());
    // Once the right answer is given, all the buttons go dead, the right one included, so the
    // question cannot be answered again.
    for (CommandButton& b : p.Command1)
        EXPECT_FALSE(b.Enabled());
    ASSERT_TRUE(p.cmdContinue.Enabled());
    // The key goes to whatever has the focus, so this also proves that the right answer moved the
    // focus to Continue.
    keyToFocus(Qt::Key_Return);
    settle();
    EXPECT_EQ(currentName(), QStringLiteral("frmIsotopes4"));
}

TEST_F(IsotopesPages, Page4TeachesTheAtomicNumberAndAsksItTwice)
{
    auto& p = open<frmIsotopes4>(QStringLiteral("frmIsotopes4"));
    expectJoined({&p.Label1[0], &p.Label1[1], &p.Label1[2]});
    EXPECT_EQ(p.Label1[1].ForeColor(), Red);
    EXPECT_EQ(p.Label1[3].ForeColor(), Yellow);
    EXPECT_EQ(p.cmdSubmit.Caption(), QStringLiteral("Submit answer\r\n(or press enter)"));
    steps(p, 2);
    EXPECT_EQ(p.Label3.Caption(), QStringLiteral("For example . . ."));
    expectJoined({&p.Label5[0], &p.Label5[1], &p.Label5[2], &p.Label5[3], &p.Label5[4]});
    EXPECT_EQ(p.Image1.Count(), 8);
    EXPECT_TRUE(p.Image1[7].Visible());
    next(p);
    expectJoined({&p.Label7[0], &p.Label7[1], &p.Label7[2]});
    next(p);
    // The first element stands for its whole group here: both example sentences and the pictures
    // must be cleared before the next sentence.
    EXPECT_FALSE(p.Label5[0].Visible());
    EXPECT_FALSE(p.Label7[0].Visible());
    EXPECT_FALSE(p.Image1[0].Visible());
    // The label that said "For example . . ." is used again as the first piece of the new
    // sentence.
    EXPECT_EQ(p.Label3.Caption(), QStringLiteral("All "));
    expectJoined({&p.Label3, &p.Label6[0], &p.Label6[1], &p.Label6[2], &p.Label6[3]});
    EXPECT_EQ(p.Label6[0].ForeColor(), 0xE0E0E0);
    EXPECT_EQ(p.Image2.Count(), 20);
    EXPECT_TRUE(p.Image2[19].Visible());

    next(p);
    EXPECT_TRUE(p.txtNumberGuess.Visible());
    EXPECT_FALSE(p.cmdContinue.Enabled());
    // As the default button it answers to Enter typed in the number box, which is how answer()
    // submits.
    EXPECT_TRUE(p.cmdSubmit.Default());
    // The right answer is 20. "02" has the right digits in the wrong order, and an empty box
    // counts as a wrong answer too, not as no answer.
    for (const char* wrong : {"2", "02", ""}) {
        answer(p.txtNumberGuess, QString::fromUtf8(wrong));
        EXPECT_EQ(helpLine(0), QStringLiteral("The atomic number")) << wrong;
        EXPECT_FALSE(p.cmdContinue.Enabled());
    }
    // At most two digits; a blank never reaches the box.
    answer(p.txtNumberGuess, QStringLiteral("2 01"));
    // Of the four characters typed, 2 and 0 are taken, the blank is refused, and the 1 comes too
    // late because two digits are already there. What is left is the right answer.
    EXPECT_EQ(p.txtNumberGuess.Text(), QStringLiteral("20"));
    EXPECT_TRUE(p.lblPraise.Visible());
    EXPECT_FALSE(p.cmdSubmit.Visible());
    EXPECT_TRUE(p.cmdContinue.Enabled());

    next(p);
    EXPECT_FALSE(p.Image2[0].Visible());
    EXPECT_FALSE(p.txtNumberGuess.Visible());
    EXPECT_FALSE(p.Label4.Visible());
    // The same labels now carry the helium sentence. Its words differ in width, so the pieces must
    // be joined again.
    EXPECT_EQ(p.Label6[0].Caption(), QStringLiteral("helium "));
    EXPECT_EQ(p.Label6[0].ForeColor(), Yellow);
    expectJoined({&p.Label3, &p.Label6[0], &p.Label6[1], &p.Label6[2], &p.Label6[3]});

    next(p);
    EXPECT_EQ(p.Label4.Caption(), QStringLiteral("How many protons do helium atoms have?"));
    // The right answer to the first question must now be wrong, which shows that the page checks
    // against the question being asked.
    answer(p.txtNumberGuess, QStringLiteral("20"));
    EXPECT_EQ(helpLine(1), QStringLiteral("The number of protons"));
    answer(p.txtNumberGuess, QStringLiteral("2"));
    EXPECT_TRUE(p.lblPraise.Visible());
    next(p);
    EXPECT_EQ(currentName(), orMenu(QStringLiteral("frmIsotopes5")));
}
