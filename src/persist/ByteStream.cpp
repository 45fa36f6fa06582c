/*
 * Moves bytes between memory or a file descriptor and the callers of cReader and cWriter. Reads
 * are served from a buffer, and ReadBeyondBuffer calls Refill when that runs out. Any shortfall
 * goes through FailAt, which leaves the reader with nothing remaining. Writes collect in a buffer
 * that Grow enlarges or hands to Flush, whose failure is sticky.
 */
#include "persist/ByteStream.h"

#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstring>
#include <utility>

static_assert(std::endian::native == std::endian::little, "data files are little-endian and are read by block copies");

// The size is taken from m_Bytes, not from the moved-from parameter; this works because m_Bytes is
// declared before m_Size.
cReader::cReader(std::vector<char> bytes, std::string source)
    : m_Bytes(std::move(bytes)),
      m_Size(m_Bytes.size()),
      m_AllocationLeft(kCeilingBase + kCeilingPerFileByte * m_Size),
      m_Source(std::move(source)) {}

cReader::cReader(int fd, std::size_t size, std::string source)
    : m_Size(size), m_Fd(fd), m_AllocationLeft(kCeilingBase + kCeilingPerFileByte * size), m_Source(std::move(source)) {}

// The descriptor is exchanged for -1 so that only one of the two readers closes it.
cReader::cReader(cReader&& other) noexcept
    : m_Bytes(std::move(other.m_Bytes)),
      m_Pos(other.m_Pos),
      m_Consumed(other.m_Consumed),
      m_Size(other.m_Size),
      m_Fd(std::exchange(other.m_Fd, -1)),
      m_AllocationLeft(other.m_AllocationLeft),
      m_Source(std::move(other.m_Source)),
      m_Error(std::move(other.m_Error)),
      m_ErrorOffset(other.m_ErrorOffset),
      m_LogText(std::move(other.m_LogText)) {}

cReader::~cReader() {
    if (m_Fd >= 0) ::close(m_Fd);
}

void cReader::Fail(const std::string& reason, const std::string& logText) { FailAt(Position(), reason, logText); }

void cReader::FailAt(std::size_t offset, const std::string& reason, const std::string& logText) {
    if (m_Error.empty()) {
        // An empty m_Error means Ok(), so an empty reason needs a substitute text to register as a
        // failure.
        m_Error = reason.empty() ? "damaged file" : reason;
        m_ErrorOffset = offset;
        m_LogText = logText;
    }
    // Folding m_Pos into m_Consumed keeps Position() where it was, while the equal m_Size makes
    // Remaining() 0 and the empty buffer sends later non-empty reads to the zero-filling path.
    m_Consumed += m_Pos;
    m_Bytes.clear();
    m_Pos = 0;
    m_Size = m_Consumed;
}

// Expects the buffer to be used up, since its old contents are overwritten. Returns false when the
// file ends or fails before the expected block is complete.
bool cReader::Refill() {
    m_Consumed += m_Pos;
    const std::size_t want = std::min(kBlock, m_Size - m_Consumed);
    m_Bytes.resize(std::max(kBlock, m_Bytes.size()));
    std::size_t got = 0;
    while (got < want) {
        ssize_t n = ::read(m_Fd, m_Bytes.data() + got, want - got);
        // A signal interrupted the call before any data arrived, so it is simply repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    m_Bytes.resize(got);
    m_Pos = 0;
    return got == want;
}

// Joins a read across blocks: 10 bytes with 4 buffered copies 4, refills, then copies 6. A request
// longer than the whole remainder consumes nothing before it fails.
bool cReader::ReadBeyondBuffer(void* dest, std::size_t n) {
    if (Ok() && n <= Remaining()) {
        char* to = static_cast<char*>(dest);
        while (n > 0) {
            const std::size_t part = std::min(n, m_Bytes.size() - m_Pos);
            if (part > 0) std::memcpy(to, m_Bytes.data() + m_Pos, part);  // an empty buffer has no data()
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

// Limits are compared by division so that no product can overflow: with 100 bytes left and 12 per
// item, 100 / 12 = 8, so a count of 9 is refused. The max with 1 keeps a zero item size from
// dividing by zero.
bool cReader::CheckCount(uint32_t count, uint32_t maxCount, std::size_t minItemBytes, std::size_t itemMemory) {
    if (!Ok()) return false;
    // The count word was just read: the damage is reported where it starts.
    const std::size_t at = Position() - std::min<std::size_t>(Position(), sizeof(uint32_t));
    auto items = [count] { return "a list of " + std::to_string(count) + " entries"; };
    if (count > maxCount) {
        FailAt(at, items() + " where the editor makes at most " + std::to_string(maxCount));
    } else if (count > Remaining() / std::max<std::size_t>(minItemBytes, 1)) {
        FailAt(at, items() + " that the " + std::to_string(Remaining()) + " bytes left in the file cannot hold");
    } else if (count > m_AllocationLeft / std::max<std::size_t>(itemMemory, 1)) {
        FailAt(at, items() + " that would take more memory than a file of this size may use (" +
                       std::to_string((kCeilingBase + kCeilingPerFileByte * m_Size) >> 20) + " MB)");
    } else {
        // The check above proved the product fits, so this cannot wrap below zero; later lists
        // share what is left.
        m_AllocationLeft -= count * itemMemory;
        return true;
    }
    return false;
}

void cWriter::Grow(std::size_t n) {
    // Flushing empties the buffer, so the next line often finds enough room without allocating.
    if (m_Fd >= 0 && m_Size > 0) Flush();
    if (n <= m_Capacity - m_Size) return;
    // Doubling keeps the number of copies low over many small appends.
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
        // An answer of 0 skips the write and counts as a failure; a smaller non-zero answer writes
        // that much and asks again for the rest.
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
    // The buffer is dropped even after a failure, so a failed writer does not keep growing.
    m_Size = 0;
    return !m_Failed;
}
