#include "settings/ProjectOption.h"

#include <algorithm>

#include "persist/ByteStream.h"
#include "persist/DataVersion.h"
#include "persist/PlainVector.h"
#include "persist/RecordDump.h"
#include "persist/RecordVector.h"
#include "refs/ProjectRefs.h"

namespace {

// Per situation: the first version that stores its source palettes and its
// flag vectors, and the names dumps use.
struct cCaseLayout {
    int paletteSince;
    int flagsSince;
    const char* paletteName;
    const char* flagsName;
};
constexpr cCaseLayout kCaseLayouts[kInheritCaseCount] = {
    {51, 50, "newStagePalette", "newStageInherit"},
    {70, 70, "commonPlacementPalette", "commonPlacementInherit"},
    {51, 50, "stagePlacementPalette", "stagePlacementInherit"},
};

bool FlagsStored(int c, int version) { return version >= kCaseLayouts[c].flagsSince; }

}  // namespace

cEdProjectOption::cEdProjectOption() {
    // Templates are real objects, not empty entries.
    m_TemplateBlock.graphic = 1;
    m_TemplateChara.graphic = 1;
    m_TemplateItem.graphic = 1;
    for (int c = 0; c < kInheritCaseCount; ++c) {
        for (int k = 0; k < kObjectKindCount; ++k) {
            m_DefInheritCheck[c][k] = DefaultInheritFlags(static_cast<eInheritCase>(c), static_cast<ePaletteObject>(k));
        }
    }
}

cInheritDefault cEdProjectOption::InheritDefault(eInheritCase c, ePaletteObject kind) const {
    const int offered = c == kCaseStagePlacement ? kInheritStage : kInheritCommon;
    const bool isOffered = m_DefPalette[c][kind] == static_cast<uint32_t>(offered);
    return {isOffered ? offered : kInheritNone, m_DefInheritCheck[c][kind]};
}

void cEdProjectOption::RegisterFields(int version) {
    ClearFields();
    if (version < 130) {
        AddString(&m_LegacyText[0]);
        AddDwords(&m_LegacyNumber);
        AddString(&m_LegacyText[1]);
        AddString(&m_LegacyText[2]);
    }
    for (int c = 0; c < kInheritCaseCount; ++c) {
        if (version >= kCaseLayouts[c].paletteSince)
            AddDwords(m_DefPalette[c], kObjectKindCount, kCaseLayouts[c].paletteName);
    }
    AddDwords(&m_AutoProgram, 1, "autoProgram");
    AddString(&m_ProgramPath, "programPath");
    if (version >= 142) AddDwords(&m_OldStageFiles, 1, "oldStageFiles");
}

namespace {

// One step of the history of the flag vectors: for files below `before`,
// either a group inserted at `at` or (kPadOnly) the vector brought to its
// full size with clear flags.
constexpr std::size_t kPadOnly = static_cast<std::size_t>(-1);
struct cFlagStep {
    int before;
    ePaletteObject kind;
    std::size_t at;
};
constexpr cFlagStep CharaStep(cAddedGroup group) { return {group.since, kPaletteCharas, group.at}; }
constexpr cFlagStep kFlagHistory[] = {
    {81, kPaletteCharas, kPadOnly},  // 80 or below
    {88, kPaletteBlocks, 5},        {88, kPaletteCharas, 14}, {88, kPaletteItems, 7},   {92, kPaletteBlocks, kPadOnly},
    {105, kPaletteCharas, 3},       CharaStep(kDefenceGroup), CharaStep(kBodyHitGroup), CharaStep(kScrollSyncGroup),
};

// An older file's vector, longer or shorter, is cut or filled with clear flags.
void BringToGroupCount(cInheritFlagVector& flags, ePaletteObject kind) { flags.resize(GroupCount(kind), 0); }

// The flags from `at` on move up one place (the last drops out).
void InsertGroup(cInheritFlagVector& flags, ePaletteObject kind, std::size_t at, uint8_t value) {
    BringToGroupCount(flags, kind);
    flags.insert(flags.begin() + static_cast<std::ptrdiff_t>(at), value);
    flags.pop_back();
}

// The first version whose vectors of `kind` no step touches any more: older
// files may hold vectors of any length, which the steps bring to their size.
int FlagsSettledSince(ePaletteObject kind) {
    int since = 0;
    for (const cFlagStep& step : kFlagHistory) {
        if (step.kind == kind) since = std::max(since, step.before);
    }
    return since;
}

}  // namespace

