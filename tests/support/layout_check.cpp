#include "support/layout_check.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <functional>

#include "forms/host.h"
#include "shell/help_box.h"
#include "shell/model/answer_logic.h"

using namespace forms;

namespace layout {

namespace {

// Antialiased edges may spill half a pixel; more than this is a fault.
constexpr double kSlack = 0.6;

QString quoted(const QString& s)
{
    QString t = s.simplified();
    if (t.size() > 48)
        t = t.left(45) + QStringLiteral("...");
    return QLatin1Char('"') + t + QLatin1Char('"');
}

bool meets(const QRectF& a, const QRectF& b)
{
    const QRectF i = a.intersected(b);
    return i.width() > kSlack && i.height() > kSlack;
}

// Where a page's pixel lands in the host window.
QPoint pageOrigin(const Form& page) { return page.pos() + page.clientOrigin(); }

QRectF inHost(const Form& page, const QRectF& r) { return r.translated(pageOrigin(page)); }

// ---- Labels -------------------------------------------------------------

// The ink of one run of words (a gap of blanks splits runs), in page pixels.
struct Run {
    QRectF ink;
    int line;
};

std::vector<Run> runsOf(const Label& l, const QString& caption)
{
    std::vector<Run> out;
    const QRect r = l.pixelRect();
    if (r.isEmpty())
        return out;
    const FontMetrics& fm = fontMetrics(l.font());
    const QStringList lines = caption == l.Caption() ? l.layoutLines() : QStringList();
    static const QRegularExpression words(QStringLiteral("\\S+( \\S+)*"));
    double y = r.top();
    for (qsizetype row = 0; row < lines.size(); ++row, y += fm.lineHeight) {
        const QString& line = lines[row];
        const double w = fm.metrics.horizontalAdvance(line);
        double x = r.left();
        if (l.alignment() == Alignment::Center)
            x = r.left() + (r.width() - w) / 2.0;
        else if (l.alignment() == Alignment::Right)
            x = r.left() + r.width() - w;
        for (auto it = words.globalMatch(line); it.hasNext();) {
            const auto m = it.next();
            const double a = fm.metrics.horizontalAdvance(line.left(m.capturedStart()));
            const QRectF tight = fm.metrics.tightBoundingRect(m.captured());
            if (tight.isEmpty())
                continue;
            out.push_back({tight.translated(x + a, y + fm.ascent), int(row)});
        }
    }
    return out;
}

std::vector<Run> runsOf(const Label& l) { return runsOf(l, l.Caption()); }

// The ink as painted: what lies outside the label is clipped away.
std::vector<QRectF> shownInk(const Label& l)
{
    std::vector<QRectF> out;
    const QRectF r = l.pixelRect();
    for (const Run& run : runsOf(l)) {
        const QRectF i = run.ink.intersected(r);
        if (!i.isEmpty())
            out.push_back(i);
    }
    return out;
}

bool showsWords(const Label& l) { return l.Visible() && !l.Caption().trimmed().isEmpty() && !l.pixelRect().isEmpty(); }

// A label's lines stand wholly inside it.
void checkLabelFits(const Label& l, const QString& caption, QStringList& faults)
{
    // A glyph may overhang its advance by a pixel or two (the tail of a j,
    // the hook of an f); that much is never missed.
    const QRectF r = QRectF(l.pixelRect()).adjusted(-2.5, -1, 2.5, 1);
    for (const Run& run : runsOf(l, caption))
        if (!r.contains(run.ink)) {
            faults << QStringLiteral("cut: %1 line %2 of %3 runs past its label")
                          .arg(nameOf(l))
                          .arg(run.line + 1)
                          .arg(quoted(caption));
            return;
        }
}

// ---- Panels, frames and pictures ------------------------------------------

enum class Where { In, On, Out };

// Words keep this far from a frame's border or a picture's drawing: closer,
// they read as pressed against it.
constexpr double kClearance = 2.5;

// Whether a point of the page stands inside a shape, on its border (or
// within the clearance inside it), or out.
std::function<Where(QPointF)> regionOf(const Shape& s)
{
    const QRectF outer = s.outlineRectPx();
    const bool framed = s.BorderStyle() != 0 && s.BorderWidth() > 0;
    const double bw = framed ? s.BorderWidth() + kClearance : 0;
    const QRectF inner = outer.adjusted(bw, bw, -bw, -bw);
    const ShapeKind kind = s.shape();
    const double radius = std::min(outer.width(), outer.height()) / 6.0;
    auto inside = [kind](const QRectF& e, double radius, QPointF p) {
        if (e.isEmpty() || !e.contains(p))
            return false;
        if (kind == ShapeKind::Oval || kind == ShapeKind::Circle) {
            const double dx = (p.x() - e.center().x()) / (e.width() / 2);
            const double dy = (p.y() - e.center().y()) / (e.height() / 2);
            return dx * dx + dy * dy <= 1.0;
        }
        if (kind == ShapeKind::RoundedRectangle || kind == ShapeKind::RoundedSquare) {
            // Outside the quarter circle of a corner is outside the shape.
            const double cx = std::clamp(p.x(), e.left() + radius, e.right() - radius);
            const double cy = std::clamp(p.y(), e.top() + radius, e.bottom() - radius);
            return std::hypot(p.x() - cx, p.y() - cy) <= radius;
        }
        return true;
    };
    return [=](QPointF p) {
        if (!inside(outer, radius, p))
            return Where::Out;
        return inside(inner, std::max(0.0, radius - bw), p) ? Where::In : Where::On;
    };
}

// Points round the edge of an ink rectangle and across it.
std::vector<QPointF> samples(const QRectF& r)
{
    std::vector<QPointF> out;
    constexpr int n = 6;
    for (int i = 0; i <= n; ++i) {
        const double fx = r.left() + r.width() * i / n;
        const double fy = r.top() + r.height() * i / n;
        out.emplace_back(fx, r.top());
        out.emplace_back(fx, r.bottom());
        out.emplace_back(r.left(), fy);
        out.emplace_back(r.right(), fy);
        out.emplace_back(fx, r.center().y());
    }
    return out;
}

bool drawsSomething(const Shape& s)
{
    return (s.BorderStyle() != 0 && s.BorderWidth() > 0) || s.FillStyle() == 0 || s.BackStyle() == 1;
}

// A shape holds a run of words whole, or stays clear of it.
bool cuts(const std::function<Where(QPointF)>& where, const QRectF& ink)
{
    bool in = false, out = false;
    for (QPointF p : samples(ink.adjusted(kSlack, kSlack, -kSlack, -kSlack))) {
        switch (where(p)) {
        case Where::On: return true;
        case Where::In: in = true; break;
        case Where::Out: out = true; break;
        }
        if (in && out)
            return true;
    }
    return false;
}

// Where a picture is drawn, pixel by pixel, at the size it is shown.
const QImage& maskOf(const Image& img)
{
    static QHash<QString, QImage> cache;
    const QRect r = img.pixelRect();
    const QString key = QStringLiteral("%1 %2x%3").arg(img.picture().source()).arg(r.width()).arg(r.height());
    auto it = cache.find(key);
    if (it == cache.end()) {
        QImage m(r.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        m.fill(Qt::transparent);
        QPainter p(&m);
        img.picture().draw(p, QRectF(0, 0, r.width(), r.height()), true);
        p.end();
        it = cache.insert(key, m);
    }
    return *it;
}

// How much of an ink rectangle a picture covers: none, part or all.
Where pictureOver(const Image& img, const QRectF& ink)
{
    const QRect r = img.pixelRect();
    const QRectF near = ink.adjusted(-kClearance, -kClearance, kClearance, kClearance);
    const QRect area = near.toAlignedRect().intersected(r);
    if (area.isEmpty() || img.picture().isEmpty())
        return Where::Out;
    const QImage& m = maskOf(img);
    int covered = 0, total = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            ++total;
            covered += qAlpha(m.pixel(x - r.left(), y - r.top())) > 96;
        }
    const int all = near.toAlignedRect().width() * near.toAlignedRect().height();
    if (covered <= 2)
        return Where::Out;
    return covered >= all * 0.95 ? Where::In : Where::On;
}

int paintIndex(const Form& page, const Control* c)
{
    const auto& all = page.controls();
    return int(std::find(all.begin(), all.end(), c) - all.begin());
}

// ---- Buttons ----------------------------------------------------------------

QString plainCaption(QString cap)
{
    cap.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    cap.remove(QChar('&'));
    cap.replace(QChar('\x01'), QChar('&'));
    return cap;
}

// The caption inside the focus frame: for the button that has the focus, the
// dashed mark it draws; for the others, inside their raised edge.
void checkButtonCaption(const CommandButton& b, QStringList& faults)
{
    if (plainCaption(b.Caption()).trimmed().isEmpty())
        return;
    const QRect r(QPoint(0, 0), b.pixelRect().size());
    const QRectF frame = QRectF(b.hasFocus() && b.Enabled() ? b.insideFocusMark() : r.adjusted(5, 5, -5, -5));
    if (!frame.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(b.captionInk()))
        faults << QStringLiteral("caption: %1 %2 does not fit inside its button's focus frame")
                      .arg(nameOf(b), quoted(plainCaption(b.Caption())));
}

// ---- Answers and pop-ups ----------------------------------------------------

// What the student may have to click or type into: every visible, enabled
// button and box of the page but the navigation row.
bool isAnswer(const Control& c)
{
    static const QStringList nav = {QStringLiteral("cmdContinue"), QStringLiteral("cmdGoFast"),
                                    QStringLiteral("cmdGoBack"), QStringLiteral("cmdQuit")};
    if (nav.contains(c.Name()))
        return false;
    return c.kind() == ControlKind::CommandButton || c.kind() == ControlKind::TextBox ||
           c.Name() == QStringLiteral("picFormulaGuess");
}

std::vector<Form*> popupsOver()
{
    std::vector<Form*> out;
    if (!Host::exists())
        return out;
    for (QObject* o : Host::instance().children())
        if (auto* f = qobject_cast<Form*>(o); f && f->isPopup() && f->isShown() && !f->isUnloaded() && f->isVisible())
            out.push_back(f);
    return out;
}

// The help box prints its lines centred, one under the other; OK must stand
// below them and every line inside the box.
void checkHelpBox(frmYellowHelp& box, QStringList& faults)
{
    const FontMetrics& fm = fontMetrics(box.drawFont());
    const double lh = box.TextHeight(QString()) / kTwipsPerPixel;
    const double width = box.Width() / kTwipsPerPixel;
    const double height = box.Height() / kTwipsPerPixel;
    const QRectF ok = box.Command1.pixelRect();
    // Raised and lowered characters move by a third of a line.
    const double shift = lh / 3;
    for (qsizetype row = 0; row < box.printedLines.size(); ++row) {
        const QString& line = box.printedLines[row];
        if (line.trimmed().isEmpty())
            continue;
        const double x = (width - fm.metrics.horizontalAdvance(line)) / 2;
        QRectF ink = fm.metrics.tightBoundingRect(line).translated(x, row * lh + fm.ascent);
        if (line.contains(QRegularExpression(QStringLiteral("[A-Za-z)][0-9+-]"))))
            ink.adjust(0, -shift, 0, shift);
        if (meets(ink, ok))
            faults << QStringLiteral("OK on text: the help box's OK stands on %1").arg(quoted(line));
        if (ink.left() < -kSlack || ink.right() > width + kSlack || ink.bottom() > height + kSlack)
            faults << QStringLiteral("cut: help box line %1 runs past the box").arg(quoted(line));
    }
}

} // namespace

QString nameOf(const Control& c)
{
    return c.Index() >= 0 ? QStringLiteral("%1(%2)").arg(c.Name()).arg(c.Index()) : c.Name();
}

const std::vector<Order>& frontToBack()
{
    static const std::vector<Order> orders = {
        // The atom's shells: each circle shows as a ring round the smaller ones.
        {"frmMakeIon3", "Image1", "Shape1(0)"},
        {"frmMakeIon3", "Shape1(0)", "Shape1(1)"},
        {"frmMakeIon3", "Shape1(1)", "Shape1(2)"},
        {"frmMakeIon3", "Shape1(2)", "Shape1(3)"},
        {"frmMakeIon3", "Shape1(3)", "Shape1(4)"},
        // The two backdrop boxes of the equation's sides lie behind everything.
        {"frmBETut3", "*", "Shape3"},
        {"frmBETut3", "*", "Shape4"},
        // Row boxes behind their rows.
        {"frmBETut4", "*", "shpRPT1"},
        {"frmBETut4", "*", "shpRPT2"},
    };
    return orders;
}

QStringList faultsOf(Form& page)
{
    QStringList faults;
    std::vector<const Label*> labels;
    std::vector<const Control*> others;
    for (Control* c : page.controls()) {
        if (!c->Visible() || c->kind() == ControlKind::Timer)
            continue;
        if (auto* l = dynamic_cast<const Label*>(c)) {
            if (showsWords(*l))
                labels.push_back(l);
        } else {
            others.push_back(c);
        }
    }
    // The words as seen: a filled panel painted later hides what lies
    // wholly under it; the praise label may show any of its texts.
    std::vector<std::pair<const Shape*, std::function<Where(QPointF)>>> covers;
    for (const Control* c : others)
        if (auto* s = dynamic_cast<const Shape*>(c); s && (s->FillStyle() == 0 || s->BackStyle() == 1))
            covers.emplace_back(s, regionOf(*s));
    auto hidden = [&](const Label* l, const QRectF& a) {
        for (const auto& [s, where] : covers)
            if (paintIndex(page, s) > paintIndex(page, l)) {
                bool all = true;
                for (QPointF p : samples(a))
                    all = all && where(p) != Where::Out;
                if (all)
                    return true;
            }
        return false;
    };
    std::vector<std::vector<QRectF>> ink;
    for (const Label* l : labels) {
        std::vector<QRectF> seenInk;
        auto add = [&] {
            for (const QRectF& a : shownInk(*l))
                if (!hidden(l, a))
                    seenInk.push_back(a);
        };
        if (l->Name() == QStringLiteral("lblPraise")) {
            auto* p = const_cast<Label*>(l);
            const QString shown = p->Caption();
            for (const char* text : shell::PraiseTexts) {
                p->setCaption(QString::fromUtf8(text));
                add();
            }
            p->setCaption(shown);
        } else {
            add();
        }
        ink.push_back(seenInk);
    }

    // Words over words (the elements of one array are built to touch).
    for (size_t i = 0; i < labels.size(); ++i)
        for (size_t j = i + 1; j < labels.size(); ++j) {
            if (labels[i]->Name() == labels[j]->Name())
                continue;
            bool hit = false;
            for (const QRectF& a : ink[i])
                for (const QRectF& b : ink[j])
                    hit = hit || meets(a, b);
            if (hit)
                faults << QStringLiteral("overlap: %1 %2 over %3 %4")
                              .arg(nameOf(*labels[i]), quoted(labels[i]->Caption()), nameOf(*labels[j]),
                                   quoted(labels[j]->Caption()));
        }

    // Every label holds its lines; the praise label holds every praise.
    for (const Label* l : labels) {
        checkLabelFits(*l, l->Caption(), faults);
        if (l->Name() == QStringLiteral("lblPraise")) {
            auto* p = const_cast<Label*>(l);
            const QString shown = p->Caption();
            for (const char* text : shell::PraiseTexts) {
                const QString t = QString::fromUtf8(text);
                if (t == shown)
                    continue;
                p->setCaption(t);
                checkLabelFits(*p, t, faults);
            }
            p->setCaption(shown);
        }
    }

    // Panels, frames and pictures hold a run of words whole or stay clear of
    // it; windowed controls, which stand over every label, stay clear.
    for (const Control* c : others) {
        std::function<Where(QPointF)> where;
        if (auto* s = dynamic_cast<const Shape*>(c)) {
            if (!drawsSomething(*s))
                continue;
            where = regionOf(*s);
        } else if (c->kind() == ControlKind::Image) {
            // Pictures are drawings on a clear ground: what counts is where
            // they are drawn.
            const auto* img = static_cast<const Image*>(c);
            for (size_t i = 0; i < labels.size(); ++i)
                for (const QRectF& a : ink[i])
                    if (pictureOver(*img, a) == Where::On) {
                        faults << QStringLiteral("cut: picture %1 cuts %2 %3")
                                      .arg(nameOf(*c), nameOf(*labels[i]), quoted(labels[i]->Caption()));
                        break;
                    }
            continue;
        } else if (c->isWindowed()) {
            const QRectF r = c->pixelRect();
            where = [r](QPointF p) { return r.contains(p) ? Where::On : Where::Out; };
        } else {
            continue;
        }
        // A borderless panel of the page's own colour lying under the words
        // is not seen at all.
        const auto* shape = dynamic_cast<const Shape*>(c);
        const Shape* unseen = shape && (shape->BorderStyle() == 0 || shape->BorderColor() == page.BackColor()) &&
                                      shape->FillColor() == page.BackColor()
                                  ? shape
                                  : nullptr;
        for (size_t i = 0; i < labels.size(); ++i) {
            if (unseen && paintIndex(page, unseen) < paintIndex(page, labels[i]))
                continue;
            for (const QRectF& a : ink[i])
                if (cuts(where, a)) {
                    faults << QStringLiteral("cut: %1 cuts %2 %3")
                                  .arg(nameOf(*c), nameOf(*labels[i]), quoted(labels[i]->Caption()));
                    break;
                }
        }
    }

    // Captions inside their buttons.
    for (const Control* c : others)
        if (auto* b = dynamic_cast<const CommandButton*>(c))
            checkButtonCaption(*b, faults);

    // Nothing off the screen.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect screenInHost = Host::exists()
                                   ? QRect(Host::instance().mapFromGlobal(screen->geometry().topLeft()), screen->size())
                                   : screen->geometry();
    const QRectF onScreen = QRectF(screenInHost).adjusted(-kSlack, -kSlack, kSlack, kSlack);
    auto boundsOf = [](const Control* c) -> QRectF {
        if (c->kind() == ControlKind::Line)
            return c->paintBoundsPx();
        if (auto* s = dynamic_cast<const Shape*>(c))
            return s->outlineRectPx();
        return c->pixelRect();
    };
    for (const Control* c : others)
        if (!onScreen.contains(inHost(page, boundsOf(c))))
            faults << QStringLiteral("off screen: %1").arg(nameOf(*c));
    for (size_t i = 0; i < labels.size(); ++i)
        for (const QRectF& a : ink[i])
            if (!onScreen.contains(inHost(page, a))) {
                faults << QStringLiteral("off screen: %1 %2").arg(nameOf(*labels[i]), quoted(labels[i]->Caption()));
                break;
            }

    // The navigation row stays clear.
    std::vector<const Control*> nav;
    for (const char* n : {"cmdContinue", "cmdGoFast", "cmdGoBack", "cmdQuit"})
        if (Control* c = page.findControl(QString::fromLatin1(n)); c && c->Visible())
            nav.push_back(c);
    for (const Control* b : nav) {
        // Nothing stands on the row: a picture ending just above a button
        // reads as sitting on it.
        const QRectF r = QRectF(b->pixelRect()).adjusted(-2 * kClearance, -2 * kClearance, 2 * kClearance, 0);
        for (const Control* c : others)
            if (std::find(nav.begin(), nav.end(), c) == nav.end() && meets(boundsOf(c), r))
                faults << QStringLiteral("navigation: %1 stands on %2").arg(nameOf(*c), b->Name());
        for (size_t i = 0; i < labels.size(); ++i)
            for (const QRectF& a : ink[i])
                if (meets(a, r)) {
                    faults << QStringLiteral("navigation: %1 %2 stands on %3")
                                  .arg(nameOf(*labels[i]), quoted(labels[i]->Caption()), b->Name());
                    break;
                }
    }

    // Pop-ups: on the screen, clear of the answers they are about, and the
    // help box with its lines above OK.
    for (Form* popup : popupsOver()) {
        if (popup == &page)
            continue;
        const QRectF box = popup->geometry();
        if (!onScreen.contains(box))
            faults << QStringLiteral("off screen: pop-up %1").arg(popup->Name());
        for (const Control* c : others)
            if (c->Enabled() && isAnswer(*c) && meets(box, inHost(page, c->pixelRect())))
                faults << QStringLiteral("clue over answer: %1 covers %2").arg(popup->Name(), nameOf(*c));
        if (auto* help = dynamic_cast<frmYellowHelp*>(popup))
            checkHelpBox(*help, faults);
    }

    // Front-to-back order where the design states it.
    for (const Order& o : frontToBack()) {
        if (page.Name() != QLatin1String(o.page))
            continue;
        const Control* back = nullptr;
        std::vector<const Control*> fronts;
        for (Control* c : page.controls()) {
            if (!c->Visible())
                continue;
            const QString n = nameOf(*c);
            if (n == QLatin1String(o.back))
                back = c;
            else if (n == QLatin1String(o.front) ||
                     (QLatin1String(o.front) == QLatin1String("*") &&
                      std::none_of(frontToBack().begin(), frontToBack().end(), [&](const Order& other) {
                          return page.Name() == QLatin1String(other.page) && n == QLatin1String(other.back);
                      })))
                fronts.push_back(c);
        }
        if (!back)
            continue;
        for (const Control* f : fronts)
            if (meets(boundsOf(f), boundsOf(back)) && f->isLightweight() &&
                paintIndex(page, f) < paintIndex(page, back))
                faults << QStringLiteral("order: %1 is painted over %2, which lies in front of it")
                              .arg(nameOf(*back), nameOf(*f));
    }
    return faults;
}

} // namespace layout
