#pragma once
// Texts of the core (Shift-JIS) on the screen.
#include <QString>
#include <string_view>

namespace ui {

QString FromSjis(std::string_view sjis);

}  // namespace ui
