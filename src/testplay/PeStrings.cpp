/*
 * Walks an executable's headers to the section holding its resources, then down the resource tree
 * by type, block and language to a block of sixteen strings. cFileBytes bounds reads by the file's
 * size and cView bounds fields by their byte block; both answer nothing when out of range, and
 * LoadStringResource passes that on as no string. Offsets in the tree count from the start of the
 * section's bytes, while the data entry holds a virtual address from which the section's own must
 * be subtracted.
 */
#include "testplay/PeStrings.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <vector>

namespace {

constexpr uint32_t kStringTableType = 6;
constexpr uint32_t kJapanese = 0x0411;
// The top bit of an entry's offset marks a subdirectory and the other 31 bits are the offset:
// 0x80000018 leads to a directory at 0x18.
constexpr uint32_t kSubdirectoryBit = 0x80000000u;
// Resource sections of real programs hold icons and the like; anything
// larger than this is not a program we are looking for.
constexpr uint64_t kMaxResourceBytes = 64ull << 20;

class cFileBytes {
public:
    explicit cFileBytes(const std::string& path) : m_In(path, std::ios::binary) {
        if (m_In) {
            m_In.seekg(0, std::ios::end);
            m_Size = static_cast<uint64_t>(m_In.tellg());
        }
    }
    uint64_t Size() const { return m_Size; }
    // `count` bytes at `offset`; nothing when they do not all lie in the file.
    std::optional<std::vector<uint8_t>> Read(uint64_t offset, uint64_t count) {
        // Comparing count with the space left, rather than adding it to offset, keeps huge values
        // from wrapping round; the test on offset comes first so that the subtraction cannot wrap
        // either.
        if (!m_In || offset > m_Size || count > m_Size - offset) return std::nullopt;
        std::vector<uint8_t> bytes(static_cast<std::size_t>(count));
        m_In.seekg(static_cast<std::streamoff>(offset));
        if (!m_In.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count))) return std::nullopt;
        return bytes;
    }

private:
    std::ifstream m_In;
    uint64_t m_Size = 0;
};

// Little-endian fields of a byte block, each access checked against its end.
struct cView {
    // Only a reference, so the byte vector must outlive the view.
    const std::vector<uint8_t>& bytes;
    bool Has(uint64_t offset, uint64_t count) const { return offset <= bytes.size() && count <= bytes.size() - offset; }
    std::optional<uint32_t> U16(uint64_t offset) const {
        if (!Has(offset, 2)) return std::nullopt;
        // The low byte comes first: 34 12 reads as 0x1234.
        return uint32_t(bytes[offset]) | uint32_t(bytes[offset + 1]) << 8;
    }
    std::optional<uint32_t> U32(uint64_t offset) const {
        if (!Has(offset, 4)) return std::nullopt;
        return uint32_t(bytes[offset]) | uint32_t(bytes[offset + 1]) << 8 | uint32_t(bytes[offset + 2]) << 16 |
               uint32_t(bytes[offset + 3]) << 24;
    }
};

struct cSection {
    uint32_t virtualAddress;
    uint32_t virtualSize;
    uint32_t rawSize;
    uint32_t rawOffset;
};

// The resource section's bytes and its virtual address.
struct cResources {
    std::vector<uint8_t> bytes;
    uint32_t virtualAddress;
};

std::optional<cResources> ReadResources(cFileBytes& file) {
    // The 64 bytes just reach the end of the four-byte field at 0x3C, which tells where the PE
    // header starts.
    auto dos = file.Read(0, 64);
    if (!dos || (*dos)[0] != 'M' || (*dos)[1] != 'Z') return std::nullopt;
    auto peOffset = cView{*dos}.U32(0x3C);
    if (!peOffset) return std::nullopt;
    auto coff = file.Read(*peOffset, 24);
    if (!coff || (*coff)[0] != 'P' || (*coff)[1] != 'E' || (*coff)[2] != 0 || (*coff)[3] != 0) return std::nullopt;
    cView header{*coff};
    // The block is a four-byte signature and the 20-byte COFF header. Both fields lie inside the
    // 24 bytes just read, so they are dereferenced without a test.
    const uint32_t sectionCount = *header.U16(6);
    const uint32_t optionalSize = *header.U16(20);
    auto optional = file.Read(uint64_t(*peOffset) + 24, optionalSize);
    if (!optional) return std::nullopt;
    cView opt{*optional};
    auto magic = opt.U16(0);
    if (!magic || (*magic != 0x10b && *magic != 0x20b)) return std::nullopt;
    // The data directories start at 96 in a 32-bit header (0x10b) and at 112 in a 64-bit one
    // (0x20b). Their count is the four bytes just before them.
    const uint64_t directories = *magic == 0x10b ? 96 : 112;
    auto directoryCount = opt.U32(directories - 4);
    // Resources are directory 2, so at least three must be present. With eight bytes each, the
    // address lies at 96 + 16 = 112 in a 32-bit header.
    if (!directoryCount || *directoryCount < 3) return std::nullopt;
    auto resourceRva = opt.U32(directories + 2 * 8);
    if (!resourceRva || *resourceRva == 0) return std::nullopt;

    // The section table follows the optional header directly, 40 bytes to a section, so its place
    // depends on the size the file states.
    auto table = file.Read(uint64_t(*peOffset) + 24 + optionalSize, uint64_t(sectionCount) * 40);
    if (!table) return std::nullopt;
    cView sections{*table};
    for (uint32_t i = 0; i < sectionCount; ++i) {
        const uint64_t at = uint64_t(i) * 40;
        cSection s{*sections.U32(at + 12), *sections.U32(at + 8), *sections.U32(at + 16), *sections.U32(at + 20)};
        // Either size can be the larger: the raw one is padded for the file, and the virtual one
        // may include a tail that is not stored.
        const uint64_t extent = std::max(s.virtualSize, s.rawSize);
        // A section at 0x3000 with extent 0x1000 takes addresses 0x3000 to 0x3FFF. The first test
        // keeps the subtraction from wrapping for lower addresses.
        if (*resourceRva < s.virtualAddress || *resourceRva - uint64_t(s.virtualAddress) >= extent) continue;
        if (s.rawSize > kMaxResourceBytes) return std::nullopt;
        auto bytes = file.Read(s.rawOffset, s.rawSize);
        if (!bytes) return std::nullopt;
        return cResources{std::move(*bytes), s.virtualAddress};
    }
    return std::nullopt;
}

