// Drive tests of the radioactivity tutorial: where every page leads, the
// questions with their clues, what each step shows, the Greek letters in
// their gaps, and the timed pictures (decaying nuclei, slides, glides, the
// travelling wave) tick by tick.
#include <QPointer>
#include <QRegularExpression>

#include "chemtext/model/elements.h"
#include "chemtext/gaps.h"
#include "forms/basic.h"
#include "forms/pages.h"
#include "shell/help_box.h"
#include "shell/main_menu.h"
#include "shell/motion.h"
#include "shell/model/contrast.h"
#include "shell/palette.h"
#include "tutorials/radioactivity/radio_page_test.h"
#include "tutorials/radioactivity/radio1.h"
#include "tutorials/radioactivity/radio10.h"
#include "tutorials/radioactivity/radio12.h"
#include "tutorials/radioactivity/radio13.h"
#include "tutorials/radioactivity/radio14.h"
#include "tutorials/radioactivity/radio16.h"
#include "tutorials/radioactivity/radio17.h"
#include "tutorials/radioactivity/radio18.h"
#include "tutorials/radioactivity/radio19.h"
#include "tutorials/radioactivity/radio2.h"
#include "tutorials/radioactivity/radio3.h"
#include "tutorials/radioactivity/radio4.h"
#include "tutorials/radioactivity/radio5.h"
#include "tutorials/radioactivity/radio6.h"
#include "tutorials/radioactivity/radio7.h"
#include "tutorials/radioactivity/radio8.h"
#include "tutorials/radioactivity/radio9.h"
#include "tutorials/radioactivity/radio_table.h"

using namespace forms;
using namespace palette;

namespace {

// Checks the radioactivity tutorial by playing it as a student would: a test opens a page, clicks
// through its steps with next() or steps(), and compares captions, colours and positions, which
// are held in twips. The helpers here measure text in pixels and convert it, so that words, Greek
// letters and panels can be compared in one unit. Timed pictures are driven by calling the timer
// handlers directly, while the page's own timers may also fire during event handling; the loops
// therefore go by the page's tick counters and not by the number of calls made. Pages are opened
// by name and owned elsewhere, so a reference to one is good only until the page is left.
class RadioPages : public RadioPageTest {
protected:
    // A missing help box, a line beyond the printed ones and a blank line all come back as an
    // empty string. An expectation of empty text therefore does not prove that a box is up; the
    // tests pair it with lines that do hold words.
    static QString helpLine(int i) { return HelpBox() ? HelpBox()->printedLines.value(i) : QString(); }

    // The label is up with exactly this caption, every line of it inside
    // the label's height.
    static void expectText(const Label& l, const char* caption)
    {
        EXPECT_TRUE(l.Visible()) << caption;
        // The comparison is exact, so blanks at the end of a caption and runs of blanks inside it
        // count. Those runs are the gaps that the Greek letters are placed in, and a changed
        // number of blanks would move them.
        EXPECT_EQ(l.Caption(), QString::fromUtf8(caption));
        // The number of lines comes from the wrapped layout and not from line breaks in the
        // caption. A sentence that wraps to one line more than its label has room for fails here
        // even though its caption is right. The one twip allowed below absorbs rounding.
        const double lines = double(l.layoutLines().size()) * lineHeightPx(l.font()) * kTwipsPerPixel;
        EXPECT_LE(lines, l.Height() + 1) << caption;
    }

    static QRectF rectOf(const Control& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }

    // Where a label's words are drawn, line by line, without the line's
    // leading above and below.
    static std::vector<QRectF> inkOf(const Label& l)
    {
        // Works line by line: find where the line starts under the label's alignment, split it
        // into runs of words, and measure the text up to both ends of each run. Hidden labels are
        // measured too, so callers must look at visibility themselves.
        std::vector<QRectF> out;
        const double lh = lineHeightPx(l.font()) * kTwipsPerPixel;
        const QStringList lines = l.layoutLines();
        for (int row = 0; row < lines.size(); ++row) {
            const QString& line = lines[row];
            // The width of the whole line, blanks included, because centring and right alignment
            // shift the line as a whole. Left alignment keeps the label's own left edge.
            const double w = textWidthPx(l.font(), line) * kTwipsPerPixel;
            double x0 = l.Left();
            if (l.alignment() == Alignment::Center)
                x0 += (l.Width() - w) / 2;
            else if (l.alignment() == Alignment::Right)
                x0 += l.Width() - w;
            // One rectangle for each run of words between gaps of blanks.
            static const QRegularExpression words(QStringLiteral("\\S+( \\S+)*"));
            // A single blank stays inside a run, two or more end it. "and an    -particle." gives
            // the runs "and an" and "-particle.", so the gap kept for a Greek letter is not
            // counted as written on.
            for (auto it = words.globalMatch(line); it.hasNext();) {
                const auto m = it.next();
                // Measures everything before the run instead of adding up separate words, so
                // leading blanks and earlier gaps are part of the offset. The run's width is then
                // the difference of the two measurements.
                const double a = textWidthPx(l.font(), line.left(m.capturedStart())) * kTwipsPerPixel;
                const double b = textWidthPx(l.font(), line.left(m.capturedEnd())) * kTwipsPerPixel;
                // Takes 15% off the top and leaves 70% of the line height, which drops another 15%
                // at the bottom. Without this, two labels set closely one under the other would
                // count as overlapping although their letters do not touch.
                out.emplace_back(x0 + a, l.Top() + row * lh + lh * 0.15, b - a, lh * 0.7);
            }
        }
        return out;
    }

    // No two sentences the page shows write over each other (the labels of
    // one array, like a symbol and its numbers, are built to touch).
    static void expectNoOverlaps(Form& page)
    {
        // Compares the visible, non-blank labels pairwise by their ink, not by their boxes, since
        // the empty part of a wide label may well lie over another one. The page must be a
        // SteppedPage: the failure messages cast to it without a check.
        std::vector<const Label*> shown;
        for (Control* c : page.controls())
            if (auto* l = dynamic_cast<Label*>(c); l && l->Visible() && !l->Caption().trimmed().isEmpty())
                shown.push_back(l);
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j) {
                // Members of one control array share their name, so this skips pairs within an
                // array. Two labels of different arrays are still compared, and so are two single
                // labels.
                if (shown[i]->Name() == shown[j]->Name())
                    continue;
                for (const QRectF& a : inkOf(*shown[i]))
                    for (const QRectF& b : inkOf(*shown[j]))
                        EXPECT_FALSE(a.intersects(b))
                            << page.Name().toStdString() << " step " << static_cast<SteppedPage&>(page).StepCount
                            << ": \"" << shown[i]->Caption().toStdString() << "\" over \""
                            << shown[j]->Caption().toStdString() << "\"";
            }
        // A panel or frame holds its words whole or stays clear of them.
        for (Control* c : page.controls()) {
            auto* s = dynamic_cast<Shape*>(c);
            if (!s || !s->Visible() || s->shape() != ShapeKind::RoundedRectangle)
                continue;
            const QRectF r = rectOf(*s);
            for (const Label* l : shown)
                for (const QRectF& ink : inkOf(*l))
                    EXPECT_TRUE(r.contains(ink) || !r.intersects(ink))
                        << page.Name().toStdString() << " step " << static_cast<SteppedPage&>(page).StepCount
                        << ": panel " << s->Name().toStdString() << "(" << s->Index() << ") cuts \""
                        << l->Caption().toStdString() << "\"";
        }
    }

    // Continue, and on the same page no words over words.
    static void next(SteppedPage& page)
    {
        // Hides the base class's next() so that the tests in this file get the overlap check with
        // each click. The last Continue of a page leads away and may destroy the page; the
        // QPointer then turns null and the reference is not used again.
        QPointer<Form> alive(&page);
        RadioPageTest::next(page);
        // Both conditions are needed: the page may be gone, or it may still exist while another
        // one is on screen. The null test comes first, so the overlap check is reached only with a
        // live page.
        if (!alive.isNull() && current() == &page)
            expectNoOverlaps(page);
    }
    static void steps(SteppedPage& page, int n)
    {
        for (int i = 0; i < n; ++i)
            next(page);
    }

    // The control stands inside the rectangle (to a twip).
    static void expectWithin(const Control& c, const QRectF& r, const char* what)
    {
        // Compares the boxes alone and says nothing about visibility, so it also passes for a
        // hidden control. Callers that need the control on screen check that separately.
        EXPECT_GE(c.Left(), r.left() - 1) << what;
        EXPECT_LE(c.Left() + c.Width(), r.right() + 1) << what;
        EXPECT_GE(c.Top(), r.top() - 1) << what;
        EXPECT_LE(c.Top() + c.Height(), r.bottom() + 1) << what;
    }

    // A Greek letter shown in the middle of the nth gap of its sentence, as
    // the sentence is laid out now.
    static void expectInGap(const Image& letter, const Label& sentence, int gap = 0)
    {
        // Gaps count from 0, from the left. The gap is found afresh from the sentence's present
        // layout, so a change of font, width or wording moves the expected place along with it.
        const QRectF g = GapInCaption(sentence, gap);
        const std::string what = sentence.Caption().toStdString() + " gap " + std::to_string(gap);
        // An empty rectangle means that the sentence has no such gap. The assertion leaves just
        // this helper, not the test that called it, so the test goes on with its later checks.
        ASSERT_FALSE(g.isEmpty()) << what;
        EXPECT_TRUE(letter.Visible()) << what;
        EXPECT_TRUE(sentence.Visible()) << what;
        expectWithin(letter, g, what.c_str());
        // Across, the letter must be centred to within 15 twips. Up and down, it need only stay
        // inside the gap's rectangle.
        EXPECT_NEAR(letter.Left() + letter.Width() / 2, g.center().x(), 15) << what;
    }

