#include "ui/app/Application.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ui {

void ConfigureApplication(QApplication& app) {
    app.setApplicationName(QStringLiteral("Quorvan4"));
    app.setOrganizationName(QStringLiteral("Quorvan4"));
    // Asked for by name so that Japanese text has the same metrics everywhere.
    QFont font(QStringLiteral("Noto Sans CJK JP"));
    font.setPointSize(9);
    app.setFont(font);
    // Qt's own texts (file dialogs, the menus of text fields) speak the
    // editor's language, whatever the machine's locale.
    auto* qtTexts = new QTranslator(&app);
    if (qtTexts->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(qtTexts);
    else
        qWarning("Qt's Japanese texts are missing (qtbase_ja.qm in %s)",
                 qPrintable(QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
}

}  // namespace ui
