/*
 * Shows live pages through the forms library and checks what a page's code or its user would see:
 * fonts, pixel rounding, focus, keys, drawing, pop-ups and what is kept in memory. The fixture
 * makes its page on first use, shows it and empties its event log; tear-down unloads the page if
 * it is still loaded. Control handlers report back by appending short marks to that log or by
 * raising click counters. An unloaded page stays readable until the event loop runs, so counters
 * are read before settle(), and QPointers tell afterwards whether the object has gone.
 */
#include <QClipboard>
#include <QDir>
#include <QFontInfo>
#include <QLineEdit>
#include <QPainter>
#include <optional>

#include "forms/host.h"
#include "support/page_test.h"

using namespace forms;

namespace {

// The buttons are laid out left to right as a, b, c, but their tab order is b, c, a, so a test can
// tell tab order from position and from order of declaration. c has no focus handlers: a move to
// or from it leaves only the other control's mark in the log.
class TestPage : public Form {
public:
    TestPage() : Form(QStringLiteral("TestPage"))
    {
        lbl.setCaption(QStringLiteral("Hello"));
        lbl.Move(1500, 1500, 3000, 600);
        a.Move(0, 0, 1500, 600);
        b.Move(1500, 0, 1500, 600);
        c.Move(3000, 0, 1500, 600);
        a.setTabIndex(2);
        b.setTabIndex(0);
        c.setTabIndex(1);
        box.Move(0, 3000, 3000, 600);
        a.GotFocus = [this] { log += "Ga "; };
        a.LostFocus = [this] { log += "La "; };
        b.GotFocus = [this] { log += "Gb "; };
        b.LostFocus = [this] { log += "Lb "; };
        box.GotFocus = [this] { log += "Gbox "; };
        box.LostFocus = [this] { log += "Lbox "; };
        a.Click = [this] { ++aClicks; };
        b.Click = [this] { ++bClicks; };
    }
    Label lbl{this, "lbl"};
    CommandButton a{this, "a"};
    CommandButton b{this, "b"};
    CommandButton c{this, "c"};
    TextBox box{this, "box"};
    Timer tick{this, "tick"};
    ControlArray<Label> row{this, "row"};
    std::string log;
    int aClicks = 0, bClicks = 0;
};

// Counts its OK clicks and its deactivations separately, so a test can tell which of the two
// closed it. Both paths end in Unload().
class Popup : public Form {
public:
    Popup() : Form(QStringLiteral("Popup"), 3000, 2000)
    {
        setPopup(true);
        setPopupGeometry(3000, 3000, 3000, 2000);
        ok.Move(500, 500, 1500, 500);
        ok.Click = [this] { ++okClicks; Unload(); };
    }
    void Form_Deactivate() override
    {
        ++deactivations;
        Unload();
    }
    CommandButton ok{this, "ok"};
    int okClicks = 0;
    int deactivations = 0;
};

class FormsTest : public PageTest {
protected:
    // Creates the page on the first call and returns the same one while it lives. page_ turns null
    // when the page is destroyed, so a later call would make a fresh page rather than return a
    // dangling reference.
    TestPage& page()
    {
        if (!page_) {
            page_ = new TestPage;
            page_->Show();
            // Showing focused the first tab stop; the tests start from a clean log.
            page_->log.clear();
        }
        return *page_;
    }
    void TearDown() override
    {
        // A test may have unloaded the page itself, or let it be destroyed. Both cases are
        // checked, so Unload() is called here only on a page that is still loaded.
        if (page_ && !page_->isUnloaded())
            page_->Unload();
        PageTest::TearDown();
    }
    QPointer<TestPage> page_;
};

} // namespace

TEST_F(FormsTest, TimesNewRomanResolvesToAFontWithItsWidths)
{
    // The page asks for a font by one name and gets another family with the same widths. 30 pt is
    // 40 px at 96 dpi, the size the expected widths below are given for.
    QFontInfo info(Font(QStringLiteral("Times New Roman"), 30).toQFont());
    EXPECT_EQ(info.family(), QStringLiteral("Liberation Serif"));
    // Liberation Serif has the advance widths of the font the pages were
    // laid out with: at 40 px "W" is 37.77 px and a blank 10 px.
    Font f(QStringLiteral("Times New Roman"), 30);
    EXPECT_NEAR(textWidthPx(f, QStringLiteral("W")), 37.77, 0.2);
    EXPECT_NEAR(textWidthPx(f, QStringLiteral(" ")), 10.0, 0.1);
    // Widths add up, so labels set end to end read as one line.
    EXPECT_NEAR(textWidthPx(f, QStringLiteral("Water")),
                textWidthPx(f, QStringLiteral("Wa")) + textWidthPx(f, QStringLiteral("ter")), 1e-6);
}

