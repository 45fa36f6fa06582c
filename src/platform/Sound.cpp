/*
 * Answers sound requests without making a sound: a play request is recorded first, then succeeds
 * unless its path is in m_Unplayable, and the playing flag takes that result.
 */
#include "platform/Sound.h"

#include "platform/Installed.h"

namespace platform {
namespace {

cHeadlessSound& DefaultSound() {
    static cHeadlessSound sound;
    return sound;
}

}  // namespace

bool cHeadlessSound::PlayWave(const std::string& path) {
    m_Requests.push_back(cSoundRequest{eSoundKind::kWave, path});
    m_WavePlaying = !m_Unplayable.contains(path);
    return m_WavePlaying;
}

bool cHeadlessSound::PlayMusic(const std::string& path, bool loop) {
    m_Requests.push_back(cSoundRequest{loop ? eSoundKind::kMusicLoop : eSoundKind::kMusicOnce, path});
    // Music that fails to start leaves silence, as a real player does.
    m_MusicPlaying = !m_Unplayable.contains(path);
    return m_MusicPlaying;
}

void cHeadlessSound::StopAll() {
    m_WavePlaying = false;
    m_MusicPlaying = false;
    ++m_StopAlls;
}

cSound& Sound() {
    // Looked up on every call, so an installed output takes precedence as soon as Current returns
    // it.
    cSound* installed = cInstalled<cSound>::Current();
    return installed ? *installed : DefaultSound();
}

}  // namespace platform
