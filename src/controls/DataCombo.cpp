/*
 * Translates between combo positions and stored bytes, and builds the rows the selectors show. The
 * row builders ask the project for every name from index 0 and pass the full list to
 * NamedComboRows, which drops the records before the first one wanted; a name's index therefore
 * stays its record number.
 */
#include "controls/DataCombo.h"

#include <algorithm>
#include <cstdio>

#include "base/Messages.h"
#include "refs/ProjectRefs.h"
#include "text/Sjis.h"

namespace ctl {
namespace {

// The names of a list's entries, asked one by one.
template <class NameAt>
std::vector<std::string> NamesOf(int count, NameAt nameAt) {
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) names.push_back(nameAt(i));
    return names;
}

}  // namespace

int cComboMap::DataToPos(uint8_t value) const {
    // Values below the base all give -1, no selection: with base 1, value 0 gives -1 and value 3
    // gives 2.
    if (table.empty()) return std::max(value - base, -1);
    const auto it = std::find(table.begin(), table.end(), value);
    return it == table.end() ? -1 : static_cast<int>(it - table.begin());
}

uint8_t cComboMap::PosToData(int pos) const {
    // Position -1 skips the table, as it can't index it, and stores base - 1 cut to a byte: 255
    // for base 0, 0 for base 1.
    if (table.empty() || pos == -1) return static_cast<uint8_t>(pos + base);
    if (pos < 0 || pos >= static_cast<int>(table.size())) {
        DebugMessage("%s", text::Sjis("コンボボックスのPosToDataに失敗！").c_str());
        return 255;
    }
    return table[static_cast<std::size_t>(pos)];
}

// The inner max keeps the upper bound from falling below 0, which clamp does not allow; an empty
// list gives 0.
int cComboMap::Adjust(int pos, int itemCount) const { return std::clamp(pos, 0, std::max(itemCount - 1, 0)); }

std::vector<std::string> NamedComboRows(const std::vector<std::string>& names, int first, std::string_view zeroText,
                                        int digits) {
    std::vector<std::string> rows;
    for (std::size_t i = static_cast<std::size_t>(std::max(first, 0)); i < names.size(); ++i) {
        if (i == 0 && !zeroText.empty()) {
            rows.emplace_back(zeroText);
            continue;
        }
        char number[24];
        // The digits are a minimum width: with 2, record 5 gets "05 " and record 100 gets "100 ".
        std::snprintf(number, sizeof number, "%0*zu ", digits, i);
        rows.push_back(number + names[i]);
    }
    return rows;
}

std::vector<std::string> DatabaseComboRows(eDbList list, int first, int digits) {
    static const std::string none = text::Sjis("なし");
    return DatabaseComboRows(list, first, none, digits);
}

std::vector<std::string> DatabaseComboRows(eDbList list, int first, std::string_view zeroText, int digits) {
    const cProjectRefs& refs = ProjectRefs();
    const std::vector<std::string> names =
        NamesOf(refs.DatabaseCount(list), [&](int i) { return refs.DatabaseName(list, i); });
    return NamedComboRows(names, first, zeroText, digits);
}

std::vector<std::string> PaletteComboRows(ePaletteKind palette, ePaletteObject object) {
    const cProjectRefs& refs = ProjectRefs();
    const std::vector<std::string> names =
        NamesOf(refs.PaletteCount(palette, object), [&](int i) { return refs.PaletteEntryName(palette, object, i); });
    // Starting at 1 never reaches record 0, so its text can stay empty.
    return NamedComboRows(names, 1, {}, 3);
}

}  // namespace ctl
