#include "shell/help_box.h"

#include <QPointer>

#include <algorithm>
#include <cmath>
#include <limits>

#include "forms/host.h"
#include "forms/keys.h"
#include "forms/pages.h"
#include "shell/layout.h"
#include "shell/palette.h"

using namespace forms;

namespace {

// Handed out by reference, so that freshBox and CloseHelpBox can assign it. A QPointer watches the
// box but does not own it.
QPointer<frmYellowHelp>& current()
{
    static QPointer<frmYellowHelp> box;
    return box;
}

// The page that was up when the box opened: leaving it takes the box along,
// while the page moved to may already have opened a box of its own.
QPointer<Form>& openedOver()
{
    static QPointer<Form> page;
    return page;
}

constexpr double kBoxWidth = 5820;
constexpr double kBoxHeight = 4200;

// A fresh box at its design place: across the middle of the screen, in the
// upper part of the page, where it covers no navigation button. The routines
// then fit it to its lines and keep it off the answers.
frmYellowHelp& freshBox()
{
    // This has to come before the assignment below: CloseHelpBox unloads whatever current() holds
    // and then clears it, so a later call would take down the new box.
    CloseHelpBox();
    auto* box = new frmYellowHelp;
    current() = box;
    // A page that opens a box while it loads is not up yet.
    Form* over = Pages::loading();
    // With no host the page stays null. A null page equals no real page, so CloseHelpBoxOpenedOver
    // then leaves the box standing.
    if (!over && Host::exists())
        over = Host::instance().currentPage();
    openedOver() = over;
    return *box;
}

std::array<QString, 8> pack(const QString& l1, const QString& l2, const QString& l3, const QString& l4,
                            const QString& l5, const QString& l6, const QString& l7, const QString& l8)
{
    return {l1, l2, l3, l4, l5, l6, l7, l8};
}

std::array<QString, 8> fromEngine(const std::array<std::string, 8>& lines)
{
    std::array<QString, 8> out;
    for (size_t i = 0; i < 8; ++i)
        out[i] = QString::fromStdString(lines[i]);
    return out;
}

void printCentred(frmYellowHelp& box, const std::array<QString, 8>& lines)
{
    box.CurrentY = 0;
    for (const QString& line : lines) {
        box.CurrentX = (box.Width() - box.TextWidth(line)) / 2;
        box.Print(line);
        box.printedLines << line;
    }
}

// Room the printed lines need: down to the lowest ink of their rows
// (raised and lowered characters reach a third of a line further) and as
// wide as the widest.
struct Needs {
    double height;
    double width;
};
Needs needsOf(const frmYellowHelp& box, const std::array<QString, 8>& lines, bool chem)
{
    const FontMetrics& fm = fontMetrics(box.drawFont());
    const double lh = box.TextHeight(QString()) / kTwipsPerPixel;
    double w = 0, bottom = 0;
    for (size_t row = 0; row < lines.size(); ++row) {
        const QString& line = lines[row];
        w = std::max(w, box.TextWidth(line));
        if (line.trimmed().isEmpty())
            continue;
        const double ink = row * lh + fm.ascent + fm.metrics.tightBoundingRect(line).bottom() + (chem ? lh / 3 : 0);
        bottom = std::max(bottom, ink);
    }
    return {bottom * kTwipsPerPixel, w};
}

// Space kept between the last line and OK, and on each side of a line.
constexpr double kLineGap = 90;
constexpr double kSideGap = 120;
constexpr double kSmallestFont = 12;

// The box at its own place: its font by the number of lines, stepped down
// only where a line would run past the box's sides, and the box made taller
// where its lines would reach down to OK.
void fitOwnBox(frmYellowHelp& box, const std::array<QString, 8>& lines, bool chem)
{
    box.setFontSize(HelpBoxFontSize(lines));
    while (box.FontSize() > kSmallestFont && needsOf(box, lines, chem).width > box.Width() - 2 * kSideGap)
        box.setFontSize(box.FontSize() - 1);
    CommandButton& ok = box.Command1;
    const double bottomMargin = box.Height() - ok.Top() - ok.Height();
    const double okTop = std::max(ok.Top(), needsOf(box, lines, chem).height + kLineGap);
    if (okTop > ok.Top()) {
        ok.setTop(okTop);
        box.setPopupGeometry(box.Left(), box.Top(), box.Width(), okTop + ok.Height() + bottomMargin);
    }
}

// A box laid over a page's shape keeps the shape's place and size: the font
// steps down until the lines stand above OK and inside the sides.
void fitOverShape(frmYellowHelp& box, const std::array<QString, 8>& lines)
{
    const CommandButton& ok = box.Command1;
    while (box.FontSize() > kSmallestFont) {
        const Needs n = needsOf(box, lines, false);
        if (n.height + kLineGap / 3 <= ok.Top() && n.width <= box.Width() - kSideGap / 4)
            break;
        box.setFontSize(box.FontSize() - 1);
    }
}

// What the box must leave in sight on the page: the buttons and boxes a
// student may answer with (every visible, enabled one but the navigation
// row), and, as far as it can, the words on the page.
bool isAnswer(const Control& c)
{
    static const QStringList nav = {QStringLiteral("cmdContinue"), QStringLiteral("cmdGoFast"),
                                    QStringLiteral("cmdGoBack"), QStringLiteral("cmdQuit")};
    if (!c.Visible() || !c.Enabled() || nav.contains(c.Name()))
        return false;
    return c.kind() == ControlKind::CommandButton || c.kind() == ControlKind::TextBox ||
           c.Name() == QStringLiteral("picFormulaGuess");
}

// Where the page's words are drawn, line by line, in screen pixels.
std::vector<QRectF> wordsOf(const Form& page, QPoint origin)
{
    std::vector<QRectF> out;
    for (const Control* c : page.controls()) {
        const auto* l = dynamic_cast<const Label*>(c);
        if (!l || !l->Visible() || l->Caption().trimmed().isEmpty())
            continue;
        const QRect r = l->pixelRect().translated(origin);
        const double lh = lineHeightPx(l->font());
        double y = r.top();
        for (const QString& line : l->layoutLines()) {
            const double w = std::min<double>(textWidthPx(l->font(), line), r.width());
            double x = r.left();
            if (l->alignment() == Alignment::Center)
                x += (r.width() - w) / 2;
            else if (l->alignment() == Alignment::Right)
                x += r.width() - w;
            if (!line.trimmed().isEmpty())
                out.emplace_back(x, y, w, std::min(lh, r.bottom() + 1 - y));
            y += lh;
        }
    }
    return out;
}

double area(const QRectF& a, const QRectF& b)
{
    const QRectF i = a.intersected(b);
    return i.isEmpty() ? 0 : i.width() * i.height();
}

// A box at its own place that would cover part of an open question's
// answers moves to where it covers none of them and as few of the page's
// words as it can, above the navigation row; its own place wins a tie.
void placeOwnBox(frmYellowHelp& box, const Form* page)
{
    if (!page || !page->isShown())
        return;
    const QPoint origin = page->mapToGlobal(page->clientOrigin());
    std::vector<QRectF> answers;
    for (const Control* c : page->controls())
        if (isAnswer(*c))
            answers.push_back(QRectF(c->pixelRect().translated(origin)).adjusted(-4, -4, 4, 4));
    const double w = box.Width() / kTwipsPerPixel;
    const double h = box.Height() / kTwipsPerPixel;
    const QRectF own(box.Left() / kTwipsPerPixel, box.Top() / kTwipsPerPixel, w, h);
    auto coversAnswer = [&](const QRectF& r) {
        return std::any_of(answers.begin(), answers.end(), [&](const QRectF& a) { return r.intersects(a); });
    };
    if (!coversAnswer(own))
        return;
    // The free area: the page above its navigation row.
    QRectF free(QPointF(origin), QSizeF(page->width(), page->height() - page->clientOrigin().y()));
    double navTop = free.bottom();
    for (const char* n : {"cmdContinue", "cmdGoFast", "cmdGoBack", "cmdQuit"})
        if (const Control* c = page->findControl(QString::fromLatin1(n)); c && c->Visible())
            navTop = std::min<double>(navTop, c->pixelRect().translated(origin).top() - 8);
    free.setBottom(navTop);
    const std::vector<QRectF> words = wordsOf(*page, origin);
    auto cost = [&](const QRectF& r) {
        double covered = 0;
        for (const QRectF& wd : words)
            covered += area(r, wd);
        // Nearer its own place is better, by a little.
        return covered + 0.01 * (std::abs(r.left() - own.left()) + std::abs(r.top() - own.top()));
    };
    QRectF best;
    double bestCost = std::numeric_limits<double>::max();
    constexpr int kSteps = 24;
    for (int i = 0; i <= kSteps; ++i)
        for (int j = 0; j <= kSteps; ++j) {
            const QRectF r(free.left() + (free.width() - w) * i / kSteps, free.top() + (free.height() - h) * j / kSteps,
                           w, h);
            if (free.width() < w || free.height() < h || coversAnswer(r))
                continue;
            if (const double c = cost(r); c < bestCost) {
                bestCost = c;
                best = r;
            }
        }
    if (best.isEmpty())
        return;
    box.setPopupGeometry(std::round(best.left()) * kTwipsPerPixel, std::round(best.top()) * kTwipsPerPixel,
                         box.Width(), box.Height());
}

void showOwn(const std::array<QString, 8>& lines, bool chem)
{
    frmYellowHelp& box = freshBox();
    box.setAutoRedraw(true);
    fitOwnBox(box, lines, chem);
    placeOwnBox(box, openedOver());
    box.Show();
    if (!chem) {
        printCentred(box, lines);
        return;
    }
    // The line height, never 0, even when line 1 is empty.
    const double offset = double(CInt(box.TextHeight(lines[0]) / 3));
    box.CurrentY = 0;
    for (const QString& line : lines) {
        box.CurrentX = (box.Width() - box.TextWidth(line)) / 2;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar ch = line[i];
            const QString s(ch);
            const bool sign = ch == '+' || ch == '-';
            double shift = 0;
            if (sign) {
                shift = -offset;
            } else if (ch.isDigit() && !(i == 0 || line[i - 1] == ' ')) {
                const bool charge = i + 1 < line.size() && (line[i + 1] == '+' || line[i + 1] == '-');
                shift = charge ? -offset : offset;
            }
            box.CurrentY += shift;
            box.Print(s, false);
            box.CurrentY -= shift;
        }
        box.Print(QString());
        box.printedLines << line;
    }
}

