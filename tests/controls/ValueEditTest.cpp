// Number boxes: what each edit leaves in the box and what OK stores.
#include <gtest/gtest.h>

#include <cstdint>

#include "controls/ValueEdit.h"

namespace {

using namespace ctl;

// Each row runs one edit with no leaving step. A value under the minimum stays while more digits
// could bring it into range: with 30 to 120, "9" may become 90, but "900" is cut to 120. The same
// holds below zero, where "-5" may grow towards -480. Integer boxes drop a fraction without
// rounding, so "2.9" gives "2". A limit put in by the edit is written with the decimals of the
// step, hence "640.00".
TEST(ValueEditTest, EachEditShowsTheLimitAtOnceAndKeepsUnfinishedInput) {
    struct cCase {
        cValueRange valueRange;
        const char* typed;
        const char* shown;
    } cases[] = {
        {RangeFor<int16_t>(0, 99), "15", "15"},
        {RangeFor<int16_t>(0, 99), "150", "99"},
        {RangeFor<int16_t>(0, 99), "007", "7"},
        {RangeFor<int16_t>(0, 99), "1x2", "12"},  // a pasted stray letter is ignored
        {RangeFor<int32_t>(-10, 10), "-", "-"},   // a lone minus waits for its digits
        {RangeFor<int32_t>(-10, 10), "-0", "-0"},
        {RangeFor<int32_t>(-10, 10), "-5", "-5"},
        {RangeFor<int32_t>(-10, 10), "5-", "5"},  // '-' only in front
        {RangeFor<int32_t>(-10, 10), "-50", "-10"},
        {RangeFor<int32_t>(5, 10), "-", "5"},    // no number below 5 can follow
        {RangeFor<int32_t>(30, 120), "9", "9"},  // on the way to 90: waits for its next digit
        {RangeFor<int32_t>(30, 120), "90", "90"},
        {RangeFor<int32_t>(30, 120), "900", "120"},
        {RangeFor<int32_t>(-480, -100), "-5", "-5"},
        {RangeFor<uint8_t>(0, 255), "300", "255"},
        {RangeFor<int8_t>(-200, 200), "-300", "-128"},  // the member's own range wins
        {RangeFor<uint32_t>(0, 4294967295.0), "4000000000", "4000000000"},
        {RangeFor<int32_t>(0, 99), "2.9", "2"},
        {RangeFor<double>(0, 10, 0.1), "0.26", "0.26"},  // a fraction stays as typed
        {RangeFor<double>(0, 10, 0.1), "0.", "0."},
        {RangeFor<double>(-640, 640, 0.01), "700", "640.00"},
        {RangeFor<double>(-640, 640, 0.01), "-", "-"},
        {RangeFor<float>(0, 5, 0.5), "9", "5.0"},
    };
    for (const cCase& c : cases) {
        // The typed text is printed on failure, because the loop would otherwise not tell which
        // row went wrong.
        EXPECT_EQ(EditValueText(c.valueRange, c.typed).text, c.shown) << c.typed;
    }
}

TEST(ValueEditTest, LeavingNormalisesAndAnEmptyBoxStandsForTheMinimumOrZero) {
    const cValueRange tenths = RangeFor<double>(0, 10, 0.1);
    // A step of 0.1 means one decimal, so 0.26 is rounded to 0.3 on leaving, although the edit
    // itself kept both digits.
    EXPECT_EQ(LeaveValueText(tenths, EditValueText(tenths, "0.26")).text, "0.3");
    // The comparison is exact, so the result must be the double nearest to 0.3. Three times 0.1
    // would give a slightly larger number and fail.
    EXPECT_EQ(ValueToApply(tenths, EditValueText(tenths, "0.26")), 0.3);

    // The range -5 to 5 contains zero, so an empty box or a lone minus means 0. In 3 to 9 zero is
    // out of range and the minimum 3 takes its place.
    const cValueRange negative = RangeFor<int32_t>(-5, 5);
    const cValueText empty = EditValueText(negative, "");
    EXPECT_TRUE(empty.bEmpty);
    EXPECT_EQ(empty.text, "");
    EXPECT_EQ(LeaveValueText(negative, empty).text, "0");
    EXPECT_EQ(LeaveValueText(negative, EditValueText(negative, "-")).text, "0");
    EXPECT_EQ(LeaveValueText(RangeFor<int32_t>(3, 9), {"", "", true}).text, "3");
    EXPECT_EQ(ValueToApply(RangeFor<int32_t>(3, 9), {"", "", true}), 3);

    const cValueRange frameRate = RangeFor<int32_t>(30, 120);
    // The unfinished "9" that the edit let stand is raised to 30 on leaving, and OK without
    // leaving first gives the same number.
    EXPECT_EQ(LeaveValueText(frameRate, EditValueText(frameRate, "9")).text, "30");
    EXPECT_EQ(ValueToApply(frameRate, EditValueText(frameRate, "9")), 30);
}

TEST(ValueEditTest, OkNeverStoresAValueOutsideTheRange) {
    // Texts a box can hold when OK is pressed, including unfinished ones.
    const cValueRange range = RangeFor<int32_t>(5, 10);
    // These states are built by hand and skip EditValueText, which shows that ValueToApply limits
    // the value by itself.
    EXPECT_EQ(ValueToApply(range, {"-", "-", false}), 5);
    EXPECT_EQ(ValueToApply(range, {"99", "", false}), 10);
    EXPECT_EQ(ValueToApply(RangeFor<double>(-1, 1, 0.01), {"-", "-", false}), 0);

    int8_t small = 0;
    // The range is narrowed to what int8_t holds, so 400 becomes 127. Without that, 400 would pass
    // the limit of 500 and wrap to -112 in the member.
    WriteMember(small, ValueToApply(RangeFor<int8_t>(-500, 500), {"400", "", false}));
    EXPECT_EQ(small, 127);
    float f = 0;
    WriteMember(f, ValueToApply(RangeFor<float>(0, 2, 0.25), {"1.3", "1.3", false}));
    // The step sets only the number of decimals. 1.3 is not a multiple of 0.25 and is not moved to
    // one.
    EXPECT_FLOAT_EQ(f, 1.3f);  // two decimals of the step 0.25
}

TEST(ValueEditTest, TheUpDownButtonsStepFromTheShownValueAndStopAtTheLimits) {
    const cValueRange fives = RangeFor<int16_t>(0, 100, 5);
    // 98 + 5 is 103 and stops at 100, and 3 - 5 below stops at 0. An empty box counts as 0, so one
    // step up gives 5.
    EXPECT_EQ(SpinValueText(fives, ShowValue(fives, 98), 1).text, "100");
    EXPECT_EQ(SpinValueText(fives, ShowValue(fives, 3), -1).text, "0");
    EXPECT_EQ(SpinValueText(fives, {"", "", true}, 1).text, "5");

    const cValueRange speed = RangeFor<double>(-480, 480, 0.01);
    // Three steps of 0.01 on 0.1 give 0.13, with the two decimals of the step rather than the one
    // typed. The lone minus below counts as 0 and steps to -0.01.
    EXPECT_EQ(SpinValueText(speed, EditValueText(speed, "0.1"), 3).text, "0.13");
    EXPECT_EQ(SpinValueText(speed, EditValueText(speed, "-"), -1).text, "-0.01");
}

TEST(ValueEditTest, DecimalsFollowTheStep) {
    EXPECT_EQ(StepDecimals(0.1), 1);
    EXPECT_EQ(StepDecimals(0.05), 2);
    EXPECT_EQ(StepDecimals(0.01), 2);
    EXPECT_EQ(StepDecimals(1.0), 0);
    EXPECT_EQ(StepDecimals(25), 0);
    EXPECT_EQ(ShowValue(RangeFor<double>(0, 10, 0.1), 0.1).text, "0.1");
    // 12 is first limited to 10, then written with the two decimals of 0.05.
    EXPECT_EQ(ShowValue(RangeFor<double>(0, 10, 0.05), 12).text, "10.00");
    EXPECT_EQ(ShowValue(RangeFor<int32_t>(0, 10, 0.5), 7).text, "7");  // integer boxes never show decimals
}

TEST(ValueEditTest, FullWidthDigitsFromTheInputMethodBecomeAscii) {
    EXPECT_EQ(TypedValueChars("１２"), "12");
    EXPECT_EQ(TypedValueChars("－３．５"), "-3.5");
    EXPECT_EQ(TypedValueChars("−7"), "-7");
    // Letters, kana, the plus sign and the emoji are dropped, and the digits left over close up to
    // "19".
    EXPECT_EQ(TypedValueChars("a1あ+😀9"), "19");
    EXPECT_EQ(EditValueText(RangeFor<int32_t>(0, 99), TypedValueChars("１２")).text, "12");
}

}  // namespace
