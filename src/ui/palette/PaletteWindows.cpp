/*
 * Keeps one palette window for each pairing of common or stage palette with blocks, characters and
 * items, plus the group window, and decides which are on screen and when they redraw. Document
 * changes arrive through the subscription in Follow, which chooses how much to redraw. User
 * actions come in through Select, SetTool and SetRightClickMode, which update the desk or the
 * project's edit state before the redraw. The windows are held by QPointer, so one destroyed
 * elsewhere reads as null.
 */
#include "ui/palette/PaletteWindows.h"

#include <QShortcut>

#include "app/Project.h"
#include "settings/ToolWindowSlots.h"
#include "ui/palette/GroupInfoWindow.h"
#include "ui/palette/PaletteWindow.h"

namespace ui {

cPaletteWindows::cPaletteWindows(QWidget* mainWindow, const cPictureCache& cache)
    : QObject(mainWindow), m_Following(g_Project.m_Docs, [this](const cDocNotice& notice) { Follow(notice); }) {
    for (ePaletteKind palette : {kPaletteCommon, kPaletteStage}) {
        for (ePaletteObject kind : {kPaletteBlocks, kPaletteCharas, kPaletteItems}) {
            m_Windows[palette][kind] = new cPaletteWindow(mainWindow, *this, kind, palette, cache);
        }
    }
    m_GroupInfo = new cGroupInfoWindow(mainWindow);
    // With the default shortcut context, Space works here while the group window is the active
    // window.
    auto* space = new QShortcut(Qt::Key_Space, m_GroupInfo);
    connect(space, &QShortcut::activated, this, &cPaletteWindows::layerCycleRequested);
}

cPaletteWindows::~cPaletteWindows() {
    for (auto& row : m_Windows) {
        // A window that was destroyed earlier has already cleared its QPointer, and deleting null
        // does nothing.
        for (QPointer<cPaletteWindow>& window : row) delete window.data();
    }
    delete m_GroupInfo.data();
}

cPaletteWindow* cPaletteWindows::Window(ePaletteKind palette, ePaletteObject kind) const {
    return m_Windows.at(static_cast<std::size_t>(palette)).at(static_cast<std::size_t>(kind));
}

cGroupInfoWindow* cPaletteWindows::GroupInfo() const { return m_GroupInfo; }

void cPaletteWindows::Refresh() {
    for (auto& row : m_Windows) {
        for (QPointer<cPaletteWindow>& window : row) {
            if (window) window->Refresh();
        }
    }
    if (m_GroupInfo) m_GroupInfo->Refresh();
}

void cPaletteWindows::ShowFor(int layer) {
    // Compared before m_Layer is overwritten. It starts at -1, so the first real layer counts as a
    // change, while a repeated call for the same layer keeps the clipboard.
    if (layer != m_Layer) m_Desk.LayerChanged();
    m_Layer = layer;
    const cEdEditConfig& config = g_Project.m_EditConfig;
    const bool stageOpen = g_Project.m_bStageOpen;
    // Indexed by palette kind below, so the common entry must stay ahead of the stage entry.
    const bool shown[2] = {ViewShown(config, eViewOption::kCommonPalettes),
                           stageOpen && ViewShown(config, eViewOption::kStagePalettes)};
    for (ePaletteKind palette : {kPaletteCommon, kPaletteStage}) {
        for (ePaletteObject kind : {kPaletteBlocks, kPaletteCharas, kPaletteItems}) {
            // Layers and object kinds share their numbers: at most two windows show, and a layer
            // that is none of the three kinds hides them all.
            if (cPaletteWindow* window = Window(palette, kind)) window->setVisible(shown[palette] && kind == layer);
        }
    }
    if (m_GroupInfo) {
        m_GroupInfo->setVisible(stageOpen && layer == kPaletteCharas && ViewShown(config, eViewOption::kGroupInfo));
    }
    Refresh();
}

void cPaletteWindows::Follow(const cDocNotice& notice) {
    const bool palette = notice.document == kDocCommonPalette || notice.document == kDocStagePalette;
    const bool stage = notice.document == kDocStage;
    if (stage && notice.change == eDocChange::kReplaced) {
        // The layer may have changed, and a stage come or gone.
        ShowFor(g_Project.m_EditState.Layer());
    } else if (palette && notice.change == eDocChange::kReplaced) {
        Refresh();
    } else if (palette && notice.change == eDocChange::kList) {
        // Stage entries that inherit take their looks from common ones.
        const auto kind = static_cast<ePaletteObject>(notice.list);
        for (ePaletteKind each : {kPaletteCommon, kPaletteStage}) {
            if (cPaletteWindow* window = Window(each, kind)) window->Refresh();
        }
        if (kind == kPaletteCharas && m_GroupInfo) m_GroupInfo->Refresh();
    } else if (stage && m_GroupInfo &&
               ((notice.change == eDocChange::kCells && (notice.layers & kLayerBitCharas)) ||
                notice.change == eDocChange::kContent)) {
        // Reached for a change of stage content, or for changed cells whose layer mask includes
        // the characters.
        m_GroupInfo->Refresh();
    }
}

void cPaletteWindows::Select(ePaletteObject kind, ePaletteKind palette, std::size_t entry) {
    if (m_Desk.Select(kind, palette, entry)) Refresh();
}

void cPaletteWindows::SetTool(int tool) {
    g_Project.m_EditState.SetTool(tool);
    // The state is set before the redraw, and the signal goes out last, so listeners find both up
    // to date.
    Refresh();
    emit toolChanged();
}

void cPaletteWindows::SetRightClickMode(int mode) {
    m_Desk.SetRightClickMode(mode);
    Refresh();
}

}  // namespace ui
