// Stage load and save throughput on the largest stage, memory per empty
// cell, and the cost of the whole-stage passes. Prints its figures.
#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "BenchSupport.h"
#include "app/Project.h"
#include "persist/DataVersion.h"
#include "stage/Stage.h"

int main() {
    SetDataVersion(kDataVersion, 0);
    const auto folder = std::filesystem::temp_directory_path() / "quorvan-stage-bench";
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
    constexpr int kSide = 512;
    const double cells = static_cast<double>(kSide) * kSide;

    // Memory of an empty stage, measured on the heap.
    std::size_t before = HeapInUse();
    auto empty = std::make_unique<cEdStage>();
    empty->SetSize(kSide, kSide, 0, 0);
    std::size_t emptyBytes = HeapInUse() - before;
    std::printf("empty cell, three layers: %.1f bytes (records %zu + %zu + %zu)\n", emptyBytes / cells,
                sizeof(cEdBlock), sizeof(cEdChara), sizeof(cEdItem));
    empty.reset();

    auto stage = std::make_unique<cEdStage>();
    stage->SetSize(kSide, kSide, 0, 0);
    FillEveryCell(*stage);

    auto t = Clock::now();
    stage->Normalise();
    std::printf("Normalise: %.3f s\n", Seconds(t));
    t = Clock::now();
    stage->ResolveKind<cEdBlock>();
    stage->ResolveKind<cEdChara>();
    stage->ResolveKind<cEdItem>();
    std::printf("ResolveKind, three kinds: %.3f s\n", Seconds(t));

    const char* path = "full.stg4_576";
    t = Clock::now();
    double cpu = CpuSeconds();
    if (!stage->SaveFile(path)) return std::fprintf(stderr, "save failed\n"), 1;
    double save = Seconds(t), saveCpu = CpuSeconds() - cpu;
    double megabytes = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
    std::printf("file: %.1f MB\n", megabytes);
    std::printf("save: %.3f s, %.0f MB/s (processor time %.3f s, %.0f MB/s)\n", save, megabytes / save, saveCpu,
                megabytes / saveCpu);

    auto loaded = std::make_unique<cEdStage>();
    t = Clock::now();
    cpu = CpuSeconds();
    if (!loaded->LoadFile(path)) return std::fprintf(stderr, "load failed\n"), 1;
    double load = Seconds(t), loadCpu = CpuSeconds() - cpu;
    std::printf("load: %.3f s, %.0f MB/s (processor time %.3f s, %.0f MB/s)\n", load, megabytes / load, loadCpu,
                megabytes / loadCpu);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory: %.0f MB\n", usage.ru_maxrss / 1024.0);
    std::filesystem::remove_all(folder);
    return 0;
}
