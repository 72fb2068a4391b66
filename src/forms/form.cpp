#include "forms/form.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <limits>
#include <stdexcept>

#include "forms/host.h"
#include "forms/keys.h"
#include "forms/pages.h"

namespace forms {

Form::Form(const QString& name, double designWidth, double designHeight)
    : QWidget(&Host::instance()), name_(name), designWidth_(designWidth), designHeight_(designHeight)
{
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(false);
    QWidget::hide();
    resize(Host::instance().size());
    popWidth_ = designWidth;
    popHeight_ = designHeight;
    setDrawFont(Font(DefaultFontFamily, 8.25));
}

Form::~Form()
{
    if (Host::exists())
        Host::instance().formGone(this);
    Pages::forget(this);
    returnFreedMemorySoon();
}

// ---- Life ------------------------------------------------------------------

void Form::Show()
{
    if (unloaded_)
        return;
    shown_ = true;
    if (popup_)
        Host::instance().showPopup(this);
    else
        Host::instance().showPage(this);
}

void Form::Hide()
{
    // The page stays loaded, so its handlers can still run while it is hidden.
    shown_ = false;
    Host::instance().hideForm(this);
}

void Form::Unload()
{
    if (unloaded_)
        return;
    // Timers stop before anything else, so no tick reaches a page on its way out.
    for (Control* c : controls_)
        if (c->kind() == ControlKind::Timer)
            static_cast<Timer*>(c)->kill();
    // Has to come before unloaded_ is set, since dispatch drops handlers of an unloaded page.
    dispatch([this] { Form_Unload(); });
    unloaded_ = true;
    shown_ = false;
    Pages::forget(this);
    Host::instance().formGone(this);
    QWidget::hide();
    // Unload is often reached from a handler of one of this page's own controls, as through goTo,
    // so the page must outlive the calls still on the stack.
    deleteLater();
}

void Form::goTo(const QString& pageName)
{
    if (unloaded_)
        return;
    // A page that is not part of the program leads to the main menu rather
    // than to an empty screen.
    Form* target = Pages::show(pageName);
    if (!target && pageName != Pages::kHomePage)
        target = Pages::show(Pages::kHomePage);
    // With no target, or when the target is this very page, the page stays loaded. Otherwise the
    // target is already up before this one goes.
    if (!target || target == this)
        return;
    Unload();
}

// If a pop-up's button claims the action and closing it then costs it the activation, the claim
// made in Form_Deactivate gets false, so the action is not done twice.
bool Form::claimAction()
{
    if (acted_ || unloaded_)
        return false;
    acted_ = true;
    return true;
}

void Form::dispatch(const std::function<void()>& handler)
{
    if (unloaded_)
        return;
    ++handlerDepth_;
    handler();
    --handlerDepth_;
    // Only the outermost handler gets here with depth 0. The flag is cleared first because
    // deactivate itself comes back through dispatch and this test.
    if (handlerDepth_ == 0 && deactivatePending_) {
        deactivatePending_ = false;
        deactivate();
    }
}

void Form::deactivate()
{
    if (unloaded_ || deactivateFired_)
        return;
    // The host is told at once, even if the handler has to wait, and again when the postponed call
    // comes.
    Host::instance().popupDeactivated(this);
    if (handlerDepth_ > 0) {
        deactivatePending_ = true;
        return;
    }
    // Set before the handler runs, so losing activation again inside it does not start it a second
    // time; activated() arms it again.
    deactivateFired_ = true;
    dispatch([this] { Form_Deactivate(); });
}

// ---- Properties --------------------------------------------------------------

void Form::setCaption(const QString& c)
{
    // The strip depends on whether the caption is empty, so its height is taken before the change.
    // On a pop-up, going from no caption to one takes it from 0 to 20 pixels and moves the client
    // area; swapping one text for another only repaints the strip.
    const int strip = titleStripPx();
    caption_ = c;
    if (titleStripPx() != strip) {
        placePopup();
        clientMoved();
    }
    else if (popup_)
        update(QRect(0, 0, width(), strip));
    if (shown_ && !popup_ && Host::instance().currentPage() == this)
        Host::instance().setWindowTitle(c);
}

void Form::setBackColor(Colour c)
{
    backColor_ = c;
    update();
}

void Form::setPopup(bool p)
{
    const int strip = titleStripPx();
    popup_ = p;
    placePopup();
    if (titleStripPx() != strip)
        clientMoved();
}

void Form::clientMoved()
{
    // Handing a control its own twips changes no number but runs geometryChanged, which lets its
    // widget follow. Lightweight controls need no move, since they are painted relative to
    // clientOrigin.
    for (Control* c : controls_)
        if (c->isWindowed())
            c->setTwipsGeometry(c->leftTwips(), c->topTwips(), c->widthTwips(), c->heightTwips());
    update();
}

double Form::Left() const { return popup_ ? popLeft_ : 0; }
double Form::Top() const { return popup_ ? popTop_ : 0; }
double Form::Width() const { return popup_ ? popWidth_ : designWidth_; }
double Form::Height() const { return popup_ ? popHeight_ : designHeight_; }
// The pop-up fields are stored on a page too, but have no effect until setPopup(true).
void Form::setLeft(double v) { popLeft_ = v; placePopup(); }
void Form::setTop(double v) { popTop_ = v; placePopup(); }
void Form::setWidth(double v) { popWidth_ = v; placePopup(); }
void Form::setHeight(double v) { popHeight_ = v; placePopup(); }

void Form::setPopupGeometry(double left, double top, double width, double height)
{
    popLeft_ = left;
    popTop_ = top;
    popWidth_ = width;
    popHeight_ = height;
    placePopup();
}

void Form::placePopup()
{
    if (!popup_)
        return;
    // The place and size are the client area's; a title strip stands above
    // it, so what the pop-up shows stays where it was designed to be (kept
    // on the window if the pop-up stands at its top).
    const int strip = titleStripPx();
    QPoint at = Host::instance().mapScreenToHost(
        QPoint(int(std::lround(popLeft_ / kTwipsPerPixel)), int(std::lround(popTop_ / kTwipsPerPixel))));
    // For a client top at 30 the panel starts at 10 and the 20-pixel strip fills the gap. For a
    // client top at 5 the panel stops at 0, so the client area begins at 20 instead.
    at.ry() = std::max(0, at.y() - strip);
    setGeometry(QRect(at, QSize(int(std::lround(popWidth_ / kTwipsPerPixel)),
                                int(std::lround(popHeight_ / kTwipsPerPixel)) + strip)));
}

// ---- Controls ----------------------------------------------------------------

void Form::registerControl(Control* c)
{
    c->declared_ = declare();
    controls_.push_back(c);
}

void Form::placeAsDeclared(Control* c, int declared)
{
    c->declared_ = declared;
    auto it = std::find(controls_.begin(), controls_.end(), c);
    if (it != controls_.end())
        controls_.erase(it);
    auto later = std::find_if(controls_.begin(), controls_.end(),
                              [declared](const Control* o) { return o->declared_ > declared; });
    controls_.insert(later, c);
}

void Form::unregisterControl(Control* c)
{
    // Called from the control's destructor, so only its address is compared. The pointers below
    // are cleared so that a later mouse release or focus move cannot reach a deleted control.
    controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
    if (mouseDownOn_ == c)
        mouseDownOn_ = nullptr;
    if (default_ == c)
        default_ = nullptr;
    if (activeControl_ == c)
        activeControl_ = nullptr;
}

void Form::reorder(Control* c, bool toFront)
{
    auto it = std::find(controls_.begin(), controls_.end(), c);
    if (it == controls_.end())
        return;
    controls_.erase(it);
    // Placed by hand now: elements declared later go behind a control
    // brought to the front, and in front of one sent to the back.
    c->declared_ = toFront ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    if (toFront)
        controls_.push_back(c);
    else
        controls_.insert(controls_.begin(), c);
    controlChanged(c->shownBounds());
}

void Form::registerArray(ControlArrayBase* a) { arrays_.insert(a->Name(), a); }
void Form::unregisterArray(ControlArrayBase* a) { arrays_.remove(a->Name()); }

Control* Form::findControl(const QString& name) const
{
    // Array elements share their array's name, so they are skipped here and reached through
    // findArray.
    for (Control* c : controls_)
        if (c->Index() < 0 && c->Name() == name)
            return c;
    return nullptr;
}

ControlArrayBase* Form::findArray(const QString& name) const { return arrays_.value(name, nullptr); }

void Form::missingControl(const QString& name) const
{
    throw std::logic_error(QStringLiteral("page %1 has no control %2 of that kind").arg(name_, name).toStdString());
}

// ---- Focus -------------------------------------------------------------------

void Form::setDefaultButton(CommandButton* b)
{
    // The old and the new button both repaint. A null b leaves the page without a default button.
    CommandButton* old = default_;
    default_ = b;
    if (old && old->widget())
        old->widget()->update();
    if (b && b->widget())
        b->widget()->update();
}

std::vector<FocusableControl*> Form::tabOrder() const
{
    std::vector<FocusableControl*> order;
    for (Control* c : controls_)
        if (auto* f = dynamic_cast<FocusableControl*>(c))
            order.push_back(f);
    std::stable_sort(order.begin(), order.end(),
                     [](auto* a, auto* b) { return a->TabIndex() < b->TabIndex(); });
    return order;
}

void Form::placeInTabOrder(FocusableControl* c, int i)
{
    std::vector<FocusableControl*> order = tabOrder();
    order.erase(std::remove(order.begin(), order.end(), c), order.end());
    order.insert(order.begin() + std::clamp(i, 0, int(order.size())), c);
    for (size_t k = 0; k < order.size(); ++k)
        order[k]->takeTabPlace(int(k));
}

bool Form::moveFocus(bool forward, bool wrap)
{
    const std::vector<FocusableControl*> order = tabOrder();
    const int n = int(order.size());
    if (n == 0)
        return false;
    // From where the focus stands, also when its control cannot take the
    // focus just now (a disabled Continue): the next one after it.
    const auto it = std::find(order.begin(), order.end(), ActiveControl());
    const int from = it == order.end() ? (forward ? -1 : n) : int(it - order.begin());
    const int step = forward ? 1 : -1;
    for (int k = 1; k <= n; ++k) {
        int i = from + step * k;
        if (i < 0 || i >= n) {
            if (!wrap)
                return false;
            i = (i % n + n) % n;
        }
        if (order[size_t(i)]->TabStop() && order[size_t(i)]->canTakeFocus()) {
            order[size_t(i)]->SetFocus();
            return true;
        }
    }
    return false;
}

bool Form::hasKeyboard() const
{
    if (unloaded_ || !shown_ || !Host::exists())
        return false;
    const Host& h = Host::instance();
    return h.activePopup() ? h.activePopup() == this : h.currentPage() == this;
}

void Form::parkFocus()
{
    if (unloaded_ || !shown_ || isHidden() || !hasKeyboard())
        return;
    FocusableControl* home = keyboardHome();
    if (home && home != ActiveControl() && home->canTakeFocus() && hasKeyboard()) {
        home->SetFocus();
        return;
    }
    setFocus(Qt::OtherFocusReason);
}

bool Form::focusNextPrevChild(bool)
{
    // Qt moves the focus on by itself when the control that has it is hidden
    // or disabled. Here the control keeps the page's focus instead (no
    // LostFocus, no GotFocus elsewhere) and gets the keyboard back when it
    // can take it: a Continue disabled during an animation must not hand
    // Enter to "Skip this page". Tab itself is taken before Qt sees it.
    if (unloaded_ || !shown_ || isHidden())
        return false;
    parkFocus();
    return true;
}

// ---- Painting and the mouse ----------------------------------------------------

void Form::paintEvent(QPaintEvent* e)
{
    // Only the changed part of the page is painted: the background and the
    // drawing layers inside it, and the controls that meet it. Controls and
    // drawings are placed in the client area, below a pop-up's title strip.
    const QPoint origin = clientOrigin();
    const QRegion region = e->region().translated(-origin).intersected(QRect(QPoint(0, 0), surfaceSizePx()));
    QPainter p(this);
    p.translate(origin);
    const QColor back = toQColor(backColor_);
    // Rectangle by rectangle, each its own clip: plain fills and copies
    // instead of blending along the edges of the whole region.
    for (const QRect& r : region) {
        p.setClipRect(r);
        paintArea(p, r, back);
    }
    for (Control* c : controls_) {
        if (!c->isLightweight() || !c->Visible())
            continue;
        const QRect bounds = c->shownBounds();
        if (!region.intersects(bounds))
            continue;
        // A control that lies in one rectangle of the region is painted
        // clipped to it: over a clip of several rectangles a picture is laid
        // span by span, over one rectangle it is blended whole.
        auto inOne = std::find_if(region.begin(), region.end(), [&](const QRect& r) { return r.contains(bounds); });
        if (inOne != region.end())
            p.setClipRect(*inOne);
        else
            p.setClipping(false);
        c->paint(p);
    }
    p.setClipping(false);
    p.resetTransform();
    if (popup_) {
        if (titleStripPx() > 0)
            paintTitleStrip(p);
        paintPopupFrame(p);
    }
}

namespace {

Font titleFont()
{
    Font f(QStringLiteral("Arial"), 9);
    f.setBold(true);
    return f;
}

} // namespace

void Form::paintTitleStrip(QPainter& p)
{
    // In the look of a window's title: the caption in bold white on a blue
    // that fades to the right.
    const QRect strip(0, 0, width(), titleStripPx());
    QLinearGradient shade(strip.topLeft(), strip.topRight());
    shade.setColorAt(0, QColor(0, 0, 128));
    shade.setColorAt(1, QColor(16, 132, 208));
    p.fillRect(strip, shade);
    const FontMetrics& fm = forms::fontMetrics(titleFont());
    p.setFont(fm.font);
    p.setPen(Qt::white);
    // Six pixels stay free at each side, and a caption too long for the rest ends in an ellipsis.
    const QRect text = strip.adjusted(6, 0, -6, 0);
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(fm.font).elidedText(caption_, Qt::ElideRight, text.width()));
}

