// The periodic table on a page: built hidden and uncoloured by its design
// row, then prepared, lit, coloured and hidden element by element, as the
// student sees it on the rendered page and under the mouse.
#include <QHelpEvent>
#include <QToolTip>

#include "chemtext/model/elements.h"
#include "chemtext/periodic_table.h"
#include "shell/model/contrast.h"
#include "shell/palette.h"
#include "support/page_test.h"

using namespace forms;

namespace {

// The design row runs in the constructor body, when the three arrays already exist although they
// are declared below it.
class TablePage : public Form {
public:
    TablePage() : Form(QStringLiteral("TablePage")) { design::periodicTable(LabelPTBox, LabelSymbol, LabelPTGroupNumber); }
    ControlArray<Label> LabelPTBox{this, "LabelPTBox"};
    ControlArray<Label> LabelSymbol{this, "LabelSymbol"};
    ControlArray<Label> LabelPTGroupNumber{this, "LabelPTGroupNumber"};
};

class PeriodicTableTest : public PageTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up before the page is made, and TearDown deletes the page before
        // the base fixture is taken down.
        PageTest::SetUp();
        page = new TablePage;
        page->Show();
    }
    void TearDown() override
    {
        delete page;
        PageTest::TearDown();
    }

    // What the tool tip says when the mouse rests on this page pixel.
    QString hoverAt(QPoint px)
    {
        // A tip left over from an earlier hover would otherwise be read as the answer for this
        // pixel.
        QToolTip::hideText();
        QHelpEvent e(QEvent::ToolTip, px, page->mapToGlobal(px));
        // sendEvent delivers the event before it returns, so the tip can be read on the next line
        // without running an event loop.
        QApplication::sendEvent(page, &e);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    // Pixels close to the colour where the control stands (small text is
    // antialiased, so few of its pixels are exactly the colour).
    int pixelsOf(const Control& where, Colour colour)
    {
        const QImage img = page->snapshot();
        const QColor want = toQColor(colour);
        // Cut to the picture, since pixelColor is not valid for a position outside it.
        const QRect r = where.pixelRect().intersected(img.rect());
        int n = 0;
        // right() and bottom() of a QRect name the last pixel inside it, so both loops include
        // their end.
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = img.pixelColor(x, y);
                // Each channel may differ by less than 100. White still does not count as the
                // alkali metal colour 0x8080FF, whose green and blue are 128: the difference is
                // 127.
                n += std::abs(c.red() - want.red()) < 100 && std::abs(c.green() - want.green()) < 100 &&
                     std::abs(c.blue() - want.blue()) < 100;
            }
        return n;
    }

    // Owned by the fixture: made in SetUp and deleted in TearDown for each test.
    TablePage* page = nullptr;
};

} // namespace

TEST_F(PeriodicTableTest, TheDesignRowBuildsEveryControlHiddenInItsCategoryColour)
{
    ASSERT_EQ(page->LabelPTBox.Count(), 118);
    ASSERT_EQ(page->LabelSymbol.Count(), 118);
    ASSERT_EQ(page->LabelPTGroupNumber.Count(), 18);
    // The arrays start at 1, so an index is the atomic number itself.
    EXPECT_EQ(page->LabelPTBox.LBound(), 1);
    for (int z = 1; z <= 118; ++z) {
        const Label& box = page->LabelPTBox[z];
        const Label& symbol = page->LabelSymbol[z];
        EXPECT_FALSE(box.Visible() || symbol.Visible()) << z;
        // The box already has its opaque background and category colour while hidden; showing it
        // in that state would give the colour away.
        EXPECT_EQ(box.BackStyle(), 1);
        EXPECT_EQ(box.BackColor(), elements::categoryColour(elements::element(z).category)) << z;
        // Names are not given out by the design row alone; they come with the preparation tested
        // below.
        EXPECT_TRUE(box.ToolTipText().isEmpty() && symbol.ToolTipText().isEmpty()) << z;
        EXPECT_EQ(symbol.Caption().toStdString(), std::string(elements::element(z).symbol));
        EXPECT_EQ(symbol.FontSize(), 18);
        EXPECT_EQ(symbol.alignment(), Alignment::Center);
    }
    // Magnesium, in group 2 and period 3, is a spot check of position: 1148 + 720 = 1868 from the
    // left and 1680 + 2 * 720 = 3120 from the top.
    const elements::Box mg = elements::boxOf(12);
    EXPECT_EQ(page->LabelPTBox[12].Left(), mg.left);
    EXPECT_EQ(page->LabelPTBox[12].Top(), mg.top);
    EXPECT_EQ(page->LabelPTGroupNumber[7].Caption(), QStringLiteral("7"));
}

