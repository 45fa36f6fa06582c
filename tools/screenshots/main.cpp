// quorvan4-screenshots PROJECT_DIR OUT_DIR: starts the editor on the project
// as the program does, then writes a PNG of each main view for a reviewer.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "Shots.h"
#include "app/Project.h"
#include "app/Startup.h"
#include "settings/ToolWindowSlots.h"
#include "ui/app/Application.h"
#include "ui/app/MainFrame.h"
#include "ui/canvas/StageCanvas.h"
#include "ui/mainwindow/MainActions.h"
#include "ui/mainwindow/NewStageDialog.h"
#include "ui/media/BitmapConvertDialog.h"
#include "ui/platform/InstallPlatform.h"
#include "ui/stage/StageSettingsSheet.h"

// Starts the editor on a project folder and drives it through a fixed series of pictures. Setup
// runs first, then one timer callback, fired inside the event loop, takes the pictures and ends
// the loop. Its success flag becomes the exit code: 0 when all were saved, 1 on a setup or picture
// failure, 2 for a wrong argument count.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ui::ConfigureApplication(app);
    if (argc != 3) {
        std::fputs("usage: quorvan4-screenshots PROJECT_DIR OUT_DIR\n", stderr);
        return 2;
    }
    // Made absolute before the current directory changes, or a relative path would land in the
    // project: "shots" given in /work stays /work/shots.
    const QDir out(QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[2])));
    if (!QDir().mkpath(out.path()) || !QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
        std::fputs("quorvan4-screenshots: cannot use the folders given\n", stderr);
        return 1;
    }
    if (!startup::OpenReportLog()) return 1;
    const ui::cPlatformScope platform;
    if (!startup::InitApplication(nullptr)) return 1;
    // Room beside the main window for the palette windows, which open there.
    cEdWindowPlacement& placement = g_Project.m_EditConfig.m_Placements[kPlacementMain];
    // Filled in after InitApplication and before the frame is constructed.
    placement.m_Placed = 1;
    placement.m_Rect[0] = 20;
    placement.m_Rect[1] = 40;
    placement.m_Rect[2] = 880;
    placement.m_Rect[3] = 620;
    ui::cMainFrame frame;
    frame.show();
    g_StartupDone = true;
    bool ok = true;
    // The callback can't fire until exec() runs below. Its captures by reference stay valid
    // because main's locals outlive that loop.
    QTimer::singleShot(500, [&] {
        ok = shots::SaveScreen(out, "main-window-100");
        frame.Canvas()->SetZoom(200);
        // With ok on the left, a failure skips the remaining saves, though the zoom, menu and
        // dialog steps in between still run.
        ok = ok && shots::SaveScreen(out, "main-window-200");
        frame.Canvas()->SetZoom(100);
        for (int menu : {0, 5}) {  // "ファイル" and "ツール", with their keys
            QMenu* shown = frame.menuBar()->actions().at(menu)->menu();
            // popup() returns at once, unlike exec(), so the menu can be saved while open and then
            // hidden.
            shown->popup(
                frame.mapToGlobal(frame.menuBar()->actionGeometry(frame.menuBar()->actions().at(menu)).bottomLeft()));
            ok = ok && shots::Save(*shown, out, menu == 0 ? "main-menu-file" : "main-menu-tools");
            shown->hide();
        }
        frame.Actions().Layer(kPaletteCharas)->trigger();
        ok = ok && shots::SaveScreen(out, "main-window-charas");
        {
            // The inner block destroys this dialog before the settings sheet appears.
            ui::cNewStageDialog dialog(&frame);
            dialog.show();
            ok = ok && shots::Save(dialog, out, "new-stage-dialog");
        }
        ui::cStageSettingsSheet sheet(&frame);
        sheet.show();
        const char* pages[] = {"stage-settings-basic", "stage-settings-advanced", "stage-settings-collision"};
        for (int i = 0; i < 3 && ok; ++i) {
            sheet.SetCurrentPage(i);
            ok = shots::Save(sheet, out, pages[i]);
        }
        sheet.hide();
        ui::cBitmapConvertDialog convert(&frame);
        convert.show();
        ok = ok && shots::Save(convert, out, "bitmap-convert-tool");
        ok = ok && shots::SaveFlowShots(frame, out);
        ok = ok && shots::SaveCommandDialogs(frame, out);
        ok = ok && shots::SaveObjectDialogs(frame, out);
        ok = ok && shots::SavePrompts(frame, out);
        ok = ok && shots::SaveDatabaseDialog(frame, out);
        // Ends the loop started by exec() below, which returns this value as the exit code.
        QApplication::exit(ok ? 0 : 1);
    });
    const int code = QApplication::exec();
    // Runs while the frame and the platform scope still exist; they are destroyed when main
    // returns, the frame first.
    startup::ShutdownApplication();
    return code;
}
