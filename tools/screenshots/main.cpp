// quorvan4-screenshots PROJECT_DIR OUT_DIR: starts the editor on the project
// as the program does, then writes a PNG of each main view for a reviewer.
#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "app/Startup.h"
#include "ui/app/Application.h"
#include "ui/app/MainFrame.h"
#include "ui/platform/InstallPlatform.h"

namespace {

bool Save(QWidget& window, const QDir& out, const char* name) {
    QApplication::processEvents();
    const QString path = out.filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
    if (!window.grab().save(path)) {
        std::fprintf(stderr, "quorvan4-screenshots: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ui::ConfigureApplication(app);
    if (argc != 3) {
        std::fputs("usage: quorvan4-screenshots PROJECT_DIR OUT_DIR\n", stderr);
        return 2;
    }
    const QDir out(QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[2])));
    if (!QDir().mkpath(out.path()) || !QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
        std::fputs("quorvan4-screenshots: cannot use the folders given\n", stderr);
        return 1;
    }
    if (!startup::OpenReportLog()) return 1;
    const ui::cPlatformScope platform;
    if (!startup::InitApplication(nullptr)) return 1;
    ui::cMainFrame frame;
    frame.show();
    g_StartupDone = true;
    bool ok = true;
    QTimer::singleShot(300, [&] {
        ok = Save(frame, out, "main-frame");
        QApplication::exit(ok ? 0 : 1);
    });
    const int code = QApplication::exec();
    startup::ShutdownApplication();
    return code;
}