TEST_F(PeriodicTableTest, PreparedBoxesShowSmallNumbersAndSymbolsEndAtTheBoxFoot)
{
    PreparePeriodicTable(*page);
    PreparePeriodicTable(*page); // a second run changes nothing
    for (int z = 1; z <= 118; ++z) {
        const Label& box = page->LabelPTBox[z];
        const Label& symbol = page->LabelSymbol[z];
        EXPECT_EQ(box.Caption(), QString::number(z));
        EXPECT_EQ(box.FontSize(), 9);
        EXPECT_EQ(box.alignment(), Alignment::Left);
        EXPECT_EQ(symbol.Left(), box.Left());
        EXPECT_EQ(symbol.Width(), box.Width());
        // The symbol starts 245 twips below the box's top, leaving room for the small number, and
        // with a height of 490 it ends at the foot of the 735 high box.
        EXPECT_EQ(symbol.Top(), box.Top() + 245);
        EXPECT_EQ(symbol.Top() + symbol.Height(), box.Top() + box.Height()) << z;
        EXPECT_FALSE(box.Visible() || symbol.Visible());
    }
    // Box and symbol both carry the name, because once the symbol is shown the mouse may rest on
    // either of them.
    EXPECT_EQ(page->LabelPTBox[32].ToolTipText(), QStringLiteral("Germanium"));
    EXPECT_EQ(page->LabelSymbol[71].ToolTipText(), QStringLiteral("Lutetium"));
    EXPECT_EQ(page->LabelSymbol[118].ToolTipText(), QStringLiteral("Oganesson"));
}

TEST_F(PeriodicTableTest, WhiteNumbersShowEveryNumberAndHoveringAnywhereInABoxNamesIt)
{
    // Called here without PreparePeriodicTable, so it has to put the numbers into the boxes
    // itself.
    ShowTableWhiteNumbers(*page);
    for (int z = 1; z <= 118; ++z) {
        const Label& box = page->LabelPTBox[z];
        EXPECT_TRUE(box.Visible());
        // A transparent box hides its category colour and leaves just the number to be seen.
        EXPECT_EQ(box.BackStyle(), 0);
        EXPECT_EQ(box.ForeColor(), palette::White);
        EXPECT_FALSE(page->LabelSymbol[z].Visible());
    }
    EXPECT_GT(pixelsOf(page->LabelPTBox[26], palette::White), 3);
    for (int z = 1; z <= 118; ++z)
        ShowSymbolInColour(*page, z, palette::White);
    // With every symbol shown, the top, middle and foot of each box name its
    // own element, never the one above it.
    for (int z : {1, 3, 11, 19, 26, 37, 57, 79, 89, 118}) {
        // Boxes overlap their neighbours by 15 twips, about a pixel. The points tested at the top
        // and foot lie just inside that overlap, where a symbol or box of the wrong element would
        // most easily answer.
        const QRect r = page->LabelPTBox[z].pixelRect();
        const QString name = QString::fromUtf8(elements::element(z).name.data());
        for (QPoint p : {QPoint(r.center().x(), r.top() + 1), r.center(), QPoint(r.left() + 2, r.bottom() - 2)})
            EXPECT_EQ(hoverAt(p), name) << z << " at " << p.y() - r.top();
    }
}

