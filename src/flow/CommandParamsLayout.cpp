/*
 * Builds the table that tells each command kind's dialog which rows and notes to show and which
 * rules to run. The small builders at the top fill one row each, and the AddMoveLayouts,
 * AddShotLayouts and AddParamLayouts functions combine them into per-kind layouts. The table is
 * built once, on first use, and then only read, so lookups hand out references and pointers into
 * it. Values are changed only through the command passed to ApplyValueRules or ConfirmCommand.
 */
#include "flow/CommandParamsLayout.h"

#include "flow/CommandParamsLayoutRows.h"
#include "flow/CommandParamsSpeed.h"
#include "flow/CommandRecord.h"
#include "text/Sjis.h"

namespace cmd {
namespace layout {

cFieldRow Special(cFieldId field, eControl control, std::string_view label, cEnableRule enabled, int32_t min,
                  int32_t max) {
    cFieldRow row;
    row.field = field;
    row.control = control;
    row.label = text::Sjis(label);
    row.min = min;
    row.max = max;
    row.enabled = enabled;
    return row;
}

cFieldRow Keyed(cFieldId field, eControl control, std::string_view label, cFieldId key, cEnableRule enabled) {
    cFieldRow row = Special(field, control, label, enabled);
    row.key = key;
    return row;
}

cFieldRow Check(cFieldId field, std::string_view label, cEnableRule enabled) {
    return Special(field, eControl::kCheck, label, enabled, 0, 1);
}

cFieldRow Number(cFieldId field, std::string_view label, int32_t min, int32_t max, cEnableRule enabled) {
    return Special(field, eControl::kNumber, label, enabled, min, max);
}

cFieldRow Choice(cFieldId field, std::string_view label, const text::cTextTable& words, cEnableRule enabled,
                 int32_t first) {
    // The upper bound follows from the word count, so that each word has one stored value: three
    // words from 0 give 0..2, and from 1 give 1..3.
    cFieldRow row =
        Special(field, eControl::kChoice, label, enabled, first, first + static_cast<int32_t>(words.Size()) - 1);
    // Only the address is kept, so the word table must live as long as the layout table; a
    // temporary would leave the row dangling.
    row.words = &words;
    return row;
}

cFieldRow Record(cFieldId field, std::string_view label, eDbList db, int32_t first, std::string_view zeroText,
                 cEnableRule enabled, int digits) {
    cFieldRow row = Special(field, eControl::kRecord, label, enabled, first, 0);
    row.db = db;
    row.zeroText = text::Sjis(zeroText);
    row.digits = digits;
    return row;
}

cFieldRow Time(cEnableRule enabled) { return Number(Cmd(kTime), "実行時間(1/10s)", 1, 9999, enabled); }
cFieldRow TimePerClone(cEnableRule enabled) { return Number(Cmd(kTimePerClone), "＋分身値×", -500, 500, enabled); }
cFieldRow Parallel() { return Check(Cmd(kParallel), "並列実行"); }
cFieldRow Anime(cEnableRule enabled) { return Record(Cmd(kAnime), "アニメ", eDbList::kAnime, 0, "なし", enabled); }
cFieldRow Sound() { return Record(Cmd(kSound), "効果音", eDbList::kSound, 0, "なし"); }
cFieldRow SoundOnScreenOnly(std::string_view label) { return Check(Cmd(kSoundOnScreenOnly), label); }

std::vector<std::string> Notes(std::initializer_list<std::string_view> utf8Lines) {
    std::vector<std::string> notes;
    for (std::string_view line : utf8Lines) notes.push_back(text::Sjis(line));
    return notes;
}

cRows Join(std::initializer_list<cRows> parts) {
    cRows rows;
    for (const cRows& part : parts) rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

}  // namespace layout

namespace {

const layout::cKindLayout& KindLayout(eCommandKind kind) {
    // A function-local static is initialised on the first call, so pointers from FindRow stay
    // valid until the program ends.
    static const layout::cLayoutTable table = [] {
        layout::cLayoutTable t;
        layout::AddMoveLayouts(t);
        layout::AddShotLayouts(t);
        layout::AddParamLayouts(t);
        return t;
    }();
    static const layout::cKindLayout none;
    // The range check comes before the index; a kind outside it gets the empty layout, with no
    // rows, notes or rules.
    return kind >= 0 && kind < kCmdKindCount ? table[static_cast<std::size_t>(kind)] : none;
}

}  // namespace

const std::vector<cFieldRow>& CommandLayout(eCommandKind kind) { return KindLayout(kind).rows; }

const std::vector<std::string>& CommandNotes(const cEdCommand& c) {
    static const std::vector<std::string> none;
    const layout::cKindLayout& kind = KindLayout(c.Kind());
    return kind.bNotesInFlowsOnly && c.m_Host != kHostFlow ? none : kind.notes;
}

void ApplyValueRules(cEdCommand& c) {
    if (cValueRule rule = KindLayout(c.Kind()).valueRule) rule(c);
}

std::optional<std::string> ConfirmCommand(cEdCommand& c) {
    // The distance check goes first: when it refuses, the kind's own rule does not run, so nothing
    // that rule would settle is written.
    if (std::optional<std::string> refusal = CheckDistanceOverSpeed(c)) return refusal;
    cConfirmRule rule = KindLayout(c.Kind()).confirmRule;
    return rule ? rule(c) : std::nullopt;
}

const cFieldRow* FindRow(eCommandKind kind, cFieldId field) {
    for (const cFieldRow& row : CommandLayout(kind)) {
        if (row.field == field) return &row;
    }
    return nullptr;
}

}  // namespace cmd
