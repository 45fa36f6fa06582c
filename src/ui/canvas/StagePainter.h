#pragma once
// Draws the current stage of g_Project as the canvas shows it: backgrounds,
// the three layers of the visible cells, the grid, the guides and the tool
// overlays. The widget and the benchmark paint through the same call.
#include <QPainter>
#include <QSize>

namespace ui {

class cPictureCache;
class cLayerCache;

// What the canvas shows: `size` logical pixels scrolled to (scrollX, scrollY)
// blocks at `zoom` percent.
struct cCanvasFrame {
    QSize size;
    int zoom = 100;
    int scrollX = 0;
    int scrollY = 0;

    double Scale() const { return zoom / 100.0; }
    // Stage dots across and down the canvas.
    int WidthDots() const { return static_cast<int>(size.width() / Scale()); }
    int HeightDots() const { return static_cast<int>(size.height() / Scale()); }
};

// Without an open stage the canvas is cleared. `layers` keeps the drawn
// cells from one paint to the next.
void PaintStageCanvas(QPainter& painter, const cPictureCache& cache, cLayerCache& layers, const cCanvasFrame& frame);

}  // namespace ui
