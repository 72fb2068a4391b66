/*
 * Backs command buttons, text boxes, picture boxes and timers with Qt objects that are children of
 * the form. Qt events reach the widgets, which translate them into fire calls on the control that
 * owns them; changes made to a control go the other way, stored in its fields and then pushed to
 * the widget or picked up at the next paint. Focus is shared state: the form keeps the active
 * control and the Default button, the host knows the focused control, and SetFocus ties these to
 * Qt's own focus. Key handlers see a key before the widget acts on it and can drop it by setting
 * its code to zero. Widgets are held through QPointer, as the form may delete them first, so code
 * here tests them before use.
 */
#include "forms/windowed.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <cmath>

#include "forms/form.h"
#include "forms/host.h"
#include "forms/keys.h"

namespace forms {

// ---- FocusableControl ---------------------------------------------------

bool FocusableControl::canTakeFocus() const
{
    // The widget is part of the test because the form, as its Qt parent, can delete it before the
    // control goes; SetFocus and regainFocus then use widget() without a test of their own.
    return form_ && !form_->isUnloaded() && form_->isShown() && visible_ && enabled_ && widget();
}

bool FocusableControl::hasFocus() const { return Host::exists() && Host::instance().focused() == this; }

void FocusableControl::SetFocus()
{
    if (!canTakeFocus())
        return;
    // Each page and pop-up keeps its own active control; focus events fire
    // only when that changes. Moving into a pop-up and back again fires
    // nothing on the page, as switching between windows does.
    Host::instance().activityIn(form_);
    // Read before Qt's focus moves and before the form's record changes, since it decides below
    // whether there is a change to report and who lost the focus.
    FocusableControl* old = form_->ActiveControl();
    widget()->setFocus(Qt::OtherFocusReason);
    // The Default button shows its mark only while Enter would press it.
    if (CommandButton* d = form_->defaultButton(); d && d->widget())
        d->widget()->update();
    // Qt's focus has been set by now, so calling SetFocus on the control that is already active
    // still brings the keyboard back to its widget, without events.
    if (old == this)
        return;
    // The record changes before any handler runs, so a nested SetFocus starts from the new state.
    // Say A is active and B takes the focus: if A's LostFocus handler calls C.SetFocus, that call
    // finds B as the old control and makes C active, and the test below then keeps B from firing
    // GotFocus after C has.
    form_->setActiveControl(this);
    if (old)
        old->fireLostFocus();
    // A LostFocus handler may have moved the focus on again.
    if (form_->ActiveControl() == this)
        fireGotFocus();
}

void FocusableControl::setTabIndex(int i)
{
    if (form_ && form_->isLoaded())
        form_->placeInTabOrder(this, i);
    else
        tabIndex_ = i;
}

void FocusableControl::regainFocus()
{
    if (!form_ || !canTakeFocus() || !form_->hasKeyboard())
        return;
    // If the page still names this control as active, nothing changed from its point of view, so
    // only Qt's focus is restored and no event fires. SetFocus, with its events, is for the case
    // where another control is active but cannot take the keyboard.
    FocusableControl* active = form_->ActiveControl();
    if (active == this)
        widget()->setFocus(Qt::OtherFocusReason);
    else if (form_->keyboardHome() == this && active && !active->canTakeFocus())
        // The keyboard was waiting for a control that is still away.
        SetFocus();
}

void FocusableControl::copyFrom(const Control& other)
{
    Control::copyFrom(other);
    // The source may be a control without tab data, hence the checked cast. The number is written
    // straight to the field, because setTabIndex would reorder the tab order of a loaded page.
    if (auto* o = dynamic_cast<const FocusableControl*>(&other)) {
        tabIndex_ = o->tabIndex_;
        tabStop_ = o->tabStop_;
    }
}

namespace {

void sendKeyDown(Control* c, QKeyEvent* e, int& code)
{
    // The code goes back to the caller as the KeyDown handler left it. Both callers drop the key
    // when it is zero, so they must test it before doing anything else with the event.
    code = keyCodeOf(e);
    c->fireKeyDown(code, shiftStateOf(e));
}

// ---- Button widget -----------------------------------------------------

namespace {

// How far in from the button's edge the focus mark's line runs (its middle);
// the mark is two pixels wide.
constexpr int kFocusMarkWidth = 2;
// Shared by the measuring in inkOf and the drawing in paintEvent; if the two used different flags,
// the focus mark would be fitted to a caption that stands elsewhere.
constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextWordWrap;

// A button of 80 by 33 pixels leaves 72 by 27 for its caption, starting at (4, 3).
QRect captionArea(QSize size) { return QRect(QPoint(0, 0), size).adjusted(4, 3, -4, -3); }

QString shownCaption(QString cap)
{
    // Doubled ampersands are set aside first, or the removal of single ones would take them too:
    // "R&&D &Go" becomes "R&D Go".
    cap.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    cap.remove(QChar('&'));
    cap.replace(QChar('\x01'), QChar('&'));
    return cap;
}

QRectF inkOf(QSize size, const QFont& font, const QString& cap)
{
    const QFontMetricsF m(font);
    const QRectF area = QRectF(captionArea(size));
    // The layout box of the whole caption. It is the answer for a blank caption and for one that
    // wraps, which shows as a box higher than one line; the half pixel allows for rounding.
    const QRectF box = m.boundingRect(area, kCaptionFlags, cap);
    if (cap.trimmed().isEmpty() || box.height() > m.height() + 0.5)
        return box;
    // One line: its glyphs, centred as drawText centres the line.
    const double x = area.center().x() - m.horizontalAdvance(cap) / 2;
    // Half a line above the centre is the top of the line, and the ascent below that is its
    // baseline. With the area from y 3 to 30, a line height of 16 and an ascent of 13, that is
    // 16.5 - 8 + 13 = 21.5. tightBoundingRect measures from the baseline, so the result has to be
    // moved there.
    const double baseline = area.center().y() - m.height() / 2 + m.ascent();
    return m.tightBoundingRect(cap).translated(x, baseline);
}

QRect insideLine(QSize size, int line)
{
    // The mark reaches half its width inwards from its middle, so a line at 5 leaves the area that
    // starts 6 pixels in.
    const int in = line + kFocusMarkWidth / 2;
    return QRect(QPoint(0, 0), size).adjusted(in, in, -in, -in);
}

// How far in from the button's edge the focus mark's line runs (its middle):
// its usual place, or nearer the edge where the caption would reach it, but
// never onto the Enter frame.
int focusMarkLine(QSize size, bool framed, const QRectF& ink)
{
    int line = framed ? 8 : 5;
    const int outmost = framed ? 5 : 2;
    while (line > outmost && !ink.isEmpty() && !QRectF(insideLine(size, line)).contains(ink))
        --line;
    return line;
}

} // namespace

// Paints a CommandButton from its owner's fields and turns Qt's clicks, keys and focus changes
// into the owner's events. Nothing about the look is stored here, so a change in the owner needs
// an update() to show.
class ButtonWidget : public QAbstractButton {
public:
    ButtonWidget(CommandButton* owner, QWidget* parent) : QAbstractButton(parent), owner_(owner)
    {
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_Hover, false);
        // A button hidden or disabled between press and release (a handler
        // run by the press took it away) is not clicked by the release.
        connect(this, &QAbstractButton::clicked, this, [this] {
            if (owner_->Visible() && owner_->Enabled())
                owner_->fireClick();
        });
    }

protected:
    // Whether Enter presses this button now: it has the focus, or it is the
    // page's Default button and the focus is not on another button.
    bool enterPressesIt() const
    {
        if (!owner_->Visible() || !owner_->Enabled())
            return false;
        if (owner_->hasFocus())
            return true;
        if (!owner_->Default() || !owner_->form()->hasKeyboard())
            return false;
        // Another button on the same page that can take the focus answers Enter itself in
        // keyPressEvent, so the frame must leave the Default button then. A focused text box or
        // picture box does not take it away, nor does a focused button that has been disabled or
        // hidden.
        FocusableControl* f = Host::exists() ? Host::instance().focused() : nullptr;
        return !(f && f->form() == owner_->form() && f->kind() == ControlKind::CommandButton && f->canTakeFocus());
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QRect r = rect();
        const bool down = isDown();
        QColor face = toQColor(owner_->graphical() ? owner_->BackColor() : kButtonFace);
        p.fillRect(r, face);
        // The button Enter presses has a frame that shows on a projector
        // against the black page, a light pop-up and its own face alike: a
        // white band of two pixels between thin black lines. Inside it the
        // raised edge: light top and left, dark bottom and right; sunken while
        // pressed.
        const bool framed = enterPressesIt();
        if (framed) {
            p.setPen(Qt::NoPen);
            // Filled from the outside in, each rectangle covering the middle of the one before. On
            // a button 80 wide the fills are 80, 78, 74 and 72 pixels wide, which leaves rings of
            // 1, 2 and 1.
            p.setBrush(Qt::black);
            p.drawRect(r);
            p.setBrush(Qt::white);
            p.drawRect(r.adjusted(1, 1, -1, -1));
            p.setBrush(Qt::black);
            p.drawRect(r.adjusted(3, 3, -3, -3));
            p.setBrush(face);
            p.drawRect(r.adjusted(4, 4, -4, -4));
            p.setBrush(Qt::NoBrush);
        }
        const QRect e = framed ? r.adjusted(4, 4, -4, -4) : r;
        // Each side a row or column of pixels, filled as such (the same
        // pixels a one-pixel line gives, for a fraction of the work).
        auto edge = [&](QRect rr, QColor tl, QColor br) {
            p.fillRect(QRect(rr.left(), rr.top(), rr.width(), 1), tl);
            p.fillRect(QRect(rr.left(), rr.top(), 1, rr.height()), tl);
            // Drawn after the light sides, so the top right and bottom left corners take the dark
            // colour.
            p.fillRect(QRect(rr.left(), rr.bottom(), rr.width(), 1), br);
            p.fillRect(QRect(rr.right(), rr.top(), 1, rr.height()), br);
        };
        if (down) {
            edge(e, QColor(64, 64, 64), QColor(64, 64, 64));
        } else {
            edge(e, QColor(255, 255, 255), QColor(0, 0, 0));
            edge(e.adjusted(1, 1, -1, -1), face.lighter(115), QColor(105, 105, 105));
        }
        QFont f = owner_->font().toQFont();
        p.setFont(f);
        QRect text = captionArea(r.size());
        if (down)
            text.translate(1, 1);
        const int flags = kCaptionFlags;
        const QString cap = shownCaption(owner_->Caption());
        const QColor captionColour = Qt::black;
        if (isEnabled()) {
            p.setPen(captionColour);
            p.drawText(text, flags, cap);
        } else {
            // A white copy one pixel down and right under the grey text gives a disabled caption
            // its engraved look; the order matters, as the grey must lie on top.
            p.setPen(Qt::white);
            p.drawText(text.translated(1, 1), flags, cap);
            p.setPen(QColor(128, 128, 128));
            p.drawText(text, flags, cap);
        }
        // The focus mark: a dashed line two pixels wide in the caption's
        // colour, which reads on the button's face as the caption does.
        if (owner_->hasFocus() && owner_->Enabled()) {
            QPen dashes(captionColour, 2);
            dashes.setStyle(Qt::DashLine);
            dashes.setCapStyle(Qt::FlatCap);
            p.setPen(dashes);
            p.setBrush(Qt::NoBrush);
            // The ink is measured at its resting place even while the caption is drawn shifted by
            // a press, so the mark stays still when the button goes down.
            const int in = focusMarkLine(r.size(), framed, inkOf(r.size(), f, cap));
            p.drawRect(QRectF(r).adjusted(in, in, -in, -in));
        }
    }

