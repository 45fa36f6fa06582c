#pragma once
// Listening to a sound effect or a piece of music chosen in a dialog: the
// file a stored path or a database record names, played through the
// platform's sound output, and "読み込み失敗！" when it cannot be played.
// Nothing here changes a record. A dialog that previews holds a
// cPreviewScope (media/PreviewScope.h), so that its music stops with it.
#include <string>
#include <vector>

#include "database/MediaRecords.h"

namespace media {

// A sound effect's file by its stored path (project-relative, Shift-JIS):
// a WAV once, or a MIDI file once through the music output; any other file
// cannot be played. A MIDI file must pass the MIDI check first
// (media/MidiCheck.h). An empty path plays nothing and shows nothing. False
// after the failure was shown.
bool PreviewSoundFile(const std::string& storedPath);

// A piece of music by its stored path: an Ogg Vorbis or MIDI file, looping
// when asked, in place of any music playing; a MIDI file must pass the MIDI
// check first. An empty path plays nothing and shows nothing. False after
// the failure was shown.
bool PreviewBgmFile(const std::string& storedPath, bool loop);

// The same for the record a selector chose: record 0 ("なし") plays nothing,
// a record beyond the list is a failure, any other plays its stored path.
bool PreviewSound(const std::vector<cEdSound>& sounds, int record);

// The "再生" button of a BGM selector: as PreviewBgmFile for the record's
// path, except that record 0 stops the music.
bool PreviewBgm(const std::vector<cEdBgm>& bgms, int record, bool loop);

// The message of a sound that could not be played (Shift-JIS).
std::string LoadFailedMessage();

}  // namespace media
