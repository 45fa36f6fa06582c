#pragma once
// Combo boxes bound to a one-byte member: which position shows a stored
// value and which value a position stores (a base added, or a table), and
// the rows of the database and palette selectors.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "refs/DatabaseLists.h"
#include "refs/PaletteKinds.h"

namespace ctl {

struct cComboMap {
    int base = 0;                // without a table: position p stores base + p
    std::vector<uint8_t> table;  // when set: position p stores table[p]

    // The position of a stored value; -1 when the table does not hold it.
    int DataToPos(uint8_t value) const;
    // The value a position stores; 255 for a position beyond the table.
    uint8_t PosToData(int pos) const;
    // A position held inside the `itemCount` items (without a table).
    int Adjust(int pos, int itemCount) const;
};

// The rows of a selector over named records: records first .. size-1, each
// its number with `digits` digits, a blank and its name; record 0, when
// listed, reads `zeroText` (Shift-JIS) unless that is empty.
std::vector<std::string> NamedComboRows(const std::vector<std::string>& names, int first, std::string_view zeroText,
                                        int digits);

// A database list of the project from record `first` ("なし" for record 0
// when first is 0, numbers with two digits).
std::vector<std::string> DatabaseComboRows(eDbList list, int first = 0, int digits = 2);
// The same with record 0 reading `zeroText` (Shift-JIS; its own number and
// name when empty), as the command dialogs list "BGMの停止" or "エフェクトの消去".
std::vector<std::string> DatabaseComboRows(eDbList list, int first, std::string_view zeroText, int digits);

// The entries of a palette list of the project, from entry 1, numbered with
// three digits.
std::vector<std::string> PaletteComboRows(ePaletteKind palette, ePaletteObject object);

}  // namespace ctl
