#pragma once
// A load running on a worker thread can be abandoned: the worker opens a scope
// with its flag, and the long loops of a load look at it now and then and end
// the load as failed.
#include <atomic>

class cLoadCancelScope {
public:
    explicit cLoadCancelScope(const std::atomic<bool>& flag);
    ~cLoadCancelScope();
    cLoadCancelScope(const cLoadCancelScope&) = delete;
    cLoadCancelScope& operator=(const cLoadCancelScope&) = delete;

private:
    const std::atomic<bool>* m_pPrevious;
};

// True when the load on this thread has been asked to stop.
bool LoadCancelRequested();
