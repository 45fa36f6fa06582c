#include <SDL_mixer.h>

#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>

#include "StarterFolder.h"
#include "UiTest.h"
#include "base/Log.h"
#include "media/SoundPreview.h"
#include "starter/StarterMedia.h"
#include "text/Sjis.h"
#include "ui/platform/SdlSound.h"

namespace {

void Put(std::string& out, std::uint32_t value, int bytes, bool bigEndian = false) {
    for (int i = 0; i < bytes; ++i) {
        const int shift = bigEndian ? 8 * (bytes - 1 - i) : 8 * i;
        out += static_cast<char>((value >> shift) & 0xFF);
    }
}

// A tenth of a second of a 440 Hz tone: 16-bit mono PCM at 22050 Hz.
std::string ToneWave() {
    const std::uint32_t rate = 22050, samples = rate / 10;
    std::string data;
    for (std::uint32_t i = 0; i < samples; ++i)
        Put(data, static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 2 * M_PI * 440 / rate))), 2);
    std::string file = "RIFF";
    Put(file, 36 + static_cast<std::uint32_t>(data.size()), 4);
    file += "WAVEfmt ";
    Put(file, 16, 4);
    Put(file, 1, 2);  // PCM
    Put(file, 1, 2);  // mono
    Put(file, rate, 4);
    Put(file, rate * 2, 4);
    Put(file, 2, 2);
    Put(file, 16, 2);
    file += "data";
    Put(file, static_cast<std::uint32_t>(data.size()), 4);
    return file + data;
}

// One note on a piano: a format-0 Standard MIDI File.
std::string OneNoteMidi() {
    const std::string track(
        "\x00\xC0\x00"
        "\x00\x90\x3C\x64"
        "\x60\x80\x3C\x40"
        "\x00\xFF\x2F\x00",
        15);
    std::string file = "MThd";
    Put(file, 6, 4, true);
    Put(file, 0, 2, true);
    Put(file, 1, 2, true);
    Put(file, 96, 2, true);
    file += "MTrk";
    Put(file, static_cast<std::uint32_t>(track.size()), 4, true);
    return file + track;
}

std::string Write(const QTemporaryDir& folder, const char* name, const std::string& bytes) {
    const std::string path = folder.filePath(QString::fromUtf8(name)).toStdString();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// Counts the mixer's output buffers that hold sound (any sample not zero).
// The mixer calls the hook on its own thread while it holds the audio lock,
// which stopping a sound takes too: once a stop returns, no earlier buffer
// can still be counted.
class cHeardSound {
public:
    cHeardSound() { Mix_SetPostMix(&cHeardSound::Mixed, this); }
    ~cHeardSound() { Mix_SetPostMix(nullptr, nullptr); }
    cHeardSound(const cHeardSound&) = delete;
    cHeardSound& operator=(const cHeardSound&) = delete;

    int Buffers() const { return m_Buffers; }
    void Reset() { m_Buffers = 0; }

private:
    static void Mixed(void* self, Uint8* stream, int length) {
        if (std::any_of(stream, stream + length, [](Uint8 b) { return b != 0; }))
            ++static_cast<cHeardSound*>(self)->m_Buffers;
    }
    std::atomic<int> m_Buffers{0};
};

QStringList Shown(const platform::cHeadlessShell& shell) {
    QStringList texts;
    for (const auto& shown : shell.m_Shown) texts << QString::fromStdString(text::SjisToUtf8(shown.text));
    return texts;
}

}  // namespace

class SdlSoundTest : public QObject {
    Q_OBJECT
private slots:
    void PlaysWavesAndMusicAndRefusesWhatIsNotSound() {
        QTemporaryDir folder;
        const std::string wave = Write(folder, "tone.wav", ToneWave());
        const std::string midi = Write(folder, "note.mid", OneNoteMidi());
        const std::string text = Write(folder, "notes.wav", "not a sound at all");
        const std::string missing = folder.filePath(QStringLiteral("missing.ogg")).toStdString();

        ui::cSdlSound sound;
        QVERIFY2(sound.Open(), "the dummy audio driver opens");
        QVERIFY(sound.PlayWave(wave));
        QVERIFY(sound.PlayWave(wave));  // again, replacing the first
        QVERIFY(!sound.PlayWave(text));
        QVERIFY(!sound.PlayWave(missing));

        QVERIFY(sound.PlayMusic(midi, true));
        QVERIFY(sound.MusicPlaying());
        sound.StopMusic();
        QVERIFY(!sound.MusicPlaying());

        QVERIFY(sound.PlayMusic(midi, false));
        QVERIFY(!sound.PlayMusic(missing, true));
        QVERIFY2(!sound.MusicPlaying(), "music that fails to start replaces what played");
        QVERIFY(sound.PlayMusic(midi, false));
        sound.StopAll();
        QVERIFY(!sound.MusicPlaying());
    }

