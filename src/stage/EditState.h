#pragma once
// cEdEditState: what the stage canvas is doing. The current layer and tool,
// one brush per layer, the cursor cell, a drag in progress and the undo
// history. Plain inputs drive it (a pixel of the canvas or a cell, the
// buttons, Shift, a key), from the canvas and from tests and the command line
// alike; it changes the stage and gives the view its preview as data.
#include <array>
#include <vector>

#include "platform/Installed.h"
#include "refs/Documents.h"
#include "refs/PaletteKinds.h"
#include "stage/PaletteLists.h"
#include "stage/Stage.h"
#include "stage/StageLayers.h"
#include "stage/UndoHistory.h"

// What an edit works on: the stage, the common palette its objects inherit
// from, the project's documents that hear what changed and the project's
// flags about the stage.
struct cEditTarget {
    cEdStage& stage;
    const cPaletteLists& common;
    cDocuments& documents;
    bool stageOpen = true;
    bool testPlaying = false;  // edits are not recorded for undo meanwhile
};

enum eTool : int { kToolPen = 0, kToolLine = 1, kToolRect = 2, kToolFill = 3, kToolParams = 4 };
// What the canvas is doing: a tool's mode, or picking a region while the right button is held.
enum eToolMode : int { kModePen = 0, kModeLine = 1, kModeRect = 2, kModeFill = 3, kModeRegion = 5 };

enum class ePointer { kLeftDown, kLeftUp, kRightDown, kRightUp, kRightDouble, kMove };
enum class eEditKey { kSpace, kCut, kDelete, kReverse };  // Space, D, Q, R

// The canvas: scrolled to (scrollX, scrollY) blocks, width × height dots.
struct cCanvasView {
    int scrollX = 0;
    int scrollY = 0;
    int width = 640;
    int height = 480;
};

struct cCellRect {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const cCellRect&, const cCellRect&) = default;
};

// A cell a tool will write, with the brush cell it will take.
struct cPlacement {
    int x = 0, y = 0;
    int brushCell = 0;
    friend bool operator==(const cPlacement&, const cPlacement&) = default;
};

// What the view draws over the stage while a tool is dragging.
struct cToolPreview {
    enum eKind { kNone, kLine, kRectangle, kRegion } kind = kNone;
    std::vector<cPlacement> cells;  // a line: the cells inside the stage it will cover
    cCellRect rect;                 // a rectangle (brush tiled from its top-left) or the region's frame
};

// The data dialog of a placed object, which the editor's windows provide. It
// works on a copy and returns true when closed with OK.
class cPlacedObjectEditor {
public:
    virtual ~cPlacedObjectEditor() = default;
    virtual bool Edit(cEdBlock& record) = 0;
    virtual bool Edit(cEdChara& record) = 0;
    virtual bool Edit(cEdItem& record) = 0;
};
// The one the windows install with platform::cInstalled; none until then,
// and parameter editing opens nothing.
inline cPlacedObjectEditor* PlacedObjectEditor() { return platform::cInstalled<cPlacedObjectEditor>::Current(); }

enum eClearCommand : int { kClearAll, kClearBlocks, kClearCharas, kClearItems };

class cEdEditState {
public:
    // Pen on the block layer with an empty 1 × 1 brush on every layer; the
    // history is kept.
    void ResetTools();

    // --- layer, tool and brush
    int Layer() const { return m_Layer; }
    // Each layer keeps its brush's source, width and height.
    void SetLayer(int layer);
    int Tool() const { return m_Tool; }
    void SetTool(int tool);
    int Mode() const { return m_Mode; }
    const cPaletteLists& Brush() const { return m_Brush; }  // one record vector per layer, row-major
    int BrushSource() const { return m_Shape.source; }      // palette entry, or -1 when picked from the stage
    int BrushWidth() const { return m_Shape.width; }
    int BrushHeight() const { return m_Shape.height; }
    // The brush cell a rectangle or fill puts at (column, row) from its origin.
    int TileCell(int column, int row) const;
    // Entry `entry` of a palette becomes the 1 × 1 brush of the layer of T,
    // with the placement defaults of inheritance.
    template <class T>
    void TakeBrush(const cEditTarget& target, ePaletteKind palette, long long entry);

    // --- input from the canvas
    int CursorX() const { return m_CursorX; }
    int CursorY() const { return m_CursorY; }
    // Where the view draws the cursor frame, in dots of the canvas.
    int CursorFrameX() const { return m_FrameX; }
    int CursorFrameY() const { return m_FrameY; }
    bool Dragging() const { return m_Dragging; }
    // A mouse event at (px, py) dots of the canvas (outside it while dragging).
    void Pointer(cEditTarget& target, const cCanvasView& view, ePointer event, int px, int py, bool shift);
    // The same at cell (x, y) of a canvas that shows the whole stage: a cell
    // outside the stage is a pointer outside the canvas.
    void PointerAtCell(cEditTarget& target, ePointer event, int x, int y, bool shift);
    void Key(cEditTarget& target, eEditKey key, bool shift);
    // The periodic update while the pointer is outside the canvas during a
    // drag: keeps the drag going at the clamped cell (or ends it when the
    // button was released) and scrolls the view toward the pointer.
    void DragTick(cEditTarget& target, cCanvasView& view, int px, int py, bool leftHeld, bool rightHeld, bool shift);
    cToolPreview Preview(const cEdStage& stage) const;

