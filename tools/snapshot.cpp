// Renders a page to a PNG, offscreen, after a number of clicks of
// "Click here to continue" and timer ticks:
//
//   valtorin_snapshot PAGE [--steps N] [--ticks N] [--size WxH] [--out FILE]
//
// Pop-ups standing over the page are rendered with it.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <cstdio>

#include "forms/form.h"
#include "forms/host.h"
#include "forms/pages.h"

using namespace forms;

namespace {

int usage()
{
    std::fprintf(stderr, "usage: valtorin_snapshot PAGE [--steps N] [--ticks N] [--size WxH] [--out FILE]\n");
    return 2;
}

void settle()
{
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return usage();
    QString page = QString::fromLocal8Bit(argv[1]);
    int steps = 0, ticks = 0, width = 1280, height = 1024;
    QString out;
    for (int i = 2; i < argc; ++i) {
        QString a = QString::fromLocal8Bit(argv[i]);
        QString v = i + 1 < argc ? QString::fromLocal8Bit(argv[i + 1]) : QString();
        if (a == "--steps") { steps = v.toInt(); ++i; }
        else if (a == "--ticks") { ticks = v.toInt(); ++i; }
        else if (a == "--size") {
            auto parts = v.split('x');
            if (parts.size() != 2) return usage();
            width = parts[0].toInt();
            height = parts[1].toInt();
            ++i;
        } else if (a == "--out") { out = v; ++i; }
        else return usage();
    }
    if (out.isEmpty())
        out = QStringLiteral("%1-%2.png").arg(page).arg(steps);

    // The offscreen platform takes its screen from a file.
    QTemporaryDir dir;
    QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    f.write(QStringLiteral("{\"screens\":[{\"name\":\"s\",\"x\":0,\"y\":0,\"width\":%1,\"height\":%2,"
                           "\"logicalDpi\":96,\"logicalBaseDpi\":96,\"dpr\":1}]}")
                .arg(width)
                .arg(height)
                .toUtf8());
    f.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.toLocal8Bit());

    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    SetBeepHook([] {});
    Pages::setEndHook([] {});
    RandomizeWith(20261221);
    Host::instance().show();

    if (!Pages::isRegistered(page)) {
        std::fprintf(stderr, "no page named %s; pages are:\n", qPrintable(page));
        for (const QString& n : Pages::registered())
            std::fprintf(stderr, "  %s\n", qPrintable(n));
        return 1;
    }
    Form* form = Pages::show(page);
    settle();
    for (int s = 0; s < steps && form && !form->isUnloaded(); ++s) {
        Control* c = form->findControl(QStringLiteral("cmdContinue"));
        if (auto* b = dynamic_cast<CommandButton*>(c); b && b->Visible() && b->Enabled())
            b->press();
        else
            std::fprintf(stderr, "step %d: Click here to continue is not available\n", s + 1);
        settle();
    }
    Form* shown = Host::instance().currentPage();
    for (int t = 0; t < ticks && shown; ++t) {
        for (Control* c : shown->controls())
            if (auto* tm = dynamic_cast<forms::Timer*>(c); tm && tm->isRunning())
                tm->fireTimer();
        settle();
        shown = Host::instance().currentPage();
    }
    settle();
    QImage img = Host::instance().grab().toImage();
    if (!img.save(out)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("%s: %s after %d steps and %d ticks\n", qPrintable(out),
                shown ? qPrintable(shown->Name()) : "(no page)", steps, ticks);
    return 0;
}
