#pragma once
// A dialog page as rows: each row names its control, its label, the member
// of the working copy it edits and the rule that enables it, and where it
// stands: in a group's box, on a line of its own or beside the row before.
// The window side builds the widgets; loading the working copy into the
// rows, taking each edit, and applying the rows back run here, through the
// value, text and combo rules of this folder. A window addresses a row by
// its name (`id`), never by its place in the table.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "controls/DataCombo.h"
#include "controls/TextField.h"
#include "controls/ValueEdit.h"
#include "refs/VarLists.h"
#include "text/Sjis.h"
#include "text/TextTable.h"

namespace ctl {

enum class eRowControl : uint8_t {
    kCheck,       // a check box: 0 or 1
    kValue,       // a number box with up-down buttons
    kChoice,      // a combo of fixed words
    kDataChoice,  // a combo of a project list, read when the page opens; position p stores base + p
    kText,        // a text box; with a file choice, a "参照" button beside it
    kVariable,    // a variable selector with its "_" button: the number, from 1
    kButton,      // a push button reading the label; the window says what it does
    kNote,        // a line of explanation, bound to nothing
    kGroup,       // a caption: the rows after it, up to the next group, stand in its box (no
                  // caption: in a column of their own, without a frame)
    kSlot,        // a place the window fills with a control of its own (a list)
};

// Where a row stands in its box.
enum class eRowPlace : uint8_t {
    kLine,       // a line of its own: the label, then the control
    kBeside,     // on the line of the row before, after it: its label, then its control
    kHeadsNext,  // a check box in front of the next row's label
};

// The file dialog behind a "参照" button (texts Shift-JIS; the folder below the project).
struct cFileChoice {
    std::string title;
    std::string filter;
    std::string folder;
    bool bFolder = false;  // a folder dialog: title and folder count
};

template <class R>
struct cDialogRow {
    eRowControl control = eRowControl::kValue;
    std::string label;  // Shift-JIS
    std::string tooltip;
    cValueRange valueRange;                            // kValue
    std::function<cValueRange(const R&)> rangeOf;      // kValue whose range follows the working copy
    std::function<std::string(const R&)> labelOf;      // a label that follows the working copy
    std::function<eVarList(const R&)> variablesOf;     // kVariable
    const text::cTextTable* words = nullptr;           // kChoice
    cComboMap choiceMap;                               // kChoice; kDataChoice: its base only
    std::function<std::vector<std::string>()> listRows;  // kDataChoice
    // kDataChoice whose lines follow the working copy (read again after every edit).
    std::function<std::vector<std::string>(const R&)> linesOf;
    cTextLimits textLimits;               // kText
    cFileChoice file;                     // kText: a path when the title is set
    std::string suffix;                   // Shift-JIS text shown after the control
    std::function<double(const R&)> get;  // kCheck, kValue, kChoice, kDataChoice
    std::function<void(R&, double)> set;
    std::function<std::string(const R&)> getText;  // kText
    std::function<void(R&, const std::string&)> setText;
    bool (*enabled)(const R&) = nullptr;  // none: always enabled
    std::string id;                       // the name a window addresses the row by; empty: none
    eRowPlace place = eRowPlace::kLine;
    bool bGrows = false;  // kSlot: takes the height its box has left
    bool bFoot = false;   // kGroup: its box and those after it stand under the columns, across
    int wideChars = 0;    // the control is at least this many full-width characters wide
    int tallLines = 0;    // a text box of several lines: at least this many lines high

