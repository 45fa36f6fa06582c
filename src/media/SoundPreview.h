#pragma once
// Listening to a sound effect or a piece of music chosen in a dialog: which
// file the database record names, playing it through the platform's sound
// output, and "読み込み失敗！" when it cannot be played. Record 0 ("なし")
// plays nothing.
#include <optional>
#include <string>
#include <vector>

#include "database/MediaRecords.h"

namespace media {

// The native path of the file a record names; nothing for record 0, a record
// beyond the list, an empty path or a file that does not exist.
std::optional<std::string> RecordFile(const std::vector<cEdSound>& sounds, int record);
std::optional<std::string> RecordFile(const std::vector<cEdBgm>& bgms, int record);

// Plays a sound effect: a WAV once, or a MIDI file once through the music
// output; any other file cannot be played. A MIDI file must pass the MIDI
// check first (media/MidiCheck.h). False after the failure was shown.
bool PreviewSound(const std::vector<cEdSound>& sounds, int record);

// The "再生" button of a BGM selector: record 0 stops the music, any other
// plays its Ogg or MIDI file, looping when asked; a MIDI file must pass the
// MIDI check first. False after the failure was shown.
bool PreviewBgm(const std::vector<cEdBgm>& bgms, int record, bool loop);

// The message of a sound that could not be played (Shift-JIS).
std::string LoadFailedMessage();

}  // namespace media
