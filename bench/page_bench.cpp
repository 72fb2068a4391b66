// Benchmarks, run by hand (not in CI):
//   build/default/valtorin_bench
// Page switches for every registered page, the welcome page's tick, and the
// time to the first painted welcome page.
#include <QApplication>
#include <QElapsedTimer>
#include <QStyleFactory>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fstream>
#include <string>

#include "forms/form.h"
#include "forms/host.h"
#include "forms/pages.h"
#include "shell/welcome.h"

using namespace forms;

namespace {

void settle()
{
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Create, load, lay out, show and unload one page.
void PageSwitch(benchmark::State& state, QString name)
{
    for (auto _ : state) {
        Form* f = Pages::show(name);
        f->repaint();
        Pages::unloadAll();
        settle();
    }
}

void WelcomeTick(benchmark::State& state)
{
    auto* w = dynamic_cast<Welcome*>(Pages::show(QStringLiteral("Welcome")));
    w->Timer1.setEnabled(false);
    for (auto _ : state) {
        w->Timer1_Timer();
        w->repaint();
    }
    Pages::unloadAll();
    settle();
}
BENCHMARK(WelcomeTick)->Unit(benchmark::kMicrosecond);

long residentKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    SetBeepHook([] {});
    Pages::setEndHook([] {});
    Host::instance().show();
    Form* welcome = Pages::show(QStringLiteral("Welcome"));
    welcome->repaint();
    std::printf("start-up to first painted welcome page: %.1f ms\n", clock.nsecsElapsed() / 1e6);
    Pages::unloadAll();
    settle();

    for (const QString& name : Pages::registered())
        benchmark::RegisterBenchmark(("PageSwitch/" + name).toStdString().c_str(), PageSwitch, name)
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    for (const QString& name : Pages::registered()) {
        Pages::show(name);
        Pages::unloadAll();
        settle();
    }
    std::printf("resident memory after visiting every page: %.1f MB\n", residentKb() / 1024.0);
    return 0;
}
