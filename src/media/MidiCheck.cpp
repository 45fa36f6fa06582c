/*
 * Walks a MIDI file held in memory, and either refuses it or reports its format, counts and end
 * time. Walk builds a cWalker, whose Run checks the header and steps over the chunks, while Track
 * decodes the events of one track and passes each complete one to a callback. CheckMidi gives a
 * callback that does nothing, and MergedMidiEvents one that collects. The walker keeps its result
 * in m_Check, which a refusal marks without clearing the counts made so far. Events refer to the
 * caller's bytes, so those must outlive them.
 */
#include "media/MidiCheck.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "base/Log.h"
#include "text/Sjis.h"

namespace media {
namespace {

// "MThd", its length word and the six bytes of format, track count and division.
constexpr std::size_t kHeaderBytes = 14;
// A four-byte tag and a four-byte length, which does not count these eight bytes.
constexpr std::size_t kChunkHeadBytes = 8;
constexpr uint8_t kMeta = 0xFF;
constexpr uint8_t kEndOfTrack = 0x2F;

uint32_t Big16(const uint8_t* p) { return static_cast<uint32_t>(p[0] << 8 | p[1]); }
// Each byte is widened before its shift; as a plain int, a first byte of 0x80 or more would not
// fit when shifted by 24.
uint32_t Big32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 |
           p[3];
}
bool TagAt(std::span<const uint8_t> bytes, std::size_t at, const char* tag) {
    return bytes.size() >= at + 4 && std::memcmp(bytes.data() + at, tag, 4) == 0;
}

// Each text holds one %s, which MidiRefusalLine fills with the file name. A new refusal needs a
// case here, or it ends up with the empty text.
const char* RefusalFormat(eMidiRefusal refusal) {
    switch (refusal) {
        case eMidiRefusal::kNone:
            break;
        case eMidiRefusal::kCannotOpen:
            return "Midi %s Create ファイルが開けません";
        case eMidiRefusal::kNotStandard:
            return "Midi %s Init 標準MIDIでない(4)";
        case eMidiRefusal::kHeaderLength:
            return "Midi %s Init 標準MIDIでない(6)";
        case eMidiRefusal::kFormat2:
            return "Midi %s Init 対応フォーマットが2でない";
        case eMidiRefusal::kFormatAbove2:
            return "Midi %s Init 対応フォーマットが0または1でない";
        case eMidiRefusal::kLongNumber:
            return "Midi %s Init 可変長数値が長すぎる";
        case eMidiRefusal::kBrokenEvent:
            return "Midi %s Init イベントが壊れている";
    }
    return "";
}

// Walks the file and hands every complete event to `onEvent(event)`. The
// check's own walk counts only, so it is a template rather than a callback
// through a pointer.
template <class OnEvent>
class cWalker {
public:
    cWalker(std::span<const uint8_t> bytes, OnEvent& onEvent) : m_Bytes(bytes), m_OnEvent(onEvent) {}

    cMidiCheck Run() {
        if (m_Bytes.size() < kChunkHeadBytes || !TagAt(m_Bytes, 0, "MThd"))
            return Refuse(eMidiRefusal::kNotStandard, 0);
        if (Big32(m_Bytes.data() + 4) != kHeaderBytes - kChunkHeadBytes) return Refuse(eMidiRefusal::kHeaderLength, 4);
        // Finding this tag also proves that 18 bytes are present, so the header fields at offsets
        // 8 to 13 can be read below without checks of their own.
        if (!TagAt(m_Bytes, kHeaderBytes, "MTrk")) return Refuse(eMidiRefusal::kNotStandard, kHeaderBytes);
        m_Check.m_Format = static_cast<int>(Big16(m_Bytes.data() + 8));
        if (m_Check.m_Format == 2) return Refuse(eMidiRefusal::kFormat2, 8);
        if (m_Check.m_Format > 2) return Refuse(eMidiRefusal::kFormatAbove2, 8);
        const uint32_t claimedTracks = Big16(m_Bytes.data() + 10);
        m_Check.m_Division = static_cast<int>(Big16(m_Bytes.data() + 12));

        std::size_t at = kHeaderBytes;
        // Only MTrk chunks count towards the claimed number. The subtraction cannot wrap, because
        // `at` starts inside the file and each chunk end is clamped to its size.
        while (static_cast<uint32_t>(m_Check.m_Tracks) < claimedTracks && m_Bytes.size() - at >= kChunkHeadBytes) {
            const std::size_t begin = at + kChunkHeadBytes;
            // In a file of 100 bytes, a chunk at 14 that states 500 bytes begins its data at 22
            // and ends at 22 + min(500, 78) = 100.
            const std::size_t end =
                begin + std::min<std::size_t>(Big32(m_Bytes.data() + at + 4), m_Bytes.size() - begin);
            if (TagAt(m_Bytes, at, "MTrk")) {
                if (!Track(begin, end)) return m_Check;
                ++m_Check.m_Tracks;
            }
            at = end;
        }
        return m_Check;
    }

private:
    enum class eNumber { kRead, kCut, kTooLong };