    // A letter standing just before the first word of a left-aligned
    // sentence (its square may reach over the word's edge by the empty
    // margin right of a narrow letter's stroke).
    static void expectBefore(const Image& letter, const Label& sentence)
    {
        EXPECT_TRUE(letter.Visible());
        // With a letter 500 wide and a sentence starting at 2000, the letter's right edge may lie
        // between 1760 and 2110: up to 240 short of the sentence, or 110, which is 22% of its
        // width, over it.
        EXPECT_LE(letter.Left() + letter.Width(), sentence.Left() + letter.Width() * 0.22);
        EXPECT_GE(letter.Left() + letter.Width(), sentence.Left() - 240);
        EXPECT_GE(letter.Top(), sentence.Top() - 30);
        EXPECT_LE(letter.Top() + letter.Height(), sentence.Top() + sentence.Height() + 30);
    }

    // A clue panel up with its text on it.
    static void expectPanel(const Shape& s, const Label& l, const char* caption)
    {
        EXPECT_TRUE(s.Visible()) << caption;
        expectText(l, caption);
        // Tests the label's whole box against the panel, which is stricter than testing its ink. A
        // label wider than its panel fails even when the words themselves would fit.
        expectWithin(l, rectOf(s), caption);
    }

    static int countFilled(const ControlArray<Shape>& shapes, Colour c)
    {
        int n = 0;
        // Adds one for a shape that is both visible and of the colour asked for. Hidden shapes
        // drop out, so when the counts for two colours add up to the size of the array, that also
        // proves the whole array is on screen.
        for (const Shape& s : shapes)
            n += s.Visible() && s.FillColor() == c;
        return n;
    }

    static bool allShown(std::initializer_list<const Control*> controls)
    {
        for (const Control* c : controls)
            if (!c->Visible())
                return false;
        return true;
    }
    static bool allShown(const ControlArray<Image>& images)
    {
        for (const Image& i : images)
            if (!i.Visible())
                return false;
        // An empty array counts as not shown. Otherwise a picture whose parts were not created at
        // all would pass as complete.
        return images.Count() > 0;
    }
    static bool linesShown(const ControlArray<forms::Line>& lines, int first, int count)
    {
        for (int k = first; k < first + count; ++k)
            if (!lines[k].Visible())
                return false;
        return true;
    }

    // The timers of the page now up that are running.
    static std::vector<forms::Timer*> runningTimers(Form& page)
    {
        std::vector<forms::Timer*> running;
        // Goes through the page's controls instead of naming its timers, so a timer added to a
        // page later is covered too. The pointers belong to the page and must not be used after it
        // is gone.
        for (Control* c : page.controls())
            if (auto* t = dynamic_cast<forms::Timer*>(c); t && t->isRunning())
                running.push_back(t);
        return running;
    }
};

} // namespace

TEST_F(RadioPages, TheMenuEntryOpensTheTitlePageWithItsThreeLetters)
{
    MainMenu& menu = open<MainMenu>(QStringLiteral("MainMenu"));
    CommandButton* entry = nullptr;
    // Looks the entry up by its caption, including the blank at its end, so the test does not
    // depend on the entry's place in the menu. The assertion after the loop stops the test before
    // a null pointer is used.
    for (CommandButton& b : menu.Command1)
        if (b.Caption() == QStringLiteral("6. Radioactivity Tutorial "))
            entry = &b;
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->Enabled());
    click(*entry);
    settle();
    ASSERT_EQ(currentName(), QStringLiteral("frmRadio1"));
    auto* title = dynamic_cast<frmRadio1*>(current());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Label1[0].Caption(), QStringLiteral("Radioactivity"));
    expectText(title->Label2, "(    -particles,     -particles,     -rays)");
    EXPECT_DOUBLE_EQ(title->Label2.FontSize(), 24);
    ASSERT_EQ(title->Image1.Count(), 3);
    // The subtitle has three gaps, and picture i belongs in gap i. This ties the order of the
    // pictures to the order of the words alpha, beta and gamma stand for in the sentence.
    for (int i = 0; i < 3; ++i)
        expectInGap(title->Image1[i], title->Label2, i);
    next(*title);
    EXPECT_EQ(currentName(), QStringLiteral("frmRadio2"));
}

// Walks the pages by number and works out each one's neighbours. Page 1 has the caption
// "Radioactivity 1", the main menu behind it and frmRadio2 ahead; page 19 has " - Summary" added,
// frmRadio18 behind it and the main menu ahead.
TEST_F(RadioPages, EveryPageHasItsCaptionAndLeadsOnBackAndHome)
{
    for (int n = 1; n <= 19; ++n) {
        const QString name = QStringLiteral("frmRadio%1").arg(n);
        ASSERT_TRUE(Pages::isRegistered(name)) << n;
        const QString caption = QStringLiteral("Radioactivity %1").arg(n) + (n == 19 ? " - Summary" : "");
        const QString back = n == 1 ? QStringLiteral("MainMenu") : QStringLiteral("frmRadio%1").arg(n - 1);
        const QString skip = n == 19 ? QStringLiteral("MainMenu") : QStringLiteral("frmRadio%1").arg(n + 1);
        expectRoads(name, caption, back, skip);
    }
}

// The page asks twice with the same two buttons, and the right answer changes over between the
// steps: "protons" first, then "neutrons". A page that judged the answer without looking at its
// step would fail one of the two halves.
TEST_F(RadioPages, Page2FillsInTheSentenceWithTheRightButtonOnly)
{
    auto& p = open<frmRadio2>(QStringLiteral("frmRadio2"));
    expectText(p.Label1[0], "We have learnt that different isotopes of ");
    expectText(p.Label1[1], "an element have the same number of ");
    EXPECT_FALSE(p.Label2.Visible());
    EXPECT_FALSE(p.cmdContinue.Enabled());
    EXPECT_EQ(p.Command1[0].Caption(), QStringLiteral("protons"));
    EXPECT_EQ(p.Command1[1].Caption(), QStringLiteral("neutrons"));

    // Step 0: "neutrons" is wrong.
    click(p.Command1[1]);
    settle();
    EXPECT_EQ(helpLine(0), QString());
    EXPECT_EQ(helpLine(1), QStringLiteral("No"));
    EXPECT_EQ(helpLine(2), QStringLiteral("Try again!"));
    EXPECT_FALSE(p.cmdContinue.Enabled());
    EXPECT_TRUE(p.Command1[1].Enabled());
    EXPECT_FALSE(p.Label3[0].Visible());
    click(p.Command1[0]);
    settle();
    expectText(p.Label3[0], "protons");
    EXPECT_EQ(p.Label3[0].ForeColor(), Red);
    EXPECT_EQ(p.Label3[0].Top(), p.Label1[1].Top());
    // A word goes in a blank after the words before it.
    const double blank = textWidthPx(p.Label2.font(), QStringLiteral(" ")) * kTwipsPerPixel;
    // The last run of ink ends at the last letter, so the blank at the end of the caption is left
    // out of it. The answer must start one blank's width further on, to within 20 twips, and the
    // finished sentence then reads as if typed in one go.
    EXPECT_NEAR(p.Label3[0].Left() - inkOf(p.Label1[1]).back().right(), blank, 20);
    for (CommandButton& b : p.Command1) {
        EXPECT_FALSE(b.Visible());
        EXPECT_FALSE(b.Enabled());
    }
    ASSERT_TRUE(p.cmdContinue.Enabled());
    // Focus has to move to Continue by itself, because the button that was just clicked is now
    // hidden and disabled. Without this the student could not go on with Enter.
    EXPECT_EQ(Host::instance().focused(), &p.cmdContinue);

    // Step 1: now "protons" is wrong, and the buttons stand by the new line.
    next(p);
    expectText(p.Label2, "but different numbers of");
    EXPECT_EQ(p.Command1[0].Top(), p.Label2.Top());
    // The second button stands 1.2 button heights below the first, which leaves a fifth of a
    // button between them. Both follow the top of the new line of text, so moving Label2 moves the
    // buttons too.
    EXPECT_DOUBLE_EQ(p.Command1[1].Top(), p.Label2.Top() + 1.2 * p.Command1[1].Height());
    EXPECT_TRUE(p.Command1[0].Visible() && p.Command1[1].Visible());
    EXPECT_EQ(Host::instance().focused(), &p.Command1[0]);
    EXPECT_FALSE(p.cmdContinue.Enabled());
    click(p.Command1[0]);
    settle();
    const char* clue[6] = {"", "No!", "All atoms of an", "element have the same", "number of protons",
                           "(atomic number)"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(helpLine(i), QString::fromUtf8(clue[i])) << i;
    EXPECT_FALSE(p.cmdContinue.Enabled());
    click(p.Command1[1]);
    settle();
    expectText(p.Label3[1], "neutrons.");
    EXPECT_EQ(p.Label3[1].ForeColor(), Green);
    EXPECT_EQ(p.Label3[1].Top(), p.Label2.Top());
    EXPECT_NEAR(p.Label3[1].Left() - inkOf(p.Label2).back().right(), blank, 20);
    EXPECT_FALSE(p.Command1[0].Visible());
    ASSERT_TRUE(p.cmdContinue.Enabled());
    // The clue box goes with the page.
    keyToFocus(Qt::Key_Return);
    settle();
    EXPECT_EQ(currentName(), QStringLiteral("frmRadio3"));
    EXPECT_EQ(HelpBox(), nullptr);
}

// For each isotope one click brings the picture and the next one its symbol and name. Checking
// that Label9[0] is still hidden after the first picture keeps the two from being merged into one
// step.
TEST_F(RadioPages, Page3BuildsCarbonsThreeIsotopesOneByOne)
{
    auto& p = open<frmRadio3>(QStringLiteral("frmRadio3"));
    expectText(p.Label1, "For example - 3 isotopes of Carbon are");
    EXPECT_FALSE(p.Image1[0].Visible());
    next(p);
    EXPECT_TRUE(p.Image1[0].Visible());
    EXPECT_FALSE(p.Label9[0].Visible());
    next(p);
    expectNuclide(p.Label6, "C", "6", "12", Yellow);
    expectText(p.Label9[0], "carbon-12");
    next(p);
    EXPECT_TRUE(p.Image1[1].Visible());
    next(p);
    expectNuclide(p.Label7, "C", "6", "13", Yellow);
    expectText(p.Label9[1], "carbon-13");
    next(p);
    EXPECT_TRUE(p.Image1[2].Visible());
    ASSERT_EQ(p.Shape1.Count(), 2);
    for (const Shape& s : p.Shape1) {
        EXPECT_TRUE(s.Visible());
        EXPECT_EQ(s.FillColor(), Green);
        EXPECT_EQ(s.Width(), 495);
    }
    next(p);
    expectNuclide(p.Label8, "C", "6", "14", Yellow);
    expectText(p.Label9[2], "carbon-14");
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("frmRadio4"));
}

