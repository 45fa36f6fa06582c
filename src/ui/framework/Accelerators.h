#pragma once
// Keyboard accelerators and context menus of the editor's windows.
#include <QKeySequence>
#include <QPoint>
#include <QString>
#include <functional>
#include <vector>

class QAction;
class QWidget;

namespace ui {

// A key that runs `run`. Given a window, it works while that window is
// active; given a part of a window (a control, a sheet page), only while the
// keyboard focus is inside that part, so a list's Delete key does nothing
// while the focus is in a text field beside it. The action belongs to `owner`.
QAction* AddAccelerator(QWidget& owner, const QKeySequence& keys, std::function<void()> run);

struct cMenuItem {
    QString text;  // empty: a separator
    bool enabled = true;
};

// A context menu at `globalPos`; the index of the item chosen, -1 for none.
int PopupMenu(QWidget* owner, const QPoint& globalPos, const std::vector<cMenuItem>& items);

}  // namespace ui
