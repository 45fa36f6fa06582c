// The dialog "データベース" with every list at its maximum (999 entries,
// sword types 99) on the starter project: how long it takes to open, to
// switch tabs and to apply, against reading and writing the ten database
// files' bytes; how its animated previews keep their pace; and that nothing
// wakes up while no preview is on screen.
//
//   database_dialog_bench [--runs N] [--seconds S]
//
// The project is made by quorvan4-tool new-project --starter in a temporary
// folder and its lists are then filled up to their maximum. Each case runs in
// a fresh process (the program starts itself again). Run it on a display
// (xvfb-run) or with QT_QPA_PLATFORM=offscreen; a platform that does not
// minimise windows says so in the minimised case.
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Project.h"
#include "app/ProjectLoad.h"
#include "app/Startup.h"
#include "database/DbPageRows.h"
#include "database/PreviewClock.h"
#include "persist/DataVersion.h"
#include "persist/Path.h"
#include "platform/Shell.h"
#include "ui/app/Application.h"
#include "ui/canvas/PictureCache.h"
#include "ui/database/AnimePreviewBox.h"
#include "ui/database/DatabaseDialog.h"
#include "ui/database/DbPage.h"
#include "ui/framework/Ticker.h"
#include "ui/platform/InstallPlatform.h"

#include "../FreshProcess.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// A case that cannot be measured says why; the bench then stops.
int Fail(const char* why) {
    std::fprintf(stderr, "database_dialog_bench: %s\n", why);
    return 1;
}

double Ms(Clock::time_point from) { return std::chrono::duration<double, std::milli>(Clock::now() - from).count(); }

double CpuSeconds(const rusage& usage) {
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

rusage Usage() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage;
}

// The application object sees every event the main thread delivers: it
// counts the timer events of a measured window by receiver, and tells when a
// watched widget has been painted.
class cWatchingApp : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        const bool timer = m_Counting && event->type() == QEvent::Timer;
        // Taken before the event: the receiver may go while it handles it.
        const char* receiverClass = timer ? receiver->metaObject()->className() : nullptr;
        const bool done = QApplication::notify(receiver, event);
        // The timer that ends the window stops the count before it is counted.
        if (timer && m_Counting) ++m_Timers[receiverClass];
        if (event->type() == QEvent::Paint && receiver == m_Watched) {
            m_Painted = true;
            if (m_Loop) m_Loop->quit();
        }
        return done;
    }

    // Runs the events until `widget` has been painted (false after 5 s).
    bool WaitForPaint(QWidget* widget) {
        m_Watched = widget;
        m_Painted = false;
        QEventLoop loop;
        m_Loop = &loop;
        // Stopped when it goes, so that it wakes up no measured window.
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        limit.start(5000);
        loop.exec();
        m_Loop = nullptr;
        m_Watched = nullptr;
        return m_Painted;
    }

    // Starts and stops counting timer events.
    void Count(bool on) {
        if (on) m_Timers.clear();
        m_Counting = on;
    }
    int Timers() const {
        int total = 0;
        for (const auto& entry : m_Timers) total += entry.second;
        return total;
    }
    // "QTimer×3 QLineEdit×20", for telling where wake-ups came from.
    std::string TimerReceivers() const {
        std::string text;
        for (const auto& [name, count] : m_Timers) text += std::string(name) + "×" + std::to_string(count) + " ";
        return text.empty() ? "none" : text;
    }

private:
    std::map<const char*, int> m_Timers;  // by class name, a static text of its meta-object
    bool m_Counting = false;
    QObject* m_Watched = nullptr;
    bool m_Painted = false;
    QEventLoop* m_Loop = nullptr;
};

