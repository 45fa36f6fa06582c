#include "stage/RecordMemory.h"

#include <algorithm>
#include <string>
#include <vector>

#include "flow/CommandRecord.h"
#include "flow/CondRecord.h"
#include "flow/FlowRecords.h"
#include "flow/KeyCond.h"
#include "stage/GridGeometry.h"

namespace {

// A heap block as glibc hands it out: a size word before the bytes, rounded
// up to 16, at least 32.
std::size_t Block(std::size_t bytes) { return bytes == 0 ? 0 : std::max<std::size_t>(32, (bytes + 8 + 15) / 16 * 16); }

// A text short enough for the string's own buffer allocates nothing.
const std::size_t kInlineText = std::string().capacity();
std::size_t Heap(const std::string& s) { return s.capacity() > kInlineText ? Block(s.capacity() + 1) : 0; }

std::size_t Heap(const cEdCond&) { return 0; }
std::size_t Heap(const cEdKeyCond& k) { return Block(k.m_Keys.capacity()); }
std::size_t Heap(int32_t) { return 0; }
std::size_t Heap(const cEdFlow& f);
std::size_t Heap(const cEdCommand& c);

template <class T>
std::size_t Heap(const std::vector<T>& v) {
    std::size_t bytes = Block(v.capacity() * sizeof(T));
    for (const T& element : v) bytes += Heap(element);
    return bytes;
}

std::size_t Heap(const cEdFlow& f) { return Heap(f.m_Conds) + Heap(f.m_KeyConds) + Heap(f.m_Commands); }

std::size_t Heap(const cEdCommand& c) {
    return Heap(c.m_Text) + (c.m_Move ? Block(sizeof(cEdMove)) : 0) + (c.m_Shot ? Block(sizeof(cEdShot)) : 0) +
           Heap(c.m_Flows) + Heap(c.m_Params);
}

// What std::make_shared adds to a shared vector: the counts beside it.
const std::size_t kSharedBlock = Block(16 + sizeof(std::vector<int>));

// A list shared by several records counts for each in proportion.
template <class T>
std::size_t Heap(const cSharedList<T>& list) {
    return list.empty() ? 0 : (Heap(list.Items()) + kSharedBlock) / static_cast<std::size_t>(list.Holders());
}

}  // namespace

std::uint64_t EstimateSnapshotBytes(int width, int height) {
    const grid::cGeometry g = grid::cGeometry::For(width, height);
    return static_cast<std::uint64_t>(g.CellCount()) * (sizeof(cEdBlock) + sizeof(cEdChara) + sizeof(cEdItem));
}

std::size_t HeapBytes(const cEdBlock& r) { return Heap(r.m_Name) + Heap(r.m_Conds); }
std::size_t HeapBytes(const cEdChara& r) { return Heap(r.m_Name) + Heap(r.m_Conds) + Heap(r.m_Flows); }
std::size_t HeapBytes(const cEdItem& r) { return Heap(r.m_Name) + Heap(r.m_Conds) + Heap(r.m_Effects); }
