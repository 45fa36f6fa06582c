// The pen, line and rectangle tools.
#include <algorithm>
#include <cstdlib>

#include "stage/EditState.h"

namespace {
// Bounds the walk: a longer line is cut off after this many cells.
constexpr int kMaxLineCells = 200;
}  // namespace

// Returns the cells from the start towards the end, each with the brush column to draw there. The
// direction is worked out afresh for each cell from what remains, so rounding in the tenths does
// not build up into a missed end.
std::vector<cPlacement> WalkLine(int startX, int startY, int endX, int endY, int brushWidth) {
    // A point starts at the start cell's centre and moves a tenth of a cell at
    // a time along the major axis, the minor axis following by an error term;
    // after ten such steps it stands in the next cell of the line.
    std::vector<cPlacement> cells;
    double x = startX + 0.5;
    double y = startY + 0.5;
    int column = 0;
    bool reached = false;
    for (int n = 0; n < kMaxLineCells; ++n) {
        cells.push_back({static_cast<int>(x), static_cast<int>(y), column});
        if (reached) break;
        const int dx = endX - static_cast<int>(x);
        const int dy = endY - static_cast<int>(y);
        // On a tie, as on an exact diagonal, y is the major axis; minor then equals major and both
        // axes move on every small step.
        const bool alongX = std::abs(dx) > std::abs(dy);
        double& along = alongX ? x : y;
        double& across = alongX ? y : x;
        const double stepAlong = (alongX ? dx : dy) >= 0 ? 0.1 : -0.1;
        const double stepAcross = (alongX ? dy : dx) >= 0 ? 0.1 : -0.1;
        const int major = std::abs(alongX ? dx : dy);
        const int minor = std::abs(alongX ? dy : dx);
        // Starting at half of major centres the sideways steps. With dx 4 and dy 2, e starts at 2
        // and reaches 4 on every other small step, so y moves five tenths while x moves ten.
        int e = major / 2;
        for (int s = 0; s < 10; ++s) {
            e += minor;
            if (e >= major) {
                across += stepAcross;
                e -= major;
            }
            along += stepAlong;
            // Tested after every tenth so the walk cannot run past the end cell; the next pass
            // adds that cell and stops, unless the cap comes first.
            if (static_cast<int>(x) == endX && static_cast<int>(y) == endY) {
                reached = true;
                break;
            }
        }
        // Cycles through the brush columns: width 3 gives 0, 1, 2, 0. These numbers are below the
        // brush width, so they address the brush's top row.
        column = column + 1 >= brushWidth ? 0 : column + 1;
    }
    return cells;
}

// Both corners are included and the drag may go in any direction: start (7, 2) and cursor (4, 5)
// give x 4, y 2, width 4, height 4.
cCellRect cEdEditState::RectFrom(int startX, int startY) const {
    return {std::min(startX, m_CursorX), std::min(startY, m_CursorY), std::abs(m_CursorX - startX) + 1,
            std::abs(m_CursorY - startY) + 1};
}

// Stamps the whole brush with its top-left at the cursor, cutting off what passes the right or
// bottom edge. Unlike DrawLine and DrawRectangle, it calls neither BeginStep nor EndStep itself.
void cEdEditState::PenAt(cEditTarget& target, bool shift) {
    const int layers = EditLayers(shift);
    for (int row = 0; row < m_Shape.height && m_CursorY + row < target.stage.m_Height; ++row) {
        for (int column = 0; column < m_Shape.width && m_CursorX + column < target.stage.m_Width; ++column) {
            Place(target, layers, column + row * m_Shape.width, m_CursorX + column, m_CursorY + row);
        }
    }
}

void cEdEditState::DrawLine(cEditTarget& target, bool shift) {
    const int layers = EditLayers(shift);
    BeginStep(target, layers);
    for (const cPlacement& p : WalkLine(m_LineStartX, m_LineStartY, m_CursorX, m_CursorY, m_Shape.width)) {
        Place(target, layers, p.brushCell, p.x, p.y);
    }
    EndStep(target);
}

void cEdEditState::DrawRectangle(cEditTarget& target, bool shift) {
    const int layers = EditLayers(shift);
    const cCellRect rect = RectFrom(m_RectStartX, m_RectStartY);
    BeginStep(target, layers);
    // The brush is tiled from the rectangle's top-left corner.
    for (int row = 0; row < rect.height && rect.y + row < target.stage.m_Height; ++row) {
        for (int column = 0; column < rect.width && rect.x + column < target.stage.m_Width; ++column) {
            Place(target, layers, TileCell(column, row), rect.x + column, rect.y + row);
        }
    }
    EndStep(target);
}

// Uses the same WalkLine and RectFrom calls as the drawing methods, so a change to either shows in
// both. Without a drag the default preview is returned.
cToolPreview cEdEditState::Preview(const cEdStage& stage) const {
    cToolPreview preview;
    if (!m_Dragging) return preview;
    switch (m_Mode) {
        case kModeLine:
            preview.kind = cToolPreview::kLine;
            for (const cPlacement& p : WalkLine(m_LineStartX, m_LineStartY, m_CursorX, m_CursorY, m_Shape.width)) {
                // WalkLine knows nothing of the stage's size, so cells outside it are dropped
                // here.
                if (stage.Geometry().Contains(p.x, p.y)) preview.cells.push_back(p);
            }
            break;
        case kModeRect:
            preview.kind = cToolPreview::kRectangle;
            preview.rect = RectFrom(m_RectStartX, m_RectStartY);
            break;
        case kModeRegion:
            preview.kind = cToolPreview::kRegion;
            preview.rect = Region();
            break;
        default:
            break;
    }
    return preview;
}
