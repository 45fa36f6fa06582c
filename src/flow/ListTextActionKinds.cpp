// Rows of the action kinds, "ショット" to "アイテム召喚".
#include "flow/CommandParamsShotTables.h"
#include "flow/CommandParamsWords.h"
#include "flow/CommandRecord.h"
#include "flow/ListTextFormat.h"
#include "flow/ListTextKinds.h"
#include "flow/ListTextNames.h"
#include "refs/DatabaseLists.h"

namespace {

// m_SummonType of the block summon.
constexpr int kSummonRemovesBlock = 1;

std::string ShotDetails(const cEdShot& s) {
    std::string details = SjisTextf(" %s 数%d(%d) %s", cmd::FormationNames()[s.m_Formation].c_str(), s.m_Count,
                                    s.m_Clones, cmd::MoveDirections()[s.m_Dir].c_str());
    if (s.m_AngleOffset != 0) details += std::to_string(s.m_AngleOffset);
    return details + SjisTextf(" 速%d 威%d %s", s.m_Speed, s.m_Power, cmd::ShotMoveTypeNames()[s.m_MoveType].c_str());
}

// The summoned entry, numbered in three digits, with its palette name.
std::string Summoned(const cEdShot& s, ePaletteObject object) {
    return SjisTextf(" 「%s %s」", ThreeDigits(s.m_Record).c_str(),
                     PaletteEntryName(s.m_Palette, object, s.m_Record).c_str());
}

std::string ActionDetails(const cEdCommand& c, const cEdShot& s) {
    switch (c.Kind()) {
        case kCmdShot:
            return ShotDetails(s);
        case kCmdSword:
            // The sword keeps its sword type in m_MoveType.
            return SjisTextf(" %s 威%d", DatabaseName(eDbList::kSwordType, s.m_MoveType).c_str(), s.m_Power);
        case kCmdSummonBlock:
            return s.m_SummonType == kSummonRemovesBlock ? SjisTextf(" ブロックを消す") : Summoned(s, kPaletteBlocks);
        case kCmdSummonChara:
            return Summoned(s, kPaletteCharas);
        default:
            return Summoned(s, kPaletteItems);
    }
}

}  // namespace

cRowParts ActionKindRow(const cEdCommand& c) { return {TimePrefix(c, c.m_Time), ActionDetails(c, ShotOf(c))}; }