void Form::paintPopupFrame(QPainter& p)
{
    // A pop-up stands out from the page with a raised frame.
    p.setPen(QColor(255, 255, 255));
    p.drawLine(0, 0, width() - 1, 0);
    p.drawLine(0, 0, 0, height() - 1);
    // The dark lines come second, so they own the top right and bottom left corners that both
    // colours share.
    p.setPen(QColor(64, 64, 64));
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
    p.drawLine(width() - 1, 0, width() - 1, height() - 1);
}

Control* Form::lightweightAt(QPoint px) const
{
    // Takes panel pixels, so callers must not subtract clientOrigin themselves.
    px -= clientOrigin();
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it)
        if ((*it)->isLightweight() && (*it)->hitTest(px))
            return *it;
    return nullptr;
}

namespace {
int buttonOf(QMouseEvent* e)
{
    switch (e->button()) {
    case Qt::RightButton: return RightButton;
    case Qt::MiddleButton: return MiddleButton;
    default: return LeftButton;
    }
}
} // namespace

void Form::mousePressEvent(QMouseEvent* e)
{
    const QPoint at = e->position().toPoint();
    // Stored before the handler runs: if the handler destroys the control, unregisterControl can
    // still clear the pointer.
    mouseDownOn_ = lightweightAt(at);
    const QPoint px = at - clientOrigin();
    if (mouseDownOn_) {
        // The handler gets the place inside the control in page units: a press at client pixel
        // (50, 60) on a control at (40, 40) gives 10 and 20 times s.
        const double s = unitsPerPixel(scaleMode());
        mouseDownOn_->fireMouseDown(buttonOf(e), 0, (px.x() - mouseDownOn_->pixelRect().left()) * s,
                                    (px.y() - mouseDownOn_->pixelRect().top()) * s);
    }
}

