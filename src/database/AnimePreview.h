#pragma once
// The animated preview of the anime pages: the selected anime becomes a
// looping sequence of (cell, ticks) steps, advanced one tick per 1/60 s.
#include <cstdint>
#include <vector>

#include "database/AnimeRecords.h"

inline constexpr int32_t kTicksPerTenth = 6;
inline constexpr int32_t kLoopMarker = -1;  // ticks of the step that closes the sequence

struct cAnimeStep {
    int32_t cell = 0;
    int32_t ticks = kLoopMarker;
};

// One step per frame (ticks = time x 6), then the loop marker.
std::vector<cAnimeStep> PreviewSequence(const std::vector<cEdAnimeFrame>& frames);

class cAnimePreview {
public:
    // Starts the anime from its first frame.
    void Start(const cEdAnime& anime);
    // One tick (1/60 s) later.
    void Tick();
    // The sample picture's frame to draw now: sample start + the current cell.
    int32_t Frame() const;

private:
    std::vector<cAnimeStep> m_Steps{cAnimeStep{}};
    std::size_t m_Step = 0;
    int32_t m_Elapsed = 0;  // ticks spent on the current step
    int32_t m_SampleStart = 0;
};