    bool event(QEvent* e) override
    {
        // Tab has to be caught here: QWidget::event would otherwise use it to move along Qt's own
        // focus chain, and it would not reach keyPressEvent.
        if (takeTabKey(e, owner_->form()))
            return true;
        return QAbstractButton::event(e);
    }

    void keyPressEvent(QKeyEvent* e) override
    {
        int code = 0;
        sendKeyDown(owner_, e, code);
        if (code == 0)
            return;
        switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            // Enter clicks the button that has the focus. A button that takes
            // typed keys sees it first as the key it is (a coefficient button
            // answers it with a beep); it may drop it.
            if (owner_->handlesKeyPress()) {
                int enter = vbKeyReturn;
                owner_->fireKeyPress(enter);
                if (enter == 0)
                    return;
            }
            // Tested again because the KeyDown and KeyPress handlers have run since the key
            // arrived and may have disabled or hidden the button.
            if (owner_->Enabled() && owner_->Visible())
                owner_->fireClick();
            return;
        }
        // The arrows move the focus as Tab does, but stop at the first and
        // the last button instead of going round.
        case Qt::Key_Right:
        case Qt::Key_Down:
            owner_->form()->moveFocus(true, false);
            return;
        case Qt::Key_Left:
        case Qt::Key_Up:
            owner_->form()->moveFocus(false, false);
            return;
        case Qt::Key_Space: {
            // The blank is a typed key to the button as well as its click:
            // a button that takes keys sees it before the click comes.
            if (!e->isAutoRepeat()) {
                // Auto-repeat is left out, so holding the bar down gives one KeyPress. The click
                // itself comes from Qt when the key is released, through the connection made in
                // the constructor.
                int blank = vbKeySpace;
                owner_->fireKeyPress(blank);
            }
            QAbstractButton::keyPressEvent(e);
            return;
        }
        default:
            break;
        }
        int ascii = keyAsciiOf(e);
        if (ascii)
            owner_->fireKeyPress(ascii);
    }

    void keyReleaseEvent(QKeyEvent* e) override
    {
        // Qt must see this release, as it ends the press begun in keyPressEvent and emits the
        // click. KeyUp is not fired for the space bar.
        if (e->key() == Qt::Key_Space) {
            QAbstractButton::keyReleaseEvent(e);
            return;
        }
        int code = keyCodeOf(e);
        owner_->fireKeyUp(code, shiftStateOf(e));
    }

    void mousePressEvent(QMouseEvent* e) override
    {
        // The focus moves before Qt handles the press, so the LostFocus handler of the control
        // being left runs ahead of the click.
        if (e->button() == Qt::LeftButton)
            owner_->SetFocus();
        QAbstractButton::mousePressEvent(e);
    }

    // Both the Enter frame and the dashed mark depend on the focus, so gaining or losing it needs
    // a repaint.
    void focusInEvent(QFocusEvent* e) override { QAbstractButton::focusInEvent(e); update(); }
    void focusOutEvent(QFocusEvent* e) override { QAbstractButton::focusOutEvent(e); update(); }

