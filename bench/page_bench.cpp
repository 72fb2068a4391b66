// Benchmarks, run by hand (not in CI):
//
//   build/default/valtorin_bench [--size WxH] [--xserver-pid PID] [--no-summary] [benchmark flags]
//   valgrind --tool=callgrind --collect-atstart=no build/default/valtorin_bench --profile all|PAGE,PAGE...
//   valgrind --tool=callgrind --collect-atstart=no build/default/valtorin_bench --profile-welcome TICKS
//
// Offscreen on a 1280 x 1024 screen by default; with QT_QPA_PLATFORM set (for
// instance xcb with DISPLAY on an Xvfb or a desktop) it runs there, and with
// --xserver-pid it adds the X server's CPU to the welcome page's figure.
//
// First a summary of what a student feels: start-up to the first painted
// frame, the welcome page's animation in CPU per tick and share of a core,
// memory after visiting every page, page switch times over every page and
// the ten slowest pages by name, and one changed label on a page of 254
// labels (as the periodic table has).
// Then the same operations as Google Benchmark cases for closer study
// (--no-summary runs only those, as under a profiler).
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPaintEvent>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
#include <unistd.h>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "forms/form.h"
#include "forms/host.h"
#include "forms/pages.h"
#include "offscreen_screen.h"
#include "chemtext/periodic_table.h"
#include "shell/welcome.h"
#include "tutorials/atoms/atoms14.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define VALTORIN_COLLECT CALLGRIND_TOGGLE_COLLECT
#else
#define VALTORIN_COLLECT
#endif

using namespace forms;

namespace {

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

// User and system time of another process, in seconds (0 if unknown).
double processCpuSeconds(long pid)
{
    if (pid <= 0)
        return 0;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto close = text.rfind(')');
    if (close == std::string::npos)
        return 0;
    std::istringstream rest(text.substr(close + 2));
    std::string field;
    double utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14)
            utime = std::stod(field);
        if (i == 15)
            stime = std::stod(field);
    }
    return (utime + stime) / double(sysconf(_SC_CLK_TCK));
}

long statusKb(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string k = key;
    while (std::getline(status, line))
        if (line.rfind(k, 0) == 0)
            return std::stol(line.substr(k.size()));
    return -1;
}

void settle()
{
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Paints what is pending now, as the event loop does between events.
void paintPending() { QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest); }

// Waits until a widget has been painted (the window is exposed by then).
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* w) { w->installEventFilter(this); }
    bool painted = false;
    bool waitFor(int ms)
    {
        QElapsedTimer t;
        t.start();
        while (!painted && t.elapsed() < ms)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        return painted;
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Waits until the window system has drawn everything sent to it: on X a
// round trip, answered only once the server has dealt with every request
// before it (the pictures put on the screen among them); nothing offscreen.
void waitForWindowSystem() { (void)QCursor::pos(); }

// The page a switch to this one starts from: the one before it in the
// program's list (pages of one tutorial stand together there).
QString previousPage(const QString& name)
{
    const QStringList all = Pages::registered();
    const qsizetype i = all.indexOf(name);
    return all.at((i <= 0 ? all.size() : i) - 1);
}

// Settles on one page: shown, painted and drawn by the window system.
Form* arriveAt(Form* from, const QString& name)
{
    Form* f = from ? (from->goTo(name), Pages::find(name)) : Pages::show(name);
    settle();
    waitForWindowSystem();
    return f;
}

// One page switch as a student makes it, in milliseconds: from the page
// before it, shown and drawn, the page's own move on (the next page
// loaded, laid out and shown, then the page left unloaded), then the event
// loop's paint, until the window system has drawn it. The way back to the
// page before, for the next switch, is not timed.
double switchOnce(const QString& name)
{
    const QString before = previousPage(name);
    Form* from = Pages::find(before);
    if (!from || !from->isShown()) {
        Pages::unloadAll();
        from = arriveAt(nullptr, before);
    }
    QElapsedTimer t;
    t.start();
    Form* f = arriveAt(from, name);
    const double ms = t.nsecsElapsed() / 1e6;
    if (f)
        arriveAt(f, before);
    return ms;
}

// A page of 254 small labels laid out as the periodic table's boxes and
// numbers are; one of them is lit on each tick.
class TablePage : public Form {
public:
    static constexpr int kCells = 254;
    TablePage() : Form(QStringLiteral("TablePage"))
    {
        setBackColor(0x000000);
        for (int i = 0; i < kCells; ++i) {
            Label& l = cells.add(i);
            const int col = i % 18, row = i / 18;
            l.Move(300 + col * 810, 300 + row * 630, 780, 600);
            l.setCaption(i % 2 ? QStringLiteral("Na") : QString::number(i / 2 + 1));
            l.setFont(Font(QStringLiteral("Times New Roman"), i % 2 ? 14.25 : 8.25));
            l.setAlignment(Alignment::Center);
            l.setForeColor(0xFFFFFF);
            l.setBackColor(0x404040);
        }
    }
    void tick()
    {
        cells[lit_].setBackColor(0x404040);
        lit_ = (lit_ + 1) % kCells;
        cells[lit_].setBackColor(0x00C0FF);
    }
    ControlArray<Label> cells{this, "cells"};

private:
    int lit_ = 0;
};

// Milliseconds per tick for one changed label, painted.
double tableTickMs(TablePage& page, int ticks)
{
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < ticks; ++i) {
        page.tick();
        paintPending();
    }
    return t.nsecsElapsed() / 1e6 / ticks;
}

