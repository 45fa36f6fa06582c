/*
 * Turns a condition kind's layout into dialog rows whose callbacks read and change the condition
 * handed to them. Lists, ranges and variable sets are worked out at each call, so they follow the
 * current target and status. Setting goes through ChangeField, so one choice can also alter other
 * fields of the condition.
 */
#include "flow/CondDialogRows.h"

#include <algorithm>

namespace cond {
namespace {

// Wide enough for the longest word of any list a control may show.
constexpr int kControlChars = 18;

// The first stored value of a flag value row's list.
int32_t FirstValue(const cEdCond& c, eCondControl control) {
    // Only flag values are shifted. With a first value of 1, a stored 3 shows as position 2, and
    // choosing position 2 stores 3 again.
    if (control != eCondControl::kFlagValue) return 0;
    const cFlagRow* flag = FlagOf(c);
    return flag ? flag->firstValue : 0;
}

std::vector<std::string> ListOf(const cEdCond& c, const cCondRow& row, eTargetWording wording) {
    switch (row.control) {
        case eCondControl::kChoice:
            return row.words->Rows();
        case eCondControl::kTarget: {
            std::vector<std::string> words = TargetWords(wording).Rows();
            // A kind may offer fewer targets than there are words, so the tail is cut; the minimum
            // keeps resize from adding empty entries.
            words.resize(std::min(words.size(), static_cast<std::size_t>(TargetChoiceCount(c.m_Kind))));
            return words;
        }
        case eCondControl::kStatus:
            return RowTexts(StatusListOf(c, row.field));
        case eCondControl::kFlag:
            return RowTexts(FlagListOf(c));
        case eCondControl::kFlagValue: {
            const cFlagRow* flag = FlagOf(c);
            return flag ? flag->values.Rows() : std::vector<std::string>{};
        }
        default:
            return {};
    }
}

cCondDialogRow RowOf(const cCondRow& row, eTargetWording wording) {
    const eCondField field = row.field;
    const eCondControl control = row.control;
    cCondDialogRow out;
    out.id = RowIdOf(field);
    out.label = row.label;
    out.enabled = row.enabled;
    out.get = [field, control](const cEdCond& c) { return GetField(c, field) - FirstValue(c, control); };
    out.set = [field, control](cEdCond& c, double v) {
        ChangeField(c, field, static_cast<int32_t>(v) + FirstValue(c, control));
    };
    switch (control) {
        case eCondControl::kNumber:
            out.control = ctl::eRowControl::kValue;
            out.rangeOf = [field](const cEdCond& c) {
                const cValueRange range = RangeOf(c, field);
                return ctl::RangeFor<int32_t>(range.min, range.max);
            };
            break;
        case eCondControl::kCheck:
            out.control = ctl::eRowControl::kCheck;
            break;
        case eCondControl::kVariable:
            out.control = ctl::eRowControl::kVariable;
            out.variablesOf = [field](const cEdCond& c) { return VariableListOf(c, field); };
            break;
        default:
            out.control = ctl::eRowControl::kDataChoice;
            // The row is held by reference, which works because CondLayout's rows are static; a
            // temporary row passed to RowOf would dangle here.
            out.linesOf = [&row, wording](const cEdCond& c) { return ListOf(c, row, wording); };
            break;
    }
    if (control != eCondControl::kCheck) out.wideChars = kControlChars;
    return out;
}

}  // namespace

// The id is the field's position in eCondField, so kStatus gives "f3" and reordering the enum
// renames the rows.
std::string RowIdOf(eCondField field) { return "f" + std::to_string(static_cast<int>(field)); }

std::vector<cCondDialogRow> CondDialogRows(int kind, eTargetWording wording) {
    std::vector<cCondDialogRow> rows;
    for (const cCondRow& row : CondLayout(kind)) rows.push_back(RowOf(row, wording));
    return rows;
}

}  // namespace cond