private:
    // Not owned. The CommandButton deletes this widget in its destructor, so the pointer stays
    // good for the widget's life.
    CommandButton* owner_;
};

// ---- Text box widget ---------------------------------------------------

class EditWidget : public QLineEdit {
public:
    EditWidget(TextBox* owner, QWidget* parent) : QLineEdit(parent), owner_(owner)
    {
        // Menu, drag, drop and input method would bring text in without passing keyPressEvent, and
        // so without the owner's KeyPress event; they are turned off.
        setContextMenuPolicy(Qt::NoContextMenu);
        setDragEnabled(false);
        setAcceptDrops(false);
        setAttribute(Qt::WA_InputMethodEnabled, false);
        connect(this, &QLineEdit::textChanged, this, [this] {
            // The kept positions belong to the old text and would mark the wrong characters in the
            // new one. textChanged also comes for changes made from code, so those fire Change as
            // well.
            keptSelection_ = {-1, 0};
            owner_->fireChange();
        });
    }

protected:
    bool event(QEvent* e) override
    {
        if (takeTabKey(e, owner_->form()))
            return true;
        return QLineEdit::event(e);
    }

    // The selection stays while the focus is away (a clue box stands over
    // the page) and shows again when the focus comes back other than by a
    // click in the box, as a text box keeps it.
    void focusOutEvent(QFocusEvent* e) override
    {
        // Taken before the base class runs, because QLineEdit may clear the selection as it loses
        // the focus. The pair is start and length: "US" selected in "HOUSE" is kept as (2, 2), and
        // -1 means nothing is kept.
        keptSelection_ = hasSelectedText() ? std::pair(selectionStart(), int(selectedText().size()))
                                           : std::pair(-1, 0);
        QLineEdit::focusOutEvent(e);
    }
    void focusInEvent(QFocusEvent* e) override
    {
        QLineEdit::focusInEvent(e);
        // Set after the base class, which selects the whole text when the focus arrives by Tab and
        // would override the restored selection. After a mouse click the click decides the
        // cursor's place, so nothing is restored.
        if (e->reason() != Qt::MouseFocusReason && keptSelection_.first >= 0)
            setSelection(keptSelection_.first, keptSelection_.second);
        keptSelection_ = {-1, 0};
    }

