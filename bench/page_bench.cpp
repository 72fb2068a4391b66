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
#include "chemtext/periodic_table.h"
#include "shell/welcome.h"
#include "tutorials/atoms/atoms14.h"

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

// Moving to a page and showing the whole periodic table on it at once: 118
// boxes with their numbers, 118 symbols and 18 group numbers (254 labels),
// then the first paint.
void WholeTableSwitch(benchmark::State& state)
{
    for (auto _ : state) {
        Form* f = Pages::show(QStringLiteral("frmAtoms14"));
        ShowTableWhiteNumbers(*f);
        for (int z = 1; z <= 118; ++z)
            ShowSymbolInColour(*f, z, 0xFFFFFF);
        ShowGroupNumbers(*f);
        f->repaint();
        Pages::unloadAll();
        settle();
    }
}
BENCHMARK(WholeTableSwitch)->Unit(benchmark::kMillisecond);

// One tick of the table page's number sweep (every 10 ms): one box's number
// turns yellow and the page repaints what changed.
void TableNumberTick(benchmark::State& state)
{
    auto* p = dynamic_cast<frmAtoms14*>(Pages::show(QStringLiteral("frmAtoms14")));
    for (int i = 0; i < frmAtoms14::kNumbersStep; ++i)
        p->cmdContinue_Click();
    p->TimerAppearNumbers.setEnabled(false);
    p->repaint();
    for (auto _ : state) {
        if (p->NumberIndex > 118) {
            state.PauseTiming();
            for (Label& box : p->LabelPTBox)
                box.setForeColor(0x000000);
            p->NumberIndex = 1;
            p->repaint();
            state.ResumeTiming();
        }
        // As the event loop runs a tick: the handler, then the paint of
        // whatever it marked as changed.
        p->TimerAppearNumbers_Timer();
        QApplication::processEvents();
    }
    Pages::unloadAll();
    settle();
}
BENCHMARK(TableNumberTick)->Unit(benchmark::kMicrosecond);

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
