/*
 * Sets up the application object, its style, the beep and the random generator, then shows the
 * host window and the Welcome page before entering the event loop.
 */
#include <QApplication>
#include <QStyleFactory>

#include "forms/basic.h"
#include "forms/host.h"
#include "forms/pages.h"

int main(int argc, char** argv)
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
    return app.exec();
}