void cEdProjectOption::Load(cReader& in) {
    // Whatever an older file lacks (palettes, vectors, templates, the old
    // stage file choice before 142) keeps the value of a new project.
    *this = cEdProjectOption();
    cRecord::Load(in);
    const int version = LoadVersion();
    if (version >= 120) {
        m_TemplateBlock.Load(in);
        m_TemplateChara.Load(in);
        m_TemplateItem.Load(in);
    }
    for (int c = 0; c < kInheritCaseCount; ++c) {
        if (!FlagsStored(c, version)) continue;
        for (int kind = 0; kind < kObjectKindCount; ++kind) {
            const auto object = static_cast<ePaletteObject>(kind);
            LoadPlainVector(m_DefInheritCheck[c][kind], in,
                            FixedTableLimit(GroupCount(object), version, FlagsSettledSince(object)));
        }
    }
    if (!in.Ok()) return;
    m_LegacyNumber = 0;
    for (std::string& text : m_LegacyText) text.clear();
    // A template is where an entry starts, never something that inherits.
    m_TemplateBlock.m_bbInherit.ClearAll();
    m_TemplateChara.m_bbInherit.ClearAll();
    m_TemplateItem.m_bbInherit.ClearAll();
    if (version < kDataVersion) Migrate(version);
}

void cEdProjectOption::Save(cWriter& out) {
    cRecord::Save(out);
    m_TemplateBlock.Save(out);
    m_TemplateChara.Save(out);
    m_TemplateItem.Save(out);
    for (auto& perKind : m_DefInheritCheck) {
        for (cInheritFlagVector& flags : perKind) SavePlainVector(flags, out);
    }
}

void cEdProjectOption::DumpChildren(cJsonWriter& out) {
    out.Key("templateBlock");
    DumpRecord(m_TemplateBlock, out);
    out.Key("templateChara");
    DumpRecord(m_TemplateChara, out);
    out.Key("templateItem");
    DumpRecord(m_TemplateItem, out);
    for (int c = 0; c < kInheritCaseCount; ++c) {
        out.Key(kCaseLayouts[c].flagsName);
        out.BeginArray();
        for (const cInheritFlagVector& flags : m_DefInheritCheck[c]) DumpPlainVector(flags, out);
        out.EndArray();
    }
}

void cEdProjectOption::Migrate(int version) {
    for (int c = 0; c < kInheritCaseCount; ++c) {
        // Vectors the file did not hold already have today's layout.
        if (!FlagsStored(c, version)) continue;
        // A group that did not exist was taken from the source when placing,
        // never for a new stage entry.
        const uint8_t added = c == kCaseNewStageEntry ? 0 : 1;
        for (const cFlagStep& step : kFlagHistory) {
            if (version >= step.before) continue;
            cInheritFlagVector& flags = m_DefInheritCheck[c][step.kind];
            if (step.at == kPadOnly) {
                BringToGroupCount(flags, step.kind);
            } else {
                InsertGroup(flags, step.kind, step.at, added);
            }
        }
    }
}

cInheritFlagVector DefaultInheritFlags(eInheritCase c, ePaletteObject kind) {
    cInheritFlagVector flags(GroupCount(kind), c == kCaseNewStageEntry ? 0 : 1);
    if (c == kCaseNewStageEntry) return flags;
    // Placed objects keep their own appearance conditions, and characters
    // their facing, group and held item.
    static constexpr std::size_t kBlockOwn[] = {1};
    static constexpr std::size_t kCharaOwn[] = {4, 5, 33, 35};
    static constexpr std::size_t kItemOwn[] = {1};
    std::span<const std::size_t> own = kind == kPaletteBlocks   ? std::span<const std::size_t>(kBlockOwn)
                                       : kind == kPaletteCharas ? std::span<const std::size_t>(kCharaOwn)
                                                                : std::span<const std::size_t>(kItemOwn);
    for (std::size_t group : own) flags[group] = 0;
    return flags;
}

std::size_t GroupCount(ePaletteObject kind) {
    static constexpr std::size_t kCounts[kObjectKindCount] = {kBlockGroupCount, kCharaGroupCount, kItemGroupCount};
    return kCounts[kind];
}

const cEdProjectOption& ProjectOption() { return ProjectRefs().ProjectOption(); }