// A list filled up to the most entries the dialog shows, the added ones
// copies of the starter's own entries in turn.
template <class T>
void FillToMaximum(std::vector<T>& list) {
    const cDbListInfo& info = ListInfoOf<T>();
    const std::size_t first = static_cast<std::size_t>(info.firstShown);
    const std::size_t starter = list.size() - first;
    const std::size_t full = first + static_cast<std::size_t>(info.maxCount);
    list.reserve(full);
    for (std::size_t i = list.size(); i < full; ++i) list.push_back(list[first + (i - first) % starter]);
}

// The starter project as the tool makes it, every list full, the ten files
// written.
bool MakeProject(const fs::path& folder) {
    const std::string command =
        std::string(QUORVAN_TOOL) + " new-project --starter '" + folder.string() + "' >/dev/null";
    if (std::system(command.c_str()) != 0) return false;
    fs::current_path(folder);
    SetDataVersion(kDataVersion, 0);
    g_Project.Reset();
    if (!LoadProject()) return false;
    g_Project.m_Database.ForEachList([](auto& list) { FillToMaximum(list); });
    return g_Project.m_Database.Save().empty();
}

// The machine's limits for the ten files' bytes, in ms: read into fresh
// memory; written back plainly; and written as the editor saves them, each
// under a temporary name, synced, renamed over the old copy and its folder
// synced (persist/RecordFile.cpp), without the records' encoding.
struct cFileLimits {
    double read = 0, write = 0, durableWrite = 0;
};

bool WriteDurably(const std::string& path, const std::vector<char>& bytes) {
    const std::string temp = path + ".bench";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
    const int folder = ::open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ok = folder >= 0 && ::fsync(folder) == 0 && ok;
    if (folder >= 0) ::close(folder);
    return ok;
}

std::optional<cFileLimits> MeasureFileLimits() {
    cFileLimits limits;
    std::vector<std::string> paths;
    for (int i = 0; i < kDbListCount; ++i) paths.push_back(NativePath(DatabasePath(static_cast<eDbList>(i))));
    std::vector<std::vector<char>> files(paths.size());
    const auto readFrom = Clock::now();
    for (std::size_t i = 0; i < paths.size(); ++i) {
        std::ifstream in(paths[i], std::ios::binary);
        files[i].resize(fs::file_size(paths[i]));
        in.read(files[i].data(), static_cast<std::streamsize>(files[i].size()));
    }
    limits.read = Ms(readFrom);
    const auto writeFrom = Clock::now();
    for (std::size_t i = 0; i < paths.size(); ++i) {
        std::ofstream out(paths[i], std::ios::binary | std::ios::trunc);
        out.write(files[i].data(), static_cast<std::streamsize>(files[i].size()));
    }
    limits.write = Ms(writeFrom);
    const auto durableFrom = Clock::now();
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (!WriteDurably(paths[i], files[i])) return std::nullopt;
    }
    limits.durableWrite = Ms(durableFrom);
    return limits;
}

// The first entry of the anime list with frames that take turns: the one
// whose preview is watched.
int AnimatedAnimeRow() {
    const std::vector<cEdAnime>& animes = g_Project.m_Database.m_Animes;
    for (std::size_t i = 1; i < animes.size(); ++i) {
        int timed = 0;
        for (const auto& frame : animes[i].m_Frames) timed += frame.m_Time > 0 ? 1 : 0;
        if (timed >= 2) return static_cast<int>(i) - ListInfo(eDbList::kAnime).firstShown;
    }
    return -1;
}

QWidget* PaintedPart(ui::cDatabaseDialog& dialog, eDbList list) { return dialog.Page(list)->Entries()->viewport(); }

