// Driving a tutorial's pages: Continue clicks, and what the student sees of
// painted words and joined lines, read off the rendered page.
#pragma once

#include "shell/stepped_page.h"
#include "support/page_test.h"

class SteppedPageTest : public PageTest {
protected:
    static void next(SteppedPage& page)
    {
        click(page.cmdContinue);
        settle();
    }
    static void steps(SteppedPage& page, int n)
    {
        for (int i = 0; i < n; ++i)
            next(page);
    }

    // Pixels of exactly this colour where the label stands, on the page as
    // rendered with all its controls.
    static int pixelsOf(forms::Form& page, const forms::Control& where, forms::Colour colour)
    {
        const QImage img = page.snapshot();
        const QRgb want = forms::toQColor(colour).rgb() & 0xFFFFFF;
        const QRect r = where.pixelRect().intersected(img.rect());
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if ((img.pixel(x, y) & 0xFFFFFF) == want)
                    ++n;
        return n;
    }
    static bool shows(forms::Form& page, const forms::Control& where, forms::Colour colour)
    {
        return pixelsOf(page, where, colour) > 20;
    }

    // A joined line: each label as wide as its caption, end to end, every
    // caption on one line (in twips, on pixel pages too).
    static void expectJoined(const std::vector<forms::Label*>& row)
    {
        for (size_t i = 0; i < row.size(); ++i) {
            EXPECT_NEAR(row[i]->widthTwips(), forms::textWidthPx(row[i]->font(), row[i]->Caption()) * 15, 0.01)
                << row[i]->Caption().toStdString();
            EXPECT_LE(row[i]->layoutLines().size(), 1) << row[i]->Caption().toStdString();
            if (i > 0) {
                EXPECT_NEAR(row[i]->leftTwips(), row[i - 1]->leftTwips() + row[i - 1]->widthTwips(), 0.01);
            }
        }
    }
    static double middle(const std::vector<forms::Label*>& row)
    {
        return (row.front()->leftTwips() + row.back()->leftTwips() + row.back()->widthTwips()) / 2;
    }
};
