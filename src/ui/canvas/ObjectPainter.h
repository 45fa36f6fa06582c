#pragma once
// Draws a block, character or item in one cell at 32-dot scale in the
// painter's coordinates, so a scaled painter zooms it.
#include <QPainter>
#include <QPoint>

#include "ui/canvas/PictureCache.h"

class cEdBlock;
class cEdChara;
class cEdItem;

namespace ui {

void PaintObject(QPainter& painter, const cPictureCache& cache, const cEdBlock& record, const QPoint& cellTopLeft);
void PaintObject(QPainter& painter, const cPictureCache& cache, const cEdChara& record, const QPoint& cellTopLeft);
void PaintObject(QPainter& painter, const cPictureCache& cache, const cEdItem& record, const QPoint& cellTopLeft);

// The parts of a cell picture; a part whose picture is missing or too small is left out.
void PaintCellPicture(QPainter& painter, const cPictureCache& cache, const cCellPicture& picture,
                      const QPoint& cellTopLeft);

}  // namespace ui
