#pragma once
// One editor per project folder: a lock file in the folder. A lock left by
// an editor that crashed is taken over, since its process is gone.
#include <QLockFile>
#include <QString>
#include <memory>

namespace ui {

inline constexpr const char* kInstanceLockName = "Quorvan4.lock";

class cInstanceLock {
public:
    // False when another editor holds the project in `folder`.
    bool Acquire(const QString& folder);

private:
    std::unique_ptr<QLockFile> m_Lock;
};

}  // namespace ui
