// Renders a page to a PNG, offscreen, after a number of clicks of
// "Click here to continue" and timer ticks:
//
//   valtorin_snapshot PAGE [--size WxH] [--out FILE] [ACTION ...]
//
// Actions run in the order given, on whatever page or pop-up is up by then:
//   --steps N     click "Click here to continue" N times
//   --ticks N     fire the running timers N times
//   --click NAME  click the button of that name (NAME(3) for an array element)
//   --type TEXT   type into the control that has the focus
//   --key enter   press Enter where the focus is
//   --on page     act from here on on the page under any pop-up (a step
//                 reached while a help box stands); --on popup goes back to
//                 acting on the active pop-up when there is one
//   --save FILE   write the picture as it stands now and go on, so one run
//                 can render every step of a page
//   --solve       answer the page's standing question right by trying each
//                 answer button and each typed number from 0 to 99 in turn,
//                 closing the clue each wrong try opens, until Continue can
//                 be clicked (typed words and formulae are left alone)
// Pop-ups standing over the page are rendered with it.
#include <QApplication>
#include <QKeyEvent>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <random>

#include "forms/form.h"
#include "forms/host.h"
#include "forms/pages.h"
#include "offscreen_screen.h"

using namespace forms;

namespace {

int usage()
{
    std::fprintf(stderr, "usage: valtorin_snapshot PAGE [--size WxH] [--out FILE] [--steps N] [--ticks N] "
                         "[--click NAME] [--type TEXT] [--key enter] [--on page|popup] [--save FILE] ...\n");
    return 2;
}

// Delivers what is pending without letting the pages' timers run by
// themselves: only --ticks moves them, so a picture repeats exactly.
void settle()
{
    QApplication::sendPostedEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

CommandButton* visibleButton(Form* f, const QString& name)
{
    auto* b = f ? dynamic_cast<CommandButton*>(f->findControl(name)) : nullptr;
    return b && b->Visible() && b->Enabled() ? b : nullptr;
}

// Closes what a wrong try opened: the help box's OK, or any pop-up's first
// visible button.
void closeClue()
{
    for (int guard = 0; guard < 4; ++guard) {
        Form* p = Host::instance().activePopup();
        if (!p)
            return;
        CommandButton* ok = visibleButton(p, QStringLiteral("Command1"));
        if (!ok)
            return;
        ok->press();
        settle();
    }
}

bool continueOpen()
{
    return visibleButton(Host::instance().currentPage(), QStringLiteral("cmdContinue")) != nullptr;
}

void solve()
{
    for (int round = 0; round < 8 && !continueOpen(); ++round) {
        Form* page = Host::instance().currentPage();
        if (!page)
            return;
        bool tried = false;
        if (auto* arr = page->findArray(QStringLiteral("CmdAnswer"))) {
            for (int i = 0; i < 64 && !continueOpen(); ++i) {
                auto* b = dynamic_cast<CommandButton*>(arr->at(i));
                if (!b || !b->Visible() || !b->Enabled())
                    continue;
                tried = true;
                b->press();
                settle();
                closeClue();
                if (Host::instance().currentPage() != page)
                    return;
            }
        }
        auto* box = dynamic_cast<TextBox*>(page->findControl(QStringLiteral("txtNumberGuess")));
        for (int n = 0; n < 100 && box && box->Visible() && box->Enabled() && !continueOpen(); ++n) {
            CommandButton* submit = visibleButton(page, QStringLiteral("cmdSubmit"));
            if (!submit)
                break;
            tried = true;
            box->setText(QString::number(n));
            submit->press();
            settle();
            closeClue();
            if (Host::instance().currentPage() != page)
                return;
        }
        if (!tried)
            return;
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return usage();
    QString page = QString::fromLocal8Bit(argv[1]);
    int width = 1280, height = 1024;
    QString out;
    QList<QPair<QString, QString>> actions;
    for (int i = 2; i < argc; ++i) {
        QString a = QString::fromLocal8Bit(argv[i]);
        QString v = i + 1 < argc ? QString::fromLocal8Bit(argv[i + 1]) : QString();
        if (a == "--on" && v != "page" && v != "popup")
            return usage();
        if (a == "--steps" || a == "--ticks" || a == "--click" || a == "--type" || a == "--key" || a == "--on"
            || a == "--save") {
            if (i + 1 >= argc) return usage();
            actions.append({a, v});
            ++i;
        } else if (a == "--solve") {
            actions.append({a, QString()});
        } else if (a == "--size") {
            auto parts = v.split('x');
            if (parts.size() != 2) return usage();
            width = parts[0].toInt();
            height = parts[1].toInt();
            ++i;
        } else if (a == "--out") { out = v; ++i; }
        else return usage();
    }
    if (out.isEmpty())
        out = page + QStringLiteral(".png");

    QTemporaryDir dir;
    if (!useOffscreenScreen(dir, width, height, true))
        return 1;

    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    SetBeepHook([] {});
    Pages::setEndHook([] {});
    // The same picture on every run: pages that reseed from the clock draw
    // from a fixed sequence instead.
    auto draws = std::make_shared<std::mt19937_64>(20261221);
    SetRandomSource([draws] { return double((*draws)() >> 11) * 0x1.0p-53; });
    Host::instance().show();

    if (!Pages::isRegistered(page)) {
        std::fprintf(stderr, "no page named %s; pages are:\n", qPrintable(page));
        for (const QString& n : Pages::registered())
            std::fprintf(stderr, "  %s\n", qPrintable(n));
        return 1;
    }
    Pages::show(page);
    settle();
    // The form actions apply to: the active pop-up, or else the page now up
    // (always the page after --on page).
    bool onPage = false;
    auto target = [&onPage]() -> Form* {
        if (Form* p = Host::instance().activePopup(); p && !onPage)
            return p;
        return Host::instance().currentPage();
    };
    auto button = [](Form* f, const QString& name) -> CommandButton* {
        if (!f)
            return nullptr;
        int open = name.indexOf('(');
        if (open > 0 && name.endsWith(')')) {
            auto* arr = f->findArray(name.left(open));
            return arr ? dynamic_cast<CommandButton*>(arr->at(name.mid(open + 1).chopped(1).toInt())) : nullptr;
        }
        return dynamic_cast<CommandButton*>(f->findControl(name));
    };
    for (const auto& [action, value] : actions) {
        if (action == "--solve") {
            solve();
        } else if (action == "--on") {
            onPage = value == "page";
        } else if (action == "--save") {
            settle();
            if (!Host::instance().grab().toImage().save(value)) {
                std::fprintf(stderr, "could not write %s\n", qPrintable(value));
                return 1;
            }
        } else if (action == "--steps" || action == "--click") {
            const int times = action == "--steps" ? value.toInt() : 1;
            const QString name = action == "--steps" ? QStringLiteral("cmdContinue") : value;
            for (int s = 0; s < times; ++s) {
                CommandButton* b = button(target(), name);
                if (b && b->Visible() && b->Enabled())
                    b->press();
                else
                    std::fprintf(stderr, "%s is not available\n", qPrintable(name));
                settle();
            }
        } else if (action == "--ticks") {
            for (int t = 0; t < value.toInt(); ++t) {
                if (Form* f = Host::instance().currentPage())
                    for (Control* c : f->controls())
                        if (auto* tm = dynamic_cast<forms::Timer*>(c); tm && tm->isRunning())
                            tm->fireTimer();
                settle();
            }
        } else if (action == "--type" || action == "--key") {
            FocusableControl* f = onPage && target() ? target()->ActiveControl() : Host::instance().focused();
            if (!f || !f->widget()) {
                std::fprintf(stderr, "nothing has the focus to type into\n");
                continue;
            }
            if (action == "--key") {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
                QApplication::sendEvent(f->widget(), &press);
            } else {
                for (QChar c : value) {
                    // Qt's key codes are the capitals' character codes for ASCII.
                    QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
                    QApplication::sendEvent(f->widget(), &press);
                }
            }
            settle();
        }
    }
    Form* shown = Host::instance().currentPage();
    settle();
    QImage img = Host::instance().grab().toImage();
    if (!img.save(out)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("%s: %s\n", qPrintable(out), shown ? qPrintable(shown->Name()) : "(no page)");
    return 0;
}
