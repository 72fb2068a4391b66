/*
 * Drives the shell's pages offscreen and checks where controls stand, which page a button leads to
 * and what is painted. A two-step probe page registered here carries the tests of layout, stepping
 * and label joining, so these depend on no tutorial's content. Where a test leaves a page,
 * settle() must run before it looks for the next one, and the old reference from open() is dead
 * from then on.
 */
#include "chemtext/lineup.h"
#include "shell/about_pages.h"
#include "shell/global1.h"
#include "shell/layout.h"
#include "shell/main_menu.h"
#include "shell/stepped_page.h"
#include "shell/welcome.h"
#include "support/page_test.h"

using namespace forms;

namespace {

// A stepped page with two steps, for the template's rules.
class frmTemplateProbe : public SteppedPage {
public:
    // The last two names are the roads: Go Back leads to MainMenu and Skip to InformationForm.
    frmTemplateProbe()
        : SteppedPage(QStringLiteral("frmTemplateProbe"), QStringLiteral("Probe 1"), QStringLiteral("MainMenu"),
                      QStringLiteral("InformationForm"))
    {
        note.Move(600, 600, 3000, 600);
        note.setVisible(false);
        wire.setEnds(100, 200, 300, 400);
    }
    void ShowStep() override
    {
        // Steps 1 and 2 change the page; the third click finds StepCount at 3 and falls to
        // default, which leaves by the same handler as the Skip button.
        switch (StepCount) {
        case 0: break;
        case 1: note.setVisible(true); break;
        case 2: makeContinueReturnToMenu(); break;
        default: cmdGoFast_Click(); break;
        }
    }
    Label note{this, "note"};
    forms::Line wire{this, "wire"};
};
REGISTER_PAGE(frmTemplateProbe);

class ShellPages : public PageTest {};

} // namespace

TEST_F(ShellPages, LayOutPageCentresTheBlockAndFixesTheNavigationButtons)
{
    // With dx = 1965 and dy = 2422.5, Continue moves from 10920 to 12885 and Quit's top from 9480
    // to 11902.5. Half twips are kept, not rounded.
    auto& p = open<frmTemplateProbe>(QStringLiteral("frmTemplateProbe"));
    // The test screen is 1280 x 1024 pixels: 19200 x 15360 twips.
    const double dx = (19200 - 15270) / 2.0, dy = (15360 - 10515) / 2.0;
    EXPECT_DOUBLE_EQ(p.cmdContinue.Left(), 10920 + dx);
    EXPECT_DOUBLE_EQ(p.cmdGoFast.Left(), 9720 + dx);
    EXPECT_DOUBLE_EQ(p.cmdGoBack.Left(), 8520 + dx);
    EXPECT_DOUBLE_EQ(p.cmdQuit.Left(), 7200 + dx);
    EXPECT_DOUBLE_EQ(p.cmdQuit.Top(), 9480 + dy);
    EXPECT_DOUBLE_EQ(p.note.Left(), 600 + dx); // hidden controls move too
    EXPECT_DOUBLE_EQ(p.wire.X1(), 100 + dx);
    EXPECT_DOUBLE_EQ(p.wire.Y2(), 400 + dy);
    // Neighbours stand 225 twips apart, right to left.
    EXPECT_DOUBLE_EQ(p.cmdContinue.Left() - (p.cmdGoFast.Left() + p.cmdGoFast.Width()), 225);
    EXPECT_DOUBLE_EQ(p.cmdGoBack.Left() - (p.cmdQuit.Left() + p.cmdQuit.Width()), 225);
}

TEST_F(ShellPages, LayOutPageOnAPageLargerThanTheScreenShiftsItLeftAndUp)
{
    // The page is 2000 twips wider and 1000 taller than the screen, so half the difference gives
    // offsets of -1000 and -500. It is built directly, without the registry.
    class Big : public Form {
    public:
        Big() : Form(QStringLiteral("Big"), 21200, 16360) { l.Move(1000, 1000, 100, 100); }
        Label l{this, "l"};
    } big;
    // Pixel mode during the call shows that the layout reckons in twips whatever the page's scale
    // mode is.
    big.setScaleMode(ScaleMode::Pixels);
    LayOutPage(big);
    EXPECT_EQ(big.scaleMode(), ScaleMode::Pixels); // put back
    big.setScaleMode(ScaleMode::Twips);
    EXPECT_DOUBLE_EQ(big.l.Left(), 1000 - 1000);
    EXPECT_DOUBLE_EQ(big.l.Top(), 1000 - 500);
}