TEST_F(FormsTest, FontSizesSnapToWholePixelsAndPlacesRoundEachEdge)
{
    // At 96 dpi a pixel is 0.75 pt, and a size reads back as the whole number of pixels it snapped
    // to. 22 pt is 29.33 px, which becomes 29 px and reads as 21.75; 14.25 pt is exactly 19 px and
    // stays as set.
    struct { double set, read; } sizes[] = {{14.25, 14.25}, {9.75, 9.75}, {22, 21.75}, {30, 30}, {72, 72},
                                            {99.75, 99.75}, {8.25, 8.25}, {120, 120}};
    for (auto s : sizes)
        EXPECT_DOUBLE_EQ(Font(QStringLiteral("Times New Roman"), s.set).size(), s.read) << s.set;

    Label& l = page().lbl;
    // At 15 twips a pixel the left edge is 1507 / 15 = 100.47, so 100, and the right edge 3007 /
    // 15 = 200.47, so 200. The width is the difference of the rounded edges, 100. Top and bottom
    // go the same way: 22 gives 1 and 622 gives 41, hence a height of 40.
    l.Move(1507, 22, 1500, 600);
    EXPECT_EQ(l.pixelRect(), QRect(100, 1, 100, 40));
    // Two labels end to end in twips touch in pixels too.
    Label& next = page().row.add(1);
    next.Move(3007, 22, 1000, 600);
    // QRect::right() is the last column inside the rectangle, here 199, so a neighbour that
    // touches without a gap or overlap starts one further on, at 200.
    EXPECT_EQ(next.pixelRect().left(), l.pixelRect().right() + 1);

    page().setScaleMode(ScaleMode::Pixels);
    // The position is kept unrounded: in pixels it reads 100.47, not the 100 it is drawn at. A
    // value set in one scale mode is converted when read in another, so 10 px comes back as 150
    // twips.
    EXPECT_NEAR(l.Left(), 1507 / 15.0, 1e-9);
    l.setLeft(10);
    page().setScaleMode(ScaleMode::Twips);
    EXPECT_DOUBLE_EQ(l.Left(), 150);
}

TEST_F(FormsTest, ControlArraysKeepGapsAndGrowByCloningTheLowest)
{
    auto& row = page().row;
    row.add(1).setCaption(QStringLiteral("one"));
    row[1].setForeColor(0x00FFFF);
    // Leaves 2 to 4 empty. Count() gives the elements present, not the span between the bounds,
    // and indexing a gap throws instead of creating an element.
    row.add(5);
    EXPECT_EQ(row.Count(), 2);
    EXPECT_EQ(row.LBound(), 1);
    EXPECT_EQ(row.UBound(), 5);
    EXPECT_THROW(row[3], std::out_of_range);
    // Load fills the gap with a copy of element 1, the lowest: its caption and colour come along,
    // but the new element starts hidden although it is cloned from one that was never hidden here.
    Label& grown = row.Load(3);
    EXPECT_EQ(grown.Caption(), QStringLiteral("one"));
    EXPECT_EQ(grown.ForeColor(), 0x00FFFFu);
    EXPECT_FALSE(grown.Visible());
    // Looking the array up by name must give the very same elements, which is why addresses are
    // compared and not captions.
    EXPECT_EQ(&page().labels(QStringLiteral("row"))[3], &grown);
    EXPECT_THROW(page().label(QStringLiteral("nothing")), std::logic_error);
}

