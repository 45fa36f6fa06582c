/*
 * Shows the stage in a scroll area whose scroll bars count cells, and passes mouse and key input
 * to the shared editing state. Each input handler takes a Mark, forwards the input, then lets
 * AfterInput compare the two states and emit the signals. Document notices arrive through Follow,
 * which repaints the affected area or refreshes the scroll ranges. Zoom and viewport size
 * determine how many cells fit, so UpdateRanges must run after either changes and before a new
 * scroll position is set.
 */
#include "ui/canvas/StageCanvas.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cmath>

#include "app/Project.h"
#include "ui/canvas/PictureCache.h"

namespace ui {

namespace {

constexpr std::array kZoomSteps{50, 75, 100, 150, 200, 300, 400};
constexpr int kNotch = 120;  // eighths of a degree in one wheel notch
constexpr int kScreenWidth = 640, kScreenHeight = 480;

bool Shift(Qt::KeyboardModifiers modifiers) { return modifiers.testFlag(Qt::ShiftModifier); }

// Whole notches of `delta` with what is left over kept in `remainder`.
int Notches(int delta, int& remainder) {
    // The division truncates towards zero, so both directions behave alike: three turns of -50 add
    // up to -150, giving -1 notch and leaving -30 for the next event.
    remainder += delta;
    const int notches = remainder / kNotch;
    remainder -= notches * kNotch;
    return notches;
}

}  // namespace

// Finds the nearest step strictly beyond `percent`, which need not be a step itself: 110 goes up
// to 150 or down to 100. At either end the outermost step is returned. A direction of 0 counts as
// down.
int NextZoomStep(int percent, int direction) {
    if (direction > 0) {
        for (int step : kZoomSteps) {
            if (step > percent) return step;
        }
        return kZoomSteps.back();
    }
    for (auto it = kZoomSteps.rbegin(); it != kZoomSteps.rend(); ++it) {
        if (*it < percent) return *it;
    }
    return kZoomSteps.front();
}

cStageCanvas::cStageCanvas(QWidget* parent, const cPictureCache* cache)
    : QAbstractScrollArea(parent),
      m_Cache(cache ? *cache : g_PictureCache),
      m_Following(g_Project.m_Docs, [this](const cDocNotice& notice) { Follow(notice); }) {
    setFocusPolicy(Qt::StrongFocus);
    // A click lands on the viewport, but the keys are handled by the canvas, so focus is passed on
    // to it.
    viewport()->setFocusProxy(this);
    // Without tracking, moves with no button held would not arrive and the cursor cell would stand
    // still.
    viewport()->setMouseTracking(true);
    // Qt no longer erases the viewport before painting, so each paint has to cover the whole
    // exposed area.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    horizontalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setSingleStep(1);
    UpdateRanges();
}

QSize cStageCanvas::sizeHint() const {
    const int frame = 2 * frameWidth();
    return {kScreenWidth + frame + verticalScrollBar()->sizeHint().width(),
            kScreenHeight + frame + horizontalScrollBar()->sizeHint().height()};
}

void cStageCanvas::Refresh() {
    // Forgetting the last cell makes the next input report the cursor again even if it has not
    // moved.
    m_LastCell = {-1, -1};
    UpdateRanges();
    viewport()->update();
}

void cStageCanvas::Follow(const cDocNotice& notice) {
    switch (notice.document) {
        case kDocStage:
            if (notice.change == eDocChange::kCells) {
                UpdateCells(notice.cells);
            } else if (notice.change != eDocChange::kSaved) {
                Refresh();
            }
            break;
        case kDocCommonPalette:
        case kDocStagePalette:
            // Placed objects take their looks from their palette entries.
            if (notice.change != eDocChange::kSaved) viewport()->update();
            break;
        default:
            break;
    }
}

void cStageCanvas::UpdateCells(const cCellArea& cells) {
    if (cells.all) {
        viewport()->update();
        return;
    }
    // A cell more on every side: a picture may reach beyond its own cell.
    const double side = kCellDots * m_Zoom / 100.0;
    // The right and bottom cells are included in the area, hence + 3: one for the inclusive end
    // and two for the margins. A change in column 5 alone, unscrolled at 100 percent, repaints
    // from x = 128 for 96 pixels.
    const QRectF area((cells.left - 1 - ScrollX()) * side, (cells.top - 1 - ScrollY()) * side,
                      (cells.right - cells.left + 3) * side, (cells.bottom - cells.top + 3) * side);
    // Rounding outwards keeps partly covered pixels, and changes outside the view cost no repaint.
    const QRect visible = area.toAlignedRect() & viewport()->rect();
    if (!visible.isEmpty()) viewport()->update(visible);
}

void cStageCanvas::ScrollToPlayer() {
    const cEdStage& stage = g_Project.m_Stage;
    const auto [x, y] = stage.FindPlayer();
    if (x < 0) return;
    const cCanvasView view = View();
    const int across = view.width / kCellDots, down = view.height / kCellDots;
    // Half a view before the player, held within the stage. With 20 columns in view, a player at
    // 30 scrolls to 20 and one at 4 to 0; a stage smaller than the view stays at 0.
    SetScroll(std::clamp(x - across / 2, 0, std::max(0, stage.m_Width - across)),
              std::clamp(y - down / 2, 0, std::max(0, stage.m_Height - down)));
}

int cStageCanvas::ScrollX() const { return horizontalScrollBar()->value(); }
int cStageCanvas::ScrollY() const { return verticalScrollBar()->value(); }

void cStageCanvas::SetScroll(int x, int y) {
    horizontalScrollBar()->setValue(x);
    verticalScrollBar()->setValue(y);
}

cCanvasFrame cStageCanvas::Frame() const { return {viewport()->size(), m_Zoom, ScrollX(), ScrollY()}; }

cCanvasView cStageCanvas::View() const {
    const cCanvasFrame frame = Frame();
    return {frame.scrollX, frame.scrollY, frame.WidthDots(), frame.HeightDots()};
}

void cStageCanvas::SetZoom(int percent) { ZoomAround(percent, QPointF(0, 0)); }
void cStageCanvas::ZoomIn() { SetZoom(NextZoomStep(m_Zoom, 1)); }
void cStageCanvas::ZoomOut() { SetZoom(NextZoomStep(m_Zoom, -1)); }

// Finds the cell under the anchor at the old zoom, then scrolls so that it lies there at the new
// one. At scroll 5 and 100 percent, x = 320 is over cell 15; at 200 percent the same point is 5
// cells in, so the scroll becomes 10. Near the stage's edges the scroll bars' limits win and the
// cell may shift.
void cStageCanvas::ZoomAround(int percent, const QPointF& anchor) {
    percent = std::clamp(percent, kMinZoom, kMaxZoom);
    if (percent == m_Zoom) return;
    const QPoint before = ToDots(anchor);
    const int cellX = ScrollX() + before.x() / kCellDots, cellY = ScrollY() + before.y() / kCellDots;
    m_Zoom = percent;
    // The ranges depend on the new zoom and must be in place first, or the scroll bars would cut
    // the new position to the old limits.
    UpdateRanges();
    const QPoint after = ToDots(anchor);
    SetScroll(cellX - after.x() / kCellDots, cellY - after.y() / kCellDots);
    viewport()->update();
    emit zoomChanged(m_Zoom);
}

void cStageCanvas::UpdateRanges() {
    const cEdStage& stage = g_Project.m_Stage;
    const cCanvasView view = View();
    const int width = g_Project.m_bStageOpen ? stage.m_Width : 0;
    const int height = g_Project.m_bStageOpen ? stage.m_Height : 0;
    // Counts only whole cells, so the last column can be scrolled fully into view. A stage 100
    // cells wide with 650 dots in view has across = 20 and a range of 0 to 80. The minimum of 1
    // keeps the page step usable in a tiny viewport.
    const int across = std::max(1, view.width / kCellDots), down = std::max(1, view.height / kCellDots);
    horizontalScrollBar()->setRange(0, std::max(0, width - across));
    horizontalScrollBar()->setPageStep(across);
    verticalScrollBar()->setRange(0, std::max(0, height - down));
    verticalScrollBar()->setPageStep(down);
}

QPoint cStageCanvas::ToDots(const QPointF& position) const {
    const double scale = m_Zoom / 100.0;
    // Floor, not a plain cast, for positions left of or above the viewport: -1 pixel at 200
    // percent is -0.5 and becomes -1, where a cast would give 0 and make the point look inside.
    return {static_cast<int>(std::floor(position.x() / scale)), static_cast<int>(std::floor(position.y() / scale))};
}

void cStageCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    PaintStageCanvas(painter, m_Cache, m_Layers, Frame());
}

