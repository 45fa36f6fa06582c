// Fill, undo and redo of a whole layer of the largest stage, the memory of
// one undo step of a pen stroke, and the memory figure of a stage size.
// Without arguments it runs itself in several fresh processes and prints the
// median and the spread of each figure; with --times or --memory it prints
// one run's figures of that kind as "name value" lines.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "app/Project.h"
#include "persist/DataVersion.h"
#include "platform/HugePages.h"
#include "stage/RecordMemory.h"

namespace {

constexpr int kSide = 512;
constexpr int kRuns = 3;

void Figure(const char* name, double value) { std::printf("%s %.6g\n", name, value); }

struct cTimes {
    double wall = 0;
    double cpu = 0;  // of this process: what the work costs apart from waiting for a core
};

class cTimer {
public:
    cTimes Lap() {
        const cTimes lap{Seconds(m_Wall), CpuSeconds() - m_Cpu};
        m_Wall = Clock::now();
        m_Cpu = CpuSeconds();
        return lap;
    }

private:
    Clock::time_point m_Wall = Clock::now();
    double m_Cpu = CpuSeconds();
};

// The machine's own limit for the same bytes: as many bytes as the layer's
// records and their heap parts (flows, commands, conditions) hold, copied as
// plain bytes into freshly allocated memory.
template <class T>
cTimes CopyTimes(const std::vector<T>& layer) {
    const std::size_t records = layer.size() * sizeof(T);
    std::size_t bytes = records;
    for (const T& cell : layer) bytes += HeapBytes(cell);
    const char* from = reinterpret_cast<const char*>(layer.data());
    cTimer timer;
    std::unique_ptr<char[]> fresh(new char[bytes]);
    for (std::size_t done = 0; done < bytes; done += records) {
        std::memcpy(fresh.get() + done, from, std::min(records, bytes - done));
    }
    asm volatile("" : : "g"(fresh.get()) : "memory");  // the copy must happen
    return timer.Lap();
}

// Empties layer T, takes stage palette entry 1 of its kind as the brush and
// fills the whole layer, then undoes and redoes the fill.
template <class T>
void FillUndoRedo(const char* name, int layer) {
    cEdStage& stage = g_Project.m_Stage;
    cEdEditState& state = g_Project.m_EditState;
    stage.Layer<T>().assign(stage.Layer<T>().size(), T());
    state.RebuildHistory(stage);
    state.SetLayer(layer);
    state.SetTool(kToolFill);
    cEditTarget target = g_Project.EditTarget();
    state.TakeBrush<T>(target, kPaletteStage, 1);
    const std::string prefix = name;

    cTimer timer;
    state.PointerAtCell(target, ePointer::kLeftDown, kSide / 2, kSide / 2, false);
    state.PointerAtCell(target, ePointer::kLeftUp, kSide / 2, kSide / 2, false);
    const cTimes fill = timer.Lap();
    state.Undo(target);
    const cTimes undo = timer.Lap();
    state.Redo(target);
    const cTimes redo = timer.Lap();
    if (stage.Layer<T>()[stage.CellIndex(kSide - 1, kSide - 1)].IsEmpty()) std::fprintf(stderr, "fill failed\n");
    const cTimes copy = CopyTimes(stage.Layer<T>());  // of the filled layer

    for (const auto& [what, times] : {std::pair("fill", fill), std::pair("undo", undo), std::pair("redo", redo)}) {
        Figure((prefix + "." + what + "_ms").c_str(), times.wall * 1e3);
        Figure((prefix + "." + what + "_cpu_ms").c_str(), times.cpu * 1e3);
        Figure((prefix + "." + what + "_per_copy").c_str(), times.cpu / copy.cpu);
    }
    Figure((prefix + ".copy_ms").c_str(), copy.wall * 1e3);
    Figure((prefix + ".copy_cpu_ms").c_str(), copy.cpu * 1e3);
}

// The project's stage at the largest size, every cell of the three layers
// occupied, with entry 1 of each stage palette list as full as the cells.
cEdStage& FullStage() {
    StartProject();
    g_Project.m_bStageOpen = true;
    cEdStage& stage = g_Project.m_Stage;
    stage.SetSize(kSide, kSide, 0, 0);
    FillEveryCell(stage);
    stage.m_Palette.m_Blocks.resize(2, FullBlock());
    stage.m_Palette.m_Charas.resize(2, FullChara());
    stage.m_Palette.m_Items.resize(2, FullItem());
    return stage;
}

int Times() {
    // The memory figure of a size against what its layers really take.
    const std::size_t before = HeapInUse();
    auto empty = std::make_unique<cEdStage>();
    empty->SetSize(kSide, kSide, 0, 0);
    Figure("estimate.measured_bytes", static_cast<double>(HeapInUse() - before));
    Figure("estimate.estimate_bytes", static_cast<double>(EstimateSnapshotBytes(kSide, kSide)));
    empty.reset();

    FullStage();
    FillUndoRedo<cEdBlock>("blocks", kPaletteBlocks);
    FillUndoRedo<cEdChara>("charas", kPaletteCharas);
    FillUndoRedo<cEdItem>("items", kPaletteItems);
    return 0;
}

int PenStepMemory() {
    cEdStage& stage = FullStage();
    // One step of a 10-cell pen stroke over full character cells: what the
    // history counts, and what the heap gives back when the step goes.
    cEdEditState& state = g_Project.m_EditState;
    state.RebuildHistory(stage);
    state.SetLayer(kPaletteCharas);
    state.SetTool(kToolPen);
    cEditTarget target = g_Project.EditTarget();
    stage.m_Palette.m_Charas[1].m_Name = "another enemy";
    state.TakeBrush<cEdChara>(target, kPaletteStage, 1);
    state.PointerAtCell(target, ePointer::kLeftDown, 100, 100, false);
    for (int x = 101; x < 110; ++x) state.PointerAtCell(target, ePointer::kMove, x, 100, false);
    state.PointerAtCell(target, ePointer::kLeftUp, 109, 100, false);
    Figure("pen10.history_bytes", static_cast<double>(state.History().Bytes()));
    const std::size_t withStep = HeapInUse();  // after the first figure, which gave stdout its buffer
    state.ClearHistory();
    Figure("pen10.heap_bytes", static_cast<double>(withStep - HeapInUse()));
    return 0;
}

// Runs this program with `mode` in a fresh process and collects its figures.
bool RunChild(const char* self, const char* mode, std::map<std::string, std::vector<double>>& figures) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return false;
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        // Without the per-thread cache a freed block leaves the heap's count at once.
        if (std::strcmp(mode, "--memory") == 0)
            setenv("GLIBC_TUNABLES", "glibc.malloc.tcache_count=0:glibc.malloc.hugetlb=1", 1);
        execl(self, self, mode, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    FILE* in = fdopen(pipeFds[0], "r");
    char name[128];
    double value = 0;
    while (in && std::fscanf(in, "%127s %lf", name, &value) == 2) figures[name].push_back(value);
    if (in) std::fclose(in);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    platform::RestartWithHugePages(argv);  // as the editor runs
    if (argc > 1 && std::strcmp(argv[1], "--times") == 0) return Times();
    if (argc > 1 && std::strcmp(argv[1], "--memory") == 0) return PenStepMemory();
    std::map<std::string, std::vector<double>> figures;
    for (int run = 0; run < kRuns; ++run) {
        for (const char* mode : {"--times", "--memory"}) {
            if (!RunChild("/proc/self/exe", mode, figures)) return std::fprintf(stderr, "a run failed\n"), 1;
        }
    }
    std::printf("%-26s %12s %12s %12s   (%d fresh processes)\n", "figure", "median", "min", "max", kRuns);
    for (auto& [name, values] : figures) {
        std::sort(values.begin(), values.end());
        std::printf("%-26s %12.4g %12.4g %12.4g\n", name.c_str(), values[values.size() / 2], values.front(),
                    values.back());
    }
    return 0;
}
