#pragma once
// The check a MIDI file passes before the music output is asked to play it:
// a walk over a Standard MIDI File of format 0 or 1 held in memory, chunk by
// chunk and event by event. Every length the file states is checked against
// the bytes it holds and nothing is allocated from a stated count, so a
// damaged or foreign file is refused or read as far as it goes, never read
// beyond its end.
//
// Chunks are walked by their stated lengths: a chunk of another type is
// skipped, a track without its end-of-track event ends with its chunk (an
// event cut off by that end is dropped), a chunk stated longer than the file
// ends with the file, and the walk stops at the file's end whatever track
// count the header claims.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace media {

enum class eMidiRefusal {
    kNone,
    kCannotOpen,    // the file cannot be read
    kNotStandard,   // no "MThd" header, or no "MTrk" chunk right after it
    kHeaderLength,  // a header whose length is not 6
    kFormat2,       // format 2 (independent songs)
    kFormatAbove2,  // a format above 2
    kLongNumber,    // a variable-length number of more than four bytes
    kBrokenEvent,   // a data byte with no status to run on, or a status no file may hold
};

struct cMidiCheck {
    eMidiRefusal m_Refusal = eMidiRefusal::kNone;
    std::size_t m_Offset = 0;  // the byte where the file was refused
    int m_Format = 0;
    int m_Division = 0;        // ticks per quarter note, or the time-code form, as stored
    int m_Tracks = 0;          // track chunks read
    std::size_t m_Events = 0;  // events read in all tracks, end-of-track events included
    uint64_t m_EndTime = 0;    // the latest end of a track, in ticks

    bool Accepted() const { return m_Refusal == eMidiRefusal::kNone; }
};

// The report-log line of a refusal, naming the file (Shift-JIS); empty for kNone.
std::string MidiRefusalLine(eMidiRefusal refusal, const std::string& name);

cMidiCheck CheckMidi(std::span<const uint8_t> bytes);

// A file's bytes and their check.
struct cMidiFile {
    std::vector<uint8_t> m_Bytes;  // empty when it cannot be read
    cMidiCheck m_Check;
};

// Reads the file at the native path and checks it; a refusal goes to the
// report log (and the debug log) under `name`.
cMidiFile ReadMidiFile(const std::string& native, const std::string& name);

// One event of an accepted file, pointing into the file's bytes.
struct cMidiEvent {
    uint64_t m_Time = 0;  // absolute, in ticks
    int m_Track = 0;
    uint8_t m_Status = 0;             // running status made explicit; 0xF0, 0xF7 or 0xFF
    uint8_t m_MetaType = 0;           // meta events only
    std::span<const uint8_t> m_Data;  // the data bytes; for system-exclusive and meta events, after their length
};

// The events of every track as one sequence by time; at equal times a track
// of lower index goes first and the order inside a track is kept. Each
// track's end-of-track event is left out and one ends the sequence at the
// latest end of all tracks. Empty when the file is refused.
std::vector<cMidiEvent> MergedMidiEvents(std::span<const uint8_t> bytes);

}  // namespace media