// Opening, every tab and 適用, in ms, the opening and 適用 also in processor
// time of the process. Prints "read write durableWrite open openCpu
// tab0..tab9 apply applyCpu".
int OpenCase(cWatchingApp& app) {
    const std::optional<cFileLimits> limits = MeasureFileLimits();
    if (!limits) return Fail("the database files cannot be written");
    const double openCpuFrom = CpuSeconds(Usage());
    const auto openFrom = Clock::now();
    ui::cDatabaseDialog dialog;
    dialog.show();
    if (!app.WaitForPaint(PaintedPart(dialog, eDbList::kAnimeSet))) return Fail("the dialog was not painted");
    const double open = Ms(openFrom);
    const double openCpu = 1000 * (CpuSeconds(Usage()) - openCpuFrom);

    std::vector<double> tabs(kDbListCount);
    for (int step = 1; step <= kDbListCount; ++step) {
        const int tab = step % kDbListCount;
        const auto from = Clock::now();
        dialog.SetCurrentPage(tab);
        if (!app.WaitForPaint(PaintedPart(dialog, static_cast<eDbList>(tab)))) return Fail("a tab was not painted");
        tabs[static_cast<std::size_t>(tab)] = Ms(from);
    }

    // A name typed into the first BGM entry, as a user changes something.
    ui::cDbPageBase* page = dialog.Page(eDbList::kBgm);
    dialog.SetCurrentPage(static_cast<int>(eDbList::kBgm));
    page->Entries()->setCurrentRow(0);
    auto* name = qobject_cast<QLineEdit*>(page->Rows()->RowControl(kDbNameRow));
    if (!name) return Fail("no name box on the BGM page");
    name->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(name, &press);
    QApplication::sendEvent(name, &release);
    QApplication::processEvents();
    if (!dialog.ApplyButton()->isEnabled()) return Fail("the typed name enabled no 適用");
    const double applyCpuFrom = CpuSeconds(Usage());
    const auto applyFrom = Clock::now();
    dialog.ApplyButton()->click();
    if (!app.WaitForPaint(dialog.ApplyButton())) return Fail("適用 was not painted");
    const double apply = Ms(applyFrom);
    const double applyCpu = 1000 * (CpuSeconds(Usage()) - applyCpuFrom);
    const std::string& applied = g_Project.m_Database.m_Bgms.at(1).m_Name;
    if (dialog.ApplyButton()->isEnabled() || applied.empty() || applied.back() != 'x')
        return Fail("適用 did not apply the name");

    std::printf("%.4f %.4f %.4f %.4f %.4f", limits->read, limits->write, limits->durableWrite, open, openCpu);
    for (double tab : tabs) std::printf(" %.4f", tab);
    std::printf(" %.4f %.4f\n", apply, applyCpu);
    return 0;
}

// A window of `seconds` after a second to settle, ended by a precise timer
// (a coarse one may end 5 % late): its length on the steady clock, the timer
// events of the main thread, the process's processor time as a share of one
// core, and its context switches (every wake-up of a thread is one).
struct cWindow {
    double seconds = 0;
    double cpuPercent = 0;
    long switches = 0;
};

template <class During>
cWindow MeasureWindow(cWatchingApp& app, double seconds, During&& onStart) {
    cWindow window;
    rusage from{};
    Clock::time_point start;
    QEventLoop loop;
    QTimer::singleShot(1000, [&] {
        onStart();
        from = Usage();
        start = Clock::now();
        app.Count(true);
        QTimer::singleShot(static_cast<int>(seconds * 1000), Qt::PreciseTimer, [&] {
            app.Count(false);
            const rusage to = Usage();
            window.seconds = Ms(start) / 1000;
            window.cpuPercent = 100 * (CpuSeconds(to) - CpuSeconds(from)) / window.seconds;
            window.switches = (to.ru_nvcsw + to.ru_nivcsw) - (from.ru_nvcsw + from.ru_nivcsw);
            loop.quit();
        });
    });
    loop.exec();
    return window;
}