TEST_F(FormsTest, SetFocusFiresLostThenGotAndSkipsHiddenOrDisabledControls)
{
    TestPage& p = page();
    EXPECT_EQ(p.ActiveControl(), &p.b); // the first tab stop, when the page showed
    p.a.SetFocus();
    p.b.SetFocus();
    // The page opened with b focused, so the first move logs "Lb Ga " and the second "La Gb ". The
    // log is compared again at the end to show that the refused moves fired nothing, not even a
    // LostFocus.
    EXPECT_EQ(p.log, "Lb Ga La Gb ");
    p.a.setVisible(false);
    p.a.SetFocus();
    p.c.setEnabled(false);
    p.c.SetFocus();
    EXPECT_EQ(p.ActiveControl(), &p.b);
    EXPECT_EQ(p.log, "Lb Ga La Gb ");
}

TEST_F(FormsTest, TabAndArrowsFollowTabIndexAndFireFocusEvents)
{
    TestPage& p = page();
    // Puts the text box after a, giving the order b, c, a, box.
    p.box.setTabIndex(3);
    p.b.SetFocus(); // tab index 0
    keyToFocus(Qt::Key_Tab);
    EXPECT_EQ(p.ActiveControl(), &p.c);
    keyToFocus(Qt::Key_Right);
    EXPECT_EQ(p.ActiveControl(), &p.a);
    keyToFocus(Qt::Key_Up);
    EXPECT_EQ(p.ActiveControl(), &p.c);
    keyToFocus(Qt::Key_Down);
    keyToFocus(Qt::Key_Tab);
    EXPECT_EQ(p.ActiveControl(), &p.box);
    // The moves were b, c, a, c, a, box. c logs nothing, so leaving b for c shows only "Lb " and
    // coming from c to a only "Ga ".
    EXPECT_EQ(p.log, "Lb Ga La Ga La Gbox ");
    // Tab order changed at run time takes effect at once.
    p.a.setTabIndex(4);
    keyToFocus(Qt::Key_Tab);
    EXPECT_EQ(p.ActiveControl(), &p.a);
}

TEST_F(FormsTest, EnterAndSpaceClickTheFocusedButton)
{
    TestPage& p = page();
    p.a.SetFocus();
    keyToFocus(Qt::Key_Return);
    keyToFocus(Qt::Key_Space);
    EXPECT_EQ(p.aClicks, 2);
    p.a.setEnabled(false);
    // A disabled button ignores the mouse too, so the count stays at the two key clicks.
    click(p.a);
    EXPECT_EQ(p.aClicks, 2);
}

TEST_F(FormsTest, EnterInATextBoxClicksTheDefaultButtonOnceAndKeyPressMissesIt)
{
    TestPage& p = page();
    std::vector<int> seen;
    p.box.KeyPress = [&](int& k) { seen.push_back(k); };
    p.b.setDefault(true);
    p.box.SetFocus();
    // Enter goes to the default button although the text box has the focus, and the box's KeyPress
    // is not told. The test sends both Return and the keypad's Enter, as Qt gives them different
    // key codes.
    key(p.box, Qt::Key_Return);
    EXPECT_EQ(p.bClicks, 1);
    EXPECT_TRUE(seen.empty());
    // Moving Default to another button moves what Enter does.
    p.a.setDefault(true);
    EXPECT_FALSE(p.b.Default());
    key(p.box, Qt::Key_Enter);
    EXPECT_EQ(p.aClicks, 1);
    EXPECT_EQ(p.bClicks, 1);
    // With the Default button hidden, KeyPress sees Enter and nothing is clicked.
    p.a.setVisible(false);
    key(p.box, Qt::Key_Return);
    // This one 13 comes from the last key press alone; the two earlier ones went to a default
    // button and left the list empty.
    EXPECT_EQ(seen, std::vector<int>{13});
    EXPECT_EQ(p.aClicks, 1);
}

