#include "ui/platform/SdlSound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "base/Log.h"

namespace ui {
namespace {

constexpr int kWaveChannel = 0;

}  // namespace

cSdlSound::cSdlSound() {
    // SDL would otherwise take SIGINT and SIGTERM for an event queue nobody
    // reads, and the editor would no longer end when the system asks it to.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        ReportLog("Sound : %s", SDL_GetError());
        return;
    }
    Mix_SetSoundFonts(kSoundFont);
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MID);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        ReportLog("Sound : %s", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(1);
    m_Open = true;
}

cSdlSound::~cSdlSound() {
    if (!m_Open) return;
    StopAll();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void cSdlSound::StopWave() {
    if (!m_Wave) return;
    Mix_HaltChannel(kWaveChannel);
    Mix_FreeChunk(m_Wave);
    m_Wave = nullptr;
}

bool cSdlSound::PlayWave(const std::string& path) {
    if (!m_Open) return false;
    StopWave();
    m_Wave = Mix_LoadWAV(path.c_str());
    if (!m_Wave) return false;
    return Mix_PlayChannel(kWaveChannel, m_Wave, 0) == kWaveChannel;
}

bool cSdlSound::PlayMusic(const std::string& path, bool loop) {
    if (!m_Open) return false;
    StopMusic();
    m_Music = Mix_LoadMUS(path.c_str());
    if (!m_Music) return false;
    return Mix_PlayMusic(m_Music, loop ? -1 : 1) == 0;
}

void cSdlSound::StopMusic() {
    if (!m_Music) return;
    Mix_HaltMusic();
    Mix_FreeMusic(m_Music);
    m_Music = nullptr;
}

bool cSdlSound::MusicPlaying() { return m_Open && Mix_PlayingMusic() != 0; }

void cSdlSound::StopAll() {
    StopWave();
    StopMusic();
}

}  // namespace ui
