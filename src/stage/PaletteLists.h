#pragma once
// The three lists of one palette (the common palette's or a stage's). Entry 0
// of every list is the empty entry: a record in its reset state.
#include <type_traits>
#include <vector>

#include "database/BlockRecord.h"
#include "database/CharaRecord.h"
#include "database/ItemRecord.h"
#include "database/ObjectKind.h"

struct cPaletteLists {
    std::vector<cEdBlock> m_Blocks = std::vector<cEdBlock>(1);
    std::vector<cEdChara> m_Charas = std::vector<cEdChara>(1);
    std::vector<cEdItem> m_Items = std::vector<cEdItem>(1);

    // The list of records of type T.
    template <class T>
    std::vector<T>& Of() {
        return PerKind<T>(m_Blocks, m_Charas, m_Items);
    }
    template <class T>
    const std::vector<T>& Of() const {
        return const_cast<cPaletteLists&>(*this).Of<T>();
    }
};
