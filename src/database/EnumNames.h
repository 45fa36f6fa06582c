#pragma once
// Names of an enum's values, for combos and list texts.
#include <initializer_list>
#include <string>
#include <vector>

class cEnumNames {
public:
    // Names as written in the sources (UTF-8), in value order from 0.
    cEnumNames(std::initializer_list<const char*> utf8Names);

    // Shift-JIS; empty for a value outside the enum (only damaged files hold one).
    const std::string& operator()(int value) const;
    int Count() const { return static_cast<int>(m_Names.size()); }

private:
    std::vector<std::string> m_Names;
};