void cStageCanvas::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateRanges();
}

// Qt calls this when a scroll bar moves, so SetScroll needs no repaint of its own. The distances
// come in cells, not pixels, and are not used.
void cStageCanvas::scrollContentsBy(int, int) { viewport()->update(); }

void cStageCanvas::Send(ePointer pointer, const QPointF& position, Qt::KeyboardModifiers modifiers) {
    cEditTarget target = g_Project.EditTarget();
    const QPoint dots = ToDots(position);
    g_Project.m_EditState.Pointer(target, View(), pointer, dots.x(), dots.y(), Shift(modifiers));
    // Comes after the input is handled, because it asks whether a drag is now under way.
    FollowDrag(dots);
}

// A snapshot to be taken before the input is sent; taken later, it would already hold the change
// and AfterInput would find no difference.
cStageCanvas::cInputMark cStageCanvas::Mark() {
    const cEdEditState& edit = g_Project.m_EditState;
    return {edit.BrushSource(), edit.BrushWidth(), edit.BrushHeight(), edit.History().UndoDepth(),
            edit.History().RedoDepth()};
}

void cStageCanvas::AfterInput(const cInputMark& before) {
    viewport()->update();  // the cursor frame and the tool's preview
    const cEdEditState& edit = g_Project.m_EditState;
    const QPoint cell(edit.CursorX(), edit.CursorY());
    if (cell != m_LastCell) {
        m_LastCell = cell;
        emit cursorCellChanged(cell.x(), cell.y());
    }
    const cInputMark after = Mark();
    if (after.brushSource != before.brushSource || after.brushWidth != before.brushWidth ||
        after.brushHeight != before.brushHeight) {
        emit brushChanged();
    }
    if (after.undoDepth != before.undoDepth || after.redoDepth != before.redoDepth) emit historyChanged();
}

