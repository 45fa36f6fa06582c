#pragma once
// The editor's top-level window. The canvas, palettes, menus and toolbars
// join it as they are built; closing it asks before the editor ends.
#include <QMainWindow>

namespace ui {

class cMainFrame : public QMainWindow {
    Q_OBJECT
public:
    cMainFrame();

    // Shows the stage now being edited in the title and the status bar.
    void RefreshTitle();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildMenus();
};

}  // namespace ui