TEST_F(RadioPages, Page4DropsItsWordsIntoTheGapsOfBothFrames)
{
    auto& p = open<frmRadio4>(QStringLiteral("frmRadio4"));
    for (const Shape& frame : p.Shape1) {
        EXPECT_TRUE(frame.Visible());
        EXPECT_EQ(frame.BorderColor(), 0x400000);
        EXPECT_EQ(frame.BorderWidth(), 20);
    }
    expectText(p.Label1, "Some isotopes are           .");
    expectText(p.LabelWord[0], "stable");
    EXPECT_EQ(p.LabelWord[0].ForeColor(), Yellow);
    // The word is a label of its own, in its own colour, laid over a run of blanks in the
    // sentence. It has to fit that gap as it is laid out now, or it would cover the words on
    // either side.
    expectWithin(p.LabelWord[0], GapInCaption(p.Label1), "stable");
    next(p);
    EXPECT_TRUE(p.Image1[0].Visible() && p.Image1[1].Visible());
    expectNuclide(p.Label6, "C", "6", "12", Yellow);
    expectNuclide(p.Label7, "C", "6", "13", Yellow);
    next(p);
    expectText(p.Label2, "Carbon-12 and carbon-13 are stable.");
    next(p);
    expectText(p.Label3, "Their protons and neutrons are held together strongly and they do not want to change.");
    next(p);
    expectText(p.Label4, "Some isotopes are");
    expectText(p.Label5, "radioactive.");
    EXPECT_EQ(p.Label5.ForeColor(), Yellow);
    next(p);
    EXPECT_TRUE(p.Image1[2].Visible());
    EXPECT_EQ(countFilled(p.ShapeNeutron, Green), 2);
    expectNuclide(p.Label8, "C", "6", "14", Yellow);
    next(p);
    expectText(p.Label10, "The nuclei of these unstable isotopes want to split apart, or           .");
    expectText(p.LabelWord[1], " decay");
    expectWithin(p.LabelWord[1], GapInCaption(p.Label10), "decay");
    // Both frames' words stay inside their frames.
    for (const Label* l : {&p.Label1, &p.Label2, &p.Label3})
        expectWithin(*l, rectOf(p.Shape1[0]), "left frame");
    for (const Label* l : {&p.Label4, &p.Label5, &p.Label10})
        expectWithin(*l, rectOf(p.Shape1[1]), "right frame");
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("frmRadio5"));
}

TEST_F(RadioPages, Pages5And7ShowTheirSentencesAndPanels)
{
    auto& p5 = open<frmRadio5>(QStringLiteral("frmRadio5"));
    expectText(p5.Label1, "Different radioisotopes decay at different rates.");
    next(p5);
    expectPanel(p5.ShapeClue[0], p5.LabelClue[0], "Some take millions of years to decay.");
    EXPECT_EQ(p5.ShapeClue[0].FillColor(), 0xFFC0C0);
    EXPECT_EQ(p5.LabelClue[0].ForeColor(), 0xC00000);
    EXPECT_FALSE(p5.ShapeClue[1].Visible());
    next(p5);
    expectPanel(p5.ShapeClue[1], p5.LabelClue[1], "Others decay in less than one second.");
    next(p5);
    expectText(p5.Label2, "The rate of decay is expressed as the half-life of the isotope.");
    next(p5);
    expectText(p5.Label3, "The half-life is the time it takes for half of the nuclei to decay.");
    next(p5);
    ASSERT_EQ(currentName(), QStringLiteral("frmRadio6"));

    // Opens page 7 directly instead of continuing from page 6, which would need its decays played
    // through first. They have a test of their own.
    auto& p7 = open<frmRadio7>(QStringLiteral("frmRadio7"));
    expectText(p7.Label1, "So what is radioactive decay?");
    next(p7);
    expectText(p7.Label2, "Radioactive decay occurs when a radioactive nucleus splits apart and  releases energy.");
    next(p7);
    expectText(p7.Label3, "There are 3 types of radiation that may be produced in radioactive decay . . .");
    const char* names[3] = {"alpha-particles", "beta-particles", "gamma-rays"};
    for (int k = 0; k < 3; ++k) {
        EXPECT_FALSE(p7.ShapeClue[k].Visible());
        next(p7);
        expectPanel(p7.ShapeClue[k], p7.LabelClue[k], names[k]);
        EXPECT_EQ(p7.ShapeClue[k].BorderColor(), Magenta);
        EXPECT_EQ(p7.LabelClue[k].ForeColor(), Yellow);
        // The letter below its name, inside the panel.
        EXPECT_TRUE(p7.Image1[k].Visible());
        expectWithin(p7.Image1[k], rectOf(p7.ShapeClue[k]), names[k]);
        EXPECT_GE(p7.Image1[k].Top(), p7.LabelClue[k].Top() + p7.LabelClue[k].Height());
        // The panels must run from left to right without touching. The first has no panel before
        // it, so the comparison starts with the second.
        if (k > 0) {
            EXPECT_GT(p7.ShapeClue[k].Left(), p7.ShapeClue[k - 1].Left() + p7.ShapeClue[k - 1].Width());
        }
    }
    next(p7);
    EXPECT_EQ(currentName(), QStringLiteral("frmRadio8"));
}

