/*
 * Builds the rows of the key-condition dialog, each tied to a field of cEdKeyCond. Key states go
 * straight into m_Keys, while edits of the press times and "1～∞" pass through the Change functions
 * of KeyCondEdit, so the value rules run after each of them.
 */
#include "flow/KeyCondDialogRows.h"

#include "flow/KeyCondEdit.h"
#include "flow/KeyTables.h"

namespace keycond {
namespace {

// The direction keys in the first column, the action keys in the second.
constexpr int kFirstActionKey = 10;

ctl::cValueRange TimeRange(const cond::cValueRange& range) {
    return ctl::RangeFor<int16_t>(range.min, range.max);
}

cKeyCondRow KeyRow(int key) {
    cKeyCondRow row;
    row.control = ctl::eRowControl::kChoice;
    row.id = KeyRowId(key);
    row.label = KeyLabels()[static_cast<std::size_t>(key)];
    row.words = &KeyStateWords();
    const auto at = static_cast<std::size_t>(key);
    // The index is captured by value because the row outlives this call. With a key list shorter
    // than the index, reading gives "ignored" and writing does nothing.
    row.get = [at](const cEdKeyCond& k) -> double { return at < k.m_Keys.size() ? k.m_Keys[at] : uint8_t{kKeyIgnored}; };
    row.set = [at](cEdKeyCond& k, double v) {
        if (at < k.m_Keys.size()) k.m_Keys[at] = static_cast<uint8_t>(v);
    };
    return row;
}

}  // namespace

std::string KeyRowId(int key) { return "key" + std::to_string(key); }

std::vector<cKeyCondRow> KeyCondRows() {
    std::vector<cKeyCondRow> rows;
    for (int key = 0; key < kKeyCount; ++key) {
        // A group opens at key 0 and at key 10, so keys 0..9 fall in the first and 10..18 in the
        // second.
        if (key == 0 || key == kFirstActionKey) rows.push_back(ctl::GroupRow<cEdKeyCond>(""));
        rows.push_back(KeyRow(key));
    }
    rows.push_back(ctl::FootGroupRow<cEdKeyCond>(""));
    rows.push_back(ctl::NoteRow<cEdKeyCond>("※「離」は「1～∞」で固定される"));

    cKeyCondRow pressMin = ctl::ValueRow("押す時間", &cEdKeyCond::m_PressMin, 0, 0, 1, &PressTimesEnabled);
    pressMin.valueRange = TimeRange(PressMinRange());
    // This setter also lifts the maximum when needed: with 10～20, a new minimum of 30 gives 30～30.
    pressMin.set = [](cEdKeyCond& k, double v) { ChangePressMin(k, static_cast<int>(v)); };
    rows.push_back(std::move(pressMin).Named(kPressMinRow));

    cKeyCondRow pressMax = ctl::ValueRow("～", &cEdKeyCond::m_PressMax, 0, 0, 1, &PressTimesEnabled);
    // The range is asked from the record because its lower end moves with m_PressMin.
    pressMax.rangeOf = [](const cEdKeyCond& k) { return TimeRange(PressMaxRange(k)); };
    pressMax.set = [](cEdKeyCond& k, double v) { ChangePressMax(k, static_cast<int>(v)); };
    rows.push_back(std::move(pressMax).Named(kPressMaxRow).Beside().WordsAfter("(1/60秒)"));

    cKeyCondRow anyLength = ctl::CheckRow("1～∞", &cEdKeyCond::m_AnyLength);
    // Switching this off brings the stored press times back into their ranges.
    anyLength.set = [](cEdKeyCond& k, double v) { ChangeAnyLength(k, v != 0); };
    rows.push_back(std::move(anyLength).Named(kAnyLengthRow).Beside());

    rows.push_back(ctl::ChoiceRow("判定タイプ", &cEdKeyCond::m_KeyMode, KeyModeTexts()).Named(kKeyModeRow));
    rows.push_back(ctl::CheckRow("「→」を「前」、「←」を「後ろ」に置き換える", &cEdKeyCond::m_ReplaceForwardBack));
    return rows;
}

}  // namespace keycond
