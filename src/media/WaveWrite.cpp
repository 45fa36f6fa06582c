/*
 * Builds whole sound files in memory as byte vectors: a mono PCM wave from samples, and a
 * one-track MIDI file from notes. Small append helpers write the fields, little-endian for RIFF
 * and big-endian for the MIDI headers. On the MIDI side notes become timed events, the events are
 * sorted, and the gaps between them go into a track buffer. The headers are written last, because
 * the track's length stands before its data.
 */
#include "media/WaveWrite.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// Low byte first: 0x1234 in two bytes goes out as 34 12.
void PutLittle(std::vector<char>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void PutBig(std::vector<char>& out, uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void PutTag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + std::strlen(tag)); }

// MIDI's variable-length quantity: seven bits a byte, high bit on all but the last.
void PutVarLen(std::vector<char>& out, uint32_t value) {
    // Five groups of seven bits hold any 32-bit value. They are collected lowest first and written
    // in reverse: 200 is stored as 48, 01 (hex) and goes out as 81 48.
    char bytes[5];
    int n = 0;
    // Tests at the end, so that 0 still gives one byte.
    do {
        bytes[n++] = static_cast<char>(value & 0x7F);
        value >>= 7;
    } while (value);
    while (n-- > 0) out.push_back(static_cast<char>(bytes[n] | (n ? 0x80 : 0)));
}

}  // namespace

std::vector<char> WaveBytes(const std::vector<int16_t>& samples, int sampleRate) {
    const auto dataSize = static_cast<uint32_t>(samples.size() * 2);
    std::vector<char> out;
    PutTag(out, "RIFF");
    // The RIFF size counts what follows its own field: 4 bytes of "WAVE", 24 of format chunk, 8 of
    // data header, then the samples.
    PutLittle(out, 36 + dataSize, 4);
    PutTag(out, "WAVEfmt ");
    PutLittle(out, 16, 4);  // format chunk size
    PutLittle(out, 1, 2);   // PCM
    PutLittle(out, 1, 2);   // mono
    PutLittle(out, static_cast<uint32_t>(sampleRate), 4);
    PutLittle(out, static_cast<uint32_t>(sampleRate) * 2, 4);  // bytes per second
    PutLittle(out, 2, 2);                                      // bytes per frame
    PutLittle(out, 16, 2);                                     // bits per sample
    PutTag(out, "data");
    PutLittle(out, dataSize, 4);
    for (int16_t s : samples) PutLittle(out, static_cast<uint16_t>(s), 2);
    return out;
}

std::vector<char> MidiBytes(const std::vector<cMidiNote>& notes, int ticksPerQuarter, int microsecondsPerQuarter,
                            const std::vector<std::pair<int, int>>& programs) {
    struct cEvent {
        int tick;
        int order;  // note-offs before note-ons at the same tick
        std::vector<uint8_t> bytes;
    };
    std::vector<cEvent> events;
    // The tempo takes three bytes, high byte first: 500000 becomes 07 A1 20.
    events.push_back(
        {0,
         0,
         {0xFF, 0x51, 0x03, static_cast<uint8_t>(microsecondsPerQuarter >> 16),
          static_cast<uint8_t>(microsecondsPerQuarter >> 8), static_cast<uint8_t>(microsecondsPerQuarter)}});
    for (auto [channel, program] : programs) {
        // Order 0, as the tempo has, puts programs ahead of every note event at tick 0.
        events.push_back({0, 0, {static_cast<uint8_t>(0xC0 | channel), static_cast<uint8_t>(program)}});
    }
    for (const cMidiNote& n : notes) {
        const auto status = static_cast<uint8_t>(n.channel & 0x0F);
        events.push_back(
            {n.start,
             2,
             {static_cast<uint8_t>(0x90 | status), static_cast<uint8_t>(n.key), static_cast<uint8_t>(n.velocity)}});
        events.push_back(
            {n.start + n.length, 1, {static_cast<uint8_t>(0x80 | status), static_cast<uint8_t>(n.key), 0}});
    }
    // When one note ends at tick 48 and the same key starts again there, the off (order 1) goes
    // before the on (order 2); the other way round the off would cut the new note. Stability keeps
    // the tempo first and the programs as given.
    std::stable_sort(events.begin(), events.end(), [](const cEvent& a, const cEvent& b) {
        return std::pair(a.tick, a.order) < std::pair(b.tick, b.order);
    });
    std::vector<char> track;
    int now = 0;
    for (const cEvent& e : events) {
        // Each event is timed from the one before it, so this needs the sorted order.
        PutVarLen(track, static_cast<uint32_t>(e.tick - now));
        now = e.tick;
        track.insert(track.end(), e.bytes.begin(), e.bytes.end());
    }
    PutVarLen(track, 0);
    track.insert(track.end(), {static_cast<char>(0xFF), 0x2F, 0x00});  // end of track

    std::vector<char> out;
    PutTag(out, "MThd");
    PutBig(out, 6, 4);
    PutBig(out, 0, 2);  // format 0
    PutBig(out, 1, 2);  // one track
    PutBig(out, static_cast<uint32_t>(ticksPerQuarter), 2);
    PutTag(out, "MTrk");
    // The length includes the end-of-track event added above.
    PutBig(out, static_cast<uint32_t>(track.size()), 4);
    out.insert(out.end(), track.begin(), track.end());
    return out;
}
