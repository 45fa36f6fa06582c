#pragma once
// The main window's central view of the current stage: draws it at a zoom,
// scrolls it in blocks and turns the mouse and the canvas keys into the
// editing state's plain inputs. It never changes a cell itself, and repaints
// the cells the stage announces as changed.
#include <QAbstractScrollArea>
#include <QPoint>

#include "refs/Documents.h"
#include "stage/EditState.h"
#include "ui/canvas/LayerCache.h"
#include "ui/canvas/PictureCache.h"
#include "ui/canvas/StagePainter.h"
#include "ui/framework/Ticker.h"

namespace ui {

class cStageCanvas : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int kMinZoom = 50;
    static constexpr int kMaxZoom = 400;

    // Draws from `cache`, g_PictureCache unless given.
    explicit cStageCanvas(QWidget* parent = nullptr, const cPictureCache* cache = nullptr);

    // The scroll ranges follow the stage and the view repaints.
    void Refresh();
    // Scrolls so that the player stands near the middle; nothing without one.
    void ScrollToPlayer();

    int Zoom() const { return m_Zoom; }
    // Held to kMinZoom..kMaxZoom; keeps the cell at the viewport's top-left.
    void SetZoom(int percent);
    void ZoomIn();
    void ZoomOut();

    int ScrollX() const;
    int ScrollY() const;
    void SetScroll(int x, int y);

    // What is shown, as the painter and the editing state take it.
    cCanvasFrame Frame() const;
    cCanvasView View() const;

    QSize sizeHint() const override;

signals:
    void zoomChanged(int percent);
    void cursorCellChanged(int x, int y);
    // After input that changed the brush (a region picked) or the undo history.
    void brushChanged();
    void historyChanged();
    // After Space made another layer current.
    void layerChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A pointer position of the viewport in stage dots of the canvas.
    QPoint ToDots(const QPointF& position) const;
    // What an input may change besides the stage.
    struct cInputMark {
        int brushSource, brushWidth, brushHeight;
        int undoDepth, redoDepth;
    };
    static cInputMark Mark();
    void Send(ePointer pointer, const QPointF& position, Qt::KeyboardModifiers modifiers);
    void AfterInput(const cInputMark& before);
    void Follow(const cDocNotice& notice);
    void UpdateCells(const cCellArea& cells);
    // Zooms to `percent` keeping the cell under viewport position `anchor` there.
    void ZoomAround(int percent, const QPointF& anchor);
    void UpdateRanges();
    void FollowDrag(const QPoint& dots);
    void DragTick();

    const cPictureCache& m_Cache;
    cLayerCache m_Layers;
    int m_Zoom = 100;
    int m_WheelRemainder = 0;  // eighths of a degree short of a notch
    int m_ZoomRemainder = 0;
    QPoint m_LastCell{-1, -1};
    Qt::MouseButtons m_Buttons;  // held at the last mouse event
    QPoint m_DragDots;           // the pointer while a drag is beyond the canvas
    cTickSubscription m_DragTick;
    cDocSubscription m_Following;
};

// The zoom steps, in percent.
int NextZoomStep(int percent, int direction);

}  // namespace ui
