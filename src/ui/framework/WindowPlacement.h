#pragma once
// Windows reappear where the user left them: their position and size live in
// the editor configuration's placement records.
class QWidget;
class cEdWindowPlacement;

namespace ui {

// Moves and sizes the window as remembered, fitted onto the screens present;
// false (and the window untouched) when no placement was stored yet.
bool RestorePlacement(QWidget& window, const cEdWindowPlacement& placement);
void StorePlacement(const QWidget& window, cEdWindowPlacement& placement);

// Stores the window's placement as entry `index` of the project's editor
// configuration and writes the configuration file at once.
void SavePlacement(const QWidget& window, int index);

}  // namespace ui
