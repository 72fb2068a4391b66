// Pop-ups that act for the page that opened them. The owner hands the
// pop-up what to do on each of its choices, and what it is to show, as it
// opens it, and keeps a guarded pointer to it; the pop-up never looks its
// owner up, so a renamed page cannot break it at run time.
#pragma once

#include <QPointer>
#include <functional>
#include <optional>
#include <utility>

#include "forms/form.h"
#include "forms/pages.h"

// A pop-up that takes a hand-over of type H from its owner.
template <class H>
class OwnedPopup : public forms::Form {
public:
    using HandOver = H;

    OwnedPopup(const QString& name, double designWidth, double designHeight)
        : Form(name, designWidth, designHeight), handOver_(pending().value_or(H{}))
    {
    }

    // Loads and shows the pop-up of that name with what its owner hands it.
    template <class Popup>
    static QPointer<Popup> open(const QString& name, H handOver)
    {
        if (auto* up = dynamic_cast<Popup*>(forms::Pages::find(name))) {
            up->handOver_ = std::move(handOver);
            up->Show();
            return up;
        }
        pending() = std::move(handOver);
        forms::Form* f = forms::Pages::show(name);
        pending().reset();
        return dynamic_cast<Popup*>(f);
    }

protected:
    // What the owner handed over. A pop-up opened by name alone (the
    // registry walk, the snapshot tool) has the defaults: its choices only
    // close it.
    const H& handOver() const { return handOver_; }
    static void run(const std::function<void()>& choice)
    {
        if (choice)
            choice();
    }

private:
    // The registry creates a page and runs its Form_Load in one call, so
    // the hand-over waits here for the pop-up's constructor to take it.
    static std::optional<H>& pending()
    {
        static std::optional<H> p;
        return p;
    }
    H handOver_;
};

// A choice that acts on its page only while that page is loaded.
inline std::function<void()> whileLoaded(forms::Form& page, std::function<void()> fn)
{
    QPointer<forms::Form> p(&page);
    return [p, fn = std::move(fn)] {
        if (p && !p->isUnloaded())
            fn();
    };
}

// The owner's side: closes the pop-up it opened, if it still stands.
inline void closePopup(const QPointer<forms::Form>& popup)
{
    if (popup && !popup->isUnloaded())
        popup->Unload();
}
