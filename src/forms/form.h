// A page or a pop-up: a full-size child of the host window (pages) or a
// panel raised above them (pop-ups), with its controls, its drawing surface
// and its handlers. Pages are created by name through the registry.
#pragma once

#include <QHash>
#include <QWidget>
#include <functional>
#include <vector>

#include "forms/control_array.h"
#include "forms/lightweight.h"
#include "forms/surface.h"
#include "forms/windowed.h"

namespace forms {

class Form : public QWidget, public Surface {
    Q_OBJECT
public:
    // Design size of the client area in twips.
    explicit Form(const QString& name, double designWidth = 15270, double designHeight = 10515);
    ~Form() override;

    const QString& Name() const { return name_; }

    // ---- Handlers ----
    virtual void Form_Load() {}
    virtual void Form_Unload() {}
    // A pop-up lost activation: a click or the focus went elsewhere.
    virtual void Form_Deactivate() {}

    // ---- Life ----
    // Shows the page (loading it first is the registry's job). A pop-up is
    // raised over the pages and becomes the active one.
    void Show();
    void Hide();
    bool isUnloaded() const { return unloaded_; }
    // Unloads this page: its timers stop at once, it leaves the registry and
    // is deleted later. Harmless when already unloaded.
    void Unload();
    // Moves to another page: the target is loaded and shown, then this page
    // is unloaded.
    void goTo(const QString& pageName);
    // For pop-ups that act both on their own buttons and on losing
    // activation: true the first time only.
    bool claimAction();

    // ---- Properties ----
    const QString& Caption() const { return caption_; }
    void setCaption(const QString& c);
    Colour BackColor() const { return backColor_; }
    void setBackColor(Colour c);
    double designWidth() const { return designWidth_; }
    double designHeight() const { return designHeight_; }
    bool isPopup() const { return popup_; }
    // Pop-ups are placed in screen twips; pages fill the host.
    void setPopup(bool p);
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void setLeft(double v);
    void setTop(double v);
    void setWidth(double v);
    void setHeight(double v);
    void setPopupGeometry(double left, double top, double width, double height);
    bool isShown() const { return shown_; }
    // Where the client area starts inside the panel: below the title strip a
    // pop-up with a caption shows its caption in, at the top otherwise.
    // Places of controls and drawings are in client pixels.
    QPoint clientOrigin() const { return QPoint(0, titleStripPx()); }
    int titleStripPx() const { return popup_ && !caption_.isEmpty() ? kTitleStripPx : 0; }
    static constexpr int kTitleStripPx = 20;

    // ---- Controls ----
    const std::vector<Control*>& controls() const { return controls_; }
    Control* findControl(const QString& name) const;
    ControlArrayBase* findArray(const QString& name) const;
    Label& label(const QString& name) const { return single<Label>(name); }
    CommandButton& button(const QString& name) const { return single<CommandButton>(name); }
    TextBox& textBox(const QString& name) const { return single<TextBox>(name); }
    PictureBox& pictureBox(const QString& name) const { return single<PictureBox>(name); }
    Image& image(const QString& name) const { return single<Image>(name); }
    Shape& shape(const QString& name) const { return single<Shape>(name); }
    forms::Line& line(const QString& name) const { return single<forms::Line>(name); }
    Timer& timer(const QString& name) const { return single<Timer>(name); }
    ControlArray<Label>& labels(const QString& name) const { return array<Label>(name); }
    ControlArray<CommandButton>& buttons(const QString& name) const { return array<CommandButton>(name); }
    ControlArray<TextBox>& textBoxes(const QString& name) const { return array<TextBox>(name); }
    ControlArray<PictureBox>& pictureBoxes(const QString& name) const { return array<PictureBox>(name); }
    ControlArray<Image>& images(const QString& name) const { return array<Image>(name); }
    ControlArray<Shape>& shapes(const QString& name) const { return array<Shape>(name); }
    ControlArray<forms::Line>& lines(const QString& name) const { return array<forms::Line>(name); }
    ControlArray<Timer>& timers(const QString& name) const { return array<Timer>(name); }

