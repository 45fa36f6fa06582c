#pragma once
// cInstalled<I>: a process-wide service behind the interface I that a layer
// above provides (the shell, the sound, the stage history, the object
// dialogs, the project references...). An installer puts its service in
// place for as long as it lives and then restores the one before, so tests
// and tools can never leave theirs behind. Each service's accessor says what
// holds while none is installed (a headless default, or nothing).
#include <type_traits>

namespace platform {

template <class I>
class cInstalled {
public:
    // The interface is named, never deduced: a derived service must land in
    // its interface's place.
    explicit cInstalled(std::type_identity_t<I>& service) : m_pPrevious(s_pCurrent) { s_pCurrent = &service; }
    ~cInstalled() { s_pCurrent = m_pPrevious; }
    cInstalled(const cInstalled&) = delete;
    cInstalled& operator=(const cInstalled&) = delete;

    // The service installed last and still in place; null when none is.
    static I* Current() { return s_pCurrent; }

private:
    static inline constinit I* s_pCurrent = nullptr;
    I* m_pPrevious;
};

}  // namespace platform
