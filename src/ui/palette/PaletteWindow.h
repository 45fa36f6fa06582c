#pragma once
// One palette window: the grid of a common or stage list of blocks,
// characters or items, with the tool and right-click buttons, the edit menu
// and the context menu of an entry.
#include <QMainWindow>
#include <array>
#include <cstddef>
#include <memory>

#include "app/PaletteCommands.h"
#include "refs/PaletteKinds.h"

class QActionGroup;
class QLabel;
class QMenu;

namespace ui {

class cPaletteGrid;
class cPaletteWindows;
class cPictureCache;

class cPaletteWindow : public QMainWindow {
    Q_OBJECT
public:
    cPaletteWindow(QWidget* mainWindow, cPaletteWindows& owner, ePaletteObject kind, ePaletteKind palette,
                   const cPictureCache& cache);
    // Stores the window's position and size in the editor configuration.
    ~cPaletteWindow() override;

    ePaletteObject Kind() const { return m_Kind; }
    ePaletteKind Palette() const { return m_Palette; }
    cPaletteGrid* Grid() const { return m_Grid; }
    QAction* ToolAction(int tool) const { return m_ToolActions.at(static_cast<std::size_t>(tool)); }
    QAction* RightClickAction(int mode) const { return m_RightClickActions.at(static_cast<std::size_t>(mode)); }
    QAction* CountAction() const { return m_CountAction; }
    QAction* MoveAction() const { return m_MoveAction; }
    QString StatusText() const;

    // The list, the selection, the status bar and the pressed buttons again.
    void Refresh();
    // The context menu of an entry, with each item enabled as it may run.
    std::unique_ptr<QMenu> ContextMenu(std::size_t entry);

private:
    void EntryPressed(std::size_t entry, Qt::MouseButton button, const QPoint& globalPos);
    void Run(ePaletteCommand command, std::size_t entry);
    void AskCount();
    void AskMove();

    cPaletteWindows& m_Owner;
    ePaletteObject m_Kind;
    ePaletteKind m_Palette;
    cPaletteGrid* m_Grid;
    QLabel* m_Status;
    std::array<QAction*, 5> m_ToolActions{};
    std::array<QAction*, 2> m_RightClickActions{};
    QAction* m_CountAction = nullptr;
    QAction* m_MoveAction = nullptr;
};

}  // namespace ui
