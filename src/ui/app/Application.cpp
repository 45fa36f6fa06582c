#include "ui/app/Application.h"

#include <QApplication>
#include <QFont>

namespace ui {

void ConfigureApplication(QApplication& app) {
    app.setApplicationName(QStringLiteral("Quorvan4"));
    app.setOrganizationName(QStringLiteral("Quorvan4"));
    // Asked for by name so that Japanese text has the same metrics everywhere.
    QFont font(QStringLiteral("Noto Sans CJK JP"));
    font.setPointSize(9);
    app.setFont(font);
}

}  // namespace ui
