/*
 * Moves a window's rectangle between the widget and its placement record, stored as x, y, width,
 * height, and can write the configuration file straight after.
 */
#include "ui/framework/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "app/Project.h"
#include "persist/ProjectFiles.h"
#include "settings/EditConfig.h"
#include "settings/WindowPlacementFit.h"

namespace ui {

bool RestorePlacement(QWidget& window, const cEdWindowPlacement& placement) {
    if (placement.m_Placed != 1) return false;
    std::vector<cScreenRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        // The available area leaves out taskbars and docks, so the fit works with the usable part
        // of each screen.
        const QRect area = screen->availableGeometry();
        screens.push_back(cScreenRect{area.x(), area.y(), area.width(), area.height()});
    }
    const cScreenRect fitted = FitOnScreens(
        cScreenRect{placement.m_Rect[0], placement.m_Rect[1], placement.m_Rect[2], placement.m_Rect[3]}, screens);
    window.resize(fitted.width, fitted.height);
    window.move(fitted.x, fitted.y);
    return true;
}

void StorePlacement(const QWidget& window, cEdWindowPlacement& placement) {
    placement.m_Placed = 1;
    // x() and y() include the window frame while width() and height() do not; move() and resize()
    // follow the same conventions, so storing and restoring match.
    placement.m_Rect[0] = window.x();
    placement.m_Rect[1] = window.y();
    placement.m_Rect[2] = window.width();
    placement.m_Rect[3] = window.height();
    placement.m_Shown = window.isVisible() ? 1 : 0;
}

void SavePlacement(const QWidget& window, int index) {
    cEdEditConfig& config = g_Project.m_EditConfig;
    StorePlacement(window, config.m_Placements.at(static_cast<std::size_t>(index)));
    config.SaveFile(files::kEditConfig);
}

}  // namespace ui
