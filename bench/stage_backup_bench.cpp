// What the backup of an overwrite save costs: the largest stage saved in
// place with its backup against the same save without one, and both against
// the machine's own limit, the same bytes written to a new file and flushed.
// Rounds alternate so that a busy moment of the machine falls on both kinds.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "persist/DataVersion.h"
#include "platform/HugePages.h"
#include "stage/StageFileSafety.h"

#include "BenchSupport.h"

namespace {

// The machine's limit for these bytes: one write into a new file, then fsync.
double RawWrite(const std::vector<char>& bytes, const char* path) {
    auto t = Clock::now();
    int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    std::size_t done = 0;
    while (fd >= 0 && done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return Seconds(t);
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int /*argc*/, char** argv) {
    platform::RestartWithHugePages(argv);  // as the editor runs
    StartProject();
    const auto folder = std::filesystem::temp_directory_path() / "quorvan-backup-bench";
    std::filesystem::create_directories(folder / "data" / "stg4");
    std::filesystem::create_directories(folder / "data" / "work");
    std::filesystem::current_path(folder);

    auto stage = std::make_unique<cEdStage>();
    stage->SetSize(512, 512, 0, 0);
    FillEveryCell(*stage);
    const char* path = "data\\stg4\\full.stg4_576";
    if (!stage->SaveFile(path)) return std::fprintf(stderr, "save failed\n"), 1;
    std::ifstream in("data/stg4/full.stg4_576", std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::printf("file: %.1f MB\n", static_cast<double>(bytes.size()) / 1e6);

    constexpr int kRounds = 3;
    std::vector<double> raw, plain, backup;
    for (int round = 0; round < kRounds; ++round) {
        raw.push_back(RawWrite(bytes, "raw.bin"));
        std::filesystem::remove("raw.bin");
        auto t = Clock::now();
        if (!stage->SaveFile(path)) return std::fprintf(stderr, "save failed\n"), 1;
        plain.push_back(Seconds(t));
        t = Clock::now();
        if (!OverwriteStageFile(*stage, path)) return std::fprintf(stderr, "save failed\n"), 1;
        backup.push_back(Seconds(t));
    }
    for (int round = 0; round < kRounds; ++round) {
        std::printf("round %d: raw write %.3f s, plain save %.3f s, save with backup %.3f s\n", round + 1, raw[round],
                    plain[round], backup[round]);
    }
    const double r = Median(raw), p = Median(plain), b = Median(backup);
    std::printf("medians: raw %.3f s, plain %.3f s, backup %.3f s\n", r, p, b);
    std::printf("save with backup / plain save: %.2f\n", b / p);
    std::printf("plain save / raw write: %.2f, save with backup / raw write: %.2f\n", p / r, b / r);
    std::filesystem::current_path(folder.parent_path());
    std::filesystem::remove_all(folder);
    return 0;
}