TEST_F(ShellPages, SteppedPagesStepGoBackQuitAndEndOnTheMenu)
{
    auto& p = open<frmTemplateProbe>(QStringLiteral("frmTemplateProbe"));
    EXPECT_EQ(p.StepCount, 0);
    click(p.cmdContinue);
    EXPECT_TRUE(p.note.Visible());
    click(p.cmdContinue);
    EXPECT_EQ(p.cmdContinue.Caption(), QStringLiteral("Click here to return to main menu"));
    EXPECT_EQ(p.cmdContinue.BackColor(), 0x0080FFu);
    // Only the button's look has changed. The click still runs ShowStep, now with step 3, and so
    // takes the probe's Skip road to InformationForm.
    click(p.cmdContinue);
    settle();
    EXPECT_EQ(currentName(), QStringLiteral("InformationForm"));
    EXPECT_EQ(Pages::find(QStringLiteral("frmTemplateProbe")), nullptr);

    // Coming back starts again at step 0.
    auto& again = open<frmTemplateProbe>(QStringLiteral("frmTemplateProbe"));
    EXPECT_EQ(again.StepCount, 0);
    EXPECT_FALSE(again.note.Visible());
    click(again.cmdGoBack);
    settle();
    EXPECT_EQ(currentName(), QStringLiteral("MainMenu"));
    open(QStringLiteral("frmTemplateProbe"));
    click(dynamic_cast<frmTemplateProbe*>(current())->cmdQuit);
    settle();
    EXPECT_EQ(currentName(), QStringLiteral("MainMenu"));
}

TEST_F(ShellPages, WelcomeTicksFillTilesAndPaintTheTitleInRainbowColours)
{
    auto& w = open<Welcome>(QStringLiteral("Welcome"));
    EXPECT_EQ(Host::instance().windowTitle(), QStringLiteral("Valtorin"));
    EXPECT_TRUE(w.Timer1.isRunning());
    EXPECT_EQ(w.Timer1.Interval(), 50);
    // Tile 23 (the last draw of the range) gets picture 14.
    SetRandomSource(scripted({23.9 / 24, 14.9 / 15, 0, 0.2, 0.4, 0.6, 0.8, 0.99, 0.1, 0.3}));
    // The handler is called directly, so no real 50 ms tick uses up the scripted draws first. The
    // two leading values lie just below 1 and pick the highest of 24 tiles and of 15 pictures; the
    // varied ones after them serve the title's colours.
    w.Timer1_Timer();
    EXPECT_EQ(w.Image1[23].picture(), Global1::get().Picture1[14].picture());
    EXPECT_FALSE(w.Image1[23].picture().isEmpty());
    EXPECT_TRUE(w.Image1[0].picture().isEmpty());
    // The painted title shows more than one colour and no longer the label's own.
    QImage img = w.composed();
    QRect title = w.Label2.pixelRect();
    QSet<QRgb> colours;
    // The mask drops the alpha byte, so only different RGB values count. The background may be one
    // of the three colours needed, which leaves at least two for the letters.
    for (int y = title.top(); y <= title.bottom(); y += 2)
        for (int x = title.left(); x <= title.right(); x += 2)
            colours.insert(img.pixel(x, y) & 0xFFFFFF);
    EXPECT_GE(colours.size(), 3);
    EXPECT_FALSE(w.Label2.Visible());

    // The guard turns null when the page is deleted, which tells a real unload from mere hiding.
    QPointer<Welcome> guard(&w);
    click(w.cmdWelcomeContinue);
    settle();
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(currentName(), QStringLiteral("MainMenu"));
}

TEST_F(ShellPages, WelcomeQuitEndsTheProgram)
{
    auto& w = open<Welcome>(QStringLiteral("Welcome"));
    click(w.cmdWelcomeQuit);
    // The end hook set in SetUp() records the request in this flag, so the test program itself
    // goes on.
    EXPECT_TRUE(ended);
}

TEST_F(ShellPages, MainMenuShowsItsEntriesPicturesAndOpensPages)
{
    auto& m = open<MainMenu>(QStringLiteral("MainMenu"));
    EXPECT_EQ(Host::instance().windowTitle(), QStringLiteral("Valtorin Main Menu"));
    EXPECT_EQ(m.Command1.Count(), 12);
    EXPECT_EQ(m.Command1[10].Caption(), QStringLiteral("6. Radioactivity Tutorial "));
    EXPECT_EQ(MainMenu::targetOf(10), QStringLiteral("frmRadio1"));
    EXPECT_EQ(MainMenu::targetOf(5), QStringLiteral("frmMakeIon1"));
    // An entry whose target page is not registered must be disabled, since a click on it could
    // open nothing.
    for (int i : m.Command1.indexes())
        EXPECT_EQ(m.Command1[i].Enabled(), Pages::isRegistered(MainMenu::targetOf(i))) << i;
    EXPECT_EQ(m.Image1[1].picture(), Global1::get().Picture1[0].picture());
    EXPECT_EQ(m.Image1[10].picture(), Global1::get().ImageBalanceLast.picture());
    for (Image& img : m.Image1)
        EXPECT_FALSE(img.picture().isEmpty()) << img.Index();
    // The pictures at Left -600 come into view on this screen.
    EXPECT_GE(m.Image1[1].Left(), 0);

    click(m.Command1[11]);
    settle();
    EXPECT_EQ(currentName(), QStringLiteral("InformationForm"));
    EXPECT_EQ(Pages::find(QStringLiteral("MainMenu")), nullptr);
}

