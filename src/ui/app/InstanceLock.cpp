#include "ui/app/InstanceLock.h"

#include <QDir>

namespace ui {

bool cInstanceLock::Acquire(const QString& folder) {
    m_Lock = std::make_unique<QLockFile>(QDir(folder).filePath(QString::fromLatin1(kInstanceLockName)));
    // Never stale by age: an editor may run for days. A dead owner is still detected.
    m_Lock->setStaleLockTime(0);
    if (m_Lock->tryLock(0)) return true;
    m_Lock.reset();
    return false;
}

}  // namespace ui
