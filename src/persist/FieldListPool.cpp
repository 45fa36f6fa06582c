/*
 * Recycles field lists through a per-thread stack, so borrowing and returning need no lock.
 */
#include "persist/FieldListPool.h"

namespace {
thread_local std::vector<std::unique_ptr<cFieldList>> tl_FreeLists;
}

cPooledFieldList::cPooledFieldList() {
    if (tl_FreeLists.empty()) {
        m_pList = std::make_unique<cFieldList>();
    } else {
        m_pList = std::move(tl_FreeLists.back());
        tl_FreeLists.pop_back();
    }
}

cPooledFieldList::~cPooledFieldList() {
    // Lists are emptied on return, so a borrower can start registering at once.
    m_pList->fields.clear();
    m_pList->strings.clear();
    tl_FreeLists.push_back(std::move(m_pList));
}
