/*
 * Rows are converted once, at construction, which throws if CP932 cannot hold one.
 */
#include "text/TextTable.h"

#include "text/Sjis.h"

namespace text {

cTextTable::cTextTable(std::initializer_list<std::string_view> utf8Rows) {
    m_Rows.reserve(utf8Rows.size());
    for (std::string_view row : utf8Rows) m_Rows.push_back(Sjis(row));
}

const std::string& cTextTable::operator[](long long i) const {
    // Static, so the reference returned for a bad index outlives the call.
    static const std::string empty;
    if (i < 0 || static_cast<unsigned long long>(i) >= m_Rows.size()) return empty;
    return m_Rows[static_cast<std::size_t>(i)];
}

}  // namespace text
