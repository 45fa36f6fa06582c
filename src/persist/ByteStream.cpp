#include "persist/ByteStream.h"

#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "data files are little-endian and are read by block copies");

cReader::cReader(std::vector<char> bytes, std::string source)
    : m_Bytes(std::move(bytes)),
      m_AllocationLeft(kCeilingBase + kCeilingPerFileByte * m_Bytes.size()),
      m_Source(std::move(source)) {}

void cReader::Fail(const std::string& reason, const std::string& logText) { FailAt(m_Pos, reason, logText); }

void cReader::FailAt(std::size_t offset, const std::string& reason, const std::string& logText) {
    if (m_Error.empty()) {
        m_Error = reason.empty() ? "damaged file" : reason;
        m_ErrorOffset = offset;
        m_LogText = logText;
    }
    m_Pos = m_Bytes.size();
}

bool cReader::ReadPastEnd(void* dest, std::size_t n) {
    std::memset(dest, 0, n);
    if (Ok()) {
        Fail("the file ends here, " + std::to_string(n - Remaining()) + " bytes short of the data it must hold");
    }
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

bool cReader::CheckCount(uint32_t count, uint32_t maxCount, std::size_t minItemBytes, std::size_t itemMemory) {
    if (!Ok()) return false;
    // The count word was just read: the damage is reported where it starts.
    const std::size_t at = m_Pos - std::min<std::size_t>(m_Pos, sizeof(uint32_t));
    const std::string items = "a list of " + std::to_string(count) + " entries";
    if (count > maxCount) {
        FailAt(at, items + " where the editor makes at most " + std::to_string(maxCount));
    } else if (count > Remaining() / std::max<std::size_t>(minItemBytes, 1)) {
        FailAt(at, items + " that the " + std::to_string(Remaining()) + " bytes left in the file cannot hold");
    } else if (count > m_AllocationLeft / std::max<std::size_t>(itemMemory, 1)) {
        FailAt(at, items + " that would take more memory than a file of this size may use (" +
                       std::to_string((kCeilingBase + kCeilingPerFileByte * m_Bytes.size()) >> 20) + " MB)");
    } else {
        m_AllocationLeft -= count * itemMemory;
        return true;
    }
    return false;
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

bool cWriter::Flush() {
    if (m_Fd < 0) return !m_Failed;
    std::size_t done = 0;
    while (!m_Failed && done < m_Size) {
        ssize_t n = ::write(m_Fd, m_pData.get() + done, m_Size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            m_Failed = true;
        else
            done += static_cast<std::size_t>(n);
    }
    m_Size = 0;
    return !m_Failed;
}
