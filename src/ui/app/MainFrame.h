#pragma once
// The editor's main window: the stage canvas with its menus, toolbar and
// status bar, and the palette windows beside it. Every command ends with the
// views refreshed from the documents; no window is rebuilt.
#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <memory>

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
    // After new, open, close and a stage palette load: the tools start afresh
    // and the views show the new documents, scrolled to the player.
    void DocumentsReplaced();
    // Pictures, canvas, palette windows, title and commands from the documents
    // as they are now (after the stage settings, too).
    void RefreshViews();
    // After an edit of the stage or a palette.
    void Edited();
    void RefreshCommands();
    // What a stage load calls while it runs: the window keeps painting.
    std::function<bool()> KeepWaiting();
    // After a command that may have loaded a stage.
    void AfterLoad(bool replaced);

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
};

}  // namespace ui
