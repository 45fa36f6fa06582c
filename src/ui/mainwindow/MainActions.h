#pragma once
// The main window's commands as actions: the menu bar, the toolbar and the
// keys, each action tied to the core command whose enabling rule it follows.
#include <QAction>
#include <array>
#include <functional>
#include <vector>

#include "app/MainCommands.h"
#include "stage/StageLayers.h"

class QMainWindow;
class QMenu;
class QToolBar;

namespace ui {

// What the actions run; the main frame provides each.
struct cMainHandlers {
    std::function<void()> newStage, openStage, closeStage, saveCommon, undo, redo, stageSettings, database, loadPalette,
        savePalette, bitmapTool, zoomIn, zoomOut, zoomReset, quit;
    std::function<void(bool chooseName)> saveAll;
    std::function<void(int layer)> setLayer;
    std::function<void(int clearCommand)> clear;
    std::function<void(eViewOption view)> toggleView;
    std::function<void(int wholeGame)> testPlay;
};

class cMainActions {
public:
    // Builds the menu bar and the toolbar of `window`.
    cMainActions(QMainWindow& window, const cMainHandlers& run);

    // Enabling, the current layer's check and the view options' checks, from the core.
    void Refresh();
    QToolBar* ToolBar() const { return m_ToolBar; }
    QAction* Layer(int layer) const { return m_Layers.at(static_cast<std::size_t>(layer)); }
    QAction* Undo() const { return m_Undo; }
    QAction* Redo() const { return m_Redo; }

private:
    QAction* Add(QMenu* menu, eMainCommand command, const char* textUtf8, std::function<void()> run,
                 const QList<QKeySequence>& keys = {});

    std::vector<std::pair<eMainCommand, QAction*>> m_Actions;
    std::array<QAction*, kLayerCount> m_Layers{};
    std::array<QAction*, 3> m_Views{};
    QAction* m_Undo = nullptr;
    QAction* m_Redo = nullptr;
    QToolBar* m_ToolBar = nullptr;
};

}  // namespace ui
