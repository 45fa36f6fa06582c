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
#include "database/EffectKinds.h"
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

// What the pictures show beyond the starter project: a walking anime, a
// sword swung in three steps, a colour change and a lens.
void FillSamples(cEdDatabase& db) {
    cEdAnime& walk = db.m_Animes.at(1);
    walk.m_SampleSheet = kSheetChara;
    walk.m_SampleNumber = 1;
    walk.m_Frames.assign(4, cEdAnimeFrame());
    for (int i = 0; i < 4; ++i) walk.m_Frames[static_cast<std::size_t>(i)].m_Cell = i % 2 == 0 ? 0 : i;
    for (cEdAnime& state : db.m_AnimeSets.at(0).m_States) {
        state.m_SampleNumber = 1;
        state.m_Frames = walk.m_Frames;
    }
    cEdSwordType& sword = db.m_SwordTypes.at(0);
    sword.m_Positions.assign(3, cEdSwordPos());
    for (int i = 0; i < 3; ++i) {
        cEdSwordPos& pos = sword.m_Positions[static_cast<std::size_t>(i)];
        pos.m_Direction = i == 0 ? kSwordUp : kSwordFront;
        pos.m_OffsetX = 8 + 8 * i;
        pos.m_OffsetY = -16 + 12 * i;
        pos.m_Width = 32;
        pos.m_Height = 16;
        pos.m_SourceX = 32 * i;
        pos.m_Time = 1;
    }
    db.m_Effects.at(1).m_Frames.assign(3, cEdEffectFrame());
    for (int i = 0; i < 3; ++i) db.m_Effects[1].m_Frames[static_cast<std::size_t>(i)].m_Cell = i;
    ChangeKind(db.m_CharaEffects.at(1), kCharaEffectColourChange);
    db.m_CharaEffects[1].m_Params[3] = 40;
    ChangeKind(db.m_ScrEffects.at(1), 12);
    cEdBgm wave;
    wave.m_Path = starter::kJumpSound;
    db.m_Bgms.push_back(wave);
}

}  // namespace

bool SaveDatabaseDialog(QWidget& owner, const QDir& out) {
    const cEdDatabase kept = g_Project.m_Database;
    FillSamples(g_Project.m_Database);
    bool ok = true;
    {
        ui::cDatabaseDialog dialog(&owner);
        dialog.show();
        const char* names[] = {"db-01-animeset", "db-02-anime",   "db-03-charabmp", "db-04-sword", "db-05-effect",
                               "db-06-charaeffect", "db-07-screffect", "db-08-picture", "db-09-sound", "db-10-bgm"};
        for (int i = 0; i < kDbListCount && ok; ++i) {
            const auto list = static_cast<eDbList>(i);
            dialog.SetCurrentPage(i);
            Choose(dialog.Page(list), 0);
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
