/*
 * Builds the menus, shortcuts and toolbar of the main window and keeps their state in step with
 * the editor. The constructor creates the actions through Add, apart from the quit entry, and puts
 * some of the same QAction objects on the toolbar, so a change of state shows in both places.
 * Refresh takes the enabled and checked states from the command rules, the current layer and the
 * view options. It runs once at the end of construction and has to be called again when that state
 * changes.
 */
#include "ui/mainwindow/MainActions.h"

#include <QActionGroup>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>

#include "app/Project.h"
#include "stage/EditState.h"
#include "ui/media/ToolbarStrip.h"
#include "ui/platform/SjisText.h"

namespace ui {

QAction* cMainActions::Add(QMenu* menu, eMainCommand command, const char* textUtf8, std::function<void()> run,
                           const QList<QKeySequence>& keys) {
    // A tab in the text starts the menu's shortcut column, which is display only; the keys that
    // act are those in `keys`.
    auto* action = menu->addAction(Text(textUtf8));
    // The keys work in the palette windows too, and nowhere while a dialog holds the editor.
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::ApplicationShortcut);
    // An action without a handler stays out of m_Actions, so Refresh cannot enable it by its
    // command's rule and offer an entry that does nothing.
    if (run) {
        // The action is also the context of the connection, so the handler's copy goes away
        // together with it.
        QObject::connect(action, &QAction::triggered, action, [run = std::move(run)] { run(); });
        m_Actions.emplace_back(command, action);
    } else {
        action->setEnabled(false);  // its window is not part of the editor yet
    }
    return action;
}

