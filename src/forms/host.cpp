#include "forms/host.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QStyleHints>
#include <malloc.h>

#include "forms/form.h"

namespace forms {

namespace {
Host* g_host = nullptr;
}

void returnLargeBuffersToTheSystem() { mallopt(M_MMAP_THRESHOLD, 256 * 1024); }

namespace {
bool g_returnPending = false;
int g_returns = 0;
} // namespace

void returnFreedMemorySoon()
{
    if (g_returnPending || !QCoreApplication::instance())
        return;
    g_returnPending = true;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            g_returnPending = false;
            malloc_trim(0);
            ++g_returns;
        },
        Qt::QueuedConnection);
}

int freedMemoryReturns() { return g_returns; }

Host& Host::instance()
{
    if (!g_host)
        g_host = new Host;
    return *g_host;
}

bool Host::exists() { return g_host != nullptr; }

Host::Host() : QWidget(nullptr)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
    if (QScreen* s = QGuiApplication::primaryScreen())
        setGeometry(s->availableGeometry());
    qApp->installEventFilter(this);
}

Host::~Host()
{
    qApp->removeEventFilter(this);
    g_host = nullptr;
}

void Host::showPage(Form* page)
{
    if (!isVisible())
        showMaximized();
    page->setGeometry(rect());
    page->QWidget::show();
    page->raise();
    if (current_ != page)
        ++scene_;
    current_ = page;
    setWindowTitle(page->Caption());
    raisePopups();
    // A newly shown page puts the focus on its first tab stop, as a window
    // does, so Enter and Space work at once; not while a pop-up is active,
    // which keeps the focus it took.
    if (activePopup_)
        return;
    if (!page->ActiveControl())
        page->moveFocus(true);
    else
        returnFocusToPage();
}

void Host::showPopup(Form* popup)
{
    if (!isVisible())
        showMaximized();
    popup->setPopup(true);
    popup->QWidget::show();
    popup->raise();
    ++scene_;
    if (activePopup_ && activePopup_ != popup) {
        ++focusMovingOn_;
        activePopup_->deactivate();
        --focusMovingOn_;
    }
    activePopup_ = popup;
    refreshDefaultMark();
    popup->activated();
    // The pop-up takes the focus, as a newly shown window does.
    popup->moveFocus(true);
}

void Host::hideForm(Form* form)
{
    form->QWidget::hide();
    if (activePopup_ == form) {
        activePopup_ = nullptr;
        returnFocusToPage();
    }
}

void Host::formGone(Form* form)
{
    const bool wasActive = activePopup_ == form;
    if (wasActive)
        activePopup_ = nullptr;
    if (current_ == form)
        current_ = nullptr;
    if (wasActive)
        returnFocusToPage();
}

void Host::popupDeactivated(Form* popup)
{
    if (activePopup_ != popup)
        return;
    activePopup_ = nullptr;
    // However the pop-up lost activation (a click on the page, which still
    // goes through, or the window losing activation), the keyboard is back
    // with the page's focused control; a click on a control that takes the
    // focus then moves it there.
    if (!focusMovingOn_)
        returnFocusToPage();
}

FocusableControl* Host::focused() const
{
    Form* f = activePopup_ ? activePopup_.data() : current_.data();
    return f && !f->isUnloaded() ? f->ActiveControl() : nullptr;
}

void Host::refreshDefaultMark()
{
    if (current_ && !current_->isUnloaded())
        if (CommandButton* d = current_->defaultButton(); d && d->widget())
            d->widget()->update();
}

void Host::returnFocusToPage()
{
    refreshDefaultMark();
    if (!current_ || current_->isUnloaded() || activePopup_)
        return;
    FocusableControl* c = current_->ActiveControl();
    if (c && c->canTakeFocus())
        c->widget()->setFocus(Qt::OtherFocusReason);
    else if (c)
        // Its control is disabled just now (Continue during an animation):
        // the keyboard waits on the page until it is enabled again.
        current_->parkFocus();
    else
        // Nothing on the page has the focus (it was shown while the pop-up
        // was active): its first tab stop takes it, as on a page just shown.
        current_->moveFocus(true);
}

void Host::activityIn(Form* form)
{
    if (activePopup_ && activePopup_ != form) {
        ++focusMovingOn_;
        activePopup_->deactivate();
        --focusMovingOn_;
    }
}

void Host::controlGone(Control*) {}

void Host::raisePopups()
{
    for (QObject* o : children()) {
        auto* f = qobject_cast<Form*>(o);
        if (f && f->isPopup() && f->isShown() && !f->isUnloaded())
            f->raise();
    }
}

QPoint Host::mapScreenToHost(QPoint screenPx) const
{
    if (!isVisible())
        return screenPx - geometry().topLeft();
    return mapFromGlobal(screenPx);
}

bool Host::swallowsRestOfDoubleClick(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return false;
    const QEvent::Type t = event->type();
    if (t == QEvent::MouseButtonRelease) {
        if (!swallowRelease_)
            return false;
        if (static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton)
            swallowRelease_ = false;
        return true;
    }
    if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonDblClick)
        return false;
    auto* me = static_cast<QMouseEvent*>(event);
    const quint64 time = me->timestamp();
    const QPoint at = me->globalPosition().toPoint();
    // The same press again: passed on to a parent, or the double-click
    // event that follows the second press.
    if (lastPress_.valid && time == lastPress_.time && at == lastPress_.at)
        return lastPress_.swallowed;
    const bool rest = lastPress_.valid && lastPress_.scene != scene_ &&
                      time >= lastPress_.time &&
                      time - lastPress_.time <= quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval()) &&
                      (at - lastPress_.at).manhattanLength() <= QGuiApplication::styleHints()->startDragDistance();
    lastPress_ = {true, time, at, scene_, rest};
    if (rest)
        swallowRelease_ = true;
    return rest;
}

bool Host::eventFilter(QObject* watched, QEvent* event)
{
    if (swallowsRestOfDoubleClick(watched, event))
        return true;
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        // A click anywhere but on the active pop-up takes activation from it,
        // before the click itself is delivered.
        if (activePopup_) {
            Form* target = nullptr;
            for (QObject* o = watched; o; o = o->parent()) {
                if (auto* f = qobject_cast<Form*>(o)) {
                    target = f;
                    break;
                }
                if (o == this)
                    break;
            }
            if (target != activePopup_ && (target || watched == this))
                activePopup_->deactivate();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Host::resizeEvent(QResizeEvent*)
{
    for (QObject* o : children()) {
        auto* f = qobject_cast<Form*>(o);
        if (f && !f->isPopup())
            f->setGeometry(rect());
    }
}

void Host::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::ActivationChange && !isActiveWindow() && activePopup_)
        activePopup_->deactivate();
    QWidget::changeEvent(e);
}

} // namespace forms
