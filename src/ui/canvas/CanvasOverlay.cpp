/*
 * Paints everything that lies over the stage's cells, in canvas pixels. PaintOverlays runs four
 * passes, and since each paints over the one before, the tool's preview or cursor ends up on top.
 * Px turns canvas dots into pixels, and CellsToPx does the same for stage cells after taking off
 * the scroll. The passes read the stage and the editing state from g_Project and change neither.
 */
#include "ui/canvas/CanvasOverlay.h"

#include <cmath>

#include "app/Project.h"
#include "stage/StageLayers.h"
#include "ui/canvas/ObjectPainter.h"
#include "ui/canvas/PictureCache.h"
#include "ui/canvas/StagePainter.h"

namespace ui {

namespace {

const QColor kGrid(255, 255, 255);
const QColor kCentreGuide(255, 64, 32);
const QColor kScrollLimit(32, 255, 64);
const QColor kPaintCursor(128, 0, 255);
const QColor kRegionCursor(255, 0, 128);
constexpr int kScreenWidth = 640, kScreenHeight = 480;
constexpr int kCursorWidth = 2;

// Stage dots of the canvas to its pixels.
int Px(const cCanvasFrame& frame, int dots) { return static_cast<int>(std::lround(dots * frame.Scale())); }

// The edges are rounded on their own, and right and bottom stop one pixel before the next cell's
// start, so neighbours neither overlap nor leave a gap at uneven zooms. With 32-dot cells at 110
// percent, cells start at 0, 35, 70 and 106, which makes them 35, 35 and 36 pixels wide.
QRect CellsToPx(const cCanvasFrame& frame, int x, int y, int width, int height) {
    const int left = Px(frame, (x - frame.scrollX) * kCellDots), top = Px(frame, (y - frame.scrollY) * kCellDots);
    return QRect(QPoint(left, top), QPoint(Px(frame, (x + width - frame.scrollX) * kCellDots) - 1,
                                           Px(frame, (y + height - frame.scrollY) * kCellDots) - 1));
}

// Lines are one-pixel rectangles: filled, not stroked, which is many times faster.
void VerticalLine(QPainter& painter, const QColor& colour, int x, int top, int bottom) {
    painter.fillRect(QRect(x, top, 1, bottom - top + 1), colour);
}

void HorizontalLine(QPainter& painter, const QColor& colour, int y, int left, int right) {
    painter.fillRect(QRect(left, y, right - left + 1, 1), colour);
}

// The grid over the stage's part of the canvas.
void PaintGrid(QPainter& painter, const cCanvasFrame& frame) {
    const cEdStage& stage = g_Project.m_Stage;
    // Clipped to the canvas, so that lines run no further than what is visible. When the stage is
    // scrolled wholly out of view the intersection is an empty QRect, whose right is less than its
    // left, and no line passes the tests below.
    const QRect stagePx = CellsToPx(frame, 0, 0, stage.m_Width, stage.m_Height) & QRect(QPoint(0, 0), frame.size);
    // Scrolling goes by whole cells, so cell borders lie at multiples of kCellDots from the
    // canvas's edge. The stage's closing border gets no line, because stagePx ends one pixel
    // before it.
    for (int x = 0; x <= frame.WidthDots(); x += kCellDots) {
        const int px = Px(frame, x);
        if (px >= stagePx.left() && px <= stagePx.right())
            VerticalLine(painter, kGrid, px, stagePx.top(), stagePx.bottom());
    }
    for (int y = 0; y <= frame.HeightDots(); y += kCellDots) {
        const int py = Px(frame, y);
        if (py >= stagePx.top() && py <= stagePx.bottom())
            HorizontalLine(painter, kGrid, py, stagePx.left(), stagePx.right());
    }
}

// The centre block of a game screen whose top-left is the canvas's.
void PaintCentreGuides(QPainter& painter, const cCanvasFrame& frame) {
    constexpr int kHalfCell = kCellDots / 2;
    // With 32-dot cells the lines are at 304 and 336 across, and at 224 and 256 down. No scroll is
    // taken off, so they stay put while the stage moves beneath them.
    for (int x : {kScreenWidth / 2 - kHalfCell, kScreenWidth / 2 + kHalfCell})
        VerticalLine(painter, kCentreGuide, Px(frame, x), 0, Px(frame, kScreenHeight) - 1);
    for (int y : {kScreenHeight / 2 - kHalfCell, kScreenHeight / 2 + kHalfCell})
        HorizontalLine(painter, kCentreGuide, Px(frame, y), 0, Px(frame, kScreenWidth) - 1);
}

void PaintScrollLimits(QPainter& painter, const cCanvasFrame& frame) {
    const cStageSettings& s = g_Project.m_Stage;
    const int bottom = frame.size.height() - 1, right = frame.size.width() - 1;
    const auto vertical = [&](int x) { VerticalLine(painter, kScrollLimit, Px(frame, x), 0, bottom); };
    const auto horizontal = [&](int y) { HorizontalLine(painter, kScrollLimit, Px(frame, y), 0, right); };
    // The line is on the last dot before the limit cell: minimum 3 at scroll 0 gives 3 * 32 - 1 =
    // 95. A minimum equal to the scroll gives dot -1, just off the canvas.
    if (s.m_ScrollMinXOn) vertical((s.m_ScrollMinX - frame.scrollX) * kCellDots - 1);
    // The limit cell itself is inside, hence the + 1. The product is even with 32-dot cells, so |
    // 1 adds one dot: maximum 19 at scroll 0 gives 640, then 641.
    if (s.m_ScrollMaxXOn) vertical(((s.m_ScrollMaxX - frame.scrollX + 1) * kCellDots) | 1);
    if (s.m_ScrollMinYOn) horizontal((s.m_ScrollMinY - frame.scrollY) * kCellDots - 1);
    if (s.m_ScrollMaxYOn) horizontal(((s.m_ScrollMaxY - frame.scrollY + 1) * kCellDots) | 1);
}

// A frame two pixels wide just inside `rect`.
void Frame(QPainter& painter, const QRect& rect, const QColor& colour) {
    const int w = kCursorWidth;
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), w), colour);
    // QRect's bottom() and right() are the last pixels inside, hence the + 1: with bottom 41 the
    // band covers rows 40 and 41.
    painter.fillRect(QRect(rect.left(), rect.bottom() - w + 1, rect.width(), w), colour);
    painter.fillRect(QRect(rect.left(), rect.top(), w, rect.height()), colour);
    painter.fillRect(QRect(rect.right() - w + 1, rect.top(), w, rect.height()), colour);
}

