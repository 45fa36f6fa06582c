/*
 * Joins the stage canvas, the palette windows and the menu actions to the project data in
 * g_Project. Most actions go through Run, whose guard admits one command at a time and which then
 * refreshes the actions' states. Changes to the documents come back as notices to Follow, which
 * reloads pictures, scrolls the canvas and sets the title. While a stage loads, KeepWaiting keeps
 * the window painting, and a close asked for in that time waits for AfterLoad. A test play is
 * watched by a timer until the game program has ended.
 */
#include "ui/app/MainFrame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>

#include "app/MainCommands.h"
#include "app/Project.h"
#include "app/StageCommands.h"
#include "app/WindowTitle.h"
#include "base/Messages.h"
#include "persist/ProjectFiles.h"
#include "testplay/TestPlay.h"
#include "ui/canvas/PictureCache.h"
#include "ui/canvas/StageCanvas.h"
#include "ui/database/DatabaseDialog.h"
#include "ui/framework/WindowPlacement.h"
#include "ui/mainwindow/MainActions.h"
#include "ui/mainwindow/NewStageDialog.h"
#include "ui/media/BitmapConvertDialog.h"
#include "ui/objects/ObjectEditors.h"
#include "ui/palette/PaletteWindows.h"
#include "ui/platform/QtShell.h"
#include "ui/platform/SjisText.h"
#include "ui/stage/StageSettingsSheet.h"

