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
#include <sstream>
#include <string>
#include <vector>

#include "app/Project.h"
#include "app/ProjectLoad.h"
#include "persist/DataVersion.h"
#include "persist/ProjectFiles.h"
#include "starter/StarterMedia.h"
#include "starter/StarterProject.h"
#include "ui/canvas/LayerCache.h"
#include "ui/canvas/PictureCache.h"
#include "ui/canvas/StageCanvas.h"
#include "ui/canvas/StagePainter.h"

#include "../FreshProcess.h"
#include "../StarterFolder.h"

namespace fs = std::filesystem;

namespace {

const QSize kViewport(1920, 1080);
const std::vector<const char*> kNames = {
    "fill + blit of the viewport (limit)",    "512x512 stage, 100 %, repaint", "512x512 stage, 100 %, first paint",
    "512x512 stage, 100 %, scrolled a block", "512x512 stage, 50 %, repaint",  "512x512 stage, 50 %, first paint",
    "pen drag, per move with its repaint",    "20x15 stage, 100 %, repaint",   "20x15 stage, 100 %, first paint"};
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

// A repaint with the cells drawn before (warm), with nothing drawn before
// (cold), or scrolled by a block since the last one.
enum class eRepaint { kWarm, kCold, kScrolled };

double RepaintMs(int repeats, int zoom, int scroll, eRepaint kind) {
    QImage target(kViewport, QImage::Format_ARGB32_Premultiplied);
    ui::cLayerCache layers;
    int step = 0;
    auto paint = [&] {
        if (kind == eRepaint::kCold) layers = ui::cLayerCache();
        const int s = kind == eRepaint::kScrolled ? scroll + ++step % 2 : scroll;
        QPainter painter(&target);
        ui::PaintStageCanvas(painter, ui::g_PictureCache, layers, {kViewport, zoom, s, s});
    };
    paint();
    return TimeMs(repeats, paint);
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

// One fresh process; prints the figures of kNames in milliseconds.
int Child(int argc, char** argv, int repeats, const std::string& folder) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!QDir::setCurrent(QString::fromStdString(folder))) return 1;
    SetDataVersion(kDataVersion, 0);
    if (!LoadProject() || !LoadProjectPictures()) return 1;

    FillStage(512, 512);
    std::vector<double> figures{FillBlitMs(repeats),
                                RepaintMs(repeats, 100, 200, eRepaint::kWarm),
                                RepaintMs(repeats, 100, 200, eRepaint::kCold),
                                RepaintMs(repeats, 100, 200, eRepaint::kScrolled),
                                RepaintMs(repeats, 50, 200, eRepaint::kWarm),
                                RepaintMs(repeats, 50, 200, eRepaint::kCold),
                                PenMoveMs()};
    FillStage(20, 15);
    figures.push_back(RepaintMs(repeats, 100, 0, eRepaint::kWarm));
    figures.push_back(RepaintMs(repeats, 100, 0, eRepaint::kCold));
    for (double f : figures) std::printf("%.6f ", f);
    std::printf("\n");
    return 0;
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
    const std::string project = MakeStarterFolder("canvas_bench");
    if (project.empty()) {
        std::fputs("canvas_repaint_bench: cannot write the starter project\n", stderr);
        return 1;
    }
    const std::size_t count = kNames.size();
    std::vector<std::vector<double>> ms(count), ratios(count);
    for (int r = 0; r < runs; ++r) {
        const cFreshProcess child = RunFreshProcess({self, "--repeats", std::to_string(repeats), "--child", project});
        std::vector<double> v;
        std::istringstream in(child.output);
        for (double f; in >> f;) v.push_back(f);
        if (!child.ok || v.size() != count) {
            std::fputs("canvas_repaint_bench: a run failed\n", stderr);
            return 1;
        }
        for (std::size_t k = 0; k < count; ++k) {
            ms[k].push_back(v[k]);
            ratios[k].push_back(v[k] / v[0]);
        }
    }
    std::error_code ec;
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(project, ec);

    std::printf("runs: %d fresh processes, median of %d repaints each; viewport %dx%d\n", runs, repeats,
                kViewport.width(), kViewport.height());
    for (std::size_t k = 0; k < count; ++k) {
        std::printf("%-40s %s ms", kNames[k], Spread(ms[k], "%.3f").c_str());
        if (k != 0) std::printf("   ratio %s", Spread(ratios[k], "%.2f").c_str());
        std::printf("\n");
    }
    return 0;
}