    void keyPressEvent(QKeyEvent* e) override
    {
        int code = 0;
        sendKeyDown(owner_, e, code);
        if (code == 0)
            return;
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            // Enter clicks the page's Default button, once, and the box's
            // KeyPress does not see it then.
            CommandButton* def = owner_->form()->defaultButton();
            if (def && def->Visible() && def->Enabled()) {
                // The focus stays in the box during this click, so no LostFocus fires before the
                // button's handler runs.
                def->fireClick();
                return;
            }
            int ascii = vbKeyReturn;
            owner_->fireKeyPress(ascii);
            return;
        }
        int ascii = keyAsciiOf(e);
        if (ascii == 0) {
            // Keys that type nothing (arrows, Home, Delete) keep their usual
            // meaning, except those that would bring text in.
            if (e->matches(QKeySequence::Paste))
                return;
            QLineEdit::keyPressEvent(e);
            return;
        }
        owner_->fireKeyPress(ascii);
        // The handler may have changed the code as well as cleared it, and everything below works
        // on the changed one: 97 turned into 65 inserts "A". A locked box still fires KeyPress but
        // goes no further.
        if (ascii == 0 || owner_->Locked())
            return;
        switch (ascii) {
        // Ctrl with a letter arrives as the letter's place in the alphabet, so 22 is Ctrl+V and 3
        // is Ctrl+C. They are handled after KeyPress, which lets a handler refuse a paste as it
        // refuses a letter.
        case vbKeyBack: backspace(); return;
        case 22: paste(); return;
        case 3: copy(); return;
        case 24: cut(); return;
        case 1: selectAll(); return;
        case 26: undo(); return;
        case 25: redo(); return;
        default: break;
        }
        if (ascii < 32)
            return;
        // insert() replaces a selection and keeps to the maximum length set by applyLook.
        insert(QString(QChar(char16_t(ascii))));
    }

    void keyReleaseEvent(QKeyEvent* e) override
    {
        int code = keyCodeOf(e);
        owner_->fireKeyUp(code, shiftStateOf(e));
    }

    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::MiddleButton)
            return; // no paste from the selection
        owner_->SetFocus();
        QLineEdit::mousePressEvent(e);
    }

    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::MiddleButton)
            return;
        QLineEdit::mouseReleaseEvent(e);
        // Qt sends the release to the widget that was pressed even when the pointer has left it,
        // so the place is checked before this counts as a click.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            owner_->fireClick();
    }

