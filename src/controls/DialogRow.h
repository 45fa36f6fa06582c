#pragma once
// A dialog page as rows: each row names its control, its label, the member
// of the working copy it edits and the rule that enables it. The window side
// builds one widget per row; loading the working copy into the rows, taking
// each edit, and applying the rows back run here, through the value, text and
// combo rules of this folder.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "controls/DataCombo.h"
#include "controls/TextField.h"
#include "controls/ValueEdit.h"
#include "text/Sjis.h"
#include "text/TextTable.h"

namespace ctl {

enum class eRowControl : uint8_t {
    kCheck,   // a check box: 0 or 1
    kValue,   // a number box with up-down buttons
    kChoice,  // a combo of fixed words
    kText,    // a text box; with a file choice, a "参照" button beside it
    kNote,    // a line of explanation, bound to nothing
};

// The file dialog behind a "参照" button (texts Shift-JIS; the folder below the project).
struct cFileChoice {
    std::string title;
    std::string filter;
    std::string folder;
};

template <class R>
struct cDialogRow {
    eRowControl control = eRowControl::kValue;
    std::string label;  // Shift-JIS
    std::string tooltip;
    cValueSpec valueSpec;                          // kValue
    const text::cTextTable* words = nullptr;  // kChoice
    cComboMap choiceMap;                      // kChoice
    cTextLimits textLimits;                   // kText
    cFileChoice file;                         // kText: a path when the title is set
    std::function<double(const R&)> get;      // kCheck, kValue, kChoice
    std::function<void(R&, double)> set;
    std::function<std::string(const R&)> getText;  // kText
    std::function<void(R&, const std::string&)> setText;
    bool (*enabled)(const R&) = nullptr;  // none: always enabled
};

// What one row's control holds.
struct cRowContent {
    bool checked = false;  // kCheck
    cValueText value;      // kValue
    int choice = -1;       // kChoice
    cTextState text;       // kText
};

template <class R>
using cEnableRule = bool (*)(const R&);

template <class R, class M>
cDialogRow<R> BoundRow(eRowControl control, std::string_view labelUtf8, M R::*member, cEnableRule<R> enabled) {
    cDialogRow<R> row;
    row.control = control;
    row.label = text::Sjis(labelUtf8);
    row.get = [member](const R& r) { return ReadMember(r.*member); };
    row.set = [member](R& r, double v) { WriteMember(r.*member, v); };
    row.enabled = enabled;
    return row;
}

template <class R, class M>
cDialogRow<R> CheckRow(std::string_view labelUtf8, M R::*member, cEnableRule<R> enabled = nullptr) {
    return BoundRow(eRowControl::kCheck, labelUtf8, member, enabled);
}

template <class R, class M>
cDialogRow<R> ValueRow(std::string_view labelUtf8, M R::*member, double min, double max, double step = 1,
                       cEnableRule<R> enabled = nullptr) {
    cDialogRow<R> row = BoundRow(eRowControl::kValue, labelUtf8, member, enabled);
    row.valueSpec = SpecFor<M>(min, max, step);
    return row;
}

template <class R, class M>
cDialogRow<R> ChoiceRow(std::string_view labelUtf8, M R::*member, const text::cTextTable& words, cComboMap map = {},
                        cEnableRule<R> enabled = nullptr) {
    cDialogRow<R> row = BoundRow(eRowControl::kChoice, labelUtf8, member, enabled);
    row.words = &words;
    row.choiceMap = std::move(map);
    return row;
}

template <class R>
cDialogRow<R> TextRow(std::string_view labelUtf8, std::string R::*member, const cTextLimits& limits,
                      cEnableRule<R> enabled = nullptr) {
    cDialogRow<R> row;
    row.control = eRowControl::kText;
    row.label = text::Sjis(labelUtf8);
    row.textLimits = limits;
    row.getText = [member](const R& r) { return r.*member; };
    row.setText = [member](R& r, const std::string& s) { r.*member = s; };
    row.enabled = enabled;
    return row;
}

template <class R>
cDialogRow<R> NoteRow(std::string_view textUtf8) {
    cDialogRow<R> row;
    row.control = eRowControl::kNote;
    row.label = text::Sjis(textUtf8);
    return row;
}

template <class R>
bool RowEnabled(const cDialogRow<R>& row, const R& r) {
    return row.enabled == nullptr || row.enabled(r);
}

// The control's content for the working copy.
template <class R>
cRowContent LoadRow(const cDialogRow<R>& row, const R& r) {
    cRowContent c;
    switch (row.control) {
        case eRowControl::kCheck:
            c.checked = row.get(r) != 0;
            break;
        case eRowControl::kValue:
            c.value = ShowValue(row.valueSpec, row.get(r));
            break;
        case eRowControl::kChoice: {
            const double v = row.get(r);
            c.choice = v >= 0 && v <= 255 ? row.choiceMap.DataToPos(static_cast<uint8_t>(v)) : -1;
            if (row.words && c.choice >= static_cast<int>(row.words->Size())) c.choice = -1;
            break;
        }
        case eRowControl::kText:
            c.text = OpenTextField(row.textLimits, row.getText(r));
            break;
        case eRowControl::kNote:
            break;
    }
    return c;
}

// The content written back into the working copy. Disabled rows are written
// too: they hold what was loaded, or what was entered before they were
// disabled, as the controls on screen do.
template <class R>
void ApplyRow(const cDialogRow<R>& row, const cRowContent& c, R& r) {
    switch (row.control) {
        case eRowControl::kCheck:
            row.set(r, c.checked ? 1 : 0);
            break;
        case eRowControl::kValue:
            row.set(r, ValueToApply(row.valueSpec, c.value));
            break;
        case eRowControl::kChoice:
            if (c.choice >= 0 && row.words && c.choice < static_cast<int>(row.words->Size())) {
                row.set(r, row.choiceMap.PosToData(c.choice));
            }
            break;
        case eRowControl::kText:
            row.setText(r, c.text.text);
            break;
        case eRowControl::kNote:
            break;
    }
}

template <class R>
std::vector<cRowContent> LoadRows(const std::vector<cDialogRow<R>>& rows, const R& r) {
    std::vector<cRowContent> contents;
    for (const cDialogRow<R>& row : rows) contents.push_back(LoadRow(row, r));
    return contents;
}

// After every edit: the working copy takes all rows, and the window asks
// RowEnabled of each row again.
template <class R>
void ApplyRows(const std::vector<cDialogRow<R>>& rows, const std::vector<cRowContent>& contents, R& r) {
    for (std::size_t i = 0; i < rows.size() && i < contents.size(); ++i) ApplyRow(rows[i], contents[i], r);
}

}  // namespace ctl