TEST_F(FormsTest, KeyPressMayChangeOrDropKeysAndPasteArrivesAsControlCode)
{
    TestPage& p = page();
    int changes = 0;
    p.box.Change = [&] { ++changes; };
    std::vector<int> seen;
    // The handler gets the key by reference, and what it leaves there is what the box acts on: 0
    // drops the key, another value replaces it. Subtracting 32 turns an ASCII small letter into
    // its capital, so "axb" arrives as "AB".
    p.box.KeyPress = [&](int& k) {
        seen.push_back(k);
        if (k == 'x')
            k = 0;
        else if (k >= 'a' && k <= 'z')
            k -= 32;
        else if (k == 22)
            k = 0;
    };
    p.box.SetFocus();
    type(p.box, QStringLiteral("axb"));
    EXPECT_EQ(p.box.Text(), QStringLiteral("AB"));
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    // Both paste shortcuts reach KeyPress as code 22, the control code of Ctrl+V, so one test in
    // the handler blocks both. Backspace arrives as 8 and is let through.
    key(p.box, Qt::Key_V, Qt::ControlModifier);
    key(p.box, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(p.box.Text(), QStringLiteral("AB"));
    key(p.box, Qt::Key_Backspace);
    EXPECT_EQ(p.box.Text(), QStringLiteral("A"));
    EXPECT_EQ(seen, (std::vector<int>{'a', 'x', 'b', 22, 22, 8}));
    p.box.setText(QStringLiteral("code"));
    // Change fired for A, for B, for the backspace and for setText(). The dropped x and the two
    // dropped pastes left the text alone and do not count.
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(p.box.lineEdit()->contextMenuPolicy(), Qt::NoContextMenu);
}

TEST_F(FormsTest, ChangeMayRewriteTheTextFromInsideItself)
{
    TestPage& p = page();
    // Setting the text inside Change fires Change again. The length test ends the recursion:
    // "abcdef" is cut to "abc", and the inner call finds 3 characters and does nothing.
    p.box.Change = [&] {
        if (p.box.Text().size() > 3)
            p.box.setText(p.box.Text().left(3));
    };
    p.box.setText(QStringLiteral("abcdef"));
    EXPECT_EQ(p.box.Text(), QStringLiteral("abc"));
}

TEST_F(FormsTest, AHandlerMayUnloadItsOwnPageAndNothingRunsAfter)
{
    TestPage& p = page();
    int after = 0;
    // The handler keeps running after Unload(), so the page must outlive it: after reaches 1, and
    // p is still readable below. fireClick() on the unloaded page must not reach b's handler.
    p.a.Click = [&] {
        p.Unload();
        p.Unload(); // twice is harmless
        p.b.fireClick();
        ++after;
    };
    p.b.Click = [&] { ADD_FAILURE() << "handler ran on an unloaded page"; };
    click(p.a);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(p.isUnloaded());
    settle();
    EXPECT_TRUE(page_.isNull());
}

TEST_F(FormsTest, TimersStopAtUnload)
{
    TestPage& p = page();
    int ticks = 0;
    p.tick.Tick = [&] { ++ticks; };
    p.tick.setInterval(10);
    p.tick.setEnabled(true);
    // A loaded machine may be slow to deliver the first tick.
    for (int waited = 0; ticks == 0 && waited < 3000; waited += 20)
        QTest::qWait(20);
    EXPECT_GT(ticks, 0);
    p.Unload();
    int atUnload = ticks;
    // Six intervals of 10 ms, long enough for a timer left running to tick again. ticks is a local
    // of the test, so it can be read even if the page has gone during the wait.
    QTest::qWait(60);
    EXPECT_EQ(ticks, atUnload);
}

TEST_F(FormsTest, FloodFillStopsAtTheBoundaryColour)
{
    TestPage& p = page();
    p.setScaleMode(ScaleMode::Pixels);
    p.setAutoRedraw(true);
    const Colour edge = 0x101010;
    p.setDrawWidth(1);
    // A diamond drawn with diagonal lines is the hardest case for leaks.
    p.Line(50, 10, 90, 50, edge);
    p.LineTo(50, 90, edge);
    p.LineTo(10, 50, edge);
    p.LineTo(50, 10, edge);
    p.setFillStyle(0);
    p.setFillColor(0x0000FF);
    p.FloodFill(50, 50, edge);
    QImage img = p.composed();
    EXPECT_EQ(fromRgb(img.pixel(50, 50)), 0x0000FFu);
    // Two pixels below the top corner, where the inside is narrowest: the fill must get into the
    // tip as well as stay inside.
    EXPECT_EQ(fromRgb(img.pixel(50, 12)), 0x0000FFu);
    EXPECT_EQ(fromRgb(img.pixel(5, 5)), 0x000000u);     // outside
    EXPECT_EQ(fromRgb(img.pixel(91, 50)), 0x000000u);
    EXPECT_EQ(fromRgb(img.pixel(50, 10)), edge);         // edge untouched
    p.setScaleMode(ScaleMode::Twips);
}

// A fill reaches every pixel a plain four-way search through what the
// surface shows reaches, and no other: across the tiles the fill composes
// the picture in, with the boundary on either layer, and over the whole
// surface when nothing closes it in.
TEST_F(FormsTest, FloodFillReachesWhatAPlainSearchOfTheShownPictureReaches)
{
    const Colour edge = 0x00C000;
    struct Case {
        const char* what;
        // Chooses the AutoRedraw setting used while the boundary is drawn. The fill itself is
        // always made with AutoRedraw on, so with false here it must stop at a boundary that lies
        // on the other layer.
        bool edgeOnPersistent; // the boundary's layer; the fill goes to the persistent one
        std::function<void(TestPage&)> draw;
        QPoint seed;
    };
    const Case cases[] = {
        {"a ring across tile corners", true,
         [&](TestPage& p) { p.Circle(128, 128, 90, edge); p.Print(QStringLiteral("text in the ring")); },
         QPoint(128, 128)},
        {"a boundary on the other layer", false,
         [&](TestPage& p) {
             p.Line(60, 60, 200, 70, edge);
             p.LineTo(130, 260, edge);
             p.LineTo(60, 60, edge);
         },
         QPoint(120, 100)},
        {"nothing closing it in", true, [&](TestPage& p) { p.Line(10, 10, 300, 40, edge); }, QPoint(500, 500)},
        {"a seed on the boundary", true, [&](TestPage& p) { p.Line(10, 10, 300, 10, edge); }, QPoint(100, 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestPage& p = page();
        p.setScaleMode(ScaleMode::Pixels);
        p.setAutoRedraw(c.edgeOnPersistent);
        // Text is printed in a colour other than the boundary's, so it does not stop the fill and
        // is painted over like the background.
        p.setForeColor(0xFFFFFF);
        p.CurrentX = 100;
        p.CurrentY = 120;
        c.draw(p);
        // The search reads this untouched copy and writes to expected, so pixels it has already
        // filled cannot affect where it goes next.
        const QImage before = p.composed();
        const QRgb edgeRgb = toQColor(edge).rgb();
        QImage expected = before;
        std::vector<QPoint> todo;
        // A seed on the boundary leaves the list empty, so expected stays equal to the picture
        // before: the fill must change nothing.
        if (before.pixel(c.seed) != edgeRgb)
            todo.push_back(c.seed);
        std::vector<bool> seen(size_t(before.width()) * before.height());
        while (!todo.empty()) {
            const QPoint q = todo.back();
            todo.pop_back();
            // Neighbours are pushed unchecked, so points outside the picture do turn up here. The
            // bounds test has to come first, since the two after it index by the point; the seen
            // test keeps neighbours from pushing each other for ever.
            if (!before.rect().contains(q) || seen[size_t(q.y()) * before.width() + q.x()] ||
                before.pixel(q) == edgeRgb)
                continue;
            seen[size_t(q.y()) * before.width() + q.x()] = true;
            expected.setPixel(q, toQColor(0x2040F0).rgb());
            for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
                todo.push_back(q + d);
        }
        p.setAutoRedraw(true);
        p.setFillStyle(0);
        p.setFillColor(0x2040F0);
        p.FloodFill(c.seed.x(), c.seed.y(), edge);
        EXPECT_TRUE(p.composed() == expected);
        p.setFillStyle(1);
        // The cases share one page, and Cls clears only the layer AutoRedraw selects, so it is
        // called once for each setting. Otherwise one case's drawing would show up in the next.
        p.Cls();
        p.setAutoRedraw(false);
        p.Cls();
        p.setScaleMode(ScaleMode::Twips);
    }
}

// Pages that have gone leave their pictures' renderings kept only up to a
// bound, however many pictures at whatever sizes they showed.
TEST_F(FormsTest, RenderingsOfPicturesNoPageHoldsStayWithinABound)
{
    class PicturePage : public Form {
    public:
        PicturePage() : Form(QStringLiteral("PicturePage")) {}
        Image img{this, "img"};
    };
    const long long before = Picture::renderedBytes();
    QStringList files;
    for (const char* folder : {":/assets/compounds", ":/assets/atoms"})
        for (const QString& f : QDir(QString::fromLatin1(folder)).entryList({QStringLiteral("*.svg")}))
            files << QString::fromLatin1(folder) + '/' + f;
    // Enough pictures for the growing sizes to add up; with only a few, the limit below might hold
    // without anything being discarded.
    ASSERT_GE(files.size(), 12);
    int size = 3000;
    for (const QString& file : files) {
        auto* page = new PicturePage;
        page->img.Move(0, 0, size, size);
        page->img.setPicture(Picture::load(file));
        page->Show();
        // Paints at once, so the picture is rendered before the page is unloaded.
        page->repaint();
        page->Unload();
        settle();
        // 150 twips are 10 px, so the pictures are shown at 200, 210, 220 px and so on, and no two
        // renderings share a size.
        size += 150;
    }
    EXPECT_LE(Picture::renderedBytes(), before + Picture::kRecentBytes);
}

// A drawing's parsed form is kept only while a picture holds it and it may
// be drawn at a new size: one drawn at a single size gives it up once
// rendered, and a page loading it again draws from the renderings kept
// without parsing anything. One drawn at more sizes keeps it while held.
TEST_F(FormsTest, ParsedDrawingsGoOnceRenderedOrWithTheirPages)
{
    const QStringList files = QDir(QStringLiteral(":/assets/compounds")).entryList({QStringLiteral("*.svg")});
    ASSERT_GE(files.size(), 2);
    const QString oneSize = QStringLiteral(":/assets/compounds/") + files[0];
    const QString twoSizes = QStringLiteral(":/assets/compounds/") + files[1];
    QImage canvas(400, 400, QImage::Format_RGB32);
    auto draw = [&](const Picture& pic, int size) {
        QPainter p(&canvas);
        pic.draw(p, QRectF(0, 0, size, size), false);
    };
    // The count covers pictures held elsewhere too, so the checks compare with this starting value
    // rather than with zero.
    const int before = Picture::parsedDrawings();
    // An optional lets the test drop the picture at a chosen moment with reset(), as a page does
    // when it goes.
    std::optional<Picture> held = Picture::load(oneSize);
    EXPECT_EQ(Picture::parsedDrawings(), before + 1);
    draw(*held, 123);
    EXPECT_EQ(Picture::parsedDrawings(), before) << "rendered at its one size";
    held.reset();
    const long long rendered = Picture::renderedBytes();
    ASSERT_GT(rendered, 0);
    held = Picture::load(oneSize);
    // The same size as before, so the kept rendering can serve: neither the parsed drawings nor
    // the rendered bytes may grow.
    draw(*held, 123);
    EXPECT_EQ(Picture::parsedDrawings(), before);
    EXPECT_EQ(Picture::renderedBytes(), rendered) << "drawn from the rendering kept";
    held.reset();

    held = Picture::load(twoSizes);
    draw(*held, 100);
    // The second size is what makes the difference: after one size the parsed form would be gone,
    // as shown above, and from the second on it stays while a picture holds it.
    draw(*held, 150);
    EXPECT_EQ(Picture::parsedDrawings(), before + 1) << "moving through sizes";
    const Picture copy = *held;
    held.reset();
    EXPECT_EQ(Picture::parsedDrawings(), before + 1) << "a copy still holds it";
    draw(copy, 200);
    EXPECT_EQ(Picture::parsedDrawings(), before + 1);
}

// Texts in large type printed on a surface are kept as pictures only up to
// the surface's bound, however many different ones it prints, and a new
// surface starts with none of them.
TEST_F(FormsTest, PicturesOfLargePrintedTextsStayWithinTheSurfacesBound)
{
    TestPage& p = page();
    p.setScaleMode(ScaleMode::Pixels);
    p.setAutoRedraw(true);
    p.setDrawFont(Font(QStringLiteral("Times New Roman"), 72));
    EXPECT_EQ(p.keptTextBytes(), 0);
    qsizetype most = 0;
    // Each text differs by its number, so a kept picture cannot be used again and the store has to
    // grow. The starting point shifts by a few pixels too, so texts are printed at varying places.
    for (int i = 0; i < 40; ++i) {
        p.CurrentX = i % 7;
        p.CurrentY = i % 5;
        p.Print(QStringLiteral("Wide words %1").arg(i));
        most = std::max(most, p.keptTextBytes());
    }
    // Guards the next check: a surface that kept nothing at all would also stay within the bound.
    EXPECT_GT(most, Surface::kKeptTextBytes / 2) << "the texts are kept up to the bound";
    EXPECT_LE(most, Surface::kKeptTextBytes);
    p.Cls();
    TestPage other;
    EXPECT_EQ(other.keptTextBytes(), 0);
}

// What a page freed as it went is given back to the system once the event
// loop runs again, in one release for several pages.
TEST_F(FormsTest, FreedMemoryGoesBackAfterPagesGo)
{
    // Lets releases still pending from earlier pages happen now, so they are not counted below.
    settle();
    const int before = freedMemoryReturns();
    for (int i = 0; i < 3; ++i) {
        auto* gone = new TestPage;
        gone->Show();
        gone->Unload();
        // Delivers only the deferred deletions, so the pages are destroyed while other events stay
        // queued. That is why the count has not moved after the loop and rises by one, not three,
        // when events are processed.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(freedMemoryReturns(), before);
    QApplication::processEvents();
    EXPECT_EQ(freedMemoryReturns(), before + 1);
}

TEST_F(FormsTest, DrawingSurvivesAndClsClearsTheCurrentLayer)
{
    TestPage& p = page();
    p.setScaleMode(ScaleMode::Pixels);
    p.setAutoRedraw(false);
    p.Line(0, 0, 20, 20, 0x00FF00, BoxStyle::BF);
    // The box was drawn with AutoRedraw off and must still show after a repaint.
    p.repaint();
    EXPECT_EQ(fromRgb(p.composed().pixel(10, 10)), 0x00FF00u);
    p.setAutoRedraw(true);
    p.Line(30, 0, 40, 10, 0xFF0000, BoxStyle::BF);
    p.setAutoRedraw(false);
    // AutoRedraw is off again here, so only the first box goes; the second was drawn with it on
    // and stays.
    p.Cls();
    EXPECT_EQ(fromRgb(p.composed().pixel(10, 10)), 0x000000u);
    EXPECT_EQ(fromRgb(p.composed().pixel(35, 5)), 0xFF0000u);
    p.setScaleMode(ScaleMode::Twips);
}

TEST_F(FormsTest, PrintMovesTheCurrentPointAsTheLineRequires)
{
    TestPage& p = page();
    p.setDrawFont(Font(QStringLiteral("Times New Roman"), 30));
    p.CurrentX = 100;
    p.CurrentY = 200;
    // With false the line is left open: the point moves right by the text's width and keeps its
    // height, so the next Print continues the line.
    p.Print(QStringLiteral("H2"), false);
    EXPECT_NEAR(p.CurrentX, 100 + p.TextWidth(QStringLiteral("H2")), 1e-6);
    EXPECT_DOUBLE_EQ(p.CurrentY, 200);
    p.Print(QStringLiteral("O"));
    // Ending the line returns to 0, not to the 100 where the line began, and moves down by one
    // text height.
    EXPECT_DOUBLE_EQ(p.CurrentX, 0);
    EXPECT_DOUBLE_EQ(p.CurrentY, 200 + p.TextHeight(QStringLiteral("O")));
    // An empty text still has a line's height.
    EXPECT_GT(p.TextHeight(QString()), 0);
}

TEST_F(FormsTest, AClickOnThePageDeactivatesThePopupOnceAndStillLands)
{
    TestPage& p = page();
    auto* pop = new Popup;
    pop->Show();
    EXPECT_EQ(activePopup(), pop);
    QPointer<Popup> guard(pop);
    click(p.a);
    EXPECT_EQ(p.aClicks, 1);
    // Stops the test if the pop-up is already destroyed, since the next lines read its members. It
    // must be unloaded by now but deleted only when the event loop runs.
    ASSERT_FALSE(guard.isNull());
    EXPECT_EQ(pop->deactivations, 1);
    EXPECT_TRUE(pop->isUnloaded());
    settle();
    EXPECT_TRUE(guard.isNull());
}

TEST_F(FormsTest, APopupsOwnButtonActsWithoutDeactivatingIt)
{
    page();
    auto* pop = new Popup;
    pop->Show();
    QPointer<Popup> guard(pop);
    click(pop->ok);
    ASSERT_FALSE(guard.isNull());
    EXPECT_EQ(pop->okClicks, 1);
    // The handler's own Unload() must not count as a deactivation, or Form_Deactivate would run as
    // well.
    EXPECT_EQ(pop->deactivations, 0);
    EXPECT_EQ(activePopup(), nullptr);
}

TEST_F(FormsTest, ASecondPopupDeactivatesTheFirst)
{
    page();
    auto* first = new Popup;
    first->Show();
    auto* second = new Popup;
    second->Show();
    EXPECT_EQ(first->deactivations, 1);
    EXPECT_EQ(activePopup(), second);
    // Focus moved to the page takes activation from the pop-up too.
    page().a.SetFocus();
    EXPECT_EQ(second->deactivations, 1);
}

TEST_F(FormsTest, LabelsWrapAtBlanksAndKeepLineBreaks)
{
    TestPage& p = page();
    Label& l = p.lbl;
    l.setFont(Font(QStringLiteral("Times New Roman"), 30));
    l.setCaption(QStringLiteral("one two three"));
    // 15 twips a pixel, plus one pixel to spare: room for "one two " but not for the third word.
    // The blank at the break is dropped from the first line.
    l.setWidth(textWidthPx(l.font(), QStringLiteral("one two ")) * 15 + 15);
    EXPECT_EQ(l.layoutLines(), (QStringList{QStringLiteral("one two"), QStringLiteral("three")}));
    // A label exactly as wide as its caption keeps it on one line wherever
    // its edges round to.
    l.setCaption(QStringLiteral("of the element."));
    l.setWidth(textWidthPx(l.font(), l.Caption()) * 15);
    // Fifteen positions one twip apart cover every offset within a pixel, so each way the edges
    // can round is tried.
    for (int dl = 0; dl < 15; ++dl) {
        l.setLeft(1000 + dl);
        EXPECT_EQ(l.layoutLines().size(), 1) << "at Left " << 1000 + dl;
    }
    l.setWidth(15000);
    l.setCaption(QStringLiteral("a\rb\r\nc\nd"));
    // A lone CR, a CR LF pair and a lone LF are one break each, which gives four lines; counting
    // the pair twice would give five.
    EXPECT_EQ(l.layoutLines().size(), 4);
    l.setAutoSize(true);
    l.setCaption(QStringLiteral("wide text "));
    // AutoSize counts the trailing blank and rounds the width up to a whole pixel before turning
    // it into twips.
    EXPECT_NEAR(l.Width(), std::ceil(textWidthPx(l.font(), QStringLiteral("wide text "))) * 15, 1e-6);
}

TEST_F(FormsTest, AMoveToAPageThatDoesNotExistLeadsToTheMenu)
{
    TestPage& p = page();
    p.goTo(QStringLiteral("frmNoSuchPage"));
    settle();
    EXPECT_EQ(currentName(), QStringLiteral("MainMenu"));
    // The page left behind is destroyed even though its target did not exist.
    EXPECT_TRUE(page_.isNull());
}

TEST_F(FormsTest, APopupTakesTheKeyboardAndGivesItBackWithoutFocusEvents)
{
    TestPage& p = page();
    p.box.SetFocus();
    p.log.clear();
    auto* pop = new Popup;
    pop->Show();
    EXPECT_EQ(Host::instance().focused(), &pop->ok);
    // Two notions of focus are kept apart: the host's is the control that gets the keys, the
    // page's is the one it will go back to.
    EXPECT_EQ(p.ActiveControl(), &p.box); // the page keeps its own active control
    keyToFocus(Qt::Key_Return);           // OK closes the box
    EXPECT_EQ(pop->okClicks, 1);
    EXPECT_EQ(Host::instance().focused(), &p.box);
    // Neither "Lbox " on opening nor "Gbox " on closing: to the page's handlers the text box never
    // lost the focus.
    EXPECT_EQ(p.log, "");
}