// The anime tab current with an anime of several frames: the preview's
// ticks and the ticker's wake-ups. A subscriber of the bench beside the
// preview's counts the 1/60 s ticks from the same clock the same way
// (cPreviewClock), and how often the preview's frame changed. Prints
// "ticks seconds wakeups lateWakeups frameChanges timers cpuPercent switches".
int PaceCase(cWatchingApp& app, double seconds) {
    const int row = AnimatedAnimeRow();
    if (row < 0) return Fail("no anime with several frames");
    ui::cDatabaseDialog dialog;
    dialog.show();
    dialog.SetCurrentPage(static_cast<int>(eDbList::kAnime));
    dialog.Page(eDbList::kAnime)->Entries()->setCurrentRow(row);
    ui::cAnimePreviewBox* preview = dialog.AnimePreview();

    ui::cTickSubscription bench;
    cPreviewClock clock;
    int ticks = 0, wakeups = 0, late = 0, changes = 0;
    int32_t frame = preview->Frame();
    const cWindow window = MeasureWindow(app, seconds, [&] {
        clock.Start(platform::Shell().TickMs());
        bench.Start([&] {
            const int due = clock.TicksDue(platform::Shell().TickMs());
            ticks += due;
            ++wakeups;
            late += due > 1 ? 1 : 0;
            if (preview->Frame() != frame) ++changes;
            frame = preview->Frame();
        });
    });
    bench.Stop();
    if (!preview->Running()) return Fail("the preview stopped");
    std::fprintf(stderr, "pace: timer events %s\n", app.TimerReceivers().c_str());
    std::printf("%d %.6f %d %d %d %d %.6f %ld\n", ticks, window.seconds, wakeups, late, changes, app.Timers(),
                window.cpuPercent, window.switches);
    return 0;
}

// The limit of the preview's pace: a bare timer of the ticker's interval
// and kind with nothing to do, what any 60 Hz animation of this event loop
// costs at least. Prints "wakeups cpuPercent switches".
int BareTimerCase(cWatchingApp& app, double seconds) {
    QTimer timer;
    timer.setInterval(ui::cTicker::kIntervalMs);
    timer.setTimerType(Qt::PreciseTimer);
    int wakeups = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++wakeups; });
    const cWindow window = MeasureWindow(app, seconds, [&] {
        timer.start();
        wakeups = 0;
    });
    std::printf("%d %.6f %ld\n", wakeups, window.cpuPercent, window.switches);
    return 0;
}

// Nothing animated on screen: the dialog closed, on the picture tab, or
// minimised, each after the anime preview has played. Prints "tickerRan
// timers cpuPercent switches minimised" (minimised: the window state changed, -1
// when the case does not minimise).
int StillCase(cWatchingApp& app, const std::string& mode, double seconds) {
    const int row = AnimatedAnimeRow();
    if (row < 0) return Fail("no anime with several frames");
    auto dialog = std::make_unique<ui::cDatabaseDialog>();
    dialog->show();
    dialog->SetCurrentPage(static_cast<int>(eDbList::kAnime));
    dialog->Page(eDbList::kAnime)->Entries()->setCurrentRow(row);
    if (!app.WaitForPaint(PaintedPart(*dialog, eDbList::kAnime)) || !ui::cTicker::Instance().Running())
        return Fail("the anime preview does not play");
    int minimised = -1;
    if (mode == "closed") {
        dialog->reject();
        dialog.reset();
    } else if (mode == "picture") {
        dialog->SetCurrentPage(static_cast<int>(eDbList::kPicture));
    } else if (mode == "minimised") {
        dialog->showMinimized();
    } else {
        return Fail("unknown case");
    }
    bool tickerRan = false;
    const cWindow window = MeasureWindow(app, seconds, [&] {
        if (mode == "minimised") minimised = dialog->isMinimized() ? 1 : 0;
        tickerRan = ui::cTicker::Instance().Running();
    });
    tickerRan = tickerRan || ui::cTicker::Instance().Running();
    std::fprintf(stderr, "%s: timer events %s\n", mode.c_str(), app.TimerReceivers().c_str());
    std::printf("%d %d %.6f %ld %d\n", tickerRan ? 1 : 0, app.Timers(), window.cpuPercent, window.switches, minimised);
    return 0;
}

