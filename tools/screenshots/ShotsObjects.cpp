// The block, character and item data dialogs on entry 1 of the palettes: the
// stage's when a stage is open, else the common palette's.
#include "Shots.h"
#include "app/Project.h"
#include "ui/objects/ObjectSheet.h"

namespace shots {

namespace {

template <class T>
bool Pages(QWidget& owner, const QDir& out, const char* name, int pages) {
    const bool stage = g_Project.m_bStageOpen && g_Project.m_Stage.m_Palette.Of<T>().size() > 1;
    const std::vector<T>& list = (stage ? g_Project.m_Stage.m_Palette : g_Project.m_CommonPalette).template Of<T>();
    if (list.size() < 2) return false;
    T record = list[1];
    if (stage) {
        // Inheriting its name, its appearance and its first shown groups from
        // common entry 1, so the inherited look shows.
        record.inheritSource = kInheritCommon;
        record.paletteIndex = 1;
        for (std::size_t group : {0, 1, 2, 9, 10, 23}) {
            if (group < record.m_bbInherit.size()) record.m_bbInherit[group] = 1;
        }
    }
    ui::cObjectSheet<T> sheet(record, stage ? eObjectContext::kStageEntry : eObjectContext::kCommonEntry, 1, &owner);
    sheet.show();
    bool ok = true;
    for (int page = 0; page < pages && ok; ++page) {
        sheet.SetCurrentPage(page);
        const std::string file = pages == 1 ? name : std::string(name) + "-" + std::to_string(page + 1);
        ok = Save(sheet, out, file.c_str());
    }
    return ok;
}

}  // namespace

bool SaveObjectDialogs(QWidget& owner, const QDir& out) {
    return Pages<cEdChara>(owner, out, "chara-data", 4) && Pages<cEdBlock>(owner, out, "block-data", 1) &&
           Pages<cEdItem>(owner, out, "item-data", 2);
}

}  // namespace shots
