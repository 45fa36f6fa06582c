/*
 * Checks the rule that a move given by speed and distance must have a distance in dots, divided by
 * its speed, of at least 0.10 or at most -0.10. The cases build a move command and compare the
 * validity test, the ratio text shown in the dialog and the refusal ConfirmCommand() returns, so
 * the three cannot drift apart.
 */
#include <gtest/gtest.h>

#include "flow/CommandDefaults.h"
#include "flow/CommandParamsLayout.h"
#include "flow/CommandParamsSpeed.h"
#include "flow/CommandRecord.h"
#include "support/TestProject.h"
#include "text/Sjis.h"

namespace {

class CommandParamsSpeedTest : public cTestProject {};

cEdCommand Movement(eCommandKind kind, int speedType, int distance, int unit, int speed) {
    // NewCommand() has to supply the movement record, since m_Move is used below without a check;
    // pass a kind that has one.
    cEdCommand c = cmd::NewCommand(kHostFlow, kind);
    c.m_Move->m_SpeedType = static_cast<uint8_t>(speedType);
    c.m_Move->m_Distance = static_cast<int16_t>(distance);
    c.m_Move->m_DistanceUnit = static_cast<uint8_t>(unit);
    c.m_Move->m_Speed = static_cast<int16_t>(speed);
    return c;
}

TEST_F(CommandParamsSpeedTest, DistanceOverSpeedMustReachATenth) {
    // One kDistanceHbl unit counts as 16 dots: 64 of them over speed 200 give 1024 / 200 = 5.12.
    // Validity uses the unrounded quotient, so 5 / 51 = 0.098 is refused although its text reads
    // 0.10. Speed 0 reads 0.00 and is refused.
    const struct {
        int distance, unit, speed;
        bool valid;
        const char* ratio;
    } cases[] = {
        {1, kDistanceHbl, 160, true, "0.10"},   // 16 dots
        {1, kDistanceHbl, 161, false, "0.10"},  // 0.0994, shown rounded
        {1, kDistanceHbl, -160, true, "-0.10"}, {1, kDistanceHbl, -161, false, "-0.10"},
        {1, kDistanceHbl, 0, false, "0.00"},    {5, kDistanceDot, 50, true, "0.10"},
        {5, kDistanceDot, 51, false, "0.10"},   {64, kDistanceHbl, 200, true, "5.12"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cmd::DistanceOverSpeedValid(c.distance, c.unit, c.speed), c.valid) << c.distance << "/" << c.speed;
        cEdCommand move = Movement(kCmdStraightMove, kSpeedSpeedAndDistance, c.distance, c.unit, c.speed);
        EXPECT_EQ(cmd::DistanceOverSpeedRatioText(move),
                  text::Sjis(std::string("距離(dot)÷速度　＝　") + c.ratio + " (※分身は無視)"));
        std::optional<std::string> refusal = cmd::ConfirmCommand(move);
        EXPECT_EQ(refusal.has_value(), !c.valid);
    }
    EXPECT_EQ(cmd::DistanceOverSpeedMessage(), text::Sjis("「距離÷速度」を0.10以上、または-0.10以下にして下さい！"));
    EXPECT_EQ(cmd::DistanceOverSpeedNote(), text::Sjis("※距離(dot)÷速度を0.10以上(-0.10以下)にすること"));
}

TEST_F(CommandParamsSpeedTest, RuleHoldsOnlyForStraightStyleMovesGivenBySpeedAndDistance) {
    const struct {
        eCommandKind kind;
        int speedType;
        bool applies;
    } cases[] = {
        {kCmdStraightMove, kSpeedSpeedAndDistance, true},    {kCmdTurnBackMove, kSpeedSpeedAndDistance, true},
        {kCmdChargeMove, kSpeedSpeedAndDistance, true},      {kCmdHomingMove, kSpeedSpeedAndDistance, true},
        {kCmdAvoidScreenMove, kSpeedSpeedAndDistance, true}, {kCmdStraightMove, kSpeedTimeAndSpeed, false},
        {kCmdStraightMove, kSpeedTimeAndDistance, false},    {kCmdCircleMove, kSpeedSpeedAndDistance, false},
        {kCmdDisableMove, kSpeedSpeedAndDistance, false},    {kCmdWarp, kSpeedSpeedAndDistance, false},
    };
    for (const auto& c : cases) {
        cEdCommand move = Movement(c.kind, c.speedType, 1, kDistanceHbl, 0);  // ratio 0: refused where it applies
        EXPECT_EQ(cmd::DistanceOverSpeedApplies(move), c.applies) << c.kind << " " << c.speedType;
        // Where the rule does not apply, even the ratio 0 gets past ConfirmCommand(), which
        // returns an empty optional on success.
        EXPECT_EQ(cmd::ConfirmCommand(move), c.applies ? std::optional(cmd::DistanceOverSpeedMessage()) : std::nullopt)
            << c.kind;
    }
}

}  // namespace