TEST_F(PeriodicTableTest, BlackNumbersStayUnseenUntilColouredOneByOne)
{
    ShowTableBlackNumbers(*page);
    EXPECT_EQ(page->LabelPTBox[5].ForeColor(), palette::Black);
    // A count of zero before the change shows that the yellow found afterwards comes from the
    // recoloured number.
    EXPECT_EQ(pixelsOf(page->LabelPTBox[5], palette::Yellow), 0);
    SetBoxNumberColour(*page, 5, palette::Yellow);
    EXPECT_GT(pixelsOf(page->LabelPTBox[5], palette::Yellow), 3);
    // Recolouring works on one box: its neighbour stays black, and the symbol of the coloured one
    // stays hidden.
    EXPECT_EQ(page->LabelPTBox[6].ForeColor(), palette::Black);
    EXPECT_FALSE(page->LabelSymbol[5].Visible());
}

TEST_F(PeriodicTableTest, HighlightAndHideSodium)
{
    ShowTableWhiteNumbers(*page);
    HighlightElement(*page, 11);
    const Label& box = page->LabelPTBox[11];
    const Label& symbol = page->LabelSymbol[11];
    EXPECT_EQ(box.BackStyle(), 1);
    EXPECT_EQ(box.BackColor(), Colour(0x8080FF));
    // White on the alkali metals' light red would read at 2.4:1 only.
    EXPECT_EQ(box.ForeColor(), palette::Black);
    EXPECT_TRUE(symbol.Visible());
    EXPECT_EQ(symbol.ForeColor(), palette::Black);
    EXPECT_EQ(symbol.Caption(), QStringLiteral("Na"));
    EXPECT_GT(pixelsOf(box, 0x8080FF), 1500);
    EXPECT_GT(pixelsOf(symbol, palette::Black), 20);

    HideElement(*page, 11);
    EXPECT_EQ(box.BackStyle(), 0);
    EXPECT_EQ(box.Caption(), QStringLiteral("11"));
    EXPECT_TRUE(box.Visible());
    EXPECT_FALSE(symbol.Visible());
    EXPECT_LT(pixelsOf(box, 0x8080FF), 50); // only the number's edges
    EXPECT_EQ(pixelsOf(symbol, palette::White), 0);
    EXPECT_GT(pixelsOf(box, palette::White), 3); // the number stays
}

// Every lit element's number and symbol read on its box at 3:1 at least:
// white on the dark colours, black on the light ones (the basic metals'
// yellow and the semi-metals' light green above all), and the number reads
// again on the black page once the element is hidden.
TEST_F(PeriodicTableTest, EveryLitElementsNumberAndSymbolReadOnItsBox)
{
    ShowTableWhiteNumbers(*page);
    for (int z = 1; z <= 118; ++z) {
        HighlightElement(*page, z);
        const Label& box = page->LabelPTBox[z];
        const Label& symbol = page->LabelSymbol[z];
        EXPECT_GE(palette::contrastRatio(box.ForeColor(), box.BackColor()), palette::MinTextContrast) << z;
        EXPECT_GE(palette::contrastRatio(symbol.ForeColor(), box.BackColor()), palette::MinTextContrast) << z;
        const bool light = box.BackColor() == 0x00FFFF || box.BackColor() == 0x00FF00;
        if (light)
            EXPECT_EQ(symbol.ForeColor(), palette::Black) << z;
        if (box.BackColor() == 0xFF0000 || box.BackColor() == 0x000080)
            EXPECT_EQ(symbol.ForeColor(), palette::White) << z;
    }
    // As the student sees it: Al's symbol is drawn in black on yellow.
    EXPECT_GT(pixelsOf(page->LabelSymbol[13], palette::Black), 20);
    for (int z = 1; z <= 118; ++z) {
        HideElement(*page, z);
        EXPECT_GE(palette::contrastRatio(page->LabelPTBox[z].ForeColor(), page->BackColor()), palette::MinTextContrast)
            << z;
    }
}

TEST_F(PeriodicTableTest, GroupNumbersStayHiddenUntilShown)
{
    ShowTableWhiteNumbers(*page);
    // Highlighting an element of group 1 must not bring up the number of its column.
    HighlightElement(*page, 1);
    for (const Label& g : page->LabelPTGroupNumber)
        EXPECT_FALSE(g.Visible());
    ShowGroupNumbers(*page);
    for (const Label& g : page->LabelPTGroupNumber) {
        EXPECT_TRUE(g.Visible());
        EXPECT_EQ(g.ForeColor(), palette::White);
        EXPECT_EQ(g.FontSize(), 12);
    }
}
