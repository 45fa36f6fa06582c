#pragma once
// Whole data files: a version word, then the top object's stream.
#include <functional>
#include <optional>
#include <string>

#include "persist/ByteStream.h"

// Opens the file at a stored path for reading in blocks and reads its version word into
// g_LoadVersion. An empty path opens the file "err". Nothing when the file
// cannot be opened or is shorter than its version word (g_LoadVersion unchanged).
std::optional<cReader> OpenForRead(const std::string& path);

// Opens `path`, runs `load` on it and checks that the stream was read without
// damage. A damaged file is reported to the report log with its path and
// g_LoadVersion is restored; the caller then throws its scratch object away.
// Bytes after the end of the data are ignored, and the report log says so.
bool LoadWholeFile(const std::string& path, const std::function<void(cReader&)>& load);

// Writes the version word g_SaveVersion and then what `save` writes to `path`,
// through a temporary file that replaces the old one only once it is
// completely on disk, so a failed write keeps the last good copy. False when
// anything fails.
bool SaveWholeFile(const std::string& path, const std::function<void(cWriter&)>& save);
// The same without the version word, for files of other formats.
bool SaveRawFile(const std::string& path, const std::function<void(cWriter&)>& save);

// Why the last whole-file load failed, for a person: the file, the byte where
// the damage was found and what was wrong ("cannot open" has no byte).
struct cLoadFailure {
    std::string path;  // stored form
    bool opened = false;
    std::size_t offset = 0;
    std::string reason;

    std::string Text() const;
};
const cLoadFailure& LastLoadFailure();
// Readers of files in other formats (MIDI) state their failure here too.
void SetLastLoadFailure(cLoadFailure failure);
// Text() of the last failure: the message the editor shows.
const std::string& LastLoadError();

// Bytes the last successful whole-file load found after the end of its data.
std::size_t LastLoadIgnoredBytes();