// ---- Google Benchmark cases -------------------------------------------------

void PageSwitch(benchmark::State& state, QString name)
{
    for (auto _ : state)
        switchOnce(name);
}

void WelcomeTick(benchmark::State& state)
{
    auto* w = dynamic_cast<Welcome*>(Pages::show(QStringLiteral("Welcome")));
    w->Timer1.setEnabled(false);
    settle();
    for (auto _ : state) {
        w->Timer1_Timer();
        paintPending();
    }
    Pages::unloadAll();
    settle();
}
BENCHMARK(WelcomeTick)->Unit(benchmark::kMicrosecond);

void TableLabelTick(benchmark::State& state)
{
    auto* page = new TablePage;
    page->Show();
    settle();
    for (auto _ : state) {
        page->tick();
        paintPending();
    }
    page->Unload();
    settle();
}
BENCHMARK(TableLabelTick)->Unit(benchmark::kMicrosecond);

} // namespace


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
BENCHMARK(WholeTableSwitch)->Unit(benchmark::kMillisecond);
BENCHMARK(TableNumberTick)->Unit(benchmark::kMicrosecond);

// The summary: what a student feels, in a few figures.
static void printSummary(const QElapsedTimer& clock, long xserverPid)
{
    // Start-up: to the welcome page's first frame actually painted.
    const long bareKb = statusKb("VmRSS:");
    Host::instance().show();
    Form* welcome = Pages::show(QStringLiteral("Welcome"));
    PaintWatch watch(welcome);
    const bool painted = watch.waitFor(5000);
    std::printf("start-up to the first painted frame: %.1f ms, %.3f s CPU%s\n", clock.nsecsElapsed() / 1e6,
                cpuSeconds(), painted ? "" : " (never painted)");

    // The welcome page's own animation, on the real event loop, once every
    // picture has been drawn at its size (the first seconds draw each anew).
    {
        const int seconds = 5;
        auto runFor = [](int ms) {
            QEventLoop loop;
            QTimer::singleShot(ms, &loop, &QEventLoop::quit);
            loop.exec();
        };
        runFor(3000);
        const double cpu0 = cpuSeconds(), x0 = processCpuSeconds(xserverPid);
        int ticks = 0;
        auto* w = static_cast<Welcome*>(welcome);
        auto tickBefore = w->Timer1.Tick;
        w->Timer1.Tick = [&] { ++ticks; tickBefore(); };
        runFor(seconds * 1000);
        const double cpu = cpuSeconds() - cpu0, xcpu = processCpuSeconds(xserverPid) - x0;
        std::printf("welcome page: %d ticks in %d s, %.3f ms CPU per tick, %.2f %% of a core", ticks, seconds,
                    ticks ? cpu * 1e3 / ticks : 0.0, cpu * 100 / seconds);
        if (xserverPid > 0)
            std::printf("; X server %.2f %% more, %.3f ms per tick with it", xcpu * 100 / seconds,
                        ticks ? (cpu + xcpu) * 1e3 / ticks : 0.0);
        std::printf("\n");
    }
    Pages::unloadAll();
    settle();

    for (const QString& name : Pages::registered())
        switchOnce(name);
    std::printf("memory after visiting every page: %.1f MB resident (%.1f MB before the first page), "
                "%.1f MB at the peak\n",
                statusKb("VmRSS:") / 1024.0, bareKb / 1024.0, statusKb("VmHWM:") / 1024.0);

    std::vector<std::pair<double, QString>> perPage;
    for (const QString& name : Pages::registered()) {
        std::vector<double> runs;
        for (int i = 0; i < 15; ++i)
            runs.push_back(switchOnce(name));
        perPage.emplace_back(median(runs), name);
    }
    // Slowest first, so a slow page is named and not only the worst one.
    std::sort(perPage.begin(), perPage.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<double> medians;
    for (const auto& [ms, name] : perPage)
        medians.push_back(ms);
    std::printf("page switch over %zu pages: median %.2f ms, worst %.2f ms (%s)\n", perPage.size(), median(medians),
                perPage.empty() ? 0.0 : perPage.front().first,
                perPage.empty() ? "" : qPrintable(perPage.front().second));
    std::printf("  the ten slowest (median of 15 switches):");
    for (size_t i = 0; i < perPage.size() && i < 10; ++i)
        std::printf("%s %s %.2f ms", i % 5 ? "," : "\n   ", qPrintable(perPage[i].second), perPage[i].first);
    std::printf("\n");

    {
        auto* page = new TablePage;
        page->Show();
        PaintWatch tableWatch(page);
        tableWatch.waitFor(2000);
        tableTickMs(*page, 200);
        const double cpu0 = cpuSeconds();
        const int ticks = 2000;
        const double ms = tableTickMs(*page, ticks);
        std::printf("one changed label on a page of %d labels: %.3f ms per tick, %.3f ms CPU\n", TablePage::kCells,
                    ms, (cpuSeconds() - cpu0) * 1e3 / ticks);
        page->Unload();
        settle();
    }
}

// For a profiler: each page switched to twice to warm it, then three times
// counted (under callgrind, only those are collected), and the time of the
// counted ones.
static void profileSwitches(const QStringList& names)
{
    Host::instance().show();
    double ms = 0;
    for (const QString& name : names) {
        for (int i = 0; i < 2; ++i)
            switchOnce(name);
        VALTORIN_COLLECT;
        for (int i = 0; i < 3; ++i)
            ms += switchOnce(name);
        VALTORIN_COLLECT;
    }
    std::printf("%.3f ms a switch over %lld pages\n", ms / (3 * names.size()), (long long)names.size());
}

// For a profiler: the welcome page's animation on the real event loop, its
// timer, repaint and flush to the screen as a student's machine runs them;
// a hundred ticks to draw every picture at its size first, then the given
// number counted (under callgrind, only those are collected).
static void profileWelcome(int ticks)
{
    Host::instance().show();
    auto* w = static_cast<Welcome*>(Pages::show(QStringLiteral("Welcome")));
    int seen = 0, until = 100;
    QEventLoop loop;
    auto tickBefore = w->Timer1.Tick;
    w->Timer1.Tick = [&] {
        if (seen == until)
            loop.quit();
        ++seen;
        tickBefore();
    };
    loop.exec();
    QElapsedTimer clock;
    clock.start();
    VALTORIN_COLLECT;
    until += ticks;
    loop.exec();
    VALTORIN_COLLECT;
    std::printf("%d welcome ticks in %.1f ms\n", ticks, clock.nsecsElapsed() / 1e6);
}

int main(int argc, char** argv)
{
    QElapsedTimer clock;
    clock.start();
    returnLargeBuffersToTheSystem();
    int width = 1280, height = 1024;
    long xserverPid = 0;
    bool summary = true;
    QString profile;
    int welcomeTicks = 0;
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--size" && i + 1 < argc) {
            std::sscanf(argv[++i], "%dx%d", &width, &height);
        } else if (a == "--xserver-pid" && i + 1 < argc) {
            xserverPid = std::stol(argv[++i]);
        } else if (a == "--profile" && i + 1 < argc) {
            profile = QString::fromLocal8Bit(argv[++i]);
        } else if (a == "--profile-welcome" && i + 1 < argc) {
            welcomeTicks = std::stoi(argv[++i]);
        } else if (a == "--no-summary") {
            summary = false;
        } else {
            rest.push_back(argv[i]);
        }
    }
    int restCount = int(rest.size());
    QTemporaryDir dir;
    useOffscreenScreen(dir, width, height, false);

    QApplication app(restCount, rest.data());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    SetBeepHook([] {});
    Pages::setEndHook([] {});
    std::printf("platform %s, screen %d x %d\n", qPrintable(QGuiApplication::platformName()), width, height);
    if (welcomeTicks > 0) {
        profileWelcome(welcomeTicks);
        return 0;
    }
    if (!profile.isEmpty()) {
        profileSwitches(profile == QLatin1String("all") ? Pages::registered() : profile.split(u','));
        return 0;
    }
    if (summary)
        printSummary(clock, xserverPid);
    else
        Host::instance().show();

    std::fflush(stdout);

    for (const QString& name : Pages::registered())
        benchmark::RegisterBenchmark(("PageSwitch/" + name).toStdString().c_str(), PageSwitch, name)
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&restCount, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