int Child(int argc, char** argv, const std::string& mode, const std::string& folder, double seconds) {
    cWatchingApp app(argc, argv);
    ui::ConfigureApplication(app);
    if (!QDir::setCurrent(QString::fromStdString(folder))) return Fail("no project folder");
    const ui::cPlatformScope platform;
    if (!startup::InitApplication(nullptr)) return Fail("the project did not load");
    ui::g_PictureCache.Reload();
    if (mode == "open") return OpenCase(app);
    if (mode == "pace") return PaceCase(app, seconds);
    if (mode == "timer") return BareTimerCase(app, seconds);
    return StillCase(app, mode, seconds);
}

// The figures of one case over the runs, column by column.
using cColumns = std::vector<std::vector<double>>;

bool RunCase(const std::string& self, const std::string& mode, const std::string& folder, double seconds,
             std::size_t columns, cColumns& into) {
    char secondsText[32];
    std::snprintf(secondsText, sizeof secondsText, "%g", seconds);
    const cFreshProcess child = RunFreshProcess({self, "--child", mode, "--seconds", secondsText, folder});
    if (!child.ok) return false;
    std::vector<double> values;
    std::size_t used = 0;
    const char* text = child.output.c_str();
    for (double value; std::sscanf(text, "%lf%zn", &value, &used) == 1; text += used) values.push_back(value);
    if (values.size() != columns) return false;
    into.resize(columns);
    for (std::size_t i = 0; i < columns; ++i) into[i].push_back(values[i]);
    return true;
}

std::vector<double> Ratios(const std::vector<double>& figures, const std::vector<double>& limits) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < figures.size(); ++i) ratios.push_back(figures[i] / limits[i]);
    return ratios;
}