private:
    TextBox* owner_;
    std::pair<int, int> keptSelection_{-1, 0};
};

// ---- Picture box widget ------------------------------------------------

class PictureWidget : public QWidget {
public:
    PictureWidget(PictureBox* owner, QWidget* parent) : QWidget(parent), owner_(owner)
    {
        // Qt does not clear the background for this widget, so paintEvent must cover every pixel
        // itself; its first fill does that.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    bool event(QEvent* e) override
    {
        if (takeTabKey(e, owner_->form()))
            return true;
        return QWidget::event(e);
    }

    void paintEvent(QPaintEvent* e) override
    {
        QPainter p(this);
        const int b = owner_->borderPx();
        p.fillRect(rect(), toQColor(owner_->BackColor()));
        QRect client = rect().adjusted(b, b, -b, -b);
        p.save();
        // The picture and the layers use coordinates that start inside the border. With a border
        // of 2, a box of 100 by 80 has a client area of 96 by 76 whose (0, 0) is the widget's (2,
        // 2); the region to repaint is shifted back by the same amount.
        p.translate(b, b);
        QRect local(QPoint(0, 0), client.size());
        p.setClipRect(local);
        owner_->picture().draw(p, local, true);
        owner_->paintLayers(p, e->region().translated(-b, -b).intersected(local));
        p.restore();
        // Drawn after restore(), since the clip and the shift above would keep these lines off the
        // border.
        if (b) {
            p.setPen(QColor(128, 128, 128));
            p.drawLine(0, 0, width() - 1, 0);
            p.drawLine(0, 0, 0, height() - 1);
            p.setPen(QColor(255, 255, 255));
            p.drawLine(0, height() - 1, width() - 1, height() - 1);
            p.drawLine(width() - 1, 0, width() - 1, height() - 1);
            p.setPen(QColor(64, 64, 64));
            p.drawLine(1, 1, width() - 2, 1);
            p.drawLine(1, 1, 1, height() - 2);
        }
    }

    QPointF local(QMouseEvent* e) const
    {
        // Converts widget pixels to the owner's scale units, counted from inside the border. With
        // a border of 2 and 15 units to a pixel, x 12 becomes 150. Points on the border or outside
        // the box give values below zero or beyond the size.
        const double s = unitsPerPixel(owner_->scaleMode());
        const int b = owner_->borderPx();
        return QPointF((e->position().x() - b) * s, (e->position().y() - b) * s);
    }
    static int buttonOf(QMouseEvent* e)
    {
        switch (e->button()) {
        case Qt::RightButton: return RightButton;
        case Qt::MiddleButton: return MiddleButton;
        default: return LeftButton;
        }
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        QPointF pt = local(e);
        owner_->fireMouseDown(buttonOf(e), 0, pt.x(), pt.y());
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        QPointF pt = local(e);
        // MouseUp comes before Click, and it also fires when the button is let go outside the box;
        // Click needs the release to be over it.
        owner_->fireMouseUp(buttonOf(e), 0, pt.x(), pt.y());
        if (rect().contains(e->position().toPoint()))
            owner_->fireClick();
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        QPointF pt = local(e);
        // A move event has no button of its own, so the held buttons are read instead. Only the
        // left one is reported; otherwise the value is 0.
        owner_->fireMouseMove((e->buttons() & Qt::LeftButton) ? LeftButton : 0, 0, pt.x(), pt.y());
    }

private:
    PictureBox* owner_;
};

void placeWidget(QWidget* w, const Control& c)
{
    // A control's rectangle counts from the form's client area, while its widget is placed within
    // the whole form, hence the shift by the client origin.
    if (w)
        w->setGeometry(c.pixelRect().translated(c.form() ? c.form()->clientOrigin() : QPoint()));
}

} // namespace

