// The formula entry widget on the quiz page: which keys reach the typed
// formula, how the display follows it, and that caret keys, Delete, clicks
// inside the box and pasting can never make the two differ.
#include <QClipboard>
#include <QGuiApplication>

#include "formulas/formula_entry.h"
#include "formulas/model/formula_quiz_logic.h"
#include "formulas/formula_quiz_page.h"
#include "support/page_test.h"

using namespace forms;

namespace {

// A fixed stream of draws, so the questions are the same on every run.
RandomFn steadyRandom(std::uint64_t seed)
{
    // The state is shared, so copies of the returned function carry on one stream instead of each
    // repeating it from the seed.
    auto s = std::make_shared<std::uint64_t>(seed);
    return [s] {
        *s = *s * 6364136223846793005ULL + 1442695040888963407ULL;
        // Dropping the low 11 bits leaves 53, as many as a double holds exactly. Scaled by 2 to
        // the power -53 they give a number from 0 up to but not including 1.
        return double(*s >> 11) * 0x1.0p-53;
    };
}

class FormulaEntry : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        // Set before the page is opened, so that its first question comes from the fixed stream
        // too.
        SetRandomSource(steadyRandom(11));
        page = &open<frmformulaQuiz>(QStringLiteral("frmformulaQuiz"));
        settle();
    }

    TextBox& txt() { return page->txtFormulaGuess; }
    PictureBox& display() { return page->picFormulaGuess; }

    // What the display shows, without the cursor.
    QImage shown()
    {
        // The cursor is drawn on the same picture as the text and would spoil a comparison if a
        // blink had left it showing.
        formulas::EraseFormulaCursor(display());
        return display().composed();
    }
    // The display as it would be drawn afresh from a text.
    QImage drawnAfresh(const QString& text)
    {
        // Printing moves the print point, so it is saved here and put back at the end; the point
        // reached by the fresh drawing is kept in printPoint.
        const double x = display().CurrentX, y = display().CurrentY;
        display().Cls();
        formulas::PrintFormulaText(text, display());
        QImage img = display().composed();
        printPoint = {display().CurrentX, display().CurrentY};
        display().CurrentX = x;
        display().CurrentY = y;
        return img;
    }

    // The display is compared with what drawnAfresh makes, and printPoint is valid only after that
    // has run.
    frmformulaQuiz* page = nullptr;
    QPointF printPoint;
};

// `keys` is what the student does and `text` what the box must hold afterwards; the display is
// checked against the box, not against a picture of its own.
struct KeyCase {
    const char* name;
    std::function<void(FormulaEntry&, TextBox&)> keys;
    const char* text;
};

} // namespace

TEST_F(FormulaEntry, OnlyTheKeysOfAFormulaReachTheTextAndTheDisplayShowsExactlyIt)
{
    // Every character of this would be accepted if typed, so a paste that got through would show
    // in the text and not be filtered out unnoticed.
    QGuiApplication::clipboard()->setText(QStringLiteral("K2O"));
    const std::vector<KeyCase> cases = {
        {"letters, brackets and digits", [](auto&, TextBox& t) { PageTest::type(t, "Al(OH)3"); }, "Al(OH)3"},
        {"lower case stays as typed", [](auto&, TextBox& t) { PageTest::type(t, "nacl"); }, "nacl"},
        {"two digits in a row", [](auto&, TextBox& t) { PageTest::type(t, "C12"); }, "C12"},
        {"no charges, blanks or stops", [](auto&, TextBox& t) { PageTest::type(t, "Na +-. 2"); }, "Na2"},
        {"backspace redraws without the last character",
         [](auto&, TextBox& t) {
             PageTest::type(t, "Na2");
             PageTest::key(t, Qt::Key_Backspace);
         },
         "Na"},
        {"backspace on nothing",
         [](auto&, TextBox& t) {
             // There is nothing to take away; the O typed next must still land at the start of the
             // display.
             PageTest::key(t, Qt::Key_Backspace);
             PageTest::type(t, "O");
         },
         "O"},
        {"caret keys and Delete change nothing",
         [](auto&, TextBox& t) {
             PageTest::type(t, "NaCl");
             for (Qt::Key k : {Qt::Key_Left, Qt::Key_Home, Qt::Key_Up, Qt::Key_Delete})
                 PageTest::key(t, k);
             // Shift with a caret key would select text, and the next key would then replace it.
             PageTest::key(t, Qt::Key_Left, Qt::ShiftModifier);
             PageTest::key(t, Qt::Key_Home, Qt::ShiftModifier);
             PageTest::key(t, Qt::Key_Left, Qt::ControlModifier);
             PageTest::key(t, Qt::Key_Delete, Qt::ShiftModifier);
             // The last key shows where the caret is: had Home worked, the text would be "2NaCl"
             // and not "NaCl2".
             PageTest::type(t, "2");
         },
         "NaCl2"},
        {"select all, cut, undo and paste change nothing",
         [](auto&, TextBox& t) {
             PageTest::type(t, "Mg");
             PageTest::key(t, Qt::Key_A, Qt::ControlModifier);
             PageTest::key(t, Qt::Key_X, Qt::ControlModifier);
             PageTest::key(t, Qt::Key_Z, Qt::ControlModifier);
             PageTest::key(t, Qt::Key_V, Qt::ControlModifier);
             // Shift and Insert is a second way to paste, besides Ctrl and V.
             PageTest::key(t, Qt::Key_Insert, Qt::ShiftModifier);
             PageTest::type(t, "O");
         },
         "MgO"},
        {"a click inside the box puts the caret back at the end",
         [](auto&, TextBox& t) {
             PageTest::type(t, "Cu");
             // One pixel from the left edge the click would put the caret before the C, and the O
             // would give "OCu".
             QTest::mouseClick(t.widget(), Qt::LeftButton, {}, QPoint(1, t.widget()->height() / 2));
             EXPECT_EQ(t.SelStart(), 2);
             PageTest::type(t, "O");
         },
         "CuO"},
        {"a selection made with the mouse is not typed over",
         [](auto&, TextBox& t) {
             PageTest::type(t, "Zn");
             // A double click selects the word. If the S replaced it, Backspace would then empty
             // the box and the result would be "O" and not "ZnO".
             QTest::mouseDClick(t.widget(), Qt::LeftButton, {}, QPoint(3, t.widget()->height() / 2));
             PageTest::type(t, "S");
             PageTest::key(t, Qt::Key_Backspace);
             PageTest::type(t, "O");
         },
         "ZnO"},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one page, so the entry and the display are made ready afresh for each.
        formulas::PrepareFormulaEntry(*page);
        display().Cls();
        c.keys(*this, txt());
        EXPECT_EQ(txt().Text().toStdString(), c.text);
        EXPECT_EQ(txt().SelStart(), txt().Text().size());
        EXPECT_EQ(txt().SelLength(), 0);
        // The display holds the text the checker will compare, and its print
        // point, where the next key goes, stands just after it.
        const QPointF at(display().CurrentX, display().CurrentY);
        EXPECT_TRUE(shown() == drawnAfresh(txt().Text()));
        EXPECT_NEAR(at.x(), printPoint.x(), 0.01);
        // The point is back at the top of the line even after a digit, which is printed lower;
        // otherwise the next letter would start too low.
        EXPECT_DOUBLE_EQ(at.y(), 0);
    }
}

