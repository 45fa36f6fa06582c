#pragma once
// What every run of the editor's widgets shares, the program and its tests
// alike: the Japanese font, Qt's own texts in Japanese and the application's
// names.
class QApplication;

namespace ui {

void ConfigureApplication(QApplication& app);

}  // namespace ui
