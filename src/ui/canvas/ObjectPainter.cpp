/*
 * Turns a stage record into the parts that make up its picture and draws each from the picture
 * cache, with the three PaintObject overloads sharing one template.
 */
#include "ui/canvas/ObjectPainter.h"

#include "app/Project.h"

namespace ui {

namespace {

QRect ToQRect(const cPartRect& r) { return {r.x, r.y, r.width, r.height}; }

template <class T>
void Paint(QPainter& painter, const cPictureCache& cache, const T& record, const QPoint& cellTopLeft) {
    // An empty record draws nothing and leaves what is already in the cell.
    if (record.IsEmpty()) return;
    PaintCellPicture(painter, cache, CellPicture(record, g_Project.m_Database.m_CharaBmps), cellTopLeft);
}

}  // namespace

void PaintCellPicture(QPainter& painter, const cPictureCache& cache, const cCellPicture& picture,
                      const QPoint& cellTopLeft) {
    // Parts are drawn in their stored order, so a later one covers an earlier one.
    for (const cPicturePart& part : picture) {
        const QImage& image = cache.Picture(part.source, part.image);
        const QRect from = ToQRect(part.from);
        // The source must lie wholly inside the image; a part that is cut off is skipped, not
        // drawn in part, and the remaining parts still follow.
        if (image.isNull() || !image.rect().contains(from)) continue;
        painter.drawImage(ToQRect(part.to).translated(cellTopLeft), image, from);
    }
}

void PaintObject(QPainter& painter, const cPictureCache& cache, const cEdBlock& record, const QPoint& cellTopLeft) {
    Paint(painter, cache, record, cellTopLeft);
}

void PaintObject(QPainter& painter, const cPictureCache& cache, const cEdChara& record, const QPoint& cellTopLeft) {
    Paint(painter, cache, record, cellTopLeft);
}

void PaintObject(QPainter& painter, const cPictureCache& cache, const cEdItem& record, const QPoint& cellTopLeft) {
    Paint(painter, cache, record, cellTopLeft);
}

}  // namespace ui
