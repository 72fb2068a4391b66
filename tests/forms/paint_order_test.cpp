// Lightweight controls paint back to front in the order the page declares
// them: the elements an array is given at design time paint where the array
// is declared, not after every single control of the page.
#include "support/page_test.h"

using namespace forms;

namespace {

// Three filled squares over one another: the back one a member, then an
// array of two, then a member in front.
class LayeredPage : public Form {
public:
    LayeredPage() : Form(QStringLiteral("LayeredPage"))
    {
        fill(back, 0x0000FF, 0);
        fill(middle.add(1), 0x00FF00, 300);
        fill(middle.add(0), 0xFF0000, 600);
        fill(front, 0xFFFFFF, 900);
    }
    static void fill(Shape& s, Colour c, double inset)
    {
        s.Move(1500 + inset, 1500 + inset, 3000 - 2 * inset, 3000 - 2 * inset);
        s.setFillStyle(0);
        s.setFillColor(c);
        s.setBorderColor(c);
    }
    Shape back{this, "back"};
    ControlArray<Shape> middle{this, "middle"};
    Shape front{this, "front"};
};

class PaintOrder : public PageTest {
protected:
    void TearDown() override
    {
        if (page_ && !page_->isUnloaded())
            page_->Unload();
        PageTest::TearDown();
    }
    LayeredPage& page()
    {
        if (!page_) {
            page_ = new LayeredPage;
            page_->Show();
        }
        return *page_;
    }
    // The lightweight controls as the page paints them, back to front.
    static std::vector<Control*> paintOrder(const Form& f)
    {
        std::vector<Control*> out;
        for (Control* c : f.controls())
            if (c->isLightweight())
                out.push_back(c);
        return out;
    }
    static Colour pixelAt(Form& f, double xTwips, double yTwips)
    {
        return fromRgb(f.snapshot().pixel(int(xTwips / kTwipsPerPixel), int(yTwips / kTwipsPerPixel)));
    }
    QPointer<LayeredPage> page_;
};

} // namespace

TEST_F(PaintOrder, ArrayElementsPaintWhereTheArrayIsDeclared)
{
    LayeredPage& p = page();
    EXPECT_EQ(paintOrder(p), (std::vector<Control*>{&p.back, &p.middle[1], &p.middle[0], &p.front}));
    // Each square shows as a ring round the smaller ones in front of it.
    const double centre = 3000;
    const std::pair<double, Colour> rings[] = {{1650, 0x0000FF}, {1950, 0x00FF00}, {2250, 0xFF0000}, {centre, 0xFFFFFF}};
    for (auto [x, colour] : rings)
        EXPECT_EQ(pixelAt(p, x, centre), colour) << x;
}

TEST_F(PaintOrder, LoadedElementsAndZOrderComeToTheFront)
{
    LayeredPage& p = page();
    Shape& loaded = p.middle.Load(5);
    EXPECT_EQ(paintOrder(p).back(), &loaded);
    p.back.ZOrder(0);
    EXPECT_EQ(paintOrder(p).back(), &p.back);
    EXPECT_EQ(pixelAt(p, 3000, 3000), Colour(0x0000FF));
    p.back.ZOrder(1);
    EXPECT_EQ(paintOrder(p).front(), &p.back);
}