TEST_F(FormulaEntry, DigitsAreSmallerAndLowerThanTheLetters)
{
    type(txt(), "O");
    // The print point is in twips, so dividing gives the pixel column where the O ends and the
    // digit begins.
    const double letterEnd = display().CurrentX / kTwipsPerPixel;
    type(txt(), "3");
    const double digitEnd = display().CurrentX / kTwipsPerPixel;
    const QImage img = shown();
    // Gives the first and last rows with dark pixels in the columns from `from` up to but not
    // including `to`. With no ink at all the result is the picture's height and -1.
    auto inkRows = [&](int from, int to) {
        int top = img.height(), bottom = -1;
        for (int x = from; x < to; ++x)
            for (int y = 0; y < img.height(); ++y)
                if (qGray(img.pixel(x, y)) < 100) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        return std::pair{top, bottom};
    };
    const auto [oTop, oBottom] = inkRows(0, int(letterEnd));
    // Starts one column further on, so that the edge of the O is not taken for part of the digit.
    const auto [dTop, dBottom] = inkRows(int(letterEnd) + 1, int(digitEnd));
    EXPECT_GT(dTop, oTop + 20);
    EXPECT_GT(dBottom, oBottom + 10);
    // Together with the two checks above: the digit starts and ends lower than the letter, and is
    // also less tall.
    EXPECT_LT(dBottom - dTop, oBottom - oTop);
}

TEST_F(FormulaEntry, EnterSubmitsOnceAndTheDisplayGivesTheBoxTheFocus)
{
    type(txt(), "xy");
    formulas::FormulaQuiz& quiz = formulas::formulaQuizModule();
    key(txt(), Qt::Key_Return);
    // "xy" is a wrong answer, so one Enter counts one clue; a key that submitted twice would make
    // it 2.
    EXPECT_EQ(quiz.CluesThisTest, 1);
    EXPECT_EQ(txt().Text().toStdString(), "xy");

    // The focus is first moved elsewhere; otherwise the box might have it already and the click
    // would prove nothing.
    page->cmdQuit.SetFocus();
    QTest::mouseClick(display().widget(), Qt::LeftButton);
    EXPECT_TRUE(txt().hasFocus());
}

TEST_F(FormulaEntry, TheCursorBlinksAtThePrintPoint)
{
    type(txt(), "Na");
    const int x = int(display().CurrentX / kTwipsPerPixel);
    // 30 pixels below the top of the line is a point on the cursor's stroke when it shows.
    const int y = int(display().CurrentY / kTwipsPerPixel) + 30;
    const QRgb pink = toQColor(display().BackColor()).rgb();
    for (int tick = 0; tick < 4; ++tick) {
        page->tmrCursor.fireTimer();
        const QRgb px = display().composed().pixel(x, y);
        // Read after each tick, so the expected colour follows the cursor's state: the background
        // when hidden, black when shown.
        if (formulas::CursorHidden)
            EXPECT_EQ(px, pink) << "tick " << tick;
        else
            EXPECT_EQ(qGray(px), 0) << "tick " << tick;
    }
    // The print point is where it was: the next letter goes after "Na".
    EXPECT_EQ(int(display().CurrentX / kTwipsPerPixel), x);
    EXPECT_DOUBLE_EQ(display().CurrentY, 0);
}