// The name is a number or, with its top bit set, the place of a text name, so a small numeric id
// cannot match a text name.
struct cEntry {
    uint32_t name;
    uint32_t offset;
};

// The entries of the resource directory at `offset` in the section.
std::vector<cEntry> DirectoryEntries(const cView& view, uint64_t offset) {
    std::vector<cEntry> entries;
    // The directory header is 16 bytes and ends in the two counts; the eight-byte entries follow,
    // named ones before numbered ones.
    auto named = view.U16(offset + 12);
    auto ids = view.U16(offset + 14);
    if (!named || !ids) return entries;
    for (uint32_t i = 0; i < *named + *ids; ++i) {
        auto name = view.U32(offset + 16 + uint64_t(i) * 8);
        auto target = view.U32(offset + 20 + uint64_t(i) * 8);
        // A directory cut off by the end of the section keeps the entries read so far.
        if (!name || !target) break;
        entries.push_back(cEntry{*name, *target});
    }
    return entries;
}

// The subdirectory offset of the entry with numeric name `id`.
std::optional<uint32_t> FindSubdirectory(const cView& view, uint64_t offset, uint32_t id) {
    for (const cEntry& e : DirectoryEntries(view, offset)) {
        if (e.name == id && (e.offset & kSubdirectoryBit)) return e.offset & ~kSubdirectoryBit;
    }
    return std::nullopt;
}

// The data entry of the preferred language below a name directory.
std::optional<uint32_t> PickLanguage(const cView& view, uint64_t offset) {
    std::optional<uint32_t> first;
    for (const cEntry& e : DirectoryEntries(view, offset)) {
        // Data is expected at this level, so a further subdirectory is passed over.
        if (e.offset & kSubdirectoryBit) continue;
        if (e.name == kJapanese) return e.offset;
        // Kept as the fallback while the search goes on, since the Japanese entry may come later.
        if (!first) first = e.offset;
    }
    return first;
}

}  // namespace

std::optional<std::u16string> LoadStringResource(const std::string& nativePath, unsigned id) {
    cFileBytes file(nativePath);
    auto resources = ReadResources(file);
    if (!resources) return std::nullopt;
    cView view{resources->bytes};
    auto types = FindSubdirectory(view, 0, kStringTableType);
    if (!types) return std::nullopt;
    // Blocks are numbered from 1: id 35 is in block 35 / 16 + 1 = 3, as its entry 35 % 16 = 3.
    auto names = FindSubdirectory(view, *types, id / 16 + 1);
    if (!names) return std::nullopt;
    auto dataEntry = PickLanguage(view, *names);
    if (!dataEntry) return std::nullopt;
    auto dataRva = view.U32(*dataEntry);
    auto dataSize = view.U32(*dataEntry + 4);
    if (!dataRva || !dataSize || *dataRva < resources->virtualAddress) return std::nullopt;
    const uint64_t start = *dataRva - uint64_t(resources->virtualAddress);
    // From here the whole block is known to lie in the section, so the loop below need only
    // compare with `end` before dereferencing a field.
    if (!view.Has(start, *dataSize)) return std::nullopt;

    // Sixteen entries, each a length and that many UTF-16 units.
    uint64_t at = start;
    const uint64_t end = start + *dataSize;
    for (unsigned entry = 0; entry < 16; ++entry) {
        if (at + 2 > end) return std::nullopt;
        const uint32_t length = *view.U16(at);
        at += 2;
        if (at + uint64_t(length) * 2 > end) return std::nullopt;
        if (entry == id % 16) {
            // An unused slot is stored with length zero and so counts as no string.
            if (length == 0) return std::nullopt;
            std::u16string text;
            for (uint32_t i = 0; i < length; ++i)
                text.push_back(static_cast<char16_t>(*view.U16(at + uint64_t(i) * 2)));
            return text;
        }
        // The block has no table of positions, so a string is reached only by stepping over those
        // before it.
        at += uint64_t(length) * 2;
    }
    return std::nullopt;
}