void showPlain(const std::array<QString, 8>& lines) { showOwn(lines, false); }
void showChem(const std::array<QString, 8>& lines) { showOwn(lines, true); }

} // namespace

frmYellowHelp::frmYellowHelp() : Form(QStringLiteral("frmYellowHelp"), kBoxWidth, kBoxHeight)
{
    setBackColor(palette::LightYellow);
    setForeColor(palette::DarkBlue);
    setDrawFont(palette::times(30));
    centrePopup(*this, 600);
    styleButton(Command1, QStringLiteral("OK"), palette::Yellow, 8.25, 1455, 495);
    Command1.setFontName(QStringLiteral("MS Sans Serif"));
    Command1.Move(2183, 3600);
    Command1.Click = [this] { Command1_Click(); };
    // Escape closes the box as OK does, as it closes any dialog.
    Command1.KeyPress = [this](int& key) {
        if (key == vbKeyEscape)
            Command1_Click();
    };
}

void frmYellowHelp::Command1_Click() { Unload(); }

void frmYellowHelp::Form_Deactivate() { Unload(); }

int HelpBoxFontSize(const std::array<QString, 8>& lines)
{
    if (!lines[7].isEmpty())
        return 19;
    if (!lines[6].isEmpty())
        return 22;
    if (!lines[5].isEmpty())
        return 26;
    return 30;
}