TEST_F(ShellPages, MainMenuQuitEndsTheProgram)
{
    auto& m = open<MainMenu>(QStringLiteral("MainMenu"));
    click(m.cmdQuitMenu);
    EXPECT_TRUE(ended);
}

TEST_F(ShellPages, AboutPagesShowTheAdviceAndLeadBackToTheMenu)
{
    auto& info = open<InformationForm>(QStringLiteral("InformationForm"));
    const QStringList lines = info.Label2[0].Caption().split('\r');
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], QStringLiteral("Windows Aero is included in some versions of Windows 7 and "));
    EXPECT_FALSE(info.cmdContinue.Visible());
    click(info.Command1);
    settle();
    ASSERT_EQ(currentName(), QStringLiteral("InformationFormFixFlicker"));
    auto* fix = dynamic_cast<InformationFormFixFlicker*>(current());
    EXPECT_TRUE(fix->Label1[1].Caption().endsWith(QStringLiteral("application file valtorin.exe")));
    // The layout has moved the labels, so the design width of 15270 twips is shifted by the page's
    // offset before it serves as the right edge.
    for (Label& l : fix->Label1) // every line fits on the page
        EXPECT_LE(l.Left() + l.Width(), 15270 + pageOffsetTwips(*fix).x());
    click(fix->cmdReturn);
    settle();
    EXPECT_EQ(currentName(), QStringLiteral("MainMenu"));
    auto& again = open<InformationForm>(QStringLiteral("InformationForm"));
    click(again.cmdReturn);
    settle();
    EXPECT_EQ(currentName(), QStringLiteral("MainMenu"));
}

TEST_F(ShellPages, LineUpMakesLabelsTouchAndCentresThemOnTheOldSpan)
{
    auto& p = open<frmTemplateProbe>(QStringLiteral("frmTemplateProbe"));
    ControlArray<Label> row(&p, QStringLiteral("row"));
    const QString words[3] = {QStringLiteral("A pure "), QStringLiteral("diamond "), QStringLiteral("contains")};
    for (int i = 0; i < 3; ++i) {
        Label& l = row.add(i);
        l.setFont(Font(QStringLiteral("Times New Roman"), 30));
        l.setCaption(words[i]);
        // The labels stand at 1000, 5000 and 9000, each 4000 wide. Their span runs from 1000 to
        // 13000, so its middle is 7000.
        l.Move(1000 + 4000 * i, 2000, 4000, 600);
    }
    JoinLabels3(p, row[0], row[1], row[2], 2);
    const double oldMiddle = (1000 + 9000 + 4000) / 2.0;
    // TextWidth() measures in the page's draw font, so that must be the labels' font for the
    // widths to agree.
    p.setDrawFont(row[0].font());
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(row[i].Width(), p.TextWidth(words[i]), 1e-6);
    EXPECT_DOUBLE_EQ(row[1].Left(), row[0].Left() + row[0].Width());
    EXPECT_DOUBLE_EQ(row[2].Left(), row[1].Left() + row[1].Width());
    const double middle = (row[0].Left() + row[2].Left() + row[2].Width()) / 2;
    EXPECT_NEAR(middle, oldMiddle, 1.0);
    // Twice leaves them where the first call put them.
    const double first = row[0].Left();
    // The second call starts from labels that already touch, so the middle of their span, and with
    // it the row, must stay put.
    JoinLabels3(p, row[0], row[1], row[2], 2);
    EXPECT_NEAR(row[0].Left(), first, 1.0);
    // The page's font and colour come back.
    p.setFontName(QStringLiteral("Arial"));
    p.setForeColor(0x123456);
    JoinLabels3(p, row[0], row[1], row[2], 2);
    EXPECT_EQ(p.FontName(), QStringLiteral("Arial"));
    EXPECT_EQ(p.ForeColor(), 0x123456u);
}
