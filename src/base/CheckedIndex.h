#pragma once
// Index-checked access to vectors. A bad index is an internal error: it is
// reported to the logs, the main frame is asked to close, and element 0 is
// used so the caller can unwind without touching foreign memory.
#include <cstddef>
#include <stdexcept>
#include <vector>

#include "base/Log.h"
#include "platform/Shell.h"

// Reports a bad index of a checked container holding `size` elements of
// `elementSize` bytes; throws when there is no element 0 to fall back on.
inline void ReportBadIndex(long long index, std::size_t size, std::size_t elementSize) {
    ReportIndexError("err V[%d] ( %d , %d )", static_cast<int>(index), static_cast<int>(size),
                     static_cast<int>(elementSize));
    platform::Shell().PostCloseMainFrame();
    if (size == 0) throw std::out_of_range("invalid vector<T> subscript");
}

template <class T>
T& CheckedAt(std::vector<T>& v, long long index) {
    if (index >= 0 && static_cast<unsigned long long>(index) < v.size()) return v[static_cast<std::size_t>(index)];
    ReportBadIndex(index, v.size(), sizeof(T));
    return v[0];
}

template <class T>
const T& CheckedAt(const std::vector<T>& v, long long index) {
    return CheckedAt(const_cast<std::vector<T>&>(v), index);
}
