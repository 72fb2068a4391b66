// A pop-up with a caption shows it in a title strip across its top; what it
// holds keeps its design places below the strip.
#include "shell/help_box.h"
#include "support/page_test.h"

using namespace forms;

namespace {

// Starts without a caption, so a test can measure it before and after the strip appears.
class Captioned : public Form {
public:
    Captioned() : Form(QStringLiteral("Captioned"), 4500, 3000)
    {
        setPopup(true);
        setPopupGeometry(3000, 3000, 4500, 3000);
        ok.Move(300, 300, 1500, 500);
        note.Move(300, 1200, 1500, 300);
        note.setCaption(QStringLiteral("note"));
        note.Click = [this] { ++noteClicks; };
    }
    CommandButton ok{this, "ok"};
    Label note{this, "note"};
    int noteClicks = 0;
};

class TitleStrip : public PageTest {};

} // namespace

TEST_F(TitleStrip, ACaptionedPopupShowsItsCaptionAboveItsClientArea)
{
    auto* box = new Captioned;
    box->Show();
    settle();
    // Both places are taken after settle() and before the caption is set, to give the baseline for
    // the comparison below.
    const QRect before = box->geometry();
    const QRect okBefore = box->ok.widget()->geometry();
    EXPECT_EQ(box->titleStripPx(), 0);

    box->setCaption(QStringLiteral("What do you want to do now??"));
    settle();
    const int strip = Form::kTitleStripPx;
    EXPECT_EQ(box->geometry(), before.adjusted(0, -strip, 0, 0)) << "the strip stands above the client area";
    // Child places count from the window's top, which has moved up by the strip. Moving the button
    // down by the same amount keeps it where it was on the screen.
    EXPECT_EQ(box->ok.widget()->geometry(), okBefore.translated(0, strip));
    // The strip is not part of the client area, so code that lays out by ScaleHeight is
    // unaffected.
    EXPECT_EQ(box->ScaleHeight(), 3000);
    const QImage img = box->grab().toImage();
    // Sampled near the left edge at half the strip's height, to hit background rather than
    // letters.
    const QColor titleBlue = img.pixelColor(2, strip / 2);
    EXPECT_GT(titleBlue.blue(), 100);
    EXPECT_LT(titleBlue.red(), 40);
    // Counts bright pixels in the strip's first 200 columns, which shows that text is there
    // without depending on exact glyph shapes.
    int white = 0;
    for (int x = 0; x < 200; ++x)
        for (int y = 0; y < strip; ++y)
            white += img.pixelColor(x, y).lightness() > 200;
    EXPECT_GT(white, 20) << "the caption is written in the strip";
    click(*box, box->note);
    EXPECT_EQ(box->noteClicks, 1) << "clicks land on controls at their places below the strip";
    box->Unload();
}

TEST_F(TitleStrip, TheHelpBoxWithoutACaptionHasNone)
{
    open("frmAtoms4");
    ShowHelpBox(QStringLiteral("one"), QStringLiteral("two"));
    settle();
    // Stops the test here if no box is up, since the next checks go through the pointer.
    ASSERT_NE(HelpBox(), nullptr);
    EXPECT_TRUE(HelpBox()->Caption().isEmpty());
    EXPECT_EQ(HelpBox()->titleStripPx(), 0);
    CloseHelpBox();
}