// Plays all six half-lives with a scripted random source, which makes it known which nuclei decay.
// Of 128 nuclei, 64, 32, 16, 8, 4 and 2 decay in turn; that is 126, and two are left.
TEST_F(RadioPages, Page6DecaysHalfTheNucleiEveryHalfLifeUntilTwoAreLeft)
{
    // Nuclei 0, 1, 2, ... in turn, with nucleus 0 drawn again once it has
    // decayed: the pick must try again.
    std::vector<double> picks{0.5 / 128, 0.5 / 128};
    for (int i = 1; i < 128; ++i)
        picks.push_back((i + 0.5) / 128);
    SetRandomSource(scripted(picks));

    auto& p = open<frmRadio6>(QStringLiteral("frmRadio6"));
    expectText(p.Label1, "For example . . .");
    next(p);
    expectText(p.Label2, "Cobalt-60 is a radioisotope used in treating cancer.");
    next(p);
    expectText(p.Label3, "It has a half-life of 5 years.");
    EXPECT_FALSE(p.ShapeNucleus[0].Visible());
    next(p);
    ASSERT_EQ(p.ShapeNucleus.Count(), 128);
    EXPECT_EQ(countFilled(p.ShapeNucleus, Orange), 128);
    EXPECT_TRUE(p.shapeCobalt60Nucleus.Visible());
    expectText(p.Label4[0], "cobalt-60 nucleus");
    EXPECT_FALSE(p.Label4[1].Visible());
    expectText(p.Label5, "Imagine a sample of Cobalt-60.");
    EXPECT_FALSE(p.Timer1Decay.isRunning());

    const char* captions[6] = {"after 5 years ~ 1/2 remaining",   "after 10 years ~ 1/4 remaining",
                               "after 15 years ~ 1/8 remaining",  "after 20 years ~ 1/16 remaining",
                               "after 25 years ~ 1/32 remaining", "after 30 years ~ 1/64 remaining"};
    for (int half = 0; half < 6; ++half) {
        next(p);
        ASSERT_EQ(p.StepCount, 4 + half);
        expectText(p.Label7, captions[half]);
        // The interval doubles from one half-life to the next: 20, 40, 80, 160, 320 and 640 ms. As
        // half as many nuclei decay each time, the rounds take equally long.
        EXPECT_EQ(p.Timer1Decay.Interval(), 20 << half);
        ASSERT_TRUE(p.Timer1Decay.isRunning());
        // A quick second click must not start the next half-life early.
        EXPECT_FALSE(p.cmdContinue.Enabled()) << half;
        next(p);
        EXPECT_EQ(p.StepCount, 4 + half);
        // The page's own timer may tick too while events run; each tick,
        // whoever fires it, decays one nucleus.
        for (int ticks = 0; p.Timer1Decay.isRunning() && ticks < 200; ++ticks) {
            EXPECT_FALSE(p.cmdContinue.Enabled());
            p.Timer1Decay_Timer();
        }
        // DecayCount stands one above the number of decays when the round is over, hence the
        // subtraction. In the first round it ends at 65 for 64 decays.
        const int decays = int(p.DecayCount) - 1;
        EXPECT_EQ(decays, 64 >> half);
        // Holds for each round: 64 decays at 20 ms, 32 at 40 ms, and so on to 2 at 640 ms, all
        // make 1280. A change to the interval or to the number of nuclei must keep this product if
        // half-lives are to stay equal in length.
        EXPECT_EQ(decays * p.Timer1Decay.Interval(), 1280);
        EXPECT_TRUE(p.cmdContinue.Enabled());
        EXPECT_EQ(Host::instance().focused(), &p.cmdContinue);
        EXPECT_EQ(countFilled(p.ShapeNucleus, Orange), 64 >> half);
        EXPECT_EQ(countFilled(p.ShapeNucleus, 0x404040), 128 - (64 >> half));
        if (half == 0) {
            expectText(p.Label6, "Every 5 years, half the radioactive nuclei will have decayed.");
            expectText(p.Label4[1], "decayed nucleus");
            EXPECT_TRUE(p.shapeDecayedNucleus.Visible());
        }
    }
    EXPECT_EQ(countFilled(p.ShapeNucleus, Orange), 2);
    // The script picks the nuclei in order of their index, so 0 to 125 have decayed and the last
    // two remain. This also shows that the repeated pick of nucleus 0 was drawn again and not
    // counted as a decay.
    EXPECT_EQ(p.ShapeNucleus[126].FillColor(), Orange);
    EXPECT_EQ(p.ShapeNucleus[127].FillColor(), Orange);
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("frmRadio7"));

    // Every visit starts afresh at 20 ms.
    auto& again = open<frmRadio6>(QStringLiteral("frmRadio6"));
    // The fourth click starts the first half-life. The interval had grown to 640 ms by the end of
    // the first visit, so finding 20 here shows that it is not carried over, and the full count
    // shows that the nuclei are whole again.
    steps(again, 4);
    EXPECT_EQ(again.Timer1Decay.Interval(), 20);
    EXPECT_EQ(countFilled(again.ShapeNucleus, Orange), 128);
}

// Follows the page from the Greek letter to the question and then to the finished symbol. The
// question at step 6 holds Continue back until the answer is right; after that the same place on
// the page is used for the symbol.
TEST_F(RadioPages, Page8AsksTheAlphaParticlesMassNumberAndShowsItsSymbol)
{
    auto& p = open<frmRadio8>(QStringLiteral("frmRadio8"));
    expectText(p.LabelHeading, "-decay");
    EXPECT_DOUBLE_EQ(p.LabelHeading.FontSize(), 72);
    expectBefore(p.ImageHeading, p.LabelHeading);
    EXPECT_EQ(p.cmdSubmit.Caption(), QStringLiteral("   Click me to   submit answer or press Enter"));
    next(p);
    expectPanel(p.ShapeClue, p.LabelClue, "          (alpha) is the first letter of the Greek alphabet");
    expectInGap(p.ImageAlpha[0], p.LabelClue);
    next(p);
    EXPECT_FALSE(p.ShapeClue.Visible() || p.LabelClue.Visible() || p.ImageAlpha[0].Visible());
    next(p);
    expectText(p.Label3, "An     -particle is a helium nucleus.");
    expectInGap(p.ImageAlpha[1], p.Label3);
    next(p);
    expectText(p.Label4[0], "It contains ");
    expectText(p.Label4[1], " 2 protons");
    EXPECT_EQ(p.Label4[1].ForeColor(), Red);
    expectJoined({&p.Label4[0], &p.Label4[1]});
    EXPECT_TRUE(p.ImageTwoProtons.Visible());
    next(p);
    expectText(p.Label5[0], "and ");
    expectText(p.Label5[1], "2 neutrons.");
    EXPECT_EQ(p.Label5[1].ForeColor(), Green);
    expectJoined({&p.Label5[0], &p.Label5[1]});
    EXPECT_TRUE(p.ImageHelium.Visible());

    next(p);
    expectText(p.Label6, "What is the mass number of an      -particle?");
    expectInGap(p.ImageAlpha[2], p.Label6);
    EXPECT_TRUE(p.txtNumberGuess.Visible());
    EXPECT_FALSE(p.cmdContinue.Enabled());
    // Compared as text: only "4" itself is right.
    for (const char* wrong : {"04", " 4", "4.", ""}) {
        p.txtNumberGuess.setText(QString::fromUtf8(wrong));
        click(p.cmdSubmit);
        settle();
        EXPECT_EQ(helpLine(0), QStringLiteral("There are 2 protons")) << wrong;
        EXPECT_EQ(helpLine(1), QStringLiteral("and 2 neutrons."));
        EXPECT_EQ(helpLine(3), QStringLiteral("How many "));
        EXPECT_EQ(helpLine(4), QStringLiteral("altogether?"));
        EXPECT_FALSE(p.lblPraise.Visible()) << wrong;
        EXPECT_FALSE(p.cmdContinue.Enabled());
    }
    // Two characters at most; Enter submits.
    p.txtNumberGuess.setText(QString());
    // Typed key by key, because the limit on length is tested at the keyboard: the third character
    // is dropped and "41" remains. Text put in with setText, as above, does not show whether
    // typing is limited.
    type(p.txtNumberGuess, QStringLiteral("412"));
    EXPECT_EQ(p.txtNumberGuess.Text(), QStringLiteral("41"));
    key(p.txtNumberGuess, Qt::Key_Return);
    settle();
    EXPECT_FALSE(p.lblPraise.Visible());
    p.txtNumberGuess.setText(QString());
    type(p.txtNumberGuess, QStringLiteral("4"));
    key(p.txtNumberGuess, Qt::Key_Return);
    settle();
    EXPECT_TRUE(p.lblPraise.Visible());
    ASSERT_TRUE(p.cmdContinue.Enabled());
    // Enter again continues.
    keyToFocus(Qt::Key_Return);
    settle();
    EXPECT_EQ(p.StepCount, 7);
    for (const Control* c : std::initializer_list<const Control*>{&p.txtNumberGuess, &p.cmdSubmit, &p.lblPraise,
                                                                  &p.Label6, &p.ImageAlpha[2]})
        EXPECT_FALSE(c->Visible()) << c->Name().toStdString();

    next(p);
    expectText(p.Label6, "The symbol is ");
    expectText(p.LabelMass, "4");
    expectText(p.LabelAtomic, "2");
    EXPECT_TRUE(p.ImageSymbol.Visible());
    EXPECT_DOUBLE_EQ(p.LabelMass.FontSize(), 48);
    // The numbers stand to the letter's left, 4 above 2, the caption before them.
    EXPECT_LE(p.LabelMass.Left() + p.LabelMass.Width(), p.ImageSymbol.Left() + 1);
    EXPECT_LT(p.LabelMass.Top(), p.LabelAtomic.Top());
    EXPECT_LE(p.Label6.Left() + p.Label6.Width(), p.LabelMass.Left() + 1);
    next(p);
    EXPECT_TRUE(arrowShown(p.Line1, 0));
    expectText(p.Label7, "atomic number");
    // The second end point of the arrow's first line is its tip. It must lie within 300 twips of
    // the number it explains, so moving the number without its arrow fails here.
    EXPECT_TRUE(rectOf(p.LabelAtomic).adjusted(-300, -300, 300, 300).contains(p.Line1[0].X2(), p.Line1[0].Y2()));
    next(p);
    EXPECT_TRUE(arrowShown(p.Line1, 3));
    expectText(p.Label8, "mass number");
    EXPECT_TRUE(rectOf(p.LabelMass).adjusted(-300, -300, 300, 300).contains(p.Line1[3].X2(), p.Line1[3].Y2()));
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("frmRadio9"));
}

