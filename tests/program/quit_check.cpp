// Runs the program as a student does, offscreen: the welcome page's
// "Click here to continue", then the main menu's Quit. The exit status is
// the program's own; under the sanitizers any leak at exit makes it fail.
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "forms/host.h"
#include "forms/pages.h"
#include "shell/program.h"

using namespace forms;

namespace {

bool clickOn(const char* pageName, const char* buttonName)
{
    Form* page = Host::instance().currentPage();
    if (!page || page->Name() != QLatin1String(pageName)) {
        std::fprintf(stderr, "expected %s, found %s\n", pageName, page ? qPrintable(page->Name()) : "no page");
        return false;
    }
    auto* b = dynamic_cast<CommandButton*>(page->findControl(QString::fromLatin1(buttonName)));
    if (!b || !b->widget()) {
        std::fprintf(stderr, "%s has no button %s\n", pageName, buttonName);
        return false;
    }
    QTest::mouseClick(b->widget(), Qt::LeftButton);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // A program that never gets as far as quitting fails instead of hanging.
    QTimer* giveUp = nullptr;
    return RunProgram(argc, argv, [&giveUp] {
        giveUp = new QTimer(qApp);
        QObject::connect(giveUp, &QTimer::timeout, [] {
            std::fprintf(stderr, "the program did not quit\n");
            std::_Exit(2);
        });
        giveUp->start(20000);
        if (!clickOn("Welcome", "cmdWelcomeContinue"))
            std::_Exit(3);
        QTimer::singleShot(50, [] {
            if (!clickOn("MainMenu", "cmdQuitMenu"))
                std::_Exit(4);
        });
    });
}
