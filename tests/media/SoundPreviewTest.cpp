// Listening to a chosen sound effect or BGM: the file of a stored path or a
// record played through the sound output, "読み込み失敗！" when it cannot be,
// nothing for "なし" or an empty path; and the previews a dialog started
// stopping with it.
#include "media/SoundPreview.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "base/Log.h"
#include "media/PreviewScope.h"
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
        WriteFile("bgm/草原.ogg", {'O'});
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

// The database pages play the path their working copy holds. One table for
// both pages: what each path plays, and whether the failure box shows.
TEST_F(SoundPreviewTest, StoredPathsPlayByTheRulesOfTheirPage) {
    enum ePage { kSoundPage, kBgmPage };
    struct {
        ePage page;
        std::string stored;
        bool played;
        std::vector<cSoundRequest> requests;
    } cases[] = {
        {kSoundPage, "", true, {}},  // no file chosen: nothing, and no box
        {kBgmPage, "", true, {}},
        {kSoundPage, "wave\\Hit.wav", true, {{eSoundKind::kWave, "wave/Hit.wav"}}},
        {kSoundPage, "wave\\Tune.MID", true, {{eSoundKind::kMusicOnce, "wave/Tune.MID"}}},
        {kBgmPage, "wave\\Tune.MID", true, {{eSoundKind::kMusicLoop, "wave/Tune.MID"}}},
        {kBgmPage, text::Sjis("bgm\\草原.ogg"), true, {{eSoundKind::kMusicLoop, "bgm/草原.ogg"}}},
        {kBgmPage, "BGM\\field.OGG", true, {{eSoundKind::kMusicLoop, "bgm/Field.ogg"}}},  // case differs
        {kSoundPage, "bgm\\Field.ogg", false, {}},                                        // music is no sound effect
        {kBgmPage, "wave\\Hit.wav", false, {}},                                           // a WAV is no music
        {kBgmPage, "wave\\Hit.txt", false, {}},
        {kSoundPage, "wave\\Gone.wav", false, {}},
        {kBgmPage, "bgm\\Gone.ogg", false, {}},
        {kBgmPage, "bgm", false, {}},  // a folder
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(text::SjisToUtf8(c.stored) + (c.page == kSoundPage ? " on the sound page" : " on the BGM page"));
        m_Sound.m_Requests.clear();
        m_Shell.m_Shown.clear();
        const bool played =
            c.page == kSoundPage ? media::PreviewSoundFile(c.stored) : media::PreviewBgmFile(c.stored, true);
        EXPECT_EQ(played, c.played);
        EXPECT_EQ(m_Sound.m_Requests, c.requests);
        EXPECT_EQ(FailuresShown(), c.played ? 0 : 1);
    }
}

TEST_F(SoundPreviewTest, ASecondBgmReplacesTheFirstAndAFailureOfTheDeviceIsShown) {
    EXPECT_TRUE(media::PreviewBgmFile("bgm\\Field.ogg", true));
    EXPECT_TRUE(media::PreviewBgmFile("wave\\Tune.MID", false));
    EXPECT_EQ(m_Sound.m_Requests, (std::vector<cSoundRequest>{{eSoundKind::kMusicLoop, "bgm/Field.ogg"},
                                                              {eSoundKind::kMusicOnce, "wave/Tune.MID"}}));
    EXPECT_TRUE(m_Sound.MusicPlaying());
    EXPECT_EQ(FailuresShown(), 0);

    m_Sound.m_Unplayable = {"bgm/Field.ogg", "wave/Hit.wav"};
    EXPECT_FALSE(media::PreviewBgmFile("bgm\\Field.ogg", true));
    EXPECT_FALSE(media::PreviewSoundFile("wave\\Hit.wav"));
    EXPECT_EQ(FailuresShown(), 2);
}

// A record with no file is taken as the database page takes an empty path.
TEST_F(SoundPreviewTest, ARecordWithoutAFilePlaysNothing) {
    m_Sound.m_MusicPlaying = true;
    EXPECT_TRUE(media::PreviewSound(m_Sounds, 0));
    m_Sounds[2].m_Path.clear();
    m_Bgms[2].m_Path.clear();
    EXPECT_TRUE(media::PreviewSound(m_Sounds, 2));
    EXPECT_TRUE(media::PreviewBgm(m_Bgms, 2, true));
    EXPECT_TRUE(m_Sound.m_Requests.empty());
    EXPECT_TRUE(m_Sound.MusicPlaying());
    EXPECT_EQ(FailuresShown(), 0);
}

TEST_F(SoundPreviewTest, AScopeStopsThePreviewsStartedWhileItLived) {
    {
        media::cPreviewScope dialog;
        EXPECT_TRUE(media::PreviewSoundFile("wave\\Hit.wav"));
        EXPECT_TRUE(media::PreviewBgmFile("bgm\\Field.ogg", true));
        EXPECT_TRUE(m_Sound.m_WavePlaying && m_Sound.MusicPlaying());
    }
    EXPECT_FALSE(m_Sound.m_WavePlaying);
    EXPECT_FALSE(m_Sound.MusicPlaying());

    // A MIDI sound effect plays on the music output, and stops there.
    {
        media::cPreviewScope dialog;
        EXPECT_TRUE(media::PreviewSoundFile("wave\\Tune.MID"));
    }
    EXPECT_FALSE(m_Sound.MusicPlaying());
}

TEST_F(SoundPreviewTest, AScopeLeavesWhatPlayedBeforeIt) {
    EXPECT_TRUE(media::PreviewBgmFile("bgm\\Field.ogg", true));
    {
        media::cPreviewScope dialog;
        EXPECT_TRUE(media::PreviewSoundFile("wave\\Hit.wav"));
    }
    EXPECT_TRUE(m_Sound.MusicPlaying());
    EXPECT_FALSE(m_Sound.m_WavePlaying);
    EXPECT_EQ(m_Sound.m_StopAlls, 0);
}

// A command dialog over the stage settings: each scope answers for what
// started inside it, wherever the music stands when it closes.
TEST_F(SoundPreviewTest, NestedScopesEachStopWhatStartedInsideThem) {
    struct {
        const char* what;
        bool outerPlays;  // the stage settings play a BGM first
        bool innerPlays;  // the command dialog plays another
        bool innerStops;  // the command dialog chooses "なし" and presses "再生"
        bool afterInner;  // music once the command dialog closed
    } cases[] = {
        {"the outer music goes on", true, false, false, true},
        {"the inner music stops with its dialog", true, true, false, false},
        {"only the inner dialog played", false, true, false, false},
        {"the inner dialog stopped the outer music", true, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_Sound.m_MusicPlaying = false;
        {
            media::cPreviewScope settings;
            if (c.outerPlays) {
                EXPECT_TRUE(media::PreviewBgmFile("bgm\\Field.ogg", true));
            }
            {
                media::cPreviewScope command;
                if (c.innerPlays) {
                    EXPECT_TRUE(media::PreviewBgmFile("wave\\Tune.MID", true));
                }
                if (c.innerStops) {
                    EXPECT_TRUE(media::PreviewBgm(m_Bgms, 0, true));
                }
            }
            EXPECT_EQ(m_Sound.MusicPlaying(), c.afterInner);
            // The settings play again after the inner dialog closed.
            if (c.outerPlays) {
                EXPECT_TRUE(media::PreviewBgmFile("bgm\\Field.ogg", true));
            }
        }
        EXPECT_FALSE(m_Sound.MusicPlaying());
    }
}

}  // namespace
