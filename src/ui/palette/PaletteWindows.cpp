#include "ui/palette/PaletteWindows.h"

#include <QShortcut>

#include "app/Project.h"
#include "settings/ToolWindowSlots.h"
#include "ui/palette/GroupInfoWindow.h"
#include "ui/palette/PaletteWindow.h"

namespace ui {

cPaletteWindows::cPaletteWindows(QWidget* mainWindow, const cPictureCache& cache) : QObject(mainWindow) {
    for (ePaletteKind palette : {kPaletteCommon, kPaletteStage}) {
        for (ePaletteObject kind : {kPaletteBlocks, kPaletteCharas, kPaletteItems}) {
            m_Windows[palette][kind] = new cPaletteWindow(mainWindow, *this, kind, palette, cache);
        }
    }
    m_GroupInfo = new cGroupInfoWindow(mainWindow);
    auto* space = new QShortcut(Qt::Key_Space, m_GroupInfo);
    connect(space, &QShortcut::activated, this, &cPaletteWindows::layerCycleRequested);
}

cPaletteWindows::~cPaletteWindows() {
    for (auto& row : m_Windows) {
        for (QPointer<cPaletteWindow>& window : row) delete window.data();
    }
    delete m_GroupInfo.data();
}

cPaletteWindow* cPaletteWindows::Window(ePaletteKind palette, ePaletteObject kind) const {
    return m_Windows.at(static_cast<std::size_t>(palette)).at(static_cast<std::size_t>(kind));
}

cGroupInfoWindow* cPaletteWindows::GroupInfo() const { return m_GroupInfo; }

void cPaletteWindows::Refresh() {
    m_Desk.RetakeBrush();
    RefreshWindows();
}

void cPaletteWindows::RefreshWindows() {
    for (auto& row : m_Windows) {
        for (QPointer<cPaletteWindow>& window : row) {
            if (window) window->Refresh();
        }
    }
    if (m_GroupInfo) m_GroupInfo->Refresh();
}

void cPaletteWindows::ShowFor(int layer) {
    if (layer != m_Layer) m_Desk.LayerChanged();
    m_Layer = layer;
    const cEdEditConfig& config = g_Project.m_EditConfig;
    const bool stageOpen = g_Project.m_bStageOpen;
    const bool shown[2] = {ViewShown(config, eViewOption::kCommonPalettes),
                           stageOpen && ViewShown(config, eViewOption::kStagePalettes)};
    for (ePaletteKind palette : {kPaletteCommon, kPaletteStage}) {
        for (ePaletteObject kind : {kPaletteBlocks, kPaletteCharas, kPaletteItems}) {
            if (cPaletteWindow* window = Window(palette, kind)) window->setVisible(shown[palette] && kind == layer);
        }
    }
    if (m_GroupInfo) {
        m_GroupInfo->setVisible(stageOpen && layer == kPaletteCharas && ViewShown(config, eViewOption::kGroupInfo));
    }
    RefreshWindows();
}

void cPaletteWindows::Select(ePaletteObject kind, ePaletteKind palette, std::size_t entry) {
    if (m_Desk.Select(kind, palette, entry)) RefreshWindows();
}

void cPaletteWindows::SetTool(int tool) {
    g_Project.m_EditState.SetTool(tool);
    RefreshWindows();
    emit toolChanged();
}

void cPaletteWindows::SetRightClickMode(int mode) {
    m_Desk.SetRightClickMode(mode);
    RefreshWindows();
}

void cPaletteWindows::ListsChanged() {
    RefreshWindows();
    emit documentsEdited();
}

}  // namespace ui
