#pragma once
// The rows of the block, character and item data dialogs, box by box as the
// pages show them. Each inheritance group's rows follow its "継承→" box and
// are disabled while the group is taken from a source; the lists (the
// appearance conditions, the flows, the effects) and the pictures are the
// window's, which the boxes point out.
#include <string>
#include <string_view>
#include <vector>

#include "controls/DialogRow.h"
#include "objects/ObjectDraft.h"

template <class T>
using tObjectRow = ctl::cDialogRow<cObjectDraft<T>>;

template <class T>
struct cObjectBox {
    std::string title;  // Shift-JIS
    std::vector<tObjectRow<T>> rows;
    int graphicRow = -1;    // the graphic number: its "一覧" and preview beside it
    int markRow = -1;       // the mark number: its "一覧" beside it
    bool bConds = false;    // the appearance conditions under the rows
    bool bFlows = false;    // the behaviour (characters' page "4")
    bool bEffects = false;  // the effect list (items' page "2")
};

template <class T>
using tObjectPage = std::vector<cObjectBox<T>>;

// The names the window reaches in a page's rows: the graphic's and the
// mark's number rows, and the places of the lists.
inline constexpr std::string_view kGraphicRowId = "graphic";
inline constexpr std::string_view kMarkRowId = "mark";
inline constexpr std::string_view kCondsSlotId = "conds";
inline constexpr std::string_view kFlowsSlotId = "flows";
inline constexpr std::string_view kEffectsSlotId = "effects";
// The boxes of a page stand in two columns.
inline constexpr int kObjectPageColumns = 2;

// A page as one table of rows: each box a group, its lists in slots under
// its rows (the appearance conditions under the caption "出現条件").
template <class T>
std::vector<tObjectRow<T>> ObjectPageRows(const tObjectPage<T>& page) {
    std::vector<tObjectRow<T>> rows;
    for (const cObjectBox<T>& box : page) {
        rows.push_back(ctl::GroupRow<cObjectDraft<T>>(""));
        rows.back().label = box.title;
        for (std::size_t i = 0; i < box.rows.size(); ++i) {
            rows.push_back(box.rows[i]);
            if (static_cast<int>(i) == box.graphicRow) rows.back().id = kGraphicRowId;
            if (static_cast<int>(i) == box.markRow) rows.back().id = kMarkRowId;
        }
        if (box.bConds) {
            rows.push_back(ctl::NoteRow<cObjectDraft<T>>("出現条件"));
            rows.push_back(ctl::SlotRow<cObjectDraft<T>>(kCondsSlotId, true));
        }
        if (box.bFlows) rows.push_back(ctl::SlotRow<cObjectDraft<T>>(kFlowsSlotId, true));
        if (box.bEffects) rows.push_back(ctl::SlotRow<cObjectDraft<T>>(kEffectsSlotId, true));
    }
    return rows;
}

const tObjectPage<cEdBlock>& BlockPage();
inline constexpr int kCharaRowPages = 3;  // page "4" is the behaviour
const tObjectPage<cEdChara>& CharaPage(int page);
const tObjectPage<cEdChara>& CharaFlowPage();
inline constexpr int kItemPages = 2;
const tObjectPage<cEdItem>& ItemPage(int page);

// What the dialog's title bar reads.
std::string ObjectDialogTitle(ePaletteObject kind);  // Shift-JIS
