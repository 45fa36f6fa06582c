// Listening to a chosen sound effect or BGM: the record's file played through
// the sound output, "読み込み失敗！" when it cannot be, and nothing for "なし".
#include "media/SoundPreview.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "base/Log.h"
#include "media/WaveWrite.h"
#include "platform/Installed.h"
#include "platform/Sound.h"
#include "support/TestProject.h"
#include "text/Sjis.h"

namespace {

using platform::cSoundRequest;
using platform::eSoundKind;

class SoundPreviewTest : public cTestProject {
protected:
    void SetUp() override {
        cTestProject::SetUp();
        m_InstalledSound.emplace(m_Sound);
        WriteFile("wave/Hit.wav", {'R'});
        WriteFile("wave/Tune.MID", MidiBytes({{0, 96}}, 96, 500000, {}));
        WriteFile("bgm/Field.ogg", {'O'});
        for (const char* path : {"", "wave\\Hit.wav", "wave\\Tune.MID", "wave\\Gone.wav", "wave\\Hit.txt"}) {
            m_Sounds.emplace_back().m_Path = path;
            m_Bgms.emplace_back().m_Path = path;
        }
        m_Bgms.emplace_back().m_Path = "bgm\\Field.ogg";
    }
    void TearDown() override {
        m_InstalledSound.reset();
        cTestProject::TearDown();
    }
    int FailuresShown() const {
        int n = 0;
        for (const auto& shown : m_Shell.m_Shown) n += shown.text == text::Sjis("読み込み失敗！");
        return n;
    }

    platform::cHeadlessSound m_Sound;
    std::optional<platform::cInstalled<platform::cSound>> m_InstalledSound;
    std::vector<cEdSound> m_Sounds;
    std::vector<cEdBgm> m_Bgms;
};

TEST_F(SoundPreviewTest, SoundEffectsPlayTheirFileOrReportTheFailure) {
    struct {
        int record;
        bool played;
        std::vector<cSoundRequest> requests;
    } cases[] = {
        {0, true, {}},                                           // "なし"
        {1, true, {{eSoundKind::kWave, "wave/Hit.wav"}}},        // a WAV
        {2, true, {{eSoundKind::kMusicOnce, "wave/Tune.MID"}}},  // a MIDI file, whatever its case
        {3, false, {}},                                          // missing file
        {4, false, {}},                                          // not a sound
        {9, false, {}},                                          // beyond the list
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        m_Sound.m_Requests.clear();
        m_Shell.m_Shown.clear();
        EXPECT_EQ(media::PreviewSound(m_Sounds, c.record), c.played);
        EXPECT_EQ(m_Sound.m_Requests, c.requests);
        EXPECT_EQ(FailuresShown(), c.played ? 0 : 1);
    }
}

TEST_F(SoundPreviewTest, AFileTheOutputCannotPlayIsReported) {
    m_Sound.m_Unplayable.insert("wave/Hit.wav");
    EXPECT_FALSE(media::PreviewSound(m_Sounds, 1));
    EXPECT_EQ(FailuresShown(), 1);
}

TEST_F(SoundPreviewTest, BgmPlaysLoopingOrOnceAndRecordZeroStops) {
    EXPECT_TRUE(media::PreviewBgm(m_Bgms, 5, true));
    EXPECT_TRUE(m_Sound.MusicPlaying());
    EXPECT_TRUE(media::PreviewBgm(m_Bgms, 2, false));
    EXPECT_EQ(m_Sound.m_Requests, (std::vector<cSoundRequest>{{eSoundKind::kMusicLoop, "bgm/Field.ogg"},
                                                              {eSoundKind::kMusicOnce, "wave/Tune.MID"}}));
    EXPECT_TRUE(media::PreviewBgm(m_Bgms, 0, true));
    EXPECT_FALSE(m_Sound.MusicPlaying());
    // A WAV is no music, and a missing file is reported.
    EXPECT_FALSE(media::PreviewBgm(m_Bgms, 1, true));
    EXPECT_FALSE(media::PreviewBgm(m_Bgms, 3, true));
    EXPECT_EQ(FailuresShown(), 2);
    EXPECT_EQ(m_Sound.m_Requests.size(), 2u);
}

// A MIDI file the check refuses never reaches the sound output: the failure
// is shown as for any other, and the report log names the stored path.
TEST_F(SoundPreviewTest, ARefusedMidiFileIsNotHandedToTheOutput) {
    ASSERT_EQ(CreateReportLog((m_Folder / "report.txt").string()), 1);
    std::vector<char> bad = MidiBytes({{0, 96}}, 96, 500000, {});
    bad[9] = 2;  // format 2
    WriteFile("bgm/Bad.mid", bad);
    m_Bgms.emplace_back().m_Path = "bgm\\Bad.mid";
    m_Sounds.emplace_back().m_Path = "bgm\\Bad.mid";
    const int badBgm = static_cast<int>(m_Bgms.size()) - 1;
    const int badSound = static_cast<int>(m_Sounds.size()) - 1;
    EXPECT_FALSE(media::PreviewBgm(m_Bgms, badBgm, true));
    EXPECT_FALSE(media::PreviewSound(m_Sounds, badSound));
    EXPECT_TRUE(m_Sound.m_Requests.empty());
    EXPECT_FALSE(m_Sound.MusicPlaying());
    EXPECT_EQ(FailuresShown(), 2);
    const std::string line = text::Sjis("Midi bgm\\Bad.mid Init 対応フォーマットが2でない");
    std::ifstream log(m_Folder / "report.txt", std::ios::binary);
    std::string first, second;
    std::getline(log, first);
    std::getline(log, second);
    EXPECT_EQ(first, line);
    EXPECT_EQ(second, line);
    CreateReportLog("");
}

}  // namespace
