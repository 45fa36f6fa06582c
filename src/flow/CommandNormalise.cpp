// Validation of commands against the database and the palettes. A number
// outside its list (negative ones included: they can only come from damaged
// files) is replaced by the kind's fallback; nothing is refused.
#include <type_traits>

#include "flow/CommandRecord.h"
#include "flow/FlowRecords.h"
#include "refs/DatabaseLists.h"
#include "refs/ProjectRefs.h"

namespace {

// Element 0 of these kinds names a database record.
struct cParamRef {
    eCommandKind kind;
    eDbList list;
    int32_t fallback;
};

constexpr cParamRef kParamRefs[] = {
    {kCmdChangeAnimeSet, eDbList::kAnimeSet, 0},   {kCmdRunAnime, eDbList::kAnime, 1},
    {kCmdRunEffect, eDbList::kEffect, 1},          {kCmdRunCharaEffect, eDbList::kCharaEffect, 1},
    {kCmdRunScreenEffect, eDbList::kScrEffect, 1}, {kCmdShowPicture, eDbList::kPicture, 1},
    {kCmdPlaySound, eDbList::kSound, 1},           {kCmdPlayBgm, eDbList::kBgm, 1},
};

template <class T>
void ClearIfDangling(T& number, eDbList list) {
    if (!InList(number, DatabaseCount(list))) number = 0;
}

// The palette objects the three summons create.
ePaletteObject SummonedObject(eCommandKind kind) {
    if (kind == kCmdSummonBlock) return kPaletteBlocks;
    return kind == kCmdSummonChara ? kPaletteCharas : kPaletteItems;
}

}  // namespace

void cEdCommand::Normalise() {
    ClearIfDangling(m_Anime, eDbList::kAnime);
    ClearIfDangling(m_Sound, eDbList::kSound);
    FitParams();

    const eCommandKind kind = Kind();
    for (const cParamRef& ref : kParamRefs) {
        if (ref.kind == kind && !m_Params.empty() && !InList(m_Params[0], DatabaseCount(ref.list))) {
            m_Params[0] = ref.fallback;
        }
    }
    // A sword's time is always that of its sword type.
    if (kind == kCmdSword && m_Shot) {
        if (!InList(m_Shot->m_MoveType, DatabaseCount(eDbList::kSwordType))) m_Shot->m_MoveType = 0;
        if (auto time = SwordTypeTime(m_Shot->m_MoveType)) m_Time = static_cast<int16_t>(*time);
    }
    for (cEdFlow& flow : m_Flows) flow.Normalise();
}

namespace {

// One rule for both: with a const command it only tells whether a reference
// is broken, with a command it mends them all.
template <class Command>
bool RepairRefs(Command& c) {
    constexpr bool kMend = !std::is_const_v<Command>;
    bool broken = false;
    const eCommandKind kind = c.Kind();
    if ((kind == kCmdShot || kind == kCmdSword) && c.m_Shot) {
        auto& s = *c.m_Shot;
        if (s.m_ItemPalette == kItemPaletteCommon || s.m_ItemPalette == kItemPaletteStage) {
            ePaletteKind palette = s.m_ItemPalette == kItemPaletteCommon ? kPaletteCommon : kPaletteStage;
            if (!InList(s.m_Item, PaletteCount(palette, kPaletteItems))) {
                broken = true;
                if constexpr (kMend) {
                    s.m_ItemPalette = kItemPaletteNone;
                    s.m_Item = 0;
                }
            }
        }
    }
    if ((kind == kCmdSummonBlock || kind == kCmdSummonChara || kind == kCmdSummonItem) && c.m_Shot) {
        auto& s = *c.m_Shot;
        if ((s.m_Palette == kSummonCommon || s.m_Palette == kSummonStage) &&
            !InList(s.m_Record, PaletteCount(static_cast<ePaletteKind>(s.m_Palette), SummonedObject(kind)))) {
            broken = true;
            if constexpr (kMend) s.m_Record = 1;
        }
    }
    if (kind == kCmdObtainItem && c.m_Params.size() >= 2 &&
        (c.m_Params[0] == kPaletteCommon || c.m_Params[0] == kPaletteStage) &&
        !InList(c.m_Params[1], PaletteCount(static_cast<ePaletteKind>(c.m_Params[0]), kPaletteItems))) {
        broken = true;
        if constexpr (kMend) c.m_Params[1] = 1;
    }
    for (auto& flow : c.m_Flows) {
        for (auto& nested : flow.m_Commands) {
            broken = RepairRefs(nested) || broken;
            if (broken && !kMend) return true;
        }
    }
    return broken;
}

}  // namespace

void cEdCommand::RepairPaletteRefs() { RepairRefs(*this); }

bool cEdCommand::PaletteRefsBroken() const { return RepairRefs(*this); }
