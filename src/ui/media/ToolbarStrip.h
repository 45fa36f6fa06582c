#pragma once
// The button pictures of a toolbar bitmap: 16 × 16 pictures side by side.
#include <QIcon>
#include <string>
#include <vector>

namespace ui {

inline constexpr int kToolbarButtonSide = 16;

// `count` icons from the project's bitmap at `storedPath`; none when the file
// cannot be read or is too small, and the toolbar then shows its buttons as text.
std::vector<QIcon> ToolbarIcons(const std::string& storedPath, int count);

}  // namespace ui
