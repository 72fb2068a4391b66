// Repainting only what changed: the regions a change asks to repaint, the
// drawing layers a page or picture box keeps, and every page looking the same
// after a run of small repaints as after painting it whole.
#include <QBackingStore>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QWindow>
#include <QPainter>
#include <QScreen>

#include "support/page_test.h"

using namespace forms;

namespace {

// A page of many small labels, as the periodic table lays them out.
class GridPage : public Form {
public:
    GridPage() : Form(QStringLiteral("GridPage"))
    {
        for (int i = 0; i < 40; ++i) {
            Label& l = cells.add(i);
            l.Move(300 + (i % 10) * 900, 300 + (i / 10) * 900, 855, 855);
            l.setCaption(QString::number(i));
            l.setBackColor(0x303030);
            l.setForeColor(0xFFFFFF);
        }
        box.Move(300, 5000, 1500, 1500);
    }
    ControlArray<Label> cells{this, "cells"};
    PictureBox box{this, "box"};
};

// Collects the regions a widget is asked to paint.
class PaintLog : public QObject {
public:
    explicit PaintLog(QWidget* w) { w->installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            painted |= static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

class Repaint : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        page = new GridPage;
        page->Show();
        settle();
        log = std::make_unique<PaintLog>(page);
    }
    void TearDown() override
    {
        log.reset();
        page->Unload();
        PageTest::TearDown();
    }
    QRegion repaintedAfter(const std::function<void()>& change)
    {
        settle();
        log->painted = QRegion();
        change();
        settle();
        return log->painted;
    }
    // Prints a text on the page letter by letter, each letter in the next
    // colour of a run, and draws the same letters directly on a picture.
    void printLetters(QPainter& direct, const FontMetrics& fm, const QString& text, double x, double y,
                      Colour& colour)
    {
        double at = x;
        for (QChar c : text) {
            page->setForeColor(colour);
            page->Print(QString(c), false);
            direct.setPen(toQColor(colour));
            direct.drawText(QPointF(at, y + fm.ascent), QString(c));
            at += fm.metrics.horizontalAdvance(QString(c));
            colour = (colour * 7 + 0x203040) & 0xFFFFFF;
        }
    }
    // A picture drawn on a clear image as the page shows it, over its colour.
    QImage overThePage(const QImage& drawn) const
    {
        QImage shown(drawn.size(), QImage::Format_RGB32);
        shown.fill(toQColor(page->BackColor()));
        QPainter(&shown).drawImage(0, 0, drawn);
        return shown;
    }
    GridPage* page = nullptr;
    std::unique_ptr<PaintLog> log;
};

} // namespace

TEST_F(Repaint, AChangedControlRepaintsOnlyWhereItWasAndIsNow)
{
    Label& cell = page->cells[12];
    const QRect was = cell.pixelRect();
    EXPECT_EQ(repaintedAfter([&] { cell.setCaption(QStringLiteral("Na")); }), QRegion(was));
    EXPECT_EQ(repaintedAfter([&] { cell.setBackColor(0x0000FF); }), QRegion(was));

    const QRegion moved = repaintedAfter([&] { cell.Move(cell.Left(), 7000); });
    EXPECT_EQ(moved, QRegion(was) | cell.pixelRect());

    const QRect here = cell.pixelRect();
    EXPECT_EQ(repaintedAfter([&] { cell.setVisible(false); }), QRegion(here));
    EXPECT_EQ(repaintedAfter([&] { cell.setVisible(true); }), QRegion(here));
}

TEST_F(Repaint, ADrawingRepaintsItsOwnBoundsAndLayersAreMadeOnFirstDrawing)
{
    EXPECT_FALSE(page->hasLayers()) << "a page that never draws keeps no layers";
    page->setScaleMode(ScaleMode::Pixels);
    const QRegion line = repaintedAfter([&] { page->Line(100, 600, 200, 620, 0x00FF00, BoxStyle::BF); });
    EXPECT_TRUE(page->hasLayers());
    EXPECT_TRUE(line.boundingRect().contains(QRect(100, 600, 101, 21)));
    EXPECT_LE(line.boundingRect().width(), 110);
    EXPECT_LE(line.boundingRect().height(), 30);

    const QRegion cls = repaintedAfter([&] { page->Cls(); });
    EXPECT_EQ(cls, line) << "Cls repaints what was drawn, not the page";

    page->setScaleMode(ScaleMode::Twips);
    // A picture box's layers are the size of the box, and grow with it.
    PictureBox& box = page->box;
    EXPECT_FALSE(box.hasLayers());
    box.setScaleMode(ScaleMode::Pixels);
    box.PSet(5, 5, 0xFFFFFF);
    EXPECT_EQ(box.composed().size(), QSize(96, 96));
    box.Move(300, 5000, 3000, 1500);
    box.PSet(150, 5, 0xFFFFFF);
    EXPECT_EQ(box.composed().size(), QSize(196, 96));
    EXPECT_EQ(fromRgb(box.composed().pixel(5, 5)), 0xFFFFFFu) << "growing keeps what was drawn";
}

