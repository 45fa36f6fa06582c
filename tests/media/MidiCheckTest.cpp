// The MIDI check before a preview: Standard MIDI Files of format 0 and 1
// accepted, damaged ones read within their bytes or refused with the report
// log's line, and a file's claims never turned into allocations.
#include "media/MidiCheck.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <string>

#include "base/Log.h"
#include "media/MidiBuilder.h"
#include "support/MemoryCap.h"
#include "support/TestProject.h"
#include "text/Sjis.h"

namespace {

using media::eMidiRefusal;

// Delta time, then the event.
const cMidi kTempo = cMidi().Raw({0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20});
// Middle C on channel 0 with its status byte written out, so data bytes appended after it can run
// on that 0x90.
const cMidi kNoteOn = cMidi().Raw({0x00, 0x90, 0x3C, 0x64});

// A system-exclusive event of `size` bytes in all, status and length included.
cMidi SysEx(uint32_t size) {
    // Number() writes three bytes only for 16,384 to 2,097,151, so the total comes out as `size`
    // for sizes from 16,388 to 2,097,155. The 30,000 used below gives 29,996 data bytes behind a
    // status byte and three length bytes; the delta byte comes on top of `size`.
    const uint32_t data = size - 4;  // the status and a length of three bytes
    cMidi event;
    event.Raw({0x00, 0xF0}).Number(data);
    // One byte short of the stated length, because the closing 0xF7 is counted in it. Adding to
    // `i` instead of subtracting from `data` keeps a `data` of 0 from wrapping to a huge count.
    for (uint32_t i = 0; i + 1 < data; ++i) event.Byte(0x11);
    return event.Byte(0xF7);
}

class MidiCheckTest : public cTestProject {
protected:
    // A test here may have pointed the report log at a file in the project folder, so the log is
    // given the empty name before the base class takes the project down. Doing it here also covers
    // a test that an ASSERT ended early.
    void TearDown() override {
        CreateReportLog("");
        cTestProject::TearDown();
    }
    // Returns the raw bytes of the last line, without its newline, to be compared with Shift-JIS
    // text. A missing or empty log gives an empty string.
    std::string LastLogLine() const {
        std::ifstream log(m_Folder / "report.txt", std::ios::binary);
        // `last` changes only after a successful read, so the failing getline at the end of the
        // file, which clears `line`, does not wipe the result.
        std::string line, last;
        while (std::getline(log, line)) last = line;
        return last;
    }
};

// Each case is built in memory and goes straight to CheckMidi, without a file or a log. The
// expected numbers describe what the walk found, not what the header or a chunk's length states.
TEST_F(MidiCheckTest, StandardFilesAndMendedDamageAreAccepted) {
    struct {
        const char* what;
        cMidi file;
        // `tracks` counts the track chunks met: the header stating 65,535 still expects 1, and the
        // skipped "XTRA" chunk adds none.
        int format, tracks;
        // End-of-track events count too. The format 1 case has 2 + 2 + 3 = 7, while the track
        // without one has just its two notes.
        std::size_t events;
        // The latest end among the tracks, in ticks. In the first case 0x60 is 96 and 0x83 0x00 is
        // 3 * 128 = 384, together 480; in the second the third track ends last, at 200 + 10.
        uint64_t endTime;
    } cases[] = {
        {"format 0: running status, meta, program and system-exclusive events",
         cMidi().Header(0, 1).Track(cMidi()
                                        .Raw(kTempo.Bytes())
                                        .Raw({0x00, 0xFF, 0x03, 0x04, 'S', 'o', 'n', 'g'})  // track name
                                        .Raw({0x00, 0xC0, 0x05})                            // one data byte
                                        .Raw(kNoteOn.Bytes())
                                        .Raw({0x60, 0x3C, 0x00})  // running status
                                        .Raw({0x00, 0x40, 0x64})  // and again
                                        .Raw({0x00, 0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7})
                                        .Raw({0x83, 0x00, 0x80, 0x40, 0x00})  // delta 384 in two bytes
                                        .EndOfTrack()),
         0, 1, 9, 480},
        {"format 1: three tracks, one holding a 30,000-byte event",
         cMidi()
             .Header(1, 3)
             .Track(cMidi().Raw(kTempo.Bytes()).EndOfTrack())
             .Track(SysEx(30000).EndOfTrack())
             .Track(cMidi().Raw(kNoteOn.Bytes()).Raw({0x81, 0x48, 0x80, 0x3C, 0x00}).EndOfTrack(10)),
         1, 3, 7, 210},
        {"a track without its end-of-track event ends with its chunk",
         cMidi().Header(0, 1).Track(cMidi().Raw(kNoteOn.Bytes()).Raw({0x60, 0x80, 0x3C, 0x00})), 0, 1, 2, 96},
        {"a chunk of another type is skipped",
         cMidi()
             .Header(1, 2)
             .Track(cMidi().EndOfTrack())
             .Chunk("XTRA", cMidi().Raw({0x4D, 0x54, 0x72, 0x6B}))
             .Track(cMidi().Raw(kNoteOn.Bytes()).EndOfTrack(10)),
         1, 2, 3, 10},
        {"the walk stops at the file's end whatever the header's track count",
         cMidi().Header(1, 65535).Track(cMidi().EndOfTrack()), 1, 1, 1, 0},
        {"a chunk stated longer than the file ends with the file",
         cMidi().Header(0, 1).Chunk("MTrk", cMidi().Raw(kNoteOn.Bytes()).Raw({0x10, 0x80, 0x3C, 0x00}), 0xFFFFFFFF), 0,
         1, 2, 16},
        {"an event cut off by its chunk's end is dropped and the next chunk starts at the stated end",
         cMidi()
             .Header(1, 2)
             .Track(cMidi().Raw(kNoteOn.Bytes()).Raw({0x00, 0xF0, 0x10, 0x01, 0x02}))
             .Track(cMidi().Raw({0x05, 0xC0, 0x01}).EndOfTrack()),
         1, 2, 3, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const media::cMidiCheck check = media::CheckMidi(c.file.Bytes());
        EXPECT_EQ(check.m_Refusal, eMidiRefusal::kNone);
        EXPECT_EQ(check.m_Format, c.format);
        // Every case keeps the default division of Header(), so it needs no column of its own.
        EXPECT_EQ(check.m_Division, 96);
        EXPECT_EQ(check.m_Tracks, c.tracks);
        EXPECT_EQ(check.m_Events, c.events);
        EXPECT_EQ(check.m_EndTime, c.endTime);
    }
}

TEST_F(MidiCheckTest, RefusalsWriteTheirLineToTheReportLog) {
    // Must come before the cases, since LastLogLine() reads this very file; without a log the
    // remaining checks would mean nothing, hence ASSERT.
    ASSERT_EQ(CreateReportLog((m_Folder / "report.txt").string()), 1);
    // A well-formed track put behind the faulty headers, so that the refusal can only come from
    // what stands before it.
    const cMidi oneTrack = cMidi().Track(cMidi().EndOfTrack());
    struct {
        const char* what;
        std::optional<cMidi> file;  // none: no such file
        eMidiRefusal refusal;
        // Kept as UTF-8 here and converted with text::Sjis for the comparison, as the log holds
        // Shift-JIS bytes.
        const char* line;
    } cases[] = {
        {"no such file", std::nullopt, eMidiRefusal::kCannotOpen, "Midi bgm\\x.mid Create ファイルが開けません"},
        {"not \"MThd\"", cMidi().Tag("RIFF").Dword(6).Word(0).Word(1).Word(96).Raw(oneTrack.Bytes()),
         eMidiRefusal::kNotStandard, "Midi bgm\\x.mid Init 標準MIDIでない(4)"},
        {"shorter than a header", cMidi().Tag("MThd"), eMidiRefusal::kNotStandard,
         "Midi bgm\\x.mid Init 標準MIDIでない(4)"},
        {"a header of 8 bytes", cMidi().Tag("MThd").Dword(8).Word(0).Word(1).Word(96).Word(0).Raw(oneTrack.Bytes()),
         eMidiRefusal::kHeaderLength, "Midi bgm\\x.mid Init 標準MIDIでない(6)"},
        {"no track right after the header", cMidi().Header(0, 1).Chunk("XTRA", cMidi()).Raw(oneTrack.Bytes()),
         eMidiRefusal::kNotStandard, "Midi bgm\\x.mid Init 標準MIDIでない(4)"},
        {"nothing after the header", cMidi().Header(0, 1), eMidiRefusal::kNotStandard,
         "Midi bgm\\x.mid Init 標準MIDIでない(4)"},
        {"format 2", cMidi().Header(2, 1).Raw(oneTrack.Bytes()), eMidiRefusal::kFormat2,
         "Midi bgm\\x.mid Init 対応フォーマットが2でない"},
        {"format 3", cMidi().Header(3, 1).Raw(oneTrack.Bytes()), eMidiRefusal::kFormatAbove2,
         "Midi bgm\\x.mid Init 対応フォーマットが0または1でない"},
        {"a delta time of five bytes",
         cMidi().Header(0, 1).Track(cMidi().Raw({0x81, 0x80, 0x80, 0x80, 0x00, 0x90, 0x3C, 0x64}).EndOfTrack()),
         eMidiRefusal::kLongNumber, "Midi bgm\\x.mid Init 可変長数値が長すぎる"},
        {"a system-exclusive length of five bytes",
         cMidi().Header(0, 1).Track(cMidi().Raw({0x00, 0xF0, 0x80, 0x80, 0x80, 0x80, 0x01, 0xF7}).EndOfTrack()),
         eMidiRefusal::kLongNumber, "Midi bgm\\x.mid Init 可変長数値が長すぎる"},
        {"a meta length of five bytes",
         cMidi().Header(0, 1).Track(cMidi().Raw({0x00, 0xFF, 0x01, 0x80, 0x80, 0x80, 0x80, 0x00}).EndOfTrack()),
         eMidiRefusal::kLongNumber, "Midi bgm\\x.mid Init 可変長数値が長すぎる"},
        {"a data byte with no status to run on", cMidi().Header(0, 1).Track(cMidi().Raw({0x00, 0x3C, 0x64})),
         eMidiRefusal::kBrokenEvent, "Midi bgm\\x.mid Init イベントが壊れている"},
        {"a status no file holds", cMidi().Header(0, 1).Track(cMidi().Raw({0x00, 0xF3, 0x01}).EndOfTrack()),
         eMidiRefusal::kBrokenEvent, "Midi bgm\\x.mid Init イベントが壊れている"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without the file, so the one expecting it to be missing does not depend
        // on its place in the table. Removing a file that is not there is no error.
        std::filesystem::remove(m_Folder / "bgm/x.mid");
        if (c.file) WriteFile("bgm/x.mid", c.file->Chars());
        // The first argument is the path to read, the second the name that appears in the log
        // line, here in the backslash form of stored paths.
        const media::cMidiCheck check = media::ReadMidiFile("bgm/x.mid", "bgm\\x.mid").m_Check;
        EXPECT_EQ(check.m_Refusal, c.refusal);
        EXPECT_EQ(LastLogLine(), text::Sjis(c.line));
        // The line can also be had from the refusal alone, and must match what reading the file
        // logged.
        EXPECT_EQ(media::MidiRefusalLine(c.refusal, "bgm\\x.mid"), text::Sjis(c.line));
        // Merging refused bytes gives no events at all rather than the part before the damage. A
        // missing file is represented by empty bytes.
        EXPECT_TRUE(media::MergedMidiEvents(c.file ? c.file->Bytes() : std::vector<uint8_t>{}).empty());
    }
}

// A small file claiming 65,535 tracks and a chunk of 4 GB is checked within
// 1 MB of memory: nothing is reserved by what the header states. Run in a
// child process whose address space is capped.
TEST_F(MidiCheckTest, ClaimsOfAFileAllocateNothing) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer does not let allocations fail";
#else
    // Header, chunk head and one note make 14 + 8 + 4 = 26 bytes. The loop adds 25 notes of three
    // bytes up to 101, which fall inside the stated chunk length, so the check must count 26
    // events in one track.
    cMidi file = cMidi().Header(1, 65535).Chunk("MTrk", kNoteOn, 0xFFFFFFFF);
    while (file.Bytes().size() < 100) file.Raw({0x00, 0x3C, 0x64});  // running status
    WriteFile("big.mid", file.Chars());
    // Runs only in the child: the cap never touches the other tests, and _exit leaves without
    // running the fixture's teardown there. The file is written beforehand, outside the cap.
    auto checkWithCappedMemory = [&] {
        CapMemoryAbove(1u << 20);
        const media::cMidiCheck check = media::ReadMidiFile("big.mid", "big.mid").m_Check;
        ::_exit(check.Accepted() && check.m_Tracks == 1 && check.m_Events == 26 ? 0 : 1);
    };
    // The empty pattern accepts any error output; the exit code alone decides, and a child killed
    // by a signal fails too.
    EXPECT_EXIT(checkWithCappedMemory(), testing::ExitedWithCode(0), "");
#endif
}

// The tracks as one sequence: by time, the lower track first at equal times,
// running status made explicit, one end-of-track at the latest end.
TEST_F(MidiCheckTest, TracksMergeByTimeKeepingTrackOrder) {
    // The tracks end at 192, 192 and 352 ticks (0x82 0x00 is 256, after 96). All three have an
    // event at 96, which tests the order at equal times.
    const cMidi file = cMidi()
                           .Header(1, 3)
                           .Track(cMidi().Raw(kTempo.Bytes()).Raw({0x60, 0x90, 0x3C, 0x64}).EndOfTrack(0x60))
                           .Track(cMidi().Raw({0x60, 0x91, 0x40, 0x64}).Raw({0x60, 0x40, 0x00}).EndOfTrack())
                           .Track(cMidi()
                                      .Raw({0x00, 0xC2, 0x05})
                                      .Raw({0x60, 0x92, 0x43, 0x64})
                                      .Raw({0x82, 0x00, 0x82, 0x43, 0x00})
                                      .EndOfTrack());
    // The parts of an event that the order depends on; the defaulted comparison lets whole vectors
    // be compared at once.
    struct cSeen {
        uint64_t time;
        int track;
        int status;
        bool operator==(const cSeen&) const = default;
    };
    std::vector<cSeen> seen;
    for (const media::cMidiEvent& e : media::MergedMidiEvents(file.Bytes())) {
        // Meta events share the status 0xFF, so their type is added below it: tempo becomes 0xFF51
        // and end of track 0xFF2F. Other statuses fit in one byte and cannot collide with these.
        seen.push_back({e.m_Time, e.m_Track, e.m_Status == 0xFF ? 0xFF00 | e.m_MetaType : e.m_Status});
    }
    // At 192 only the second note of track 1 remains, its running status given as 0x91; the
    // end-of-track events of tracks 0 and 1 at that time are gone.
    const std::vector<cSeen> expected = {{0, 0, 0xFF51}, {0, 2, 0xC2},   {96, 0, 0x90},  {96, 1, 0x91},
                                         {96, 2, 0x92},  {192, 1, 0x91}, {352, 2, 0x82}, {352, 2, 0xFF2F}};
    EXPECT_EQ(seen, expected);
}

}  // namespace
