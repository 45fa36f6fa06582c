#include "ui/app/MainFrame.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QStatusBar>

#include "app/Project.h"
#include "app/WindowTitle.h"
#include "base/Messages.h"
#include "text/Sjis.h"
#include "ui/media/BitmapConvertDialog.h"
#include "ui/platform/QtShell.h"
#include "ui/stage/StageSettingsSheet.h"

namespace ui {

cMainFrame::cMainFrame() {
    setObjectName(QStringLiteral("MainFrame"));
    setMinimumSize(384, 160);
    resize(640, 480);
    BuildMenus();
    RefreshTitle();
}

// The commands whose windows exist so far; the full command table joins
// with the main window.
void cMainFrame::BuildMenus() {
    QMenu* stage = menuBar()->addMenu(QStringLiteral("ステージ(&S)"));
    QAction* settings = stage->addAction(QStringLiteral("ステージの設定(&E)"), this, [this] {
        ShowStageSettings(this);
        RefreshTitle();
    });
    settings->setEnabled(g_Project.m_bStageOpen);
    QMenu* tools = menuBar()->addMenu(QStringLiteral("ツール(&T)"));
    tools->addAction(QStringLiteral("ビットマップ変換ツール(&B)"), this, [this] { ShowBitmapConvertTool(this); });
}

void cMainFrame::RefreshTitle() {
    setWindowTitle(QString::fromStdString(text::SjisToUtf8(MainWindowTitle(g_Project.m_StagePath))));
}

void cMainFrame::closeEvent(QCloseEvent* event) {
    if (ConfirmExit(this))
        event->accept();
    else
        event->ignore();
}

void cMainFrame::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

}  // namespace ui
