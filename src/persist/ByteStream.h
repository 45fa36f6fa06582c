#pragma once
// In-memory byte streams for the data files. A reader never goes past what the
// file holds: the first shortfall marks it failed, and every later read yields
// zeros, so a damaged file ends its load cleanly instead of crashing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class cReader {
public:
    explicit cReader(std::vector<char> bytes, std::string source = {});

    bool Ok() const { return m_Error.empty(); }
    const std::string& Error() const { return m_Error; }
    const std::string& Source() const { return m_Source; }
    std::size_t Remaining() const { return m_Bytes.size() - m_Pos; }

    // Marks the stream damaged; only the first reason is kept.
    void Fail(const std::string& reason);

    // Copies n bytes to dest; fails (copying nothing) when fewer remain.
    bool Read(void* dest, std::size_t n);
    uint8_t U8();
    uint16_t U16();
    uint32_t U32();
    int32_t I32() { return static_cast<int32_t>(U32()); }

    // True when `count` items of at least `minItemBytes` each can still be in the
    // file; otherwise fails. Call before allocating anything from a stored count.
    bool CheckCount(uint32_t count, std::size_t minItemBytes);

private:
    std::vector<char> m_Bytes;
    std::size_t m_Pos = 0;
    std::string m_Source;
    std::string m_Error;
};

class cWriter {
public:
    void Write(const void* src, std::size_t n);
    void U8(uint8_t v) { Write(&v, 1); }
    void U16(uint16_t v) { Write(&v, 2); }
    void U32(uint32_t v) { Write(&v, 4); }
    void I32(int32_t v) { Write(&v, 4); }

    const std::vector<char>& Bytes() const { return m_Bytes; }

private:
    std::vector<char> m_Bytes;
};
