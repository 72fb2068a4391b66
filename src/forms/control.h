// The base of every control a page carries: a name (and an index when it is
// an element of a control array), a place in its page's scale unit, and the
// events the pages handle.
#pragma once

#include <QRect>
#include <QString>
#include <functional>

#include "forms/units.h"

class QPainter;
class QWidget;

namespace forms {

class Form;
class ControlArrayBase;

enum class ControlKind { Label, Image, Shape, Line, CommandButton, TextBox, PictureBox, Timer };

// Mouse buttons and shift state as the pages read them.
enum MouseButton { LeftButton = 1, RightButton = 2, MiddleButton = 4 };

// Handlers of a single control. Elements of a control array use the array's
// handlers (which take the index) unless they have their own.
struct ControlEvents {
    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void(int& keyAscii)> KeyPress;
    std::function<void(int& keyCode, int shift)> KeyDown;
    std::function<void(int& keyCode, int shift)> KeyUp;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    std::function<void()> Change;
    std::function<void()> Tick; // a timer's Timer event
    std::function<void(int button, int shift, double x, double y)> MouseDown;
    std::function<void(int button, int shift, double x, double y)> MouseUp;
    std::function<void(int button, int shift, double x, double y)> MouseMove;
};

struct ArrayEvents {
    std::function<void(int index)> Click;
    std::function<void(int index)> DblClick;
    std::function<void(int index, int& keyAscii)> KeyPress;
    std::function<void(int index, int& keyCode, int shift)> KeyDown;
    std::function<void(int index, int& keyCode, int shift)> KeyUp;
    std::function<void(int index)> GotFocus;
    std::function<void(int index)> LostFocus;
    std::function<void(int index)> Change;
    std::function<void(int index)> Tick;
    std::function<void(int index, int button, int shift, double x, double y)> MouseDown;
    std::function<void(int index, int button, int shift, double x, double y)> MouseUp;
    std::function<void(int index, int button, int shift, double x, double y)> MouseMove;
};

// The font properties of a control that shows text. Each control says what a
// change of font does to it (labels re-size, buttons repaint, boxes restyle).
class FontHolder {
public:
    virtual ~FontHolder() = default;
    const Font& font() const { return font_; }
    void setFont(const Font& f) { font_ = f; fontChanged(); }
    QString FontName() const { return font_.name(); }
    void setFontName(const QString& n) { font_.setName(n); fontChanged(); }
    double FontSize() const { return font_.size(); }
    void setFontSize(double s) { font_.setSize(s); fontChanged(); }
    bool FontBold() const { return font_.bold(); }
    void setFontBold(bool b) { font_.setBold(b); fontChanged(); }
    bool FontItalic() const { return font_.italic(); }
    void setFontItalic(bool b) { font_.setItalic(b); fontChanged(); }
    bool FontUnderline() const { return font_.underline(); }
    void setFontUnderline(bool b) { font_.setUnderline(b); fontChanged(); }

protected:
    virtual void fontChanged() = 0;
    Font font_{DefaultFontFamily, 8.25};
};

class Control : public ControlEvents {
public:
    Control(Form* form, const QString& name, int index = -1);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    virtual ControlKind kind() const = 0;
    bool isWindowed() const;
    bool isLightweight() const;

    const QString& Name() const { return name_; }
    int Index() const { return index_; }
    Form* form() const { return form_; }
    ControlArrayBase* array() const { return array_; }

    // Place and size in the page's current scale unit.
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    virtual void setLeft(double v);
    virtual void setTop(double v);
    virtual void setWidth(double v);
    virtual void setHeight(double v);
    void Move(double left, double top);
    void Move(double left, double top, double width, double height);

    // Place and size in twips, whatever the scale unit.
    double leftTwips() const { return left_; }
    double topTwips() const { return top_; }
    double widthTwips() const { return width_; }
    double heightTwips() const { return height_; }
    void setTwipsGeometry(double left, double top, double width, double height);
    // Pixel rectangle on the page; each edge is rounded on its own, so
    // controls laid end to end keep touching.
    QRect pixelRect() const;

    bool Visible() const { return visible_; }
    virtual void setVisible(bool v);
    bool Enabled() const { return enabled_; }
    virtual void setEnabled(bool e);
    const QString& ToolTipText() const { return toolTip_; }
    virtual void setToolTipText(const QString& t) { toolTip_ = t; }
    QString Tag;

    // 0 brings the control to the front of its kind (lightweight controls
    // among lightweight ones, windowed among windowed), 1 sends it to the back.
    void ZOrder(int position = 0);

    // Lightweight controls are painted by their page, under every windowed
    // control, back to front in the order the page declares them (the
    // design-time elements of an array where the array is declared), until
    // ZOrder moves one.
    virtual void paint(QPainter&) {}
    // Whether a click at this page pixel lands on the control.
    virtual bool hitTest(QPoint px) const;
    // The page pixels that painting the control may touch (empty for
    // controls with a widget of their own, which repaint themselves).
    virtual QRect paintBoundsPx() const { return QRect(); }
    // Where the control shows on its page now, as last told to the page.
    const QRect& shownBounds() const { return shownBounds_; }

    // The control's own widget, for windowed controls.
    virtual QWidget* widget() const { return nullptr; }

    // Copies the design properties of another control of the same kind
    // (used when a control array grows at run time).
    virtual void copyFrom(const Control& other);

    // Whether the page handles typed keys on this control (its own KeyPress
    // handler or its array's).
    bool handlesKeyPress() const;

    // Event dispatch: the page's handler runs unless the page is unloaded.
    void fireClick();
    void fireDblClick();
    void fireKeyPress(int& keyAscii);
    void fireKeyDown(int& keyCode, int shift);
    void fireKeyUp(int& keyCode, int shift);
    void fireGotFocus();
    void fireLostFocus();
    void fireChange();
    void fireTimer();
    void fireMouseDown(int button, int shift, double x, double y);
    void fireMouseUp(int button, int shift, double x, double y);
    void fireMouseMove(int button, int shift, double x, double y);

protected:
    friend class ControlArrayBase;
    friend class Form;
    virtual void geometryChanged();
    // Repaints where the control was and where it is now.
    void requestRepaint();
    // Lightweight controls call this once their design defaults are set, so
    // the first change also repaints where they were painted before it.
    void boundsSettled() { shownBounds_ = visible_ ? paintBoundsPx() : QRect(); }
    double scale() const;

    Form* form_;
    QString name_;
    int index_;
    int declared_ = 0; // the page's count of declarations when this one was made
    ControlArrayBase* array_ = nullptr;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0; // twips
    bool visible_ = true;
    bool enabled_ = true;
    QString toolTip_;
    QRect shownBounds_;
};

} // namespace forms
