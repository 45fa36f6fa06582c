#include "controls/ColumnBalance.h"

#include <algorithm>
#include <limits>

namespace ctl {

std::vector<std::size_t> BalanceColumns(std::span<const int> heights, int columns) {
    const std::size_t n = heights.size();
    if (n == 0) return {};
    const std::size_t k = std::clamp<std::size_t>(columns > 0 ? static_cast<std::size_t>(columns) : 1, 1, n);
    std::vector<long long> sum(n + 1, 0);
    for (std::size_t i = 0; i < n; ++i) sum[i + 1] = sum[i] + heights[i];

    // tallest[c][i]: the lowest tallest column for the boxes from i on in c columns;
    // next[c][i]: where the second of those columns starts.
    constexpr long long kNone = std::numeric_limits<long long>::max();
    std::vector<std::vector<long long>> tallest(k + 1, std::vector<long long>(n + 1, kNone));
    std::vector<std::vector<std::size_t>> next(k + 1, std::vector<std::size_t>(n + 1, n));
    for (std::size_t i = 0; i < n; ++i) tallest[1][i] = sum[n] - sum[i];
    for (std::size_t c = 2; c <= k; ++c) {
        for (std::size_t i = 0; i + c <= n; ++i) {
            // The later the split, the fuller this column: a tie keeps the later one.
            for (std::size_t j = i + 1; j + c - 1 <= n; ++j) {
                const long long t = std::max(sum[j] - sum[i], tallest[c - 1][j]);
                if (t <= tallest[c][i]) {
                    tallest[c][i] = t;
                    next[c][i] = j;
                }
            }
        }
    }
    std::vector<std::size_t> starts = {0};
    for (std::size_t c = k, i = 0; c > 1; --c) {
        i = next[c][i];
        starts.push_back(i);
    }
    return starts;
}

}  // namespace ctl
