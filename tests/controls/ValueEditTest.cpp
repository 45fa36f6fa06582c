// Number boxes: what each edit leaves in the box and what OK stores.
#include <gtest/gtest.h>

#include <cstdint>

#include "controls/ValueEdit.h"

namespace {

using namespace ctl;

TEST(ValueEditTest, EachEditShowsTheLimitAtOnceAndKeepsUnfinishedInput) {
    struct cCase {
        cValueSpec valueSpec;
        const char* typed;
        const char* shown;
    } cases[] = {
        {SpecFor<int16_t>(0, 99), "15", "15"},
        {SpecFor<int16_t>(0, 99), "150", "99"},
        {SpecFor<int16_t>(0, 99), "007", "7"},
        {SpecFor<int16_t>(0, 99), "1x2", "12"},  // a pasted stray letter is ignored
        {SpecFor<int32_t>(-10, 10), "-", "-"},   // a lone minus waits for its digits
        {SpecFor<int32_t>(-10, 10), "-0", "-0"},
        {SpecFor<int32_t>(-10, 10), "-5", "-5"},
        {SpecFor<int32_t>(-10, 10), "5-", "5"},  // '-' only in front
        {SpecFor<int32_t>(-10, 10), "-50", "-10"},
        {SpecFor<int32_t>(5, 10), "-", "5"},  // no number below 5 can follow
        {SpecFor<int32_t>(30, 120), "9", "9"},  // on the way to 90: waits for its next digit
        {SpecFor<int32_t>(30, 120), "90", "90"},
        {SpecFor<int32_t>(30, 120), "900", "120"},
        {SpecFor<int32_t>(-480, -100), "-5", "-5"},
        {SpecFor<uint8_t>(0, 255), "300", "255"},
        {SpecFor<int8_t>(-200, 200), "-300", "-128"},  // the member's own range wins
        {SpecFor<uint32_t>(0, 4294967295.0), "4000000000", "4000000000"},
        {SpecFor<int32_t>(0, 99), "2.9", "2"},
        {SpecFor<double>(0, 10, 0.1), "0.26", "0.26"},  // a fraction stays as typed
        {SpecFor<double>(0, 10, 0.1), "0.", "0."},
        {SpecFor<double>(-640, 640, 0.01), "700", "640.00"},
        {SpecFor<double>(-640, 640, 0.01), "-", "-"},
        {SpecFor<float>(0, 5, 0.5), "9", "5.0"},
    };
    for (const cCase& c : cases) {
        EXPECT_EQ(EditValueText(c.valueSpec, c.typed).text, c.shown) << c.typed;
    }
}

TEST(ValueEditTest, LeavingNormalisesAndAnEmptyBoxStandsForTheMinimumOrZero) {
    const cValueSpec tenths = SpecFor<double>(0, 10, 0.1);
    EXPECT_EQ(LeaveValueText(tenths, EditValueText(tenths, "0.26")).text, "0.3");
    EXPECT_EQ(ValueToApply(tenths, EditValueText(tenths, "0.26")), 0.3);

    const cValueSpec negative = SpecFor<int32_t>(-5, 5);
    const cValueText empty = EditValueText(negative, "");
    EXPECT_TRUE(empty.bEmpty);
    EXPECT_EQ(empty.text, "");
    EXPECT_EQ(LeaveValueText(negative, empty).text, "0");
    EXPECT_EQ(LeaveValueText(negative, EditValueText(negative, "-")).text, "0");
    EXPECT_EQ(LeaveValueText(SpecFor<int32_t>(3, 9), {"", "", true}).text, "3");
    EXPECT_EQ(ValueToApply(SpecFor<int32_t>(3, 9), {"", "", true}), 3);

    const cValueSpec frameRate = SpecFor<int32_t>(30, 120);
    EXPECT_EQ(LeaveValueText(frameRate, EditValueText(frameRate, "9")).text, "30");
    EXPECT_EQ(ValueToApply(frameRate, EditValueText(frameRate, "9")), 30);
}

TEST(ValueEditTest, OkNeverStoresAValueOutsideTheRange) {
    // Texts a box can hold when OK is pressed, including unfinished ones.
    const cValueSpec range = SpecFor<int32_t>(5, 10);
    EXPECT_EQ(ValueToApply(range, {"-", "-", false}), 5);
    EXPECT_EQ(ValueToApply(range, {"99", "", false}), 10);
    EXPECT_EQ(ValueToApply(SpecFor<double>(-1, 1, 0.01), {"-", "-", false}), 0);

    int8_t small = 0;
    WriteMember(small, ValueToApply(SpecFor<int8_t>(-500, 500), {"400", "", false}));
    EXPECT_EQ(small, 127);
    float f = 0;
    WriteMember(f, ValueToApply(SpecFor<float>(0, 2, 0.25), {"1.3", "1.3", false}));
    EXPECT_FLOAT_EQ(f, 1.3f);  // two decimals of the step 0.25
}

TEST(ValueEditTest, TheUpDownButtonsStepFromTheShownValueAndStopAtTheLimits) {
    const cValueSpec fives = SpecFor<int16_t>(0, 100, 5);
    EXPECT_EQ(SpinValueText(fives, ShowValue(fives, 98), 1).text, "100");
    EXPECT_EQ(SpinValueText(fives, ShowValue(fives, 3), -1).text, "0");
    EXPECT_EQ(SpinValueText(fives, {"", "", true}, 1).text, "5");

    const cValueSpec speed = SpecFor<double>(-480, 480, 0.01);
    EXPECT_EQ(SpinValueText(speed, EditValueText(speed, "0.1"), 3).text, "0.13");
    EXPECT_EQ(SpinValueText(speed, EditValueText(speed, "-"), -1).text, "-0.01");
}

TEST(ValueEditTest, DecimalsFollowTheStep) {
    EXPECT_EQ(StepDecimals(0.1), 1);
    EXPECT_EQ(StepDecimals(0.05), 2);
    EXPECT_EQ(StepDecimals(0.01), 2);
    EXPECT_EQ(StepDecimals(1.0), 0);
    EXPECT_EQ(StepDecimals(25), 0);
    EXPECT_EQ(ShowValue(SpecFor<double>(0, 10, 0.1), 0.1).text, "0.1");
    EXPECT_EQ(ShowValue(SpecFor<double>(0, 10, 0.05), 12).text, "10.00");
    EXPECT_EQ(ShowValue(SpecFor<int32_t>(0, 10, 0.5), 7).text, "7");  // integer boxes never show decimals
}

TEST(ValueEditTest, FullWidthDigitsFromTheInputMethodBecomeAscii) {
    EXPECT_EQ(TypedValueChars("１２"), "12");
    EXPECT_EQ(TypedValueChars("－３．５"), "-3.5");
    EXPECT_EQ(TypedValueChars("−7"), "-7");
    EXPECT_EQ(TypedValueChars("a1あ+😀9"), "19");
    EXPECT_EQ(EditValueText(SpecFor<int32_t>(0, 99), TypedValueChars("１２")).text, "12");
}

}  // namespace
