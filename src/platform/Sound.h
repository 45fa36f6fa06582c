#pragma once
// Sound output for the previews: a WAV played once, and one piece of music
// (Ogg Vorbis or MIDI) at a time, looping or once. Paths are native (UTF-8,
// '/'). The editor installs its own output; tests and the command-line tool
// keep cHeadlessSound, which records every request.
#include <set>
#include <string>
#include <vector>

namespace platform {

class cSound {
public:
    virtual ~cSound() = default;
    // Stops the WAV playing and starts this one. False when it cannot be
    // played (no such file, not a sound, no output device).
    virtual bool PlayWave(const std::string& path) = 0;
    // Silences the WAV.
    virtual void StopWave() = 0;
    // Replaces the music playing. False when it cannot be played.
    virtual bool PlayMusic(const std::string& path, bool loop) = 0;
    virtual void StopMusic() = 0;
    virtual bool MusicPlaying() = 0;
    // Silences the WAV and the music.
    virtual void StopAll() = 0;
};

enum class eSoundKind { kWave, kMusicOnce, kMusicLoop };

struct cSoundRequest {
    eSoundKind kind;
    std::string path;
    friend bool operator==(const cSoundRequest&, const cSoundRequest&) = default;
};

class cHeadlessSound : public cSound {
public:
    bool PlayWave(const std::string& path) override;
    void StopWave() override { m_WavePlaying = false; }
    bool PlayMusic(const std::string& path, bool loop) override;
    void StopMusic() override { m_MusicPlaying = false; }
    bool MusicPlaying() override { return m_MusicPlaying; }
    void StopAll() override;

    // Every request, in order, whether it played or not.
    std::vector<cSoundRequest> m_Requests;
    // Paths that fail to play; everything else plays.
    std::set<std::string> m_Unplayable;
    bool m_WavePlaying = false;  // a WAV played and was not stopped (its end is not kept)
    bool m_MusicPlaying = false;
    int m_StopAlls = 0;
};

// The output in use: the one installed with cInstalled<cSound>, else a
// headless one.
cSound& Sound();

}  // namespace platform