// Brush cell `cell` of the current layer at stage cell (x, y).
void PaintBrushCell(QPainter& painter, const cPictureCache& cache, const cCanvasFrame& frame, int cell, int x, int y) {
    const cEdEditState& edit = g_Project.m_EditState;
    // T is the record type of the current layer, which picks the matching vector of the brush.
    ForEachLayer(LayerBit(edit.Layer()), [&]<class T>() {
        const std::vector<T>& brush = edit.Brush().Of<T>();
        // An index outside the brush, or an empty brush, paints nothing. Returning before save()
        // keeps save and restore paired.
        if (cell < 0 || static_cast<std::size_t>(cell) >= brush.size()) return;
        painter.save();
        // PaintObject takes its position in dots, so the painter does the zooming here; restore()
        // brings back the pixel coordinates that Frame needs next.
        painter.scale(frame.Scale(), frame.Scale());
        PaintObject(painter, cache, brush[cell],
                    QPoint((x - frame.scrollX) * kCellDots, (y - frame.scrollY) * kCellDots));
        painter.restore();
    });
}

void PaintTool(QPainter& painter, const cPictureCache& cache, const cCanvasFrame& frame) {
    const cEdEditState& edit = g_Project.m_EditState;
    const cToolPreview preview = edit.Preview(g_Project.m_Stage);
    const QColor colour = edit.Mode() == kModeRegion ? kRegionCursor : kPaintCursor;
    switch (preview.kind) {
        case cToolPreview::kLine:
            for (const cPlacement& p : preview.cells) {
                PaintBrushCell(painter, cache, frame, p.brushCell, p.x, p.y);
                Frame(painter, CellsToPx(frame, p.x, p.y, 1, 1), colour);
            }
            return;
        case cToolPreview::kRectangle: {
            const cCellRect& r = preview.rect;
            for (int row = 0; row < r.height; ++row) {
                // TileCell gives the brush cell for an offset from the rectangle's corner, not for
                // a stage position.
                for (int column = 0; column < r.width; ++column)
                    PaintBrushCell(painter, cache, frame, edit.TileCell(column, row), r.x + column, r.y + row);
            }
            // Framed after all the cells, or their pictures would cover the border.
            Frame(painter, CellsToPx(frame, r.x, r.y, r.width, r.height), colour);
            return;
        }
        case cToolPreview::kRegion:
            Frame(painter, CellsToPx(frame, preview.rect.x, preview.rect.y, preview.rect.width, preview.rect.height),
                  colour);
            return;
        case cToolPreview::kNone:
            break;
    }
    // The cursor: the brush's size for drawing, one cell for fill and parameter editing.
    const bool oneCell = edit.Mode() == kModeFill || edit.Mode() == kModeRegion;
    const int width = oneCell ? 1 : edit.BrushWidth(), height = oneCell ? 1 : edit.BrushHeight();
    // The cursor's position is already relative to the canvas, so no scroll is taken off here as
    // CellsToPx does.
    const QRect cursor(QPoint(Px(frame, edit.CursorFrameX()), Px(frame, edit.CursorFrameY())),
                       QPoint(Px(frame, edit.CursorFrameX() + width * kCellDots) - 1,
                              Px(frame, edit.CursorFrameY() + height * kCellDots) - 1));
    Frame(painter, cursor, colour);
}

}  // namespace

// The painter must come in unscaled, as the passes apply the zoom to their coordinates themselves.
void PaintOverlays(QPainter& painter, const cPictureCache& cache, const cCanvasFrame& frame) {
    PaintGrid(painter, frame);
    PaintCentreGuides(painter, frame);
    PaintScrollLimits(painter, frame);
    PaintTool(painter, cache, frame);
}

}  // namespace ui
