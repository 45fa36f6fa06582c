// The dialog "データベース": one picture per tab, the pattern, sword position
// and effect frame dialogs, and the message of a piece of music that cannot
// be played.
#include <QApplication>
#include <QEventLoop>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "Shots.h"
#include "app/Project.h"
#include "database/DbPageRows.h"
#include "starter/StarterMedia.h"
#include "ui/database/AnimePatternDialog.h"
#include "ui/database/DatabaseDialog.h"
#include "ui/database/DbPage.h"

namespace shots {
namespace {

// Saves the modal window that `open` shows as `name`, then closes it.
bool SaveModal(const std::function<void()>& open, const QDir& out, const char* name) {
    bool ok = false;
    QTimer::singleShot(300, [&] {
        QWidget* window = QApplication::activeModalWidget();
        ok = window && Save(*window, out, name);
        if (window) window->close();
    });
    open();
    return ok;
}

void Choose(ui::cDbPageBase* page, int line) {
    QListWidget* entries = page->Entries();
    entries->setCurrentRow(line);
}

// What the pictures show beyond the starter project's database: music that
// is a wave file, which cannot be played.
void AddUnplayableMusic(cEdDatabase& db) {
    cEdBgm wave;
    wave.m_Path = starter::kJumpSound;
    db.m_Bgms.push_back(wave);
}

}  // namespace

bool SaveDatabaseDialog(QWidget& owner, const QDir& out) {
    const cEdDatabase kept = g_Project.m_Database;
    AddUnplayableMusic(g_Project.m_Database);
    bool ok = true;
    {
        ui::cDatabaseDialog dialog(&owner);
        dialog.show();
        const char* names[] = {"db-01-animeset", "db-02-anime",   "db-03-charabmp", "db-04-sword", "db-05-effect",
                               "db-06-charaeffect", "db-07-screffect", "db-08-picture", "db-09-sound", "db-10-bgm"};
        for (int i = 0; i < kDbListCount && ok; ++i) {
            const auto list = static_cast<eDbList>(i);
            dialog.SetCurrentPage(i);
            // The character effects at the colour change, which shows its colour.
            Choose(dialog.Page(list), list == eDbList::kCharaEffect ? 1 : 0);
            if (list == eDbList::kAnime) {  // mid-animation
                QEventLoop wait;
                QTimer::singleShot(250, &wait, &QEventLoop::quit);
                wait.exec();
            }
            ok = Save(dialog, out, names[i]);
        }
        dialog.SetCurrentPage(static_cast<int>(eDbList::kSwordType));
        for (QPushButton* button : dialog.Page(eDbList::kSwordType)->findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("編集") && ok)
                ok = SaveModal([button] { button->click(); }, out, "db-swordpos");
        }
        dialog.SetCurrentPage(static_cast<int>(eDbList::kEffect));
        for (QPushButton* button : dialog.Page(eDbList::kEffect)->findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("編集") && ok)
                ok = SaveModal([button] { button->click(); }, out, "db-effectframe");
        }
        dialog.SetCurrentPage(static_cast<int>(eDbList::kBgm));
        ui::cDbPageBase* bgm = dialog.Page(eDbList::kBgm);
        Choose(bgm, static_cast<int>(g_Project.m_Database.m_Bgms.size()) - 2);
        auto* play = qobject_cast<QPushButton*>(bgm->Rows()->RowControl(kDbPlayRow));
        ok = ok && SaveModal([play] { play->click(); }, out, "db-loadfail");
        dialog.hide();
    }
    ui::cAnimePatternDialog pattern(&owner, g_Project.m_Database.m_Animes.at(1), true);
    pattern.show();
    ok = ok && Save(pattern, out, "db-pattern");
    g_Project.m_Database = kept;
    return ok;
}

}  // namespace shots
