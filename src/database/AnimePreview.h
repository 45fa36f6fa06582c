#pragma once
// The animated previews of the database pages: the frames of an anime or of
// a bitmap effect become a looping sequence of (cell, ticks) steps, advanced
// one tick per 1/60 s; and where an effect's cell lies on its sheet.
#include <cstdint>
#include <optional>
#include <vector>

#include "database/AnimeRecords.h"
#include "database/EffectRecords.h"

inline constexpr int32_t kTicksPerTenth = 6;
inline constexpr int32_t kLoopMarker = -1;  // ticks of the step that closes the sequence

struct cAnimeStep {
    int32_t cell = 0;
    int32_t ticks = kLoopMarker;
};

// The step of one frame: ticks = time x 6, held within 0..INT32_MAX.
cAnimeStep PreviewStep(int32_t cell, int32_t time);

// One step per frame, then the loop marker. Frames are anime or effect
// frames: anything with a cell and a time in tenths of a second.
template <class Frame>
std::vector<cAnimeStep> PreviewSequence(const std::vector<Frame>& frames) {
    std::vector<cAnimeStep> steps;
    steps.reserve(frames.size() + 1);
    for (const Frame& frame : frames) steps.push_back(PreviewStep(frame.m_Cell, frame.m_Time));
    steps.push_back(cAnimeStep{});
    return steps;
}

// Plays a sequence: each frame for its ticks, round and round. A frame of
// time 0 is passed over; when no frame lasts a tick the first stands still.
class cAnimePreview {
public:
    // Starts the anime from its first frame.
    void Start(const cEdAnime& anime);
    // Starts the effect from its first frame.
    void Start(const cEdEffect& effect);
    // One tick (1/60 s) later.
    void Tick();
    // The cell to draw now: for an anime the sample start + the current
    // cell of the sample picture, for an effect the current cell of its sheet.
    int32_t Frame() const;

private:
    void Start(std::vector<cAnimeStep> steps, int32_t firstCell);
    // The next frame after `step` that lasts a tick, round the loop; the
    // first frame when none does.
    std::size_t NextShown(std::size_t step) const;

    std::vector<cAnimeStep> m_Steps{cAnimeStep{}};
    std::size_t m_Step = 0;
    int32_t m_Elapsed = 0;  // ticks spent on the current step
    int32_t m_FirstCell = 0;
};

struct cSheetRect {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const cSheetRect&, const cSheetRect&) = default;
};

// Cell `cell` of the effect's sheet of sheetWidth x sheetHeight dots: cells of
// the effect's cell size, numbered row by row from the top left, as many to a
// row as fit whole. Nothing for a cell that does not lie wholly on the sheet
// or a size that is not positive.
std::optional<cSheetRect> EffectCellRect(const cEdEffect& effect, int cell, int sheetWidth, int sheetHeight);