// Steps the slide by hand and reads its progress from SlideTick(). Ticks 1 and 2 leave the
// particle between its start and the marker, tick 3 puts it on the marker, and one more tick does
// nothing but stop the timer.
TEST_F(RadioPages, Page9SlidesTheAlphaParticleOntoTheMarkerInThreeMoves)
{
    auto& p = open<frmRadio9>(QStringLiteral("frmRadio9"));
    expectText(p.Label1[0], "Americium ");
    EXPECT_EQ(p.Label1[0].ForeColor(), Yellow);
    expectText(p.Label1[1], "is a radioactive metal used in smoke detectors.");
    expectJoined({&p.Label1[0], &p.Label1[1]});
    EXPECT_EQ(p.Image1.Count(), 10);
    EXPECT_TRUE(allShown(p.Image1));
    next(p);
    expectText(p.Label2, "It decays by      -decay, releasing an      -particle.");
    expectInGap(p.ImageAlpha[0], p.Label2, 0);
    expectInGap(p.ImageAlpha[1], p.Label2, 1);

    const double fromLeft = p.Image1[1].Left();
    next(p);
    ASSERT_TRUE(p.tmrMove.isRunning());
    EXPECT_EQ(p.tmrMove.Interval(), 100);
    // The page's own timer may have ticked too while events ran.
    EXPECT_LE(SlideTick(), 1);
    const double endLeft = p.ShapeEnd.Left();
    // The marker's top goes through CInt before it is compared, while its left is taken as it is.
    // The particle is expected at exactly these two values, so the test has to round in the same
    // place.
    const double endTop = CInt(p.ShapeEnd.Top());
    while (SlideTick() < 3) {
        p.tmrMove_Timer();
        EXPECT_TRUE(p.tmrMove.isRunning()) << SlideTick();
        // The bounds are strict and hold only before the third move, since that one lands on the
        // marker itself. The left edge alone is enough to show that the particle is on its way.
        if (SlideTick() < 3) {
            EXPECT_LT(p.Image1[1].Left(), endLeft) << SlideTick();
            EXPECT_GT(p.Image1[1].Left(), fromLeft) << SlideTick();
        }
    }
    EXPECT_EQ(p.Image1[1].Left(), endLeft);
    EXPECT_EQ(p.Image1[1].Top(), endTop);
    p.tmrMove_Timer();
    EXPECT_FALSE(p.tmrMove.isRunning());
    EXPECT_EQ(p.Image1[1].Left(), endLeft);

    next(p);
    expectText(p.Label3, "Energy is released with the fast-moving     -particle.");
    expectInGap(p.ImageAlpha[2], p.Label3);
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("frmRadio10"));
}

// Leaves pages in the middle of an animation, by Go Back, by the skip button and by Quit in turn.
// A timer still running afterwards could call its handler for a page that is no longer shown.
TEST_F(RadioPages, TimersStopWhenTheirPageIsLeft)
{
    struct Case { const char* page; int steps; int button; };
    // The step numbers are chosen so that something is moving: page 6 in its first half-life, page
    // 9 in its slide, page 13 in its picture equation, and page 18 once while the wave is being
    // uncovered and once while the electron glides.
    const Case cases[] = {{"frmRadio6", 4, 0}, {"frmRadio9", 2, 1}, {"frmRadio13", 4, 2}, {"frmRadio18", 3, 0},
                          {"frmRadio18", 2, 1}};
    for (const Case& c : cases) {
        auto& page = open<SteppedPage>(QString::fromUtf8(c.page));
        steps(page, c.steps);
        if (QString::fromUtf8(c.page) == QStringLiteral("frmRadio13"))
            static_cast<frmRadio13&>(page).TimerEquation_Timer();
        // The list is taken before the button is clicked, since afterwards one could not tell
        // which timers had been running. An empty list fails, because the case would then prove
        // nothing.
        std::vector<forms::Timer*> running = runningTimers(page);
        EXPECT_FALSE(running.empty()) << c.page;
        QPointer<Form> alive(&page);
        CommandButton& b = c.button == 0 ? page.cmdGoBack : c.button == 1 ? page.cmdGoFast : page.cmdQuit;
        click(b);
        // Looked at before the page is gone for good.
        if (!alive.isNull())
            for (forms::Timer* t : running)
                EXPECT_FALSE(t->isRunning()) << c.page << " " << t->Name().toStdString();
        settle();
        EXPECT_NE(currentName(), QString::fromUtf8(c.page));
        // Clears the pages between cases. Page 18 comes twice, and its second case has to begin at
        // the first step and not where the first one left off.
        Pages::unloadAll();
        settle();
    }
}

TEST_F(RadioPages, Page10DecaysAmericiumIntoAnUnknownNucleusAndAnAlphaParticle)
{
    auto& p = open<frmRadio10>(QStringLiteral("frmRadio10"));
    EXPECT_TRUE(allShown(p.Image1));
    EXPECT_EQ(p.Image1.Count(), 10);
    expectText(p.Label1[0], "Americium ");
    EXPECT_EQ(p.Label1[0].ForeColor(), Yellow);
    expectText(p.Label1[1], "has 95 protons");
    next(p);
    expectNuclide(p.Label6, "Am", "95", "", Yellow);
    const double symbolLeft = p.Label6[0].Left();
    next(p);
    expectText(p.Label2, "and 146 neutrons.");
    next(p);
    expectNuclide(p.Label6, "Am", "95", "241", Yellow);
    // Adding the mass number must leave the symbol where it was. Its place is remembered from the
    // step that showed the atomic number alone, so a layout that shifts to make room would be
    // noticed.
    EXPECT_EQ(p.Label6[0].Left(), symbolLeft);
    next(p);
    EXPECT_FALSE(p.Label1[0].Visible() || p.Label1[1].Visible() || p.Label2.Visible());
    expectText(p.Label3[0], "Americium ");
    expectText(p.Label3[1], "decays to form a new nucleus");
    expectJoined({&p.Label3[0], &p.Label3[1]});
    EXPECT_TRUE(arrowShown(p.Line1, 0));
    EXPECT_EQ(p.Image2.Count(), 9);
    EXPECT_TRUE(allShown(p.Image2));
    // Arrow between the two nuclei.
    EXPECT_GE(p.Line1[0].X1(), p.Image1[0].Left() + p.Image1[0].Width() - 1);
    EXPECT_LE(p.Line1[0].X2(), p.Image2[0].Left() + 1);
    next(p);
    EXPECT_TRUE(arrowShown(p.Line1, 3));
    expectNuclide(p.Label7, "?", "?", "?", Yellow);
    next(p);
    expectText(p.Label4, "and an    -particle.");
    expectInGap(p.ImageGap, p.Label4);
    EXPECT_TRUE(linesShown(p.Line1, 6, 2));
    EXPECT_TRUE(p.ImageHelium.Visible());
    next(p);
    EXPECT_TRUE(linesShown(p.Line1, 8, 2));
    EXPECT_TRUE(p.ImageAlpha.Visible());
    expectText(p.LabelAlphaMass, "4");
    expectText(p.LabelAlphaAtomic, "2");
    next(p);
    expectPanel(p.ShapeClue[0], p.LabelClue[0], "So what element is this new nucleus?");
    EXPECT_EQ(p.ShapeClue[0].FillColor(), 0x404000);
    EXPECT_EQ(p.LabelClue[0].ForeColor(), White);
    next(p);
    expectText(p.Label5, "Americium had 95 protons, but it has lost 2.");
    next(p);
    expectText(p.Label8, "So the new nucleus has 93 protons.");
    // Taking 2 protons from 95 settles the atomic number, 93. The symbol and the mass number must
    // stay as question marks, because the two pages that follow answer them.
    expectNuclide(p.Label7, "?", "93", "?", Yellow);
    next(p);
    expectPanel(p.ShapeClue[1], p.LabelClue[1], "Let's look at the Periodic Table to find out what it is.");
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("frmRadio11"));
}

// Runs both look-up pages through one table of cases, as they share a base class and differ in
// their elements, sentences and following page. Pages are unloaded after each case so that the
// second starts from nothing.
TEST_F(RadioPages, Pages11And15LookTheNewElementUpInTheWhiteTable)
{
    struct Case { const char* page; int from, to; const char* first; const char* second; const char* next; };
    const Case cases[] = {
        {"frmRadio11", 95, 93, "Americium is element number 95.", "It has changed into Neptunium, element number 93.",
         "frmRadio12"},
        {"frmRadio15", 6, 7, "Carbon is element number 6.", "It has changed into Nitrogen, element number 7.",
         "frmRadio16"},
    };
    for (const Case& c : cases) {
        auto& p = open<radio::TableLookUpPage>(QString::fromUtf8(c.page));
        EXPECT_EQ(p.cmdQuit.BackColor(), NavigationBrightRed);
        // The arrays are indexed by atomic number, from 1 to 118, so z is both the element and the
        // index. At the start all boxes are unlit, with BackStyle 0 and a white symbol.
        for (int z = 1; z <= 118; ++z) {
            EXPECT_TRUE(p.LabelPTBox[z].Visible()) << z;
            EXPECT_TRUE(p.LabelSymbol[z].Visible()) << z;
            EXPECT_EQ(p.LabelSymbol[z].Caption().toStdString(), elements::element(z).symbol) << z;
            EXPECT_EQ(p.LabelSymbol[z].ForeColor(), White) << z;
            EXPECT_EQ(p.LabelPTBox[z].BackStyle(), 0) << z;
        }
        EXPECT_FALSE(p.Shape1[0].Visible() || p.Shape1[1].Visible() || p.Image1.Visible());
        const int zs[2] = {c.from, c.to};
        for (int k = 0; k < 2; ++k) {
            next(p);
            expectText(k == 0 ? p.Label1 : p.Label2, k == 0 ? c.first : c.second);
            // Goes over the earlier element again after the second click. Lighting up the new
            // element must not put out the first one, since the student is meant to see both.
            for (int j = 0; j <= k; ++j) {
                const Label& box = p.LabelPTBox[zs[j]];
                EXPECT_EQ(box.BackStyle(), 1) << c.page << " " << zs[j];
                EXPECT_EQ(box.BackColor(), elements::categoryColour(elements::element(zs[j]).category));
                EXPECT_TRUE(p.LabelSymbol[zs[j]].Visible());
                // White on americium and neptunium, black on the non-metals' green of
                // carbon and nitrogen, where white would not read.
                EXPECT_EQ(p.LabelSymbol[zs[j]].ForeColor(), textColourOn(box.BackColor())) << zs[j];
                EXPECT_GE(contrastRatio(p.LabelSymbol[zs[j]].ForeColor(), box.BackColor()), MinTextContrast);
                // Its ring round it, hugging the box (the layout check sees
                // that it hides nothing).
                const Shape& ring = p.Shape1[j];
                EXPECT_TRUE(ring.Visible());
                EXPECT_EQ(ring.BorderColor(), Yellow);
                EXPECT_NEAR(ring.Left() + ring.Width() / 2, box.Left() + box.Width() / 2, 60);
                EXPECT_NEAR(ring.Top() + ring.Height() / 2, box.Top() + box.Height() / 2, 60);
                EXPECT_NEAR(ring.Width(), box.Width(), 60);
                EXPECT_NEAR(ring.Height(), box.Height(), 60);
            }
            // The second element's box may not light up before its own click. After the first
            // click the left side is false and k is 0, after the second it is true and k is 1.
            EXPECT_EQ(p.LabelPTBox[c.to].BackStyle() == 1, k == 1);
        }
        EXPECT_TRUE(p.Image1.Visible());
        next(p);
        EXPECT_EQ(currentName(), QString::fromUtf8(c.next));
        Pages::unloadAll();
        settle();
    }
}