    cMidiCheck Refuse(eMidiRefusal refusal, std::size_t at) {
        m_Check.m_Refusal = refusal;
        m_Check.m_Offset = at;
        return m_Check;
    }
    // The same inside a track, whose walk then stops.
    bool Stop(eMidiRefusal refusal, std::size_t at) {
        Refuse(refusal, at);
        return false;
    }

    // A variable-length number: seven bits a byte, the high bit on all but the last.
    eNumber Number(std::size_t& at, std::size_t end, uint32_t& value) const {
        // The bytes 0x81 0x48 give 1 << 7 | 0x48 = 200. Four bytes hold at most 28 bits, so the
        // value cannot overflow. `at` moves even when the number is cut or too long, which is why
        // callers note the start for the refusal offset.
        value = 0;
        for (int i = 0; i < 4; ++i) {
            if (at >= end) return eNumber::kCut;
            const uint8_t c = m_Bytes[at++];
            value = value << 7 | (c & 0x7F);
            if (!(c & 0x80)) return eNumber::kRead;
        }
        return eNumber::kTooLong;
    }

    // The events of one track chunk between `begin` and `end`, until its
    // end-of-track event. False when the file is refused.
    bool Track(std::size_t begin, std::size_t end) {
        std::size_t at = begin;
        uint64_t time = 0;
        // Running status begins anew in each track; 0 means no status has been seen yet.
        uint8_t running = 0;
        while (at < end) {
            const std::size_t eventStart = at;
            uint32_t delta = 0;
            const eNumber read = Number(at, end, delta);
            if (read == eNumber::kTooLong) return Stop(eMidiRefusal::kLongNumber, eventStart);
            // A delta with no event behind it is dropped and does not lengthen the track, since
            // `time` is updated only after a complete event.
            if (read == eNumber::kCut || at >= end) break;
            cMidiEvent event{time + delta, m_Check.m_Tracks, m_Bytes[at], 0, {}};
            // A byte below 0x80 is already the first data byte, so `at` stays on it. After 90 3C
            // 40, the bytes 00 3E 40 make a second 0x90 event with data 3E 40.
            if (event.m_Status < 0x80) {
                if (!running) return Stop(eMidiRefusal::kBrokenEvent, at);
                event.m_Status = running;
            } else {
                ++at;
            }
            std::size_t length = 0;
            if (event.m_Status < 0xF0) {
                running = event.m_Status;
                // The mask picks out 0xC0 to 0xDF, program change and channel pressure, which
                // carry one data byte; 0xE3 & 0xE0 is 0xE0, so pitch bend takes two like the rest.
                length = (event.m_Status & 0xE0) == 0xC0 ? 1 : 2;
            } else if (event.m_Status == 0xF0 || event.m_Status == 0xF7 || event.m_Status == kMeta) {
                if (event.m_Status == kMeta) {
                    if (at >= end) break;
                    event.m_MetaType = m_Bytes[at++];
                }
                const std::size_t numberStart = at;
                uint32_t stated = 0;
                const eNumber counted = Number(at, end, stated);
                if (counted == eNumber::kTooLong) return Stop(eMidiRefusal::kLongNumber, numberStart);
                if (counted == eNumber::kCut) break;
                length = stated;
            } else {
                // The status byte has been consumed, so its offset is one back. Running status
                // never leads here, because only values below 0xF0 are stored in it.
                return Stop(eMidiRefusal::kBrokenEvent, at - 1);
            }
            // Compared as a remainder: `at` never exceeds `end`, so this cannot wrap whatever
            // length is stated.
            if (end - at < length) break;  // cut off by the end of the chunk
            event.m_Data = m_Bytes.subspan(at, length);
            at += length;
            time = event.m_Time;
            ++m_Check.m_Events;
            m_OnEvent(event);
            // Bytes left in the chunk after this event are ignored; Run goes on from the chunk's
            // end, not from here.
            if (event.m_Status == kMeta && event.m_MetaType == kEndOfTrack) break;
        }
        m_Check.m_EndTime = std::max(m_Check.m_EndTime, time);
        return true;
    }