    // --- commands
    // Every input and command announces the cells it changed once it ends;
    // one that changed nothing announces nothing.
    // Asks first; true when the layers were cleared.
    bool Clear(cEditTarget& target, eClearCommand command);
    bool Undo(cEditTarget& target);
    bool Redo(cEditTarget& target);
    bool CanUndo(const cEditTarget& target) const { return target.stageOpen && m_History.UndoDepth() > 0; }
    bool CanRedo(const cEditTarget& target) const { return target.stageOpen && m_History.RedoDepth() > 0; }
    // "元に戻せる回数" of the stage options; false when refused for want of memory.
    bool ChangeUndoCount(cEditTarget& target, int count);
    // An empty history sized for the stage's undo count (after a stage was
    // opened, made or closed, its palette loaded, its settings changed).
    void RebuildHistory(const cEdStage& stage) { m_History.Allocate(stage.m_UndoCount); }
    void ClearHistory() { m_History.Clear(); }
    const cUndoHistory& History() const { return m_History; }

private:
    struct cShape {
        int source = 0;
        int width = 1;
        int height = 1;
    };

    // Parameter editing works through a click like the fill.
    int ModeOfTool() const { return m_Tool == kToolParams ? kModeFill : m_Tool; }
    void MapPointer(const cEdStage& stage, const cCanvasView& view, int px, int py);
    void ToolEvent(cEditTarget& target, ePointer event, bool shift);
    void RegionEvent(cEditTarget& target, ePointer event, bool shift);

    // Edits: each opens an undo step for its layers and closes it.
    void BeginStep(cEditTarget& target, int layers);
    void EndStep(cEditTarget& target);
    int EditLayers(bool shift) const { return shift ? kAllLayerBits : LayerBit(m_Layer); }
    // Writes a cell unless it holds `record` already.
    template <class T>
    void Write(cEditTarget& target, std::size_t index, const T& record);
    // Cell `index` of the layer of T changed in this input.
    template <class T>
    void Changed(const cEdStage& stage, std::size_t index);
    // The changes of this input to the stage's documents.
    void Announce(cEditTarget& target);
    // Brush cell `cell` into stage cell (x, y) of `layers`, as far as each
    // layer's brush reaches; nothing outside the stage.
    void Place(cEditTarget& target, int layers, int cell, int x, int y);

    void PenAt(cEditTarget& target, bool shift);
    void DrawLine(cEditTarget& target, bool shift);
    void DrawRectangle(cEditTarget& target, bool shift);
    void Fill(cEditTarget& target);
    template <class T>
    void FillLayer(cEditTarget& target);
    void EditObject(cEditTarget& target);
    template <class T>
    void EditObjectOf(cEditTarget& target, std::size_t index);

    cCellRect RectFrom(int startX, int startY) const;
    cCellRect Region() const { return RectFrom(m_RegionStartX, m_RegionStartY); }
    void CopyRegion(cEditTarget& target, bool shift);
    void ClearRegion(cEditTarget& target, bool shift);
    void ReverseRegion(cEditTarget& target);

    int m_Layer = kPaletteBlocks;
    int m_Tool = kToolPen;
    int m_Mode = kModePen;
    cPaletteLists m_Brush;                     // the brush vectors: the same shape as a palette, one list per layer
    cShape m_Shape;                            // the current layer's brush
    std::array<cShape, kLayerCount> m_Stored;  // each layer's, while another layer is current

    int m_CursorX = 0, m_CursorY = 0;
    int m_FrameX = 0, m_FrameY = 0;
    bool m_LeftHeld = false, m_RightHeld = false;
    bool m_Dragging = false;
    int m_LineStartX = 0, m_LineStartY = 0;
    int m_RectStartX = 0, m_RectStartY = 0;
    int m_RegionStartX = 0, m_RegionStartY = 0;
    int m_DragTicks = 0;      // updates spent outside the canvas in this drag
    int m_ChangedLayers = 0;  // what this input changed, as eLayerBits
    cCellArea m_ChangedCells;

    cUndoHistory m_History;
};

// The cells a line from (startX, startY) to (endX, endY) walks, with the
// column of the brush's first row each takes: at most 200, the start and the
// end included, cells outside the stage among them.
std::vector<cPlacement> WalkLine(int startX, int startY, int endX, int endY, int brushWidth);

template <class T>
void cEdEditState::Write(cEditTarget& target, std::size_t index, const T& record) {
    std::vector<T>& layer = target.stage.Layer<T>();
    if (layer[index].IsEmpty() == record.IsEmpty() && layer[index] == record) return;
    m_History.Touch(layer, index);
    layer[index] = record;
    Changed<T>(target.stage, index);
}

template <class T>
void cEdEditState::Changed(const cEdStage& stage, std::size_t index) {
    const grid::cGeometry g = stage.Geometry();
    m_ChangedLayers |= LayerBit<T>();
    m_ChangedCells.Add(g.X(index), g.Y(index));
}