// The plus sign of the picture row stands clear of the new nucleus, whose
// outer helium nuclei reach past its picture, and of the helium nucleus.
TEST_F(RadioPages, Pages10And12KeepThePlusSignClearOfBothNuclei)
{
    for (const char* name : {"frmRadio10", "frmRadio12"}) {
        auto& p = open<radio::AlphaDecayPage>(QString::fromUtf8(name));
        double nucleusRight = 0;
        // Takes the furthest right edge of all the pictures that make up the nucleus, not just
        // that of the first, since its outer parts reach further. Places can be compared straight
        // after opening, before the steps that show these controls.
        for (const Image& i : p.Image2)
            nucleusRight = std::max(nucleusRight, i.Left() + i.Width());
        // The plus sign is two lines, and the wanted one is the stroke that runs across, whose
        // ends differ in X. Either of the two may be that stroke, so the choice does not rest on
        // their order.
        const forms::Line& arm = p.Line1[6].X1() != p.Line1[6].X2() ? p.Line1[6] : p.Line1[7];
        // The smaller and the larger X are taken because a line may be drawn in either direction.
        // The stroke must keep 90 twips away from the nucleus on its left and from the helium
        // picture on its right.
        EXPECT_GE(std::min(arm.X1(), arm.X2()), nucleusRight + 90) << name;
        EXPECT_LE(std::max(arm.X1(), arm.X2()), p.ImageHelium.Left() - 90) << name;
        Pages::unloadAll();
        settle();
    }
}

TEST_F(RadioPages, Page12WorksOutNeptuniumsMassNumberUnderTheWholeDecay)
{
    auto& p = open<frmRadio12>(QStringLiteral("frmRadio12"));
    EXPECT_TRUE(allShown(p.Image1));
    EXPECT_TRUE(allShown(p.Image2));
    // The ten lines are two arrows of three lines, 0 to 2 and 3 to 5, and two plus signs of two
    // lines, 6 and 7, 8 and 9. The page opens with the whole decay drawn, so all must be up before
    // the first click.
    EXPECT_TRUE(linesShown(p.Line1, 0, 10));
    EXPECT_TRUE(allShown({&p.ImageHelium, &p.ImageAlpha, &p.LabelAlphaMass, &p.LabelAlphaAtomic}));
    expectNuclide(p.Label6, "Am", "95", "241", Yellow);
    expectNuclide(p.Label7, "Np", "93", "?", Yellow);
    next(p);
    expectText(p.Label1, "What is the mass number of the new nucleus?");
    next(p);
    expectText(p.Label2, "Americium had a mass number of  241, but has lost 4,");
    next(p);
    // The mass numbers balance: 241 less the 4 of the alpha particle is 237. The atomic number of
    // 93 was already there and must not change when the question mark is replaced.
    expectText(p.Label3, "so the mass number of the new neptunium nucleus is 237.");
    expectNuclide(p.Label7, "Np", "93", "237", Yellow);
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("frmRadio13"));
}

TEST_F(RadioPages, Page13RunsItsPictureEquationAndGlidesTheElectronOntoTheMarker)
{
    auto& p = open<frmRadio13>(QStringLiteral("frmRadio13"));
    expectText(p.LabelHeading, "-decay");
    expectBefore(p.ImageHeading, p.LabelHeading);
    next(p);
    expectPanel(p.ShapeClue, p.LabelClue, "          (beta) is the second letter of the Greek alphabet");
    EXPECT_EQ(p.ShapeClue.BorderColor(), Blue);
    expectInGap(p.ImageBeta[0], p.LabelClue);
    next(p);
    EXPECT_FALSE(p.ShapeClue.Visible() || p.LabelClue.Visible() || p.ImageBeta[0].Visible());
    next(p);
    expectText(p.Label3, "-decay occurs when a neutron");
    expectBefore(p.ImageBeta[1], p.Label3);
    EXPECT_TRUE(p.ImageNeutron[0].Visible());
    EXPECT_FALSE(p.TimerEquation.isRunning());
    next(p);
    expectText(p.Label4, "splits into a proton and an electron.");
    ASSERT_TRUE(p.TimerEquation.isRunning());
    EXPECT_EQ(p.TimerEquation.Interval(), 300);

    // Five ticks complete the equation while the student reads on. The
    // page's own timers may tick as well while events run, so each check
    // goes by the phases done so far.
    auto expectPhasesDone = [&p] {
        const int done = p.EquationPhase - 1;
        EXPECT_EQ(arrowShown(p.Line1, 0), done >= 1) << done;
        EXPECT_EQ(p.ImageNeutron[1].Visible(), done == 2) << done;
        EXPECT_EQ(p.ImageProton.Visible(), done >= 3) << done;
        EXPECT_EQ(p.ImageElectron.Visible(), done >= 3) << done;
        EXPECT_EQ(linesShown(p.Line1, 3, 2), done >= 4) << done;
        EXPECT_EQ(p.TimerEquation.isRunning(), done < 5) << done;
    };
    const char* panels[2] = {"The proton stays in the nucleus.",
                             "The electron escapes from the nucleus, travelling at nearly the speed of light."};
    for (int tick = 0; p.TimerEquation.isRunning() && tick < 10; ++tick) {
        p.TimerEquation_Timer();
        expectPhasesDone();
        if (p.EquationPhase == 4) {
            EXPECT_EQ(p.Timer1.Interval(), 50);
        }
        // Clicks Continue in between the first two ticks. The panels must appear while the
        // equation is still running, and the clicks must neither stop it nor start it again.
        if (tick < 2) {
            next(p);
            expectPanel(p.ShapePanel[tick], p.LabelPanel[tick], panels[tick]);
        }
    }
    EXPECT_EQ(p.EquationPhase, 6);
    EXPECT_EQ(p.ShapePanel[0].FillColor(), Red);
    EXPECT_EQ(p.LabelPanel[0].ForeColor(), Black);
    EXPECT_EQ(p.ShapePanel[1].FillColor(), 0xC00000);
    EXPECT_EQ(p.LabelPanel[1].ForeColor(), White);

    // Twenty moves onto the marker; the 21st tick stops the glide.
    const double endLeft = p.ShapeEnd.Left();
    const double endTop = CInt(p.ShapeEnd.Top());
    while (p.Timer1.isRunning() && p.GlideTick < 40) {
        // Before the first move and from the twentieth on, the electron is not required to be left
        // of the marker. In between it must be, or it would have arrived early or overshot.
        if (p.GlideTick > 0 && p.GlideTick < 20) {
            EXPECT_LT(p.ImageElectron.Left(), endLeft) << p.GlideTick;
        }
        p.Timer1_Timer();
        if (p.GlideTick == 20) {
            EXPECT_TRUE(p.Timer1.isRunning());
        }
    }
    EXPECT_EQ(p.GlideTick, 21);
    EXPECT_EQ(p.ImageElectron.Left(), endLeft);
    EXPECT_EQ(p.ImageElectron.Top(), endTop);
    // Beyond the plus sign.
    EXPECT_GT(p.ImageElectron.Left(), p.Line1[3].X2());

    next(p);
    expectText(p.Label8, "This releases energy from the nucleus.");
    expectWithin(p.Label8, rectOf(p.ShapePanel[1]), "energy");
    // Being visible would not be enough: the sentence lies inside a filled panel and could be
    // covered by it. So the check looks for the label's white on the page as drawn.
    EXPECT_TRUE(shows(p, p.Label8, White)); // over its panel, not under it
    next(p);
    for (int k = 0; k < 2; ++k)
        EXPECT_FALSE(p.ShapePanel[k].Visible() || p.LabelPanel[k].Visible());
    EXPECT_FALSE(p.Label8.Visible());
    next(p);
    expectText(p.Label9[0], "An electron formed in this way");
    expectText(p.Label9[1], " is called a     -particle,");
    expectInGap(p.ImageBeta[2], p.Label9[1]);
    next(p);
    expectText(p.Label9[2], " and its symbol is ");
    EXPECT_TRUE(p.ImageSymbol.Visible());
    expectText(p.LabelMass, "0");
    expectText(p.LabelCharge, "-1");
    EXPECT_LT(p.LabelMass.Top(), p.LabelCharge.Top());
    next(p);
    for (const Label& l : p.Label9)
        EXPECT_FALSE(l.Visible());
    EXPECT_FALSE(p.ImageBeta[2].Visible());
    EXPECT_TRUE(p.ImageSymbol.Visible());
    next(p);
    expectText(p.Label10, "it has one negative charge");
    EXPECT_EQ(p.Label10.ForeColor(), Yellow);
    EXPECT_TRUE(arrowShown(p.Line1, 5));
    EXPECT_TRUE(rectOf(p.LabelCharge).adjusted(-300, -300, 300, 300).contains(p.Line1[5].X2(), p.Line1[5].Y2()));
    next(p);
    expectText(p.Label11, "it has almost no mass");
    EXPECT_TRUE(arrowShown(p.Line1, 8));
    EXPECT_TRUE(rectOf(p.LabelMass).adjusted(-300, -300, 300, 300).contains(p.Line1[8].X2(), p.Line1[8].Y2()));
    next(p);
    EXPECT_FALSE(p.Label10.Visible() || p.Label11.Visible() || arrowShown(p.Line1, 5) || arrowShown(p.Line1, 8));
    EXPECT_TRUE(allShown({&p.ImageSymbol, &p.LabelMass, &p.LabelCharge}));
    next(p);
    ASSERT_EQ(currentName(), QStringLiteral("frmRadio14"));

    // Back from page 14: the heading only, and the equation runs again.
    auto* p14 = dynamic_cast<SteppedPage*>(current());
    // Going back must bring a page at its beginning, with neither the pictures nor the timer left
    // over from the first visit. Playing the equation through once more shows that its phase was
    // reset too.
    click(p14->cmdGoBack);
    settle();
    auto* again = dynamic_cast<frmRadio13*>(current());
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->LabelHeading.Visible());
    EXPECT_FALSE(again->Label3.Visible() || again->ImageNeutron[0].Visible() || again->ImageElectron.Visible());
    EXPECT_FALSE(again->TimerEquation.isRunning());
    steps(*again, 4);
    EXPECT_TRUE(again->TimerEquation.isRunning());
    for (int t = 0; t < 5; ++t)
        again->TimerEquation_Timer();
    EXPECT_FALSE(again->TimerEquation.isRunning());
    EXPECT_TRUE(again->ImageProton.Visible() && linesShown(again->Line1, 3, 2));
}

