/*
 * Supplies the event dialog, falling back to one that refuses every edit, and carries out the page
 * list operations on an event.
 */
#include "worldmap/WorldEventDialog.h"

#include <algorithm>

#include "controls/ProjectFileChoice.h"
#include "platform/Installed.h"
#include "text/Sjis.h"

namespace {

class cCancellingDialog : public cWorldEventDialog {
public:
    bool Edit(cEdWorldEvent& /*event*/) override { return false; }
};

cCancellingDialog g_CancellingDialog;

}  // namespace

cWorldEventDialog& WorldEventDialog() {
    cWorldEventDialog* installed = platform::cInstalled<cWorldEventDialog>::Current();
    return installed ? *installed : g_CancellingDialog;
}

int InsertEventPage(cEdWorldEvent& event, int selected) {
    int count = static_cast<int>(event.m_Pages.size());
    // With 3 pages, selected 1 gives 2, while -1 or 3 gives 3, the end of the list.
    int at = selected >= 0 && selected < count ? selected + 1 : count;
    event.m_Pages.insert(event.m_Pages.begin() + at, cEdEventPage());
    return at;
}

int DeleteEventPage(cEdWorldEvent& event, int selected) {
    int count = static_cast<int>(event.m_Pages.size());
    if (selected < 0 || selected >= count) return -1;
    event.m_Pages.erase(event.m_Pages.begin() + selected);
    // count is the size before the erase, so count - 2 is the new last index: deleting index 2 of
    // 3 returns 1, and deleting the only page returns -1.
    return std::min(selected, count - 2);
}

std::string EventPageLabel(const cEdEventPage& page) {
    return text::Sjis("ワールド番号 ") + std::to_string(page.m_WorldNumber);
}

bool ChooseStartStage(cEdEventPage& page) {
    std::optional<std::string> path =
        ChooseProjectFile(text::Sjis("ステージファイルの選択"), "data\\stg4", "StageFile ( *.stg4_* )", "*.stg4_*");
    if (!path) return false;
    page.m_StartStage = *path;
    return true;
}
