#include <QApplication>
#include <QMainWindow>

#include "ui/app/Application.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ui::ConfigureApplication(app);
    QMainWindow frame;
    frame.setWindowTitle(QStringLiteral("Quorvan4"));
    frame.show();
    return app.exec();
}
