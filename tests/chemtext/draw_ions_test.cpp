// Ion pieces drawn on a page: each is filled inside its own outline, never
// beyond it, and the page keeps its scale, colours, fill and font.
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "chemtext/draw_ions.h"
#include "chemtext/model/ion_geometry.h"
#include "support/page_test.h"

using namespace forms;
using namespace chemtext;

namespace {

class Board : public Form {
public:
    Board() : Form(QStringLiteral("IonBoard")) { setAutoRedraw(true); }
    Shape place{this, "place"};
    Shape other{this, "other"};
};

class DrawIonTest : public PageTest {};

IonPiece ion(const char* code, int connector)
{
    IonPiece p;
    p.Code = code;
    p.Connector = connector;
    return p;
}

double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    const double t = len2 == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, ab) / len2, 0.0, 1.0);
    const QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

struct FillCount {
    int leaked = 0;     // coloured pixels clearly outside the outline
    int inside = 0;     // pixels clearly inside it
    int filled = 0;     // of those, in the piece's colour
};

// Looks at every pixel round the piece: those more than 1.5 pixels outside
// the outline must still be the black page; those more than 1.5 pixels
// inside should mostly carry the piece's colour (the rest is the label).
FillCount countFill(const QImage& img, const IonPiece& p)
{
    const IonOutline outline = ionOutlineOf(p);
    QPolygonF poly;
    for (const PiecePoint& pt : outline.points)
        poly << QPointF(pt.x, pt.y);
    const QRgb colour = toQColor(p.Colour).rgb();
    FillCount c;
    const int margin = p.PieceSize / 2;
    // Every other pixel each way: a leak floods far more than that.
    for (int y = p.PieceTop - margin; y <= p.PieceTop + p.PieceSize + margin; y += 2) {
        for (int x = p.PieceLeft - margin; x <= p.PieceLeft + p.PieceSize + margin; x += 2) {
            const QPointF at(x + 0.5, y + 0.5);
            const QRgb px = img.pixel(x, y) & 0xFFFFFF;
            const bool inside = poly.containsPoint(at, Qt::OddEvenFill);
            if (!inside && px == 0)
                continue;
            double nearest = 1e9;
            for (int i = 0; i + 1 < poly.size(); ++i)
                nearest = std::min(nearest, distanceToSegment(at, poly[i], poly[i + 1]));
            if (nearest <= 1.5)
                continue;
            if (inside) {
                ++c.inside;
                c.filled += px == (colour & 0xFFFFFF);
            } else {
                ++c.leaked;
            }
        }
    }
    return c;
}

} // namespace

TEST_F(DrawIonTest, EveryPieceIsFilledInsideItsOutlineAndNowhereElse)
{
    std::vector<std::pair<std::string, int>> cases;
    for (const IonFacts& facts : ionTable())
        for (int c = 0; c <= 3; ++c)
            cases.emplace_back(facts.code, c);
    // The other single slots, notch and point.
    for (int c = 4; c <= 8; ++c) {
        cases.emplace_back("Na", c);
        cases.emplace_back("Cl", c);
    }
    Board page;
    page.setScaleMode(ScaleMode::Pixels);
    page.place.Move(200.4, 150, 113, 113);
    for (const auto& [code, connector] : cases) {
        page.Cls();
        IonPiece p = ion(code.c_str(), connector);
        DrawIon(page, p, page.place);
        const FillCount c = countFill(page.composed(), p);
        SCOPED_TRACE(code + " connector " + std::to_string(connector));
        EXPECT_EQ(c.leaked, 0);
        EXPECT_GT(c.filled, c.inside * 3 / 4);
    }
}

TEST_F(DrawIonTest, FittingPiecesKeepTheirOwnColours)
{
    // Magnesium's two notches on the right take oxide's two points on the
    // left; the squares overlap by a pixel, as the quiz's placeholders do.
    Board page;
    page.setScaleMode(ScaleMode::Pixels);
    page.place.Move(300, 200, 113, 113);
    page.other.Move(412, 200, 113, 113);
    IonPiece mg = ion("Mg", 1);
    IonPiece o = ion("O", 2);
    DrawIon(page, mg, page.place);
    DrawIon(page, o, page.other);
    const QImage img = page.composed();
    // Both outlines stand, so each piece is checked against its own.
    const FillCount second = countFill(img, o);
    EXPECT_GT(second.filled, second.inside * 3 / 4);
    const QRgb magenta = toQColor(mg.Colour).rgb() & 0xFFFFFF;
    const QRgb red = toQColor(o.Colour).rgb() & 0xFFFFFF;
    // The middle of oxide's upper point lies in magnesium's upper notch.
    const IonOutline outline = ionOutlineOf(o);
    ASSERT_EQ(outline.vees.size(), 2u);
    const PiecePoint tip = outline.vees[1].tip; // slot 6, upper left
    EXPECT_EQ(img.pixel(int(tip.x) + 6, int(tip.y)) & 0xFFFFFF, red);
    EXPECT_EQ(img.pixel(mg.PieceLeft + 20, mg.PieceTop + 20) & 0xFFFFFF, magenta);
    EXPECT_EQ(img.pixel(o.PieceLeft + o.PieceSize - 20, o.PieceTop + 20) & 0xFFFFFF, red);
}

