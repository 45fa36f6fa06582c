/*
 * Answers questions about the project by looking into g_Project at the moment of the call, so no
 * answer is cached. The small helpers share one rule for an index outside a list: it gives an
 * empty name or a time of zero instead of failing. Names are returned by reference into the
 * project's records, so a caller must not keep one across a change of that list.
 */
#include "app/ProjectRefsOfProject.h"

#include <algorithm>
#include <vector>

#include "app/Project.h"
#include "stage/PaletteRefScope.h"

namespace {

template <class T>
const T* RecordAt(const std::vector<T>& records, int index) {
    return InList(index, static_cast<int>(records.size())) ? &records[static_cast<std::size_t>(index)] : nullptr;
}

template <class T>
const std::string& NameAt(const std::vector<T>& records, int index) {
    // Static, so the reference returned for a missing record stays valid after the call.
    static const std::string none;
    const T* record = RecordAt(records, index);
    return record ? record->m_Name : none;
}

template <class T>
long long FrameTimeSum(const std::vector<T>& records, int index) {
    // Adds in long long so that many long frames do not overflow an int. A missing record and one
    // without frames both give 0.
    long long sum = 0;
    if (const T* record = RecordAt(records, index)) {
        for (const auto& frame : record->m_Frames) sum += frame.m_Time;
    }
    return sum;
}

// Parameter 1 of every character and screen effect kind is its running time.
template <class T>
long long RunTimeParam(const std::vector<T>& records, int index) {
    const T* record = RecordAt(records, index);
    return record ? record->m_Params[0] : 0;
}

// Index i of a variable list is variable i.
const std::string& VarNameAt(const cVarNameList& names, int number) {
    static const std::string none;
    return InList(number, static_cast<int>(names.size())) ? names[static_cast<std::size_t>(number)].name : none;
}

class cProjectRefsOfProject : public cProjectRefs {
public:
    // The database's lists have different record types and cannot be indexed directly, so all are
    // visited and the one whose position equals the enum value is measured: value 3 picks the
    // fourth list visited. The enum must therefore follow the order of ForEachList. A value that
    // matches no list gives 0.
    int DatabaseCount(eDbList list) const override {
        int count = 0;
        int position = 0;
        g_Project.m_Database.ForEachList([&](auto& items) {
            if (position++ == static_cast<int>(list)) count = static_cast<int>(items.size());
        });
        return count;
    }

    // Finds the list by position as DatabaseCount does. The value must name a list that is
    // visited, because only a match sets the pointer returned through below; an index outside that
    // list is fine and gives the empty name.
    const std::string& DatabaseName(eDbList list, int index) const override {
        const std::string* name = nullptr;
        int position = 0;
        g_Project.m_Database.ForEachList([&](auto& items) {
            if (position++ == static_cast<int>(list)) name = &NameAt(items, index);
        });
        return *name;
    }

    // Unlike the times below, a missing record gives no value here, so a caller can tell it from a
    // sword type whose total time is 0.
    std::optional<int> SwordTypeTime(int index) const override {
        const cEdSwordType* type = RecordAt(g_Project.m_Database.m_SwordTypes, index);
        if (!type) return std::nullopt;
        return type->TotalTime();
    }

    long long AnimeFrameTime(int anime) const override { return FrameTimeSum(g_Project.m_Database.m_Animes, anime); }
    long long EffectFrameTime(int effect) const override {
        return FrameTimeSum(g_Project.m_Database.m_Effects, effect);
    }
    long long CharaEffectTime(int effect) const override {
        return RunTimeParam(g_Project.m_Database.m_CharaEffects, effect);
    }
    long long ScrEffectTime(int effect) const override {
        return RunTimeParam(g_Project.m_Database.m_ScrEffects, effect);
    }

    // A palette being read, or kept outside the project, is measured by the
    // reading scope open for it.
    int PaletteCount(ePaletteKind palette, ePaletteObject object) const override {
        // The open scope is asked first, since the project's own list may have another length than
        // the palette being read. Without a scope's answer the project's list is counted.
        if (auto scoped = cPaletteRefScope::Count(palette, object)) return *scoped;
        return PaletteListCount(Palette(palette), object);
    }

    // Names come from the project's own palettes even while a reading scope supplies the counts.
    // Any object other than blocks and characters is looked up among the items.
    const std::string& PaletteEntryName(ePaletteKind palette, ePaletteObject object, int index) const override {
        const cPaletteLists& lists = Palette(palette);
        switch (object) {
            case kPaletteBlocks:
                return NameAt(lists.m_Blocks, index);
            case kPaletteCharas:
                return NameAt(lists.m_Charas, index);
            default:
                return NameAt(lists.m_Items, index);
        }
    }

    const cPaletteLists& CommonPalette() const override { return g_Project.m_CommonPalette; }
    const cPaletteLists& StagePalette() const override { return g_Project.m_Stage.m_Palette; }
    bool StageOpen() const override { return g_Project.m_bStageOpen; }

    const std::string& CommonVarName(int number) const override { return VarNameAt(g_Project.m_VarNames, number); }
    const std::string& StageVarName(int number) const override {
        return VarNameAt(g_Project.m_Stage.m_VarNames, number);
    }

    const cEdProjectOption& ProjectOption() const override { return g_Project.m_ProjectOption; }
};

}  // namespace

// Built on the first call, so it can be installed while g_Project is not yet constructed. It has
// no fields of its own, and one shared object serves every caller.
const cProjectRefs& ProjectRefsOfProject() {
    static const cProjectRefsOfProject refs;
    return refs;
}
