#pragma once
// Sound output through SDL2_mixer: WAV files on one channel, Ogg Vorbis and
// MIDI (through the packaged General MIDI sound font) as music. When no audio
// device opens, sound stays off, the report log says why, and every request
// fails. When the mixer has no Ogg Vorbis, WAV and MIDI play on and Ogg
// files fail.
#include "platform/Sound.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace ui {

class cSdlSound : public platform::cSound {
public:
    static constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
    // Frames the mixer fills at a time: a sound starts within one such
    // chunk (23 ms at 44.1 kHz).
    static constexpr int kChunkFrames = 1024;

    // `withOgg` false opens the mixer as a system without Ogg Vorbis does.
    explicit cSdlSound(bool withOgg = true);
    ~cSdlSound() override;
    cSdlSound(const cSdlSound&) = delete;
    cSdlSound& operator=(const cSdlSound&) = delete;

    bool Open() const { return m_Open; }
    bool PlaysOgg() const { return m_Ogg; }

    bool PlayWave(const std::string& path) override;
    void StopWave() override;
    bool PlayMusic(const std::string& path, bool loop) override;
    void StopMusic() override;
    bool MusicPlaying() override;
    void StopAll() override;

private:
    bool m_Open = false;
    bool m_Ogg = false;
    Mix_Chunk* m_Wave = nullptr;
    Mix_Music* m_Music = nullptr;
};

// The start-up's word on an output that opened without Ogg Vorbis:
// "oggの初期化に失敗！", once. The editor's start-up calls it; the output never
// does, so tests and benchmarks that open one see no box.
void ShowMissingOgg(const cSdlSound& sound);

}  // namespace ui
