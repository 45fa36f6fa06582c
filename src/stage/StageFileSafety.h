#pragma once
// Keeping stage files safe across saves: the backup an overwrite keeps until
// the new file is on disk, the damage check that puts a backup back in place,
// and what becomes of a file of an older version once the stage was saved
// under the current name. Paths are in stored form; the user is told through
// the message service.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class cEdStage;

// Where an overwrite keeps the previous file: "data\work\" and its name.
std::string StageBackupPath(const std::string& path);

enum class eStageFileCheck {
    kSound,      // complete, too old to carry an end marker, or absent (the load reports that)
    kRecovered,  // it was cut short; its backup has taken its place
    kDamaged,    // cut short and no backup could replace it: it must not be loaded
};

// The check before a stage file is loaded. A file without its end marker was
// cut short by an interrupted save; its backup replaces it and the user is
// told that the last changes may be missing. Without a usable backup the file
// is left as it is and the user is told it cannot be opened.
eStageFileCheck CheckAndRecover(const std::string& path);

// Every save of a stage, by the editor or the tool, begins here: a stage
// without a player is saved all the same after `warn` was given the warning;
// then only the last player in row-major order is kept.
void PrepareStageSave(cEdStage& stage, const std::function<void(const std::string&)>& warn);

// Rewrites a stage's own file. The old file is kept as its backup until the
// new one is completely on disk, then the backup is deleted. False when the
// write failed: the backup then stays and the user is told which file could
// not be written.
bool OverwriteStageFile(cEdStage& stage, const std::string& path);

// Tells the user that the stage could not be written to `path`.
void ReportStageWriteFailure(const std::string& path);

// The path made relative to the project folder. When it cannot be (another
// drive), the user is warned and the path is kept as it is.
std::string ProjectStagePath(const std::string& path);

// The stored form of a path a file dialog gave; nothing, after telling the
// user, for a name the project's files cannot hold.
std::optional<std::string> ChosenStoredPath(const std::string& native);

// True when both paths name the same existing file.
bool SameFile(const std::string& a, const std::string& b);

// What becomes of the file a stage was read from once it was saved under a
// new name, by the project option: moved into "data\stg4\old_ver\", kept, or
// deleted.
void DisposeOldStageFile(const std::string& previous, std::uint32_t option);