    // ---- Focus ----
    // The control that has this page's focus (it has the keyboard while the
    // page is the active one).
    FocusableControl* ActiveControl() const { return activeControl_; }
    void setActiveControl(FocusableControl* c) { activeControl_ = c; }
    CommandButton* defaultButton() const { return default_; }
    void setDefaultButton(CommandButton* b);
    // Tab order: the next or previous visible, enabled tab stop. Tab wraps
    // round at the ends; the arrow keys stop there (wrap false), so an arrow
    // never jumps from the first control to the last, where "Quit" stands.
    bool moveFocus(bool forward, bool wrap = true);
    // Every control that can hold the focus, in tab order.
    std::vector<FocusableControl*> tabOrder() const;
    // Moves a control to place i of the tab order and renumbers the others.
    void placeInTabOrder(FocusableControl* c, int i);
    // Whether the page's focused control has the keyboard now: the page is
    // the active pop-up, or the page that is up with no pop-up active.
    bool hasKeyboard() const;
    // The focused control was hidden or disabled by its page: it keeps the
    // page's focus, and the keyboard waits on the page itself (Enter and
    // Space press nothing) until the control can take it again.
    void parkFocus();
    // Where the keyboard goes when the focused control is hidden or
    // disabled while this control can take it (a tutorial page's Continue,
    // once a cell's right digit has opened it); nullptr: it waits.
    virtual FocusableControl* keyboardHome() const { return nullptr; }
    // Design rows set TabIndex as numbers to sort by; once the page loads,
    // setting one renumbers (the registry calls this before Form_Load).
    bool isLoaded() const { return loaded_; }
    void markLoaded() { loaded_ = true; }

    // Runs a handler of this page unless it is unloaded; deactivation that
    // happens inside it waits until it returns.
    void dispatch(const std::function<void()>& handler);

    // Internal: controls register themselves.
    void registerControl(Control* c);
    void unregisterControl(Control* c);
    void registerArray(ControlArrayBase* a);
    // The count of controls and arrays declared so far, as each is made.
    int declare() { return declared_++; }
    // Moves a lightweight control to the place of its declaration among the
    // others: in front of every one declared before it, behind the rest.
    void placeAsDeclared(Control* c, int declared);
    void unregisterArray(ControlArrayBase* a);
    // A control's old or new place: only that part of the page repaints.
    void controlChanged(const QRect& px)
    {
        if (!px.isEmpty())
            update(px.translated(clientOrigin()));
    }
    void reorder(Control* c, bool toFront);
    // Internal: the host tells a pop-up it lost activation.
    void deactivate();
    void activated() { deactivateFired_ = false; }

    // Renders the page with everything on it, for tests and snapshots.
    QImage snapshot();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    bool focusNextPrevChild(bool next) override;
    bool event(QEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

    Colour surfaceBackColor() const override { return backColor_; }
    QSize surfaceSizePx() const override { return size() - QSize(0, titleStripPx()); }
    void surfaceChanged(const QRect& px) override { update(px.translated(clientOrigin())); }

private:
    template <class T>
    T& single(const QString& name) const
    {
        Control* c = findControl(name);
        auto* t = dynamic_cast<T*>(c);
        if (!t)
            missingControl(name);
        return *t;
    }
    template <class T>
    ControlArray<T>& array(const QString& name) const
    {
        auto* t = dynamic_cast<ControlArray<T>*>(findArray(name));
        if (!t)
            missingControl(name);
        return *t;
    }
    [[noreturn]] void missingControl(const QString& name) const;
    Control* lightweightAt(QPoint px) const;
    void paintPopupFrame(QPainter& p);
    void paintTitleStrip(QPainter& p);
    // The client area moved (a title strip came or went): windowed controls
    // follow and everything repaints.
    void clientMoved();
    void placePopup();

    QString name_;
    QString caption_;
    Colour backColor_ = kBlack;
    double designWidth_;
    double designHeight_;
    bool popup_ = false;
    double popLeft_ = 0, popTop_ = 0, popWidth_ = 0, popHeight_ = 0;
    bool shown_ = false;
    bool unloaded_ = false;
    bool loaded_ = false;
    bool acted_ = false;
    int handlerDepth_ = 0;
    bool deactivatePending_ = false;
    bool deactivateFired_ = false;
    std::vector<Control*> controls_;
    int declared_ = 0;
    QHash<QString, ControlArrayBase*> arrays_;
    CommandButton* default_ = nullptr;
    FocusableControl* activeControl_ = nullptr;
    Control* mouseDownOn_ = nullptr;
};

} // namespace forms
