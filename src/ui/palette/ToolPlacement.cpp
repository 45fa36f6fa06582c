/*
 * Moves window placements between the widgets and the project's editor configuration, one slot per
 * index.
 */
#include "ui/palette/ToolPlacement.h"

#include <cstddef>

#include "app/Project.h"
#include "persist/ProjectFiles.h"
#include "ui/framework/WindowPlacement.h"

namespace ui {

bool RestoreToolPlacement(QWidget& window, int index) {
    return RestorePlacement(window, g_Project.m_EditConfig.m_Placements.at(static_cast<std::size_t>(index)));
}

void SaveToolPlacement(const QWidget& window, int index) {
    cEdEditConfig& config = g_Project.m_EditConfig;
    cEdWindowPlacement& placement = config.m_Placements.at(static_cast<std::size_t>(index));
    // StorePlacement is handed the whole record, so the view option is kept aside and put back
    // before the file is written.
    const uint32_t viewOption = placement.m_Shown;
    StorePlacement(window, placement);
    placement.m_Shown = viewOption;
    config.SaveFile(files::kEditConfig);
}

}  // namespace ui
