// The stage canvas: how long a repaint of a full-HD viewport takes on a
// 512 × 512 stage with three full layers and on a 20 × 15 one, and how long a
// pen drag takes per cell (the move handled by the editing state and the
// canvas repainted), against the machine's own limit measured in the same
// process: a plain fill and blit of the same viewport.
//
//   canvas_repaint_bench [--runs N] [--repeats N]
//
// Each run is a fresh process (the program starts itself again) on the
// starter project's pictures, written once into a temporary folder.
// Painting is offscreen (QT_QPA_PLATFORM=offscreen unless set).
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Project.h"
#include "app/ProjectLoad.h"
#include "persist/DataVersion.h"
#include "persist/ProjectFiles.h"
#include "starter/StarterMedia.h"
#include "starter/StarterProject.h"
#include "ui/canvas/PictureCache.h"
#include "ui/canvas/StageCanvas.h"
#include "ui/canvas/StagePainter.h"

#include "../FreshProcess.h"

namespace fs = std::filesystem;

namespace {

const QSize kViewport(1920, 1080);
constexpr int kPenCells = 100;

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Milliseconds of `work`, the median of `repeats` calls.
template <class F>
double TimeMs(int repeats, F&& work) {
    std::vector<double> times;
    QElapsedTimer clock;
    for (int i = 0; i < repeats; ++i) {
        clock.start();
        work();
        times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    return Median(times);
}

// Every cell of every layer occupied, the pictures varied over the sheets;
// characters face both ways and every third item carries a mark.
void FillStage(int width, int height) {
    cEdStage& stage = g_Project.m_Stage;
    stage.Reset();
    stage.SetSize(width, height, 0, 0);
    stage.m_Backgrounds[0].image = starter::kSkyPicture;
    g_Project.m_Pictures.LoadBackground(kImageStageBack, starter::kSkyPicture);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t i = stage.CellIndex(x, y);
            const auto graphic = static_cast<uint16_t>(1 + (x + 7 * y) % 119);
            stage.m_Blocks[i].graphic = graphic;
            stage.m_Charas[i].graphic = graphic;
            stage.m_Charas[i].m_FacingRight = static_cast<uint8_t>(x % 2);
            stage.m_Items[i].graphic = graphic;
            stage.m_Items[i].m_MarkMode = static_cast<uint8_t>(x % 3 == 0 ? 2 : 0);
            stage.m_Items[i].m_MarkNumber = graphic;
        }
    }
    g_Project.m_bStageOpen = true;
    ui::g_PictureCache.Reload();
}

double RepaintMs(int repeats, int zoom, int scroll) {
    QImage target(kViewport, QImage::Format_ARGB32_Premultiplied);
    const ui::cCanvasFrame frame{kViewport, zoom, scroll, scroll};
    return TimeMs(repeats, [&] {
        QPainter painter(&target);
        ui::PaintStageCanvas(painter, ui::g_PictureCache, frame);
    });
}

// The limit: the viewport filled and a picture of its size copied onto it.
double FillBlitMs(int repeats) {
    QImage target(kViewport, QImage::Format_ARGB32_Premultiplied);
    QImage picture(kViewport, QImage::Format_RGB32);
    picture.fill(QColor(10, 20, 30));
    return TimeMs(repeats, [&] {
        QPainter painter(&target);
        painter.fillRect(target.rect(), Qt::black);
        painter.drawImage(0, 0, picture);
    });
}

