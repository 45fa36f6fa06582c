/*
 * Classifies a token by exact comparison with constant tables of operators, objects and statuses;
 * variables have no table and are told by their first character. FindOperator scans the operator
 * rows by text, while OperatorLevel and OperatorText index the same rows by enum value, so row
 * order and enum order must agree.
 */
#include "code/CodeNames.h"

#include <algorithm>
#include <array>

namespace code {
namespace {

struct cOperatorRow {
    eOperator op;
    std::string_view text;
    int level;
};

constexpr std::array<cOperatorRow, 6> kOperators = {{
    {eOperator::kAssign, "=", 2},
    {eOperator::kAdd, "+", 1},
    {eOperator::kSubtract, "-", 1},
    {eOperator::kMultiply, "*", 0},
    {eOperator::kDivide, "/", 0},
    {eOperator::kRemainder, "%", 0},
}};

constexpr std::array<std::string_view, 4> kObjects = {"my", "tg", "pl", "sys"};

// The character statuses (the character variable split into eight names),
// then the system statuses.
constexpr std::array<std::string_view, 27> kStatuses = {
    "v1",   "v2",    "v3",    "v4",    "v5",    "v6",    "v7",  "v8",  "hp",   "sp",   "mhp",
    "msp",  "cid",   "z",     "mark",  "sight", "power", "imp", "def", "impd", "stop", "getsc",  // character
    "time", "scrlx", "scrly", "score", "life",                                                   // system
};

template <class Table>
bool Contains(const Table& table, std::string_view name) {
    return std::find(table.begin(), table.end(), name) != table.end();
}

// A row left out fails here too: the array's last element would be zeroed, holding kAssign (0)
// where 5 is expected.
constexpr bool RowsInEnumOrder() {
    for (std::size_t i = 0; i < kOperators.size(); ++i) {
        if (static_cast<std::size_t>(kOperators[i].op) != i) return false;
    }
    return true;
}
static_assert(RowsInEnumOrder(), "operator rows are indexed by eOperator");

const cOperatorRow& Row(eOperator op) { return kOperators[static_cast<std::size_t>(op)]; }

}  // namespace

int OperatorLevel(eOperator op) { return Row(op).level; }
std::string_view OperatorText(eOperator op) { return Row(op).text; }

// The whole token must match: "+" gives kAdd, "+5" gives nullopt.
std::optional<eOperator> FindOperator(std::string_view token) {
    for (const cOperatorRow& row : kOperators) {
        if (row.text == token) return row.op;
    }
    return std::nullopt;
}

bool IsObjectName(std::string_view token) { return Contains(kObjects, token); }
bool IsStatusName(std::string_view token) { return Contains(kStatuses, token); }
// The empty test comes first because reading token[0] of an empty view is undefined.
bool IsVariableName(std::string_view token) { return !token.empty() && (token[0] == 'C' || token[0] == 'S'); }

}  // namespace code