// Ticks of the preview clock per `seconds` of the window as it really lasted.
std::vector<double> TicksPer(const std::vector<double>& ticks, const std::vector<double>& windows, double seconds) {
    std::vector<double> paced;
    for (std::size_t i = 0; i < ticks.size(); ++i) paced.push_back(ticks[i] * seconds / windows[i]);
    return paced;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 3;
    double seconds = 10;
    std::string childMode, childFolder;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--runs" && i + 1 < argc)
            runs = std::atoi(argv[++i]);
        else if (a == "--seconds" && i + 1 < argc)
            seconds = std::atof(argv[++i]);
        else if (a == "--child" && i + 2 < argc) {
            childMode = argv[++i];
        } else
            childFolder = a;
    }
    if (!childMode.empty()) return Child(argc, argv, childMode, childFolder, seconds);

    const fs::path folder = fs::temp_directory_path() / ("database_dialog_bench_" + std::to_string(::getpid()));
    const std::string self = fs::canonical("/proc/self/exe").string();
    if (!MakeProject(folder)) {
        std::fputs("database_dialog_bench: cannot make the project\n", stderr);
        return 1;
    }
    std::uintmax_t bytes = 0;
    for (int i = 0; i < kDbListCount; ++i) bytes += fs::file_size(NativePath(DatabasePath(static_cast<eDbList>(i))));

    cColumns open, pace, timer, closed, picture, minimised;
    bool ok = true;
    for (int r = 0; r < runs && ok; ++r) {
        ok = RunCase(self, "open", folder.string(), seconds, 5 + kDbListCount + 2, open) &&
             RunCase(self, "pace", folder.string(), seconds, 8, pace) &&
             RunCase(self, "timer", folder.string(), seconds, 3, timer) &&
             RunCase(self, "closed", folder.string(), seconds, 5, closed) &&
             RunCase(self, "picture", folder.string(), seconds, 5, picture) &&
             RunCase(self, "minimised", folder.string(), seconds, 5, minimised);
    }
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(folder);
    if (!ok) {
        std::fputs("database_dialog_bench: a run failed\n", stderr);
        return 1;
    }

    std::vector<double> readWrite;
    for (int r = 0; r < runs; ++r) readWrite.push_back(open[0][r] + open[1][r]);
    std::printf("runs: %d fresh processes per case; ten files %.1f kB; windows of %g s\n", runs, bytes / 1e3, seconds);
    std::printf("read the ten files            %s ms\n", Spread(open[0], "%.3f").c_str());
    std::printf("write them                    %s ms\n", Spread(open[1], "%.3f").c_str());
    std::printf("write them synced as saved    %s ms\n", Spread(open[2], "%.3f").c_str());
    std::printf("open, shown and painted       %s ms, / read+write %s\n", Spread(open[3], "%.1f").c_str(),
                Spread(Ratios(open[3], readWrite), "%.1f").c_str());
    std::printf("  its processor time          %s ms\n", Spread(open[4], "%.1f").c_str());
    std::vector<double> slowestTab(static_cast<std::size_t>(runs), 0);
    for (int tab = 0; tab < kDbListCount; ++tab) {
        const std::vector<double>& times = open[5 + static_cast<std::size_t>(tab)];
        for (int r = 0; r < runs; ++r) slowestTab[r] = std::max(slowestTab[r], times[r]);
        std::printf("tab %d painted                 %s ms\n", tab, Spread(times, "%.1f").c_str());
    }
    std::printf("slowest tab of a run          %s ms, / read+write %s\n", Spread(slowestTab, "%.1f").c_str(),
                Spread(Ratios(slowestTab, readWrite), "%.1f").c_str());
    const std::size_t apply = 5 + kDbListCount;
    std::printf("適用 until painted            %s ms, / write %s, / synced write %s\n",
                Spread(open[apply], "%.1f").c_str(), Spread(Ratios(open[apply], open[1]), "%.1f").c_str(),
                Spread(Ratios(open[apply], open[2]), "%.2f").c_str());
    std::printf("  its processor time          %s ms\n", Spread(open[apply + 1], "%.1f").c_str());
    std::printf("anime preview: window         %s s\n", Spread(pace[1], "%.4f").c_str());
    std::printf("  ticks in the window         %s, per %g s %s\n", Spread(pace[0], "%.0f").c_str(), seconds,
                Spread(TicksPer(pace[0], pace[1], seconds), "%.1f").c_str());
    std::printf("  ticker wake-ups             %s, of them late (>1 tick) %s\n", Spread(pace[2], "%.0f").c_str(),
                Spread(pace[3], "%.0f").c_str());
    std::printf("  frame changes               %s, timer events %s\n", Spread(pace[4], "%.0f").c_str(),
                Spread(pace[5], "%.0f").c_str());
    std::printf("  processor                   %s %%, context switches %s\n", Spread(pace[6], "%.3f").c_str(),
                Spread(pace[7], "%.0f").c_str());
    std::printf("bare %d ms timer: wake-ups    %s, processor %s %%, context switches %s\n", ui::cTicker::kIntervalMs,
                Spread(timer[0], "%.0f").c_str(), Spread(timer[1], "%.3f").c_str(), Spread(timer[2], "%.0f").c_str());
    std::printf("  preview / bare timer        %s\n", Spread(Ratios(pace[6], timer[1]), "%.2f").c_str());
    const std::pair<const char*, cColumns*> still[] = {
        {"closed", &closed}, {"picture tab", &picture}, {"minimised", &minimised}};
    for (const auto& [name, columns] : still) {
        const cColumns& c = *columns;
        std::printf("%-12s ticker ran %s, timer events %s, processor %s %%, context switches %s", name,
                    Spread(c[0], "%.0f").c_str(), Spread(c[1], "%.0f").c_str(), Spread(c[2], "%.3f").c_str(),
                    Spread(c[3], "%.0f").c_str());
        if (c[4][0] >= 0) std::printf(", minimised %s", Spread(c[4], "%.0f").c_str());
        std::printf("\n");
    }
    return 0;
}
