#pragma once
// A fixed list of display texts, written as UTF-8 literals in the sources and
// held as the Shift-JIS bytes that lists, selectors and files use.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace text {

class cTextTable {
public:
    cTextTable(std::initializer_list<std::string_view> utf8Rows);

    std::size_t Size() const { return m_Rows.size(); }
    // Row i in Shift-JIS; an index outside the table (a damaged value) gives
    // an empty text rather than a crash.
    const std::string& operator[](long long i) const;
    const std::vector<std::string>& Rows() const { return m_Rows; }

private:
    std::vector<std::string> m_Rows;
};

}  // namespace text
