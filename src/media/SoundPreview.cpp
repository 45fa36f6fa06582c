#include "media/SoundPreview.h"

#include <filesystem>

#include "base/Messages.h"
#include "media/MidiCheck.h"
#include "persist/Path.h"
#include "platform/Sound.h"
#include "text/Ascii.h"
#include "text/Sjis.h"

namespace media {
namespace {

template <class T>
std::optional<std::string> FileOf(const std::vector<T>& records, int record) {
    if (record <= 0 || static_cast<std::size_t>(record) >= records.size()) return std::nullopt;
    const std::string& stored = records[static_cast<std::size_t>(record)].m_Path;
    if (stored.empty()) return std::nullopt;
    std::string native = NativePath(stored);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(native, ec)) return std::nullopt;
    return native;
}

bool HasExtension(const std::string& native, std::string_view extension) {
    return text::EqualNoCaseAscii(FileExtension(native), extension);
}

// A MIDI file reaches the output only once the check accepts it; a refusal
// goes to the report log under the path the record stores.
template <class T>
bool MidiAccepted(const std::vector<T>& records, int record, const std::string& native) {
    return ReadMidiFile(native, records[static_cast<std::size_t>(record)].m_Path).m_Check.Accepted();
}

bool Reported(bool played) {
    if (!played) ErrorBox(LoadFailedMessage());
    return played;
}

}  // namespace

std::optional<std::string> RecordFile(const std::vector<cEdSound>& sounds, int record) {
    return FileOf(sounds, record);
}
std::optional<std::string> RecordFile(const std::vector<cEdBgm>& bgms, int record) { return FileOf(bgms, record); }

bool PreviewSound(const std::vector<cEdSound>& sounds, int record) {
    if (record == 0) return true;
    std::optional<std::string> file = RecordFile(sounds, record);
    if (!file) return Reported(false);
    if (HasExtension(*file, "wav")) return Reported(platform::Sound().PlayWave(*file));
    if (HasExtension(*file, "mid")) {
        return Reported(MidiAccepted(sounds, record, *file) && platform::Sound().PlayMusic(*file, false));
    }
    return Reported(false);
}

bool PreviewBgm(const std::vector<cEdBgm>& bgms, int record, bool loop) {
    if (record == 0) {
        platform::Sound().StopMusic();
        return true;
    }
    std::optional<std::string> file = RecordFile(bgms, record);
    if (!file) return Reported(false);
    if (!HasExtension(*file, "ogg") && !HasExtension(*file, "mid")) return Reported(false);
    if (HasExtension(*file, "mid") && !MidiAccepted(bgms, record, *file)) return Reported(false);
    return Reported(platform::Sound().PlayMusic(*file, loop));
}

std::string LoadFailedMessage() { return text::Sjis("読み込み失敗！"); }

}  // namespace media
