/*
 * Holds one cancel flag pointer per thread; nested scopes each put back the previous one when they
 * end.
 */
#include "persist/LoadCancel.h"

namespace {
thread_local const std::atomic<bool>* tl_pCancel = nullptr;
}

cLoadCancelScope::cLoadCancelScope(const std::atomic<bool>& flag) : m_pPrevious(tl_pCancel) { tl_pCancel = &flag; }

cLoadCancelScope::~cLoadCancelScope() { tl_pCancel = m_pPrevious; }

bool LoadCancelRequested() { return tl_pCancel && tl_pCancel->load(std::memory_order_relaxed); }