TEST_F(RadioPages, EveryArrowAndPlusSignOfTheDecayPagesIsThreeOrTwoYellowLinesSixWide)
{
    for (const char* name : {"frmRadio10", "frmRadio12", "frmRadio13", "frmRadio14", "frmRadio16", "frmRadio18"}) {
        auto& p = open<SteppedPage>(QString::fromUtf8(name));
        int lines = 0;
        for (Control* c : p.controls())
            if (auto* l = dynamic_cast<forms::Line*>(c)) {
                ++lines;
                EXPECT_EQ(l->BorderWidth(), 6) << name << " " << l->Name().toStdString() << "(" << l->Index() << ")";
                EXPECT_EQ(l->BorderColor(), Yellow) << name << " " << l->Index();
            }
        // Keeps the check from passing on a page where no lines are found. Five is the least a
        // page can have with one arrow of three lines and one plus sign of two.
        EXPECT_GE(lines, 5) << name;
        Pages::unloadAll();
        settle();
    }
}

TEST_F(RadioPages, Page14DecaysCarbon14AndPage16KeepsItsMassNumber)
{
    auto& p = open<frmRadio14>(QStringLiteral("frmRadio14"));
    expectText(p.Label1[0], "The radioactive  isotope ");
    expectText(p.Label1[1], "Carbon-14");
    EXPECT_EQ(p.Label1[1].ForeColor(), Yellow);
    expectJoined({&p.Label1[0], &p.Label1[1]});
    expectText(p.Label2, "has too many neutrons to be stable.");
    EXPECT_FALSE(p.Image1[0].Visible());
    next(p);
    expectNuclide(p.Label6, "C", "6", "14", Yellow);
    EXPECT_TRUE(p.Image1[0].Visible());
    EXPECT_TRUE(p.ShapeNeutron[0].Visible() && p.ShapeNeutron[1].Visible());
    EXPECT_EQ(p.ShapeNeutron[0].FillColor(), Green);
    EXPECT_EQ(p.ShapeNeutron[0].Width(), 855);
    next(p);
    EXPECT_TRUE(arrowShown(p.Line1, 0) && arrowShown(p.Line1, 3));
    expectText(p.LabelDecay, "-decay");
    expectBefore(p.ImageBetaSmall, p.LabelDecay);
    // Above the lower arrow.
    EXPECT_LE(p.LabelDecay.Top() + p.LabelDecay.Height(), p.Line1[3].Y1() + 1);
    next(p);
    EXPECT_TRUE(p.Image1[1].Visible() && p.ShapeNeutron[2].Visible() && p.ImageProton.Visible());
    expectNuclide(p.Label7, "?", "?", "?", Yellow);
    EXPECT_TRUE(linesShown(p.Line1, 6, 4));
    EXPECT_TRUE(p.ImageElectron.Visible());
    EXPECT_TRUE(p.ImageBeta.Visible());
    expectText(p.LabelBetaMass, "0");
    expectText(p.LabelBetaCharge, "-1");
    EXPECT_DOUBLE_EQ(p.LabelBetaMass.FontSize(), 48);
    next(p);
    expectText(p.Label3, "Carbon-14 had 6 protons, and has gained one.");
    next(p);
    expectText(p.Label4, "So the new nucleus has 7 protons.");
    // A neutron turns into a proton, so the atomic number goes from 6 to 7. With the beta
    // particle's -1 the charges still balance, 7 - 1 = 6, and its mass number of 0 is why page 16
    // keeps 14.
    expectNuclide(p.Label7, "?", "7", "?", Yellow);
    next(p);
    expectPanel(p.ShapeClue[0], p.LabelClue[0], "What element is the new nucleus?");
    EXPECT_EQ(p.ShapeClue[0].FillColor(), 0x404000);
    next(p);
    expectPanel(p.ShapeClue[1], p.LabelClue[1], "Let's look at the Periodic Table to find out what it is.");
    next(p);
    ASSERT_EQ(currentName(), QStringLiteral("frmRadio15"));

    // Page 16 is opened on its own and must draw at once the whole picture that page 14 built up
    // step by step. The two pages share this layout, so a part left out of the opening state shows
    // up here.
    auto& p16 = open<frmRadio16>(QStringLiteral("frmRadio16"));
    EXPECT_TRUE(allShown({&p16.Image1[0], &p16.Image1[1], &p16.ShapeNeutron[0], &p16.ShapeNeutron[1],
                          &p16.ShapeNeutron[2], &p16.ImageProton, &p16.LabelDecay, &p16.ImageBetaSmall,
                          &p16.ImageElectron, &p16.ImageBeta, &p16.LabelBetaMass, &p16.LabelBetaCharge}));
    EXPECT_TRUE(linesShown(p16.Line1, 0, 10));
    expectNuclide(p16.Label6, "C", "6", "14", Yellow);
    expectNuclide(p16.Label7, "N", "7", "?", Yellow);
    next(p16);
    expectText(p16.Label1, "The mass number has not changed, it is still 14.");
    expectNuclide(p16.Label7, "N", "7", "14", Yellow);
    next(p16);
    EXPECT_EQ(currentName(), QStringLiteral("frmRadio17"));
}

TEST_F(RadioPages, Page17IntroducesGammaRays)
{
    auto& p = open<frmRadio17>(QStringLiteral("frmRadio17"));
    expectText(p.LabelHeading, "-rays");
    expectBefore(p.ImageHeading, p.LabelHeading);
    next(p);
    expectPanel(p.ShapeClue[0], p.LabelClue[0], "          (gamma) is the third letter of the Greek alphabet");
    expectInGap(p.ImageGreek[0], p.LabelClue[0]);
    next(p);
    EXPECT_FALSE(p.ShapeClue[0].Visible() || p.LabelClue[0].Visible() || p.ImageGreek[0].Visible());
    next(p);
    expectText(p.Label3, "-rays are a type of electromagnetic wave.");
    expectBefore(p.ImageGreek[1], p.Label3);
    next(p);
    expectPanel(p.ShapeClue[1], p.LabelClue[1],
                "Other types of electromagnetic waves include light, x-rays and microwaves. ");
    EXPECT_EQ(p.ShapeClue[1].FillColor(), 0x404000);
    EXPECT_EQ(p.LabelClue[1].ForeColor(), White);
    next(p);
    expectPanel(p.ShapeClue[2], p.LabelClue[2], "Gamma-rays are very high-energy electromagnetic waves.");
    next(p);
    expectText(p.Label6, "They are released from a nucleus after       -decay or    -decay, if the nucleus still has "
                         "too much energy to be stable.");
    // One sentence holds two gaps of different width, and the letters are matched to them by
    // number from the left. Both are looked up after wrapping, so they may stand on different
    // lines.
    expectInGap(p.ImageGreek[2], p.Label6, 0);
    expectInGap(p.ImageGreek[3], p.Label6, 1);
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("frmRadio18"));
}

