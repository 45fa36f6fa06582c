/*
 * Lets the user choose the settings of a new stage and creates it on OK; the modal result tells
 * the caller whether that happened.
 */
#include "ui/mainwindow/NewStageDialog.h"

#include <QVBoxLayout>

#include "ui/controls/DialogButtons.h"
#include "ui/platform/SjisText.h"
#include "ui/platform/WindowRegistry.h"

namespace ui {

cNewStageDialog::cNewStageDialog(QWidget* parent, std::function<bool()> keepWaiting)
    : QDialog(parent),
      m_KeepWaiting(std::move(keepWaiting)),
      m_Choice(RememberedNewStageChoice()),
      m_Page(new cRowsPage<cNewStageChoice>(NewStageRows(), m_Choice, this)) {
    setObjectName(QStringLiteral("NewStageDialog"));
    setWindowTitle(Text("ステージの新規作成"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_Page);
    layout->addWidget(OkCancelButtons(this));
    setMinimumWidth(560);
}

void cNewStageDialog::accept() {
    // Applied first, so that CreateNewStage sees the page's current input in m_Choice.
    m_Page->Apply();
    // If no stage is made, the base accept is skipped and the dialog stays open.
    if (CreateNewStage(m_Choice, m_KeepWaiting)) QDialog::accept();
}

bool ShowNewStageDialog(QWidget* owner, std::function<bool()> keepWaiting) {
    cNewStageDialog dialog(owner, std::move(keepWaiting));
    return RunModal(dialog, kDisableOthers) == QDialog::Accepted;
}

}  // namespace ui
