// Drive tests of the balancing tutorial's handy-hint pages 19, 21, 24 and
// 27: what each click adds, where each button leads, and the last page's
// farewell and way back to the menu.
#include "support/page_test.h"

#include "forms/pages.h"
#include "shell/global1.h"
#include "shell/help_box.h"
#include "shell/palette.h"
#include "tutorials/balancing/betut19.h"
#include "tutorials/balancing/betut21.h"
#include "tutorials/balancing/betut24.h"
#include "tutorials/balancing/betut27.h"

using namespace forms;

namespace {

// Helpers shared by the tests of the four pages; they are static because they work only on the
// page or labels handed to them.
class HandyHintPages : public PageTest {
protected:
    // Settles after the click so that a page change it set going is finished before the caller
    // looks. When the click leads off the page, the reference passed in must not be used again.
    static void next(SteppedPage& page)
    {
        click(page.cmdContinue);
        settle();
    }
    // Collects the labels' own Index() values and not their positions, since a page's array need
    // not start at 0: page 21 opens with 3, 4 and 5.
    static std::vector<int> shown(const ControlArray<Label>& labels)
    {
        std::vector<int> v;
        for (Label& l : labels)
            if (l.Visible())
                v.push_back(l.Index());
        return v;
    }
    // Labels joined end to end, each as wide as its caption.
    static void expectJoined(std::initializer_list<const Label*> row)
    {
        const Label* before = nullptr;
        for (const Label* l : row) {
            // Width is held in twips while the text is measured in pixels, hence the factor.
            EXPECT_NEAR(l->Width(), textWidthPx(l->font(), l->Caption()) * kTwipsPerPixel, 0.01)
                << l->Caption().toStdString();
            // The first label has no neighbour to its left, so only its width is checked.
            if (before)
                EXPECT_NEAR(l->Left(), before->Left() + before->Width(), 0.01) << l->Caption().toStdString();
            before = l;
        }
    }
};

QString arrival(const char* page)
{
    // An unregistered page falls back to the menu, so the expectations hold whether or not the
    // neighbouring page is built in.
    const QString name = QString::fromUtf8(page);
    return Pages::isRegistered(name) ? name : QStringLiteral("MainMenu");
}

} // namespace

TEST_F(HandyHintPages, EachPageLeadsOnBackAndHome)
{
    // steps is the number of Continue clicks that leave the page. Page 27 takes seven: five add to
    // the text, the sixth opens the farewell and the seventh goes to the menu.
    struct Road { const char* page; const char* title; const char* back; const char* next; int steps; };
    const Road roads[] = {
        {"frmBETut19", "Handy Hint 3", "frmBETut18", "frmBETut20", 2},
        {"frmBETut21", "Handy Hint 4", "frmBETut20", "frmBETut22", 2},
        {"frmBETut24", "Handy Hint 5", "frmBETut23", "frmBETut25", 2},
        {"frmBETut27", "Handy Hint 6", "frmBETut26", "MainMenu", 7},
    };
    for (const Road& r : roads) {
        const QString name = QString::fromUtf8(r.page);
        // Each button leads off the page, so each needs a page opened afresh.
        for (int button = 0; button < 4; ++button) {
            auto& p = open<SteppedPage>(name);
            // Skipping the eight characters of "frmBETut" leaves the page number, such as "19",
            // for the title bar.
            EXPECT_EQ(p.Caption().toStdString(), "Balancing Equations " + std::string(r.page + 8));
            EXPECT_EQ(p.label(QStringLiteral("Label1")).Caption().toStdString(), r.title);
            EXPECT_EQ(p.label(QStringLiteral("Label1")).ForeColor(), palette::Yellow);
            // Skip and Continue share this target; the Go Back and Quit branches overwrite it.
            QString expected = arrival(r.next);
            if (button == 0) {
                click(p.cmdGoBack);
                expected = arrival(r.back);
            } else if (button == 1) {
                click(p.cmdGoFast);
            } else if (button == 2) {
                click(p.cmdQuit);
                expected = QStringLiteral("MainMenu");
            } else {
                // Continue through every step moves on as Skip does.
                for (int s = 0; s < r.steps; ++s) {
                    // Page 27's farewell box has to be closed before the click that leaves; on the
                    // other steps there may be no box to close.
                    CloseHelpBox();
                    click(p.cmdContinue);
                    settle();
                }
            }
            settle();
            EXPECT_EQ(currentName(), expected) << r.page << " button " << button;
            // Leaving must also unload the page, not just cover it with the next one.
            EXPECT_EQ(Pages::find(name), nullptr);
            Pages::unloadAll();
            settle();
        }
    }
}

