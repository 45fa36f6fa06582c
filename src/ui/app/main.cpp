// quorvan4 [PROJECT_DIR]: the editor, working on the project in PROJECT_DIR
// (the current folder when none is given).
#include <QApplication>
#include <QDir>
#include <cstdio>

#include "app/Startup.h"
#include "platform/HugePages.h"
#include "ui/app/Application.h"
#include "ui/app/InstanceLock.h"
#include "ui/app/MainFrame.h"
#include "ui/platform/InstallPlatform.h"
#include "ui/platform/QtShell.h"
#include "ui/platform/SdlSound.h"

int main(int argc, char** argv) {
    platform::RestartWithHugePages(argv);
    QApplication app(argc, argv);
    ui::ConfigureApplication(app);
    const QStringList args = QApplication::arguments();
    const QString folder = args.size() > 1 ? args[1] : QDir::currentPath();
    if (!QDir::setCurrent(folder)) {
        std::fprintf(stderr, "quorvan4: cannot open the project folder '%s'\n", qPrintable(folder));
        return 1;
    }
    // Before the report log: a second start must not empty the log of the editor that runs.
    ui::cInstanceLock lock;
    if (!lock.Acquire(QDir::currentPath())) {
        ui::AskUser(nullptr, QStringLiteral("既に起動しています"), QStringLiteral("二重起動"), platform::eButtons::kOk);
        return 0;
    }
    if (!startup::OpenReportLog()) return 0;
    // After the report log, which takes the sound device's complaints.
    const ui::cPlatformScope platform;
    ui::ShowMissingOgg(*ui::InstalledSound());
    if (!startup::InitApplication(nullptr)) return 0;
    int code = 0;
    {
        ui::cMainFrame frame;
        ui::InstalledShell()->SetMainFrame(&frame);
        frame.show();
        g_StartupDone = true;
        code = QApplication::exec();
        ui::InstalledShell()->SetMainFrame(nullptr);
    }
    startup::ShutdownApplication();
    return code;
}
