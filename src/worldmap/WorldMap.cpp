/*
 * Builds, stores, resizes and tidies the world map, whose cells are one flat array laid out by the
 * width, height, pitch and shift kept beside it. Those four numbers and the array must change
 * together, so SetSize sets them all in one go and Load rejects a file in which they disagree.
 * Normalise brings the start cell and the events back inside the map on loading and saving.
 * SetSize does not call it, so both may lie outside a shrunken map until then.
 */
#include "worldmap/WorldMap.h"

#include <algorithm>

#include "base/Messages.h"
#include "persist/PlainVector.h"
#include "persist/RecordDump.h"
#include "persist/RecordVector.h"
#include "text/Sjis.h"

namespace {

// These two bound the list lengths that Load accepts; SetSize goes by grid::kMaxSide instead.
constexpr int kMaxMapWidth = 200;
constexpr int kMaxMapHeight = 150;
constexpr int kNewChipTypes = 10;
constexpr int kNewBlockedChipTypes = 5;  // the first five are impassable

std::vector<cEdMapChip> NewChipTypes() {
    std::vector<cEdMapChip> chips(kNewChipTypes);
    for (int i = 0; i < kNewChipTypes; ++i) {
        bool blocked = i < kNewBlockedChipTypes;
        chips[i].m_Blocked = blocked ? 1 : 0;
        chips[i].m_Graphic = i;
        chips[i].m_Name = text::Sjis(blocked ? "通行不可" : "通行可");
    }
    return chips;
}

// Why the stored grid cannot be used, or empty when it matches its size.
std::string GridDamage(const grid::cGeometry& stored, std::size_t cellCount) {
    if (stored.width < 1 || stored.height < 1 || stored.width > grid::kMaxSide || stored.height > grid::kMaxSide) {
        return "world map size " + std::to_string(stored.width) + " x " + std::to_string(stored.height) +
               " is out of range";
    }
    // The sides are known to be in range by now, so the geometry they call for can be worked out
    // and compared. A wrong pitch would make cell lookups land in the wrong row.
    grid::cGeometry expected = grid::cGeometry::For(stored.width, stored.height);
    if (stored.pitch != expected.pitch || stored.shift != expected.shift) {
        return "world map pitch " + std::to_string(stored.pitch) + " does not fit its width " +
               std::to_string(stored.width);
    }
    if (cellCount != expected.CellCount()) {
        return "world map holds " + std::to_string(cellCount) + " cells instead of " +
               std::to_string(expected.CellCount());
    }
    return {};
}

}  // namespace

// Geometry() can be used here because the size, pitch and shift are declared before m_Cells and so
// are already initialised.
cEdWorldMap::cEdWorldMap()
    : m_Title(text::Sjis("ワールド")), m_Chips(NewChipTypes()), m_Cells(Geometry().CellCount(), 0), m_Templates(1) {
    m_Templates[0].m_Name = text::Sjis("デフォルト");
}

void cEdWorldMap::RegisterFields(int /*version*/) {
    ClearFields();
    AddDwords(&m_Width, 1, "width");
    AddDwords(&m_Height, 1, "height");
    AddDwords(&m_Pitch, 1, "pitch");
    AddDwords(&m_PitchShift, 1, "pitchShift");
    AddDwords(&m_StartX, 1, "startX");
    AddDwords(&m_StartY, 1, "startY");
    AddDwords(&m_BackColour, 1, "backColour");
    AddDwords(&m_UseBackImage, 1, "useBackImage");
    AddString(&m_Title, "title");
    AddString(&m_BackImage, "backImage");
}

void cEdWorldMap::Load(cReader& in) {
    cRecord::Load(in);
    // The settings dialog makes maps of up to 200 x 150 cells, at most one event on each.
    const grid::cGeometry largest = grid::cGeometry::For(kMaxMapWidth, kMaxMapHeight);
    // The lists follow the record's own fields in the order in which Save writes them.
    LoadVector(m_Chips, in, kOpenListLimit);
    LoadPlainVector(m_Cells, in, static_cast<uint32_t>(largest.CellCount()));
    LoadVector(m_Events, in, static_cast<uint32_t>(kMaxMapWidth * kMaxMapHeight));
    LoadVector(m_Templates, in, kOpenListLimit);
    // A failed read ends here, so half-read data is not judged by GridDamage.
    if (!in.Ok()) return;
    std::string damage = GridDamage(Geometry(), m_Cells.size());
    if (!damage.empty()) {
        in.Fail(damage);
        return;
    }
    Normalise();
}

void cEdWorldMap::Save(cWriter& out) {
    // This changes the map in memory too: events outside it are gone after a save, not just left
    // out of the file.
    Normalise();
    cRecord::Save(out);
    SaveVector(m_Chips, out);
    SavePlainVector(m_Cells, out);
    SaveVector(m_Events, out);
    SaveVector(m_Templates, out);
}

void cEdWorldMap::DumpChildren(cJsonWriter& out) {
    out.Key("chips");
    DumpVector(m_Chips, out);
    out.Key("cells");
    DumpPlainVector(m_Cells, out);
    out.Key("events");
    DumpVector(m_Events, out);
    out.Key("templates");
    DumpVector(m_Templates, out);
}

bool cEdWorldMap::SetSize(int width, int height) {
    if (width < 1 || height < 1 || width > grid::kMaxSide || height > grid::kMaxSide) {
        DebugMessage("%s", text::Sjis("SetSize()で 0 を指定しました！").c_str());
        return false;
    }
    grid::cGeometry before = Geometry();
    if (!m_Cells.empty()) {
        DebugMessage("nBeforeWidth = %d,nBeforePitch = %d,nBeforePitch_Shift = %d", before.width, before.pitch,
                     before.shift);
    }
    grid::cGeometry after = grid::cGeometry::For(width, height);
    // The old geometry is needed to find the existing cells, so the size members change only after
    // the cells have moved.
    grid::Relayout(m_Cells, before, after, int32_t{0});
    m_Width = after.width;
    m_Height = after.height;
    m_Pitch = after.pitch;
    m_PitchShift = after.shift;
    return true;
}

void cEdWorldMap::Normalise() {
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    // On a map 20 wide, a start of 25 becomes 19.
    m_StartX = std::clamp(m_StartX, 0, std::max(m_Width - 1, 0));
    m_StartY = std::clamp(m_StartY, 0, std::max(m_Height - 1, 0));
    grid::cGeometry geometry = Geometry();
    std::erase_if(m_Events, [&](const cEdWorldEvent& e) { return !geometry.Contains(e.m_X, e.m_Y); });
}
