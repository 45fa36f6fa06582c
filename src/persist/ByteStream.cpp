#include "persist/ByteStream.h"

#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstring>
#include <utility>

static_assert(std::endian::native == std::endian::little, "data files are little-endian and are read by block copies");

cReader::cReader(std::vector<char> bytes, std::string source)
    : m_Bytes(std::move(bytes)), m_Size(m_Bytes.size()), m_Source(std::move(source)) {}

cReader::cReader(int fd, std::size_t size, std::string source) : m_Size(size), m_Fd(fd), m_Source(std::move(source)) {}

cReader::cReader(cReader&& other) noexcept
    : m_Bytes(std::move(other.m_Bytes)),
      m_Pos(other.m_Pos),
      m_Consumed(other.m_Consumed),
      m_Size(other.m_Size),
      m_Fd(std::exchange(other.m_Fd, -1)),
      m_Source(std::move(other.m_Source)),
      m_Error(std::move(other.m_Error)) {}

cReader::~cReader() {
    if (m_Fd >= 0) ::close(m_Fd);
}

void cReader::Fail(const std::string& reason) {
    if (m_Error.empty()) m_Error = reason.empty() ? "damaged file" : reason;
    m_Consumed += m_Pos;
    m_Bytes.clear();
    m_Pos = 0;
    m_Size = m_Consumed;
}

bool cReader::Refill() {
    m_Consumed += m_Pos;
    const std::size_t want = std::min(kBlock, m_Size - m_Consumed);
    m_Bytes.resize(std::max(kBlock, m_Bytes.size()));
    std::size_t got = 0;
    while (got < want) {
        ssize_t n = ::read(m_Fd, m_Bytes.data() + got, want - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    m_Bytes.resize(got);
    m_Pos = 0;
    return got == want;
}

bool cReader::ReadBeyondBuffer(void* dest, std::size_t n) {
    if (Ok() && n <= Remaining()) {
        char* to = static_cast<char*>(dest);
        while (n > 0) {
            const std::size_t part = std::min(n, m_Bytes.size() - m_Pos);
            std::memcpy(to, m_Bytes.data() + m_Pos, part);
            m_Pos += part;
            to += part;
            n -= part;
            if (n > 0 && !Refill()) {
                std::memset(to, 0, n);
                Fail("the file could not be read to its end");
                return false;
            }
        }
        return true;
    }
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