// ---- CommandButton -----------------------------------------------------

CommandButton::CommandButton(Form* form, const QString& name, int index) : FocusableControl(form, name, index)
{
    width_ = 1215;
    height_ = 495;
    widget_ = new ButtonWidget(this, form);
    placeWidget(widget_, *this);
    // Qt keeps a child hidden if it is created after its parent was shown, so visibility is set
    // outright.
    widget_->setVisible(visible_);
}

CommandButton::~CommandButton()
{
    // The form holds a plain pointer to its Default button, which must not outlast the button. The
    // widget may already be gone with the form; the QPointer is null then and the delete does
    // nothing.
    if (form_ && form_->defaultButton() == this)
        form_->setDefaultButton(nullptr);
    delete widget_.data();
}

QWidget* CommandButton::widget() const { return widget_; }

void CommandButton::setCaption(const QString& c)
{
    caption_ = c;
    if (widget_) {
        // Painting reads caption_, not this text. Qt takes the mnemonic from it: where the
        // platform has them, "&Go" lets Alt+G press the button.
        static_cast<QAbstractButton*>(widget_.data())->setText(c);
        widget_->update();
    }
}

void CommandButton::setBackColor(Colour c)
{
    backColor_ = c;
    if (widget_)
        widget_->update();
}

void CommandButton::setGraphical(bool g)
{
    graphical_ = g;
    if (widget_)
        widget_->update();
}

void CommandButton::fontChanged()
{
    if (widget_)
        widget_->update();
}

bool CommandButton::Default() const { return form_ && form_->defaultButton() == this; }

void CommandButton::setDefault(bool d)
{
    if (!form_)
        return;
    // The form's single pointer is the whole state, so setting one button replaces the one before.
    // Clearing is done only by the button that holds the place, so switching off another one
    // leaves it alone.
    if (d)
        form_->setDefaultButton(this);
    else if (Default())
        form_->setDefaultButton(nullptr);
}

void CommandButton::press() { fireClick(); }

QRectF CommandButton::captionInk() const
{
    return inkOf(pixelRect().size(), font().toQFont(), shownCaption(Caption()));
}

QRect CommandButton::insideFocusMark() const
{
    const QSize size = pixelRect().size();
    return insideLine(size, focusMarkLine(size, true, captionInk()));
}

void CommandButton::setVisible(bool v)
{
    Control::setVisible(v);
    if (widget_)
        widget_->setVisible(v);
    if (v)
        regainFocus();
}

void CommandButton::setEnabled(bool e)
{
    Control::setEnabled(e);
    // The widget must be enabled before regainFocus, because Qt ignores setFocus on a disabled
    // widget. The text box and picture box keep the same order.
    if (widget_)
        widget_->setEnabled(e);
    if (e)
        regainFocus();
}

void CommandButton::setToolTipText(const QString& t)
{
    Control::setToolTipText(t);
    if (widget_)
        widget_->setToolTip(t);
}

void CommandButton::geometryChanged() { placeWidget(widget_, *this); }

void CommandButton::copyFrom(const Control& other)
{
    FocusableControl::copyFrom(other);
    // The source must be a CommandButton, as the cast is unchecked. Caption, enabled state and
    // tooltip go through setters because the widget holds a copy of them; colour and font are read
    // when painting. Default is not taken over here, as a form has one such button.
    const auto& o = static_cast<const CommandButton&>(other);
    setCaption(o.caption_);
    backColor_ = o.backColor_;
    graphical_ = o.graphical_;
    font_ = o.font_;
    setEnabled(o.enabled_);
    setToolTipText(o.toolTip_);
}

// ---- TextBox -------------------------------------------------------------

