// Drive tests of the page of the three particles: the panels step by step,
// and the three glides of the pictures to their names.
#include "tutorials/atoms/atoms_page_test.h"

#include <QPointer>

#include "forms/pages.h"
#include "tutorials/atoms/atoms9.h"
#include "shell/palette.h"

using namespace forms;
using namespace palette;

namespace {

class AtomsPage9 : public AtomsPageTest {
protected:
    static void tick(frmAtoms9& p, int k, int n)
    {
        for (int i = 0; i < n; ++i)
            p.Timer1[k].fireTimer();
    }
    static void expectAt(const Control& c, double left, double top)
    {
        EXPECT_DOUBLE_EQ(c.Left(), left);
        EXPECT_DOUBLE_EQ(c.Top(), top);
    }
    void expectPanel(frmAtoms9& p, int particle, const QStringList& captions, int first, int second)
    {
        EXPECT_TRUE(p.Shape1.Visible());
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(p.Label2[k].ForeColor(), k == particle ? Yellow : Cyan) << k;
        EXPECT_TRUE(p.Image1[particle].Visible());
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(p.Label3[i].Caption(), captions[i]) << i;
            EXPECT_TRUE(p.Label3[i].Visible()) << i;
            EXPECT_EQ(p.Label3[i].ForeColor(), Cyan) << i;
        }
        expectJoined({&p.Label3[0], &p.Label3[1]});
        expectJoined({&p.Label3[2], &p.Label3[3], &p.Label3[4]});
        expectJoined({&p.Label3[5], &p.Label3[6], &p.Label3[7]});
        next(p);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(p.Label3[i].ForeColor(), i == first || i == second ? Yellow : Cyan) << i;
    }
    static void expectPanelGone(frmAtoms9& p)
    {
        EXPECT_FALSE(p.Shape1.Visible());
        for (const Label& l : p.Label3)
            EXPECT_FALSE(l.Visible());
    }
};

} // namespace

TEST_F(AtomsPage9, EachParticleIsExplainedThenGlidesToItsName)
{
    auto& p = open<frmAtoms9>(QStringLiteral("frmAtoms9"));
    EXPECT_TRUE(p.Label1.Visible());
    for (int k = 0; k < 3; ++k) {
        EXPECT_FALSE(p.Label2[k].Visible());
        EXPECT_FALSE(p.Image1[k].Visible());
        EXPECT_FALSE(p.Timer1[k].isRunning());
        EXPECT_EQ(p.Timer1[k].Interval(), 20);
    }
    // Set up at load: from where each picture stands to its name's right
    // edge; the design distances survive the layout.
    EXPECT_EQ(p.GlideSteps, 20);
    const double designFrom[3][2] = {{9068, 6090}, {9428, 6330}, {9120, 6090}};
    const double designTo[3][2] = {{4883, 2970}, {4883, 5130}, {4883, 6570}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(p.GlideTick[k], 0);
        EXPECT_DOUBLE_EQ(p.GlideFromX[k], p.Image1[k].Left());
        EXPECT_DOUBLE_EQ(p.GlideFromY[k], p.Image1[k].Top());
        EXPECT_DOUBLE_EQ(p.GlideToX[k], p.Label2[k].Left() + p.Label2[k].Width());
        EXPECT_DOUBLE_EQ(p.GlideToX[k] - p.GlideFromX[k], designTo[k][0] - designFrom[k][0]) << k;
        // The target Top is a whole number, so a layout offset of half a
        // twip shows here.
        EXPECT_NEAR(p.GlideToY[k] - p.GlideFromY[k], designTo[k][1] - designFrom[k][1], 0.5) << k;
    }
    next(p);
    for (const Label& l : p.Label2)
        EXPECT_TRUE(l.Visible());

    const QStringList panels[3] = {
        {"P", "rotons have a", "", "P", "ositive", "electrical ", "", "charge."},
        {"E", "lectrons have a", "N", "E", "GATIVE", "electrical ", "", "charge."},
        {"Neut", "rons have", "no ", "", "charge,", "they are ", "neut", "ral."},
    };
    const int highlighted[3][2] = {{0, 3}, {0, 3}, {0, 6}};
    for (int k = 0; k < 3; ++k) {
        next(p);
        expectPanel(p, k, panels[k], highlighted[k][0], highlighted[k][1]);
        const double fromX = p.Image1[k].Left(), fromY = p.Image1[k].Top();
        next(p);
        expectPanelGone(p);
        EXPECT_TRUE(p.Timer1[k].isRunning());
        EXPECT_TRUE(p.Image1[k].Visible());
        expectAt(p.Image1[k], fromX, fromY);
        tick(p, k, 19);
        EXPECT_NE(p.Image1[k].Left(), p.GlideToX[k]);
        tick(p, k, 1);
        expectAt(p.Image1[k], p.Label2[k].Left() + p.Label2[k].Width(), p.GlideToY[k]);
        EXPECT_TRUE(p.Timer1[k].isRunning());
        tick(p, k, 1);
        EXPECT_FALSE(p.Timer1[k].isRunning());
        expectAt(p.Image1[k], p.GlideToX[k], p.GlideToY[k]);
    }
    // The pictures end level with their names' middles (the electron is as
    // tall as its name).
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(p.Image1[k].Top() + p.Image1[k].Height() / 2, p.Label2[k].Top() + p.Label2[k].Height() / 2, 1);
    next(p);
    EXPECT_EQ(currentName(), Pages::isRegistered(QStringLiteral("frmAtoms10")) ? QStringLiteral("frmAtoms10")
                                                                               : QStringLiteral("MainMenu"));
}

TEST_F(AtomsPage9, AGlideRunsOnThroughLaterStepsAndStopsWithThePage)
{
    auto& p = open<frmAtoms9>(QStringLiteral("frmAtoms9"));
    steps(p, 4);
    ASSERT_TRUE(p.Timer1[0].isRunning());
    // The test gives the ticks itself; the real timers must not add theirs
    // while events are processed on a slow machine.
    for (Timer& t : p.Timer1)
        t.setInterval(3600000);
    tick(p, 0, 5);
    const double left = p.Image1[0].Left(), top = p.Image1[0].Top();
    // The next panel comes up while the proton is still on its way; the
    // click neither stops nor speeds the glide.
    next(p);
    EXPECT_TRUE(p.Shape1.Visible());
    EXPECT_TRUE(p.Image1[1].Visible());
    EXPECT_TRUE(p.Timer1[0].isRunning());
    expectAt(p.Image1[0], left, top);
    EXPECT_EQ(p.GlideTick[0], 5);
    tick(p, 0, 15);
    expectAt(p.Image1[0], p.GlideToX[0], p.GlideToY[0]);
    // A glide still running when the page is left goes with it.
    next(p);
    next(p);
    ASSERT_TRUE(p.Timer1[1].isRunning());
    QPointer<frmAtoms9> page = &p;
    click(p.cmdGoBack);
    settle();
    EXPECT_TRUE(page.isNull());
    EXPECT_EQ(currentName(), QStringLiteral("frmAtoms8"));
}