void cStageCanvas::mousePressEvent(QMouseEvent* event) {
    // Stored before the early return so that DragTick sees the current buttons even after a press
    // that is otherwise ignored.
    m_Buttons = event->buttons();
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) return;
    const cInputMark before = Mark();
    Send(event->button() == Qt::LeftButton ? ePointer::kLeftDown : ePointer::kRightDown, event->position(),
         event->modifiers());
    AfterInput(before);
}

void cStageCanvas::mouseReleaseEvent(QMouseEvent* event) {
    m_Buttons = event->buttons();
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) return;
    const cInputMark before = Mark();
    Send(event->button() == Qt::LeftButton ? ePointer::kLeftUp : ePointer::kRightUp, event->position(),
         event->modifiers());
    AfterInput(before);
}

// Qt sends this event in place of the second press, so a left double click is handled as a press;
// otherwise every second quick click would be lost.
void cStageCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click: the right button's opens the object's data.
    if (event->button() != Qt::RightButton) return mousePressEvent(event);
    m_Buttons = event->buttons();
    const cInputMark before = Mark();
    Send(ePointer::kRightDouble, event->position(), event->modifiers());
    AfterInput(before);
}

void cStageCanvas::mouseMoveEvent(QMouseEvent* event) {
    m_Buttons = event->buttons();
    const cInputMark before = Mark();
    Send(ePointer::kMove, event->position(), event->modifiers());
    AfterInput(before);
}

