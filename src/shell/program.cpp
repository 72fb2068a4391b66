/*
 * Creates the application before any window, shows the host window with the Welcome page on it,
 * then stays in the event loop until the program quits.
 */
#include "shell/program.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTimer>

#include "forms/basic.h"
#include "forms/host.h"
#include "forms/pages.h"

int RunProgram(int argc, char** argv, const std::function<void()>& started)
{
    forms::returnLargeBuffersToTheSystem();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Valtorin"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setQuitOnLastWindowClosed(true);
    forms::SetBeepHook([] { QApplication::beep(); });
    forms::Randomize();
    forms::Host::instance().showMaximized();
    forms::Pages::show(QStringLiteral("Welcome"));
    // A zero-delay timer fires only once exec is running, so started may quit the program; a quit
    // before the loop starts would have no effect.
    if (started)
        QTimer::singleShot(0, &app, started);
    const int status = app.exec();
    // The window and whatever is left on it go with the application.
    delete &forms::Host::instance();
    return status;
}
