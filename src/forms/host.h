// The one maximised window that shows the current page, with pop-ups as
// panels raised above it. It also keeps the layer's own focus and
// activation: which control has the focus, which pop-up is active.
#pragma once

#include <QPointer>
#include <QWidget>

#include "forms/form.h"

namespace forms {

class Form;
class Control;
class FocusableControl;

// Large buffers (drawing layers, pictures) come straight from the system and
// go back to it when freed, so memory falls again after a page that drew:
// left to itself the allocator raises that threshold after the first large
// free and keeps later ones in its heap. Call once at start.
void returnLargeBuffersToTheSystem();
// What a page freed as it went lies scattered through the allocator's heap,
// which gives back only its top: once the event loop next runs (the page is
// gone whole by then, and the next one painted), the free pages inside go
// back to the system too. Several calls before then make one release.
void returnFreedMemorySoon();
// How many times the freed memory has been given back, for tests.
int freedMemoryReturns();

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

    // The control that has the keyboard: the active control of the active
    // pop-up, or else of the current page.
    FocusableControl* focused() const;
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
    QPointer<Form> current_;
    QPointer<Form> activePopup_;
    // When a pop-up goes, the keyboard returns to the page's active control.
    void returnFocusToPage();
    // The page's Default button shows its mark only while the page has the
    // keyboard: a pop-up coming or going repaints it.
    void refreshDefaultMark();
    // A pop-up loses activation because another takes it or a control
    // takes the focus: the keyboard goes there, not back to the page.
    int focusMovingOn_ = 0;

    // The rest of a double click begun before a page or pop-up came up does
    // not reach it: the second press lands where the first one did, on
    // whatever the first click brought up (often a button of the next page).
    bool swallowsRestOfDoubleClick(QObject* watched, QEvent* event);
    struct Press {
        bool valid = false;
        quint64 time = 0;
        QPoint at;
        quint64 scene = 0;
        bool swallowed = false;
    };
    Press lastPress_;
    // Counts what came up: pages shown and pop-ups opened.
    quint64 scene_ = 0;
    bool swallowRelease_ = false;
};

} // namespace forms
