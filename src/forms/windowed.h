// Controls with a widget of their own, above all lightweight controls:
// command buttons, text boxes, picture boxes; and the page's timers.
#pragma once

#include <QPointer>
#include <QRectF>

#include "forms/control.h"
#include "forms/picture.h"
#include "forms/surface.h"

class QLineEdit;
class QTimer;

namespace forms {

class FocusableControl : public Control {
public:
    using Control::Control;
    int TabIndex() const { return tabIndex_; }
    // At design the number only places the control among the others (ties
    // keep the order of creation). Once the page is loaded, setting it moves
    // the control to that place in the tab order and renumbers the rest, so
    // no two controls share a place.
    void setTabIndex(int i);
    // Internal: the page renumbers its tab order.
    void takeTabPlace(int i) { tabIndex_ = i; }
    bool TabStop() const { return tabStop_; }
    void setTabStop(bool t) { tabStop_ = t; }
    // Moves the focus here, firing LostFocus and GotFocus at once. Ignored on
    // a hidden or disabled control or on a page that is not shown.
    void SetFocus();
    bool canTakeFocus() const;
    bool hasFocus() const;
    // Gives the keyboard back to a control that keeps its page's focus while
    // it could not take it (disabled or hidden by its page).
    void regainFocus();
    void copyFrom(const Control& other) override;

private:
    int tabIndex_ = 0;
    bool tabStop_ = true;
};

class CommandButton : public FocusableControl, public FontHolder {
public:
    CommandButton(Form* form, const QString& name, int index = -1);
    ~CommandButton() override;
    ControlKind kind() const override { return ControlKind::CommandButton; }

    const QString& Caption() const { return caption_; }
    void setCaption(const QString& c);
    // Graphical buttons show their BackColor; the standard look is the
    // system's plain grey button.
    Colour BackColor() const { return backColor_; }
    void setBackColor(Colour c);
    bool graphical() const { return graphical_; }
    void setGraphical(bool g);
    // The page's Default button is clicked by Enter in a text box.
    bool Default() const;
    void setDefault(bool d);

    // A click from code, as setting the button's value does.
    void press();

    // Where the caption's glyphs stand as the button draws them, in its own
    // pixels (a caption that wraps: its lines' box).
    QRectF captionInk() const;
    // The part of the button, in its own pixels, inside the dashed focus
    // mark it draws while it has the focus (within its Enter frame). The
    // mark keeps its place unless the caption reaches it; then it moves out
    // towards the frame, so that the caption stays inside it.
    QRect insideFocusMark() const;

    QWidget* widget() const override;
    void setVisible(bool v) override;
    void setEnabled(bool e) override;
    void setToolTipText(const QString& t) override;
    void copyFrom(const Control& other) override;

protected:
    void geometryChanged() override;
    void fontChanged() override;

private:
    QString caption_;
    Colour backColor_ = kButtonFace;
    bool graphical_ = true;
    QPointer<QWidget> widget_;
};

class TextBox : public FocusableControl, public FontHolder {
public:
    TextBox(Form* form, const QString& name, int index = -1);
    ~TextBox() override;
    ControlKind kind() const override { return ControlKind::TextBox; }

    QString Text() const;
    // Fires Change when the text differs, also when set from code.
    void setText(const QString& t);
    Colour BackColor() const { return backColor_; }
    void setBackColor(Colour c);
    Colour ForeColor() const { return foreColor_; }
    void setForeColor(Colour c);
    int alignmentValue() const { return alignment_; }
    // 0 left, 1 right, 2 centre.
    void setAlignment(int a);
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int n);
    bool Locked() const { return locked_; }
    void setLocked(bool l);
    int SelStart() const;
    void setSelStart(int s);
    int SelLength() const;
    void setSelLength(int n);
    // The text a typed key goes into: a selection is replaced by the key,
    // so a filter that counts characters counts what stays.
    QString TextOutsideSelection() const;

    QWidget* widget() const override;
    QLineEdit* lineEdit() const;
    void setVisible(bool v) override;
    void setEnabled(bool e) override;
    void setToolTipText(const QString& t) override;
    void copyFrom(const Control& other) override;

protected:
    void geometryChanged() override;
    void fontChanged() override { applyLook(); }

private:
    void applyLook();
    Colour backColor_ = kWindowBackground;
    Colour foreColor_ = kBlack;
    int alignment_ = 0;
    int maxLength_ = 0;
    bool locked_ = false;
    QPointer<QLineEdit> edit_;
};

class PictureBox : public FocusableControl, public Surface {
public:
    PictureBox(Form* form, const QString& name, int index = -1);
    ~PictureBox() override;
    ControlKind kind() const override { return ControlKind::PictureBox; }

    Colour BackColor() const { return backColor_; }
    void setBackColor(Colour c);
    // 0 none, 1 fixed single (a sunken edge of two pixels).
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int s);
    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& p);

    QWidget* widget() const override;
    void setVisible(bool v) override;
    void setEnabled(bool e) override;
    void setToolTipText(const QString& t) override;
    void copyFrom(const Control& other) override;
    int borderPx() const { return borderStyle_ == 1 ? 2 : 0; }

protected:
    void geometryChanged() override;
    Colour surfaceBackColor() const override { return backColor_; }
    QSize surfaceSizePx() const override;
    void surfaceChanged(const QRect& px) override;

private:
    void repaintAll();
    Colour backColor_ = kButtonFace;
    int borderStyle_ = 1;
    Picture picture_;
    QPointer<QWidget> widget_;
};

class Timer : public Control {
public:
    Timer(Form* form, const QString& name, int index = -1);
    ~Timer() override;
    ControlKind kind() const override { return ControlKind::Timer; }

    // Milliseconds; 0 stops the timer.
    int Interval() const { return interval_; }
    void setInterval(int ms);
    void setEnabled(bool e) override;
    bool isRunning() const;
    // Stops for good: the page is unloading.
    void kill();
    void copyFrom(const Control& other) override;

private:
    void sync();
    int interval_ = 0;
    bool killed_ = false;
    QTimer* timer_ = nullptr;
};

} // namespace forms
