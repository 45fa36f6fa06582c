#pragma once
// Registration lists are rebuilt for every operation; this lends out lists whose
// storage is kept between uses, so loading a large stage allocates nothing per cell.
#include <memory>
#include <vector>

#include "persist/Record.h"

class cPooledFieldList {
public:
    cPooledFieldList();
    ~cPooledFieldList();
    cPooledFieldList(const cPooledFieldList&) = delete;
    cPooledFieldList& operator=(const cPooledFieldList&) = delete;

    cFieldList& operator*() { return *m_pList; }
    cFieldList* operator->() { return m_pList.get(); }

private:
    std::unique_ptr<cFieldList> m_pList;
};
