#pragma once
// The colour a colour number stands for: its entry in the project palette
// (bmp\plt\Palette.bmp).
#include <QColor>

namespace ui {

QColor ProjectPaletteColour(int number);

}  // namespace ui
