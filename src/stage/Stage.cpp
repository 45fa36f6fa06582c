/*
 * Creates, loads, saves and dumps a whole stage. Loading runs through head, placed objects and
 * tail, then migrates old data and normalises; saving normalises first and writes the same parts
 * in the same order. A part added to one side therefore needs its counterpart at the same place in
 * the other. The dump follows that order too, but leaves out empty cells and cells beyond the
 * visible size.
 */
#include "stage/Stage.h"

#include "base/CheckedIndex.h"
#include "base/Log.h"
#include "persist/ByteStream.h"
#include "persist/DataVersion.h"
#include "persist/PlainVector.h"
#include "persist/RecordDump.h"
#include "persist/RecordVector.h"
#include "settings/SystemItems.h"
#include "stage/PaletteListsFile.h"
#include "stage/PaletteRefScope.h"

namespace {
// Remaining HP and SP joined the rankings in 181; older rankings are brought
// to the five entries whatever they held.
constexpr int kFullRankingSince = 181;
}  // namespace

cEdStage::cEdStage() { Reset(); }

std::unique_ptr<cRecord> cEdStage::CloneRecord() const {
    auto fresh = std::make_unique<cEdStage>();
    fresh->m_WheelDirection = m_WheelDirection;
    return fresh;
}

void cEdStage::Reset() {
    static_cast<cStageSettings&>(*this) = cStageSettings();
    m_Name.clear();
    // Size and layers are emptied first because SetSize keeps existing content: the 20 × 15 grid
    // below must start from nothing, not from the cells of the previous stage.
    m_Width = m_Height = m_Pitch = m_PitchShift = 0;
    m_Blocks.clear();
    m_Charas.clear();
    m_Items.clear();
    m_Palette = cPaletteLists();
    m_Backgrounds.assign(1, cEdBackground());
    m_Backgrounds[0].useColour = 1;
    m_VarNames.assign(kStageVarNameCount, cEdStageVarName());
    m_Ranking.assign(5, 1);
    m_AutoVanish = DefaultAutoVanish();
    m_WheelDirection = 0;
    SetSize(20, 15, 0, 0);
    UpdateCollisionDerived(m_CollisionLevel);
}

// Only the combined index is checked, not x and y separately. With a pitch of 32, x = 32 in row 0
// gives index 32, which is cell (0, 1), so the caller has to keep x within the width.
cEdBlock& cEdStage::BlockAt(int x, int y) { return CheckedAt(m_Blocks, static_cast<long long>(CellIndex(x, y))); }
cEdChara& cEdStage::CharaAt(int x, int y) { return CheckedAt(m_Charas, static_cast<long long>(CellIndex(x, y))); }
cEdItem& cEdStage::ItemAt(int x, int y) { return CheckedAt(m_Items, static_cast<long long>(CellIndex(x, y))); }

void cEdStage::Load(cReader& in) {
    // Until the whole stage is in, references into its palette are not judged
    // against a palette that is only half read (Normalise checks them all).
    cPaletteRefScope reading(kPaletteStage, nullptr);
    LoadHead(in);
    if (!in.Ok()) return;
    LoadPlacedObjects(in);
    LoadTail(in);
    if (!in.Ok()) return;
    // Migration comes first so that Normalise works on values in their present meaning. A stream
    // that failed earlier returns before both and leaves the stage partly filled.
    MigrateStage(LoadVersion());
    Normalise();
}

void cEdStage::LoadHead(cReader& in) {
    cRecord::Load(in);
    LoadPlainVector(m_Ranking, in, FixedTableLimit(kRankingItemCount, LoadVersion(), kFullRankingSince));
    for (cEdAutoVanish& group : m_AutoVanish) group.Load(in);
    LoadPaletteLists(m_Palette, in);
}

void cEdStage::LoadTail(cReader& in) {
    LoadVector(m_Backgrounds, in, kOpenListLimit);
    LoadVector(m_VarNames, in, kVarNameLimit);
    const int version = LoadVersion();
    if (version >= 173) ReadEndMarker(in, version);
}

