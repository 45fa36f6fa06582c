/*
 * Keeps the list of editor windows and lets a modal run take them out of use for a while. The
 * registry does not own the windows: its QPointers clear themselves when one is destroyed, and Add
 * and Remove sweep out the empty entries. cOthersHeld notes what it changed and undoes just that.
 */
#include "ui/platform/WindowRegistry.h"

#include <QDialog>
#include <algorithm>

namespace ui {

void cWindowRegistry::Add(QWidget* window) {
    std::erase_if(m_Windows, [](const QPointer<QWidget>& w) { return w.isNull(); });
    if (!window || std::find(m_Windows.begin(), m_Windows.end(), window) != m_Windows.end()) return;
    m_Windows.emplace_back(window);
}

void cWindowRegistry::Remove(QWidget* window) {
    std::erase_if(m_Windows, [window](const QPointer<QWidget>& w) { return w.isNull() || w == window; });
}

std::vector<QWidget*> cWindowRegistry::Windows() const {
    // A snapshot, so loops over it are not upset when a handler adds or removes a window.
    std::vector<QWidget*> windows;
    for (const QPointer<QWidget>& window : m_Windows)
        if (window) windows.push_back(window);
    return windows;
}

void cWindowRegistry::ShowAll(bool show) {
    for (QWidget* window : Windows()) window->setVisible(show);
}

void cWindowRegistry::EnableAll(bool enable) {
    for (QWidget* window : Windows()) window->setEnabled(enable);
}

cWindowRegistry& Registry() {
    static cWindowRegistry registry;
    return registry;
}

cOthersHeld::cOthersHeld(int runFlags, const QWidget* keep) {
    for (QWidget* window : Registry().Windows()) {
        if (window == keep) continue;
        // Windows already hidden are not noted, so the destructor does not bring them up.
        if ((runFlags & kHideOthers) && window->isVisible()) {
            window->hide();
            m_Hidden.emplace_back(window);
        }
        if ((runFlags & kDisableOthers) && window->isEnabled()) {
            window->setEnabled(false);
            m_Disabled.emplace_back(window);
        }
    }
}

cOthersHeld::~cOthersHeld() {
    for (const QPointer<QWidget>& window : m_Disabled)
        if (window) window->setEnabled(true);
    for (const QPointer<QWidget>& window : m_Hidden)
        if (window) window->show();
}

int RunModal(QDialog& dialog, int runFlags) {
    // Lives until after exec has returned, so the others are restored before the caller goes on.
    const cOthersHeld held(runFlags, &dialog);
    return dialog.exec();
}

}  // namespace ui
