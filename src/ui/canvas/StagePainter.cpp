#include "ui/canvas/StagePainter.h"

#include <algorithm>

#include "app/Project.h"
#include "stage/StageLayers.h"
#include "ui/canvas/CanvasOverlay.h"
#include "ui/canvas/ObjectPainter.h"
#include "ui/canvas/PictureCache.h"

namespace ui {

namespace {

const QColor kCleared(0, 0, 0);
const QColor kBeyondStage(64, 64, 64);

// The stage's first background behind every cell: its colour, or its picture
// repeated from the canvas's top-left.
void PaintBackground(QPainter& painter, const cPictureCache& cache, const QRect& area) {
    const std::vector<cEdBackground>& backgrounds = g_Project.m_Stage.m_Backgrounds;
    if (!backgrounds.empty() && backgrounds.front().useColour) {
        const int index = std::clamp(backgrounds.front().colourNumber, 0, 255);
        const cRgbQuad c = g_Project.m_Pictures.m_Palettes.m_Palette[index];
        painter.fillRect(area, QColor(c.r, c.g, c.b));
        return;
    }
    painter.fillRect(area, kCleared);
    const QImage& image = cache.Image(kImageStageBack);
    if (backgrounds.empty() || image.isNull()) return;
    painter.save();
    painter.setClipRect(area);
    for (int y = 0; y < area.bottom(); y += image.height()) {
        for (int x = 0; x < area.right(); x += image.width()) painter.drawImage(QPoint(x, y), image);
    }
    painter.restore();
}

// The occupied cells of layer T in `cells` (stage cells), each at its place on the canvas.
template <class T>
void PaintLayer(QPainter& painter, const cPictureCache& cache, const QRect& cells, const cCanvasFrame& frame) {
    cEdStage& stage = g_Project.m_Stage;
    const std::vector<T>& layer = stage.Layer<T>();
    for (int y = cells.top(); y <= cells.bottom(); ++y) {
        for (int x = cells.left(); x <= cells.right(); ++x) {
            const std::size_t index = stage.CellIndex(x, y);
            if (index >= layer.size() || layer[index].IsEmpty()) continue;
            PaintObject(painter, cache, layer[index],
                        QPoint((x - frame.scrollX) * kCellDots, (y - frame.scrollY) * kCellDots));
        }
    }
}

}  // namespace

void PaintStageCanvas(QPainter& painter, const cPictureCache& cache, const cCanvasFrame& frame) {
    const QRect canvas(QPoint(0, 0), frame.size);
    const cEdStage& stage = g_Project.m_Stage;
    if (!g_Project.m_bStageOpen) {
        painter.fillRect(canvas, kCleared);
        return;
    }
    painter.save();
    painter.scale(frame.Scale(), frame.Scale());
    // In stage dots from here: the canvas, the stage's part of it and the cells
    // in view (with one more row and column).
    const QRect dots(0, 0, frame.WidthDots() + kCellDots, frame.HeightDots() + kCellDots);
    const QRect stageDots(-frame.scrollX * kCellDots, -frame.scrollY * kCellDots, stage.m_Width * kCellDots,
                          stage.m_Height * kCellDots);
    painter.fillRect(dots, kBeyondStage);
    PaintBackground(painter, cache, dots & stageDots);
    const QRect cells = QRect(frame.scrollX, frame.scrollY, dots.width() / kCellDots + 1, dots.height() / kCellDots + 1)
                            .intersected(QRect(0, 0, stage.m_Width, stage.m_Height));
    PaintLayer<cEdBlock>(painter, cache, cells, frame);
    PaintLayer<cEdChara>(painter, cache, cells, frame);
    PaintLayer<cEdItem>(painter, cache, cells, frame);
    painter.restore();
    PaintOverlays(painter, cache, frame);
}

}  // namespace ui