// Large text is laid over the layer from a picture of it; the pixels must be
// those of drawing it there directly, on a clear layer and over a drawing.
TEST_F(Repaint, LargePrintedTextBlendsAsDrawnDirectly)
{
    page->setScaleMode(ScaleMode::Pixels);
    page->setDrawFont(Font(QStringLiteral("Times New Roman"), 72));
    const FontMetrics& fm = fontMetrics(page->drawFont());
    QImage expected(page->composed().size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    QPainter p(&expected);
    p.setFont(fm.font);
    p.setPen(QColor(0, 0, 0));
    p.fillRect(QRect(100, 100, 30, 200), toQColor(0x00FF00));
    page->Line(100, 100, 129, 299, 0x00FF00, BoxStyle::BF);
    for (int round = 0; round < 2; ++round) {
        for (auto [x, y, colour] : {std::tuple{100.37, 120.6, 0x0000FFu}, std::tuple{233.9, 251.25, 0xFF00FFu}}) {
            page->CurrentX = x;
            page->CurrentY = y;
            // Letter by letter, as the rainbow captions print.
            printLetters(p, fm, QStringLiteral("Valtorin gjf"), x, y, colour);
        }
    }
    p.end();
    EXPECT_EQ(page->composed(), overThePage(expected));
}

// A caption cleared with a solid box and printed again over it letter by
// letter is copied from pictures of its letters already laid over the box's
// colour; the pixels must still be those of drawing it directly: where the
// letters overlap one another, where something was drawn on the box first,
// where a line break brings the next line close, when the box changes colour,
// on either layer, and within the bound of what the surface keeps.
TEST_F(Repaint, ACaptionPrintedOverItsClearedBoxShowsWhatDrawingItDirectlyShows)
{
    page->setScaleMode(ScaleMode::Pixels);
    page->setDrawFont(Font(QStringLiteral("Times New Roman"), 72));
    const FontMetrics& fm = fontMetrics(page->drawFont());
    const QRect box(0, 80, 760, 420);
    for (const bool persistent : {true, false}) {
        SCOPED_TRACE(persistent ? "on the persistent layer" : "on the other layer");
        page->setAutoRedraw(true);
        page->Cls();
        page->setAutoRedraw(persistent);
        QImage expected(page->composed().size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        QPainter p(&expected);
        p.setFont(fm.font);
        const Colour boxes[] = {0x000000, 0x000000, 0x203040, 0x000000, 0x203040};
        for (int round = 0; round < 5; ++round) {
            SCOPED_TRACE(round);
            // The same colours each round, so the letters' pictures are
            // taken again over boxes of another colour.
            Colour colour = 0x0000FF;
            page->Line(box.left(), box.top(), box.right(), box.bottom(), boxes[round], BoxStyle::BF);
            p.fillRect(box, toQColor(boxes[round]));
            if (round == 1) {
                // Drawn on the box before the letters come over it.
                page->Line(70, 140, 700, 150, 0xFFFFFF);
                QPen pen(toQColor(0xFFFFFF));
                pen.setCapStyle(Qt::RoundCap);
                p.setPen(pen);
                p.drawLine(QPointF(70, 140), QPointF(700, 150));
            }
            const double x = 80.3 + round % 2, y = 95.6;
            page->CurrentX = x;
            page->CurrentY = y;
            // Letters that lean into each other, as the title's do.
            printLetters(p, fm, QStringLiteral("AVAWaTyf"), x, y, colour);
            // Two lines at once, the descenders of the first over the
            // capitals of the second, which starts at the left edge.
            page->CurrentX = x;
            page->CurrentY = y + 180;
            // In the last round each line is printed on a box of the page's
            // colour of its own.
            const bool opaqueText = round == 4;
            page->setFontTransparent(!opaqueText);
            page->setForeColor(colour);
            page->Print(QStringLiteral("gjyq\nTTTT"));
            page->setFontTransparent(true);
            p.setPen(toQColor(colour));
            const QPointF lines[] = {{x, y + 180}, {0, y + 180 + fm.lineHeight}};
            const QString texts[] = {QStringLiteral("gjyq"), QStringLiteral("TTTT")};
            for (int i = 0; i < 2; ++i) {
                if (opaqueText)
                    p.fillRect(QRectF(lines[i], QSizeF(fm.metrics.horizontalAdvance(texts[i]), fm.lineHeight)),
                               toQColor(page->BackColor()));
                p.drawText(lines[i] + QPointF(0, fm.ascent), texts[i]);
            }
            EXPECT_EQ(page->composed(), overThePage(expected));
            EXPECT_LE(page->keptTextBytes(), Surface::kKeptTextBytes);
        }
    }
    page->setAutoRedraw(true);
    page->Cls();
}

namespace {

// The smallest rectangle holding every pixel that is not fully transparent.
QRect inkedBounds(const QImage& img)
{
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != 0)
                r |= QRect(x, y, 1, 1);
    return r;
}

} // namespace

// A caption cleared and printed again letter by letter, as a rainbow title
// is on every tick, repaints only the rectangle its letters' pixels reach.
TEST_F(Repaint, ACaptionPrintedAgainRepaintsOnlyWhereItsLettersReach)
{
    page->setScaleMode(ScaleMode::Pixels);
    page->setDrawFont(Font(QStringLiteral("Times New Roman"), 72));
    const FontMetrics& fm = fontMetrics(page->drawFont());
    const QString caption = QStringLiteral("Valtorin");
    const QPointF start(700.4, 320.7);
    QImage ink(page->composed().size(), QImage::Format_ARGB32_Premultiplied);
    ink.fill(Qt::transparent);
    QPainter p(&ink);
    p.setFont(fm.font);
    p.setPen(Qt::white);
    double at = start.x();
    for (QChar c : caption) {
        p.drawText(QPointF(at, start.y() + fm.ascent), QString(c));
        at += fm.metrics.horizontalAdvance(QString(c));
    }
    p.end();
    auto paintCaption = [&](Colour colour) {
        page->Line(680, 300, 1200, 460, 0x000000, BoxStyle::BF);
        page->CurrentX = start.x();
        page->CurrentY = start.y();
        for (QChar c : caption) {
            page->setForeColor(colour);
            page->Print(QString(c), false);
            colour = (colour * 7 + 0x203040) & 0xFFFFFF;
        }
    };
    paintCaption(0x0000FF);
    const QRegion again = repaintedAfter([&] { paintCaption(0xFF00FF); });
    EXPECT_EQ(again.boundingRect(), inkedBounds(ink));
    // Cleared, only the letters' place repaints; cleared again, nothing.
    EXPECT_EQ(repaintedAfter([&] { page->Line(680, 300, 1200, 460, 0x000000, BoxStyle::BF); }).boundingRect(),
              inkedBounds(ink));
    EXPECT_TRUE(repaintedAfter([&] { page->Line(680, 300, 1200, 460, 0x000000, BoxStyle::BF); }).isEmpty());
}

// Where a solid box makes a layer opaque the page copies the layer instead
// of painting the background and blending over it; what it shows must be
// what the layers compose to, also once a layer is cleared.
TEST_F(Repaint, AnOpaqueLayerShowsWhatItsLayersCompose)
{
    page->setScaleMode(ScaleMode::Pixels);
    page->setBackColor(0x406080);
    // Painted as a repaint of the first box and of the area around it.
    const QRect box(720, 320, 181, 101);
    const QRect area(700, 300, 300, 200);
    auto shows = [&](const char* after) {
        for (const QRect& part : {box, area}) {
            QImage shown(page->size(), QImage::Format_RGB32);
            shown.fill(Qt::black);
            page->render(&shown, part.topLeft(), QRegion(part), QWidget::DrawChildren);
            EXPECT_EQ(shown.copy(part), page->composed().copy(part)) << after;
        }
    };
    page->setDrawFont(Font(QStringLiteral("Times New Roman"), 48));
    page->Line(720, 320, 900, 420, 0x2040C0, BoxStyle::BF);
    page->CurrentX = 730;
    page->CurrentY = 330;
    page->setForeColor(0xFFFF00);
    page->Print(QStringLiteral("Na"));
    shows("a box with text on it");
    page->Line(850, 400, 980, 480, 0x00FF00, BoxStyle::BF);
    shows("a second box over the edge of the first");
    page->Cls();
    shows("the layer cleared");

    page->setAutoRedraw(true);
    page->Line(720, 320, 900, 420, 0xC02040, BoxStyle::BF);
    page->setAutoRedraw(false);
    page->Line(760, 340, 800, 480, 0xFFFFFF, BoxStyle::BF);
    page->Circle(800, 380, 40, 0x000000);
    shows("a drawing over a box on the persistent layer");
    page->Cls();
    shows("the drawing cleared, the persistent box kept");
    page->setAutoRedraw(true);
    page->Cls();
    shows("both layers cleared");
}

namespace {

// Pixels that differ by more than a trace of antialiasing. Large text drawn
// under a different clip (a pop-up over part of it) may round its edges one
// level apart; a stale or missing repaint differs by far more.
int pixelsApart(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if (ra[x] != rb[x] &&
                (std::abs(qRed(ra[x]) - qRed(rb[x])) > 32 || std::abs(qGreen(ra[x]) - qGreen(rb[x])) > 32 ||
                 std::abs(qBlue(ra[x]) - qBlue(rb[x])) > 32))
                ++n;
    }
    return n;
}

class OnScreen : public PageTest {
protected:
    // On a real window system the window is shown only once the server has
    // mapped it; until then nothing painted reaches the screen.
    void SetUp() override
    {
        PageTest::SetUp();
        QElapsedTimer waited;
        waited.start();
        while (!Host::instance().windowHandle()->isExposed() && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // Repaints what is pending without letting the pages' timers run by
    // themselves: the test ticks them, so both pictures see the same state.
    static void flush()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // What the screen shows, built up from the repaints so far: the window's
    // own store of its picture, which is what the window system is sent.
    static QImage onScreen()
    {
        flush();
        const QPaintDevice* store = Host::instance().backingStore()->paintDevice();
        if (!store || store->devType() != QInternal::Image)
            return QImage();
        return static_cast<const QImage*>(store)->convertToFormat(QImage::Format_RGB32);
    }
    static QImage paintedWhole() { return Host::instance().grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

class RepaintedPage : public OnScreen, public ::testing::WithParamInterface<QString> {};
class RepaintedPageWalk : public OnScreen {};

} // namespace

// Each step and tick repaints only what it changed; the picture on the screen
// must still be the one the whole page paints.
TEST_P(RepaintedPage, LooksTheSameAsPaintedWhole)
{
    RandomizeWith(11);
    QPointer<Form> page = Pages::show(GetParam());
    ASSERT_FALSE(page.isNull());
    for (int step = 0; step < 40; ++step) {
        ASSERT_EQ(pixelsApart(onScreen(), paintedWhole()), 0) << "after " << step << " steps";
        Form* now = current();
        if (!now)
            break;
        for (Control* t : now->controls())
            if (auto* tm = dynamic_cast<forms::Timer*>(t); tm && tm->isRunning())
                tm->fireTimer();
        auto* c = dynamic_cast<CommandButton*>(page ? page->findControl(QStringLiteral("cmdContinue")) : nullptr);
        if (!c || !c->Visible() || !c->Enabled() || page->isUnloaded())
            continue;
        c->press();
    }
}

INSTANTIATE_TEST_SUITE_P(AllPages, RepaintedPage, ::testing::ValuesIn(Pages::registered()),
                         [](const auto& info) { return info.param.toStdString(); });

// Moving from page to page as a student does, each page's own move on from
// the one before it: what the screen shows must be the new page and nothing
// left over from the old one.
TEST_F(RepaintedPageWalk, EveryPageArrivedAtLooksTheSameAsPaintedWhole)
{
    RandomizeWith(11);
    QPointer<Form> from = Pages::show(QStringLiteral("Welcome"));
    for (const QString& name : Pages::registered()) {
        ASSERT_FALSE(from.isNull()) << "before " << name.toStdString();
        from->goTo(name);
        // A score pop-up stands over no page: the next move starts from it.
        from = current() ? current() : Pages::find(name);
        ASSERT_EQ(pixelsApart(onScreen(), paintedWhole()), 0) << "arrived at " << name.toStdString();
        if (from)
            for (Control* c : from->controls())
                if (auto* t = dynamic_cast<forms::Timer*>(c); t && t->isRunning())
                    t->fireTimer();
        ASSERT_EQ(pixelsApart(onScreen(), paintedWhole()), 0) << "a tick on " << name.toStdString();
    }
}