void ShowHelpBox(const QString& l1, const QString& l2, const QString& l3, const QString& l4, const QString& l5,
                 const QString& l6, const QString& l7, const QString& l8)
{
    showPlain(pack(l1, l2, l3, l4, l5, l6, l7, l8));
}

void ShowHelpBox(const std::array<std::string, 8>& lines) { showPlain(fromEngine(lines)); }

void ShowHelpBoxChem(const QString& l1, const QString& l2, const QString& l3, const QString& l4, const QString& l5,
                     const QString& l6, const QString& l7, const QString& l8)
{
    showChem(pack(l1, l2, l3, l4, l5, l6, l7, l8));
}

void ShowHelpBoxChem(const std::array<std::string, 8>& lines) { showChem(fromEngine(lines)); }

void ShowHelpBoxOver(const QString& l1, const QString& l2, const QString& l3, const QString& l4, const QString& l5,
                     const QString& l6, const QString& l7, const QString& l8, const Shape& shape, int fontSize)
{
    frmYellowHelp& box = freshBox();
    // The box lies exactly over the shape's place on the page.
    const QRect r = shape.pixelRect();
    QPoint screenAt = shape.form() ? shape.form()->mapToGlobal(r.topLeft() + shape.form()->clientOrigin()) : r.topLeft();
    box.setPopupGeometry(screenAt.x() * kTwipsPerPixel, screenAt.y() * kTwipsPerPixel, shape.widthTwips(),
                         shape.heightTwips());
    box.setFontSize(fontSize);
    CommandButton& ok = box.Command1;
    ok.setLeft(box.Width() / 2 - ok.Width() / 2);
    ok.setTop(box.Height() - 2 * ok.Height());
    const std::array<QString, 8> lines = pack(l1, l2, l3, l4, l5, l6, l7, l8);
    fitOverShape(box, lines);
    box.setAutoRedraw(true);
    box.Show();
    printCentred(box, lines);
}

void ShowHelpBoxOver(const std::array<std::string, 8>& lines, const Shape& shape, int fontSize)
{
    const std::array<QString, 8> l = fromEngine(lines);
    ShowHelpBoxOver(l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7], shape, fontSize);
}

frmYellowHelp* HelpBox()
{
    frmYellowHelp* b = current();
    // An unloaded box may still exist as an object; it counts as gone here.
    return b && !b->isUnloaded() ? b : nullptr;
}

void CloseHelpBox()
{
    if (frmYellowHelp* b = HelpBox())
        b->Unload();
    current() = nullptr;
}

void CloseHelpBoxOpenedOver(const Form& page)
{
    if (openedOver() == &page)
        CloseHelpBox();
}
