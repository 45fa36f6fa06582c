#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

#include "UiTest.h"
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
};
QV_UI_TEST(SdlSoundTest)

#include "SdlSoundTest.moc"