namespace ui {
namespace {

// The end of a test play is noticed about a quarter of a second late at most.
constexpr int kTestPlayPollMs = 250;

QString PositionText(int x, int y) { return Text("座標 (" + std::to_string(x) + "," + std::to_string(y) + ")"); }

}  // namespace

// Members are built in the order the class declares them: the canvas first and m_Following last.
// The canvas can therefore subscribe to the documents before this window does, an order Follow
// relies on.
cMainFrame::cMainFrame()
    : m_Canvas(new cStageCanvas(this)),
      m_Position(new QLabel(this)),
      m_Following(g_Project.m_Docs, [this](const cDocNotice& notice) { Follow(notice); }) {
    setObjectName(QStringLiteral("MainFrame"));
    setMinimumSize(384, 160);
    if (!RestorePlacement(*this, g_Project.m_EditConfig.m_Placements[kPlacementMain])) setGeometry(50, 50, 640, 480);
    // After the window has its place: palette windows without one open beside it.
    m_Palettes = std::make_unique<cPaletteWindows>(this, g_PictureCache);
    setCentralWidget(m_Canvas);
    statusBar()->addWidget(m_Position);
    m_ObjectEditors = std::make_unique<cObjectEditors>(this);

    cMainHandlers run;
    run.newStage = [this] {
        Run([this] {
            // A cancelled dialog may never call the KeepWaiting function; AfterLoad then finds no
            // close waiting and does nothing more.
            ShowNewStageDialog(this, KeepWaiting());
            AfterLoad();
        });
    };
    run.openStage = [this] {
        Run([this] {
            ::OpenStage(KeepWaiting());
            AfterLoad();
        });
    };
    run.closeStage = [this] { Run([this] { CloseStage(); }); };
    run.saveAll = [this](bool chooseName) { Run([this, chooseName] { SaveAll(chooseName); }); };
    run.saveCommon = [this] { Run([] { SaveCommonPalette(); }); };
    run.undo = [this] { Run([] { UndoStageEdit(); }); };
    run.redo = [this] { Run([] { RedoStageEdit(); }); };
    run.setLayer = [this](int layer) { Run([this, layer] { SetLayer(layer); }); };
    // `command` has to be a value of eClearCommand, since the cast does not check it.
    run.clear = [this](int command) {
        Run([command] {
            cEditTarget target = g_Project.EditTarget();
            g_Project.m_EditState.Clear(target, static_cast<eClearCommand>(command));
        });
    };
    run.toggleView = [this](eViewOption view) {
        Run([this, view] {
            ToggleView(view);
            m_Palettes->ShowFor(g_Project.m_EditState.Layer());
        });
    };
    run.database = [this] { Run([this] { ShowDatabase(this); }); };
    run.stageSettings = [this] {
        Run([this] {
            ShowStageSettings(this);
            // The settings close with the stage's pictures read again.
            g_PictureCache.Reload();
            m_Canvas->viewport()->update();
        });
    };
    run.loadPalette = [this] { Run([] { OpenStagePalette(); }); };
    run.savePalette = [this] { Run([] { SaveStagePaletteAs(); }); };
    run.testPlay = [this](int wholeGame) { Run([this, wholeGame] { TestPlay(wholeGame); }); };
    // This handler and the four after it do not go through Run, so they also work while a command
    // is running.
    run.bitmapTool = [this] { ShowBitmapConvertTool(this); };
    run.zoomIn = [this] { m_Canvas->ZoomIn(); };
    run.zoomOut = [this] { m_Canvas->ZoomOut(); };
    run.zoomReset = [this] { m_Canvas->SetZoom(100); };
    // Must stay outside Run: close() calls closeEvent at once, which would find the guard busy and
    // leave the window open.
    run.quit = [this] { close(); };
    m_Actions = std::make_unique<cMainActions>(*this, run);

    connect(m_Canvas, &cStageCanvas::cursorCellChanged, this,
            [this](int x, int y) { m_Position->setText(PositionText(x, y)); });
    // The palettes and the actions have to exist before these connections, which name them or lead
    // to them.
    connect(m_Canvas, &cStageCanvas::brushChanged, m_Palettes.get(), &cPaletteWindows::Refresh);
    connect(m_Canvas, &cStageCanvas::historyChanged, this, &cMainFrame::RefreshCommands);
    // The canvas has already changed the layer; passing the same value to SetLayer brings the
    // palettes and the menu in line with it.
    connect(m_Canvas, &cStageCanvas::layerChanged, this, [this] { SetLayer(g_Project.m_EditState.Layer()); });
    // The remainder wraps round: from the last layer, kLayerCount - 1, the next one is 0.
    connect(m_Palettes.get(), &cPaletteWindows::layerCycleRequested, this,
            [this] { SetLayer((g_Project.m_EditState.Layer() + 1) % kLayerCount); });
    connect(&m_TestPlayPoll, &QTimer::timeout, this, [this] { PollTestPlay(); });
    m_TestPlayPoll.setInterval(kTestPlayPollMs);

    m_Position->setText(PositionText(0, 0));
    // The editor starts with fresh tools on the documents as they were loaded.
    g_Project.m_EditState.ResetTools();
    // Follows ResetTools, so the brush is taken up again from the fresh tools. The pictures are
    // then read before the canvas and palettes are brought up to date with them.
    m_Palettes->Desk().RetakeBrush();
    g_PictureCache.Reload();
    m_Canvas->Refresh();
    m_Palettes->ShowFor(g_Project.m_EditState.Layer());
    RefreshTitle();
    RefreshCommands();
    // Comes last, since scrolling needs the ranges that fit the loaded stage.
    m_Canvas->ScrollToPlayer();
}

// Defined here because the unique_ptr members need their complete types to be destroyed, and the
// header only declares those types. m_Following goes first, before the palettes and actions that
// Follow uses.
cMainFrame::~cMainFrame() = default;

// The states are refreshed even when the guard turned the command away. The template can live in
// this file because it is used only here.
template <class F>
void cMainFrame::Run(F&& command) {
    m_Guard.Run(std::forward<F>(command));
    RefreshCommands();
}

void cMainFrame::Follow(const cDocNotice& notice) {
    if (notice.document == kDocDatabase && notice.change == eDocChange::kContent) {
        // Characters may draw from other special bitmaps now.
        g_PictureCache.Reload();
        m_Canvas->viewport()->update();
    }
    if (notice.document != kDocStage) return;
    if (notice.change == eDocChange::kReplaced) {
        // The canvas, told before this window, has its new scroll ranges.
        g_PictureCache.Reload();
        m_Canvas->ScrollToPlayer();
    }
    // Both changes can give the stage another path, and the title is made from that path.
    if (notice.change == eDocChange::kReplaced || notice.change == eDocChange::kSaved) RefreshTitle();
}

void cMainFrame::RefreshCommands() { m_Actions->Refresh(); }

void cMainFrame::RefreshTitle() { setWindowTitle(FromSjis(MainWindowTitle(g_Project.m_StagePath))); }

// The load calls the returned function repeatedly; false asks it to stop. The first call marks the
// load as begun, which makes closeEvent postpone a close.
std::function<bool()> cMainFrame::KeepWaiting() {
    return [this] {
        m_bLoading = true;
        // Mouse and key input is held back, so the user cannot start another command from inside
        // the load.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return !m_bQuitAfterLoad;
    };
}

void cMainFrame::AfterLoad() {
    m_bLoading = false;
    // Queued because AfterLoad runs inside Run: a direct close() would meet the busy guard in
    // closeEvent and be dropped. The queued call arrives after the command has returned.
    if (m_bQuitAfterLoad) QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void cMainFrame::CloseStage() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ::CloseStage();
    QApplication::restoreOverrideCursor();
}

void cMainFrame::SaveAll(bool chooseName) { SaveCommonAndStage(chooseName); }

// Menu, canvas and palettes all change the layer through here. The last two do so outside Run,
// hence the refresh at the end.
void cMainFrame::SetLayer(int layer) {
    ChangeLayer(layer);
    m_Palettes->ShowFor(layer);
    m_Canvas->viewport()->update();
    RefreshCommands();
}

void cMainFrame::TestPlay(int wholeGame) {
    LaunchTestPlay(wholeGame);
    // The launch may come back without a game running, and then there is nothing to poll.
    if (g_Project.m_bTestPlaying) m_TestPlayPoll.start();
}

void cMainFrame::PollTestPlay() {
    ::PollTestPlay();
    // Until the game ends, each tick stops here. The tick that finds it ended stops the timer and
    // refreshes the commands itself, as it does not go through Run.
    if (g_Project.m_bTestPlaying) return;
    m_TestPlayPoll.stop();
    activateWindow();
    RefreshCommands();
}

void cMainFrame::closeEvent(QCloseEvent* event) {
    // Refused from the start, so each early return below keeps the window open; only the accept()
    // at the end lets it close.
    event->ignore();
    if (m_bLoading) {
        // A stage is loading: it is abandoned, and the window closes after it.
        m_bQuitAfterLoad = true;
        return;
    }
    // A close that arrives while a command runs, for example with its dialog open, is dropped
    // rather than postponed.
    if (m_Guard.Busy()) return;
    // Holding the guard keeps other commands from starting while the questions are on screen.
    m_Guard.Run([&] {
        // The second question is asked only when the first was answered with yes; a no to either
        // leaves everything as it was.
        if (!ConfirmExit(AsWindowRef(this)) || !ConfirmCloseDocuments()) return;
        SavePlacement(*this, kPlacementMain);
        // A failed save is logged but does not stop the window from closing.
        if (!g_Project.m_ProjectOption.SaveFile(files::kProjectOption)) {
            ReportLog("Save failed: %s", files::kProjectOption);
        }
        event->accept();
    });
    RefreshCommands();
}

void cMainFrame::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Takes the same way as the quit command, so Escape also asks before anything is closed.
        close();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

}  // namespace ui
