#include "database/PreviewClock.h"

void cPreviewClock::Start(uint64_t nowMs) {
    m_StartMs = nowMs;
    m_Ticks = 0;
}

int cPreviewClock::TicksDue(uint64_t nowMs) {
    // Counted from the start, not from the last call, so no rounding adds up.
    const uint64_t elapsedMs = nowMs > m_StartMs ? nowMs - m_StartMs : 0;
    const uint64_t due = elapsedMs * kPreviewTicksPerSecond / 1000;
    if (due <= m_Ticks) return 0;
    if (due - m_Ticks > kPreviewTicksPerSecond) {
        // Far behind (the machine slept, a modal loop held the timer): play a
        // second's worth and count on from now rather than racing through the rest.
        Start(nowMs);
        return kPreviewTicksPerSecond;
    }
    const auto ticks = static_cast<int>(due - m_Ticks);
    m_Ticks = due;
    return ticks;
}
