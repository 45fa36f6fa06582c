// Pages "1" and "2" of "アイテムデータ".
#include "controls/DataCombo.h"
#include "database/ItemRecord.h"
#include "objects/ObjectRowsBuild.h"

namespace {

using D = cObjectDraft<cEdItem>;
using I = cEdItem;
using ctl::CheckRow;
using ctl::ChoiceRow;
using ctl::ValueRow;

// The words for m_PickupType: taken once, any number of times, or not at all.
const text::cTextTable& PickupTypes() {
    static const text::cTextTable words = {"1回だけ取れる", "何回でも取れる", "取れない"};
    return words;
}

// Handed to the sound row as a function, so that the names are read from the database when the row
// needs them.
std::vector<std::string> SoundLines() { return ctl::DatabaseComboRows(eDbList::kSound); }

// Holds groups 0 to 7; the second page goes on with 8 to 11, and kEffectGroup, 12, comes after
// them. Keep the numbers in step with that constant when adding a group.
tObjectPage<I> PageOne() {
    using namespace objrows;
    tObjectPage<I> page;
    page.push_back(InheritBox<I>());

    cObjectBox<I> basic{text::Sjis("基本"), {}};
    AddGroup<0, I>(basic.rows, {ctl::TextRow<D>("アイテム名", &I::m_Name, ctl::cTextLimits::SingleLine(20, false))});
    page.push_back(basic);

    cObjectBox<I> appear{text::Sjis("出現"), {}};
    // Items use the general kCondGroup, 1, for their conditions.
    AddGroup<1, I>(appear.rows, {ChoiceRow<D>("判定タイプ", &I::m_AppearJudge, AppearJudges()),
                                 CheckRow<D>("一度条件が成立すると、以後無条件で成立", &I::m_AppearLatch)});
    // Unlike a character's, an item's offsets are single values with no clone step and no
    // reversal.
    AddGroup<2, I>(appear.rows, {ValueRow<D>("初期位置のズレX(dot)", &I::m_OffsetX, -640, 640)});
    AddGroup<3, I>(appear.rows, {ValueRow<D>("初期位置のズレY(dot)", &I::m_OffsetY, -640, 640)});
    appear.bConds = true;
    page.push_back(appear);

    cObjectBox<I> look{text::Sjis("表示"), {}};
    look.graphicRow = AddGraphic<4, I>(look.rows, &I::m_Frame, "コマ", 0);
    AddGroup<5, I>(look.rows, {ValueRow<D>("Z座標", &I::m_Z, 0, 7)});
    AddGroup<6, I>(look.rows, {ChoiceRow<D>("透明", &I::m_Transparent, OffOn())});
    look.markRow = AddMark<7, I>(look.rows);
    page.push_back(look);
    return page;
}

tObjectPage<I> PageTwo() {
    using namespace objrows;
    tObjectPage<I> page;
    cObjectBox<I> state{text::Sjis("状態"), {}};
    AddGroup<8, I>(state.rows, {ChoiceRow<D>("巨大化", &I::m_Giant, StateWords("巨大化"), GiantMap())});
    page.push_back(state);

    cObjectBox<I> take{text::Sjis("取得"), {}};
    AddGroup<9, I>(take.rows, {ChoiceRow<D>("取得タイプ", &I::m_PickupType, PickupTypes())});
    AddGroup<10, I>(take.rows, {CheckRow<D>("取得時、キャラの頭上にアイテムを表示", &I::m_ShowAboveHead)});
    AddGroup<11, I>(take.rows, {ctl::DataChoiceRow<D>("効果音", &I::m_Sound, SoundLines)});
    page.push_back(take);

    // The effects are a list beside the box, so its only row is the inherit flag of their group.
    cObjectBox<I> effects{text::Sjis("効果"), {InheritRow<I>(kEffectGroup, "継承↓", false)}};
    effects.bEffects = true;
    page.push_back(effects);
    return page;
}

}  // namespace

// Counts from 0; an index outside the table falls back to the first page.
const tObjectPage<cEdItem>& ItemPage(int page) {
    static const tObjectPage<cEdItem> pages[kItemPages] = {PageOne(), PageTwo()};
    return pages[page < 0 || page >= kItemPages ? 0 : page];
}