    cDialogRow Named(std::string_view name) && {
        id = name;
        return std::move(*this);
    }
    cDialogRow Beside() && {
        place = eRowPlace::kBeside;
        return std::move(*this);
    }
    // The control at least `chars` full-width characters wide (and a text
    // box of several lines `lines` high), for the longest text it will hold.
    cDialogRow Sized(int chars, int lines = 0) && {
        wideChars = chars;
        tallLines = lines;
        return std::move(*this);
    }
    // The words after the control (a unit, a remark).
    cDialogRow WordsAfter(std::string_view wordsUtf8) && {
        suffix = text::Sjis(wordsUtf8);
        return std::move(*this);
    }
};

// What one row's control holds.
struct cRowContent {
    bool checked = false;  // kCheck
    cValueText value;      // kValue
    int choice = -1;       // kChoice
    cTextState text;       // kText
    int variable = 0;      // kVariable
};

template <class R>
using cEnableRule = bool (*)(const R&);

// The working copy of a row bound to a member of class C: C itself, or R
// when given (a class derived from C, so that a page over a derived record
// can bind the members of its bases).
template <class R, class C>
using tRowOwner = std::conditional_t<std::is_void_v<R>, C, R>;

template <class R = void, class C, class M>
cDialogRow<tRowOwner<R, C>> BoundRow(eRowControl control, std::string_view labelUtf8, M C::*member,
                                     cEnableRule<tRowOwner<R, C>> enabled) {
    static_assert(std::is_base_of_v<C, tRowOwner<R, C>>);
    cDialogRow<tRowOwner<R, C>> row;
    row.control = control;
    row.label = text::Sjis(labelUtf8);
    row.get = [member](const tRowOwner<R, C>& r) { return ReadMember(r.*member); };
    row.set = [member](tRowOwner<R, C>& r, double v) { WriteMember(r.*member, v); };
    row.enabled = enabled;
    return row;
}

template <class R = void, class C, class M>
cDialogRow<tRowOwner<R, C>> CheckRow(std::string_view labelUtf8, M C::*member,
                                     cEnableRule<tRowOwner<R, C>> enabled = nullptr) {
    return BoundRow<R>(eRowControl::kCheck, labelUtf8, member, enabled);
}

template <class R = void, class C, class M>
cDialogRow<tRowOwner<R, C>> ValueRow(std::string_view labelUtf8, M C::*member, double min, double max, double step = 1,
                                     cEnableRule<tRowOwner<R, C>> enabled = nullptr) {
    cDialogRow<tRowOwner<R, C>> row = BoundRow<R>(eRowControl::kValue, labelUtf8, member, enabled);
    row.valueRange = RangeFor<M>(min, max, step);
    return row;
}

template <class R = void, class C, class M>
cDialogRow<tRowOwner<R, C>> ChoiceRow(std::string_view labelUtf8, M C::*member, const text::cTextTable& words,
                                      cComboMap map = {}, cEnableRule<tRowOwner<R, C>> enabled = nullptr) {
    cDialogRow<tRowOwner<R, C>> row = BoundRow<R>(eRowControl::kChoice, labelUtf8, member, enabled);
    row.words = &words;
    row.choiceMap = std::move(map);
    return row;
}

// A combo over the rows `listRows` gives (see DatabaseComboRows); the
// member holds the position, which may pass 255.
template <class R = void, class C, class M>
cDialogRow<tRowOwner<R, C>> DataChoiceRow(std::string_view labelUtf8, M C::*member,
                                          std::vector<std::string> (*listRows)(),
                                          cEnableRule<tRowOwner<R, C>> enabled = nullptr) {
    cDialogRow<tRowOwner<R, C>> row = BoundRow<R>(eRowControl::kDataChoice, labelUtf8, member, enabled);
    row.listRows = listRows;
    return row;
}

template <class R = void, class C>
cDialogRow<tRowOwner<R, C>> TextRow(std::string_view labelUtf8, std::string C::*member, const cTextLimits& limits,
                                    cEnableRule<tRowOwner<R, C>> enabled = nullptr) {
    using Owner = tRowOwner<R, C>;
    static_assert(std::is_base_of_v<C, Owner>);
    cDialogRow<Owner> row;
    row.control = eRowControl::kText;
    row.label = text::Sjis(labelUtf8);
    row.textLimits = limits;
    row.getText = [member](const Owner& r) { return r.*member; };
    row.setText = [member](Owner& r, const std::string& s) { r.*member = s; };
    row.enabled = enabled;
    return row;
}

// A row bound to nothing that shows only its text.
template <class R>
cDialogRow<R> TextOnlyRow(eRowControl control, std::string_view textUtf8) {
    cDialogRow<R> row;
    row.control = control;
    row.label = text::Sjis(textUtf8);
    return row;
}

template <class R>
cDialogRow<R> NoteRow(std::string_view textUtf8) {
    return TextOnlyRow<R>(eRowControl::kNote, textUtf8);
}

// The caption of a box holding the rows after it.
template <class R>
cDialogRow<R> GroupRow(std::string_view captionUtf8) {
    return TextOnlyRow<R>(eRowControl::kGroup, captionUtf8);
}

// A place named `id` for a control of the window's own; `grows` when it
// takes the height left in its box.
template <class R>
cDialogRow<R> SlotRow(std::string_view id, bool grows) {
    cDialogRow<R> row;
    row.control = eRowControl::kSlot;
    row.id = id;
    row.bGrows = grows;
    return row;
}

// A combo whose lines follow the working copy: position p stores base + p.
template <class R, class C, class M>
cDialogRow<R> LinesChoiceRow(std::string_view labelUtf8, M C::*member,
                             std::function<std::vector<std::string>(const R&)> linesOf, int base = 0,
                             cEnableRule<R> enabled = nullptr) {
    cDialogRow<R> row = BoundRow<R>(eRowControl::kDataChoice, labelUtf8, member, enabled);
    row.linesOf = std::move(linesOf);
    row.choiceMap.base = base;
    return row;
}

// The boxes of groups from here on stand under the columns, across the page.
template <class R>
cDialogRow<R> FootGroupRow(std::string_view captionUtf8) {
    cDialogRow<R> row = GroupRow<R>(captionUtf8);
    row.bFoot = true;
    return row;
}

// A button reading `textUtf8`, named `id`.
template <class R>
cDialogRow<R> ButtonRow(std::string_view id, std::string_view textUtf8) {
    cDialogRow<R> row = TextOnlyRow<R>(eRowControl::kButton, textUtf8);
    row.id = id;
    return row;
}

// A dialog that asks for one number or one text: its working copy, and its
// row named "answer" (no label: the dialog's caption asks).
struct cOneValue {
    double value = 0;
};
struct cOneText {
    std::string text;
};
inline constexpr char kAnswerRow[] = "answer";

inline cDialogRow<cOneValue> OneValueRow(const cValueRange& range) {
    cDialogRow<cOneValue> row = ValueRow("", &cOneValue::value, 0, 0);
    row.valueRange = range;
    return std::move(row).Named(kAnswerRow);
}

inline cDialogRow<cOneText> OneTextRow(const cTextLimits& limits) {
    return TextRow("", &cOneText::text, limits).Named(kAnswerRow);
}

// The place of the row named `id`.
template <class R>
std::optional<std::size_t> FindRow(const std::vector<cDialogRow<R>>& rows, std::string_view id) {
    if (id.empty()) return std::nullopt;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].id == id) return i;
    }
    return std::nullopt;
}