TEST_F(DrawIonTest, CompletesTheRecordAndPutsThePageBack)
{
    Board page; // a page in twips, with its own colours and font
    page.setForeColor(0x00FF00);
    page.setFillStyle(1);
    page.setFillColor(0x123456);
    page.setFontName(QStringLiteral("Arial"));
    page.setFontSize(12);
    page.place.Move(3000, 2250, 1695, 1500); // 200, 150, 113 pixels; the height is not read
    IonPiece p = ion("SO4", 1);
    DrawIon(page, p, page.place);

    EXPECT_EQ(p.PieceLeft, 200);
    EXPECT_EQ(p.PieceTop, 150);
    EXPECT_EQ(p.PieceSize, 113);
    EXPECT_EQ(p.Symbol, "SO4");
    EXPECT_EQ(p.Charge, "2-");
    EXPECT_EQ(p.Colour, 0x33FFCCu);
    EXPECT_TRUE(p.IsPolyatomic);
    EXPECT_TRUE(p.hasNotch(1) && p.hasNotch(2));

    EXPECT_EQ(page.scaleMode(), ScaleMode::Twips);
    EXPECT_EQ(page.ForeColor(), 0x00FF00u);
    EXPECT_EQ(page.FillStyle(), 1);
    EXPECT_EQ(page.FillColor(), 0x123456u);
    EXPECT_EQ(page.FontName(), QStringLiteral("Arial"));
    EXPECT_EQ(page.FontSize(), 12);

    // The outline is the near-black boundary colour, the label black on the fill.
    const QImage img = page.composed();
    EXPECT_EQ(img.pixel(p.PieceLeft + 56, p.PieceTop) & 0xFFFFFF, 0x101010u);
    int black = 0;
    for (int x = p.PieceLeft + 28; x < p.PieceLeft + 85; ++x)
        for (int y = p.PieceTop + 28; y < p.PieceTop + 85; ++y)
            black += (img.pixel(x, y) & 0xFFFFFF) == 0;
    EXPECT_GT(black, 30);
}

// The atoms of a hydrogen chloride molecule keep the Vs that make them fit,
// but print their bare symbols, as lone atoms do: a molecule holds no ions.
TEST_F(DrawIonTest, AnAtomOfAMoleculeKeepsItsVButPrintsNoCharge)
{
    auto labelPixels = [](const IonPiece& want, bool charged) {
        Board page;
        page.setScaleMode(ScaleMode::Pixels);
        page.place.Move(200, 150, 113, 113);
        IonPiece p = want;
        p.ChargePrinted = charged;
        DrawIon(page, p, page.place);
        const QImage img = page.composed();
        // The black of the label, inside the square clear of the Vs.
        std::vector<QPoint> black;
        for (int y = p.PieceTop + 30; y < p.PieceTop + p.PieceSize - 30; ++y)
            for (int x = p.PieceLeft + 30; x < p.PieceLeft + p.PieceSize - 30; ++x)
                if ((img.pixel(x, y) & 0xFFFFFF) == 0)
                    black.emplace_back(x, y);
        // The glyphs alone: a label may stand a little aside, out of a
        // notch the neighbour's point will fill.
        if (!black.empty()) {
            int left = black.front().x(), top = black.front().y();
            for (const QPoint& b : black) {
                left = std::min(left, b.x());
                top = std::min(top, b.y());
            }
            for (QPoint& b : black)
                b -= QPoint(left, top);
        }
        return std::make_pair(p, black);
    };
    for (const auto& [code, connector] : std::vector<std::pair<const char*, int>>{{"H", 2}, {"Cl", 5}}) {
        SCOPED_TRACE(code);
        const auto [atom, atomInk] = labelPixels(ion(code, connector), false);
        const auto [lone, loneInk] = labelPixels(ion(code, 0), true);
        const auto [charged, chargedInk] = labelPixels(ion(code, connector), true);
        EXPECT_TRUE(atom.hasNotch(connector));
        EXPECT_EQ(printedCharge(atom), "");
        EXPECT_EQ(printedCharge(charged), charged.Charge);
        // No more ink than the bare symbol (it may be a size smaller, to keep
        // out of its notch).
        EXPECT_LE(double(atomInk.size()), loneInk.size() * 1.05);
        EXPECT_NE(atomInk, chargedInk);
    }
}
