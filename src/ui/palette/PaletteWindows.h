#pragma once
// The six palette windows and the character group window, owned by the main
// window: they show the current layer's lists as the view options ask and
// take the brush; they redraw the lists the palettes announce as changed.
#include <QObject>
#include <QPointer>
#include <array>

#include "app/PaletteCommands.h"
#include "refs/Documents.h"
#include "refs/PaletteKinds.h"
#include "ui/canvas/PictureCache.h"

class QWidget;

namespace ui {

class cGroupInfoWindow;
class cPaletteWindow;

class cPaletteWindows : public QObject {
    Q_OBJECT
public:
    // The windows are tool windows of `mainWindow`, hidden until ShowFor.
    cPaletteWindows(QWidget* mainWindow, const cPictureCache& cache);
    ~cPaletteWindows() override;

    // Every window redrawn, with the selection and the tool as they are now,
    // and the group boxes read again. It changes nothing.
    void Refresh();
    // Shows the windows of `layer` that the view options ask for and hides
    // the others; the stage's windows and the group window only while a
    // stage is open. A change of layer empties the palette clipboard.
    void ShowFor(int layer);

    cPaletteWindow* Window(ePaletteKind palette, ePaletteObject kind) const;
    cGroupInfoWindow* GroupInfo() const;
    cPaletteDesk& Desk() { return m_Desk; }

    // --- from the windows
    void Select(ePaletteObject kind, ePaletteKind palette, std::size_t entry);
    void SetTool(int tool);
    void SetRightClickMode(int mode);

signals:
    // Space was pressed in one of the windows.
    void layerCycleRequested();
    void toolChanged();

private:
    void Follow(const cDocNotice& notice);

    cPaletteDesk m_Desk;
    std::array<std::array<QPointer<cPaletteWindow>, 3>, 2> m_Windows;
    QPointer<cGroupInfoWindow> m_GroupInfo;
    int m_Layer = -1;
    cDocSubscription m_Following;
};

}  // namespace ui
