// The keyboard as the student has it: keys go to the widget Qt gives them to
// (the focus widget), never straight to a chosen control, so a page that
// leaves the focus nowhere shows up as a key that does nothing.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QStyleHints>
#include <QTest>
#include <gtest/gtest.h>

#include "forms/form.h"
#include "forms/host.h"
#include "shell/help_box.h"
#include "shell/stepped_page.h"

namespace keyboard {

// On a real X server (QT_QPA_PLATFORM=xcb, with or without a window
// manager) the host window must be the active one for keys to reach it, as
// it is for a student; offscreen, focus is kept without activation.
inline void activateHost()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    forms::Host& host = forms::Host::instance();
    host.activateWindow();
    (void)QTest::qWaitForWindowActive(&host, 2000);
}

// The control whose widget has Qt's focus, or nullptr (nothing, or the
// keyboard waiting on a page).
inline forms::FocusableControl* focusedControl()
{
    QWidget* w = QApplication::focusWidget();
    forms::FocusableControl* f = forms::Host::instance().focused();
    return w && f && f->widget() == w ? f : nullptr;
}

// A key to wherever Qt sends it now. False when no widget has the focus.
inline bool press(Qt::Key k, Qt::KeyboardModifiers m = {})
{
    QWidget* w = QApplication::focusWidget();
    if (!w)
        return false;
    QTest::keyClick(w, k, m);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

inline bool type(const QString& text)
{
    for (QChar c : text) {
        QWidget* w = QApplication::focusWidget();
        if (!w)
            return false;
        QTest::keyClick(w, c.toLatin1());
    }
    QApplication::processEvents();
    return true;
}

inline forms::CommandButton* continueOf(forms::Form& page)
{
    return dynamic_cast<forms::CommandButton*>(page.findControl(QStringLiteral("cmdContinue")));
}

inline bool continueOpen(forms::Form& page)
{
    forms::CommandButton* c = continueOf(page);
    return c && c->Visible() && c->Enabled();
}

inline bool isNavigation(const forms::Control* c)
{
    if (!c)
        return false;
    const QString& n = c->Name();
    return n == QLatin1String("cmdGoFast") || n == QLatin1String("cmdGoBack") || n == QLatin1String("cmdQuit");
}

// A tick of every running timer of the page.
inline void tick(forms::Form& page)
{
    for (forms::Control* t : page.controls())
        if (auto* tm = dynamic_cast<forms::Timer*>(t); tm && tm->isRunning())
            tm->fireTimer();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A press and release at a point of the host window, as the mouse gives
// them; `sinceLast` ms after the previous press, so two of them close
// together and at the same place make a double click.
inline void clickHostAt(QPoint hostPx, int sinceLast)
{
    forms::Host& host = forms::Host::instance();
    QPointer<QWidget> target = host.childAt(hostPx);
    if (!target)
        target = &host;
    // Qt's test clock moves a whole double-click interval on after every
    // release; the press is put where it is asked for, after the last one.
    static int lastPress = 0;
    const int want = lastPress + sinceLast - 1;
    if (sinceLast < QGuiApplication::styleHints()->mouseDoubleClickInterval())
        QTest::lastMouseTimestamp = want;
    else
        QTest::lastMouseTimestamp = std::max(QTest::lastMouseTimestamp, want);
    QTest::mousePress(target, Qt::LeftButton, {}, target->mapFrom(&host, hostPx));
    lastPress = QTest::lastMouseTimestamp;
    // The release goes to the widget that took the press, unless the press
    // took it away (a handler ran on it).
    QWidget* up = target ? target.data() : &host;
    QTest::mouseRelease(up, Qt::LeftButton, {}, up->mapFrom(&host, hostPx));
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace keyboard
