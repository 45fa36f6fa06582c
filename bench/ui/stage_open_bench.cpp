// Opening the largest stage in the editor: how long the open command takes
// against reading the same file's bytes, and whether the main window keeps
// painting meanwhile (a timer asks the canvas for a repaint every 16 ms; the
// longest gap between two repaints during the open is reported).
//
//   stage_open_bench [--runs N] [--size CELLS]
//
// Each run is a fresh process. Run it on a display (xvfb-run) or with
// QT_QPA_PLATFORM=offscreen.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/Project.h"
#include "app/Startup.h"
#include "persist/ProjectFiles.h"
#include "platform/Installed.h"
#include "platform/Shell.h"
#include "starter/StarterProject.h"
#include "ui/app/Application.h"
#include "ui/app/MainFrame.h"
#include "ui/canvas/StageCanvas.h"

#include "../BenchSupport.h"
#include "../FreshProcess.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kStageFile = "data/stg4/big.stg4_576";

// Counts the repaints of a widget and the longest time between two of them.
class cPaintWatch : public QObject {
public:
    // A Qt event filter sees the widget's events before the widget does, so the watch needs no
    // subclass of the canvas. Qt drops the filter by itself when the watch is destroyed.
    explicit cPaintWatch(QWidget* watched) { watched->installEventFilter(this); }
    void Start() {
        m_Clock.start();
        m_Last = 0;
        m_Paints = 0;
        m_LongestGap = 0;
    }
    int Paints() const { return m_Paints; }
    // The stretch since the last repaint counts too, or an open that never repaints would report
    // 0. With repaints at 10 and 30 ms and a call at 90 ms, the gaps are 10, 20 and 60, so the
    // result is 60.
    double LongestGapMs() const { return std::max(m_LongestGap, m_Clock.nsecsElapsed() - m_Last) / 1e6; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // The clock is invalid until Start(), so paints from showing the window are left out.
        if (event->type() == QEvent::Paint && m_Clock.isValid()) {
            const qint64 now = m_Clock.nsecsElapsed();
            m_LongestGap = std::max(m_LongestGap, now - m_Last);
            m_Last = now;
            ++m_Paints;
        }
        // False passes the event on; returning true would swallow the paint and leave the widget
        // undrawn.
        return false;
    }

private:
    QElapsedTimer m_Clock;
    qint64 m_Last = 0;
    qint64 m_LongestGap = 0;
    int m_Paints = 0;
};

// The time covers opening the file, asking its size and allocating the zeroed buffer as well as
// the read itself.
double ReadFile(const fs::path& path) {
    const auto start = Clock::now();
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes(fs::file_size(path));
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return Seconds(start);
}

// One fresh process: the read limit, then the open command of the main
// window on the file. Prints "read open paints longestGapMs".
int Child(int argc, char** argv, const std::string& folder) {
    QApplication app(argc, argv);
    ui::ConfigureApplication(app);
    // kStageFile is relative, so ReadFile below finds the stage only once this folder is current.
    if (!QDir::setCurrent(QString::fromStdString(folder))) return 1;
    platform::cHeadlessShell shell;
    const platform::cInstalled<platform::cShell> installed(shell);
    if (!startup::InitApplication(nullptr)) return 1;
    ui::cMainFrame frame;
    frame.show();
    QApplication::processEvents();
    const double read = ReadFile(kStageFile);

    cPaintWatch watch(frame.Canvas()->viewport());
    QTimer ask;
    QObject::connect(&ask, &QTimer::timeout, [&] { frame.Canvas()->viewport()->update(); });
    // No exec() runs here: ticks and repaints arrive only if the open command itself processes
    // events. If it never does, the paint count stays 0 and the gap is the whole length of the
    // open.
    ask.start(16);
    // Queued before the trigger, because nobody is there to pick a file while the command runs.
    shell.m_FileAnswers.push_back((fs::path(folder) / kStageFile).string());
    QAction* open = nullptr;
    for (QAction* action : frame.findChildren<QAction*>()) {
        // Found by the start of its menu text, so renaming the command makes every run fail at the
        // check below.
        if (action->text().startsWith(QStringLiteral("ステージを開く"))) open = action;
    }
    if (!open) return 1;
    watch.Start();
    const auto start = Clock::now();
    open->trigger();
    const double opened = Seconds(start);
    // Taken right after the trigger, since the gap still running grows with each later call.
    const double gap = watch.LongestGapMs();
    // trigger() returns no result, so success is read from the project state. A stage narrower
    // than 64 counts as a failed run.
    if (!g_Project.m_bStageOpen || g_Project.m_Stage.m_Width < 64) return 1;
    std::printf("%.6f %.6f %d %.3f\n", read, opened, watch.Paints(), gap);
    return 0;
}

// Runs once in the parent; the children only open what it wrote. The folder is made current before
// the project calls, and stays so until main leaves it.
bool MakeProject(const fs::path& folder, int size) {
    fs::create_directories(folder);
    fs::current_path(folder);
    StartProject();
    CreateProjectFolders();
    if (!WriteStarterProject().empty()) return false;
    cEdStage stage;
    stage.SetSize(size, size, 0, 0);
    FillEveryCell(stage);
    return stage.SaveFile((folder / kStageFile).string()) == 1;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 5;
    int size = 512;
    std::string childFolder;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--runs" && i + 1 < argc)
            runs = std::atoi(argv[++i]);
        else if (a == "--size" && i + 1 < argc)
            size = std::atoi(argv[++i]);
        else if (a == "--child" && i + 1 < argc)
            childFolder = argv[++i];
    }
    // Must come before the folder is made: a child works in its parent's folder and would
    // otherwise build one of its own.
    if (!childFolder.empty()) return Child(argc, argv, childFolder);

    const fs::path folder = fs::temp_directory_path() / ("stage_open_bench_" + std::to_string(::getpid()));
    // An absolute path, because MakeProject changes the current folder and a relative program name
    // would no longer resolve.
    const std::string self = fs::canonical("/proc/self/exe").string();
    if (!MakeProject(folder, size)) {
        std::fputs("stage_open_bench: cannot make the project\n", stderr);
        return 1;
    }
    std::printf("stage %d × %d, file %.1f MB\n", size, size, fs::file_size(folder / kStageFile) / 1e6);
    std::vector<double> reads, opens, ratios, paints, gaps;
    for (int r = 0; r < runs; ++r) {
        const cFreshProcess child = RunFreshProcess({self, "--child", folder.string()});
        double read = 0, open = 0, gap = 0;
        int painted = 0;
        if (!child.ok || std::sscanf(child.output.c_str(), "%lf %lf %d %lf", &read, &open, &painted, &gap) != 4) {
            std::fputs("stage_open_bench: a run failed\n", stderr);
            return 1;
        }
        reads.push_back(read);
        opens.push_back(open);
        // Both times come from the same process: an open of 0.30 s against a read of 0.02 s gives
        // 15.
        ratios.push_back(open / read);
        paints.push_back(painted);
        gaps.push_back(gap);
    }
    // Step out first, so that the folder being removed is not the current one.
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(folder);
    std::printf("read of the file     %s s\n", Spread(reads, "%.3f").c_str());
    std::printf("open command         %s s\n", Spread(opens, "%.3f").c_str());
    std::printf("open / read          %s\n", Spread(ratios, "%.1f").c_str());
    std::printf("repaints during open %s\n", Spread(paints, "%.0f").c_str());
    std::printf("longest repaint gap  %s ms\n", Spread(gaps, "%.1f").c_str());
    return 0;
}
