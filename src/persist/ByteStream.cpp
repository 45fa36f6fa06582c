#include "persist/ByteStream.h"

#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstring>

static_assert(std::endian::native == std::endian::little,
              "data files are little-endian and are read by block copies");

cReader::cReader(std::vector<char> bytes, std::string source)
    : m_Bytes(std::move(bytes)), m_Source(std::move(source)) {}

void cReader::Fail(const std::string& reason) {
    if (m_Error.empty()) m_Error = reason.empty() ? "damaged file" : reason;
    m_Pos = m_Bytes.size();
}

bool cReader::ReadPastEnd(void* dest, std::size_t n) {
    std::memset(dest, 0, n);
    if (Ok()) Fail("unexpected end of file");
    return false;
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


void cWriter::Grow(std::size_t n) {
    if (m_Fd >= 0 && m_Size > 0) Flush();
    if (n <= m_Capacity - m_Size) return;
    const std::size_t capacity = std::max({m_Size + n, 2 * m_Capacity, m_Fd >= 0 ? kBlock : std::size_t{256}});
    auto grown = std::make_unique_for_overwrite<char[]>(capacity);
    if (m_Size > 0) std::memcpy(grown.get(), m_pData.get(), m_Size);
    m_pData = std::move(grown);
    m_Capacity = capacity;
}

namespace {
tFileWriteLimit g_FileWriteLimit;
}

void SetFileWriteLimit(tFileWriteLimit limit) { g_FileWriteLimit = std::move(limit); }

bool cWriter::Flush() {
    if (m_Fd < 0) return !m_Failed;
    std::size_t done = 0;
    while (!m_Failed && done < m_Size) {
        std::size_t next = m_Size - done;
        if (g_FileWriteLimit) next = std::min(next, g_FileWriteLimit(m_Written, next));
        ssize_t n = next == 0 ? 0 : ::write(m_Fd, m_pData.get() + done, next);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            m_Failed = true;
        } else {
            done += static_cast<std::size_t>(n);
            m_Written += static_cast<std::size_t>(n);
        }
    }
    m_Size = 0;
    return !m_Failed;
}
