/*
 * Shows one numbered check box per character group, ticked when the current stage uses that group.
 * The window does not follow the stage by itself: after construction, the boxes change only when
 * Refresh is called.
 */
#include "ui/palette/GroupInfoWindow.h"

#include <QCheckBox>
#include <QGridLayout>

#include "app/Project.h"
#include "settings/ToolWindowSlots.h"
#include "ui/palette/ToolPlacement.h"

namespace ui {

namespace {
constexpr int kGroupsPerRow = 30;
}

cGroupInfoWindow::cGroupInfoWindow(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QStringLiteral("キャラのグループ情報"));
    auto* layout = new QGridLayout(this);
    layout->setSpacing(2);
    for (int group = 0; group < kCharaGroupNumbers; ++group) {
        auto* box = new QCheckBox(QString::number(group), this);
        // Information only: the boxes show the stage, they never change it.
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        box->setFocusPolicy(Qt::NoFocus);
        // Fills row by row: group 37 goes to row 1, column 7.
        layout->addWidget(box, group / kGroupsPerRow, group % kGroupsPerRow);
        m_Boxes[static_cast<std::size_t>(group)] = box;
    }
    // Without a stored placement the window goes just below the main window. With no main window
    // the empty rectangle has its bottom at -1, which gives the position (0, 7).
    if (!RestoreToolPlacement(*this, kPlacementGroupInfo)) {
        adjustSize();
        const QRect main = mainWindow ? mainWindow->frameGeometry() : QRect();
        move(main.left(), main.bottom() + 8);
    }
    Refresh();
}

cGroupInfoWindow::~cGroupInfoWindow() { SaveToolPlacement(*this, kPlacementGroupInfo); }

void cGroupInfoWindow::Refresh() {
    const std::array<bool, kCharaGroupNumbers> used = UsedCharaGroups(g_Project.m_Stage);
    for (int group = 0; group < kCharaGroupNumbers; ++group)
        Box(group)->setChecked(used[static_cast<std::size_t>(group)]);
}

}  // namespace ui
