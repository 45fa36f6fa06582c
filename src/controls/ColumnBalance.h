#pragma once
// Boxes of a dialog page, taken in order, into columns of about the same
// height, so that no column stands much taller than the others and the
// window stays as low as its boxes allow.
#include <cstddef>
#include <span>
#include <vector>

namespace ctl {

// The first box of each column for boxes of `heights` in up to `columns`
// columns: the split whose tallest column is lowest (of equal ones, the one
// with the earlier columns fuller). Never an empty column; one box or one
// column gives {0}, no boxes gives {}.
std::vector<std::size_t> BalanceColumns(std::span<const int> heights, int columns);

}  // namespace ctl
