/*
 * Loads a bitmap with the project's palettes and cuts square icons from its top edge, left to
 * right.
 */
#include "ui/media/ToolbarStrip.h"

#include <QPixmap>

#include "app/Project.h"
#include "media/Dib.h"
#include "ui/media/DibImage.h"

namespace ui {

std::vector<QIcon> ToolbarIcons(const std::string& storedPath, int count) {
    cDib dib;
    cPictureError error;
    if (!dib.LoadQuiet(cImageDesc{storedPath}, g_Project.m_Pictures.m_Palettes, error)) return {};
    // Three icons need at least 3 × 16 = 48 pixels in width and 16 in height; any surplus is
    // ignored.
    if (dib.Width() < count * kToolbarButtonSide || dib.Height() < kToolbarButtonSide) return {};
    const QImage strip = ToQImage(dib, eMaskUse::kIgnore);
    std::vector<QIcon> icons;
    for (int i = 0; i < count; ++i) {
        icons.emplace_back(
            QPixmap::fromImage(strip.copy(i * kToolbarButtonSide, 0, kToolbarButtonSide, kToolbarButtonSide)));
    }
    return icons;
}

}  // namespace ui
