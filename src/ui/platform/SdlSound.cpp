#include "ui/platform/SdlSound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "base/Messages.h"
#include "text/Sjis.h"

namespace ui {
namespace {

constexpr int kWaveChannel = 0;

}  // namespace

cSdlSound::cSdlSound(bool withOgg) {
    // SDL would otherwise take SIGINT and SIGTERM for an event queue nobody
    // reads, and the editor would no longer end when the system asks it to.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        ReportLog("Sound : %s", SDL_GetError());
        return;
    }
    Mix_SetSoundFonts(kSoundFont);
    const int decoders = Mix_Init((withOgg ? MIX_INIT_OGG : 0) | MIX_INIT_MID);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, kChunkFrames) != 0) {
        ReportLog("Sound : %s", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(1);
    m_Open = true;
    m_Ogg = (decoders & MIX_INIT_OGG) != 0;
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
    // The mixer would load its Ogg decoder on demand all the same; the user
    // was told at start-up that Ogg does not play, so it does not.
    if (!m_Ogg && Mix_GetMusicType(m_Music) == MUS_OGG) {
        StopMusic();
        return false;
    }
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

void ShowMissingOgg(const cSdlSound& sound) {
    if (sound.Open() && !sound.PlaysOgg()) ErrorBox(text::Sjis("oggの初期化に失敗！"));
}

}  // namespace ui
