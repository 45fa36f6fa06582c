/*
 * Puts a palette grid into a tool window with an edit menu, two sets of buttons and a status line.
 * Selection, tool and right-click mode are not stored here: clicks go to the owner, and commands
 * on entries to its desk, while Refresh reads the state back into the widgets. Apart from the
 * constructor, nothing here calls Refresh, so it is up to whoever changes the list, the selection
 * or a mode.
 */
#include "ui/palette/PaletteWindow.h"

#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>
#include <vector>

#include "app/Project.h"
#include "controls/ListCount.h"
#include "platform/Shell.h"
#include "settings/ToolWindowSlots.h"
#include "stage/PaletteOps.h"
#include "text/Sjis.h"
#include "ui/controls/CountDialog.h"
#include "ui/controls/RangeMoveDialog.h"
#include "ui/media/ToolbarStrip.h"
#include "ui/palette/PaletteGrid.h"
#include "ui/palette/PaletteWindows.h"
#include "ui/palette/ToolPlacement.h"
#include "ui/platform/SjisText.h"

namespace ui {

namespace {

// Indexed by palette and then by object kind, so rows and columns must keep the order of those
// enum values.
const char* const kTitles[2][3] = {
    {"[コモン]ブロックパレット", "[コモン]キャラパレット", "[コモン]アイテムパレット"},
    {"[ステージ]ブロックパレット", "[ステージ]キャラパレット", "[ステージ]アイテムパレット"},
};
// A text's position is the tool number given to SetTool. AddButtons takes its length from both the
// texts and the action array, so a mismatch does not compile.
const char* const kToolTexts[] = {"普通", "直線", "矩形", "塗り潰し", "パラメーターの編集"};
const char* const kRightClickTexts[] = {"右クリックでパレットデータの編集", "右クリックでメニュー"};

// The switch has no default, which lets a compiler warn about a command without a text; the empty
// string after it is for values outside the enum.
const char* CommandText(ePaletteCommand command) {
    switch (command) {
        case ePaletteCommand::kEdit:
            return "編集";
        case ePaletteCommand::kCut:
            return "切り取り";
        case ePaletteCommand::kCopy:
            return "コピー";
        case ePaletteCommand::kPaste:
            return "貼り付け";
        case ePaletteCommand::kInsertCopied:
            return "コピーしたデータを挿入";
        case ePaletteCommand::kInsertNew:
            return "新規挿入";
        case ePaletteCommand::kDelete:
            return "削除";
        case ePaletteCommand::kAppendCopied:
            return "末尾へコピーしたデータを作成";
        case ePaletteCommand::kAppendNew:
            return "末尾へ新規作成";
    }
    return "";
}

// A group of checkable buttons from a toolbar bitmap, text buttons without it.
template <std::size_t N>
void AddButtons(QToolBar* bar, QActionGroup* group, const std::string& bitmap, const char* const (&texts)[N],
                std::array<QAction*, N>& actions) {
    const std::vector<QIcon> icons = ToolbarIcons(bitmap, static_cast<int>(N));
    for (std::size_t i = 0; i < N; ++i) {
        QAction* action = bar->addAction(Text(texts[i]));
        // Without icons the buttons show their texts. Otherwise the bitmap must have given one
        // icon per text, since the index is not checked.
        if (!icons.empty()) action->setIcon(icons[i]);
        action->setToolTip(Text(texts[i]));
        action->setCheckable(true);
        // A QActionGroup is exclusive by default, so checking one button releases the others;
        // Refresh therefore only has to check the current one.
        group->addAction(action);
        actions[i] = action;
    }
}

}  // namespace

cPaletteWindow::cPaletteWindow(QWidget* mainWindow, cPaletteWindows& owner, ePaletteObject kind, ePaletteKind palette,
                               const cPictureCache& cache)
    : QMainWindow(mainWindow, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_Owner(owner),
      m_Kind(kind),
      m_Palette(palette),
      m_Grid(new cPaletteGrid(this, kind, palette, cache)),
      m_Status(new QLabel(this)) {
    setWindowTitle(Text(kTitles[palette][kind]));
    setCentralWidget(m_Grid);
    statusBar()->addWidget(m_Status, 1);
    statusBar()->setSizeGripEnabled(true);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("編集(&E)"));
    m_CountAction = edit->addAction(QStringLiteral("データ数の変更(&C)"), this, &cPaletteWindow::AskCount);
    m_MoveAction = edit->addAction(QStringLiteral("データの移動(&M)"), this, &cPaletteWindow::AskMove);

    QToolBar* bar = addToolBar(QString());
    bar->setMovable(false);
    bar->setIconSize(QSize(kToolbarButtonSide, kToolbarButtonSide));
    // Tools and right-click modes get a group each, so that choosing in one does not release the
    // button in the other.
    AddButtons(bar, new QActionGroup(this), "e_bmp\\ToolBar_Pen.bmp", kToolTexts, m_ToolActions);
    bar->addSeparator();
    AddButtons(bar, new QActionGroup(this), "e_bmp\\ToolBar_PltEdit.bmp", kRightClickTexts, m_RightClickActions);
    for (int tool = 0; tool < static_cast<int>(m_ToolActions.size()); ++tool) {
        // `triggered` comes from the user's click and not from setChecked, so Refresh can press
        // buttons without calling back into the owner.
        connect(ToolAction(tool), &QAction::triggered, this, [this, tool] { m_Owner.SetTool(tool); });
    }
    for (int mode = 0; mode < static_cast<int>(m_RightClickActions.size()); ++mode) {
        connect(RightClickAction(mode), &QAction::triggered, this, [this, mode] { m_Owner.SetRightClickMode(mode); });
    }

    auto* space = new QShortcut(Qt::Key_Space, this);
    connect(space, &QShortcut::activated, &m_Owner, &cPaletteWindows::layerCycleRequested);
    connect(m_Grid, &cPaletteGrid::entryPressed, this, &cPaletteWindow::EntryPressed);

    const int placement = PalettePlacement(palette, kind);
    if (!RestoreToolPlacement(*this, placement)) {
        // The size is set before the position, which uses width(). Without stored placements the
        // windows are spread out: palette 1, kind 2 lands one window width and 16 dots right of
        // the main window's edge, 80 dots below its top.
        resize(8 * 32 + 40, 260);
        const QRect main = mainWindow ? mainWindow->frameGeometry() : QRect();
        move(main.right() + 8 + palette * (width() + 8), main.top() + kind * 40);
    }
    Refresh();
}

// Must use the same slot as the constructor, or the window would not find its placement again.
cPaletteWindow::~cPaletteWindow() { SaveToolPlacement(*this, PalettePlacement(m_Palette, m_Kind)); }

// The desk holds one selection per object kind, and it names its palette. The common and the stage
// window of a kind thus share it, and only the one it belongs to shows a text.
QString cPaletteWindow::StatusText() const {
    const std::optional<cPaletteSelection> selection = m_Owner.Desk().Selection(m_Kind);
    if (!selection || selection->palette != m_Palette) return {};
    return WithObjectKind(m_Kind, [&]<class T>(std::type_identity<T>) {
        const std::vector<T>& list = ProjectPalette(m_Palette).Of<T>();
        // The list may have become shorter than the selected entry number.
        if (selection->entry >= list.size()) return QString();
        return QStringLiteral("%1 : %2").arg(selection->entry).arg(FromSjis(list[selection->entry].m_Name));
    });
}

void cPaletteWindow::Refresh() {
    const std::optional<cPaletteSelection> selection = m_Owner.Desk().Selection(m_Kind);
    // Clears the frame when the kind's selection lies in the other palette.
    m_Grid->SetSelected(selection && selection->palette == m_Palette ? std::optional(selection->entry) : std::nullopt);
    m_Grid->Refresh();
    m_Status->setText(StatusText());
    ToolAction(g_Project.m_EditState.Tool())->setChecked(true);
    RightClickAction(m_Owner.Desk().RightClickMode())->setChecked(true);
}

// Whether a command is enabled is settled while the menu is built, and the entry number is fixed
// in each action, so build a new menu for each press. The caller owns the menu; deleting it also
// takes it off the window's list of children.
std::unique_ptr<QMenu> cPaletteWindow::ContextMenu(std::size_t entry) {
    auto menu = std::make_unique<QMenu>(this);
    for (ePaletteCommand command : kPaletteMenu) {
        QAction* action = menu->addAction(Text(CommandText(command)));
        action->setEnabled(m_Owner.Desk().Enabled(command, m_Kind, entry));
        connect(action, &QAction::triggered, this, [this, command, entry] { Run(command, entry); });
    }
    return menu;
}

void cPaletteWindow::EntryPressed(std::size_t entry, Qt::MouseButton button, const QPoint& globalPos) {
    if (button != Qt::LeftButton && button != Qt::RightButton) return;
    // Selects before anything else, so a menu or an edit finds the pressed entry already selected.
    m_Owner.Select(m_Kind, m_Palette, entry);
    if (button != Qt::RightButton) return;
    if (m_Owner.Desk().RightClickMode() == kRightClickMenu) {
        // The temporary menu lives until exec returns, which is after the chosen command has run.
        ContextMenu(entry)->exec(globalPos);
    } else if (m_Owner.Desk().Enabled(ePaletteCommand::kEdit, m_Kind, entry)) {
        Run(ePaletteCommand::kEdit, entry);
    }
}

void cPaletteWindow::Run(ePaletteCommand command, std::size_t entry) {
    m_Owner.Desk().Run(command, m_Kind, m_Palette, entry);
    // Only an edit brings this window to the front again; the other commands leave the active
    // window alone.
    if (command == ePaletteCommand::kEdit) activateWindow();
}

void cPaletteWindow::AskCount() {
    const std::size_t size = m_Grid->EntryCount();
    cCountDialog dialog(this, FromSjis(ctl::CountDialogCaption()), ctl::CountRange(kPaletteListShape),
                        ctl::ShownCount(kPaletteListShape, size));
    // Cancelling leaves the list untouched.
    if (dialog.exec() != QDialog::Accepted) return;
    m_Owner.Desk().ChangeCount(m_Kind, m_Palette, dialog.Count());
}

void cPaletteWindow::AskMove() {
    cRangeMoveDialog dialog(this, m_Grid->EntryCount());
    if (dialog.exec() != QDialog::Accepted) return;
    // A move the desk turns down is answered with a beep, and the dialog does not open again.
    if (!m_Owner.Desk().MoveRange(m_Kind, m_Palette, dialog.Move())) platform::Shell().Beep();
}

}  // namespace ui
