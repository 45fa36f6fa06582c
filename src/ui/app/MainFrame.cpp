#include "ui/app/MainFrame.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QStatusBar>

#include "app/Project.h"
#include "app/WindowTitle.h"
#include "base/Messages.h"
#include "text/Sjis.h"
#include "ui/platform/QtShell.h"

namespace ui {

cMainFrame::cMainFrame() {
    setObjectName(QStringLiteral("MainFrame"));
    setMinimumSize(384, 160);
    resize(640, 480);
    RefreshTitle();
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
