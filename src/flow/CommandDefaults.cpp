/*
 * Builds new commands from a table of per-kind defaults and readies existing commands for their
 * dialogs. NewCommand sets host and kind, has PrepareForDialog size the parameters and create the
 * optional record, writes the table's values over that and finishes with the value rules. The same
 * table entry decides whether a kind uses a cEdMove or a cEdShot, so UsesMove and UsesShot follow
 * any change to it. The table is built on first use and only read afterwards.
 */
#include "flow/CommandDefaults.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "flow/CommandParamsFields.h"
#include "flow/CommandParamsLayout.h"
#include "flow/CommandRecord.h"

namespace cmd {
namespace {

// The optional record a kind needs. It is a single value, so a kind gets a cEdMove or a cEdShot,
// not both.
enum class eExtra : uint8_t { kNone, kMove, kShot };

struct cFieldValue {
    cFieldId field;
    int32_t value;
};

struct cKindDefaults {
    int16_t time = 0;
    bool bParallel = false;
    int16_t anime = 0;
    int16_t sound = 0;
    eExtra extra = eExtra::kNone;
    std::vector<cFieldValue> values;  // fields not named keep the record's own defaults (0 for parameters)
};

// The movement dialogs start at time 1 and serial (a jump has no parallel
// check box and stays parallel).
cKindDefaults Timed(eExtra extra, std::vector<cFieldValue> values = {}, bool bParallel = false) {
    return {1, bParallel, 0, 0, extra, std::move(values)};
}

// The action dialogs start at time 1 with animation 1 and sound 1.
cKindDefaults Action(int16_t time, std::vector<cFieldValue> values) {
    // Passing kShot here is what makes UsesShot true for the kinds built by this helper. The time
    // is an argument because the sword starts at 0 instead of 1.
    return {time, false, 1, 1, eExtra::kShot, std::move(values)};
}

// The dialogs without time fields ("フローの操作" onwards) keep time 0 and
// start in parallel, except the stage clear, the game wait, the message and
// the item's "フローの変更".
cKindDefaults Untimed(std::vector<cFieldValue> values = {}, bool bParallel = true, eExtra extra = eExtra::kNone) {
    return {0, bParallel, 0, 0, extra, std::move(values)};
}

// Indexed by command kind. An entry that is not assigned below keeps the defaults of
// cKindDefaults: time 0, serial, no optional record and no field values.
const std::array<cKindDefaults, kCmdKindCount>& DefaultsTable() {
    static const std::array<cKindDefaults, kCmdKindCount> table = [] {
        const cFieldValue kFastest = {Move(kMoveMaxSpeed), 200};
        std::array<cKindDefaults, kCmdKindCount> t;
        t[kCmdWait] = Timed(eExtra::kNone);
        t[kCmdStraightMove] = Timed(eExtra::kMove, {kFastest});
        t[kCmdTurnBackMove] = Timed(eExtra::kMove, {kFastest});
        t[kCmdCircleMove] = Timed(eExtra::kMove, {{Move(kMoveSpeedType), 1},
                                                  {Move(kMoveSpeed), 20},
                                                  {Move(kMoveAngle), 0},
                                                  {Move(kMoveDistance), 360},
                                                  {Move(kMoveAux), 6}});
        t[kCmdChargeMove] = Timed(eExtra::kMove, {kFastest});
        t[kCmdHomingMove] = Timed(eExtra::kMove, {{Move(kMoveAux), 0}, kFastest});
        t[kCmdAvoidScreenMove] = Timed(eExtra::kMove, {kFastest});
        // Its dialog is the one of "画面外回避移動", so it gets the same record.
        t[kCmdDisableMove] = Timed(eExtra::kMove, {kFastest});
        t[kCmdChangeDir] = Timed(eExtra::kNone, {{Param(0), 5}});
        t[kCmdJump] = Timed(eExtra::kNone, {{Param(1), 100}, {Param(2), 7}, {Param(4), 4}}, true);

        t[kCmdShot] = Action(1, {{Shot(kShotGraphic), 1},
                                 {Shot(kShotSpeed), 20},
                                 {Shot(kShotPower), 1},
                                 {Shot(kShotPierceBlocks), 1},
                                 {Shot(kShotZ), 3},
                                 {Shot(kShotEffect), 1}});
        // The sword's time follows its sword type (the kind's value rule).
        t[kCmdSword] = Action(0, {{Shot(kShotPower), 10},
                                  {Shot(kShotZ), 3},
                                  {Shot(kShotEffect), 1},
                                  {Shot(kShotPierceBlocks), 1},
                                  {Shot(kShotPierceCharas), 1},
                                  {Shot(kShotVanishOnShot), 0}});
        t[kCmdSummonBlock] = Action(
            1,
            {{Shot(kShotRecord), 1}, {Shot(kShotFailIfPlayer), 0}, {Shot(kShotFailIfEnemy), 1}, {Shot(kShotFlipX), 1}});
        t[kCmdSummonChara] = Action(
            1, {{Shot(kShotRecord), 1}, {Shot(kShotRange), 100}, {Shot(kShotUseRange), 1}, {Shot(kShotZeroScore), 1}});
        t[kCmdSummonItem] = Action(1, {{Shot(kShotRecord), 1},
                                       {Shot(kShotUseRange), 1},
                                       {Shot(kShotRange), 100},
                                       {Shot(kShotZeroScore), 1},
                                       {Shot(kShotFlipX), 1}});

        // Gives the whole range, both ends included, the plain untimed entry. This has to run
        // before the single assignments below, because it would overwrite those whose kind lies
        // within the range.
        for (int k = kCmdFlowOp; k <= kCmdRunCode; ++k) t[static_cast<std::size_t>(k)] = Untimed();
        t[kCmdStageClear] = Untimed({{Param(1), 1}}, false);
        t[kCmdGameWait] = Untimed({{Param(0), 20}}, false);
        t[kCmdMessage] = Untimed({{Param(5), 1}, {Param(7), 30}, {Param(8), 1}, {Param(14), 1}, {Param(16), 1}}, false);
        // The one untimed entry that asks for a cEdMove: its defaults are move fields, so the
        // record must exist before NewCommand writes them.
        t[kCmdWarp] = Untimed({{Move(kMoveDistance), 2}, {Move(kMoveFlipX), 0}}, true, eExtra::kMove);
        t[kCmdSetTarget] = Untimed({{Param(4), 1}, {Param(6), 1}});
        t[kCmdStatusOp] = Untimed({{Param(2), 1}, {Param(11), 1}, {Param(16), 1}});
        t[kCmdObtainItem] = Untimed({{Param(1), 1}});
        t[kCmdChangeGraphic] = Untimed({{Param(0), 1}, {Param(1), 1}});
        t[kCmdRunAnime] = Untimed({{Param(0), 1}});
        t[kCmdRunEffect] = Untimed({{Param(0), 1}, {Param(6), 100}});
        t[kCmdRunCharaEffect] = Untimed({{Param(0), 1}});
        t[kCmdRunScreenEffect] = Untimed({{Param(0), 1}});
        t[kCmdShowPicture] = Untimed({{Param(0), 1}, {Param(6), 1}, {Param(7), 100}, {Param(9), 10}});
        t[kCmdChangeBackground] = Untimed({{Param(0), 1}});
        t[kCmdPlaySound] = Untimed({{Param(0), 1}});
        t[kCmdPlayBgm] = Untimed({{Param(0), 1}});
        t[kCmdChangeFlows] = Untimed({}, false);
        return t;
    }();
    return table;
}

const cKindDefaults* DefaultsOf(eCommandKind kind) {
    // A kind outside the table yields null instead of an index past its end; ExtraOf then reports
    // no optional record and NewCommand skips the defaults.
    return kind >= 0 && kind < kCmdKindCount ? &DefaultsTable()[static_cast<std::size_t>(kind)] : nullptr;
}

eExtra ExtraOf(eCommandKind kind) {
    const cKindDefaults* d = DefaultsOf(kind);
    return d ? d->extra : eExtra::kNone;
}

}  // namespace

bool UsesMove(eCommandKind kind) { return ExtraOf(kind) == eExtra::kMove; }
bool UsesShot(eCommandKind kind) { return ExtraOf(kind) == eExtra::kShot; }

void PrepareForDialog(cEdCommand& c) {
    c.FitParams();
    // Only a missing record is created, so a command that already has one keeps its edited values
    // when its dialog opens again.
    if (UsesMove(c.Kind()) && !c.m_Move) c.m_Move = std::make_unique<cEdMove>();
    if (UsesShot(c.Kind()) && !c.m_Shot) c.m_Shot = std::make_unique<cEdShot>();
}

cEdCommand NewCommand(int host, int kindNumber) {
    cEdCommand c;
    c.m_Host = static_cast<uint8_t>(host);
    c.m_Kind = static_cast<uint8_t>(kindNumber);
    // Needs the kind set above, since the parameter length and the choice of record depend on it.
    // It also has to come before the defaults, which are written into what it creates.
    PrepareForDialog(c);
    if (const cKindDefaults* d = DefaultsOf(c.Kind())) {
        c.m_Time = d->time;
        c.m_Parallel = d->bParallel ? 1 : 0;
        c.m_Anime = d->anime;
        c.m_Sound = d->sound;
        // Overwrites only the fields the entry names. A new jump gets time 1, parallel 1 and
        // parameters 1, 2 and 4 set to 100, 7 and 4; its other parameters stay as they were.
        for (const cFieldValue& v : d->values) SetField(c, v.field, v.value);
    }
    // Runs last so that the rules see the complete set of defaults; the sword, for example, enters
    // with the table's time 0 and relies on its rule for the real one.
    ApplyValueRules(c);
    return c;
}

}  // namespace cmd
