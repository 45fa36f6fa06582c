#pragma once
// A handler that sets controls makes them emit their own change signals at
// once, re-entering the window's handlers. A window runs its handlers
// through one guard: a command arriving while another is handled is dropped.
#include <utility>

namespace ui {

class cCommandGuard {
public:
    // Runs `handler` unless one is already running; false when dropped.
    template <class F>
    bool Run(F&& handler) {
        if (m_Busy) return false;
        m_Busy = true;
        struct cClear {
            bool& busy;
            ~cClear() { busy = false; }
        } clear{m_Busy};
        std::forward<F>(handler)();
        return true;
    }
    bool Busy() const { return m_Busy; }

private:
    bool m_Busy = false;
};

}  // namespace ui
