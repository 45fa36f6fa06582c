#pragma once
// Builds expected file bytes from the layouts: version word, counts, fields, strings.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

class cBytes {
public:
    cBytes& U8(uint8_t v) { return Raw(&v, 1); }
    cBytes& U16(uint16_t v) { return Raw(&v, 2); }
    cBytes& U32(uint32_t v) { return Raw(&v, 4); }
    cBytes& I32(int32_t v) { return Raw(&v, 4); }
    cBytes& F64(double v) { return Raw(&v, 8); }
    // The string form of a record stream: u32 length+1, text, NUL (1 alone when empty).
    cBytes& Str(const std::string& s) {
        U32(static_cast<uint32_t>(s.size() + 1));
        if (!s.empty()) Raw(s.c_str(), s.size() + 1);
        return *this;
    }
    cBytes& Raw(const void* p, std::size_t n) {
        const char* c = static_cast<const char*>(p);
        m_Bytes.insert(m_Bytes.end(), c, c + n);
        return *this;
    }
    cBytes& Append(const cBytes& other) { return Raw(other.m_Bytes.data(), other.m_Bytes.size()); }

    const std::vector<char>& Get() const { return m_Bytes; }
    std::size_t Size() const { return m_Bytes.size(); }

private:
    std::vector<char> m_Bytes;
};
