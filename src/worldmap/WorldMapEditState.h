#pragma once
// The editing state of the world map window: which palette is active, the chip
// brush, the chosen event template, the event clipboard and the undo history;
// its edits announce themselves as changes of the world map document. The canvas hands it plain inputs (a cell and which button)
// and the menus call its commands; it never touches a window. Every command
// works on the map it is bound to; the event palette's options live in the
// editor configuration so they survive a restart.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "refs/Documents.h"
#include "worldmap/WorldMapHistory.h"

class cEdEditConfig;

enum eWorldPalette : int32_t { kPaletteChips = 0, kPaletteEvents = 1 };

// Indices into the editor configuration's world map options.
enum eWorldOption : int32_t {
    kOptionEditPlaced = 0,         // "配置済みなら編集"
    kOptionEditBeforePlacing = 1,  // "配置直前に編集"
    kOptionAutoNumber = 2,         // "ワールド番号を自動で振り分け"
};

struct cMapCell {
    int x = 0;
    int y = 0;
    bool operator==(const cMapCell&) const = default;
};

// What the canvas frames: the brush at the cursor while painting, the
// rectangle being picked while selecting.
struct cMapFrame {
    cMapCell topLeft;
    int width = 1;
    int height = 1;
    bool selecting = false;
};

// Which entries of the canvas's context menu are enabled.
struct cEventMenuState {
    bool hasEvent = false;  // "編集", "切り取り", "コピー", "削除"
    bool canPaste = false;  // "貼り付け"
};

// A reference that assignment leaves alone: resetting the project copies a
// fresh state over the old one, which must stay bound to its own project.
template <class T>
class cBoundTo {
public:
    explicit cBoundTo(T& target) : m_pTarget(&target) {}
    cBoundTo(const cBoundTo&) = default;
    cBoundTo& operator=(const cBoundTo&) { return *this; }
    T& operator*() const { return *m_pTarget; }

private:
    T* m_pTarget;
};

class cWorldMapEditState {
public:
    // The map the window edits, the configuration that keeps the event
    // palette's options, and the documents its changes are announced to.
    cWorldMapEditState(cEdWorldMap& map, cEdEditConfig& config, cDocuments& docs)
        : m_Map(map), m_Config(config), m_Docs(docs) {}
    cEdWorldMap& Map() const { return *m_Map; }

    static constexpr int kMaxBrushWidth = 200;
    static constexpr int kMaxBrushHeight = 150;
    static constexpr int kChipPaletteColumns = 5;
    static constexpr int kCellDots = 32;

    eWorldPalette m_Palette = kPaletteChips;
    int m_Template = -1;  // the template chosen for placing; -1 none
    std::optional<cEdWorldEvent> m_Clipboard;

    // Whether the map has changes not yet saved.
    bool Modified() const { return (*m_Docs).Modified(kDocWorldMap); }
    // An edit of the map (or of what the window keeps with it) is done.
    void Changed() const { (*m_Docs).Changed(cDocNotice(kDocWorldMap)); }

    // Space.
    void TogglePalette();
    bool Option(eWorldOption option) const;
    void SetOption(eWorldOption option, bool on);

    // The chip brush, row by row; an entry that is no chip type paints nothing.
    int BrushWidth() const { return m_BrushWidth; }
    int BrushHeight() const { return m_BrushHeight; }
    int32_t BrushAt(int column, int row) const;
    // A click on the chip palette's cell (column, row) makes a 1 x 1 brush of
    // that chip type. False when no chip type is there.
    bool ChooseChip(int column, int row);
    // The chip palette's status bar: "%d : %s" (Shift-JIS).
    std::string ChipStatusText(int chip) const;
    // Choosing an entry of the template list; -1 (or any index outside the
    // list) chooses none, and then nothing is placed.
    void SelectTemplate(int index);

    // The cell under a pointer at (px, py) dots in a canvas of `viewWidth` x
    // `viewHeight` dots scrolled to cell `scroll`. Inside the canvas a pointer
    // beyond the map gives nothing (the cursor stays); outside it (while
    // dragging) the pointer is pulled into the canvas and the cell into the map.
    std::optional<cMapCell> PointerCell(cMapCell scroll, int px, int py, int viewWidth, int viewHeight) const;

    // Canvas input. Cells outside the map are pulled to its edge. Painting
    // continues on every move with the left button held.
    void LeftDown(cMapCell cell);
    void Move(cMapCell cell, bool leftHeld);
    void RightDown(cMapCell cell);
    void RightUp(cMapCell cell);
    cMapFrame CursorFrame() const;
    bool Dragging() const { return m_bDragging; }

    // The context menu of the event palette, aimed at the cell of the last
    // right click.
    cEventMenuState MenuState() const;
    void MenuEdit();
    void MenuCut();
    void MenuCopy();
    void MenuPaste();
    void MenuNew();
    void MenuDelete();

    // "全てのマップチップをクリア", "全てのイベントをクリア": after a Yes to the
    // confirmation; true when cleared.
    bool ClearAllChips();
    bool ClearAllEvents();

    bool Undo();
    bool Redo();
    bool CanUndo() const { return m_History.UndoDepth() > 0; }
    bool CanRedo() const { return m_History.RedoDepth() > 0; }
    // Empties the history (settings applied, window closed).
    void ClearHistory() { m_History.Clear(); }

    // "上書き保存": saves data\WorldMap.dat; false (and still modified) when
    // the file could not be written.
    bool Save();
    // Closing the window: asks to save a modified map (Cancel keeps the window
    // open: false), then drops what was not saved by reloading the file.
    bool Close();

private:
    cMapCell Clamp(cMapCell cell) const;
    void RecordStep();
    void Paint(cMapCell at);
    // The brush becomes the picked rectangle of the map.
    void PickBrush();
    void PlaceTemplate(cMapCell at);
    // Opens the event dialog on a copy of the event at the cell; on OK the
    // copy replaces it as one undo step.
    void EditEventAt(cMapCell at);
    // Opens the event dialog on `event` (numbered when asked) and places it
    // at the cell when confirmed.
    void EditThenPlace(cEdWorldEvent event, cMapCell at);
    void Place(cEdWorldEvent event, cMapCell at);
    bool Confirm(const char* question);

    cBoundTo<cEdWorldMap> m_Map;
    cBoundTo<cEdEditConfig> m_Config;
    cBoundTo<cDocuments> m_Docs;
    std::vector<int32_t> m_Brush = {0};
    int m_BrushWidth = 1;
    int m_BrushHeight = 1;
    cMapCell m_Cursor;
    cMapCell m_DragStart;
    bool m_bSelecting = false;
    bool m_bDragging = false;
    cMapCell m_MenuCell;
    cWorldMapHistory m_History;
};
