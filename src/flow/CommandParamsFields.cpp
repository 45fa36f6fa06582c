/*
 * Turns a field id, a group plus an index, into a read or write of one stored number. The move and
 * shot groups look the index up in a constant table of member pointers, the command group goes
 * through two small switches, and the parameter group indexes m_Params directly. Values travel as
 * int32_t whatever the member's type, and Read and Write convert at the edge. An id that leads to
 * no storage reads as 0 and is ignored on writing, so callers need not test the command's kind
 * first.
 */
#include "flow/CommandParamsFields.h"

#include <array>
#include <cmath>
#include <type_traits>
#include <variant>

#include "flow/CommandRecord.h"

namespace cmd {
namespace {

// A member of a record, or one element of one of its three-element arrays.
template <class R>
struct cMember {
    // The member's exact type selects the alternative, so a record member of a type not listed
    // here will not compile in the tables until it is added.
    std::variant<uint8_t R::*, int8_t R::*, int16_t R::*, int32_t R::*, double R::*, int16_t (R::*)[3]> member;
    // Used only by the array alternative; Read and Write ignore it for the others.
    int element = 0;
};

// The position in the table is the eMoveField value, so a member must be added or moved here and
// in the enum together. Too many entries fail to compile, but swapped or omitted ones do not.
constexpr std::array<cMember<cEdMove>, kMoveFieldCount> kMoveMembers = {{
    {&cEdMove::m_DirType},
    {&cEdMove::m_Dir},
    {&cEdMove::m_Angle},
    {&cEdMove::m_AnglePerClone},
    {&cEdMove::m_MirrorRotation},
    {&cEdMove::m_UseTargetX},
    {&cEdMove::m_UseTargetY},
    {&cEdMove::m_TargetX},
    {&cEdMove::m_TargetY},
    {&cEdMove::m_TargetXDot},
    {&cEdMove::m_TargetYDot},
    {&cEdMove::m_TargetType},
    {&cEdMove::m_UntilReached},
    {&cEdMove::m_NoHorizontal},
    {&cEdMove::m_NoVertical},
    {&cEdMove::m_FlipX},
    {&cEdMove::m_FlipY},
    {&cEdMove::m_ReverseOnTurn},
    {&cEdMove::m_NoJitter},
    {&cEdMove::m_KeepFacing},
    {&cEdMove::m_SpeedType},
    {&cEdMove::m_Speed},
    {&cEdMove::m_SpeedPerClone},
    {&cEdMove::m_Distance},
    {&cEdMove::m_DistancePerClone},
    {&cEdMove::m_DistanceUnit},
    {&cEdMove::m_Aux},
    {&cEdMove::m_AuxPerClone},
    {&cEdMove::m_Inertia},
    {&cEdMove::m_MaxSpeed},
    {&cEdMove::m_TurnSpeedFactor},
    {&cEdMove::m_NoMoveAnime},
}};

// Indexed by eShotField under the same rule. An array member takes one entry per element:
// kShotFormParam1 to kShotFormParam3 are entries 2 to 4, elements 0 to 2 of m_FormParam.
constexpr std::array<cMember<cEdShot>, kShotFieldCount> kShotMembers = {{
    {&cEdShot::m_Count},
    {&cEdShot::m_Formation},
    {&cEdShot::m_FormParam, 0},
    {&cEdShot::m_FormParam, 1},
    {&cEdShot::m_FormParam, 2},
    {&cEdShot::m_Dir},
    {&cEdShot::m_AimAtTarget},
    {&cEdShot::m_AngleOffset},
    {&cEdShot::m_AngleOffsetPerClone},
    {&cEdShot::m_MirrorRotation},
    {&cEdShot::m_Spread},
    {&cEdShot::m_PosByAngle},
    {&cEdShot::m_Clones},
    {&cEdShot::m_OffsetX},
    {&cEdShot::m_OffsetXPerClone},
    {&cEdShot::m_OffsetY},
    {&cEdShot::m_OffsetYPerClone},
    {&cEdShot::m_FlipX},
    {&cEdShot::m_FlipY},
    {&cEdShot::m_Graphic},
    {&cEdShot::m_Z},
    {&cEdShot::m_Transparent},
    {&cEdShot::m_SameFaction},
    {&cEdShot::m_Faction},
    {&cEdShot::m_Enlarge},
    {&cEdShot::m_MoveType},
    {&cEdShot::m_MoveParam, 0},
    {&cEdShot::m_MoveParam, 1},
    {&cEdShot::m_MoveParam, 2},
    {&cEdShot::m_SyncAutoScroll},
    {&cEdShot::m_Speed},
    {&cEdShot::m_SpeedPerClone},
    {&cEdShot::m_UseAccel},
    {&cEdShot::m_Accel},
    {&cEdShot::m_AccelPerClone},
    {&cEdShot::m_Range},
    {&cEdShot::m_UseRange},
    {&cEdShot::m_RangePerClone},
    {&cEdShot::m_KeepAtEnd},
    {&cEdShot::m_UseLife},
    {&cEdShot::m_Life},
    {&cEdShot::m_LifePerClone},
    {&cEdShot::m_PierceBlocks},
    {&cEdShot::m_PierceCharas},
    {&cEdShot::m_VanishOnShot},
    {&cEdShot::m_VanishValue},
    {&cEdShot::m_Power},
    {&cEdShot::m_Impact},
    {&cEdShot::m_Effect},
    {&cEdShot::m_ItemPalette},
    {&cEdShot::m_Item},
    {&cEdShot::m_SummonType},
    {&cEdShot::m_FailIfPlayer},
    {&cEdShot::m_FailIfEnemy},
    {&cEdShot::m_Palette},
    {&cEdShot::m_Record},
    {&cEdShot::m_FactionType},
    {&cEdShot::m_ZeroScore},
    {&cEdShot::m_FaceOpposite},
}};

// The one floating member, the turning factor, is edited in tenths.
constexpr double kTenths = 10.0;

template <class R>
int32_t Read(const R& record, const cMember<R>& m) {
    // The lambda is compiled once per alternative, and the constexpr branches keep the subscript
    // away from scalar members, where it would not compile.
    return std::visit(
        [&](auto member) -> int32_t {
            using tMember = decltype(member);
            if constexpr (std::is_same_v<tMember, int16_t(R::*)[3]>) {
                return (record.*member)[m.element];
            } else if constexpr (std::is_same_v<tMember, double R::*>) {
                // Rounds to the nearest tenth instead of truncating: 1.26 becomes 12.6 and reads
                // as 13.
                return static_cast<int32_t>(std::lround(record.*member * kTenths));
            } else {
                return record.*member;
            }
        },
        m.member);
}

template <class R>
void Write(R& record, const cMember<R>& m, int32_t value) {
    std::visit(
        [&](auto member) {
            using tMember = decltype(member);
            if constexpr (std::is_same_v<tMember, int16_t(R::*)[3]>) {
                (record.*member)[m.element] = static_cast<int16_t>(value);
            } else if constexpr (std::is_same_v<tMember, double R::*>) {
                // kTenths is a double, so the division keeps the fraction: 15 is stored as 1.5.
                record.*member = value / kTenths;
            } else {
                using tValue = std::remove_reference_t<decltype(record.*member)>;
                // Narrowing wraps and does not clamp: 300 put into a uint8_t member becomes 44.
                // Range limits must be applied before the call.
                record.*member = static_cast<tValue>(value);
            }
        },
        m.member);
}

// Gives the address of a 16-bit field so that reading and writing share one mapping; nullptr means
// the id is not such a field.
int16_t* CommandWord(cEdCommand& c, int field) {
    switch (field) {
        case kTime:
            return &c.m_Time;
        case kTimePerClone:
            return &c.m_TimePerClone;
        case kSound:
            return &c.m_Sound;
        case kAnime:
            return &c.m_Anime;
    }
    return nullptr;
}

// The 8-bit counterpart of CommandWord. The two accept different ids, so at most one of them
// yields a pointer; kText and kFlows get nullptr from both.
uint8_t* CommandByte(cEdCommand& c, int field) {
    if (field == kParallel) return &c.m_Parallel;
    return field == kSoundOnScreenOnly ? &c.m_SoundOnScreenOnly : nullptr;
}

template <class R, std::size_t N>
const cMember<R>* MemberOf(const std::array<cMember<R>, N>& members, int index) {
    // The sign is tested before the cast, which would turn -1 into a huge index. The count itself
    // is already outside: index 32 of the move table gives nullptr.
    return index >= 0 && static_cast<std::size_t>(index) < N ? &members[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

int32_t GetField(const cEdCommand& c, cFieldId field) {
    switch (field.group) {
        case eGroup::kCommand: {
            // The helpers return writable pointers for SetField's sake, hence the cast; nothing
            // may be stored through mc.
            cEdCommand& mc = const_cast<cEdCommand&>(c);  // only read
            if (int16_t* word = CommandWord(mc, field.index)) return *word;
            if (uint8_t* byte = CommandByte(mc, field.index)) return *byte;
            return 0;
        }
        case eGroup::kMove: {
            const cMember<cEdMove>* m = MemberOf(kMoveMembers, field.index);
            // Both the record and the table entry must exist before Read dereferences them.
            return c.m_Move && m ? Read(*c.m_Move, *m) : 0;
        }
        case eGroup::kShot: {
            const cMember<cEdShot>* m = MemberOf(kShotMembers, field.index);
            return c.m_Shot && m ? Read(*c.m_Shot, *m) : 0;
        }
        case eGroup::kParam:
            // A negative index must be stopped here, since the conversion to size_t would make it
            // a large positive one.
            return field.index >= 0 ? c.Param(static_cast<std::size_t>(field.index)) : 0;
    }
    // Reached only by a group value outside the enumerators, as each case above returns.
    return 0;
}

void SetField(cEdCommand& c, cFieldId field, int32_t value) {
    switch (field.group) {
        case eGroup::kCommand:
            if (int16_t* word = CommandWord(c, field.index)) *word = static_cast<int16_t>(value);
            if (uint8_t* byte = CommandByte(c, field.index)) *byte = static_cast<uint8_t>(value);
            return;
        case eGroup::kMove:
            if (const cMember<cEdMove>* m = MemberOf(kMoveMembers, field.index); m && c.m_Move)
                Write(*c.m_Move, *m, value);
            return;
        case eGroup::kShot:
            if (const cMember<cEdShot>* m = MemberOf(kShotMembers, field.index); m && c.m_Shot)
                Write(*c.m_Shot, *m, value);
            return;
        case eGroup::kParam:
            // Writing never lengthens m_Params: with 3 elements, index 3 is dropped. The vector
            // must have its full length before a dialog stores into it.
            if (field.index >= 0 && static_cast<std::size_t>(field.index) < c.m_Params.size()) {
                c.m_Params[static_cast<std::size_t>(field.index)] = value;
            }
            return;
    }
}

}  // namespace cmd
