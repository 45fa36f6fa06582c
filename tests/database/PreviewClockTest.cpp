// The previews' clock: ticks at 60 a second from the steady clock, whatever
// the timer's rhythm, with a long stall capped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

#include "database/PreviewClock.h"

namespace {

constexpr uint64_t kStartMs = 987654321;  // the clock runs since the machine started

std::vector<uint64_t> Repeat(std::vector<uint64_t> pattern, std::size_t count) {
    std::vector<uint64_t> gaps;
    for (std::size_t i = 0; i < count; ++i) gaps.push_back(pattern[i % pattern.size()]);
    return gaps;
}

// The ticks each call is given, the calls coming `gaps` ms apart after the start.
std::vector<int> TicksOfCalls(const std::vector<uint64_t>& gaps) {
    cPreviewClock clock;
    clock.Start(kStartMs);
    std::vector<int> ticks;
    uint64_t now = kStartMs;
    for (uint64_t gap : gaps) ticks.push_back(clock.TicksDue(now += gap));
    return ticks;
}

TEST(PreviewClockTest, TicksFollowTheSteadyClockWhateverTheTimersRhythm) {
    const struct {
        const char* name;
        std::vector<uint64_t> gaps;  // ms between calls
        int total;                   // ticks in all
        int most;                    // the most in one call
    } cases[] = {
        {"16, 17, 17 ms: 10 s", Repeat({16, 17, 17}, 600), 600, 2},
        {"17, 17, 16 ms: 10 s", Repeat({17, 17, 16}, 600), 600, 1},
        {"every 16 ms: 10 s", Repeat({16}, 625), 600, 1},
        {"every 17 ms: 10.2 s, not slower", Repeat({17}, 600), 612, 2},
        {"every ms: 10 s", Repeat({1}, 10000), 600, 1},
        {"a minute of 16, 17, 17 ms without drift", Repeat({16, 17, 17}, 3600), 3600, 2},
        {"once, 10 s late", {10000}, 60, 60},
        {"once, exactly a second late", {1000}, 60, 60},
        {"no time passes", {0, 0, 0}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<int> ticks = TicksOfCalls(c.gaps);
        EXPECT_EQ(std::accumulate(ticks.begin(), ticks.end(), 0), c.total);
        EXPECT_EQ(*std::max_element(ticks.begin(), ticks.end()), c.most);
    }
}

TEST(PreviewClockTest, ALateWakeUpCatchesUpAndAJumpPlaysOneSecondThenGoesOnFromThere) {
    const struct {
        const char* name;
        std::vector<uint64_t> gaps;
        std::vector<int> ticks;
    } cases[] = {
        // Ticks fall due at 16.7, 33.3, 50, 66.7 … ms.
        {"regular", {17, 17, 16, 17}, {1, 1, 1, 1}},
        {"one late wake-up of 100 ms", {17, 17, 17, 100, 17, 16}, {1, 1, 1, 6, 1, 1}},
        {"early wake-ups give nothing, then two", {16, 17, 17}, {0, 1, 2}},
        {"a second and a half late", {17, 1500, 17, 16}, {1, 60, 1, 0}},
        {"an hour's jump", {17, 3600000, 17, 17, 16}, {1, 60, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TicksOfCalls(c.gaps), c.ticks);
    }
}

TEST(PreviewClockTest, StartCountsAfreshAndAClockThatGoesBackGivesNothing) {
    cPreviewClock clock;
    clock.Start(1000);
    EXPECT_EQ(clock.TicksDue(1500), 30);
    clock.Start(5000);
    EXPECT_EQ(clock.TicksDue(5016), 0);
    EXPECT_EQ(clock.TicksDue(5017), 1);
    EXPECT_EQ(clock.TicksDue(4000), 0);  // before the start
    EXPECT_EQ(clock.TicksDue(5034), 1);  // ticks already given are not given again
}

}  // namespace
