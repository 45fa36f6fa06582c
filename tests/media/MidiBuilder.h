#pragma once
// Builds Standard MIDI File bytes for tests: chunks with their big-endian
// words, events written out byte by byte so a reader sees each one.
#include <cstdint>
#include <initializer_list>
#include <vector>

class cMidi {
public:
    cMidi& Byte(uint8_t v) { return Raw({v}); }
    cMidi& Word(uint32_t v) { return Raw({uint8_t(v >> 8), uint8_t(v)}); }
    cMidi& Dword(uint32_t v) { return Raw({uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)}); }
    cMidi& Tag(const char* tag) { return Raw({uint8_t(tag[0]), uint8_t(tag[1]), uint8_t(tag[2]), uint8_t(tag[3])}); }
    // A variable-length number: seven bits a byte, the high bit on all but the last.
    cMidi& Number(uint32_t v) {
        std::vector<uint8_t> bytes{uint8_t(v & 0x7F)};
        while (v >>= 7) bytes.insert(bytes.begin(), uint8_t(0x80 | (v & 0x7F)));
        return Raw(bytes);
    }
    cMidi& Raw(std::initializer_list<uint8_t> bytes) { return Raw(std::vector<uint8_t>(bytes)); }
    cMidi& Raw(const std::vector<uint8_t>& bytes) {
        m_Bytes.insert(m_Bytes.end(), bytes.begin(), bytes.end());
        return *this;
    }

    // "MThd", length 6, format, track count, ticks per quarter note.
    cMidi& Header(uint32_t format, uint32_t tracks, uint32_t division = 96) {
        return Tag("MThd").Dword(6).Word(format).Word(tracks).Word(division);
    }
    // A chunk of `tag` holding `body`; its stated length is the body's unless given.
    cMidi& Chunk(const char* tag, const cMidi& body, int64_t statedLength = -1) {
        return Tag(tag)
            .Dword(static_cast<uint32_t>(statedLength < 0 ? body.m_Bytes.size() : statedLength))
            .Raw(body.m_Bytes);
    }
    cMidi& Track(const cMidi& events) { return Chunk("MTrk", events); }
    // Delta 0 and the end-of-track meta event.
    cMidi& EndOfTrack(uint8_t delta = 0) { return Raw({delta, 0xFF, 0x2F, 0x00}); }

    const std::vector<uint8_t>& Bytes() const { return m_Bytes; }
    std::vector<char> Chars() const { return {m_Bytes.begin(), m_Bytes.end()}; }

private:
    std::vector<uint8_t> m_Bytes;
};
