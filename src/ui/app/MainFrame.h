#pragma once
// The editor's main window: the stage canvas with its menus, toolbar and
// status bar, and the palette windows beside it. The views follow the
// documents' notices; every command ends with the commands' states asked
// again. No window is rebuilt.
#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <memory>

#include "refs/Documents.h"
#include "ui/framework/CommandGuard.h"

class QLabel;

namespace ui {

class cMainActions;
class cObjectEditors;
class cPaletteWindows;
class cStageCanvas;

class cMainFrame : public QMainWindow {
    Q_OBJECT
public:
    cMainFrame();
    ~cMainFrame() override;

    // Shows the stage now being edited in the title.
    void RefreshTitle();

    cStageCanvas* Canvas() const { return m_Canvas; }
    cPaletteWindows& Palettes() const { return *m_Palettes; }
    const cMainActions& Actions() const { return *m_Actions; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Runs a command unless another is running, then brings the commands' states up to date.
    template <class F>
    void Run(F&& command);
    // The stage replaced (new, open, close, a stage palette loaded): its
    // pictures, the canvas scrolled to the player; saved: the title.
    void Follow(const cDocNotice& notice);
    void RefreshCommands();
    // What a stage load calls while it runs: the window keeps painting.
    std::function<bool()> KeepWaiting();
    // After a command that may have loaded a stage: a close asked for meanwhile is carried out.
    void AfterLoad();

    void CloseStage();
    void SaveAll(bool chooseName);
    void SetLayer(int layer);
    void TestPlay(int wholeGame);
    void PollTestPlay();

    cStageCanvas* m_Canvas;
    std::unique_ptr<cPaletteWindows> m_Palettes;
    std::unique_ptr<cMainActions> m_Actions;
    std::unique_ptr<cObjectEditors> m_ObjectEditors;  // the data dialogs the canvas and palettes open
    QLabel* m_Position;
    QTimer m_TestPlayPoll;  // runs only while the game program runs a test play
    cCommandGuard m_Guard;
    bool m_bLoading = false;
    bool m_bQuitAfterLoad = false;
    cDocSubscription m_Following;
};

}  // namespace ui
