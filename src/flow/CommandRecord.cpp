/*
 * Copies, loads, saves, dumps and compares a command together with the optional records, nested
 * flows and parameter vector it owns. The plain fields go through the base record's field table;
 * the owned parts follow them in the stream as movement, action, flows and parameters, an order
 * Load and Save must share. Load checks nesting depth, parameter count and stream state on the
 * way, and reaches migration and normalising only when those checks pass. Save normalises first,
 * so writing a command can change it in memory.
 */
#include "flow/CommandRecord.h"

#include "flow/CommandKinds.h"
#include "flow/FlowListLimits.h"
#include "flow/FlowRecords.h"
#include "persist/ByteStream.h"
#include "persist/DataVersion.h"
#include "persist/JsonWriter.h"
#include "persist/RecordDump.h"
#include "persist/RecordVector.h"

namespace {

// Commands hold flows that hold commands. Real files nest once (an item's
// "フローの変更"); a damaged file must not be able to nest deep enough to
// exhaust the stack.
constexpr int kMaxNesting = 8;
// Counts the Load calls now open on this thread, so loads on other threads do not add to the
// depth.
thread_local int tl_Nesting = 0;

// Raises the depth for one scope and lowers it on every way out, early returns included. A copy
// would lower the count a second time for one raise, hence no copying.
class cNestingGuard {
public:
    cNestingGuard() { ++tl_Nesting; }
    ~cNestingGuard() { --tl_Nesting; }
    cNestingGuard(const cNestingGuard&) = delete;
    cNestingGuard& operator=(const cNestingGuard&) = delete;
    // The count already includes this guard, so eight nested commands load and the ninth is
    // refused.
    bool TooDeep() const { return tl_Nesting > kMaxNesting; }
};

// When both sides hold a record the value is assigned in place, so the existing object and
// pointers to it stay valid.
template <class T>
void AssignOptional(std::unique_ptr<T>& to, const std::unique_ptr<T>& from) {
    if (!from)
        to.reset();
    else if (to)
        *to = *from;
    else
        to = std::make_unique<T>(*from);
}

// Any nonzero flag means present. If the flag itself cannot be read, the pointer stays as it was.
template <class T>
void LoadOptional(std::unique_ptr<T>& p, cReader& in) {
    uint32_t present = in.U32();
    if (!in.Ok()) return;
    if (!present) {
        p.reset();
        return;
    }
    p = std::make_unique<T>();  // fields the file's version lacks keep the defaults
    p->Load(in);
}

template <class T>
void SaveOptional(const std::unique_ptr<T>& p, cWriter& out) {
    out.U32(p ? 1 : 0);
    if (p) p->Save(out);
}

template <class T>
void DumpOptional(const char* key, const std::unique_ptr<T>& p, cJsonWriter& out) {
    if (!p) return;
    out.Key(key);
    DumpRecord(*p, out);
}

// Compares contents, not addresses: two absent records are equal, an absent and a present one
// differ.
template <class T>
bool SameOptional(const std::unique_ptr<T>& a, const std::unique_ptr<T>& b) {
    if (!a || !b) return !a && !b;
    return *a == *b;
}

}  // namespace

cEdCommand::cEdCommand() = default;
cEdCommand::~cEdCommand() = default;
cEdCommand::cEdCommand(cEdCommand&& other) noexcept = default;
cEdCommand& cEdCommand::operator=(cEdCommand&& other) noexcept = default;

// Copies reuse what this command already holds (its movement and action
// records, its parameter buffer): re-resolving a layer's inherited flows, as
// undo and redo do for every restored cell, then allocates nothing.
cEdCommand::cEdCommand(const cEdCommand& other) : cRecordOf<cEdCommand>(other) { *this = other; }

