/*
 * Converts an enum's names to Shift-JIS once and looks them up by value, with a range check.
 */
#include "database/EnumNames.h"

#include "text/Sjis.h"

cEnumNames::cEnumNames(std::initializer_list<const char*> utf8Names) {
    for (const char* name : utf8Names) m_Names.push_back(text::Sjis(name));
}

const std::string& cEnumNames::operator()(int value) const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string unknown;
    return value >= 0 && value < Count() ? m_Names[static_cast<std::size_t>(value)] : unknown;
}
