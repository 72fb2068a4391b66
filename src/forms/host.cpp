#include "forms/host.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <malloc.h>

#include "forms/form.h"

namespace forms {

namespace {
Host* g_host = nullptr;
}

void returnLargeBuffersToTheSystem() { mallopt(M_MMAP_THRESHOLD, 256 * 1024); }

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
    if (activePopup_ && activePopup_ != popup)
        activePopup_->deactivate();
    activePopup_ = popup;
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
    if (activePopup_ == popup)
        activePopup_ = nullptr;
}

FocusableControl* Host::focused() const
{
    Form* f = activePopup_ ? activePopup_.data() : current_.data();
    return f && !f->isUnloaded() ? f->ActiveControl() : nullptr;
}

void Host::returnFocusToPage()
{
    if (!current_ || current_->isUnloaded() || activePopup_)
        return;
    FocusableControl* c = current_->ActiveControl();
    if (c && c->canTakeFocus())
        c->widget()->setFocus(Qt::OtherFocusReason);
    else
        // Nothing on the page has the focus (it was shown while the pop-up
        // was active): its first tab stop takes it, as on a page just shown.
        current_->moveFocus(true);
}

void Host::activityIn(Form* form)
{
    if (activePopup_ && activePopup_ != form)
        activePopup_->deactivate();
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

bool Host::eventFilter(QObject* watched, QEvent* event)
{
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