TextBox::TextBox(Form* form, const QString& name, int index) : FocusableControl(form, name, index)
{
    width_ = 1215;
    height_ = 495;
    edit_ = new EditWidget(this, form);
    placeWidget(edit_, *this);
    applyLook();
    edit_->setVisible(visible_);
}

TextBox::~TextBox() { delete edit_.data(); }

QWidget* TextBox::widget() const { return edit_; }
QLineEdit* TextBox::lineEdit() const { return edit_; }

// The line edit holds the text and there is no second copy, so the text reads as empty once the
// widget is gone.
QString TextBox::Text() const { return edit_ ? edit_->text() : QString(); }

void TextBox::setText(const QString& t)
{
    if (edit_)
        edit_->setText(t);
}

void TextBox::applyLook()
{
    // Pushes all the look fields at once, so each setter just stores its value and calls this.
    // Palette groups are set one by one to keep the colours the same with or without the focus,
    // apart from the grey text of a disabled box.
    if (!edit_)
        return;
    QPalette pal = edit_->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, toQColor(backColor_));
        pal.setColor(group, QPalette::Window, toQColor(backColor_));
    }
    pal.setColor(QPalette::Active, QPalette::Text, toQColor(foreColor_));
    pal.setColor(QPalette::Inactive, QPalette::Text, toQColor(foreColor_));
    pal.setColor(QPalette::Disabled, QPalette::Text, QColor(96, 96, 96));
    edit_->setPalette(pal);
    edit_->setFont(font_.toQFont());
    Qt::Alignment a = alignment_ == 1 ? Qt::AlignRight : alignment_ == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    edit_->setAlignment(a | Qt::AlignVCenter);
    // Zero means no limit of the box's own, and setMaxLength turns negative numbers into zero;
    // both end up as 32767, the usual limit of QLineEdit.
    edit_->setMaxLength(maxLength_ > 0 ? maxLength_ : 32767);
    edit_->setReadOnly(locked_);
}

void TextBox::setBackColor(Colour c) { backColor_ = c; applyLook(); }
void TextBox::setForeColor(Colour c) { foreColor_ = c; applyLook(); }
void TextBox::setAlignment(int a) { alignment_ = a; applyLook(); }
void TextBox::setMaxLength(int n) { maxLength_ = std::max(0, n); applyLook(); }
void TextBox::setLocked(bool l) { locked_ = l; applyLook(); }

int TextBox::SelStart() const { return edit_ ? (edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition()) : 0; }
void TextBox::setSelStart(int s) { if (edit_) edit_->setCursorPosition(s); }
int TextBox::SelLength() const { return edit_ ? int(edit_->selectedText().size()) : 0; }
void TextBox::setSelLength(int n)
{
    if (edit_) {
        // The selection starts at the cursor, so set SelStart first. On "ABCDEF", SelStart 2 and
        // then SelLength 3 select "CDE". The cursor ends up behind the selection, at 5, so
        // SelStart has to be set again before another length.
        int s = edit_->cursorPosition();
        edit_->setSelection(s, n);
    }
}

QString TextBox::TextOutsideSelection() const
{
    QString t = Text();
    // With "US" selected in "HOUSE" this gives "HOE", so a filter counts three characters, not
    // five.
    if (edit_ && edit_->hasSelectedText())
        t.remove(edit_->selectionStart(), edit_->selectedText().size());
    return t;
}

void TextBox::setVisible(bool v)
{
    Control::setVisible(v);
    if (edit_)
        edit_->setVisible(v);
    if (v)
        regainFocus();
}

void TextBox::setEnabled(bool e)
{
    Control::setEnabled(e);
    if (edit_)
        edit_->setEnabled(e);
    if (e)
        regainFocus();
}

void TextBox::setToolTipText(const QString& t)
{
    Control::setToolTipText(t);
    if (edit_)
        edit_->setToolTip(t);
}

void TextBox::geometryChanged() { placeWidget(edit_, *this); }

void TextBox::copyFrom(const Control& other)
{
    FocusableControl::copyFrom(other);
    const auto& o = static_cast<const TextBox&>(other);
    backColor_ = o.backColor_;
    foreColor_ = o.foreColor_;
    font_ = o.font_;
    alignment_ = o.alignment_;
    maxLength_ = o.maxLength_;
    locked_ = o.locked_;
    // The look comes before the text, so the copied length limit is in force when the text
    // arrives. setText fires Change on this box if its text differs.
    applyLook();
    setEnabled(o.enabled_);
    setText(o.Text());
}

// ---- PictureBox ----------------------------------------------------------