// A pen drag over kPenCells cells of the canvas widget: each move handled
// and the viewport repainted at once. Milliseconds per move, the median.
double PenMoveMs() {
    g_Project.m_EditState.ResetTools();
    g_Project.m_EditState.RebuildHistory(g_Project.m_Stage);
    auto& entries = g_Project.m_Stage.m_Palette.m_Blocks;
    entries.emplace_back().graphic = 3;
    g_Project.m_EditState.TakeBrush<cEdBlock>(g_Project.EditTarget(), kPaletteStage,
                                              static_cast<long long>(entries.size() - 1));
    ui::cStageCanvas canvas;
    canvas.setFrameShape(QFrame::NoFrame);
    canvas.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    canvas.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    canvas.resize(kViewport);
    canvas.show();
    canvas.Refresh();
    canvas.SetScroll(200, 200);
    QApplication::processEvents();
    QWidget* viewport = canvas.viewport();
    auto send = [&](QEvent::Type type, int cell, Qt::MouseButtons held) {
        const QPointF at(32 * (2 + cell % 50) + 16, 32 * (5 + cell / 50 * 10) + 16);
        QMouseEvent event(type, at, viewport->mapToGlobal(at),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &event);
        viewport->repaint();
    };
    send(QEvent::MouseButtonPress, 0, Qt::LeftButton);
    std::vector<double> times;
    QElapsedTimer clock;
    for (int cell = 1; cell <= kPenCells; ++cell) {
        clock.start();
        send(QEvent::MouseMove, cell, Qt::LeftButton);
        times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    send(QEvent::MouseButtonRelease, kPenCells, Qt::NoButton);
    return Median(times);
}

// One fresh process; prints "fillBlit large small large50 pen small50" in milliseconds.
int Child(int argc, char** argv, int repeats, const std::string& folder) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!QDir::setCurrent(QString::fromStdString(folder))) return 1;
    SetDataVersion(kDataVersion, 0);
    if (!LoadProject() || !LoadProjectPictures()) return 1;

    FillStage(512, 512);
    const double fill = FillBlitMs(repeats);
    const double large = RepaintMs(repeats, 100, 200);
    const double large50 = RepaintMs(repeats, 50, 200);
    const double pen = PenMoveMs();
    FillStage(20, 15);
    const double small = RepaintMs(repeats, 100, 0);
    const double small50 = RepaintMs(repeats, 50, 0);
    std::printf("%.6f %.6f %.6f %.6f %.6f %.6f\n", fill, large, small, large50, pen, small50);
    return 0;
}

// The starter project in a new temporary folder.
std::string MakeProject() {
    const fs::path folder = fs::temp_directory_path() / ("canvas_bench_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    fs::current_path(folder);
    SetDataVersion(kDataVersion, 0);
    g_Project.Reset();
    CreateProjectFolders();
    if (!LoadProject() || !WriteStarterProject().empty()) return {};
    return folder.string();
}

// "median (lowest–highest)".
std::string Spread(std::vector<double> v, const char* format) {
    std::sort(v.begin(), v.end());
    char text[128];
    const std::string f = std::string(format) + " (" + format + "–" + format + ")";
    std::snprintf(text, sizeof text, f.c_str(), v[v.size() / 2], v.front(), v.back());
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 5, repeats = 30;
    std::string folder;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--runs" && i + 1 < argc)
            runs = std::atoi(argv[++i]);
        else if (a == "--repeats" && i + 1 < argc)
            repeats = std::max(1, std::atoi(argv[++i]));
        else if (a == "--child" && i + 1 < argc)
            folder = argv[++i];
        else {
            std::fputs("usage: canvas_repaint_bench [--runs N] [--repeats N]\n", stderr);
            return 2;
        }
    }
    if (!folder.empty()) return Child(argc, argv, repeats, folder);

    const std::string self = fs::canonical("/proc/self/exe").string();
    const std::string project = MakeProject();
    if (project.empty()) {
        std::fputs("canvas_repaint_bench: cannot write the starter project\n", stderr);
        return 1;
    }
    enum { kFill, kLarge, kSmall, kLarge50, kPen, kSmall50, kFigures };
    std::vector<std::vector<double>> ms(kFigures), ratios(kFigures);
    for (int r = 0; r < runs; ++r) {
        const cFreshProcess child = RunFreshProcess({self, "--repeats", std::to_string(repeats), "--child", project});
        double v[kFigures];
        if (!child.ok || std::sscanf(child.output.c_str(), "%lf %lf %lf %lf %lf %lf", &v[0], &v[1], &v[2], &v[3], &v[4],
                                     &v[5]) != kFigures) {
            std::fputs("canvas_repaint_bench: a run failed\n", stderr);
            return 1;
        }
        for (int k = 0; k < kFigures; ++k) {
            ms[k].push_back(v[k]);
            ratios[k].push_back(v[k] / v[kFill]);
        }
    }
    std::error_code ec;
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(project, ec);

    std::printf("runs: %d fresh processes, median of %d repaints each; viewport %dx%d\n", runs, repeats,
                kViewport.width(), kViewport.height());
    const char* names[kFigures] = {"fill + blit of the viewport (limit)", "repaint, 512x512 stage, 100 %",
                                   "repaint, 20x15 stage, 100 %",         "repaint, 512x512 stage, 50 %",
                                   "pen drag, per move and repaint",      "repaint, 20x15 stage, 50 %"};
    for (int k = 0; k < kFigures; ++k) {
        std::printf("%-38s %s ms", names[k], Spread(ms[k], "%.3f").c_str());
        if (k != kFill) std::printf("   ratio %s", Spread(ratios[k], "%.2f").c_str());
        std::printf("\n");
    }
    return 0;
}
