/*
 * Paints one whole view of the canvas: a plain fill without an open stage, otherwise the cached
 * cells first and then the overlays, which would be hidden in the reverse order.
 */
#include "ui/canvas/StagePainter.h"

#include "app/Project.h"
#include "ui/canvas/CanvasOverlay.h"
#include "ui/canvas/LayerCache.h"
#include "ui/canvas/PictureCache.h"

namespace ui {

namespace {

const QColor kCleared(0, 0, 0);

}  // namespace

void PaintStageCanvas(QPainter& painter, const cPictureCache& cache, cLayerCache& layers, const cCanvasFrame& frame) {
    if (!g_Project.m_bStageOpen) {
        painter.fillRect(QRect(QPoint(0, 0), frame.size), kCleared);
        return;
    }
    layers.Paint(painter, cache, frame);
    PaintOverlays(painter, cache, frame);
}

}  // namespace ui