cEdCommand& cEdCommand::operator=(const cEdCommand& other) {
    if (this == &other) return *this;
    m_Host = other.m_Host;
    m_Kind = other.m_Kind;
    m_Text = other.m_Text;
    m_Time = other.m_Time;
    m_TimePerClone = other.m_TimePerClone;
    m_Parallel = other.m_Parallel;
    m_Sound = other.m_Sound;
    m_SoundOnScreenOnly = other.m_SoundOnScreenOnly;
    m_Anime = other.m_Anime;
    AssignOptional(m_Move, other.m_Move);
    AssignOptional(m_Shot, other.m_Shot);
    m_Params = other.m_Params;
    // Last, through a copy: `other` may sit inside these flows.
    if (m_Flows.empty() && other.m_Flows.empty()) return *this;
    std::vector<cEdFlow> flows = other.m_Flows;
    // If `other` lies in the old flows it is destroyed here, so nothing after this line may read
    // it.
    m_Flows = std::move(flows);
    return *this;
}

// A field added here must also be added to the copy assignment, which names its members one by
// one.
void cEdCommand::RegisterFields(int /*version*/) {
    ClearFields();
    AddBytes(&m_Host, 1, "host");
    AddBytes(&m_Kind, 1, "kind");
    AddString(&m_Text, "text");
    AddWords(&m_Time, 1, "time");
    AddWords(&m_TimePerClone, 1, "timePerClone");
    AddBytes(&m_Parallel, 1, "parallel");
    AddWords(&m_Sound, 1, "sound");
    AddBytes(&m_SoundOnScreenOnly, 1, "soundOnScreenOnly");
    AddWords(&m_Anime, 1, "anime");
}

void cEdCommand::Load(cReader& in) {
    cNestingGuard guard;
    if (guard.TooDeep()) {
        in.Fail("commands and flows nested too deeply");
        return;
    }
    cRecord::Load(in);
    LoadOptional(m_Move, in);
    LoadOptional(m_Shot, in);
    LoadVector(m_Flows, in, kFlowListLimit);
    uint32_t n = in.U32();
    // The limit depends on the kind, which is known only once the base has read its fields.
    const uint32_t limit =
        FixedTableLimit(static_cast<std::size_t>(MaxParamCount()), LoadVersion(), ParamsSettledSince(Kind()));
    // Checked before the vector is sized, so a refused count allocates nothing.
    if (!in.CheckCount(n, limit, sizeof(int32_t), sizeof(int32_t))) return;
    m_Params.assign(n, 0);
    in.Read(m_Params.data(), n * sizeof(int32_t));
    if (!in.Ok()) return;
    // Migration must see the parameters as the file holds them, before Normalise settles their
    // count.
    if (LoadVersion() < kDataVersion) Migrate(LoadVersion());
    Normalise();
}

void cEdCommand::Save(cWriter& out) {
    Normalise();
    cRecord::Save(out);
    SaveOptional(m_Move, out);
    SaveOptional(m_Shot, out);
    SaveVector(m_Flows, out);
    out.U32(static_cast<uint32_t>(m_Params.size()));
    out.Write(m_Params.data(), m_Params.size() * sizeof(int32_t));
}

void cEdCommand::DumpChildren(cJsonWriter& out) {
    DumpOptional("move", m_Move, out);
    DumpOptional("shot", m_Shot, out);
    if (!m_Flows.empty()) {
        out.Key("flows");
        DumpVector(m_Flows, out);
    }
    out.Key("params");
    out.BeginArray();
    for (int32_t p : m_Params) out.Int(p);
    out.EndArray();
}

// For a kind with five parameters {7, 8} becomes {7, 8, 0, 0, 0}; a longer vector loses its tail.
void cEdCommand::FitParams() {
    if (Kind() == kCmdUnknown) return;
    m_Params.resize(static_cast<std::size_t>(ParamCount(Kind())), 0);
}

bool operator==(const cEdCommand& a, const cEdCommand& b) {
    return SameOptional(a.m_Move, b.m_Move) && SameOptional(a.m_Shot, b.m_Shot) && a.m_Params == b.m_Params &&
           a.m_Flows == b.m_Flows && const_cast<cEdCommand&>(a).EqualFields(const_cast<cEdCommand&>(b)) == 1;
}

void NormaliseCommands(std::vector<cEdCommand>& commands) {
    for (cEdCommand& c : commands) c.Normalise();
}

void RepairPaletteRefs(std::vector<cEdCommand>& commands) {
    for (cEdCommand& c : commands) c.RepairPaletteRefs();
}
