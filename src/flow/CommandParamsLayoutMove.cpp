// Dialog rows of the movement kinds ("ウエイト" .. "ジャンプ") and the warp.
#include "flow/CommandParamsLayoutRows.h"
#include "flow/CommandParamsWords.h"
#include "flow/CommandRecord.h"

namespace cmd::layout {
namespace {

int32_t SpeedType(const cEdCommand& c) { return MoveValue(c, kMoveSpeedType); }

// Straight-style speed block: 0 time and speed, 1 time and distance, 2 speed and distance.
constexpr cEnableRule kStraightTimeOn = [](const cEdCommand& c) { return SpeedType(c) != kSpeedSpeedAndDistance; };
// Each speed type leaves two of the three quantities editable and disables the third. Type 1, for
// example, enables time and distance, and this rule turns the speed rows off.
constexpr cEnableRule kStraightSpeedOn = [](const cEdCommand& c) { return SpeedType(c) != kSpeedTimeAndDistance; };
constexpr cEnableRule kDistanceOn = [](const cEdCommand& c) { return SpeedType(c) != kSpeedTimeAndSpeed; };

// Circular movement: 0 time, 1 speed.
constexpr int kCircleBySpeed = 1;
// Time and speed are exact opposites here, so one of the two blocks is enabled for whatever value
// is stored; a value other than 1 counts as time. The same field has other meanings in the
// straight-style block, where 1 is time and distance, so the two sets of rules can't be exchanged.
constexpr cEnableRule kCircleTimeOn = [](const cEdCommand& c) { return SpeedType(c) != kCircleBySpeed; };
constexpr cEnableRule kCircleSpeedOn = [](const cEdCommand& c) { return SpeedType(c) == kCircleBySpeed; };

constexpr cEnableRule kInertiaOn = [](const cEdCommand& c) { return MoveValue(c, kMoveInertia) != 0; };
// The animation row follows the check box that turns the movement animation off, so a record can
// be picked only while that box is set.
constexpr cEnableRule kOwnAnimeOn = [](const cEdCommand& c) { return MoveValue(c, kMoveNoMoveAnime) != 0; };

// Straight movement: by direction (0) or by target coordinates (1).
constexpr int kByTarget = 1;
constexpr int kInputDirection = 12;
// Compared with <=, so the rule depends on the order of the target types: 0 and 1 may flip, 2 and
// above may not. A new type put among the first two would shift this limit.
constexpr int kLastFlippableTargetType = 1;  // relative to the placement, or relative
bool ByTarget(const cEdCommand& c) { return MoveValue(c, kMoveDirType) == kByTarget; }
constexpr cEnableRule kByDirectionOn = [](const cEdCommand& c) { return !ByTarget(c); };
constexpr cEnableRule kByTargetOn = [](const cEdCommand& c) { return ByTarget(c); };
// Coordinates always allow the mirrored rotation; with a direction, only entry 12 turns it off,
// because the stored direction is ignored once ByTarget holds.
constexpr cEnableRule kMirrorOn = [](const cEdCommand& c) {
    return ByTarget(c) || MoveValue(c, kMoveDir) != kInputDirection;
};
// A coordinate needs both the target mode and its own check box, so X can be edited while Y stays
// disabled.
constexpr cEnableRule kTargetXOn = [](const cEdCommand& c) { return ByTarget(c) && MoveValue(c, kMoveUseTargetX); };
constexpr cEnableRule kTargetYOn = [](const cEdCommand& c) { return ByTarget(c) && MoveValue(c, kMoveUseTargetY); };
bool FlipsAllowed(const cEdCommand& c) { return MoveValue(c, kMoveTargetType) <= kLastFlippableTargetType; }
// Builds on the coordinate rule, so three things must hold: target mode, the axis in use and a
// target type of 0 or 1. With type 2 the flip is disabled even while its coordinate can be edited.
constexpr cEnableRule kFlipXOn = [](const cEdCommand& c) { return kTargetXOn(c) && FlipsAllowed(c); };
constexpr cEnableRule kFlipYOn = [](const cEdCommand& c) { return kTargetYOn(c) && FlipsAllowed(c); };

// Warp: 0 and 1 by direction and distance, 2 to target coordinates; flips
// only for target coordinates relative to the character.
constexpr int kWarpToTarget = 2;
// The warp stores its mode in the same field as the straight movement, but there the value for
// coordinates is 1 and here it is 2, so ByTarget would give the wrong answer for a warp.
bool WarpToTarget(const cEdCommand& c) { return MoveValue(c, kMoveDirType) == kWarpToTarget; }
constexpr cEnableRule kWarpByDirectionOn = [](const cEdCommand& c) { return !WarpToTarget(c); };
constexpr cEnableRule kWarpToTargetOn = [](const cEdCommand& c) { return WarpToTarget(c); };
// Narrower than FlipsAllowed: the warp accepts only target type 0, while the straight movement
// also accepts 1.
constexpr cEnableRule kWarpFlipOn = [](const cEdCommand& c) {
    return WarpToTarget(c) && MoveValue(c, kMoveTargetType) == 0;
};

// Flips mean nothing for absolute or screen coordinates: there they are cleared.
void ClearFlips(cEdCommand& c) {
    SetField(c, Move(kMoveFlipX), 0);
    SetField(c, Move(kMoveFlipY), 0);
}
// Acts only in target mode, so moving by direction leaves stored flips as they are. With mode 1
// and target type 2 both flips become 0, and going back to type 1 does not bring them back.
// Running it again changes nothing more, which suits a rule that runs after every change.
constexpr cValueRule kStraightRule = [](cEdCommand& c) {
    if (ByTarget(c) && !FlipsAllowed(c)) ClearFlips(c);
};
// Once the mode is known to be 2, the second test comes down to a target type other than 0, so
// flips set in a direction mode survive until coordinates are chosen.
constexpr cValueRule kWarpRule = [](cEdCommand& c) {
    if (WarpToTarget(c) && !kWarpFlipOn(c)) ClearFlips(c);
};

// Jump: the speed thresholds and the lowest jump only for the height taken from the speed.
constexpr int kJumpBySpeed = 2;
// Governs the two thresholds and the lowest height. The height in Param(2) carries no rule, as
// every jump type can set it.
constexpr cEnableRule kJumpBySpeedOn = [](const cEdCommand& c) { return ParamValue(c, 0) == kJumpBySpeed; };

// The rule reaches the time and its per-clone part but not the parallel flag, which stays editable
// even when the time is disabled, as in a circular movement by speed.
cRows TimeRows(cEnableRule enabled = nullptr) { return {Time(enabled), TimePerClone(enabled), Parallel()}; }

cRows SidewaysRows() {
    return {
        Check(Move(kMoveNoHorizontal), "横方向の移動を無効化"),
        Check(Move(kMoveNoVertical), "縦方向の移動を無効化"),
        Check(Move(kMoveKeepFacing), "キャラの向きを変えない"),
    };
}

// The caller names the first row because the same field is the angle of a straight or charge
// movement and the starting angle of a circular one.
cRows AngleRows(std::string_view label) {
    return {Number(Move(kMoveAngle), label, -7200, 7200), Number(Move(kMoveAnglePerClone), "＋分身値×", -7200, 7200)};
}

cFieldRow MirrorRotation(cEnableRule enabled = nullptr) {
    return Check(Move(kMoveMirrorRotation), "右向き配置なら逆回転\n（左右対称になる）", enabled);
}

// Offsets from the target, of the charge and homing movements.
cRows TargetOffsetRows() {
    // These are the same fields as the straight movement's target coordinates, but without
    // enabling rules, since the movements that use these rows have no direction mode to switch
    // them off.
    return {
        Number(Move(kMoveTargetX), "目標のズレX(bl)", -640, 640),
        Number(Move(kMoveTargetXDot), "＋(dot)", -640, 640),
        Number(Move(kMoveTargetY), "目標のズレY(bl)", -640, 640),
        Number(Move(kMoveTargetYDot), "＋(dot)", -640, 640),
        Check(Move(kMoveFlipX), "右向き配置なら反転"),
        Check(Move(kMoveFlipY), "右向き配置なら反転"),
    };
}

// The speed block, inertia, animation and time of the straight-style movements.
cRows StraightStyleRows() {
    // Shared by five kinds, so a change to a row, range or rule here alters all of their dialogs.
    // The speed type comes first because it decides which of the speed, distance and time rows are
    // enabled. The unit has no label as it sits beside the distance.
    return {
        Choice(Move(kMoveSpeedType), "設定タイプ", StraightSpeedTypes()),
        Number(Move(kMoveSpeed), "速度", -200, 200, kStraightSpeedOn),
        Number(Move(kMoveSpeedPerClone), "＋分身値×", -200, 200, kStraightSpeedOn),
        Number(Move(kMoveDistance), "距離", 1, 64, kDistanceOn),
        Number(Move(kMoveDistancePerClone), "＋分身値×", -40, 40, kDistanceOn),
        Choice(Move(kMoveDistanceUnit), "", DistanceUnits(), kDistanceOn),
        Check(Move(kMoveInertia), "慣性"),
        Number(Move(kMoveMaxSpeed), "最大速度", 0, 200, kInertiaOn),
        Special(Move(kMoveTurnSpeedFactor), eControl::kTenths, "方向転換時の速度修正", kInertiaOn, 0, 99),
        Check(Move(kMoveNoMoveAnime), "移動アニメにしない"),
        Anime(kOwnAnimeOn),
        Time(kStraightTimeOn),
        TimePerClone(kStraightTimeOn),
        Parallel(),
    };
}

}  // namespace

void AddMoveLayouts(cLayoutTable& t) {
    // Entries are assigned by kind, so a kind that is not set here or by another Add function
    // keeps an empty layout and shows no rows.
    t[kCmdWait].rows = TimeRows();

    // The order of the parts is the order in the dialog. The braced groups hold rows used only
    // here, and the helper calls between them bring in the shared blocks.
    t[kCmdStraightMove].rows = Join({
        {
            Choice(Move(kMoveDirType), "設定タイプ", StraightDirTypes()),
            Choice(Move(kMoveDir), "方向", MoveDirections(), kByDirectionOn),
        },
        AngleRows("角度"),
        {
            MirrorRotation(kMirrorOn),
            Choice(Move(kMoveTargetType), "目標タイプ", MoveTargetTypes(), kByTargetOn),
            Check(Move(kMoveUseTargetX), "目標X(bl)", kByTargetOn),
            Number(Move(kMoveTargetX), "", -640, 640, kTargetXOn),
            Number(Move(kMoveTargetXDot), "＋(dot)", -640, 640, kTargetXOn),
            Check(Move(kMoveUseTargetY), "目標Y(bl)", kByTargetOn),
            Number(Move(kMoveTargetY), "", -640, 640, kTargetYOn),
            Number(Move(kMoveTargetYDot), "＋(dot)", -640, 640, kTargetYOn),
            Check(Move(kMoveFlipX), "右向き配置なら反転", kFlipXOn),
            Check(Move(kMoveFlipY), "右向き配置なら反転", kFlipYOn),
            Check(Move(kMoveUntilReached), "目標座標に着くまで実行", kByTargetOn),
            Check(Move(kMoveNoJitter), "ブレを防止（※実行速度は低下）", kByTargetOn),
            Check(Move(kMoveReverseOnTurn), "実行途中でキャラの向きが変わったら、速度を反転", kByDirectionOn),
        },
        SidewaysRows(),
        StraightStyleRows(),
    });

    // Needed because disabling the flip rows does not change their stored values; without it a
    // flip ticked for a relative target would stay in the command after switching to an absolute
    // one.
    t[kCmdStraightMove].valueRule = kStraightRule;
    t[kCmdStraightMove].notes = Notes({"※向き固定時のみ有効"});  // of the speed reversal on turning

    t[kCmdTurnBackMove].rows = StraightStyleRows();
    t[kCmdTurnBackMove].notes = Notes({"※向き固定時であっても、折り返しの際に向きが反転する"});

    // Several fields are reused with another meaning: the distance holds the end angle, the
    // auxiliary value the radius, and the two flips reverse the rotation, the first also turning
    // the angles by 180 degrees. No value rule is set, so these flips are never cleared from here.
    t[kCmdCircleMove].rows = Join({
        {Choice(Move(kMoveDir), "回転方向", CircleRotations())},
        AngleRows("開始角度"),
        {
            Number(Move(kMoveDistance), "終了角度", -7200, 7200),
            Number(Move(kMoveDistancePerClone), "＋分身値×", -7200, 7200),
            Number(Move(kMoveAux), "半径(hbl)", 0, 20),
            Number(Move(kMoveAuxPerClone), "＋分身値×", -20, 20),
            Check(Move(kMoveFlipX), "右向き配置なら逆回転、開始・終了角度＋180度"),
            Check(Move(kMoveFlipY), "右向き配置なら逆回転"),
        },
        SidewaysRows(),
        {
            Choice(Move(kMoveSpeedType), "設定タイプ", CircleSpeedTypes()),
            Number(Move(kMoveSpeed), "速度(増加角度)", -180, 180, kCircleSpeedOn),
            Number(Move(kMoveSpeedPerClone), "＋分身値×", -180, 180, kCircleSpeedOn),
            Check(Move(kMoveNoMoveAnime), "移動アニメにしない"),
            Anime(kOwnAnimeOn),
        },
        TimeRows(kCircleTimeOn),
    });
    // The second note concerns the number of steps: from 0 to 90 at speed 30 gives exactly 3, but
    // at speed 20 gives 4.5, which leaves a small error.
    t[kCmdCircleMove].notes = Notes({
        "※「回転方向」が左回りならキャラの真上を0度とする。右回りならキャラの真下を0度とする",
        "※「（終了角度－開始角度）÷速度」が割り切れないと、若干の誤差が出る",
    });

    // The mirrored rotation takes no rule here, as this dialog has no direction type that could
    // rule it out.
    t[kCmdChargeMove].rows =
        Join({TargetOffsetRows(), AngleRows("角度"), {MirrorRotation()}, SidewaysRows(), StraightStyleRows()});

    // The auxiliary value, a radius in the circular movement, is the homing inaccuracy here. Its
    // per-clone part runs 0..10 and so can only add to it, while the other per-clone ranges in
    // these dialogs also go below zero.
    t[kCmdHomingMove].rows = Join({
        {
            Number(Move(kMoveAux), "誘導精度の悪さ", 0, 10),
            Number(Move(kMoveAuxPerClone), "＋分身値×", 0, 10),
        },
        TargetOffsetRows(),
        {Check(Move(kMoveNoJitter), "ブレを防止（※実行速度は低下）")},
        SidewaysRows(),
        StraightStyleRows(),
    });

    // Of the three sideways rows only the one that keeps the facing is offered, so it is written
    // out instead of calling SidewaysRows.
    t[kCmdAvoidScreenMove].rows = Join({
        {
            Choice(Move(kMoveDir), "方向", MoveDirections()),
            Check(Move(kMoveKeepFacing), "キャラの向きを変えない"),
        },
        StraightStyleRows(),
    });

    t[kCmdDisableMove].rows = TimeRows();
    // Adjacent string literals are joined by the compiler, so this is a single note; a comma
    // between the pieces would split it into several.
    t[kCmdDisableMove].notes = Notes({
        "※歩行キャラに対して実行する場合、重力も無効化されるので地に足が着かなくなる。（外見ではブロックに乗っているよ"
        "うに見え"
        "ても、プログラムは「ブロックに乗っていない」と判断する）",
    });

    // The facing is kept in Param(0) and not in a movement field, while animation, sound and time
    // are the common command fields.
    t[kCmdChangeDir].rows = Join({{Choice(Param(0), "向き", FacingChoices()), Anime(), Sound()}, TimeRows()});
    t[kCmdChangeDir].notes = Notes({"※このコマンドは向き固定時のみ有効"});

    // No time fields and no "並列実行": a jump always runs in parallel.
    t[kCmdJump].rows = {
        Choice(Param(0), "ジャンプタイプ", JumpTypes()),
        Number(Param(1), "最大ジャンプ　→　慣性移動速度が", 0, 200, kJumpBySpeedOn),
        Number(Param(2), "以上なら、高さ", 1, 20),
        Number(Param(3), "最小ジャンプ　→　慣性移動速度が", 0, 200, kJumpBySpeedOn),
        Number(Param(4), "以下なら、高さ", 1, 20, kJumpBySpeedOn),
        Anime(),
        Sound(),
        SoundOnScreenOnly(),
    };

    // The distance may be 0 here, while the straight-style block starts at 1. Mode 2 swaps the
    // direction rows for the coordinate rows, and both coordinates are then enabled together, with
    // no check box per axis.
    t[kCmdWarp].rows = {
        Choice(Move(kMoveDirType), "設定タイプ", WarpDirTypes()),
        Choice(Move(kMoveDir), "方向", MoveDirections(), kWarpByDirectionOn),
        Number(Move(kMoveDistance), "距離(hbl)", 0, 64, kWarpByDirectionOn),
        Number(Move(kMoveDistancePerClone), "＋分身値×", -40, 40, kWarpByDirectionOn),
        Choice(Move(kMoveTargetType), "目標タイプ", WarpTargetTypes(), kWarpToTargetOn),
        Number(Move(kMoveTargetX), "目標X(bl)", -640, 640, kWarpToTargetOn),
        Number(Move(kMoveTargetXDot), "＋(dot)", -640, 640, kWarpToTargetOn),
        Number(Move(kMoveTargetY), "目標Y(bl)", -640, 640, kWarpToTargetOn),
        Number(Move(kMoveTargetYDot), "＋(dot)", -640, 640, kWarpToTargetOn),
        Check(Move(kMoveFlipX), "右向きなら反転", kWarpFlipOn),
        Check(Move(kMoveFlipY), "右向きなら反転", kWarpFlipOn),
    };
    // Clears flips left over from target type 0 when another type is chosen, as the disabled rows
    // would otherwise keep their values.
    t[kCmdWarp].valueRule = kWarpRule;
}

}  // namespace cmd::layout
