// The one maximised window that shows the current page, with pop-ups as
// panels raised above it. It also keeps the layer's own focus and
// activation: which control has the focus, which pop-up is active.
#pragma once

#include <QHash>
#include <QPointer>
#include <QWidget>

#include "forms/form.h"

namespace forms {

class Form;
class Control;
class FocusableControl;

class Host : public QWidget {
    Q_OBJECT
public:
    static Host& instance();
    static bool exists();
    ~Host() override;

    void showPage(Form* page);
    void showPopup(Form* popup);
    void hideForm(Form* form);
    void formGone(Form* form);
    Form* currentPage() const { return current_; }
    Form* activePopup() const { return activePopup_; }
    // A pop-up has lost activation: forget it as the active one.
    void popupDeactivated(Form* popup);
    // The click or focus went to this form: an active pop-up other than it
    // loses activation.
    void activityIn(Form* form);

    FocusableControl* focused() const { return focused_; }
    void setFocused(FocusableControl* c) { focused_ = c; }
    void controlGone(Control* c);
    void raisePopups();
    // Where a pop-up's screen place lands inside the host, in pixels.
    QPoint mapScreenToHost(QPoint screenPx) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent*) override;
    void changeEvent(QEvent*) override;

private:
    Host();
    // A pop-up that closes gives the focus back to the control that had it
    // when the pop-up opened, as a window that is activated again does.
    void returnFocusFrom(Form* popup);
    QPointer<Form> current_;
    QPointer<Form> activePopup_;
    FocusableControl* focused_ = nullptr;
    QHash<Form*, FocusableControl*> focusBeforePopup_;
};

} // namespace forms
