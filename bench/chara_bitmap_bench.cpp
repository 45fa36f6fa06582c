// The rebuild of the special character bitmap cache (every entry of
// Bmp_CharaExc.dat read, masked and mirrored), on 100 entries of 640 x 480
// 8-bit bitmaps, against the machine's own limits for the same bytes: the
// 100 files read into memory fresh from the kernel, and read again into
// memory already present; and the memory the cache holds. Without arguments
// it writes the files, runs itself in several fresh processes and prints the
// median and the spread of each figure; with --run FOLDER ORDER it prints one
// run's figures as "name value" lines, taking the limit first or the rebuild
// first.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "FreshProcess.h"
#include "database/CharaBmp.h"
#include "media/BmpWrite.h"
#include "media/EditorPictures.h"
#include "persist/Path.h"
#include "platform/HugePages.h"

namespace {

constexpr int kRuns = 7;
constexpr int kEntries = 100;
constexpr int kWidth = 640, kHeight = 480;


std::string StoredName(int entry) { return "bmp\\chara_sp\\Chara" + std::to_string(entry) + ".bmp"; }

// Entries 1..100; every fourth is a giant of scale 3, whose 96-dot strips
// leave a partial strip at the right of a 640-dot sheet.
std::vector<cEdCharaBmp> Entries() {
    std::vector<cEdCharaBmp> list(kEntries + 1);
    for (int i = 1; i <= kEntries; ++i) {
        list[i].m_Path = StoredName(i);
        list[i].m_Giant = i % 4 == 0 ? 1 : 0;
        list[i].m_GiantScale = 3;
    }
    return list;
}

// Sheets of 32-dot cells, each a figure on the transparent colour, differing
// from sheet to sheet.
bool WriteSheets() {
    cBmpColourTable colours{};
    for (int i = 0; i < 256; ++i) colours[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), 128};
    std::vector<uint8_t> pixels(static_cast<std::size_t>(kWidth) * kHeight);
    for (int entry = 1; entry <= kEntries; ++entry) {
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const bool figure = x % 32 > 4 + y % 7 && x % 32 < 20 + entry % 9;
                pixels[y * kWidth + x] = figure ? static_cast<uint8_t>(16 + (x / 32 + y / 32 + entry) % 200) : 0;
            }
        }
        if (!WriteBmp8File(StoredName(entry), kWidth, kHeight, pixels, colours)) return false;
    }
    return true;
}

// Whether the C library's allocator asks for huge pages in this process.
bool AllocatorTakesHugePages() {
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    return tunables && std::strstr(tunables, "glibc.malloc.hugetlb=1");
}

// Memory fresh from the kernel, never memory the rebuild has freed,
// whichever runs first; in huge pages when the allocator asks for them.
class cFreshMemory {
public:
    explicit cFreshMemory(std::size_t bytes)
        : m_Bytes(bytes), m_At(::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)) {
        if (m_At != MAP_FAILED && AllocatorTakesHugePages()) ::madvise(m_At, bytes, MADV_HUGEPAGE);
    }
    ~cFreshMemory() {
        if (m_At != MAP_FAILED) ::munmap(m_At, m_Bytes);
    }
    cFreshMemory(const cFreshMemory&) = delete;
    cFreshMemory& operator=(const cFreshMemory&) = delete;
    bool Ok() const { return m_At != MAP_FAILED; }
    char* Begin() const { return static_cast<char*>(m_At); }
    char* End() const { return Begin() + m_Bytes; }

private:
    std::size_t m_Bytes;
    void* m_At;
};

double ReadAll(char* into, const char* end) {
    const Clock::time_point start = Clock::now();
    for (int entry = 1; entry <= kEntries; ++entry) {
        const int fd = ::open(NativePath(StoredName(entry)).c_str(), O_RDONLY | O_CLOEXEC);
        for (ssize_t n; into < end && (n = ::read(fd, into, static_cast<std::size_t>(end - into))) > 0;) into += n;
        ::close(fd);
    }
    asm volatile("" : : "g"(into) : "memory");  // the reads must happen
    return Seconds(start);
}

