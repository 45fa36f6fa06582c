#pragma once
// Position and size of the palette and group windows in the editor
// configuration. Their shown flags hold the view options, which the windows'
// visibility (the current layer's windows only) must not overwrite.
class QWidget;

namespace ui {

bool RestoreToolPlacement(QWidget& window, int index);
// Writes the configuration file at once.
void SaveToolPlacement(const QWidget& window, int index);

}  // namespace ui
