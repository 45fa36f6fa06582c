/*
 * Turns a colour number into a QColor from the project's colour table.
 */
#include "ui/media/PaletteColour.h"

#include "app/Project.h"

namespace ui {

QColor ProjectPaletteColour(int number) {
    const cColourTable& palette = g_Project.m_Pictures.m_Palettes.m_Palette;
    // A number outside the table gives an invalid colour, not black.
    if (number < 0 || number >= static_cast<int>(palette.size())) return QColor();
    const cRgbQuad& entry = palette[static_cast<std::size_t>(number)];
    return QColor(entry.r, entry.g, entry.b);
}

}  // namespace ui
