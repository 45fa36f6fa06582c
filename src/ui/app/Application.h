#pragma once
// What every run of the editor's widgets shares, the program and its tests
// alike: the Japanese font and the application's names.
class QApplication;

namespace ui {

void ConfigureApplication(QApplication& app);

}  // namespace ui
