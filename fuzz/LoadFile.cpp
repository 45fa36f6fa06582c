// Fuzzing target for one project file type, named by the environment variable
// QUORVAN_FUZZ_TYPE (a name of `quorvan4-tool types`): loads the input as the tool does and, when it is
// accepted, saves it and loads the saved file again, which must succeed. A
// load may not make the program hold more than the reader's ceiling for the
// input's size (plus the cell grid a stage's size allows; a MIDI file its own
// size and 1 MB); anything else stops the run.
#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>

#include "app/FileTypes.h"
#include "app/Project.h"
#include "persist/ByteStream.h"
#include "persist/DataVersion.h"
#include "persist/Path.h"
#include "stage/GridGeometry.h"
#include "stage/Stage.h"

namespace {

// Live heap bytes, counted through the global operator new.
std::atomic<std::size_t> g_Live{0};
std::atomic<std::size_t> g_Peak{0};

void* Allocate(std::size_t n) {
    void* p = std::malloc(n == 0 ? 1 : n);
    if (!p) throw std::bad_alloc();
    const std::size_t live = g_Live += malloc_usable_size(p);
    std::size_t peak = g_Peak;
    while (live > peak && !g_Peak.compare_exchange_weak(peak, live)) {
    }
    return p;
}

void Release(void* p) {
    if (!p) return;
    g_Live -= malloc_usable_size(p);
    std::free(p);
}

const char* TypeName() {
    const char* name = std::getenv("QUORVAN_FUZZ_TYPE");
    return name ? name : "";
}

const cFileType& Type() {
    static const cFileType* type = FileTypeByName(TypeName());
    if (!type) {
        std::fprintf(stderr, "set QUORVAN_FUZZ_TYPE to a file type (quorvan4-tool types), not '%s'\n", TypeName());
        std::exit(2);
    }
    return *type;
}

// The input's name: one the type's pattern matches ("*.stg4_*" -> "in.stg4_576").
std::string InputName() {
    std::string pattern = Type().filePattern;
    if (!pattern.starts_with("*")) return pattern;
    std::string name = "in" + pattern.substr(1);
    if (name.ends_with("_*")) name = name.substr(0, name.size() - 1) + "576";
    return name;
}

// The most a stage's cells take when its size is the largest the editor allows.
std::size_t GridAllowance() {
    if (Type().name != "stage") return 0;
    const std::size_t cells = grid::cGeometry::For(kStageMaxSide, kStageMaxSide).CellCount();
    return cells * (sizeof(cEdBlock) + sizeof(cEdChara) + sizeof(cEdItem));
}

// What a load of `size` bytes may hold. The MIDI check allocates nothing from
// what a file states: its own bytes and 1 MB besides.
std::size_t LoadCeiling(std::size_t size) {
    if (Type().name == "midi") return size + (std::size_t{1} << 20);
    return cReader::kCeilingBase + cReader::kCeilingPerFileByte * size + GridAllowance();
}

}  // namespace

// Every form that the plain delete frees must come from here too (the fuzzing
// engine itself allocates with the nothrow form).
void* operator new(std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n) { return Allocate(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return Allocate(n);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, const std::nothrow_t& tag) noexcept { return operator new(n, tag); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The seed folder is named from where the run was started.
    const char* seedDir = std::getenv("QUORVAN_FUZZ_SEED_DIR");
    const std::filesystem::path seeds = seedDir ? std::filesystem::absolute(seedDir) : std::filesystem::path();
    // Every run works in its own scratch folder with the built-in project data.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quorvan-fuzz-" + Type().name + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    if (::chdir(folder.c_str()) != 0) std::abort();
    SetDataVersion(kDataVersion, 0);
    g_Project.Reset();
    // A valid file of the type for the corpus to start from, when asked for one.
    if (!seeds.empty()) {
        auto document = Type().create();
        std::string seed = (seeds / ("default-" + InputName())).string();
        if (!document->Save(*StoredPath(seed))) std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string in = InputName();
    {
        std::ofstream(in, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    auto document = Type().create();
    const std::size_t before = g_Live;
    g_Peak = before;
    const bool accepted = document->Load(in);
    const std::size_t ceiling = LoadCeiling(size);
    if (g_Peak - before > ceiling) {
        std::fprintf(stderr, "a load of %zu bytes held %zu bytes, above its ceiling of %zu\n", size, g_Peak - before,
                     ceiling);
        std::abort();
    }
    if (!accepted) return 0;

    const std::string out = "out-" + in;
    if (!document->Save(out)) {
        std::fprintf(stderr, "an accepted file could not be saved\n");
        std::abort();
    }
    auto again = Type().create();
    if (!again->Load(out)) {
        std::fprintf(stderr, "a saved file does not load again\n");
        std::abort();
    }
    return 0;
}