    // The starter project's WAV, Ogg Vorbis and MIDI files, previewed as the
    // dialogs do, reach the mixer's output as sound (the MIDI file through the
    // packaged sound font).
    void StarterSoundsAreHeard() {
        platform::cHeadlessShell shell;
        uitest::cStarterFolder folder;
        QVERIFY(folder.Open(shell));
        ui::cSdlSound sound;
        QVERIFY2(sound.Open(), "the dummy audio driver opens");
        QVERIFY(sound.PlaysOgg());
        const platform::cInstalled<platform::cSound> installed(sound);
        cHeardSound heard;
        const std::pair<const char*, std::function<bool()>> previews[] = {
            {"WAV", [] { return media::PreviewSoundFile(starter::kChimeSound); }},
            {"Ogg", [] { return media::PreviewBgmFile(starter::kMeadowMusic, false); }},
            {"MIDI", [] { return media::PreviewBgmFile(starter::kTitleMusic, false); }},
        };
        for (const auto& [what, preview] : previews) {
            sound.StopAll();
            heard.Reset();
            QVERIFY2(preview(), what);
            QTRY_VERIFY2_WITH_TIMEOUT(heard.Buffers() > 0, what, 5000);
        }
        sound.StopAll();
        QCOMPARE(Shown(shell), QStringList());
    }

    // A mixer without Ogg Vorbis: one box at start-up, an Ogg preview fails as
    // any unplayable file does, WAV and MIDI play on.
    void WithoutOggTheOtherSoundsPlay() {
        platform::cHeadlessShell shell;
        uitest::cStarterFolder folder;
        QVERIFY(folder.Open(shell));
        {
            ui::cSdlSound full;
            ui::ShowMissingOgg(full);
            QCOMPARE(Shown(shell), QStringList());
        }
        ui::cSdlSound sound(false);
        QVERIFY(sound.Open());
        QVERIFY(!sound.PlaysOgg());
        const platform::cInstalled<platform::cSound> installed(sound);
        ui::ShowMissingOgg(sound);
        QCOMPARE(Shown(shell), QStringList{QStringLiteral("oggの初期化に失敗！")});
        QVERIFY(!media::PreviewBgmFile(starter::kMeadowMusic, true));
        QVERIFY(!sound.MusicPlaying());
        QVERIFY(media::PreviewBgmFile(starter::kFieldMusic, true));
        QVERIFY(sound.MusicPlaying());
        QVERIFY(media::PreviewSoundFile(starter::kChimeSound));
        QCOMPARE(Shown(shell), (QStringList{QStringLiteral("oggの初期化に失敗！"), QStringLiteral("読み込み失敗！")}));
    }

    // No audio device: the output says why in one line of the report log,
    // shows no box, and every preview reports its failure.
    void WithoutADeviceEveryPreviewFails() {
        platform::cHeadlessShell shell;
        uitest::cStarterFolder folder;
        QVERIFY(folder.Open(shell));
        const std::string log = folder.Path("report.txt");
        QCOMPARE(CreateReportLog(log), 1);
        const QByteArray driver = qgetenv("SDL_AUDIODRIVER");
        qputenv("SDL_AUDIODRIVER", "no-such-driver");
        {
            ui::cSdlSound sound;
            if (driver.isNull())
                qunsetenv("SDL_AUDIODRIVER");
            else
                qputenv("SDL_AUDIODRIVER", driver);
            QVERIFY(!sound.Open());
            ui::ShowMissingOgg(sound);
            QCOMPARE(Shown(shell), QStringList());
            const platform::cInstalled<platform::cSound> installed(sound);
            QVERIFY(!media::PreviewSoundFile(starter::kChimeSound));
            QVERIFY(!media::PreviewBgmFile(starter::kMeadowMusic, true));
            QVERIFY(!media::PreviewBgmFile(starter::kTitleMusic, false));
            QCOMPARE(Shown(shell), QStringList(3, QStringLiteral("読み込み失敗！")));
        }
        std::ifstream in(log);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        QCOMPARE(lines.size(), std::size_t{1});
        QVERIFY2(lines[0].starts_with("Sound : "), lines[0].c_str());
    }
};
QV_UI_TEST(SdlSoundTest)

#include "SdlSoundTest.moc"
