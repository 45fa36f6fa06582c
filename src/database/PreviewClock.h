#pragma once
// The pace of the animated previews: 60 ticks a second, counted from the
// steady clock, so a timer that wakes late catches up instead of slowing the
// animation down. The caller passes the clock's reading
// (platform::Shell().TickMs()).
#include <cstdint>

inline constexpr int kPreviewTicksPerSecond = 60;

class cPreviewClock {
public:
    // Counts from nowMs: tick n falls due n * 1000 / 60 ms later.
    void Start(uint64_t nowMs);
    // The ticks that fell due since the start or the last call; at most a
    // second's worth.
    int TicksDue(uint64_t nowMs);

private:
    uint64_t m_StartMs = 0;
    uint64_t m_Ticks = 0;  // handed out since the start
};
