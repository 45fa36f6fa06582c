// How soon a sound preview is heard: from the call the "再生" handler makes
// (media::PreviewSoundFile / PreviewBgmFile) to the first mixer buffer that
// holds a sample other than silence, seen by a post-mix hook, for the starter
// project's WAV, Ogg Vorbis and MIDI files, through SDL2_mixer as the editor
// opens it (SDL_AUDIODRIVER=dummy, the editor's chunk size).
//
//   sound_start_bench [--runs N]
//
// Each preview is timed once in a fresh process (the program starts itself
// again), as a user's first "再生" after the editor started: the MIDI figure
// includes loading the sound font. The machine's limit is measured in the
// same process before the preview: the time of one mixer chunk at the output
// rate, and the interval at which the driver really asks for chunks. A
// preview started at a random moment of that pace (each run waits a random
// fraction of a chunk before it) waits up to one such interval for the next
// chunk however fast it is: half a chunk on average is the floor of any
// latency here.
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/Project.h"
#include "app/ProjectLoad.h"
#include "media/SoundPreview.h"
#include "persist/DataVersion.h"
#include "persist/ProjectFiles.h"
#include "platform/Installed.h"
#include "starter/StarterMedia.h"
#include "starter/StarterProject.h"
#include "ui/platform/SdlSound.h"

#include "../FreshProcess.h"
#include "../StarterFolder.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Processor time of the process in milliseconds: what a call costs apart
// from waiting for a core on a busy machine.
double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Every chunk the mixer hands to the driver: when it was mixed and whether it
// holds sound. Written by the audio thread, read once it has been seen.
class cChunkLog {
public:
    cChunkLog() { Mix_SetPostMix(&cChunkLog::Mixed, this); }
    ~cChunkLog() { Mix_SetPostMix(nullptr, nullptr); }
    cChunkLog(const cChunkLog&) = delete;
    cChunkLog& operator=(const cChunkLog&) = delete;

    struct cChunk {
        Clock::time_point at;
        bool sound;
    };
    std::size_t Count() const { return m_Count.load(std::memory_order_acquire); }
    const cChunk& operator[](std::size_t i) const { return m_Chunks[i]; }