// A name two rows of `rows` share (a window could reach only one of them);
// empty when every name is unique.
template <class R>
std::string RepeatedRowId(const std::vector<cDialogRow<R>>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].id.empty() && FindRow(rows, rows[i].id) != i) return rows[i].id;
    }
    return {};
}

// The words of a kChoice or kDataChoice row, as the combo lists them for `r`.
template <class R>
std::vector<std::string> ChoiceTexts(const cDialogRow<R>& row, const R& r) {
    if (row.control == eRowControl::kDataChoice) {
        if (row.linesOf) return row.linesOf(r);
        return row.listRows ? row.listRows() : std::vector<std::string>{};
    }
    return row.words ? row.words->Rows() : std::vector<std::string>{};
}

template <class R>
cValueRange RangeOf(const cDialogRow<R>& row, const R& r) {
    return row.rangeOf ? row.rangeOf(r) : row.valueRange;
}

template <class R>
std::string LabelOf(const cDialogRow<R>& row, const R& r) {
    return row.labelOf ? row.labelOf(r) : row.label;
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
            c.value = ShowValue(RangeOf(row, r), row.get(r));
            break;
        case eRowControl::kChoice: {
            const double v = row.get(r);
            c.choice = v >= 0 && v <= 255 ? row.choiceMap.DataToPos(static_cast<uint8_t>(v)) : -1;
            if (row.words && c.choice >= static_cast<int>(row.words->Size())) c.choice = -1;
            break;
        }
        case eRowControl::kDataChoice: {
            const double pos = row.get(r) - row.choiceMap.base;
            c.choice = pos >= 0 && pos < static_cast<double>(ChoiceTexts(row, r).size()) ? static_cast<int>(pos) : -1;
            break;
        }
        case eRowControl::kText:
            c.text = OpenTextField(row.textLimits, row.getText(r));
            break;
        case eRowControl::kVariable:
            c.variable = static_cast<int>(row.get(r));
            break;
        case eRowControl::kButton:
        case eRowControl::kNote:
        case eRowControl::kGroup:
        case eRowControl::kSlot:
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
            row.set(r, ValueToApply(RangeOf(row, r), c.value));
            break;
        case eRowControl::kChoice:
            if (c.choice >= 0 && row.words && c.choice < static_cast<int>(row.words->Size())) {
                row.set(r, row.choiceMap.PosToData(c.choice));
            }
            break;
        case eRowControl::kDataChoice:
            if (c.choice >= 0 && c.choice < static_cast<int>(ChoiceTexts(row, r).size()))
                row.set(r, row.choiceMap.base + c.choice);
            break;
        case eRowControl::kText:
            row.setText(r, c.text.text);
            break;
        case eRowControl::kVariable:
            row.set(r, c.variable);
            break;
        case eRowControl::kButton:
        case eRowControl::kNote:
        case eRowControl::kGroup:
        case eRowControl::kSlot:
            break;
    }
}

template <class R>
std::vector<cRowContent> LoadRows(const std::vector<cDialogRow<R>>& rows, const R& r) {
    std::vector<cRowContent> contents;
    for (const cDialogRow<R>& row : rows) contents.push_back(LoadRow(row, r));
    return contents;
}

// The working copy takes every row (an edit takes only its own row, so
// that what the value rules did to other rows after it stays).
template <class R>
void ApplyRows(const std::vector<cDialogRow<R>>& rows, const std::vector<cRowContent>& contents, R& r) {
    for (std::size_t i = 0; i < rows.size() && i < contents.size(); ++i) ApplyRow(rows[i], contents[i], r);
}

}  // namespace ctl
