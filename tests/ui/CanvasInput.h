#pragma once
// Mouse input on the stage canvas by cell, as a user gives it.
#include <QCoreApplication>
#include <QMouseEvent>

#include "ui/canvas/StageCanvas.h"

namespace uitest {

// The middle of stage cell `cell` on the viewport as it is scrolled and zoomed now.
inline QPointF CellCentre(const ui::cStageCanvas& canvas, QPoint cell) {
    const double side = 32 * canvas.Zoom() / 100.0;
    return {(cell.x() - canvas.ScrollX() + 0.5) * side, (cell.y() - canvas.ScrollY() + 0.5) * side};
}

// A mouse event of `type` on the middle of `cell`.
inline void SendCellMouse(const ui::cStageCanvas& canvas, QEvent::Type type, QPoint cell, Qt::MouseButton button,
                          Qt::MouseButtons held) {
    QWidget* viewport = canvas.viewport();
    const QPointF at = CellCentre(canvas, cell);
    QMouseEvent event(type, at, viewport->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &event);
}

}  // namespace uitest
