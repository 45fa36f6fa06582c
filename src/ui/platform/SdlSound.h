#pragma once
// Sound output through SDL2_mixer: WAV files on one channel, Ogg Vorbis and
// MIDI (through the packaged General MIDI sound font) as music. When no audio
// device opens, sound stays off and every request quietly fails.
#include "platform/Sound.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace ui {

class cSdlSound : public platform::cSound {
public:
    static constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

    cSdlSound();
    ~cSdlSound() override;
    cSdlSound(const cSdlSound&) = delete;
    cSdlSound& operator=(const cSdlSound&) = delete;

    bool Open() const { return m_Open; }

    bool PlayWave(const std::string& path) override;
    bool PlayMusic(const std::string& path, bool loop) override;
    void StopMusic() override;
    bool MusicPlaying() override;
    void StopAll() override;

private:
    void StopWave();

    bool m_Open = false;
    Mix_Chunk* m_Wave = nullptr;
    Mix_Music* m_Music = nullptr;
};

}  // namespace ui