    // Waits (up to `limit`) until a chunk with sound was mixed after `from`.
    const cChunk* WaitForSound(Clock::time_point from, Clock::duration limit) const {
        const Clock::time_point end = Clock::now() + limit;
        std::size_t seen = 0;
        while (Clock::now() < end) {
            for (const std::size_t n = Count(); seen < n; ++seen) {
                if (m_Chunks[seen].sound && m_Chunks[seen].at >= from) return &m_Chunks[seen];
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return nullptr;
    }

private:
    static void Mixed(void* self, Uint8* stream, int length) {
        auto& log = *static_cast<cChunkLog*>(self);
        const std::size_t n = log.m_Count.load(std::memory_order_relaxed);
        if (n == log.m_Chunks.size()) return;
        log.m_Chunks[n] = {Clock::now(), std::any_of(stream, stream + length, [](Uint8 b) { return b != 0; })};
        log.m_Count.store(n + 1, std::memory_order_release);
    }

    std::array<cChunk, 4096> m_Chunks{};
    std::atomic<std::size_t> m_Count{0};
};

enum eKind { kWave, kOgg, kMidi, kKinds };
constexpr const char* kKindNames[kKinds] = {"WAV", "Ogg", "MIDI"};
constexpr double kGoalMs[kKinds] = {50, 100, 150};

bool Preview(eKind kind) {
    switch (kind) {
        case kWave:
            return media::PreviewSoundFile(starter::kChimeSound);
        case kOgg:
            return media::PreviewBgmFile(starter::kMeadowMusic, false);
        case kMidi:
            return media::PreviewBgmFile(starter::kTitleMusic, false);
        case kKinds:
            break;
    }
    return false;
}

// One fresh process: the limit, then one preview. Prints "chunk interval
// call callCpu wait latency" in milliseconds.
int Child(eKind kind, const std::string& folder) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    fs::current_path(folder);
    ui::cSdlSound sound;
    if (!sound.Open()) return 1;
    const platform::cInstalled<platform::cSound> installed(sound);
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    const double chunkMs = 1000.0 * ui::cSdlSound::kChunkFrames / rate;

    cChunkLog log;
    // Let the driver settle into its pace, then take the intervals it keeps.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    const std::size_t settled = log.Count();
    if (settled < 4) return 1;
    std::vector<double> intervals;
    for (std::size_t i = settled / 2; i + 1 < settled; ++i) intervals.push_back(Ms(log[i + 1].at - log[i].at));
    std::sort(intervals.begin(), intervals.end());
    const double intervalMs = intervals[intervals.size() / 2];
    // Nothing plays yet: a chunk with sound here would mean the hook takes
    // silence for sound.
    for (std::size_t i = 0; i < settled; ++i) {
        if (log[i].sound) return 1;
    }
    // A user clicks at any moment of the driver's pace, not a fixed time
    // after the start: each run waits a random fraction of a chunk more.
    std::random_device random;
    std::this_thread::sleep_for(std::chrono::microseconds(random() % (ui::cSdlSound::kChunkFrames * 1000000 / rate)));

    const double cpuStart = CpuMs();
    const Clock::time_point start = Clock::now();
    if (!Preview(kind)) return 1;
    const Clock::time_point returned = Clock::now();
    const double callCpuMs = CpuMs() - cpuStart;
    const cChunkLog::cChunk* heard = log.WaitForSound(start, std::chrono::seconds(5));
    if (!heard) return 1;
    // The first chunk mixed after the call returned: what pacing alone cost.
    double waitMs = 0;
    for (std::size_t i = 0; i < log.Count(); ++i) {
        if (log[i].at >= returned) {
            waitMs = Ms(log[i].at - returned);
            break;
        }
    }
    std::printf("%.6f %.6f %.6f %.6f %.6f %.6f\n", chunkMs, intervalMs, Ms(returned - start), callCpuMs, waitMs,
                Ms(heard->at - start));
    sound.StopAll();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 7;
    std::string folder;
    int kind = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--child" && i + 2 < argc) {
            kind = std::atoi(argv[++i]);
            folder = argv[++i];
        } else {
            std::fputs("usage: sound_start_bench [--runs N]\n", stderr);
            return 2;
        }
    }
    if (!folder.empty()) return kind >= 0 && kind < kKinds ? Child(static_cast<eKind>(kind), folder) : 2;

    const std::string self = fs::canonical("/proc/self/exe").string();
    const std::string project = MakeStarterFolder("sound_bench");
    if (project.empty()) {
        std::fputs("sound_start_bench: cannot write the starter project\n", stderr);
        return 1;
    }
    enum { kChunk, kInterval, kCall, kCallCpu, kWait, kLatency, kFigures };
    std::vector<double> figures[kKinds][kFigures], ratios[kKinds];
    // The kinds take turns, so that a busy moment of the machine falls on all.
    for (int r = 0; r < runs; ++r) {
        for (int k = 0; k < kKinds; ++k) {
            const cFreshProcess child = RunFreshProcess({self, "--child", std::to_string(k), project});
            std::istringstream in(child.output);
            double v[kFigures];
            int got = 0;
            while (got < kFigures && in >> v[got]) ++got;
            if (!child.ok || got != kFigures) {
                std::fprintf(stderr, "sound_start_bench: a %s run failed\n", kKindNames[k]);
                return 1;
            }
            for (int f = 0; f < kFigures; ++f) figures[k][f].push_back(v[f]);
            ratios[k].push_back(v[kLatency] / v[kChunk]);
        }
    }
    std::error_code ec;
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(project, ec);

    std::printf("runs: %d fresh processes per kind; SDL_AUDIODRIVER=dummy, %d frames a chunk\n", runs,
                ui::cSdlSound::kChunkFrames);
    std::vector<double> intervals;
    for (int k = 0; k < kKinds; ++k)
        intervals.insert(intervals.end(), figures[k][kInterval].begin(), figures[k][kInterval].end());
    std::printf("limit: one chunk at the output rate %s ms; the driver asks every %s ms\n",
                Spread(figures[0][kChunk], "%.2f").c_str(), Spread(intervals, "%.2f").c_str());
    for (int k = 0; k < kKinds; ++k) {
        std::printf(
            "%-4s heard after %s ms (goal %.0f), %s chunks; the call %s ms (processor %s ms), then %s ms "
            "to the next chunk\n",
            kKindNames[k], Spread(figures[k][kLatency], "%.1f").c_str(), kGoalMs[k], Spread(ratios[k], "%.2f").c_str(),
            Spread(figures[k][kCall], "%.1f").c_str(), Spread(figures[k][kCallCpu], "%.1f").c_str(),
            Spread(figures[k][kWait], "%.1f").c_str());
    }
    return 0;
}
