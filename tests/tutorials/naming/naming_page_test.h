// Driving the naming-compounds tutorial's pages: the clue a help box shows,
// the captions of a row of labels, and answer buttons as the student sees them.
#pragma once

#include "shell/help_box.h"
#include "shell/palette.h"
#include "support/stepped_page_test.h"

class NamingPageTest : public SteppedPageTest {
protected:
    // The help box stands with these eight lines.
    static void expectClue(const QStringList& lines)
    {
        ASSERT_NE(HelpBox(), nullptr) << "no clue box";
        EXPECT_EQ(HelpBox()->printedLines, lines);
    }
    // The help box stands laid over the shape (the shape's place on the page
    // taken as a place on the screen), in the given font size.
    static void expectClueOver(const forms::Shape& shape, double fontSize)
    {
        ASSERT_NE(HelpBox(), nullptr) << "no clue box";
        const QPoint at = shape.form()->mapToGlobal(shape.pixelRect().topLeft());
        EXPECT_NEAR(HelpBox()->Left(), at.x() * 15.0, 1) << "left";
        EXPECT_NEAR(HelpBox()->Top(), at.y() * 15.0, 1) << "top";
        EXPECT_NEAR(HelpBox()->Width(), shape.widthTwips(), 1);
        EXPECT_NEAR(HelpBox()->Height(), shape.heightTwips(), 1);
        // Font sizes come back as the toolkit rounds them (28 is 27.75).
        EXPECT_NEAR(HelpBox()->FontSize(), fontSize, 0.5);
    }
    static QStringList captions(const std::vector<forms::Label*>& row)
    {
        QStringList out;
        for (const forms::Label* l : row)
            out << l->Caption();
        return out;
    }
    static std::vector<forms::Label*> row(forms::ControlArray<forms::Label>& array, int first, int count)
    {
        std::vector<forms::Label*> out;
        for (int i = first; i < first + count; ++i)
            out.push_back(&array[i]);
        return out;
    }
    static bool allVisible(const std::vector<forms::Label*>& labels)
    {
        for (const forms::Label* l : labels)
            if (!l->Visible())
                return false;
        return true;
    }
    static bool anyVisible(const std::vector<forms::Label*>& labels)
    {
        for (const forms::Label* l : labels)
            if (l->Visible())
                return true;
        return false;
    }
    // A question is open: Continue waits for the right answer.
    static void expectOpen(SteppedPage& page, forms::ControlArray<forms::CommandButton>& buttons)
    {
        EXPECT_FALSE(page.cmdContinue.Enabled());
        for (forms::CommandButton& b : buttons) {
            EXPECT_TRUE(b.Visible()) << b.Caption().toStdString();
            EXPECT_TRUE(b.Enabled()) << b.Caption().toStdString();
            EXPECT_EQ(b.BackColor(), palette::Yellow) << b.Caption().toStdString();
        }
    }
    // The right answer was taken: praise shown, only the chosen button yellow.
    static void expectMarked(SteppedPage& page, forms::ControlArray<forms::CommandButton>& buttons, int chosen,
                             const forms::Label& praise)
    {
        EXPECT_TRUE(page.cmdContinue.Enabled());
        EXPECT_TRUE(page.cmdContinue.hasFocus());
        EXPECT_TRUE(praise.Visible());
        EXPECT_FALSE(praise.Caption().isEmpty());
        for (forms::CommandButton& b : buttons) {
            EXPECT_FALSE(b.Enabled()) << b.Caption().toStdString();
            EXPECT_EQ(b.BackColor(), b.Index() == chosen ? palette::Yellow : forms::Colour(0x00A0A0))
                << b.Caption().toStdString();
        }
    }
};