void Form::mouseReleaseEvent(QMouseEvent* e)
{
    QPoint px = e->position().toPoint();
    Control* c = mouseDownOn_;
    mouseDownOn_ = nullptr;
    // A click needs press and release on the same topmost control; dragging off it before letting
    // go cancels the click.
    if (c && c == lightweightAt(px))
        c->fireClick();
}

void Form::mouseDoubleClickEvent(QMouseEvent* e)
{
    // Qt sends the second press as this event, so mouseDownOn_ stays null and the release after it
    // fires no second Click.
    if (Control* c = lightweightAt(e->position().toPoint()))
        c->fireDblClick();
}

// The empty override leaves the event accepted, so moves are not passed on to the host.
void Form::mouseMoveEvent(QMouseEvent*) {}

void Form::keyPressEvent(QKeyEvent* e)
{
    // The keyboard waits on the page: Tab and the arrows still move the focus
    // on from the control that holds it; nothing else acts.
    switch (e->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        moveFocus(true, false);
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
        moveFocus(false, false);
        return;
    default:
        QWidget::keyPressEvent(e);
    }
}

bool Form::event(QEvent* e)
{
    if (takeTabKey(e, this))
        return true;
    if (e->type() == QEvent::ToolTip) {
        auto* he = static_cast<QHelpEvent*>(e);
        for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
            Control* c = *it;
            if (c->isLightweight() && c->Visible() && c->pixelRect().contains(he->pos() - clientOrigin()) &&
                !c->ToolTipText().isEmpty()) {
                QToolTip::showText(he->globalPos(), c->ToolTipText(), this);
                return true;
            }
        }
        QToolTip::hideText();
        e->ignore();
        return true;
    }
    return QWidget::event(e);
}

QImage Form::snapshot()
{
    QImage img(size(), QImage::Format_RGB32);
    img.fill(Qt::black);
    // DrawChildren brings in the windowed controls. Qt's own background is left out, because
    // paintEvent fills the page itself.
    render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    return img;
}

} // namespace forms