PictureBox::PictureBox(Form* form, const QString& name, int index) : FocusableControl(form, name, index)
{
    width_ = 1215;
    height_ = 1215;
    widget_ = new PictureWidget(this, form);
    placeWidget(widget_, *this);
    widget_->setVisible(visible_);
    // Unlike the other two kinds, a picture box starts without a tab stop.
    setTabStop(false);
}

PictureBox::~PictureBox() { delete widget_.data(); }

QWidget* PictureBox::widget() const { return widget_; }

QSize PictureBox::surfaceSizePx() const
{
    QRect r = pixelRect();
    const int b = borderPx();
    // Never negative: with a border of 2, a box 3 pixels wide has a surface of width 0.
    return QSize(std::max(0, r.width() - 2 * b), std::max(0, r.height() - 2 * b));
}

void PictureBox::surfaceChanged(const QRect& px)
{
    // The rectangle counts from inside the border, so it is moved into widget pixels, the reverse
    // of the shift in paintEvent.
    if (widget_)
        widget_->update(px.translated(borderPx(), borderPx()));
}

void PictureBox::repaintAll()
{
    if (widget_)
        widget_->update();
}

void PictureBox::setBackColor(Colour c) { backColor_ = c; repaintAll(); }
void PictureBox::setBorderStyle(int s) { borderStyle_ = s; repaintAll(); }
void PictureBox::setPicture(const Picture& p) { picture_ = p; repaintAll(); }

void PictureBox::setVisible(bool v)
{
    Control::setVisible(v);
    if (widget_)
        widget_->setVisible(v);
    if (v)
        regainFocus();
}

void PictureBox::setEnabled(bool e)
{
    Control::setEnabled(e);
    if (widget_)
        widget_->setEnabled(e);
    if (e)
        regainFocus();
}

void PictureBox::setToolTipText(const QString& t)
{
    Control::setToolTipText(t);
    if (widget_)
        widget_->setToolTip(t);
}

void PictureBox::geometryChanged() { placeWidget(widget_, *this); }

void PictureBox::copyFrom(const Control& other)
{
    FocusableControl::copyFrom(other);
    const auto& o = static_cast<const PictureBox&>(other);
    backColor_ = o.backColor_;
    borderStyle_ = o.borderStyle_;
    picture_ = o.picture_;
    repaintAll();
}

// ---- Timer ---------------------------------------------------------------

Timer::Timer(Form* form, const QString& name, int index) : Control(form, name, index)
{
    enabled_ = false;
    timer_ = new QTimer(form);
    timer_->setTimerType(Qt::PreciseTimer);
    // QTimer repeats until it is stopped, so the event fires once per interval. With the timer
    // itself as context, the connection ends when it is deleted.
    QObject::connect(timer_, &QTimer::timeout, timer_, [this] { fireTimer(); });
}

Timer::~Timer() { delete timer_; }

void Timer::setInterval(int ms)
{
    interval_ = std::max(0, ms);
    // sync() leaves a running timer alone, so it is stopped first to take the new interval, which
    // counts from now: 600 ms into a 1000 ms wait, a change to 200 fires 200 ms later. Zero or
    // less leaves it stopped.
    if (timer_ && timer_->isActive())
        timer_->stop();
    sync();
}

void Timer::setEnabled(bool e)
{
    // Enabling a timer that is already enabled must not restart its wait; sync() starts it only if
    // it is idle.
    if (e == enabled_) {
        sync();
        return;
    }
    enabled_ = e;
    if (timer_ && !e)
        timer_->stop();
    sync();
}

bool Timer::isRunning() const { return timer_ && timer_->isActive(); }

void Timer::kill()
{
    // The flag matters as much as the stop: without it, a later setEnabled or setInterval could
    // start the timer again through sync().
    killed_ = true;
    if (timer_)
        timer_->stop();
}

void Timer::sync()
{
    if (!timer_)
        return;
    // The one place that starts the timer, so the setters can be called in either order: enabled
    // with interval 0 it waits, and a later setInterval(500) sets it going.
    const bool run = enabled_ && interval_ > 0 && !killed_ && form_ && !form_->isUnloaded();
    if (!run) {
        timer_->stop();
    } else if (!timer_->isActive()) {
        timer_->start(interval_);
    }
}

void Timer::copyFrom(const Control& other)
{
    // The enabled state is not copied. A new timer starts disabled, so the copy stays idle until
    // setEnabled(true), which starts it with the copied interval.
    const auto& o = static_cast<const Timer&>(other);
    interval_ = o.interval_;
    Tag = o.Tag;
}

} // namespace forms
