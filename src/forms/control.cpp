/*
 * Keeps each control's geometry in twips and converts to and from the page's scale only in the
 * accessors, so a change of scale mode alters the numbers read back but moves nothing. Setters
 * that change geometry, visibility or the enabled state end in requestRepaint, which tells the
 * form which areas to redraw. Events go the other way: a fire method picks a handler and runs it
 * through the form's dispatch. Control arrays map indexes to plain pointers and supply the shared
 * handlers their elements fall back on.
 */
#include "forms/control.h"

#include <QWidget>
#include <cmath>

#include "forms/control_array.h"
#include "forms/form.h"
#include "forms/host.h"

namespace forms {

Control::Control(Form* form, const QString& name, int index) : form_(form), name_(name), index_(index)
{
    // The form receives the pointer while only the Control part exists, so registration must not
    // rely on anything a derived class adds.
    if (form_)
        form_->registerControl(this);
}

Control::~Control()
{
    // Checked first so that a control can also be destroyed when there is no host.
    if (Host::exists())
        Host::instance().controlGone(this);
    if (form_)
        form_->unregisterControl(this);
}

bool Control::isWindowed() const
{
    auto k = kind();
    return k == ControlKind::CommandButton || k == ControlKind::TextBox || k == ControlKind::PictureBox;
}

bool Control::isLightweight() const
{
    auto k = kind();
    return k == ControlKind::Label || k == ControlKind::Image || k == ControlKind::Shape || k == ControlKind::Line;
}

// Twips in one unit of the page's scale.
double Control::scale() const { return form_ ? kTwipsPerPixel / unitsPerPixel(form_->scaleMode()) : 1.0; }

double Control::Left() const { return left_ / scale(); }
double Control::Top() const { return top_ / scale(); }
double Control::Width() const { return width_ / scale(); }
double Control::Height() const { return height_ / scale(); }
void Control::setLeft(double v) { left_ = v * scale(); geometryChanged(); }
void Control::setTop(double v) { top_ = v * scale(); geometryChanged(); }
// Negative sizes become 0 here, as they do in the four-argument Move.
void Control::setWidth(double v) { width_ = std::max(0.0, v * scale()); geometryChanged(); }
void Control::setHeight(double v) { height_ = std::max(0.0, v * scale()); geometryChanged(); }

void Control::Move(double left, double top)
{
    left_ = left * scale();
    top_ = top * scale();
    geometryChanged();
}

void Control::Move(double left, double top, double width, double height)
{
    const double s = scale();
    left_ = left * s;
    top_ = top * s;
    width_ = std::max(0.0, width * s);
    height_ = std::max(0.0, height * s);
    geometryChanged();
}

// Takes twips whatever the page's scale mode, so scale() is not applied.
void Control::setTwipsGeometry(double left, double top, double width, double height)
{
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    geometryChanged();
}

QRect Control::pixelRect() const
{
    // The edges are rounded, not the size, so controls that share an edge in twips also share it
    // in pixels. With left at 1.4 pixels and a width of 1.4, the edges 1.4 and 2.8 round to 1 and
    // 3: two pixels wide, where rounding the width alone would give one.
    int l = int(std::lround(left_ / kTwipsPerPixel));
    int t = int(std::lround(top_ / kTwipsPerPixel));
    int r = int(std::lround((left_ + width_) / kTwipsPerPixel));
    int b = int(std::lround((top_ + height_) / kTwipsPerPixel));
    // QRect's corner is inclusive, hence the -1. A zero width gives an empty rectangle, which
    // hitTest can never hit.
    return QRect(QPoint(l, t), QPoint(r - 1, b - 1));
}

void Control::setVisible(bool v)
{
    if (v == visible_)
        return;
    visible_ = v;
    requestRepaint();
}

void Control::setEnabled(bool e)
{
    if (e == enabled_)
        return;
    enabled_ = e;
    requestRepaint();
}

// Position 0 brings the control to the front, any other value sends it to the back. A control with
// a widget is restacked by Qt; the rest are reordered in the form's own list.
void Control::ZOrder(int position)
{
    if (QWidget* w = widget()) {
        if (position == 0)
            w->raise();
        else
            w->lower();
        return;
    }
    if (form_)
        form_->reorder(this, position == 0);
}

bool Control::handlesKeyPress() const { return bool(KeyPress) || (array_ && array_->KeyPress); }

bool Control::hitTest(QPoint px) const { return visible_ && pixelRect().contains(px); }

// Visibility, name, index and handlers stay the target's own. Twips are copied directly, so the
// two forms' scales don't matter.
void Control::copyFrom(const Control& other)
{
    left_ = other.left_;
    top_ = other.top_;
    width_ = other.width_;
    height_ = other.height_;
    enabled_ = other.enabled_;
    toolTip_ = other.toolTip_;
    Tag = other.Tag;
    geometryChanged();
}

void Control::geometryChanged() { requestRepaint(); }

void Control::requestRepaint()
{
    // Copied before boundsSettled() can change it: after a move, both the old area and the new one
    // must be redrawn, or the old image would stay behind.
    const QRect was = shownBounds_;
    boundsSettled();
    if (!form_)
        return;
    form_->controlChanged(was);
    if (shownBounds_ != was)
        form_->controlChanged(shownBounds_);
}

// Each event runs the control's own handler, or else its array's with the
// index, and only while the page is loaded.
#define FIRE(EVENT, ...)                                                             \
    if (!form_ || form_->isUnloaded())                                               \
        return;                                                                      \
    if (EVENT) {                                                                     \
        auto h = EVENT;                                                              \
        form_->dispatch([&] { h(__VA_ARGS__); });                                    \
    } else if (array_ && array_->EVENT) {                                            \
        auto h = array_->EVENT;                                                      \
        int i = index_;                                                              \
        form_->dispatch([&] { h(i __VA_OPT__(, ) __VA_ARGS__); });                   \
    }

// The handler is copied before it runs, so it may replace or clear itself meanwhile. The lambda
// captures locals by reference, so dispatch has to run it before returning. For element 2 of an
// array without its own Click, the array's handler is called with 2.
void Control::fireClick() { FIRE(Click) }
void Control::fireDblClick() { FIRE(DblClick) }
void Control::fireKeyPress(int& keyAscii) { FIRE(KeyPress, keyAscii) }
void Control::fireKeyDown(int& keyCode, int shift) { FIRE(KeyDown, keyCode, shift) }
void Control::fireKeyUp(int& keyCode, int shift) { FIRE(KeyUp, keyCode, shift) }
void Control::fireGotFocus() { FIRE(GotFocus) }
void Control::fireLostFocus() { FIRE(LostFocus) }
void Control::fireChange() { FIRE(Change) }
void Control::fireTimer() { FIRE(Tick) }
void Control::fireMouseDown(int button, int shift, double x, double y) { FIRE(MouseDown, button, shift, x, y) }
void Control::fireMouseUp(int button, int shift, double x, double y) { FIRE(MouseUp, button, shift, x, y) }
void Control::fireMouseMove(int button, int shift, double x, double y) { FIRE(MouseMove, button, shift, x, y) }

#undef FIRE

// ---- ControlArrayBase ---------------------------------------------------

ControlArrayBase::ControlArrayBase(Form* form, const QString& name) : form_(form), name_(name)
{
    if (form_) {
        form_->registerArray(this);
        // Remembers the array's place in the declaration order, so elements attached later are
        // stacked there and not simply on top.
        declared_ = form_->declare();
    }
}

ControlArrayBase::~ControlArrayBase()
{
    if (form_)
        form_->unregisterArray(this);
}

int ControlArrayBase::LBound() const { return items_.empty() ? 0 : items_.begin()->first; }
// With LBound 0 and UBound -1 for an empty array, a loop from one to the other runs zero times.
// Indexes may have gaps, so such a loop can meet missing elements; indexes() lists just those
// present.
int ControlArrayBase::UBound() const { return items_.empty() ? -1 : items_.rbegin()->first; }

std::vector<int> ControlArrayBase::indexes() const
{
    std::vector<int> out;
    for (auto& [i, c] : items_)
        out.push_back(i);
    return out;
}

Control* ControlArrayBase::at(int index) const
{
    // Uses find because operator[] would insert a null entry for an unknown index.
    auto it = items_.find(index);
    return it == items_.end() ? nullptr : it->second;
}

void ControlArrayBase::attach(Control* c)
{
    c->array_ = this;
    // An element already held at this index is replaced in the map, not destroyed.
    items_[c->Index()] = c;
    if (form_ && c->isLightweight())
        form_->placeAsDeclared(c, declared_);
}

void ControlArrayBase::detach(int index) { items_.erase(index); }

void ControlArrayBase::missing(int index) const
{
    throw std::out_of_range(QStringLiteral("control array %1 has no element %2").arg(name_).arg(index).toStdString());
}

} // namespace forms
