#include "flow/CommandDialogRows.h"

#include <algorithm>

#include "controls/DataCombo.h"
#include "flow/CommandFieldRules.h"
#include "flow/CommandParamsRules.h"

namespace cmd {
namespace {

// Lines a column holds before the dialog continues in another, so that the
// longest dialogs (shots, messages, status operations) fit a small screen.
constexpr int kLinesPerColumn = 19;
// The message box's height, in lines of the dialog (a row is about two lines of text).
constexpr int kMessageBoxLines = 12;
// Rows that read as one sentence (a status operation's two sides and its
// operator) go on in a further line after this many controls.
constexpr int kControlsPerLine = 5;

std::vector<std::string> FirstWords(const text::cTextTable& words, std::size_t count) {
    std::vector<std::string> rows = words.Rows();
    rows.resize(std::min(count, rows.size()));
    return rows;
}

// The first stored value of a flag value row's list.
int32_t FirstFlagValue(const cEdCommand& c, const cFieldRow& row) {
    const cFlagRow* flag = FlagOf(c, row);
    return flag ? flag->firstValue : 0;
}

// A number, check or list row stores through the value rules.
void BindNumber(cCommandRow& out, const cFieldRow& row) {
    out.get = [&row](const cEdCommand& c) { return GetField(c, row.field); };
    out.set = [&row](cEdCommand& c, double v) { ChangeField(c, row.field, static_cast<int32_t>(v)); };
}

void BindList(cCommandRow& out, const cFieldRow& row, bool bInCommonPaletteEntry) {
    out.control = ctl::eRowControl::kDataChoice;
    BindNumber(out, row);
    switch (row.control) {
        case eControl::kChoice:
            out.choiceMap.base = row.min;
            out.listRows = [&row, bInCommonPaletteEntry] {
                return FirstWords(*row.words, static_cast<std::size_t>(OfferedChoices(row, bInCommonPaletteEntry)));
            };
            break;
        case eControl::kRecord:
            out.choiceMap.base = row.min;
            out.listRows = [&row] { return ctl::DatabaseComboRows(row.db, row.min, row.zeroText, row.digits); };
            break;
        case eControl::kTarget:
            out.linesOf = [](const cEdCommand& c) { return TargetListOf(c).Rows(); };
            break;
        case eControl::kStatus:
            out.linesOf = [&row](const cEdCommand& c) { return RowTexts(StatusListOf(c, row)); };
            break;
        case eControl::kFlag:
            out.linesOf = [&row](const cEdCommand& c) { return RowTexts(FlagListOf(c, row)); };
            break;
        case eControl::kFlagValue:
            // The values of a flag are stored from its first value.
            out.linesOf = [&row](const cEdCommand& c) {
                const cFlagRow* flag = FlagOf(c, row);
                return flag ? flag->values.Rows() : std::vector<std::string>{};
            };
            out.get = [&row](const cEdCommand& c) { return GetField(c, row.field) - FirstFlagValue(c, row); };
            out.set = [&row](cEdCommand& c, double v) {
                ChangeField(c, row.field, static_cast<int32_t>(v) + FirstFlagValue(c, row));
            };
            break;
        case eControl::kPaletteEntry:
            out.choiceMap.base = 1;
            out.linesOf = [&row](const cEdCommand& c) {
                const std::optional<cPaletteList> list = PaletteEntryListOf(c, row);
                return list ? ctl::PaletteComboRows(list->palette, list->object) : std::vector<std::string>{};
            };
            break;
        default:
            break;
    }
}

void BindText(cCommandRow& out, const cFieldRow& row) {
    out.control = ctl::eRowControl::kText;
    out.textLimits = FieldTextLimits(row);
    out.getText = [](const cEdCommand& c) { return c.m_Text; };
    out.setText = [](cEdCommand& c, const std::string& text) {
        c.m_Text = text;
        ApplyValueRules(c);
    };
    if (row.control == eControl::kMessageText) {
        // A full line of double-width characters, and a few lines more than the notes beside it.
        out.wideChars = kMessageLineChars + 2;
        out.tallLines = kMessageBoxLines;
    } else {
        out.wideChars = 30;
    }
}

cCommandRow RowOf(const cFieldRow& row, bool bInCommonPaletteEntry) {
    cCommandRow out;
    out.id = RowIdOf(row.field);
    out.label = row.label;
    out.enabled = row.enabled;
    switch (row.control) {
        case eControl::kCheck:
            out.control = ctl::eRowControl::kCheck;
            BindNumber(out, row);
            break;
        case eControl::kNumber:
        case eControl::kTenths:
        case eControl::kShotParam:
        case eControl::kGraphic:
            out.control = ctl::eRowControl::kValue;
            out.get = [&row](const cEdCommand& c) { return ShownFieldValue(c, row); };
            out.set = [&row](cEdCommand& c, double v) { ChangeField(c, row.field, StoredFieldValue(row, v)); };
            out.rangeOf = [&row](const cEdCommand& c) { return FieldValueRange(c, row); };
            if (row.control == eControl::kShotParam)
                out.labelOf = [&row](const cEdCommand& c) { return FieldLabel(c, row); };
            break;
        case eControl::kVariable:
            out.control = ctl::eRowControl::kVariable;
            BindNumber(out, row);
            out.variablesOf = [&row](const cEdCommand& c) { return VariableListOf(c, row); };
            break;
        case eControl::kMessageText:
        case eControl::kCodeText:
            BindText(out, row);
            break;
        case eControl::kFlowList:
            out.control = ctl::eRowControl::kButton;
            break;
        default:
            BindList(out, row, bInCommonPaletteEntry);
            break;
    }
    return out;
}

}  // namespace

std::string RowIdOf(cFieldId field) {
    static constexpr char kGroupLetters[] = {'c', 'm', 's', 'p'};
    return kGroupLetters[static_cast<int>(field.group)] + std::to_string(field.index);
}

cCommandPage CommandPage(eCommandKind kind, bool bInCommonPaletteEntry) {
    const std::vector<cFieldRow>& layout = CommandLayout(kind);
    // A row without a label sits beside the one before it, up to a full
    // line; a line is as high as its tallest control.
    std::vector<int> lineHeights;  // per row: the lines it starts, 0 beside another
    int controlsOnLine = 0;
    for (const cFieldRow& row : layout) {
        const bool bStarts = lineHeights.empty() || !row.label.empty() || controlsOnLine == kControlsPerLine;
        controlsOnLine = bStarts ? 1 : controlsOnLine + 1;
        lineHeights.push_back(!bStarts ? 0 : row.control == eControl::kMessageText ? kMessageBoxLines / 2 : 1);
    }
    int lineCount = 0;
    for (int height : lineHeights) lineCount += height;
    cCommandPage page;
    page.columns = std::max(1, (lineCount + kLinesPerColumn - 1) / kLinesPerColumn);
    const int linesPerColumn = (lineCount + page.columns - 1) / page.columns;

    int lines = 0;
    int columnsBegun = 0;
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const bool bStarts = lineHeights[i] > 0;
        if (bStarts) {
            // Each column is a box of its own, without a frame.
            if (page.columns > 1 && lines >= columnsBegun * linesPerColumn) {
                page.rows.push_back(ctl::GroupRow<cEdCommand>(""));
                ++columnsBegun;
            }
            lines += lineHeights[i];
        }
        cCommandRow row = RowOf(layout[i], bInCommonPaletteEntry);
        if (!bStarts) row.place = ctl::eRowPlace::kBeside;
        page.rows.push_back(std::move(row));
    }
    return page;
}

}  // namespace cmd
