#include "ui/framework/Accelerators.h"

#include <QAction>
#include <QMenu>
#include <QWidget>
#include <algorithm>

namespace ui {

QAction* AddAccelerator(QWidget& owner, const QKeySequence& keys, std::function<void()> run) {
    auto* action = new QAction(&owner);
    action->setShortcut(keys);
    // A part of a window counts the children of compound controls (the edit
    // inside a spin box or combo) as itself.
    action->setShortcutContext(owner.isWindow() ? Qt::WindowShortcut : Qt::WidgetWithChildrenShortcut);
    QObject::connect(action, &QAction::triggered, &owner, [run = std::move(run)] { run(); });
    owner.addAction(action);
    return action;
}

int PopupMenu(QWidget* owner, const QPoint& globalPos, const std::vector<cMenuItem>& items) {
    QMenu menu(owner);
    std::vector<QAction*> actions;
    for (const cMenuItem& item : items) {
        QAction* action = item.text.isEmpty() ? menu.addSeparator() : menu.addAction(item.text);
        action->setEnabled(item.enabled);
        actions.push_back(action);
    }
    QAction* chosen = menu.exec(globalPos);
    const auto found = std::find(actions.begin(), actions.end(), chosen);
    return chosen && found != actions.end() ? static_cast<int>(found - actions.begin()) : -1;
}

}  // namespace ui
