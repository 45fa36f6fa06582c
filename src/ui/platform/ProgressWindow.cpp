#include "ui/platform/ProgressWindow.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace ui {

cProgressWindow::cProgressWindow(const QString& text, const QString& caption, QWidget* owner)
    : QDialog(owner), m_Held(kDisableOthers, this) {
    setWindowTitle(caption);
    // No closing by the user: the operation it reports ends it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    setMinimumWidth(280);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    show();
    // The caller works on before it returns to the event loop; show the text now.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

cProgressWindow::~cProgressWindow() { QApplication::restoreOverrideCursor(); }

}  // namespace ui
