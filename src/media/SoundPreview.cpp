#include "media/SoundPreview.h"

#include <filesystem>
#include <optional>

#include "base/Messages.h"
#include "media/MidiCheck.h"
#include "media/PreviewScope.h"
#include "persist/Path.h"
#include "platform/Sound.h"
#include "text/Ascii.h"
#include "text/Sjis.h"

namespace media {
namespace {

// The native path of the file a stored path names; nothing when there is none.
std::optional<std::string> ExistingFile(const std::string& stored) {
    std::string native = NativePath(stored);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(native, ec)) return std::nullopt;
    return native;
}

template <class T>
const std::string* StoredPathOf(const std::vector<T>& records, int record) {
    if (record <= 0 || static_cast<std::size_t>(record) >= records.size()) return nullptr;
    return &records[static_cast<std::size_t>(record)].m_Path;
}

bool HasExtension(const std::string& native, std::string_view extension) {
    return text::EqualNoCaseAscii(FileExtension(native), extension);
}

// A MIDI file reaches the output only once the check accepts it; a refusal
// goes to the report log under the stored path.
bool MidiAccepted(const std::string& native, const std::string& stored) {
    return ReadMidiFile(native, stored).m_Check.Accepted();
}

// An output that failed to start is silent: the player stops what it
// played before it tries the new file.
bool Noted(ePreviewOutput output, bool started) {
    if (started)
        NotePreviewStarted(output);
    else
        NotePreviewSilenced(output);
    return started;
}

bool PlayWave(const std::string& native) { return Noted(ePreviewOutput::kWave, platform::Sound().PlayWave(native)); }

bool PlayMusic(const std::string& native, bool loop) {
    return Noted(ePreviewOutput::kMusic, platform::Sound().PlayMusic(native, loop));
}

bool Reported(bool played) {
    if (!played) ErrorBox(LoadFailedMessage());
    return played;
}

}  // namespace

bool PreviewSoundFile(const std::string& storedPath) {
    if (storedPath.empty()) return true;
    const std::optional<std::string> file = ExistingFile(storedPath);
    if (!file) return Reported(false);
    if (HasExtension(*file, "wav")) return Reported(PlayWave(*file));
    if (HasExtension(*file, "mid")) return Reported(MidiAccepted(*file, storedPath) && PlayMusic(*file, false));
    return Reported(false);
}

bool PreviewBgmFile(const std::string& storedPath, bool loop) {
    if (storedPath.empty()) return true;
    const std::optional<std::string> file = ExistingFile(storedPath);
    if (!file) return Reported(false);
    if (HasExtension(*file, "ogg")) return Reported(PlayMusic(*file, loop));
    if (HasExtension(*file, "mid")) return Reported(MidiAccepted(*file, storedPath) && PlayMusic(*file, loop));
    return Reported(false);
}

bool PreviewSound(const std::vector<cEdSound>& sounds, int record) {
    if (record == 0) return true;
    const std::string* stored = StoredPathOf(sounds, record);
    return stored ? PreviewSoundFile(*stored) : Reported(false);
}

bool PreviewBgm(const std::vector<cEdBgm>& bgms, int record, bool loop) {
    if (record == 0) {
        platform::Sound().StopMusic();
        NotePreviewSilenced(ePreviewOutput::kMusic);
        return true;
    }
    const std::string* stored = StoredPathOf(bgms, record);
    return stored ? PreviewBgmFile(*stored, loop) : Reported(false);
}

std::string LoadFailedMessage() { return text::Sjis("読み込み失敗！"); }

}  // namespace media
