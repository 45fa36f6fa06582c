#pragma once
// Byte streams for the data files. A reader never goes past what the file
// holds: the first shortfall marks it failed, and every later read yields
// zeros, so a damaged file ends its load cleanly instead of crashing. It reads
// bytes held in memory, or an open file in blocks, so that a large file never
// sits in memory whole. It also keeps what a file may make the program
// allocate in proportion to its size.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class cReader {
public:
    explicit cReader(std::vector<char> bytes, std::string source = {});
    // Reads the `size` bytes of the open file `fd` from its current position
    // on, and closes it when done.
    cReader(int fd, std::size_t size, std::string source);
    ~cReader();
    cReader(cReader&& other) noexcept;
    cReader& operator=(cReader&&) = delete;
    cReader(const cReader&) = delete;
    cReader& operator=(const cReader&) = delete;

    bool Ok() const { return m_Error.empty(); }
    // The first damage in plain words, the byte where it was found, and the
    // text for the report log (the reason itself unless one was given).
    const std::string& Error() const { return m_Error; }
    std::size_t ErrorOffset() const { return m_ErrorOffset; }
    const std::string& ErrorLogText() const { return m_LogText.empty() ? m_Error : m_LogText; }
    const std::string& Source() const { return m_Source; }
    // Bytes of the stream read so far, and not read yet (buffered or still in the file).
    std::size_t Position() const { return m_Consumed + m_Pos; }
    std::size_t Remaining() const { return m_Size - m_Consumed - m_Pos; }

    // Marks the stream damaged, here or at `offset`; only the first reason is kept.
    void Fail(const std::string& reason, const std::string& logText = {});
    void FailAt(std::size_t offset, const std::string& reason, const std::string& logText = {});

    // The next `n` bytes where they lie, when the block read last holds them
    // all; null (and nothing consumed) otherwise, or after an error.
    const char* Take(std::size_t n) {
        if (!m_Error.empty() || n > m_Bytes.size() - m_Pos) return nullptr;
        const char* at = m_Bytes.data() + m_Pos;
        m_Pos += n;
        return at;
    }
    // Copies n bytes to dest; fails (filling dest with zeros) when fewer remain.
    bool Read(void* dest, std::size_t n) {
        if (m_Error.empty() && n <= m_Bytes.size() - m_Pos) {
            if (n > 0) std::memcpy(dest, m_Bytes.data() + m_Pos, n);
            m_Pos += n;
            return true;
        }
        return ReadBeyondBuffer(dest, n);
    }
    uint8_t U8();
    uint16_t U16();
    uint32_t U32();
    int32_t I32() { return static_cast<int32_t>(U32()); }

    // True when a stored list of `count` items may be built: at most
    // `maxCount` (what the editor itself makes), each item at least
    // `minItemBytes` of the bytes left, and `count` × `itemMemory` within the
    // file's allocation ceiling, which the call then draws on. Otherwise fails.
    // Call before allocating anything from a stored count.
    bool CheckCount(uint32_t count, uint32_t maxCount, std::size_t minItemBytes, std::size_t itemMemory);

    // What one file may make the program allocate from its stored counts: a
    // fixed allowance plus a multiple of its size. Grids sized by their own
    // side limits are not counted against it.
    static constexpr std::size_t kCeilingBase = std::size_t{64} << 20;
    static constexpr std::size_t kCeilingPerFileByte = 32;

private:
    bool ReadBeyondBuffer(void* dest, std::size_t n);
    bool Refill();

    static constexpr std::size_t kBlock = 1 << 20;
    std::vector<char> m_Bytes;   // the whole stream, or the block of the file read last
    std::size_t m_Pos = 0;       // in m_Bytes
    std::size_t m_Consumed = 0;  // bytes of the stream before m_Bytes
    std::size_t m_Size = 0;      // of the whole stream
    int m_Fd = -1;
    std::size_t m_AllocationLeft = 0;
    std::string m_Source;
    std::string m_Error;
    std::size_t m_ErrorOffset = 0;
    std::string m_LogText;
};

// Collects the bytes in memory, or, given an open file descriptor, passes
// them on to it in large blocks so that a big file never sits in memory whole.
class cWriter {
public:
    cWriter() = default;
    explicit cWriter(int fd) : m_Fd(fd) {}

    void Write(const void* src, std::size_t n) {
        if (n > m_Capacity - m_Size) Grow(n);  // may pass the buffer on first
        if (n > 0) std::memcpy(m_pData.get() + m_Size, src, n);
        m_Size += n;
    }
    // Room for the next `n` bytes, which the caller fills at once.
    char* Append(std::size_t n) {
        if (n > m_Capacity - m_Size) Grow(n);
        char* at = m_pData.get() + m_Size;
        m_Size += n;
        return at;
    }
    void U8(uint8_t v) { Write(&v, 1); }
    void U16(uint16_t v) { Write(&v, 2); }
    void U32(uint32_t v) { Write(&v, 4); }
    void I32(int32_t v) { Write(&v, 4); }

    // The bytes written so far (in memory; with a file, those not yet passed on).
    std::vector<char> Bytes() const { return std::vector<char>(m_pData.get(), m_pData.get() + m_Size); }

    // Passes what is buffered on to the file; false once any write failed.
    bool Flush();

private:
    void Grow(std::size_t n);

    static constexpr std::size_t kBlock = 1 << 20;
    std::size_t m_Written = 0;  // bytes passed on to the file
    // A plain buffer: appending must not pay for zero-filling what is copied over at once.
    std::unique_ptr<char[]> m_pData;
    std::size_t m_Size = 0;
    std::size_t m_Capacity = 0;
    int m_Fd = -1;
    bool m_Failed = false;
};

// Test hook for what a full disk or a crash does to a save: before each write
// to a file it is told the bytes already written and the size of the next
// write, and answers how many of them may go to disk (fewer fails the write).
// Unset in normal runs.
using tFileWriteLimit = std::function<std::size_t(std::size_t written, std::size_t next)>;
void SetFileWriteLimit(tFileWriteLimit limit);
