/*
 * Gives each list of a working copy of the database its own tab and applies the copy when the
 * sheet commits. The constructor walks the lists, and AddListPage picks the extras of a page by
 * its record type at compile time.
 */
#include "ui/database/DatabaseDialog.h"

#include "app/DatabaseApply.h"
#include "app/Project.h"
#include "ui/database/AnimePages.h"
#include "ui/database/DbPage.h"
#include "ui/database/FilePages.h"
#include "ui/platform/SjisText.h"
#include "ui/platform/WindowRegistry.h"

namespace ui {

template <class T>
void cDatabaseDialog::AddListPage(std::vector<T>& list) {
    // Runs before the page is made, because the page fills its entry list from `list` while it is
    // constructed.
    EnsureMinimum(list);
    auto* page = new cDbPage<T>(list);
    if constexpr (std::is_same_v<T, cEdAnimeSet>) m_AnimeSetPreview = AddAnimeSetExtras(*page);
    if constexpr (std::is_same_v<T, cEdAnime>) m_AnimePreview = AddAnimeExtras(*page);
    if constexpr (std::is_same_v<T, cEdCharaBmp>) AddCharaBmpExtras(*page);
    if constexpr (std::is_same_v<T, cEdSwordType>) AddSwordTypeExtras(*page);
    if constexpr (std::is_same_v<T, cEdEffect>) AddEffectExtras(*page);
    if constexpr (std::is_same_v<T, cEdCharaEffect>) AddCharaEffectExtras(*page);
    if constexpr (std::is_same_v<T, cEdSound>) AddSoundExtras(*page);
    if constexpr (std::is_same_v<T, cEdBgm>) AddBgmExtras(*page);
    // Page() indexes m_Pages by eDbList, so the lists must be visited in the order of that enum.
    m_Pages.push_back(page);
    AddPage(page, FromSjis(ListCaption(ListOf<T>())));
}

cDatabaseDialog::cDatabaseDialog(QWidget* parent)
    : cPropertySheet(Text("データベース"), parent), m_Working(g_Project.m_Database) {
    m_Working.ForEachList([this](auto& list) { AddListPage(list); });
}

bool cDatabaseDialog::Commit() { return ApplyDatabase(m_Working).empty(); }

void ShowDatabase(QWidget* owner) {
    {
        // The inner scope destroys the dialog, and with it m_Previews, before AfterDatabase runs.
        cDatabaseDialog dialog(owner);
        RunModal(dialog, kDisableOthers);
    }
    AfterDatabase();
}

}  // namespace ui