// The handlers wrapped in lambdas here (saveAll, setLayer, clear, toggleView, testPlay, quit) must
// be filled in: Add sees the wrapper, not an empty function inside it, and calling an empty
// std::function throws.
cMainActions::cMainActions(QMainWindow& window, const cMainHandlers& run) {
    using C = eMainCommand;
    QMenuBar* bar = window.menuBar();
    const auto ctrl = [](Qt::Key key) { return QKeySequence(Qt::CTRL | key); };

    QMenu* file = bar->addMenu(Text("ファイル(&F)"));
    QAction* newStage = Add(file, C::kNewStage, "ステージの新規作成(&N)\tCtrl+N", run.newStage, {ctrl(Qt::Key_N)});
    QAction* open = Add(file, C::kOpenStage, "ステージを開く(&O)\tCtrl+O", run.openStage, {ctrl(Qt::Key_O)});
    Add(file, C::kCloseStage, "ステージを閉じる(&C)", run.closeStage);
    file->addSeparator();
    // Both save entries share one handler; false overwrites the stage, true has a name chosen
    // first.
    QAction* save = Add(file, C::kSaveAll, "コモンパレットの上書き保存＆ステージの上書き保存(&S)\tCtrl+S",
                        [save = run.saveAll] { save(false); }, {ctrl(Qt::Key_S)});
    Add(file, C::kSaveAllAs, "コモンパレットの上書き保存＆ステージの新規保存(&A)",
        [save = run.saveAll] { save(true); });
    Add(file, C::kSaveCommon, "コモンパレットの上書き保存(&B)", run.saveCommon);
    file->addSeparator();
    // Connected without a command and not recorded in m_Actions, so quitting stays available
    // whatever Refresh decides.
    QObject::connect(file->addAction(Text("終了(&X)")), &QAction::triggered, &window, [quit = run.quit] { quit(); });

    QMenu* edit = bar->addMenu(Text("編集(&E)"));
    m_Undo = Add(edit, C::kUndo, "元に戻す(&U)\tCtrl+Z", run.undo, {ctrl(Qt::Key_Z)});
    m_Redo = Add(edit, C::kRedo, "やり直し(&R)\tCtrl+Y", run.redo, {ctrl(Qt::Key_Y)});
    edit->addSeparator();
    QMenu* layers = edit->addMenu(Text("パレット変更(&P)"));
    const std::vector<QIcon> layerIcons = ToolbarIcons("e_bmp\\ToolBar_Palette.bmp", kLayerCount);
    // An action group is exclusive by default, so checking one layer unchecks the layer that was
    // current.
    auto* layerGroup = new QActionGroup(&window);
    const char* layerTexts[kLayerCount] = {"ブロック(&B)", "キャラ(&C)", "アイテム(&I)"};
    const char* layerTips[kLayerCount] = {"ブロックパレット", "キャラパレット", "アイテムパレット"};
    for (int layer = 0; layer < kLayerCount; ++layer) {
        QAction* action = Add(layers, C::kLayer, layerTexts[layer], [set = run.setLayer, layer] { set(layer); });
        action->setCheckable(true);
        action->setActionGroup(layerGroup);
        action->setIcon(layerIcons[static_cast<std::size_t>(layer)]);
        // Without its own tooltip an action falls back to one derived from its longer menu text.
        action->setToolTip(Text(layerTips[layer]));
        m_Layers[static_cast<std::size_t>(layer)] = action;
    }
    QMenu* clear = edit->addMenu(Text("配置データのクリア(&C)"));
    const char* clearTexts[] = {"全ての配置データをクリア(&A)", "全てのブロックをクリア(&B)",
                                "全てのキャラをクリア(&C)", "全てのアイテムをクリア(&I)"};
    // The command value is also the index into clearTexts, so the clear commands must run from 0
    // to 3 in the order of the texts: all, blocks, characters, items.
    for (int c = kClearAll; c <= kClearItems; ++c)
        Add(clear, C::kClear, clearTexts[c], [run = run.clear, c] { run(c); });

    QMenu* view = bar->addMenu(Text("表示(&V)"));
    const char* viewTexts[] = {"コモンパレット(&C)", "ステージパレット(&S)", "グループ情報(&G)"};
    for (int v = 0; v < 3; ++v) {
        // v stands for the eViewOption of the same value, here and in Refresh; reordering the
        // texts or the enum alone would tie an entry to the wrong option.
        QAction* action = Add(view, C::kViewOptions, viewTexts[v],
                              [toggle = run.toggleView, v] { toggle(static_cast<eViewOption>(v)); });
        action->setCheckable(true);
        m_Views[static_cast<std::size_t>(v)] = action;
    }
    view->addSeparator();
    // On layouts where plus is Shift and the equals key, the extra Ctrl+= zooms in without Shift.
    Add(view, C::kViewOptions, "拡大(&I)\tCtrl++", run.zoomIn, {QKeySequence::ZoomIn, ctrl(Qt::Key_Equal)});
    Add(view, C::kViewOptions, "縮小(&O)\tCtrl+-", run.zoomOut, {QKeySequence::ZoomOut});
    Add(view, C::kViewOptions, "等倍(&N)\tCtrl+0", run.zoomReset, {ctrl(Qt::Key_0)});

    QMenu* stage = bar->addMenu(Text("ステージ(&S)"));
    Add(stage, C::kStageSettings, "ステージの設定(&E)", run.stageSettings);
    Add(stage, C::kStageOptions, "ステージオプション(&O)", nullptr);
    stage->addSeparator();
    Add(stage, C::kLoadStagePalette, "ステージパレットの読み込み(&L)", run.loadPalette);
    Add(stage, C::kSaveStagePalette, "ステージパレットの保存(&A)", run.savePalette);

    QMenu* project = bar->addMenu(Text("プロジェクト(&P)"));
    Add(project, C::kDatabase, "データベース(&D)", run.database);
    Add(project, C::kWorldMap, "ワールドマップ(&W)", nullptr);
    Add(project, C::kSystem, "システム(&S)", nullptr);
    Add(project, C::kProjectOptions, "プロジェクトオプション(&O)", nullptr);

    QMenu* tools = bar->addMenu(Text("ツール(&T)"));
    const std::vector<QIcon> playIcons = ToolbarIcons("e_bmp\\ToolBar_TestPlay.bmp", 2);
    QAction* play = Add(tools, C::kTestPlay, "テストプレイ(&T)\tF5 or Ctrl+T", [play = run.testPlay] { play(0); },
                        {QKeySequence(Qt::Key_F5), ctrl(Qt::Key_T)});
    play->setIcon(playIcons[0]);
    play->setToolTip(Text("テストプレイ"));
    QAction* playGame = Add(tools, C::kTestPlayGame, "ゲーム全体のテストプレイ(&G)\tF7 or Ctrl+G",
                            [play = run.testPlay] { play(1); }, {QKeySequence(Qt::Key_F7), ctrl(Qt::Key_G)});
    playGame->setIcon(playIcons[1]);
    playGame->setToolTip(Text("ゲーム全体のテストプレイ"));
    tools->addSeparator();
    Add(tools, C::kBitmapTool, "ビットマップ変換ツール(&B)", run.bitmapTool);

    const QStyle* style = window.style();
    newStage->setIcon(style->standardIcon(QStyle::SP_FileIcon));
    newStage->setToolTip(Text("新規作成"));
    open->setIcon(style->standardIcon(QStyle::SP_DialogOpenButton));
    open->setToolTip(Text("開く"));
    save->setIcon(style->standardIcon(QStyle::SP_DialogSaveButton));
    save->setToolTip(Text("上書き保存"));
    m_Undo->setIcon(style->standardIcon(QStyle::SP_ArrowBack));
    m_Undo->setToolTip(Text("元に戻す"));
    m_Redo->setIcon(style->standardIcon(QStyle::SP_ArrowForward));
    m_Redo->setToolTip(Text("やり直し"));

    m_ToolBar = window.addToolBar(Text("ツールバー"));
    // QMainWindow identifies a toolbar by its object name when it saves and restores its state.
    m_ToolBar->setObjectName(QStringLiteral("MainToolBar"));
    m_ToolBar->setMovable(false);
    // The same side as the pictures that ToolbarIcons cuts, so the toolbar asks for them at their
    // own size.
    m_ToolBar->setIconSize(QSize(16, 16));
    m_ToolBar->addActions({newStage, open, save});
    m_ToolBar->addSeparator();
    m_ToolBar->addActions({m_Undo, m_Redo});
    m_ToolBar->addSeparator();
    for (QAction* layer : m_Layers) m_ToolBar->addAction(layer);
    m_ToolBar->addSeparator();
    m_ToolBar->addActions({play, playGame});
    // Comes last because it uses the pointers in m_Layers and m_Views, which must be filled by
    // then.
    Refresh();
}

void cMainActions::Refresh() {
    // Actions with the same command change together: the view options and the three zoom entries
    // all follow kViewOptions.
    for (const auto& [command, action] : m_Actions) action->setEnabled(MainCommandEnabled(command));
    const int current = g_Project.m_EditState.Layer();
    // setChecked emits toggled but not triggered, and the handlers hang on triggered, so a refresh
    // runs no command.
    for (int layer = 0; layer < kLayerCount; ++layer)
        m_Layers[static_cast<std::size_t>(layer)]->setChecked(layer == current);
    const cEdEditConfig& config = g_Project.m_EditConfig;
    for (int v = 0; v < 3; ++v) {
        // A click has already flipped the check mark by itself; this brings it back to what the
        // configuration says.
        m_Views[static_cast<std::size_t>(v)]->setChecked(ViewShown(config, static_cast<eViewOption>(v)));
    }
}

}  // namespace ui
