#include "persist/ByteStream.h"

#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little,
              "data files are little-endian and are read by block copies");

cReader::cReader(std::vector<char> bytes, std::string source)
    : m_Bytes(std::move(bytes)), m_Source(std::move(source)) {}

void cReader::Fail(const std::string& reason) {
    if (m_Error.empty()) m_Error = reason.empty() ? "damaged file" : reason;
    m_Pos = m_Bytes.size();
}

bool cReader::Read(void* dest, std::size_t n) {
    if (!Ok()) {
        std::memset(dest, 0, n);
        return false;
    }
    if (n > Remaining()) {
        std::memset(dest, 0, n);
        Fail("unexpected end of file");
        return false;
    }
    if (n > 0) std::memcpy(dest, m_Bytes.data() + m_Pos, n);
    m_Pos += n;
    return true;
}

uint8_t cReader::U8() {
    uint8_t v;
    Read(&v, 1);
    return v;
}

uint16_t cReader::U16() {
    uint16_t v;
    Read(&v, 2);
    return v;
}

uint32_t cReader::U32() {
    uint32_t v;
    Read(&v, 4);
    return v;
}

bool cReader::CheckCount(uint32_t count, std::size_t minItemBytes) {
    if (!Ok()) return false;
    if (minItemBytes == 0) minItemBytes = 1;
    if (count > Remaining() / minItemBytes) {
        Fail("count " + std::to_string(count) + " is more than the file can hold");
        return false;
    }
    return true;
}

void cWriter::Write(const void* src, std::size_t n) {
    const char* p = static_cast<const char*>(src);
    m_Bytes.insert(m_Bytes.end(), p, p + n);
}
