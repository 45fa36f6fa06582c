// The MIDI check the sound preview runs before it plays a MIDI file, on a
// file of about 1 MB in 16 tracks, against the machine's own limit for the
// same bytes: reading the file into freshly allocated memory. Without
// arguments it writes the file, runs itself in several fresh processes and
// prints the median and the spread of each figure; with --run FILE ORDER it
// prints one run's figures as "name value" lines, taking the limit first or
// the check first.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "FreshProcess.h"
#include "media/MediaFile.h"
#include "media/MidiCheck.h"
#include "platform/HugePages.h"

namespace {

constexpr int kRuns = 7;
constexpr int kTracks = 16;
constexpr std::size_t kTrackBytes = 64 * 1024;


void PutBig(std::vector<char>& out, uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// One track of about kTrackBytes: notes in running status, now and then a
// controller, a lyric and a short system-exclusive message, as songs hold them.
std::vector<char> TrackBody(int track) {
    std::vector<char> body;
    const auto channel = static_cast<char>(track % 16);
    body.insert(body.end(), {0x00, static_cast<char>(0xC0 | channel), static_cast<char>(track * 3)});
    body.insert(body.end(), {0x00, static_cast<char>(0x90 | channel), 0x3C, 0x60});
    for (int n = 0; body.size() < kTrackBytes - 64; ++n) {
        const char key = static_cast<char>(36 + (n * 7 + track) % 48);
        body.insert(body.end(), {0x18, key, 0x60, 0x18, key, 0x00});  // on and off by velocity 0
        if (n % 64 == 63) {
            body.insert(body.end(), {0x00, static_cast<char>(0xB0 | channel), 0x07, 0x64});
            body.insert(body.end(), {0x00, static_cast<char>(0x90 | channel), key, 0x00});  // back to notes
        }
        if (n % 128 == 127) body.insert(body.end(), {0x00, static_cast<char>(0xFF), 0x05, 0x04, 'l', 'a', 'l', 'a'});
        if (n % 512 == 511) {
            body.insert(body.end(), {0x00, static_cast<char>(0xF0), 0x20});
            body.insert(body.end(), 31, 0x11);
            body.push_back(static_cast<char>(0xF7));
        }
    }
    body.insert(body.end(), {0x00, static_cast<char>(0xFF), 0x2F, 0x00});
    return body;
}

std::vector<char> SongBytes() {
    std::vector<char> out{'M', 'T', 'h', 'd'};
    PutBig(out, 6, 4);
    PutBig(out, 1, 2);  // format 1
    PutBig(out, kTracks, 2);
    PutBig(out, 480, 2);
    for (int t = 0; t < kTracks; ++t) {
        const std::vector<char> body = TrackBody(t);
        out.insert(out.end(), {'M', 'T', 'r', 'k'});
        PutBig(out, static_cast<uint32_t>(body.size()), 4);
        out.insert(out.end(), body.begin(), body.end());
    }
    return out;
}

// The limit: the file's bytes read into freshly allocated memory, which the
// caller keeps so that the check cannot be handed the same pages again.
double ReadSeconds(const std::string& path, std::unique_ptr<char[]>& fresh) {
    const Clock::time_point start = Clock::now();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const auto size = static_cast<std::size_t>(std::filesystem::file_size(path));
    fresh.reset(new char[size]);
    std::size_t done = 0;
    for (ssize_t n; done < size && (n = ::read(fd, fresh.get() + done, size - done)) > 0;) {
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    asm volatile("" : : "g"(fresh.get()) : "memory");  // the read must happen
    return Seconds(start);
}

int Run(const std::string& path, bool limitFirst) {
    std::unique_ptr<char[]> limitBytes;
    double read = 0;
    if (limitFirst) read = ReadSeconds(path, limitBytes);
    Clock::time_point start = Clock::now();
    const media::cMidiFile file = media::ReadMidiFile(path, path);
    const double readAndCheck = Seconds(start);
    if (!limitFirst) read = ReadSeconds(path, limitBytes);
    start = Clock::now();
    const media::cMidiCheck again = media::CheckMidi(file.m_Bytes);
    const double check = Seconds(start);
    if (!file.m_Check.Accepted() || again.m_Events != file.m_Check.m_Events) return 1;
    Figure("file_mb", static_cast<double>(file.m_Bytes.size()) / (1 << 20));
    Figure("events", static_cast<double>(file.m_Check.m_Events));
    Figure("read_ms", read * 1e3);
    Figure("read_and_check_ms", readAndCheck * 1e3);
    Figure("check_in_memory_ms", check * 1e3);
    Figure("read_and_check_per_read", readAndCheck / read);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    platform::RestartWithHugePages(argv);  // as the editor runs
    if (argc > 3 && std::strcmp(argv[1], "--run") == 0) return Run(argv[2], std::strcmp(argv[3], "limit-first") == 0);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quorvan-midi-bench";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "song.mid").string();
    if (!WriteMediaFile(path, SongBytes())) return std::fprintf(stderr, "cannot write %s\n", path.c_str()), 1;

    const bool ok = RunTakingTurns(kRuns, path, "check-first");
    std::filesystem::remove_all(folder);
    if (!ok) return std::fprintf(stderr, "a run failed\n"), 1;
    return 0;
}