    std::span<const uint8_t> m_Bytes;
    OnEvent& m_OnEvent;
    cMidiCheck m_Check;
};

template <class OnEvent>
cMidiCheck Walk(std::span<const uint8_t> bytes, OnEvent&& onEvent) {
    // A named callable makes OnEvent a reference type, so the reference is stripped before the
    // walker adds its own.
    return cWalker<std::remove_reference_t<OnEvent>>(bytes, onEvent).Run();
}

// The whole file, or nothing when it cannot be read. Only its real size is
// ever allocated.
bool ReadWholeFile(const std::string& native, std::vector<uint8_t>& bytes) {
    const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    // Directories, pipes and devices are turned away, as st_size gives a usable length only for a
    // regular file. An empty file counts as read and is refused later by its missing header.
    bool read = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (read) {
        bytes.resize(static_cast<std::size_t>(st.st_size));
        std::size_t done = 0;
        while (read && done < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
            // A read may return fewer bytes than asked, hence the loop; 0 means the file ended
            // before its stated size and is a failure like -1.
            read = n > 0;
            if (read) done += static_cast<std::size_t>(n);
        }
    }
    ::close(fd);
    return read;
}

}  // namespace

std::string MidiRefusalLine(eMidiRefusal refusal, const std::string& name) {
    if (refusal == eMidiRefusal::kNone) return {};
    return FormatMessageTextf(text::Sjis(RefusalFormat(refusal)).c_str(), name.c_str());
}

cMidiCheck CheckMidi(std::span<const uint8_t> bytes) {
    return Walk(bytes, [](const cMidiEvent&) {});
}

cMidiFile ReadMidiFile(const std::string& native, const std::string& name) {
    cMidiFile file;
    if (ReadWholeFile(native, file.m_Bytes)) {
        file.m_Check = CheckMidi(file.m_Bytes);
    } else {
        // Drops whatever a failed read left behind.
        file.m_Bytes.clear();
        file.m_Check.m_Refusal = eMidiRefusal::kCannotOpen;
    }
    // The line goes through "%s" so that a percent sign in the file name is not taken as a format.
    if (!file.m_Check.Accepted()) ReportLogEcho("%s", MidiRefusalLine(file.m_Check.m_Refusal, name).c_str());
    return file;
}

std::vector<cMidiEvent> MergedMidiEvents(std::span<const uint8_t> bytes) {
    std::vector<cMidiEvent> events;
    const cMidiCheck check = Walk(bytes, [&](const cMidiEvent& event) {
        if (event.m_Status != kMeta || event.m_MetaType != kEndOfTrack) events.push_back(event);
    });
    // Events met before the refusal were already collected, so they are discarded here.
    if (!check.Accepted()) return {};
    // Tracks were walked in order, so a stable sort by time keeps track order at equal times.
    std::stable_sort(events.begin(), events.end(),
                     [](const cMidiEvent& a, const cMidiEvent& b) { return a.m_Time < b.m_Time; });
    // No event is later than m_EndTime, so the end stays last without another sort. With no tracks
    // the index is held at 0 rather than -1.
    events.push_back({check.m_EndTime, std::max(check.m_Tracks - 1, 0), kMeta, kEndOfTrack, {}});
    return events;
}

}  // namespace media