TEST_F(HandyHintPages, Page19ShowsTheFirstRuleThenTheSecond)
{
    auto& p = open<frmBETut19>(QStringLiteral("frmBETut19"));
    EXPECT_EQ(shown(p.Label2), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    expectJoined({&p.Label2[0], &p.Label2[1]});
    expectJoined({&p.Label2[3], &p.Label2[4], &p.Label2[5]});
    EXPECT_EQ(p.Label2[1].ForeColor(), palette::Yellow);
    EXPECT_EQ(p.Label2[4].Caption(), QStringLiteral("FIRST"));
    next(p);
    EXPECT_EQ(shown(p.Label2).size(), 12u);
    // The second rule's labels run from right to left by index, so the rows are listed as 11, 10
    // and 8, 7, 6 to follow the reading order.
    expectJoined({&p.Label2[11], &p.Label2[10]});
    expectJoined({&p.Label2[8], &p.Label2[7], &p.Label2[6]});
    EXPECT_EQ(p.Label2[8].Caption() + p.Label2[7].Caption() + p.Label2[6].Caption(),
              QStringLiteral("can be left until LAST."));
    next(p);
    EXPECT_EQ(currentName(), arrival("frmBETut20"));
}

TEST_F(HandyHintPages, Pages21And24AddTheirExampleLineOnOneClick)
{
    auto& p21 = open<frmBETut21>(QStringLiteral("frmBETut21"));
    EXPECT_EQ(shown(p21.Label2), (std::vector<int>{3, 4, 5}));
    expectJoined({&p21.Label2[3], &p21.Label2[4], &p21.Label2[5]});
    next(p21);
    EXPECT_EQ(shown(p21.Label2), (std::vector<int>{3, 4, 5, 9}));
    // Page 21 is dropped here with its last Continue unclicked; the roads test covers that way
    // out.
    Pages::unloadAll();
    settle();

    auto& p24 = open<frmBETut24>(QStringLiteral("frmBETut24"));
    EXPECT_EQ(shown(p24.Label2), (std::vector<int>{4}));
    EXPECT_EQ(p24.Label2[4].Caption(), QStringLiteral("Cross Multiplying"));
    next(p24);
    EXPECT_EQ(shown(p24.Label2), (std::vector<int>{4, 9}));
    EXPECT_EQ(p24.Label2[9].Caption(), QStringLiteral("Let's look at an example . . . "));
    next(p24);
    EXPECT_EQ(currentName(), arrival("frmBETut25"));
}

TEST_F(HandyHintPages, Page27EndsWithAFarewellAndTheWayBackToTheMenu)
{
    auto& p = open<frmBETut27>(QStringLiteral("frmBETut27"));
    EXPECT_EQ(shown(p.Label2), (std::vector<int>{0, 1, 2, 3}));
    expectJoined({&p.Label2[0], &p.Label2[1], &p.Label2[2]});
    for (int s = 1; s <= 5; ++s) {
        next(p);
        // Four labels stand at the start and each click adds one, giving 5 after the first and 9
        // after the fifth.
        EXPECT_EQ(int(shown(p.Label2).size()), 4 + s);
    }
    // The farewell must wait for the sixth click, after the last label has appeared.
    EXPECT_EQ(HelpBox(), nullptr);
    const QString ordinary = p.cmdContinue.Caption();
    next(p);
    frmYellowHelp* box = HelpBox();
    // Asserted and not merely expected, because the lines below read through the pointer.
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->printedLines,
              (QStringList{"For more equations,", "try the", "Balancing", "Equations", "Quiz.", "", "Have fun!!", ""}));
    // Over the middle of the page, where its placeholder stands.
    const QRect over = p.Shape1.pixelRect().translated(p.mapTo(box->parentWidget(), QPoint()));
    // Both rectangles are in the coordinates of the box's parent by now, so their centres can be
    // compared directly, give or take two pixels.
    EXPECT_NEAR(box->geometry().center().x(), over.center().x(), 2);
    EXPECT_NEAR(box->geometry().center().y(), over.center().y(), 2);
    // The button takes its look from the shared main menu button, so the test compares with that
    // and not with fixed values.
    const CommandButton& menu = Global1::get().cmdReturnMainMenu;
    EXPECT_EQ(p.cmdContinue.Caption(), QStringLiteral("Click here to return to main menu"));
    EXPECT_EQ(p.cmdContinue.BackColor(), menu.BackColor());
    EXPECT_DOUBLE_EQ(p.cmdContinue.FontSize(), menu.FontSize());
    CloseHelpBox();
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("MainMenu"));

    // Opened again, the page starts with the ordinary Continue.
    auto& again = open<frmBETut27>(QStringLiteral("frmBETut27"));
    // The first visit changed the caption and the step count, and neither change may carry over
    // into a new visit.
    EXPECT_EQ(again.StepCount, 0);
    EXPECT_EQ(again.cmdContinue.Caption(), ordinary);
    click(again.cmdGoBack);
    settle();
    EXPECT_EQ(currentName(), arrival("frmBETut26"));
    // The cast gives null when the way back ended on a page without steps, such as the menu, and
    // the check is then skipped.
    if (auto* back = dynamic_cast<SteppedPage*>(current()))
        EXPECT_EQ(back->StepCount, 0);
}
