// The editing state's palettes, brush, options, history and file commands.
#include "worldmap/WorldMapEditState.h"

#include <algorithm>

#include "base/Messages.h"
#include "persist/ProjectFiles.h"
#include "settings/EditConfig.h"
#include "text/Sjis.h"

using platform::eAnswer;
using platform::eButtons;

void cWorldMapEditState::TogglePalette() { m_Palette = m_Palette == kPaletteChips ? kPaletteEvents : kPaletteChips; }

bool cWorldMapEditState::Option(eWorldOption option) const { return (*m_Config).m_WorldMapOptions[option] != 0; }

void cWorldMapEditState::SetOption(eWorldOption option, bool on) { (*m_Config).m_WorldMapOptions[option] = on ? 1 : 0; }

// Entries run row by row: in a brush 3 wide, column 1 of row 2 is entry 1 + 2 * 3 = 7. The caller
// must stay within the brush, since nothing is checked here.
int32_t cWorldMapEditState::BrushAt(int column, int row) const {
    return m_Brush[static_cast<std::size_t>(column + row * m_BrushWidth)];
}

bool cWorldMapEditState::ChooseChip(int column, int row) {
    int chip = column + kChipPaletteColumns * row;
    // The column needs its own check: column 5 of row 0 would otherwise give chip 5, which belongs
    // to column 0 of row 1.
    if (column < 0 || column >= kChipPaletteColumns || row < 0 || chip >= static_cast<int>(Map().m_Chips.size())) {
        return false;
    }
    m_Brush = {chip};
    m_BrushWidth = m_BrushHeight = 1;
    return true;
}

std::string cWorldMapEditState::ChipStatusText(int chip) const {
    const std::vector<cEdMapChip>& chips = Map().m_Chips;
    if (chip < 0 || chip >= static_cast<int>(chips.size())) return {};
    return std::to_string(chip) + " : " + chips[static_cast<std::size_t>(chip)].m_Name;
}

void cWorldMapEditState::SelectTemplate(int index) {
    m_Template = index >= 0 && index < static_cast<int>(Map().m_Templates.size()) ? index : -1;
    Changed();
}

// Must run before the edit, because the history copies the map as it is now and later compares
// that copy with the edited map.
void cWorldMapEditState::RecordStep() { m_History.Record(Map()); }

bool cWorldMapEditState::Undo() {
    // Fails when there is no step or the step no longer fits the map; no change is announced then.
    if (!m_History.Undo(Map())) return false;
    Changed();
    return true;
}

bool cWorldMapEditState::Redo() {
    if (!m_History.Redo(Map())) return false;
    Changed();
    return true;
}

// Any answer other than Yes counts as a refusal.
bool cWorldMapEditState::Confirm(const char* question) {
    return platform::Shell().ShowMessage(platform::Shell().ActiveWindow(), text::Sjis(question),
                                         text::Sjis("データクリアの確認"), eButtons::kYesNo) == eAnswer::kYes;
}

bool cWorldMapEditState::ClearAllChips() {
    if (!Confirm("全てのマップチップをクリアしますか？")) return false;
    // Recorded after the Yes, so a refused question adds no step and keeps the redo steps.
    RecordStep();
    // The array keeps its length, which the history relies on when it compares the cells.
    std::fill(Map().m_Cells.begin(), Map().m_Cells.end(), 0);
    Changed();
    return true;
}

bool cWorldMapEditState::ClearAllEvents() {
    if (!Confirm("全てのイベントをクリアしますか？")) return false;
    RecordStep();
    Map().m_Events.clear();
    Changed();
    return true;
}

bool cWorldMapEditState::Save() {
    // The document is marked as saved only after the file is written, so a failure leaves it
    // modified.
    if (!Map().SaveFile(files::kWorldMap)) {
        ErrorBox(files::kWorldMap + text::Sjis(" を保存できませんでした！"));
        return false;
    }
    (*m_Docs).Saved(kDocWorldMap);
    return true;
}

bool cWorldMapEditState::Close() {
    if (Modified()) {
        eAnswer answer =
            platform::Shell().ShowMessage(platform::Shell().ActiveWindow(),
                                          text::Sjis("ワールドマップが変更された可能性があります。\n保存しますか？"),
                                          text::Sjis("保存確認"), eButtons::kYesNoCancel);
        // Cancel leaves everything as it was. No falls through to the reload below, which is what
        // discards the edits.
        if (answer == eAnswer::kCancel) return false;
        // A failed save keeps the window open: reloading now would lose the edits.
        if (answer == eAnswer::kYes && !Save()) return false;
    }
    Map().LoadFile(files::kWorldMap);  // a file that cannot be read leaves the map as it is
    (*m_Docs).Replaced(kDocWorldMap, false);
    // The recorded steps belong to the map before the reload and must not be applied to the one
    // just read.
    m_History.Clear();
    // A drag or selection cut off by closing must not carry on the next time the window is used.
    m_bDragging = m_bSelecting = false;
    return true;
}
