#pragma once
// What the row tables of the three object dialogs share: the inheritance
// rows, the group's enabling rule and the words more than one of them lists.
#include <span>
#include <string>

#include "flow/CommandParamsWords.h"
#include "objects/ObjectRows.h"
#include "text/TextTable.h"

namespace objrows {

template <class T, std::size_t G>
bool OwnGroup(const cObjectDraft<T>& draft) {
    return !InheritsGroup(draft, G);
}

template <class T>
bool MayInheritDraft(const cObjectDraft<T>& draft) {
    return MayInherit(draft.m_Context);
}

template <class T>
bool SourceChosen(const cObjectDraft<T>& draft) {
    return MayInherit(draft.m_Context) && draft.inheritSource != kInheritNone;
}

// The check box of group `group`; `heads` puts it before the group's first row.
template <class T>
tObjectRow<T> InheritRow(std::size_t group, std::string_view labelUtf8, bool heads) {
    tObjectRow<T> row;
    row.control = ctl::eRowControl::kCheck;
    row.label = text::Sjis(labelUtf8);
    row.id = "inherit" + std::to_string(group);
    row.get = [group](const cObjectDraft<T>& d) { return group < d.m_bbInherit.size() ? d.m_bbInherit[group] : 0.0; };
    row.set = [group](cObjectDraft<T>& d, double v) {
        // A short vector (from an old file) grows only when a flag is set.
        if (group >= d.m_bbInherit.size()) {
            if (v == 0) return;
            d.m_bbInherit.resize(group + 1);
        }
        d.m_bbInherit[group] = v != 0 ? 1 : 0;
    };
    row.enabled = MayInheritDraft<T>;
    if (heads) row.place = ctl::eRowPlace::kHeadsNext;
    return row;
}

// Group G's own and `Rule` holds.
template <class T, std::size_t G, bool (*Rule)(const cObjectDraft<T>&)>
bool OwnGroupAnd(const cObjectDraft<T>& draft) {
    return OwnGroup<T, G>(draft) && Rule(draft);
}

// Group G's rows, headed by its "継承→" box and disabled while inherited (a
// row with a rule of its own gives it with OwnGroupAnd).
template <std::size_t G, class T>
void AddGroup(std::vector<tObjectRow<T>>& rows, std::vector<tObjectRow<T>> groupRows) {
    rows.push_back(InheritRow<T>(G, "継承→", true));
    for (tObjectRow<T>& row : groupRows) {
        if (!row.enabled) row.enabled = OwnGroup<T, G>;
        rows.push_back(std::move(row));
    }
}

// The box "継承": the source palette and the entry.
template <class T>
cObjectBox<T> InheritBox() {
    cObjectBox<T> box{text::Sjis("継承"), {}};
    box.rows.push_back(ctl::LinesChoiceRow<cObjectDraft<T>>(
        "継承パレット", &T::inheritSource, [](const cObjectDraft<T>& d) { return SourceWords(d.m_Context); }, 0,
        MayInheritDraft<T>));
    box.rows.push_back(
        ctl::LinesChoiceRow<cObjectDraft<T>>("継承データ", &T::paletteIndex, SourceEntryLines<T>, 1, SourceChosen<T>));
    return box;
}

// Group G: the graphic's sheet, its number and the frame; the number's row.
template <std::size_t G, class T, class F>
int AddGraphic(std::vector<tObjectRow<T>>& rows, F T::*frame, std::string_view frameLabelUtf8, int frameMin) {
    using D = cObjectDraft<T>;
    tObjectRow<T> sheet = ctl::ChoiceRow<D>("グラフィック", &T::graphicKind, cmd::GraphicSheets());
    sheet.suffix = text::Sjis("の");
    AddGroup<G, T>(rows, {sheet, ctl::ValueRow<D>("番号", &T::graphic, 1, kMaxGraphic),
                          ctl::ValueRow<D>(frameLabelUtf8, frame, frameMin, 999)});
    return static_cast<int>(rows.size()) - 2;
}

// Group G: the mark's mode and number; the number's row.
template <std::size_t G, class T>
int AddMark(std::vector<tObjectRow<T>>& rows);

const text::cTextTable& OffOn();
const text::cTextTable& MarkModes();
const text::cTextTable& AppearJudges();
// A state flag's words ("飛行", "無敵", "巨大化") as the status commands list them.
const text::cTextTable& StateWords(std::string_view nameUtf8);
ctl::cComboMap GiantMap();  // "しない" is scale 1

template <std::size_t G, class T>
int AddMark(std::vector<tObjectRow<T>>& rows) {
    using D = cObjectDraft<T>;
    AddGroup<G, T>(rows, {ctl::ChoiceRow<D>("マーク", &T::m_MarkMode, MarkModes()),
                          ctl::ValueRow<D>("マーク番号", &T::m_MarkNumber, 0, kMaxGraphic)});
    return static_cast<int>(rows.size()) - 1;
}

}  // namespace objrows
