// The one page of "ブロックデータ".
#include "database/BlockRecord.h"
#include "objects/ObjectRowsBuild.h"

namespace {

using D = cObjectDraft<cEdBlock>;
using B = cEdBlock;
using ctl::CheckRow;
using ctl::ChoiceRow;
using ctl::ValueRow;

const text::cTextTable& BlockTypes() {
    static const text::cTextTable words = {"当たらない", "当たる", "主人公が当たると即死"};
    return words;
}

// "なし" stores kNoFaction; factions 0..7 follow.
const text::cTextTable& ImmuneFactions() {
    static const text::cTextTable words = {"なし", "0", "1", "2", "3", "4", "5", "6", "7"};
    return words;
}
// Paired with ImmuneFactions by position: row 0 is kNoFaction, row 1 faction 0, row 8 faction 7.
// Change both lists together.
ctl::cComboMap ImmuneFactionMap() { return {0, {kNoFaction, 0, 1, 2, 3, 4, 5, 6, 7}}; }

const text::cTextTable& BlockActions() {
    // Each text says what X means for its action; X itself is the value row beside it in group 8.
    static const text::cTextTable words = {
        "なし", "ジャンプ X=高さ(hbl)", "ジャンプ禁止", "移動速度変更 X=％", "左移動 X=移動速度", "右移動 X=移動速度"};
    return words;
}

// Goes to OwnGroupAnd with group 9 as the condition of the item entry row. ItemEntryLines gives no
// lines in the same case, so keep the two tests alike.
bool ItemSourceChosen(const D& d) { return d.m_ItemSource != kInheritNone; }

// The obtained item's entry in the palette chosen beside it, from entry 1.
std::vector<std::string> ItemEntryLines(const D& d) {
    if (d.m_ItemSource == kInheritNone) return {};
    // Any source but none and common reads the stage palette.
    return ctl::PaletteComboRows(d.m_ItemSource == kInheritCommon ? kPaletteCommon : kPaletteStage, kPaletteItems);
}

// Builds the page box by box. Group numbers run on from 0 to 10 across the boxes and are the
// numbers inheritance goes by, so rows sharing a group are inherited together. The appearance
// conditions' group must stay 1, the value kCondGroup has for blocks.
tObjectPage<B> MakePage() {
    using namespace objrows;
    tObjectPage<B> page;
    page.push_back(InheritBox<B>());

    cObjectBox<B> basic{text::Sjis("基本"), {}};
    AddGroup<0, B>(basic.rows, {ctl::TextRow<D>("ブロック名", &B::m_Name, ctl::cTextLimits::SingleLine(20, false))});
    page.push_back(basic);

    cObjectBox<B> appear{text::Sjis("出現"), {}};
    AddGroup<1, B>(appear.rows, {ChoiceRow<D>("判定タイプ", &B::m_AppearJudge, AppearJudges()),
                                 CheckRow<D>("一度条件が成立すると、以後無条件で成立", &B::m_AppearLatch)});
    // Marks the box that has the conditions list beside its rows. Set it before push_back, which
    // copies the box as it stands.
    appear.bConds = true;
    page.push_back(appear);

    cObjectBox<B> look{text::Sjis("表示"), {}};
    look.graphicRow = AddGraphic<2, B>(look.rows, &B::m_Frame, "コマ", 0);
    AddGroup<3, B>(look.rows, {CheckRow<D>("キャラより手前に表示", &B::m_InFront)});
    AddGroup<4, B>(look.rows, {ChoiceRow<D>("透明", &B::m_Transparent, OffOn())});
    look.markRow = AddMark<5, B>(look.rows);
    page.push_back(look);

    cObjectBox<B> hit{text::Sjis("当たり判定・アクション等"), {}};
    AddGroup<6, B>(hit.rows, {ChoiceRow<D>("ブロックタイプ", &B::m_BlockType, BlockTypes())});
    AddGroup<7, B>(hit.rows, {ChoiceRow<D>("無効勢力", &B::m_ImmuneFaction, ImmuneFactions(), ImmuneFactionMap())});
    AddGroup<8, B>(hit.rows, {ChoiceRow<D>("アクション", &B::m_Action, BlockActions()),
                              ValueRow<D>("X = ", &B::m_ActionX, -999, 999)});
    // The source and the entry share group 9, because an entry number means nothing without the
    // palette it counts in.
    AddGroup<9, B>(hit.rows, {ChoiceRow<D>("取得アイテム", &B::m_ItemSource, cmd::ItemPalettes()),
                              ctl::LinesChoiceRow<D>("アイテム", &B::m_ItemIndex, ItemEntryLines, 1,
                                                     OwnGroupAnd<B, 9, ItemSourceChosen>)});
    AddGroup<10, B>(hit.rows,
                    {CheckRow<D>("ブロック召喚を無効化（ブロック召喚による変更を許可しない）", &B::m_NoSummon)});
    page.push_back(hit);
    return page;
}

}  // namespace

const tObjectPage<cEdBlock>& BlockPage() {
    // Built at the first call and kept until the program ends, so callers may hold the reference.
    static const tObjectPage<cEdBlock> page = MakePage();
    return page;
}
