// The three effect pages and the dialog "アニメ" of an effect frame.
#include <string>
#include <type_traits>

#include "database/DbFileRows.h"
#include "database/EffectKinds.h"

using namespace db_rows;

namespace {

// A character or screen effect: the kind, its note, and the five parameters
// with the kind's labels and ranges; a slot the kind does not use is disabled.
template <class T>
const cEffectKindTable& KindsOf() {
    // The choice is made at compile time from the record type, which lets the rows below be
    // written once for both effect pages.
    if constexpr (std::is_same_v<T, cEdCharaEffect>) {
        return CharaEffectKinds();
    } else {
        return ScrEffectKinds();
    }
}

template <class T, int I>
bool SlotUsed(const T& r) {
    return KindsOf<T>().Kind(r.m_Kind).paramSlots[I].Enabled();
}

// Builds the row for parameter I. Label, range and enabled state are functions of the record,
// because all three depend on the kind currently chosen and must be looked up anew when it
// changes.
template <class T, int I>
ctl::cDialogRow<T> ParamRow() {
    ctl::cDialogRow<T> row;
    row.control = ctl::eRowControl::kValue;
    // This range is only a placeholder; the limits that count come from rangeOf, which reads them
    // from the kind's slot.
    row.valueRange = ctl::RangeFor<int32_t>(0, 0);
    row.rangeOf = [](const T& r) {
        const cEffectParamSlot& slot = KindsOf<T>().Kind(r.m_Kind).paramSlots[I];
        return ctl::RangeFor<int32_t>(slot.min, slot.max);
    };
    row.labelOf = [](const T& r) { return KindsOf<T>().Kind(r.m_Kind).paramSlots[I].label; };
    row.get = [](const T& r) { return r.m_Params[I]; };
    // The cast cuts off any fraction towards zero, so 2.9 is stored as 2 and -2.9 as -2.
    row.set = [](T& r, double v) { r.m_Params[I] = static_cast<int32_t>(v); };
    row.enabled = SlotUsed<T, I>;
    // Slots count from 0 but ids from 1: I = 0 gives "p1" and I = 4 gives "p5".
    row.id = "p" + std::to_string(I + 1);
    return row;
}

template <class T>
std::vector<ctl::cDialogRow<T>> KindEffectRows() {
    std::vector<ctl::cDialogRow<T>> rows;
    rows.push_back(NameRow<T>());
    ctl::cDialogRow<T> kind = ctl::LinesChoiceRow<T>(
        "効果", &T::m_Kind,
        [](const T&) {
            std::vector<std::string> names;
            // The list starts at kind 1, as 0 is the reserved "no effect" and is not offered. The
            // base of 1 passed below makes up for it: the first line, position 0, stands for kind
            // 1.
            for (int32_t k = 1; k <= KindsOf<T>().KindCount(); ++k) names.push_back(KindsOf<T>().Kind(k).name);
            return names;
        },
        1);
    // Replaces the plain write to m_Kind, so that picking a kind goes through ChangeKind. It must
    // be set before the row is moved into the list on the next line.
    kind.set = [](T& r, double v) { ChangeKind(r, static_cast<int32_t>(v)); };
    rows.push_back(std::move(kind).Sized(8).Named(kDbKindRow));
    ctl::cDialogRow<T> note = ctl::NoteRow<T>("");
    // The row is created with empty text, and the note is fetched from the current kind each time
    // the label is asked for.
    note.labelOf = [](const T& r) { return KindsOf<T>().Kind(r.m_Kind).note; };
    rows.push_back(std::move(note));
    rows.push_back(ctl::GroupRow<T>("パラメータ"));
    rows.push_back(ParamRow<T, 0>());
    rows.push_back(ParamRow<T, 1>());
    rows.push_back(ParamRow<T, 2>());
    rows.push_back(ParamRow<T, 3>());
    rows.push_back(ParamRow<T, 4>());
    return rows;
}

}  // namespace

template <>
std::vector<ctl::cDialogRow<cEdEffect>> DbPageRows<cEdEffect>() {
    std::vector<ctl::cDialogRow<cEdEffect>> rows = FileNamedRows<cEdEffect>();
    rows.push_back(ctl::ValueRow("横幅", &cEdEffect::m_CellWidth, 1, 640));
    rows.push_back(ctl::ValueRow("縦幅", &cEdEffect::m_CellHeight, 1, 480).Beside());
    rows.push_back(ctl::CheckRow("巨大化を許可", &cEdEffect::m_AllowGiant));
    rows.push_back(ctl::GroupRow<cEdEffect>("アニメ"));
    rows.push_back(ctl::SlotRow<cEdEffect>(kDbFramesSlot, true));
    rows.push_back(ctl::GroupRow<cEdEffect>("プレビュー"));
    rows.push_back(ctl::SlotRow<cEdEffect>(kDbPreviewSlot, true));
    return rows;
}

std::vector<ctl::cDialogRow<cEdEffectFrame>> EffectFrameRows() {
    std::vector<ctl::cDialogRow<cEdEffectFrame>> rows;
    rows.push_back(ctl::ValueRow("コマ", &cEdEffectFrame::m_Cell, 0, 640));
    // Unlike the frames of an anime, an effect frame may have a display time of 0.
    rows.push_back(ctl::ValueRow("表示時間(1/10s)", &cEdEffectFrame::m_Time, 0, 999));
    return rows;
}

template <>
std::vector<ctl::cDialogRow<cEdCharaEffect>> DbPageRows<cEdCharaEffect>() {
    return KindEffectRows<cEdCharaEffect>();
}
template <>
std::vector<ctl::cDialogRow<cEdScrEffect>> DbPageRows<cEdScrEffect>() {
    return KindEffectRows<cEdScrEffect>();
}

// Tests the kind alone, so the parameter values do not matter.
bool ShowsColourSwatch(const cEdCharaEffect& effect) { return effect.m_Kind == kCharaEffectColourChange; }