std::size_t FileBytes() {
    std::size_t bytes = 0;
    for (int entry = 1; entry <= kEntries; ++entry) bytes += std::filesystem::file_size(NativePath(StoredName(entry)));
    return bytes;
}

// The limits, whose memory is kept until the rebuild is done too: every
// file's bytes read into fresh memory, then again into the same memory, now
// present (the copy out of the page cache alone); and fresh memory of the
// cache's size filled, what the kernel takes to hand out the memory the cache
// must hold (plain and mirrored, each with its mask).
struct cLimits {
    cFreshMemory read{FileBytes()};
    cFreshMemory fill{std::size_t{4} * kEntries * kWidth * kHeight};
    double readFresh = 0, readWarm = 0, fillFresh = 0;

    void Measure() {
        readFresh = ReadAll(read.Begin(), read.End());
        readWarm = ReadAll(read.Begin(), read.End());
        const Clock::time_point start = Clock::now();
        std::memset(fill.Begin(), 0xFF, static_cast<std::size_t>(fill.End() - fill.Begin()));
        asm volatile("" : : "g"(fill.Begin()) : "memory");
        fillFresh = Seconds(start);
    }
};

// Pixels and masks of every picture the cache holds.
std::size_t CacheBytes(const std::vector<cDib>& cache) {
    std::size_t bytes = 0;
    for (const cDib& dib : cache) bytes += dib.RowBytes() * dib.Height() * (dib.HasMask() ? 2 : 1);
    return bytes;
}

int Run(const std::string& folder, bool limitFirst) {
    std::filesystem::current_path(folder);
    const std::vector<cEdCharaBmp> list = Entries();
    cEditorPictures pictures;
    cLimits limits;
    if (!limits.read.Ok() || !limits.fill.Ok()) return 1;
    if (limitFirst) limits.Measure();
    const std::size_t heapBefore = HeapInUse();
    const Clock::time_point start = Clock::now();
    const double cpuStart = CpuSeconds();
    const bool loaded = pictures.LoadCharaBitmaps(list);
    const double rebuild = Seconds(start);
    const double rebuildCpu = CpuSeconds() - cpuStart;
    const std::size_t heapHeld = HeapInUse() - heapBefore;
    if (!limitFirst) limits.Measure();
    if (!loaded) return 1;
    Figure("huge_pages", AllocatorTakesHugePages() ? 1 : 0);
    Figure("files_mb", static_cast<double>(limits.read.End() - limits.read.Begin()) / (1 << 20));
    Figure("read_fresh_ms", limits.readFresh * 1e3);
    Figure("read_warm_ms", limits.readWarm * 1e3);
    Figure("fill_cache_size_ms", limits.fillFresh * 1e3);
    Figure("rebuild_ms", rebuild * 1e3);
    Figure("rebuild_cpu_ms", rebuildCpu * 1e3);
    Figure("rebuild_per_fresh_read", rebuild / limits.readFresh);
    Figure("rebuild_per_warm_read", rebuild / limits.readWarm);
    Figure("rebuild_per_read_and_fill", rebuild / (limits.readFresh + limits.fillFresh));
    Figure("cache_mb", static_cast<double>(CacheBytes(pictures.m_CharaBitmaps)) / (1 << 20));
    Figure("cache_heap_mb", static_cast<double>(heapHeld) / (1 << 20));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    platform::RestartWithHugePages(argv);  // as the editor runs
    if (argc > 3 && std::strcmp(argv[1], "--run") == 0) return Run(argv[2], std::strcmp(argv[3], "limit-first") == 0);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quorvan-chara-bitmap-bench";
    std::filesystem::create_directories(folder / "bmp" / "chara_sp");
    std::filesystem::current_path(folder);
    if (!WriteSheets()) return std::fprintf(stderr, "cannot write the sheets in %s\n", folder.c_str()), 1;

    const bool ok = RunTakingTurns(kRuns, folder.string(), "rebuild-first");
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    std::filesystem::remove_all(folder);
    if (!ok) return std::fprintf(stderr, "a run failed\n"), 1;
    return 0;
}
