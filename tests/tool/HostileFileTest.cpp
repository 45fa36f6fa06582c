// Damaged and hostile files through the tool: lists longer than the editor
// makes, bytes after the end, stages without their end marker, and the words
// a person reads about each.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/Log.h"
#include "database/MediaRecords.h"
#include "persist/ByteStream.h"
#include "persist/DataVersion.h"
#include "persist/RecordVector.h"
#include "refs/DatabaseLists.h"
#include "settings/VarNames.h"
#include "stage/Stage.h"
#include "support/Bytes.h"
#include "support/RunTool.h"
#include "support/TestProject.h"

namespace {

class HostileFileTest : public cTestProject {
protected:
    static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

// A list file of `count` empty record streams (no fields, no texts), each
// followed by `children` empty child lists.
std::vector<char> EmptyRecordList(uint32_t count, int children = 0) {
    cBytes b;
    b.I32(576).U32(count);
    for (uint32_t i = 0; i < count; ++i) {
        b.U32(0).U32(0);
        for (int c = 0; c < children; ++c) b.U32(0);
    }
    return b.Get();
}

TEST_F(HostileFileTest, ListsLongerThanTheEditorMakesAreRefusedWithTheirOffset) {
    const uint32_t bgmLimit = StoredCountLimit(eDbList::kBgm);
    const uint32_t swordLimit = StoredCountLimit(eDbList::kSwordType);
    EXPECT_EQ(bgmLimit, 1998u);  // entry 0, and 999 pasted into a list of 998
    EXPECT_EQ(swordLimit, 197u);

    // 10 MB of the smallest records: accepted and resaved before the limits.
    WriteFile("huge/Bgm.dat", EmptyRecordList(1'250'000));
    cToolRun run = RunToolCaptured("resave huge/Bgm.dat out.dat");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_FALSE(Exists("out.dat"));
    EXPECT_TRUE(Has(run.err, "huge/Bgm.dat")) << run.err;
    EXPECT_TRUE(Has(run.err, "damaged at byte 4: a list of 1250000 entries where the editor makes at most 1998"))
        << run.err;

    struct {
        const char* file;
        uint32_t count;
        int children;  // a sword type is followed by its position list
        int exitCode;
    } cases[] = {
        {"Bgm.dat", bgmLimit, 0, 0},
        {"Bgm.dat", bgmLimit + 1, 0, 1},
        {"SwordType.dat", swordLimit, 1, 0},
        {"SwordType.dat", swordLimit + 1, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.count));
        WriteFile(std::string("in/") + c.file, EmptyRecordList(c.count, c.children));
        EXPECT_EQ(RunTool(std::string("resave in/") + c.file + " out.dat"), c.exitCode);
    }
}

TEST_F(HostileFileTest, AFileMayNotAllocateMoreThanItsCeiling) {
    // 1 KB of file: the fixed allowance and 32 bytes per file byte.
    cReader in(std::vector<char>(1024, 0), "x");
    const std::size_t ceiling = cReader::kCeilingBase + cReader::kCeilingPerFileByte * 1024;
    in.U32();
    EXPECT_TRUE(in.CheckCount(1, 10, 1, ceiling / 2));
    in.U32();
    EXPECT_TRUE(in.CheckCount(1, 10, 1, ceiling / 4));
    in.U32();
    EXPECT_FALSE(in.CheckCount(1, 10, 1, ceiling / 2));  // the first two drew on the same allowance
    EXPECT_EQ(in.ErrorOffset(), 8u);                     // where the third count word starts
    EXPECT_TRUE(Has(in.Error(), "more memory than a file of this size may use")) << in.Error();
}

TEST_F(HostileFileTest, BytesAfterTheEndLoadAndAreReported) {
    std::vector<char> bytes = EmptyRecordList(2);
    bytes.insert(bytes.end(), {1, 2, 3});
    WriteFile("Bgm.dat", bytes);
    cToolRun run = RunToolCaptured("resave Bgm.dat out.dat");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(Has(run.err, "'Bgm.dat': 3 bytes after the end of the data were ignored")) << run.err;
    EXPECT_TRUE(Exists("out.dat"));

    ASSERT_EQ(CreateReportLog((m_Folder / "report.txt").string()), 1);
    std::vector<cEdBgm> bgms;
    EXPECT_EQ(LoadVectorFile(bgms, "Bgm.dat", StoredCountLimit(eDbList::kBgm)), 1);
    EXPECT_EQ(LastLoadIgnoredBytes(), 3u);
    std::vector<char> log = ReadFile("report.txt");
    EXPECT_TRUE(Has(std::string(log.begin(), log.end()), "Bgm.dat: 3 bytes after the end of the data were ignored"));
    CreateReportLog("");
}

TEST_F(HostileFileTest, StagesFrom174MustEndWithExactlyTheirEndMarker) {
    auto saved = [&](int version) {
        cEdStage s;
        g_SaveVersion = version;
        EXPECT_EQ(s.SaveFile("saved.stg4_576"), 1);
        g_SaveVersion = kDataVersion;
        return ReadFile("saved.stg4_576");
    };
    auto wrongMarker = [](std::vector<char> bytes) {
        const uint32_t other = kStageEndMarker + 1;
        if (bytes.size() >= sizeof other) std::memcpy(bytes.data() + bytes.size() - sizeof other, &other, sizeof other);
        return bytes;
    };
    auto extra = [](std::vector<char> bytes) {
        bytes.insert(bytes.end(), {0, 0});
        return bytes;
    };
    const std::vector<char> good = saved(576);

    struct {
        const char* what;
        std::vector<char> bytes;
        int exitCode;
        std::string message;
    } cases[] = {
        {"a wrong marker", wrongMarker(good), 1,
         "damaged at byte " + std::to_string(good.size() - 4) + ": the stage does not end with its end marker"},
        {"bytes after the marker", extra(good), 1,
         "damaged at byte " + std::to_string(good.size()) + ": 2 bytes follow the end marker of the stage"},
        {"a wrong marker of 174", wrongMarker(saved(174)), 1, "does not end with its end marker"},
        {"a wrong marker of 173 (not checked yet)", wrongMarker(saved(173)), 0, ""},
        {"bytes after a marker of 173 are only reported", extra(saved(173)), 0,
         "2 bytes after the end of the data were ignored"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile("in.stg4_576", c.bytes);
        for (const char* command : {"resave in.stg4_576 out.stg4_576", "dump in.stg4_576"}) {
            cToolRun run = RunToolCaptured(command);
            EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
            EXPECT_TRUE(Has(run.err, c.message)) << run.err;
        }
    }
}

TEST_F(HostileFileTest, RefusalsKeepTheLogLineAndTellAPersonWhereAndWhat) {
    // A record stream that claims more fields than its kind has.
    cBytes file;
    file.I32(576).U32(1).U32(8).U32(0);
    WriteFile("GValInfo.dat", file.Get());
    cToolRun run = RunToolCaptured("resave GValInfo.dat out.dat");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(Has(run.err, "'GValInfo.dat'")) << run.err;
    EXPECT_TRUE(Has(run.err, "damaged at byte 8: a record of 8 fields where its kind has 0")) << run.err;

    // The editor: the same words with the file for its message box, the log line for the report log.
    ASSERT_EQ(CreateReportLog((m_Folder / "report.txt").string()), 1);
    std::vector<cEdStageVarName> names;
    EXPECT_EQ(LoadVectorFile(names, "GValInfo.dat", kVarNameLimit), 0);
    EXPECT_EQ(LastLoadError(), "GValInfo.dat: damaged at byte 8: a record of 8 fields where its kind has 0");
    std::vector<char> log = ReadFile("report.txt");
    const std::string logText(log.begin(), log.end());
    EXPECT_TRUE(Has(logText, "err V[0] ( 0 , 16 )")) << logText;
    EXPECT_TRUE(Has(logText, "Load failed: GValInfo.dat")) << logText;
    CreateReportLog("");
}

}  // namespace
