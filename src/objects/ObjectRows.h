#pragma once
// The rows of the block, character and item data dialogs, box by box as the
// pages show them. Each inheritance group's rows follow its "継承→" box and
// are disabled while the group is taken from a source; the lists (the
// appearance conditions, the flows, the effects) and the pictures are the
// window's, which the boxes point out.
#include <string>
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

const tObjectPage<cEdBlock>& BlockPage();
inline constexpr int kCharaRowPages = 3;  // page "4" is the behaviour
const tObjectPage<cEdChara>& CharaPage(int page);
const tObjectPage<cEdChara>& CharaFlowPage();
inline constexpr int kItemPages = 2;
const tObjectPage<cEdItem>& ItemPage(int page);

// What the dialog's title bar reads.
std::string ObjectDialogTitle(ePaletteObject kind);  // Shift-JIS