TEST_F(RadioPages, Page18GlidesTheElectronAwayAndSendsTheWaveUnderItsCovers)
{
    auto& p = open<frmRadio18>(QStringLiteral("frmRadio18"));
    expectText(p.Label1, "For example . . .");
    // The wave stands from the start under all its strips.
    EXPECT_TRUE(p.ImageGammaWave.Visible());
    ASSERT_EQ(p.ShapeWaveCover.Count(), 34);
    // The strips are numbered from 1 to 34, not from 0. The wave behind them is visible from the
    // start, and what the student sees of it depends only on which strips are hidden.
    for (int k = 1; k <= 34; ++k)
        EXPECT_TRUE(p.ShapeWaveCover[k].Visible()) << k;
    next(p);
    expectText(p.Label2, "Cobalt-60 decays by emitting a    -particle");
    expectInGap(p.ImageGreek[0], p.Label2);
    EXPECT_EQ(p.ImageCobalt.Count(), 7);
    EXPECT_TRUE(allShown(p.ImageCobalt));
    expectNuclide(p.Label6, "Co", "27", "60", Yellow);
    EXPECT_FALSE(p.ImageElectron.Visible());

    next(p);
    EXPECT_TRUE(arrowShown(p.Line1, 0) && arrowShown(p.Line1, 3));
    EXPECT_TRUE(allShown(p.ImageNickel));
    expectNuclide(p.Label7, "Ni", "28", "60", Yellow);
    EXPECT_TRUE(linesShown(p.Line1, 6, 4));
    EXPECT_FALSE(linesShown(p.Line1, 10, 1) || linesShown(p.Line1, 12, 1));
    EXPECT_TRUE(allShown({&p.ImageBeta, &p.LabelBetaMass, &p.LabelBetaCharge}));
    expectText(p.LabelBetaMass, "0");
    expectText(p.LabelBetaCharge, "-1");
    EXPECT_DOUBLE_EQ(p.LabelBetaMass.FontSize(), 36);
    EXPECT_TRUE(p.ImageElectron.Visible());
    ASSERT_TRUE(p.TimerElectron.isRunning());
    EXPECT_EQ(p.TimerElectron.Interval(), 50);
    // The glide starts at its second twentieth: 19 moves, the 20th tick stops it.
    const double endLeft = p.ShapeElectronEnd.Left();
    const double endTop = CInt(p.ShapeElectronEnd.Top());
    EXPECT_LE(p.GlideTick, 2);
    // The handler is called until the page stops its own timer, with a limit of 40 in case it does
    // not. Ending at 21 means that the last step onto the marker was taken before the tick that
    // stops the glide.
    while (p.TimerElectron.isRunning() && p.GlideTick < 40)
        p.TimerElectron_Timer();
    EXPECT_EQ(p.GlideTick, 21);
    EXPECT_EQ(p.ImageElectron.Left(), endLeft);
    EXPECT_EQ(p.ImageElectron.Top(), endTop);

    next(p);
    expectText(p.Label3, "The unstable Nickel nucleus then emits a    -ray.");
    expectInGap(p.ImageGreek[1], p.Label3);
    ASSERT_TRUE(p.TimerWaveCover.isRunning());
    EXPECT_EQ(p.TimerWaveCover.Interval(), 50);
    // Part way: an opening five strips wide. (The page's own timer may
    // have ticked too while events ran.)
    EXPECT_LE(p.WaveStrip, 1);
    while (p.WaveStrip < 7)
        p.TimerWaveCover_Timer();
    for (int k = 1; k <= 34; ++k)
        EXPECT_EQ(p.ShapeWaveCover[k].Visible(), k < 3 || k > 7) << k;
    while (p.WaveStrip < 34)
        p.TimerWaveCover_Timer();
    EXPECT_TRUE(p.TimerWaveCover.isRunning());
    EXPECT_FALSE(p.ImageGamma.Visible());
    p.TimerWaveCover_Timer(); // the 35th
    EXPECT_FALSE(p.TimerWaveCover.isRunning());
    for (int k = 1; k <= 34; ++k)
        EXPECT_EQ(p.ShapeWaveCover[k].Visible(), k <= 29) << k;
    EXPECT_TRUE(linesShown(p.Line1, 10, 4));
    EXPECT_TRUE(p.ImageGamma.Visible());

    next(p);
    expectText(p.Label4, "Gamma-rays are not particles, so the mass number and atomic number of the nickel nucleus "
                         "stay the same.");
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("frmRadio19"));
}

// The gamma ray leaves the nickel nucleus in the picture row, after the last
// plus sign, and every strip of its cover that opens shows a stretch of wave.
TEST_F(RadioPages, Page18sWaveFillsItsBoxAfterThePlusSignAndShowsInEveryOpenStrip)
{
    auto& p = open<frmRadio18>(QStringLiteral("frmRadio18"));
    const QRectF wave = rectOf(p.ImageGammaWave);
    const QRectF nickel = rectOf(p.ImageNickel[0]);
    EXPECT_NEAR(wave.center().y(), nickel.center().y(), 240);
    EXPECT_GT(wave.left(), std::max(p.Line1[10].X1(), p.Line1[10].X2()));
    EXPECT_GE(wave.top(), p.Label3.Top() + p.Label3.Height());
    steps(p, 3);
    // Switches off the page's own timer and sets the count back, so that from here on the handler
    // runs exactly once per pass. Otherwise a tick in between could move the opening unnoticed,
    // and the tick number in a message would be wrong.
    p.TimerWaveCover.setEnabled(false);
    p.WaveStrip = 0;
    const QRgb waveColour = qRgb(0xff, 0x40, 0xff);
    for (int tick = 1; tick <= 35; ++tick) {
        p.TimerWaveCover_Timer();
        const QImage shot = p.snapshot();
        for (int k = 1; k <= 34; ++k) {
            if (p.ShapeWaveCover[k].Visible())
                continue;
            // Positions are in twips but the picture is in pixels, so the strip's pixel rectangle
            // is used. Cutting it to the picture keeps the loops from reading pixels outside the
            // image.
            const QRect strip = p.ShapeWaveCover[k].pixelRect().intersected(shot.rect());
            int ink = 0;
            for (int y = strip.top(); y <= strip.bottom(); ++y)
                for (int x = strip.left(); x <= strip.right(); ++x)
                    ink += (shot.pixel(x, y) & 0xFFFFFF) == (waveColour & 0xFFFFFF);
            EXPECT_GT(ink, 10) << "tick " << tick << " strip " << k;
        }
    }
    EXPECT_TRUE(p.ImageGamma.Visible());
}

TEST_F(RadioPages, Page19SumsUpAndItsNinthContinueShowsTheMainMenu)
{
    auto& p = open<frmRadio19>(QStringLiteral("frmRadio19"));
    const char* lines[5] = {"So remember . . .", "Unstable isotopes are said to be radioactive.",
                            "They decay (split apart) to release energy.",
                            "The time taken for half the nuclei to decay is called the 'half-life' of the isotope.",
                            "The 3 types of radiation that may be produced in radioactive decay are"};
    // The first sentence is there when the page opens, so the loop clicks only from the second on.
    // Checking that the next sentence is still hidden catches two that appear together.
    for (int s = 0; s < 5; ++s) {
        if (s > 0)
            next(p);
        expectText(p.Label1[s], lines[s]);
        if (s < 4) {
            EXPECT_FALSE(p.Label1[s + 1].Visible());
        }
    }
    const char* names[3] = {"alpha-particles", "beta-particles", "gamma-rays"};
    for (int k = 0; k < 3; ++k) {
        next(p);
        expectPanel(p.ShapeClue[k], p.LabelClue[k], names[k]);
        EXPECT_EQ(p.ShapeClue[k].BorderColor(), Magenta);
        EXPECT_TRUE(p.ImageGreek[k].Visible() && p.ImageParticle[k].Visible());
        expectWithin(p.ImageGreek[k], rectOf(p.ShapeClue[k]), names[k]);
        expectWithin(p.ImageParticle[k], rectOf(p.ShapeClue[k]), names[k]);
    }
    EXPECT_EQ(p.cmdContinue.Caption(), QStringLiteral("Click here to continue"));
    next(p);
    // The eighth click stays on the page and changes only the button, which now says where it
    // leads. The ninth one leaves, so the student is told before being taken to the menu.
    EXPECT_EQ(p.StepCount, 8);
    EXPECT_EQ(p.cmdContinue.Caption(), QStringLiteral("Click here to return to main menu"));
    EXPECT_EQ(p.cmdContinue.BackColor(), Orange);
    EXPECT_EQ(currentName(), QStringLiteral("frmRadio19"));
    next(p);
    EXPECT_EQ(currentName(), QStringLiteral("MainMenu"));

    // Go Back shows page 18 at its first step.
    auto& again = open<frmRadio19>(QStringLiteral("frmRadio19"));
    click(again.cmdGoBack);
    settle();
    auto* p18 = dynamic_cast<frmRadio18*>(current());
    ASSERT_NE(p18, nullptr);
    // Going back does not resume page 18 at its last step: the count is 0 and the sentence of its
    // first click is hidden.
    EXPECT_EQ(p18->StepCount, 0);
    EXPECT_FALSE(p18->Label2.Visible());
}
