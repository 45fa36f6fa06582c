/*
 * Takes a picture of one window or of the primary screen and writes it as a PNG to the output
 * folder, reporting the path or the failure and returning whether it worked.
 */
#include "Shots.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <cstdio>

namespace shots {
namespace {

bool Write(const QPixmap& picture, const QDir& out, const char* name) {
    const QString path = out.filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
    if (!picture.save(path)) {
        std::fprintf(stderr, "quorvan4-screenshots: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

}  // namespace

bool Save(QWidget& window, const QDir& out, const char* name) {
    // Callers show a window just before this, so its waiting events are handled first.
    QApplication::processEvents();
    return Write(window.grab(), out, name);
}

bool SaveScreen(const QDir& out, const char* name) {
    QApplication::processEvents();
    return Write(QGuiApplication::primaryScreen()->grabWindow(0), out, name);
}

}  // namespace shots
