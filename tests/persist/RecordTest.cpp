/*
 * Saves and loads one sample record and compares the files with bytes assembled by hand through
 * cBytes. A record file holds a version, a count of plain field entries with their data, then a
 * count of strings with theirs; a vector file holds one version and an element count ahead of its
 * elements. RegisterFields decides which members a version has, and loading, saving, comparing,
 * resetting and copying work through that list. A successful load also sets the global
 * g_LoadVersion.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "base/Log.h"
#include "persist/DataVersion.h"
#include "persist/Record.h"
#include "persist/RecordVector.h"
#include "support/Bytes.h"
#include "support/TestProject.h"

namespace {

// A record with every field width, an array, two strings and a field added in version 300.
class cSample : public cRecordOf<cSample> {
public:
    int32_t a = 7;
    uint8_t flag = 1;
    int16_t word = -2;
    int32_t triple[3] = {1, 2, 3};
    double ratio = 0.5;
    int32_t added = 99;
    std::string name;
    std::string note = "abc";

    void RegisterFields(int version) override {
        // One object can load version 250 and then save version 576, so the list is rebuilt from
        // nothing for each version instead of growing.
        ClearFields();
        AddDwords(&a, 1, "a");
        AddString(&name, "name");  // strings follow all plain fields in the stream
        AddBytes(&flag, 1, "flag");
        AddWords(&word, 1, "word");
        // The three elements form one entry, which is why six entries, not eight, cover the plain
        // fields.
        AddDwords(triple, 3, "triple");
        AddDoubles(&ratio, 1, "ratio");
        if (version >= 300) AddDwords(&added, 1, "added");
        AddString(&note, "note");
    }
};

// Plain-field block as cSample writes it: the entry count, then the data without gaps. The
// defaults repeat the member initializers, and 0xFFFE is -2 in 16 bits.
cBytes SampleFields(int version, int32_t a = 7, int32_t added = 99) {
    cBytes b;
    b.U32(version >= 300 ? 6 : 5).I32(a).U8(1).U16(0xFFFE).I32(1).I32(2).I32(3).F64(0.5);
    if (version >= 300) b.I32(added);
    return b;
}

cBytes SampleFile(int version, const std::string& name = "", const std::string& note = "abc") {
    cBytes b;
    b.I32(version).Append(SampleFields(version)).U32(2).Str(name).Str(note);
    return b;
}

class RecordTest : public cTestProject {};

TEST_F(RecordTest, WritesTheRecordStreamByteForByte) {
    cSample s;
    ASSERT_EQ(s.SaveFile("s.dat"), 1);
    // Empty string: 01 00 00 00 alone; "abc": 04 00 00 00 61 62 63 00.
    EXPECT_EQ(ReadFile("s.dat"), SampleFile(576).Get());

    const char expectedTail[] = {1, 0, 0, 0, 4, 0, 0, 0, 'a', 'b', 'c', 0};
    auto bytes = ReadFile("s.dat");
    EXPECT_EQ(0, std::memcmp(bytes.data() + bytes.size() - sizeof expectedTail, expectedTail, sizeof expectedTail));
}

TEST_F(RecordTest, RoundTripGivesEqualRecordsAndIdenticalBytes) {
    cSample s;
    s.a = -5;
    s.triple[2] = 42;
    s.name = "\x83\x5C\x83\x74\x83\x67";  // a name whose trail bytes include 0x5C
    s.note.clear();                       // the file then ends with an empty string
    ASSERT_EQ(s.SaveFile("s.dat"), 1);

    cSample t;
    ASSERT_EQ(t.LoadFile("s.dat"), 1);
    EXPECT_EQ(t.EqualFields(s), 1);
    ASSERT_EQ(t.SaveFile("t.dat"), 1);
    EXPECT_EQ(ReadFile("s.dat"), ReadFile("t.dat"));
}

TEST_F(RecordTest, OldVersionKeepsDefaultsOfLaterFieldsAndSavesCurrentFormat) {
    WriteFile("old.dat", SampleFile(250, "n").Get());
    cSample s;
    s.added = 1234;  // what the record held before: a missing field keeps it
    ASSERT_EQ(s.LoadFile("old.dat"), 1);
    EXPECT_EQ(g_LoadVersion, 250u);
    EXPECT_EQ(s.added, 1234);
    EXPECT_EQ(s.name, "n");
    ASSERT_EQ(s.SaveFile("new.dat"), 1);
    cBytes expected;
    // The save uses version 576 whatever was loaded, so the kept 1234 now appears as the sixth
    // entry.
    expected.I32(576).Append(SampleFields(576, 7, 1234)).U32(2).Str("n").Str("abc");
    EXPECT_EQ(ReadFile("new.dat"), expected.Get());
}

TEST_F(RecordTest, EqualFieldsComparesEveryElement) {
    cSample s, t;
    EXPECT_EQ(s.EqualFields(t), 1);
    // The last element differs, which a comparison of the first element alone would miss.
    t.triple[2] = 4;
    EXPECT_EQ(s.EqualFields(t), 0);
    t.triple[2] = 3;
    t.note = "abd";
    EXPECT_EQ(s.EqualFields(t), 0);
}

TEST_F(RecordTest, ResetCopyAndStripWorkOnRegisteredMembers) {
    cSample s;
    // Reset means zero and empty text, not the initializers: a goes from 7 to 0 and note from
    // "abc" to nothing.
    s.ResetFields();
    EXPECT_EQ(s.a, 0);
    EXPECT_EQ(s.triple[1], 0);
    EXPECT_EQ(s.ratio, 0.0);
    EXPECT_EQ(s.note, "");

    cSample source;
    source.word = 300;
    source.note = "a\r\nb";
    s.CopyFields(source);
    EXPECT_EQ(s.EqualFields(source), 1);
    s.StripCR();
    EXPECT_EQ(s.note, "a\nb");
}

TEST_F(RecordTest, StoredTextEndsAtItsFirstNulAndCrFollowsTheOption) {
    cBytes file;
    const char withNul[] = {'a', 'b', 0, 'c', 0};
    // The stored length 5 covers the inner NUL and the c behind it. The name ends up as "ab", yet
    // reading must go on after all five bytes, or the next length would be taken from the wrong
    // place.
    file.I32(576).Append(SampleFields(576)).U32(2).U32(5).Raw(withNul, 5).Str("a\r\nb");
    WriteFile("s.dat", file.Get());

    cSample kept;
    ASSERT_EQ(kept.LoadFile("s.dat"), 1);
    EXPECT_EQ(kept.name, "ab");
    EXPECT_EQ(kept.note, "a\r\nb");

    // The second argument turns on the removal of CR during loading; it is global, so the test
    // sets it back at the end.
    SetDataVersion(576, 1);
    cSample stripped;
    ASSERT_EQ(stripped.LoadFile("s.dat"), 1);
    EXPECT_EQ(stripped.note, "a\nb");
    SetDataVersion(576, 0);
}

TEST_F(RecordTest, LongStringsAreWrittenWhole) {
    cSample s;
    s.note.assign(20000, 'x');
    ASSERT_EQ(s.SaveFile("s.dat"), 1);
    cSample t;
    ASSERT_EQ(t.LoadFile("s.dat"), 1);
    EXPECT_EQ(t.note.size(), 20000u);
}

TEST_F(RecordTest, SplitArraysInAFileReadTheSameBytes) {
    // A writer that registered the triple element by element has 8 entries, not 6.
    cBytes file;
    // One entry each for a, flag, word, ratio and added and three for the triple make 8; the data
    // bytes are the same as with 6.
    file.I32(576).U32(8).I32(7).U8(1).U16(0xFFFE).I32(1).I32(2).I32(9).F64(0.5).I32(99).U32(2).Str("").Str("q");
    WriteFile("s.dat", file.Get());
    cSample s;
    ASSERT_EQ(s.LoadFile("s.dat"), 1);
    EXPECT_EQ(s.triple[2], 9);
    EXPECT_EQ(s.note, "q");
}

TEST_F(RecordTest, VectorsStartEachElementFromDefaults) {
    std::vector<cSample> empty;
    ASSERT_EQ(SaveVectorFile(empty, "v.dat"), 1);
    EXPECT_EQ(ReadFile("v.dat"), cBytes().I32(576).U32(0).Get());

    std::vector<cSample> loaded(3);
    ASSERT_EQ(LoadVectorFile(loaded, "v.dat", kOpenListLimit), 1);
    EXPECT_TRUE(loaded.empty());

    cBytes old;
    // Elements carry no version of their own. The first has two empty strings, the second a string
    // count of 0, so its note must come from the default and not from the element before.
    old.I32(250).U32(2).Append(SampleFields(250)).U32(2).Str("").Str("").Append(SampleFields(250)).U32(0);
    WriteFile("old.dat", old.Get());
    ASSERT_EQ(LoadVectorFile(loaded, "old.dat", kOpenListLimit), 1);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[1].added, 99);
    EXPECT_EQ(loaded[1].note, "abc");  // no strings in the file: the default stays
}

// Every damaged file fails as a whole: the target and g_LoadVersion stay as they were.
TEST_F(RecordTest, DamagedFilesFailWithoutChangingTheTarget) {
    const std::vector<char> good = SampleFile(576, "name").Get();
    struct cCase {
        const char* what;
        std::vector<char> bytes;
        const char* logged;
    };
    // Leaves the last string with a length of 4 but only the letter a behind it.
    std::vector<char> truncated(good.begin(), good.end() - 3);
    std::vector<char> versionOnly(good.begin(), good.begin() + 4);
    // Nine entries are one more than the eight single elements, and three strings one more than
    // the record registers. Length 0 is refused because even an empty string stores its NUL and so
    // has length 1.
    std::vector<cCase> cases = {
        {"truncated string", truncated, "bytes are left in the file"},
        {"version only", versionOnly, "the file ends here"},
        {"too many fields", cBytes().I32(576).U32(9).Append(SampleFields(576)).Get(), "err V[6] ( 6 , 16 )"},
        {"too many strings", cBytes().I32(576).Append(SampleFields(576)).U32(3).Get(), "err V[2] ( 2 , 8 )"},
        {"string length 0", cBytes().I32(576).Append(SampleFields(576)).U32(2).U32(0).Get(), "a text of length 0"},
        {"string longer than file", cBytes().I32(576).Append(SampleFields(576)).U32(2).U32(0x7FFFFFF0).Get(),
         "bytes are left in the file"},
    };
    ASSERT_EQ(CreateReportLog((m_Folder / "report.txt").string()), 1);
    for (const cCase& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile("bad.dat", c.bytes);
        // None of the files holds 123, so a version stored by a failed load would show.
        g_LoadVersion = 123;
        cSample s;
        s.a = 555;
        s.name = "before";
        EXPECT_EQ(s.LoadFile("bad.dat"), 0);
        EXPECT_EQ(s.a, 555);
        EXPECT_EQ(s.name, "before");
        EXPECT_EQ(g_LoadVersion, 123u);
        auto log = ReadFile("report.txt");
        std::string logText(log.begin(), log.end());
        EXPECT_NE(logText.find(c.logged), std::string::npos) << logText;
        EXPECT_NE(logText.find("bad.dat"), std::string::npos);
    }
    EXPECT_EQ(m_Shell.m_CloseRequests, 0);

    std::vector<cSample> v(1);
    WriteFile("bad.dat", cBytes().I32(576).U32(0xFFFFFFFF).Get());
    EXPECT_EQ(LoadVectorFile(v, "bad.dat", kOpenListLimit), 0);
    EXPECT_EQ(v.size(), 1u);
    CreateReportLog("");
}

TEST_F(RecordTest, MissingFilesAndFailedWrites) {
    cSample s;
    s.a = 1;
    EXPECT_EQ(s.LoadFile("missing.dat"), 0);
    EXPECT_EQ(s.LoadFile(""), 0);  // opens "err"
    EXPECT_EQ(s.a, 1);
    EXPECT_EQ(s.SaveFile("no_such_folder\\s.dat"), 0);

    // A failed write keeps the last good copy.
    ASSERT_EQ(s.SaveFile("s.dat"), 1);
    // A folder with the temporary file's name makes the save fail before s.dat is touched, so the
    // value 1 is still there to load.
    std::filesystem::create_directory(m_Folder / "s.dat.tmp");
    s.a = 2;
    EXPECT_EQ(s.SaveFile("s.dat"), 0);
    cSample t;
    ASSERT_EQ(t.LoadFile("s.dat"), 1);
    EXPECT_EQ(t.a, 1);
}

}  // namespace