// A pointer resting outside the canvas sends no further move events, so a ticker carries the drag
// on from the last position. Coming back inside or ending the drag stops it.
void cStageCanvas::FollowDrag(const QPoint& dots) {
    m_DragDots = dots;
    const cCanvasView view = View();
    const bool outside = dots.x() < 0 || dots.y() < 0 || dots.x() >= view.width || dots.y() >= view.height;
    if (outside && g_Project.m_EditState.Dragging()) {
        // Started only when idle, so further moves outside do not restart a running ticker.
        if (!m_DragTick.Active()) m_DragTick.Start([this] { DragTick(); });
    } else {
        m_DragTick.Stop();
    }
}

void cStageCanvas::DragTick() {
    const cInputMark before = Mark();
    cEditTarget target = g_Project.EditTarget();
    cCanvasView view = View();
    // A tick has no event of its own, so the buttons come from the last mouse event and Shift from
    // the keyboard's present state.
    g_Project.m_EditState.DragTick(target, view, m_DragDots.x(), m_DragDots.y(), m_Buttons.testFlag(Qt::LeftButton),
                                   m_Buttons.testFlag(Qt::RightButton), Shift(QGuiApplication::keyboardModifiers()));
    // The editing state receives `view` and may change its scroll position; the scroll bars take
    // it over here and hold it to their ranges.
    SetScroll(view.scrollX, view.scrollY);
    if (!g_Project.m_EditState.Dragging()) m_DragTick.Stop();
    AfterInput(before);
}

void cStageCanvas::wheelEvent(QWheelEvent* event) {
    const QPoint angle = event->angleDelta();
    // Some systems report a wheel turned with a modifier held as horizontal, so x is used when y
    // is zero.
    const int delta = angle.y() != 0 ? angle.y() : angle.x();
    if (event->modifiers().testFlag(Qt::ControlModifier)) {
        const int notches = Notches(delta, m_ZoomRemainder);
        int zoom = m_Zoom;
        // Several notches in one event climb as many steps: two forward from 100 give 200. The
        // sign of `notches` serves as the direction.
        for (int i = 0; i < std::abs(notches); ++i) zoom = NextZoomStep(zoom, notches);
        ZoomAround(zoom, event->position());
    } else {
        // A forward turn scrolls up or left, one block a notch.
        const int blocks = -Notches(delta, m_WheelRemainder);
        if (g_Project.m_Stage.m_WheelDirection == 0) {
            horizontalScrollBar()->setValue(ScrollX() + blocks);
        } else {
            verticalScrollBar()->setValue(ScrollY() + blocks);
        }
    }
    event->accept();
}

void cStageCanvas::keyPressEvent(QKeyEvent* event) {
    eEditKey key;
    switch (event->key()) {
        case Qt::Key_Space:
            key = eEditKey::kSpace;
            break;
        case Qt::Key_D:
            key = eEditKey::kCut;
            break;
        case Qt::Key_Q:
            key = eEditKey::kDelete;
            break;
        case Qt::Key_R:
            key = eEditKey::kReverse;
            break;
        default:
            // Other keys go to the base class, which keeps its own scrolling keys working.
            QAbstractScrollArea::keyPressEvent(event);
            return;
    }
    // Read before the key is handled, since the layer is not part of the Mark and is compared
    // separately below.
    const int layer = g_Project.m_EditState.Layer();
    const cInputMark before = Mark();
    cEditTarget target = g_Project.EditTarget();
    g_Project.m_EditState.Key(target, key, Shift(event->modifiers()));
    AfterInput(before);
    if (g_Project.m_EditState.Layer() != layer) emit layerChanged();
}

}  // namespace ui
