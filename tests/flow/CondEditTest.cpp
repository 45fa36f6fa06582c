/*
 * Checks the rules that keep a condition consistent while it is edited. cond::ChangeField stores
 * one field and then brings the fields that depend on it back into range, while IsEnabled and the
 * list functions answer from the condition's present state. The order of edits within a test
 * therefore matters, since each change starts from what the last one left. The keycond functions
 * do the same for press times and the key list, where the upper time may not fall below the lower.
 */
#include <gtest/gtest.h>

#include "flow/CondEdit.h"
#include "flow/KeyCondEdit.h"

namespace {

using cond::eCondField;
using F = cond::eCondField;

TEST(CondEditTest, NewConditionDefaultsPerKind) {
    struct cCase {
        int kind;
        int16_t number, rhsNumber;
        uint8_t status;
        int32_t value;
    };
    const cCase cases[] = {
        {kCondCommonVar, 1, 0, 0, 0}, {kCondStageVar, 1, 0, 0, 0},  {kCondCharaVar, 1, 0, 0, 0},
        {kCondStatus, 1, 1, 0, 0},    {kCondStateFlag, 0, 0, 1, 0}, {kCondSituation, 0, 0, 0, 0},
        {kCondDistance, 0, 0, 0, 10},
    };
    // The expected condition starts as a default cEdCond and only the five listed columns are
    // overwritten, so NewCond must leave the remaining fields at their defaults too.
    for (const cCase& c : cases) {
        cEdCond expected;
        expected.m_Kind = static_cast<uint8_t>(c.kind);
        expected.m_Number = c.number;
        expected.m_RhsNumber = c.rhsNumber;
        expected.m_Status = c.status;
        expected.m_Value = c.value;
        cEdCond made = cond::NewCond(c.kind);
        EXPECT_EQ(made, expected) << "kind " << c.kind;
        // The defaults are already what the controls can show.
        cond::ApplyValueRules(made);
        EXPECT_EQ(made, expected) << "kind " << c.kind;
    }
}

TEST(CondEditTest, ValuesAreKeptInsideTheRangesOfTheirControls) {
    struct cCase {
        int kind;
        int target, status;  // of a status condition's subject
        int32_t entered, stored;
    };
    const cCase cases[] = {
        {kCondCommonVar, 0, 0, -1000000, -999999},
        {kCondCharaVar, 0, 0, 1000000, 999999},
        {kCondDistance, 0, 0, 41, 40},
        {kCondDistance, 0, 0, -1, 0},
        {kCondStatus, kTargetSelf, kStatusMark, -200, -121},  // the operand range, not the value range
        {kCondStatus, kTargetTarget, kStatusZ, 9, 8},
        {kCondStatus, kTargetSystem, 1, 500, 480},
        {kCondStatus, kTargetSelf, kStatusHP, -5, -5},
    };
    for (const cCase& c : cases) {
        cEdCond made = cond::NewCond(c.kind);
        made.m_Target = static_cast<uint8_t>(c.target);
        made.m_Status = static_cast<uint8_t>(c.status);
        cond::ChangeField(made, F::kValue, c.entered);
        EXPECT_EQ(made.m_Value, c.stored) << "kind " << c.kind << " status " << c.status;
    }

    // The random bounds share the range; a status with a narrower range pulls
    // the enabled bounds in, and leaves the unused constant as it was.
    cEdCond random = cond::NewCond(kCondStatus);
    random.m_Value = 500;
    // With the bounds entered first, changing the status has to re-clamp fields that the edit did
    // not name: -900 and 900 end at the limits of kStatusMark, -121 and 119.
    cond::ChangeField(random, F::kRhsType, kRhsRandom);
    cond::ChangeField(random, F::kRandomMin, -900);
    cond::ChangeField(random, F::kRandomMax, 900);
    cond::ChangeField(random, F::kStatus, kStatusMark);
    EXPECT_EQ(random.m_RandomMin, -121);
    EXPECT_EQ(random.m_RandomMax, 119);
    EXPECT_EQ(random.m_Value, 500);
}

TEST(CondEditTest, StatusConditionEnablesTheSidesItUses) {
    cEdCond c = cond::NewCond(kCondStatus);
    // The condition is captured by reference, so each call reports on it as the latest ChangeField
    // left it. Results keep the order of the lists below; the fourth flag of subject, for example,
    // is kNumber.
    auto enabled = [&](std::initializer_list<eCondField> fields) {
        std::vector<bool> out;
        for (eCondField f : fields) out.push_back(cond::IsEnabled(c, f));
        return out;
    };
    const auto subject = {F::kTarget, F::kStatus, F::kVarScope, F::kNumber};
    const auto rhs = {F::kValue, F::kRandomMin, F::kRhsTarget, F::kRhsStatus, F::kRhsVarScope, F::kRhsNumber};

    // Subject "ステータス" on the character variable: its number is a character variable.
    EXPECT_EQ(enabled(subject), (std::vector<bool>{true, true, false, true}));
    EXPECT_EQ(cond::VariableListOf(c, F::kNumber), eVarList::kChara);
    cond::ChangeField(c, F::kStatus, kStatusSP);
    EXPECT_EQ(enabled(subject), (std::vector<bool>{true, true, false, false}));
    cond::ChangeField(c, F::kSubjectType, kSubjectVariable);
    EXPECT_EQ(enabled(subject), (std::vector<bool>{false, false, true, true}));
    cond::ChangeField(c, F::kVarScope, 1);
    EXPECT_EQ(cond::VariableListOf(c, F::kNumber), eVarList::kStage);

    EXPECT_EQ(enabled(rhs), (std::vector<bool>{true, false, false, false, false, false}));
    cond::ChangeField(c, F::kRhsType, kRhsRandom);
    EXPECT_EQ(enabled(rhs), (std::vector<bool>{false, true, false, false, false, false}));
    cond::ChangeField(c, F::kRhsType, kRhsStatus);
    EXPECT_EQ(enabled(rhs), (std::vector<bool>{false, false, true, true, false, true}));  // on "キャラ変数"
    // The right-hand status is still 0, but it no longer means the character variable once the
    // target is the system, so the number is disabled again.
    cond::ChangeField(c, F::kRhsTarget, kTargetSystem);
    EXPECT_EQ(enabled(rhs), (std::vector<bool>{false, false, true, true, false, false}));
    EXPECT_EQ(cond::StatusListOf(c, F::kRhsStatus).size(), 5u);
    cond::ChangeField(c, F::kRhsType, kRhsVariable);
    EXPECT_EQ(enabled(rhs), (std::vector<bool>{false, false, false, false, true, true}));
    // The subject's scope was set to 1 above, but the right-hand side has its own, still 0, and so
    // lists the common variables.
    EXPECT_EQ(cond::VariableListOf(c, F::kRhsNumber), eVarList::kCommon);
}

TEST(CondEditTest, PercentOnlyForStatusesWithAMaximumAndClearedOtherwise) {
    cEdCond c = cond::NewCond(kCondStatus);
    EXPECT_FALSE(cond::IsEnabled(c, F::kPercent));
    cond::ChangeField(c, F::kStatus, kStatusHP);
    EXPECT_TRUE(cond::IsEnabled(c, F::kPercent));
    cond::ChangeField(c, F::kPercent, 1);
    EXPECT_EQ(c.m_Percent, 1);
    // The percent flag set for HP must be cleared by this same edit; left at 1 it would stay in
    // the condition while its control is disabled.
    cond::ChangeField(c, F::kStatus, kStatusMaxHP);
    EXPECT_FALSE(cond::IsEnabled(c, F::kPercent));
    EXPECT_EQ(c.m_Percent, 0);

    // A status beyond the system's table comes back inside it.
    cond::ChangeField(c, F::kStatus, 14);
    // The system offers five statuses, 0 to 4, so 14 falls back to the last one.
    cond::ChangeField(c, F::kTarget, kTargetSystem);
    EXPECT_EQ(c.m_Status, 4);
}

TEST(CondEditTest, StateFlagListsFollowTheTargetAndTheFlag) {
    cEdCond c = cond::NewCond(kCondStateFlag);
    EXPECT_EQ(cond::FlagListOf(c).size(), 7u);
    cond::ChangeField(c, F::kStatus, 5);  // "巨大化" counts from 1
    EXPECT_EQ(c.m_Number, 1);
    cond::ChangeField(c, F::kNumber, 12);
    EXPECT_EQ(c.m_Number, 10);
    // One edit sets off two corrections: flag 5 is past the system's two flags and becomes 1, the
    // last of them, and the number, 10 until now, has to fit that flag and becomes 1.
    cond::ChangeField(c, F::kTarget, kTargetSystem);
    EXPECT_EQ(cond::FlagListOf(c).size(), 2u);
    EXPECT_EQ(c.m_Status, 1);
    EXPECT_EQ(c.m_Number, 1);

    // Situations offer no system target.
    cEdCond s = cond::NewCond(kCondSituation);
    cond::ChangeField(s, F::kTarget, kTargetSystem);
    EXPECT_EQ(s.m_Target, kTargetTarget);
    EXPECT_FALSE(cond::IsEnabled(s, F::kValue));
}

TEST(CondEditTest, KeyConditionPressTimes) {
    cEdKeyCond k = keycond::NewKeyCond();
    EXPECT_EQ(k.m_PressMin, 1);
    EXPECT_EQ(k.m_PressMax, 1);
    EXPECT_TRUE(keycond::PressTimesEnabled(k));

    // The upper field's minimum follows the lower field.
    keycond::ChangePressMax(k, 20);
    // Raising the lower time to 50 pushes the upper one up from 20. The later attempt to set 10 is
    // held at 50, and 5000 stops at 999 and takes the upper time with it.
    keycond::ChangePressMin(k, 50);
    EXPECT_EQ(keycond::PressMaxRange(k).min, 50);
    EXPECT_EQ(k.m_PressMax, 50);
    keycond::ChangePressMax(k, 10);
    EXPECT_EQ(k.m_PressMax, 50);
    keycond::ChangePressMin(k, 5000);
    EXPECT_EQ(k.m_PressMin, 999);
    EXPECT_EQ(k.m_PressMax, 999);

    // "1～∞" disables the times and keeps them as stored.
    cEdKeyCond stored;
    // An upper time below the lower one is written directly, as the edit functions would correct
    // it. It has to survive while the times are disabled; enabling them again applies the rule and
    // raises 4 to 30.
    stored.m_PressMin = 30;
    stored.m_PressMax = 4;
    keycond::ChangeAnyLength(stored, true);
    EXPECT_FALSE(keycond::PressTimesEnabled(stored));
    EXPECT_EQ(stored.m_PressMax, 4);
    keycond::ChangeAnyLength(stored, false);
    EXPECT_EQ(stored.m_PressMax, 30);
}

// A key list shorter than the keys (an old or damaged file) gets the
// missing keys as ignored, whatever "1～∞" says; its own states stay.
TEST(CondEditTest, KeyConditionListIsPaddedToEveryKey) {
    for (bool anyLength : {false, true}) {
        cEdKeyCond k;
        k.m_AnyLength = anyLength ? 1 : 0;
        k.m_Keys = {kKeyPressed, kKeyIgnored, kKeyReleased};
        keycond::ApplyValueRules(k);
        // Slot 1 was stored as kKeyIgnored, the same value the padding uses, so only slots 0 and 2
        // need setting.
        std::vector<uint8_t> expected(kKeyCount, kKeyIgnored);
        expected[0] = kKeyPressed;
        expected[2] = kKeyReleased;
        EXPECT_EQ(k.m_Keys, expected) << anyLength;
    }
}

}  // namespace
