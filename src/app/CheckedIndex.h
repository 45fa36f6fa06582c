#pragma once
// Index-checked access to vectors. A bad index is an internal error: it is
// reported to the logs, the main frame is asked to close, and element 0 is
// used so the caller can unwind without touching foreign memory.
#include <stdexcept>
#include <vector>

#include "app/Log.h"
#include "platform/Shell.h"

template <class T>
T& CheckedAt(std::vector<T>& v, long long index) {
    if (index >= 0 && static_cast<unsigned long long>(index) < v.size()) return v[static_cast<std::size_t>(index)];
    ReportIndexError("err V[%d] ( %d , %d )", static_cast<int>(index), static_cast<int>(v.size()),
                     static_cast<int>(sizeof(T)));
    platform::Shell().PostCloseMainFrame();
    if (v.empty()) throw std::out_of_range("invalid vector<T> subscript");
    return v[0];
}

template <class T>
const T& CheckedAt(const std::vector<T>& v, long long index) {
    return CheckedAt(const_cast<std::vector<T>&>(v), index);
}
