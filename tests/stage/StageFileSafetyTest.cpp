#include <gtest/gtest.h>

#include <atomic>
#include <cstring>

#include "persist/DataVersion.h"
#include "persist/LoadCancel.h"
#include "stage/Stage.h"
#include "stage/StageFileSafety.h"
#include "stage/StageLoad.h"
#include "support/TestProject.h"
#include "text/Sjis.h"

namespace {

class StageFileSafetyTest : public cTestProject {
protected:
    // A stage file in data\stg4 whose block (0, 0) has `graphic`.
    std::vector<char> StageBytes(uint16_t graphic, int version = kDataVersion) {
        cEdStage s;
        s.BlockAt(0, 0).graphic = graphic;
        g_SaveVersion = version;
        EXPECT_EQ(s.SaveFile("scratch"), 1);
        g_SaveVersion = kDataVersion;
        return ReadFile("scratch");
    }
    static std::vector<char> Cut(std::vector<char> bytes, std::size_t keep) {
        bytes.resize(keep);
        return bytes;
    }
    std::string LastMessage() const {
        return m_Shell.m_Shown.empty() ? std::string() : text::SjisToUtf8(m_Shell.m_Shown.back().text);
    }
};

constexpr const char* kStage = "data\\stg4\\a.stg4_576";
constexpr const char* kStageFile = "data/stg4/a.stg4_576";
constexpr const char* kBackupFile = "data/work/a.stg4_576";

// The damage check: a file cut short is replaced by a complete backup; without
// one it stays untouched and is not to be loaded; files of versions before 174
// and complete files are left alone, whatever the backup folder holds.
TEST_F(StageFileSafetyTest, CheckAndRecover) {
    const std::vector<char> good = StageBytes(1), newer = StageBytes(2), old = StageBytes(1, 173);
    struct {
        const char* name;
        std::vector<char> file, backup;
        eStageFileCheck result;
        std::vector<char> fileAfter;
        const char* message;
    } cases[] = {
        {"truncated, backup", Cut(newer, newer.size() - 1), good, eStageFileCheck::kRecovered, good, "を復旧しました"},
        {"empty, backup", {}, good, eStageFileCheck::kRecovered, good, "を復旧しました"},
        {"truncated, no backup", Cut(newer, 100), {}, eStageFileCheck::kDamaged, Cut(newer, 100), "破損しています"},
        {"truncated, cut backup", Cut(newer, 100), Cut(good, 50), eStageFileCheck::kDamaged, Cut(newer, 100), "破損"},
        {"complete, stale backup", newer, good, eStageFileCheck::kSound, newer, ""},
        {"version 173 without marker",
         Cut(old, old.size() - 4),
         {},
         eStageFileCheck::kSound,
         Cut(old, old.size() - 4),
         ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all("data");
        m_Shell.m_Shown.clear();
        WriteFile(kStageFile, c.file);
        if (!c.backup.empty()) WriteFile(kBackupFile, c.backup);
        EXPECT_EQ(CheckAndRecover(kStage), c.result);
        EXPECT_EQ(ReadFile(kStageFile), c.fileAfter);
        EXPECT_NE(LastMessage().find(c.message), std::string::npos) << LastMessage();
        EXPECT_EQ(m_Shell.m_Shown.size(), *c.message ? 1u : 0u);
    }
    EXPECT_EQ(CheckAndRecover("data\\stg4\\missing.stg4_576"), eStageFileCheck::kSound);
}

TEST_F(StageFileSafetyTest, LoadStageFileTakesTheNewestVersionAndLeavesTheStageOnFailure) {
    WriteFile("data/stg4/a.stg4_200", StageBytes(3, 200));
    WriteFile("data/stg4/a.stg4_560", StageBytes(4, 560));
    cEdStage s;
    ASSERT_EQ(LoadStageFile(s, "data\\stg4\\a.stg4_***", true), 1);
    EXPECT_EQ(s.BlockAt(0, 0).graphic, 4);

    s.BlockAt(1, 1).graphic = 9;
    WriteFile("data/stg4/bad.stg4_576", Cut(StageBytes(5), 60));
    EXPECT_EQ(LoadStageFile(s, "data\\stg4\\bad.stg4_576", false), 0);  // damaged, no backup
    WriteFile("data/stg4/foreign.stg4_100", {100, 0, 0, 0, 1, 2});
    EXPECT_EQ(LoadStageFile(s, "data\\stg4\\foreign.stg4_100", false), 0);
    EXPECT_NE(LastMessage().find("ステージファイル data\\stg4\\foreign.stg4_100 の読み込みに失敗しました！"),
              std::string::npos);
    EXPECT_EQ(LoadStageFile(s, "data\\stg4\\none.stg4_***", true), 0);
    EXPECT_EQ(s.BlockAt(0, 0).graphic, 4);
    EXPECT_EQ(s.BlockAt(1, 1).graphic, 9);
}

// A load runs on its own thread; a cancelled one ends as failed and leaves the
// target stage alone, and so does abandoning it while waiting.
TEST_F(StageFileSafetyTest, LoadJobRunsOnAWorkerAndCanBeCancelled) {
    cEdStage big;
    ASSERT_EQ(big.SetSize(512, 512, 0, 0), 1);
    for (int y = 0; y < 512; ++y) {
        for (int x = 0; x < 512; ++x) big.BlockAt(x, y).graphic = 1;
    }
    ASSERT_EQ(big.SaveFile("big.stg4_576"), 1);

    cEdStage target;
    {
        cStageLoadJob job(target, "big.stg4_576");
        job.Wait();
        ASSERT_TRUE(job.TakeInto(target));
    }
    EXPECT_EQ(target.m_Width, 512);
    EXPECT_EQ(target.BlockAt(511, 511).graphic, 1);

    // The cancel flag stops a load at its next look, however far it got.
    std::atomic<bool> stop{true};
    {
        cLoadCancelScope scope(stop);
        cEdStage s;
        EXPECT_EQ(s.LoadFile("big.stg4_576"), 0);
        EXPECT_EQ(s.m_Width, 20);
    }
    // A cancelled job either stopped (the target untouched) or had already
    // read the whole file; a load given up while waiting changes nothing.
    cEdStage small;
    {
        cStageLoadJob job(small, "big.stg4_576");
        job.Cancel();
        const bool took = job.TakeInto(small);
        EXPECT_EQ(small.m_Width, took ? 512 : 20);
    }
    small = cEdStage();
    int asked = 0;
    const int loaded = LoadStageFile(small, "big.stg4_576", false, [&] { return ++asked > 1; });
    EXPECT_EQ(loaded, asked == 0 ? 1 : 0);
    EXPECT_EQ(small.m_Width, loaded ? 512 : 20);
}

}  // namespace
