// A fixture for driving pages offscreen: opens pages through the registry,
// clicks, types and presses keys as a student would, and cleans up after.
#pragma once

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <ostream>

#include "forms/form.h"
#include "forms/host.h"
#include "forms/pages.h"
#include "shell/stepped_page.h"

// Parameterised tests over pages print the page's name, not its bytes.
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }

class PageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        forms::Host::instance().show();
        forms::Pages::setEndHook([this] { ended = true; });
        forms::SetRandomSource(nullptr);
        forms::SetBeepHook([this] { ++beeps; });
    }

    void TearDown() override
    {
        forms::Pages::unloadAll();
        for (QObject* o : forms::Host::instance().children())
            if (auto* f = qobject_cast<forms::Form*>(o); f && f->isPopup() && !f->isUnloaded())
                f->Unload();
        settle();
        forms::Pages::setEndHook(nullptr);
        forms::SetRandomSource(nullptr);
        forms::SetBeepHook([] {});
    }

    template <class T = forms::Form>
    T& open(const QString& name)
    {
        forms::Form* f = forms::Pages::show(name);
        EXPECT_NE(f, nullptr) << name.toStdString();
        auto* t = dynamic_cast<T*>(f);
        if (!t)
            throw std::logic_error("page of another class: " + name.toStdString());
        return *t;
    }

    // Runs posted events, so that pages unloaded by a handler are gone.
    static void settle()
    {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static void click(forms::CommandButton& b) { QTest::mouseClick(b.widget(), Qt::LeftButton); }
    static void click(forms::TextBox& t) { QTest::mouseClick(t.widget(), Qt::LeftButton); }
    // A click on a lightweight control (label, image) of a page.
    static void click(forms::Form& page, forms::Control& c)
    {
        QTest::mouseClick(&page, Qt::LeftButton, {}, c.pixelRect().center() + page.clientOrigin());
    }
    static void clickPage(forms::Form& page, QPoint px = QPoint(5, 5))
    {
        QTest::mouseClick(&page, Qt::LeftButton, {}, px);
    }

    static void type(forms::TextBox& t, const QString& text)
    {
        for (QChar c : text)
            QTest::keyClick(t.widget(), c.toLatin1());
    }
    static void key(forms::TextBox& t, Qt::Key k, Qt::KeyboardModifiers m = {}) { QTest::keyClick(t.widget(), k, m); }
    static void key(forms::CommandButton& b, Qt::Key k, Qt::KeyboardModifiers m = {}) { QTest::keyClick(b.widget(), k, m); }
    // A key pressed wherever the focus is now.
    static void keyToFocus(Qt::Key k, Qt::KeyboardModifiers m = {})
    {
        forms::FocusableControl* f = forms::Host::instance().focused();
        ASSERT_NE(f, nullptr) << "no control has the focus";
        QTest::keyClick(f->widget(), k, m);
    }

    static forms::Form* current() { return forms::Host::instance().currentPage(); }
    static QString currentName() { return current() ? current()->Name() : QString(); }
    static forms::Form* activePopup() { return forms::Host::instance().activePopup(); }

    // The page's caption, and where Go Back, Skip and Quit each lead, every
    // button tried on a fresh copy of the page, which is left unloaded.
    void expectRoads(const QString& name, const QString& caption, const QString& back, const QString& skip)
    {
        for (int button = 0; button < 3; ++button) {
            auto& page = open<SteppedPage>(name);
            EXPECT_EQ(page.Caption(), caption);
            forms::CommandButton& b = button == 0 ? page.cmdGoBack : button == 1 ? page.cmdGoFast : page.cmdQuit;
            click(b);
            settle();
            EXPECT_EQ(currentName(), button == 0 ? back : button == 1 ? skip : QStringLiteral("MainMenu"))
                << name.toStdString() << " button " << button;
            EXPECT_EQ(forms::Pages::find(name), nullptr);
            forms::Pages::unloadAll();
            settle();
        }
    }

    bool ended = false;
    int beeps = 0;
};

// A random source that hands out the given values in turn, then repeats the last.
inline forms::RandomFn scripted(std::vector<double> values)
{
    auto state = std::make_shared<std::pair<std::vector<double>, size_t>>(std::move(values), 0);
    return [state] {
        auto& [v, i] = *state;
        double r = v.empty() ? 0.0 : v[std::min(i, v.size() - 1)];
        ++i;
        return r;
    };
}