// Files of 173 on carry the marker; from 174 on the editor checks it before
// opening, so a stage that does not end with it, exactly, is damaged.
void cEdStage::ReadEndMarker(cReader& in, int version) {
    const uint32_t marker = in.U32();
    if (!in.Ok() || version < kEndMarkerCheckedSince) return;
    if (marker != kStageEndMarker) {
        // The position is already past the marker, so its four bytes are taken off again: read up
        // to 104, the error is reported at 100, where the marker begins.
        in.FailAt(in.Position() - sizeof marker, "the stage does not end with its end marker (" +
                                                     std::to_string(marker) + " instead of " +
                                                     std::to_string(kStageEndMarker) + ")");
    } else if (in.Remaining() > 0) {
        in.Fail(std::to_string(in.Remaining()) + " bytes follow the end marker of the stage");
    }
}

// Normalising changes this stage itself, not a copy, so after saving the stage in memory holds the
// same repaired values as the file.
void cEdStage::Save(cWriter& out) {
    Normalise();
    cRecord::Save(out);
    SavePlainVector(m_Ranking, out);
    for (cEdAutoVanish& group : m_AutoVanish) group.Save(out);
    SavePaletteLists(m_Palette, out);
    SavePlacedObjects(out);
    SaveVector(m_Backgrounds, out);
    SaveVector(m_VarNames, out);
    out.U32(kStageEndMarker);
}

void cEdStage::MigrateStage(int version) {
    Migrate(version);
    if (version < kFullRankingSince) {
        // The resize has to come before the two writes, since an old list may hold fewer than five
        // entries. A list of three grows to five and one of eight is cut to five; entries 3 and 4
        // end up 0 even if the file had something there.
        m_Ranking.resize(kRankingItemCount, 0);
        m_Ranking[3] = m_Ranking[4] = 0;
    }
    if (version < 208) m_WheelDirection = 0;
}

void cEdStage::DumpChildren(cJsonWriter& out) {
    DumpHead(out);
    auto dumpLayer = [&](auto& cells) {
        out.Key(LayerKey(cells));
        out.BeginArray();
        // Every cell of the layer is offered, but DumpCell writes only some, so a record's place
        // in the array is not its cell index.
        for (std::size_t index = 0; index < cells.size(); ++index) DumpCell(index, cells[index], out);
        out.EndArray();
    };
    dumpLayer(m_Blocks);
    dumpLayer(m_Charas);
    dumpLayer(m_Items);
    DumpTail(out);
}

void cEdStage::DumpHead(cJsonWriter& out) {
    out.Key("ranking");
    DumpPlainVector(m_Ranking, out);
    out.Key("autoVanish");
    out.BeginArray();
    for (cEdAutoVanish& group : m_AutoVanish) DumpRecord(group, out);
    out.EndArray();
    DumpPaletteLists(m_Palette, out);
}

template <class T>
void cEdStage::DumpCell(std::size_t index, T& cell, cJsonWriter& out) const {
    // The pitch is a power of two, so the low bits of the index are the column and the rest is the
    // row. With pitch 32 and shift 5, index 53 is column 21 of row 1, which a stage 20 cells wide
    // does not show.
    const bool shown = static_cast<int>(index & static_cast<std::size_t>(m_Pitch - 1)) < m_Width &&
                       static_cast<int>(index >> m_PitchShift) < m_Height;
    if (shown && !cell.IsEmpty()) DumpRecord(cell, out);
}
// The template's body is in this source file, so other files can link only to the record types
// instantiated here.
template void cEdStage::DumpCell(std::size_t, cEdBlock&, cJsonWriter&) const;
template void cEdStage::DumpCell(std::size_t, cEdChara&, cJsonWriter&) const;
template void cEdStage::DumpCell(std::size_t, cEdItem&, cJsonWriter&) const;

void cEdStage::DumpTail(cJsonWriter& out) {
    out.Key("backgrounds");
    DumpVector(m_Backgrounds, out);
    out.Key("varNames");
    DumpVector(m_VarNames, out);
}
